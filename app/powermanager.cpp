/*
 * Counts requests to keep the display awake and calls the power backend only at the edges: a count
 * of 1 asks it to inhibit, a count of 0 asks it to release. screenSaverEnabled changes only when
 * the backend reports success.
 */
#include "app/powermanager.h"

#include "app/powerbackend.h"
#include "targets/property.h"

PowerManager::PowerManager(QObject* parent)
    : QObject(parent)
{
    // The two slots and set__count all reach onCountChanged through this signal.
    connect(this, &PowerManager::_countChanged, this, &PowerManager::onCountChanged);
}

PowerManager::~PowerManager()
{
    // The machine must not stay awake after the program has ended.
    if (!m_screenSaverEnabled)
        _enableScreenSaver();
}

void PowerManager::disableScreenSaver()
{
    ++m_count;
    emit _countChanged(m_count);
}

void PowerManager::enableScreenSaver()
{
    --m_count;
    emit _countChanged(m_count);
}

void PowerManager::set__count(int count)
{
    kq::update(this, m_count, count, &PowerManager::_countChanged);
}

void PowerManager::reset__count()
{
    set__count(0);
}

void PowerManager::onCountChanged()
{
    // A count of 2 or more, or below 0, calls nothing.
    if (m_count == 1) {
        if (_disableScreenSaver())
            kq::update(this, m_screenSaverEnabled, false, &PowerManager::screenSaverEnabledChanged);
    } else if (m_count == 0) {
        if (_enableScreenSaver())
            kq::update(this, m_screenSaverEnabled, true, &PowerManager::screenSaverEnabledChanged);
    }
}

bool PowerManager::_disableScreenSaver()
{
    return PowerBackend::instance()->inhibit();
}

bool PowerManager::_enableScreenSaver()
{
    return PowerBackend::instance()->release();
}
