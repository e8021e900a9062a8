#pragma once

#include "records/sessionstore.h"

#include <QObject>
#include <QPointer>
#include <QString>

// One person whose sessions are recorded. The storage fills in the row id, the counts and the
// check state. The property order is part of the interface: object lists turn it into roles.
class Shooter : public QObject {
    Q_OBJECT
    Q_PROPERTY(SessionStore* storage READ storage WRITE set_storage NOTIFY storageChanged)
    Q_PROPERTY(QString name READ name WRITE set_name RESET reset_name NOTIFY nameChanged)
    Q_PROPERTY(qlonglong storageId READ storageId NOTIFY storageIdChanged)
    Q_PROPERTY(bool storageDirty READ storageDirty NOTIFY storageDirtyChanged)
    Q_PROPERTY(int sessionCount READ sessionCount NOTIFY countsChanged)
    Q_PROPERTY(int checkedSessionCount READ checkedSessionCount NOTIFY countsChanged)
    Q_PROPERTY(Qt::CheckState checkState READ checkState NOTIFY countsChanged)

public:
    Shooter(SessionStore* storage, QObject* parent);

    SessionStore* storage() const { return m_storage.data(); }
    QString name() const { return m_name; }
    qint64 storageId() const { return m_storageId; }
    bool storageDirty() const { return m_storageDirty; }
    int sessionCount() const;
    int checkedSessionCount() const;
    Qt::CheckState checkState() const;

    // Written by the storage after a write: store and notify on a change.
    void update_storageId(qint64 id);
    void update_storageDirty(bool dirty);
    void update_sessionCount(int count);
    void update_checkedSessionCount(int count);
    void update_checkState(Qt::CheckState state);
    void _cleanup() { }

public slots:
    void set_storage(SessionStore* storage);
    void storageDestroyed();
    void set_name(const QString& name);
    void reset_name() { set_name(QString()); }

signals:
    void storagePreChanged(SessionStore* storage);
    void storageChanged(SessionStore* storage);
    void nameChanged(QString name);
    void storageIdChanged(qlonglong storageId);
    void storageDirtyChanged(bool storageDirty);
    void countsChanged();

private:
    void _recount() const;

    QPointer<SessionStore> m_storage;
    QString m_name;
    qint64 m_storageId = 0;
    bool m_storageDirty = false;
    int m_sessionCount = 0;
    int m_checkedSessionCount = 0;
    Qt::CheckState m_checkState = Qt::Unchecked;
};
