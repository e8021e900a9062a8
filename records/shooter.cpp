/*
 * Implements the shooter record. kq::assignObject attaches the storage with pre-change and change
 * notifications. A name change marks the shooter unsaved for the storage. Each count getter first
 * asks the storage to recount if its counts are stale, and the storage writes the results back
 * through the update_ setters, which notify when kq::assign reports a change.
 */
#include "records/shooter.h"

#include "targets/property.h"

Shooter::Shooter(SessionStore* storage, QObject* parent)
    : QObject(parent)
{
    set_storage(storage);
    // Only names set after the connection mark the shooter unsaved.
    connect(this, &Shooter::nameChanged, this, [this] { update_storageDirty(true); });
}

void Shooter::set_storage(SessionStore* storage)
{
    kq::assignObject(
        this, m_storage, storage, &Shooter::storagePreChanged, &Shooter::storageChanged, &Shooter::storageDestroyed);
}

void Shooter::storageDestroyed()
{
    m_storage = nullptr;
    emit storageChanged(nullptr);
}

void Shooter::set_name(const QString& name)
{
    if (kq::assign(m_name, name))
        emit nameChanged(m_name);
}

void Shooter::_recount() const
{
    // Without a storage, the counts stay as they were last written.
    if (m_storage)
        m_storage->_checkRecalcCounts();
}

int Shooter::sessionCount() const
{
    _recount();
    return m_sessionCount;
}

int Shooter::checkedSessionCount() const
{
    _recount();
    return m_checkedSessionCount;
}

Qt::CheckState Shooter::checkState() const
{
    _recount();
    return m_checkState;
}

void Shooter::update_storageId(qint64 id)
{
    if (kq::assign(m_storageId, id))
        emit storageIdChanged(m_storageId);
}

void Shooter::update_storageDirty(bool dirty)
{
    if (kq::assign(m_storageDirty, dirty))
        emit storageDirtyChanged(m_storageDirty);
}

void Shooter::update_sessionCount(int count)
{
    // All three counts share the one countsChanged signal, so a recount touching several of them
    // can notify more than once.
    if (kq::assign(m_sessionCount, count))
        emit countsChanged();
}

void Shooter::update_checkedSessionCount(int count)
{
    if (kq::assign(m_checkedSessionCount, count))
        emit countsChanged();
}

void Shooter::update_checkState(Qt::CheckState state)
{
    if (kq::assign(m_checkState, state))
        emit countsChanged();
}
