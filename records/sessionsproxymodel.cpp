/*
 * Filters and orders the catalogue's object list of sessions. Each row's session is read back from
 * the item role. Rows without a session, or whose session has no shots, are dropped. When a filter
 * shooter is set, only that shooter's sessions pass. A change of the filter shooter reruns the
 * filter.
 */
#include "records/sessionsproxymodel.h"

#include "targets/property.h"

namespace {

// Role 256 of an object list: the item itself.
constexpr int ObjectRole = Qt::UserRole;

} // namespace

SessionsProxyModel::SessionsProxyModel(QObject* parent)
    : QQmlObjectListProxyModel<Session>(parent)
{
    // filterShooterDestroyed also emits filterShooterChanged, so the rows are refiltered when the
    // shooter goes away too.
    connect(this, &SessionsProxyModel::filterShooterChanged, this, [this] { invalidateFilter(); });
}

void SessionsProxyModel::set_filterShooter(Shooter* shooter)
{
    kq::assignObject(this, m_filterShooter, shooter, &SessionsProxyModel::filterShooterPreChanged,
        &SessionsProxyModel::filterShooterChanged, &SessionsProxyModel::filterShooterDestroyed);
}

void SessionsProxyModel::filterShooterDestroyed()
{
    m_filterShooter = nullptr;
    emit filterShooterChanged(nullptr);
}

Session* SessionsProxyModel::_session(const QModelIndex& index) const
{
    return qobject_cast<Session*>(index.data(ObjectRole).value<QObject*>());
}

bool SessionsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    Session* session = _session(source->index(sourceRow, 0, sourceParent));
    // The summary count is a plain field, so filtering thousands of listed sessions does not make
    // their shot lists.
    if (!session || session->summaryShotCount() == 0)
        return false;
    return !m_filterShooter || session->shooter() == m_filterShooter.data();
}

bool SessionsProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    Session* a = _session(left);
    Session* b = _session(right);
    if (!a || !b)
        return true;
    return a->timer() < b->timer();
}
