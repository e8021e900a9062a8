// The write that follows a shot. It runs from the event loop, after every reaction to the shot, and
// the windows that shot in the same turn of the event loop (a squad firing on command) store their
// sessions together: one transaction instead of one per window, each waiting for the disk.
#include "range/rangedata.h"
#include "records/session.h"
#include "records/sessionstore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVector>

#include <utility>

namespace {

struct PendingWrite {
    QPointer<RangeData> range;
    QPointer<Session> session;
};

QVector<PendingWrite>& pendingWrites()
{
    static QVector<PendingWrite> pending;
    return pending;
}

// Per store, in the order asked. A window or session gone since is not written: a window that goes
// writes its session on its way out.
void writePendingSessions()
{
    const QVector<PendingWrite> writes = std::exchange(pendingWrites(), {});
    QVector<SessionStore*> stores;
    QVector<QVector<const PendingWrite*>> byStore;
    for (const PendingWrite& write : writes) {
        if (!write.range || !write.session || write.range->_writeNeed(write.session) != RangeData::WriteNeed::Yes)
            continue;
        SessionStore* store = write.session->storage();
        int k = stores.indexOf(store);
        if (k < 0) {
            k = stores.size();
            stores.append(store);
            byStore.append(QVector<const PendingWrite*>());
        }
        byStore[k].append(&write);
    }
    for (int k = 0; k < stores.size(); ++k) {
        QVector<Session*> sessions;
        for (const PendingWrite* write : byStore.at(k))
            sessions.append(write->session.data());
        const QVector<bool> results
            = stores.at(k) ? stores.at(k)->writeSessions(sessions) : QVector<bool>(sessions.size(), false);
        for (int i = 0; i < sessions.size(); ++i) {
            const PendingWrite* write = byStore.at(k).at(i);
            if (!write->range || !write->session)
                continue;
            if (results.value(i))
                write->range->_writeSucceeded(write->session);
            else
                write->range->_reportWriteFailed(write->session);
        }
    }
}

} // namespace

void RangeData::_writeSessionSoon(Session* session)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        _writeSession(session);
        return;
    }
    QVector<PendingWrite>& pending = pendingWrites();
    for (const PendingWrite& write : qAsConst(pending)) {
        if (write.range == this && write.session == session)
            return;
    }
    if (pending.isEmpty())
        QMetaObject::invokeMethod(app, &writePendingSessions, Qt::QueuedConnection);
    pending.append({ this, session });
}
