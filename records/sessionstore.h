#pragma once

#include <QObject>
#include <QVector>

class Session;

// What the records ask of the storage that owns and writes them. The storage lives in a folder
// above this one, so sessions and shooters hold it through this base: `Storage` derives from
// `SessionStore` (which is a QObject) and implements the operations.
class SessionStore : public QObject {
    Q_OBJECT

public:
    explicit SessionStore(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~SessionStore() override = default;

    // Writes the session's new and changed rows; false when nothing could be written.
    virtual bool writeSession(Session* session) = 0;
    // Writes several sessions, one result each as writeSession gives it; a store may write them in
    // one transaction (the windows that shot together).
    virtual QVector<bool> writeSessions(const QVector<Session*>& sessions)
    {
        QVector<bool> results;
        results.reserve(sessions.size());
        for (Session* session : sessions)
            results.append(writeSession(session));
        return results;
    }
    // Marks the catalogue counts stale (a session's check state, shooter or first shot changed).
    virtual void _updateCounts() = 0;
    // Recounts the per-shooter counts now when they are marked stale.
    virtual void _checkRecalcCounts() = 0;
    // The session's stored values were refused whole when they were first decoded (a damaged blob,
    // or one holding a value that is unsafe to use): it goes on without them.
    virtual void _valuesRefused(Session* session) { Q_UNUSED(session) }
};
