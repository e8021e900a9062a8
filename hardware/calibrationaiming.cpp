#include "hardware/calibrationaiming.h"

#include "targets/property.h"

#include <algorithm>

CalibrationAiming::CalibrationAiming(QObject* parent)
    : QObject(parent)
{
}

void CalibrationAiming::appendSample(double angle, QPointF hwPoint, QPointF point, bool shot)
{
    // Half a second of samples is kept and the newest fifth of a second is left out of the
    // average: it holds the flinch of the release. At least one sample is kept and the window never
    // reaches past the newest sample, also at rates below 5 per second.
    const int kept = std::max(1, m_sampleRate / 2);
    m_samples.append(Sample { angle, hwPoint, point });
    while (m_samples.size() > kept)
        m_samples.removeFirst();

    kq::update(this, m_targetVisible, true, &CalibrationAiming::targetVisibleChanged);
    kq::update(this, m_aimingPoint, point, &CalibrationAiming::aimingPointChanged);
    kq::update(this, m_angle, angle, &CalibrationAiming::angleChanged);

    // The samples are already cut to the kept half second, so the average starts at the oldest.
    const int n = m_samples.size();
    const int last = std::min(n - 1, std::max(0, n - m_sampleRate / 5));
    double sumAngle = 0;
    QPointF sumHw, sumPoint;
    for (int i = 0; i <= last; ++i) {
        sumAngle += m_samples.at(i).angle;
        sumHw += m_samples.at(i).hwPoint;
        sumPoint += m_samples.at(i).point;
    }
    const int count = last + 1;
    kq::update(this, m_averageShotAngle, sumAngle / count, &CalibrationAiming::averageShotAngleChanged);
    kq::update(this, m_averageShotHwPoint, sumHw / count, &CalibrationAiming::averageShotHwPointChanged);
    kq::update(this, m_averageShotPoint, sumPoint / count, &CalibrationAiming::averageShotPointChanged);

    if (shot) {
        kq::update(this, m_shot, true, &CalibrationAiming::shotChanged);
        kq::update(this, m_shotPoint, point, &CalibrationAiming::shotPointChanged);
    }
}

void CalibrationAiming::resetAiming()
{
    m_samples.clear();
    update_targetVisible(false);
    kq::update(this, m_shot, false, &CalibrationAiming::shotChanged);
}

void CalibrationAiming::update_targetVisible(bool v)
{
    kq::update(this, m_targetVisible, v, &CalibrationAiming::targetVisibleChanged);
}

void CalibrationAiming::update_sampleRate(int v)
{
    kq::update(this, m_sampleRate, v, &CalibrationAiming::sampleRateChanged);
}
