#include "models/qmlobjectlistmodel.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <functional>
#include <vector>

const QSet<QByteArray>& QQmlObjectListModelBase::roleNamesBlacklist()
{
    static const QSet<QByteArray> names { QByteArrayLiteral("id"), QByteArrayLiteral("index"),
        QByteArrayLiteral("class"), QByteArrayLiteral("model"), QByteArrayLiteral("modelData") };
    return names;
}

int QQmlObjectListModelBase::changeHandlerIndex()
{
    static const int index
        = staticMetaObject.indexOfMethod(QMetaObject::normalizedSignature("onItemPropertyChanged()").constData());
    return index;
}

const QQmlObjectListModelBase::RoleTables* QQmlObjectListModelBase::roleTablesFor(const QMetaObject& itemClass,
    const QByteArray& displayRole, const QByteArray& uidRole, const QList<QByteArray>& whitelist)
{
    // Models may be made on any thread; the cache is shared by all. Its entries live as long as
    // the process, so no model, however late it is destroyed, outlives its tables.
    struct Entry {
        const QMetaObject* itemClass;
        QByteArray displayRole;
        QByteArray uidRole;
        QList<QByteArray> whitelist;
        const RoleTables* tables;
    };
    static QBasicMutex lock;
    static auto* cache = new std::vector<Entry>();

    QMutexLocker locker(&lock);
    for (const Entry& entry : *cache) {
        if (entry.itemClass == &itemClass && entry.displayRole == displayRole && entry.uidRole == uidRole
            && entry.whitelist == whitelist)
            return entry.tables;
    }

    auto* tables = new RoleTables;
    tables->uidPropertyIndex = uidRole.isEmpty() ? -1 : itemClass.indexOfProperty(uidRole.constData());
    if (!displayRole.isEmpty())
        tables->roleTable.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
    tables->roleTable.insert(Qt::UserRole, QByteArrayLiteral("qtObject"));
    // The role number always tells the property index, so filtered properties leave gaps.
    const int propertyCount = itemClass.propertyCount();
    QHash<int, int> notifyRoles; // notify signal method index -> role; a shared signal tells its last property
    for (int p = 0, role = Qt::UserRole + 1; p < propertyCount; ++p, ++role) {
        const QMetaProperty property = itemClass.property(p);
        const QByteArray name(property.name());
        if (roleNamesBlacklist().contains(name))
            continue;
        if (!whitelist.isEmpty() && !whitelist.contains(name) && name != displayRole && name != uidRole)
            continue;
        tables->roleTable.insert(role, name);
        if (property.hasNotifySignal())
            notifyRoles.insert(property.notifySignalIndex(), role);
    }

    // Highest signal first: an object's table of connected signals then grows once to its full
    // size with the first connection, instead of once per connection (a list of thousands of
    // items pays that for every item).
    QList<int> signalIndices = notifyRoles.keys();
    std::sort(signalIndices.begin(), signalIndices.end(), std::greater<int>());
    for (const int signalIndex : qAsConst(signalIndices)) {
        const int role = notifyRoles.value(signalIndex);
        const QByteArray& name = tables->roleTable[role];
        NotifyRole notify;
        notify.signalIndex = signalIndex;
        notify.changedRoles.append(role);
        if (name == displayRole)
            notify.changedRoles.append(Qt::DisplayRole);
        notify.isUidRole = !uidRole.isEmpty() && name == uidRole;
        if (signalIndex >= tables->notifyOfSignal.size())
            tables->notifyOfSignal.resize(signalIndex + 1);
        tables->notifies.append(notify);
    }
    tables->notifyOfSignal.fill(-1);
    for (int i = 0; i < tables->notifies.size(); ++i)
        tables->notifyOfSignal[tables->notifies.at(i).signalIndex] = i;

    cache->push_back(Entry { &itemClass, displayRole, uidRole, whitelist, tables });
    return tables;
}
