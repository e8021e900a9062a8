// What the program would lose if it ended now: the shots that the writes after them could not
// store, and one more attempt to store them before the user is asked.
#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"

#include <QVariantMap>

namespace {

// The shots that have no row yet. A stored shot changed since keeps its row, and a session not
// loaded holds no shots in memory. A session without a shooter is one whose shooter was deleted
// with all of its sessions: nothing of it is to be kept.
int unstoredShotCount(const Session* session)
{
    if (!session || !session->shooter() || session->requiresFetchMore() || !session->shots())
        return 0;
    int count = 0;
    QQmlObjectListModel<Shot>* shots = session->shots();
    for (int i = 0; i < shots->count(); ++i) {
        const Shot* shot = shots->at(i);
        count += shot && shot->storageId() == 0 ? 1 : 0;
    }
    return count;
}

} // namespace

QVariantList Storage::unsavedShots() const
{
    QVariantList result;
    QStringList names;
    for (int i = 0; i < m_sessions->count(); ++i) {
        const Session* session = m_sessions->at(i);
        const int count = unstoredShotCount(session);
        if (count == 0)
            continue;
        const QString name = session->shooter() ? session->shooter()->name() : QString();
        const int k = names.indexOf(name);
        if (k >= 0) {
            QVariantMap entry = result.at(k).toMap();
            entry[QStringLiteral("shots")] = entry.value(QStringLiteral("shots")).toInt() + count;
            result[k] = entry;
            continue;
        }
        names << name;
        result << QVariantMap { { QStringLiteral("shooter"), name }, { QStringLiteral("shots"), count } };
    }
    return result;
}

bool Storage::writeUnsavedSessions()
{
    QVector<Session*> sessions;
    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* session = m_sessions->at(i);
        if (unstoredShotCount(session) > 0)
            sessions << session;
    }
    if (!sessions.isEmpty())
        writeSessions(sessions);
    return unsavedShots().isEmpty();
}
