#pragma once

#include "models/qmlobjectlistmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>

class Session;
class Shot;
class StatShots;
class Trace;

// Consecutive shots of a session that form one series on the target, numbered by position.
class Serie : public QObject {
    Q_OBJECT
    Q_PROPERTY(Session* session READ session WRITE set_session NOTIFY sessionChanged)
    Q_PROPERTY(QQmlObjectListModelBase* shots READ shotsModel CONSTANT)
    Q_PROPERTY(int indexInSession READ indexInSession NOTIFY indexInSessionChanged)
    Q_PROPERTY(StatShots* stat READ stat WRITE set_stat NOTIFY statChanged)

public:
    Serie(Session* session, int index);
    ~Serie() override;

    Session* session() const;
    QQmlObjectListModel<Shot>* shots() const { return m_shots.data(); }
    QQmlObjectListModelBase* shotsModel() const;
    int indexInSession() const { return m_indexInSession; }
    StatShots* stat() const;

    // Milliseconds from the start of the serie's first trace to its last shot; 0 for a serie
    // without shots or traces.
    Q_INVOKABLE qint64 aimingTime();
    Q_INVOKABLE Serie* previous() const;
    Q_INVOKABLE Serie* next() const;
    QList<Trace*> traces();
    quint16 findPulseByTimer(qint64 timer) const;
    void _cleanup();

public slots:
    void set_session(Session* session);
    void sessionDestroyed();
    void set_stat(StatShots* stat);
    void statDestroyed();

signals:
    void sessionPreChanged(Session* session);
    void sessionChanged(Session* session);
    void indexInSessionChanged(int indexInSession);
    void statPreChanged(StatShots* stat);
    void statChanged(StatShots* stat);

private:
    QPointer<Session> m_session;
    QPointer<QQmlObjectListModel<Shot>> m_shots;
    int m_indexInSession;
    QPointer<StatShots> m_stat;
    bool m_tracesDirty = true;
    QList<Trace*> m_tracesCache;
};
