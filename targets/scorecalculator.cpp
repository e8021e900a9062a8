/*
 * Turns a breach point and a calibre into a score for one target descriptor. ScoreCalculator keeps
 * the link to its target and supplies the shared ring gauge and the grown-world test.
 * SimpleScoreCalculator scores by the ten ring diameters alone. ComplexScoreCalculator first
 * applies clip outlines, then tries zones meant for before the rings, then the rings, then zones
 * meant for after them. Both calculators return NaN when no target is attached and 0 for a miss;
 * the simple one also returns NaN when the ring list is not ten long, and the complex one only
 * once scoring reaches the rings.
 */
#include "targets/targetdescriptor.h"

#include <cmath>

namespace {
// Returned when scoring cannot happen, so callers can tell "cannot score" apart from a miss, which
// is 0.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Text elements, elements without an enabled result and elements whose result is NaN never act as
// scoring zones, whatever their shape.
bool scoresAsZone(const TargetElement* e)
{
    return e && e->type() != TargetElement::Text && e->resultEnabled() && !std::isnan(e->result());
}
} // namespace

ScoreCalculator::ScoreCalculator(TargetDescriptor* target)
    : QObject(target)
{
    set_target(target);
}

void ScoreCalculator::set_target(TargetDescriptor* target)
{
    if (m_target == target)
        return;
    if (TargetDescriptor* old = m_target) {
        disconnect(old, nullptr, this, nullptr);
        emit targetPreChanged(old);
    }
    m_target = target;
    if (target)
        connect(target, &QObject::destroyed, this, &ScoreCalculator::targetDestroyed);
    emit targetChanged(target);
}

void ScoreCalculator::targetDestroyed()
{
    m_target = nullptr;
    emit targetChanged(nullptr);
}

// The world rect grows by half the calibre on every side, so a hole centred just off the face
// whose edge still reaches it is scored. For example, a 100 mm world with a 5.6 mm calibre is
// tested as 105.6 mm wide.
bool ScoreCalculator::insideGrownWorld(const QRectF& world, QPointF point, double caliber)
{
    const double h = caliber / 2;
    return QRectF(world.x() - h, world.y() - h, world.width() + 2 * h, world.height() + 2 * h).contains(point);
}

ScoreCalculator::RingScan ScoreCalculator::scanRings(
    const QVector<qreal>& rings, QPointF point, QPointF center, double caliber, double& score) const
{
    const double dx = point.x() - center.x();
    const double dy = point.y() - center.y();
    const double d = std::sqrt(dx * dx + dy * dy);
    double prev = 0;
    for (int n = 10; n >= 1; --n) {
        const double diameter = rings[n - 1];
        // A NaN diameter ends the scan as a miss. On a face whose outer rings are NaN, a hole
        // outside the last real ring therefore scores nothing from the rings.
        if (std::isnan(diameter))
            return RingScan::Missed;
        // Inward gauging counts a ring when any part of the hole reaches it, so half the calibre
        // is added to the ring radius; outward gauging needs the whole hole inside, so it is
        // subtracted. For a 10.4 mm ring and a 5.6 mm calibre the inward limit is 8.0 and the
        // outward limit is 2.4.
        const double limit = m_inward ? (diameter + caliber) / 2 : diameter / 2 - caliber / 2;
        if (limit >= d) {
            if (!m_decimals) {
                score = n;
                return RingScan::Found;
            }
            // A ten ring whose limit shrinks to nothing (outward gauging with a calibre as wide as
            // the ring) still takes a dead-centre hit; 0/0 must not turn the best shot into NaN.
            const double band = limit - prev;
            const double f = band > 0 ? (limit - d) / band : 1.0;
            // The fraction is how deep the hole sits in this ring's band, measured from the next
            // inner ring's limit. For example, with ring 9 at limit 20 and ring 10 at limit 10, d
            // = 15 gives f = 0.5 and a score of 9.5. For ring 10, prev is 0, so a dead-centre hit
            // gives 11.0, which is capped at 10.9.
            const double s = std::floor(10 * (n + f)) / 10;
            score = s > 10.9 ? 10.9 : s;
            return RingScan::Found;
        }
        prev = limit;
    }
    return RingScan::Missed;
}

double SimpleScoreCalculator::calc(QPointF point, double caliber)
{
    const TargetDescriptor* t = target();
    if (!t)
        return NaN;
    const QVector<qreal> rings = t->rings();
    if (rings.size() != 10)
        return NaN;
    if (!insideGrownWorld(t->world(), point, caliber))
        return 0;
    double score = 0;
    if (scanRings(rings, point, m_center, caliber, score) == RingScan::Found)
        return score;
    return 0;
}

double ComplexScoreCalculator::calc(QPointF point, double caliber)
{
    const TargetDescriptor* t = target();
    if (!t)
        return NaN;
    if (!insideGrownWorld(t->world(), point, caliber))
        return 0;
    const QQmlObjectListModel<TargetElement>* elements = t->elements();
    const int count = elements ? elements->rowCount() : 0;

    bool anyClip = false;
    bool clipHit = false;
    // Clip outlines act as a union: the loop stops at the first one that contains the point. Text
    // elements and clips marked for after the rings are left out of this test.
    for (int i = 0; i < count && !clipHit; ++i) {
        const TargetElement* e = elements->at(i);
        if (!e || e->type() == TargetElement::Text || !e->clip() || e->calcAfterRings())
            continue;
        anyClip = true;
        clipHit = e->contains(point, caliber);
    }
    if (anyClip && !clipHit)
        return 0;

    // Later elements are painted over earlier ones, so they win the zone lookup as well.
    auto zonePass = [&](bool afterRings, double& result) {
        for (int i = count - 1; i >= 0; --i) {
            const TargetElement* e = elements->at(i);
            if (!scoresAsZone(e) || e->calcAfterRings() != afterRings)
                continue;
            // An outward zone gets a negative calibre, which makes contains shrink an ellipse, so
            // the whole hole must lie inside it. An inward zone grows instead, so a touching hole
            // counts.
            if (e->contains(point, e->inward() ? caliber : -caliber)) {
                result = e->result();
                return true;
            }
        }
        return false;
    };

    double result = 0;
    // Zones before the rings, then the rings, then zones after the rings: the first of these that
    // finds a score decides it. This is how an after-rings zone only scores holes that fall
    // outside every real ring.
    if (zonePass(false, result))
        return result;
    const QVector<qreal> rings = t->rings();
    if (rings.size() != 10)
        return NaN;
    if (scanRings(rings, point, m_center, caliber, result) == RingScan::Found)
        return result;
    if (zonePass(true, result))
        return result;
    return 0;
}
