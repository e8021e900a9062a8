/*
 * Builds the round and archery target descriptors for TargetManager. Each builder sets the world,
 * the ring diameters and the black diameter, then appends elements in painting order and attaches
 * a score calculator centred on the world centre. The round face gets its clip outline, black,
 * ring lines, inner ten and labels; the archery face gets coloured discs, ring lines and the inner
 * ten. Only then is the target registered with appendTarget. Ring line i carries result i + 1, the
 * number of the ring it draws.
 */
#include "targets/targetmanager.h"

#include <cmath>

namespace {
QRectF squareAround(const QPointF& c, double side)
{
    return QRectF(c.x() - side / 2, c.y() - side / 2, side, side);
}

// Ring lines are optional ellipses centred on c. Callers pass the diameter minus the pen width, so
// the stroke, which is centred on the path, keeps its outer edge on the true ring diameter.
TargetElement* ringLine(double side, const QPointF& c)
{
    auto* e = new TargetElement();
    e->set_type(TargetElement::Ellipse);
    e->set_category(TargetElement::ScoreRing);
    e->set_optional(true);
    e->set_rect(squareAround(c, side));
    return e;
}
} // namespace

TargetDescriptor* TargetManager::createRoundTarget(const QRectF& world, const QPolygonF& blackPolygon,
    const QPolygonF& clipPolygon, double blackDiameter, double innerTenDiameter, bool innerTenFilled,
    double ringPenWidth, double innerTenPenWidth, double labelFontHeight, QVector<double> rings,
    QVector<TargetManager::Label> labels, bool complex)
{
    const QPointF c = world.center();
    auto* target = new TargetDescriptor(this);
    target->set_world(world);
    target->set_blackDiameter(blackDiameter);
    target->set_rings(rings);

    // The clip outline is appended first and flagged clip, so a ComplexScoreCalculator scores 0
    // for any breach outside it.
    if (!clipPolygon.isEmpty()) {
        auto* e = new TargetElement();
        e->set_type(TargetElement::Polyline);
        e->set_closePath(true);
        e->set_clip(true);
        e->set_polygon(clipPolygon);
        target->appendElement(e);
    }
    if (!blackPolygon.isEmpty()) {
        auto* e = new TargetElement();
        e->set_type(TargetElement::Polyline);
        e->set_closePath(true);
        e->set_brushColor(getColor(TargetElementColor::Black));
        e->set_polygon(blackPolygon);
        target->appendElement(e);
    }
    // A black diameter of 0 or less adds no black disc.
    if (blackDiameter > 0) {
        auto* e = new TargetElement();
        e->set_type(TargetElement::Ellipse);
        e->set_category(TargetElement::Black);
        e->set_brushColor(getColor(TargetElementColor::Black));
        e->set_rect(squareAround(c, blackDiameter));
        target->appendElement(e);
    }
    for (int i = 0; i < rings.size(); ++i) {
        const double d = rings[i];
        if (std::isnan(d))
            continue;
        TargetElement* e = ringLine(d - ringPenWidth, c);
        // A line on the black edge or on the inner ten is kept but hidden, since those edges are
        // already drawn. Lines outside the black are drawn black and lines on it white. A hidden
        // line still scores, because the calculators read the rings list.
        e->set_visible(!equal<double>(d, blackDiameter) && !equal<double>(d, innerTenDiameter));
        e->set_penColor(getColor(d > blackDiameter ? TargetElementColor::Black : TargetElementColor::White));
        e->set_penWidth(ringPenWidth);
        e->set_result(i + 1);
        target->appendElement(e);
    }
    if (!std::isnan(innerTenDiameter)) {
        // A filled inner ten is a white disc at full diameter; otherwise it is a white outline
        // shrunk by its own pen width, like the ring lines.
        TargetElement* e = ringLine(innerTenFilled ? innerTenDiameter : innerTenDiameter - innerTenPenWidth, c);
        if (innerTenFilled) {
            e->set_brushColor(getColor(TargetElementColor::White));
        } else {
            e->set_penColor(getColor(TargetElementColor::White));
            e->set_penWidth(innerTenPenWidth);
        }
        target->appendElement(e);
    }
    if (!std::isnan(labelFontHeight)) {
        for (const Label& label : qAsConst(labels)) {
            // A number belongs between two ring lines; a label for ring 0 or 10 and up has no band
            // on this face, and reading past the ring list would place it on garbage.
            if (label.ring < 1 || int(label.ring) >= rings.size())
                continue;
            const double dOut = rings[label.ring - 1];
            const double dIn = rings[label.ring];
            // Places the label midway across the band, less half the ring pen. For example, rings
            // 106.4 and 90.4 with a 0.25 pen give r = 53.2 − 4 − 0.125 = 49.075.
            const double r = dOut / 2 - (dOut - dIn) / 4 - ringPenWidth / 2;
            // Adding π/2 before taking sin for x and cos for y turns the angle into x = c.x +
            // r·cos(angle) and y = c.y − r·sin(angle). So angle 0 puts the label right of centre
            // and π/2 puts it above, at a smaller y.
            const double phi = label.angle + 1.5707963267948966;
            auto* e = new TargetElement();
            e->set_type(TargetElement::Text);
            e->set_category(TargetElement::ScoreMark);
            e->set_optional(true);
            e->set_fontFamily(label.fontFamily);
            e->set_fontHeight(labelFontHeight);
            e->set_text(label.text);
            e->set_x(c.x() + r * std::sin(phi));
            e->set_y(c.y() + r * std::cos(phi));
            e->set_angle(label.rotation);
            // The colour follows the band's outer ring: on the black the number is white, off it
            // black.
            e->set_penColor(getColor(dOut > blackDiameter ? TargetElementColor::Black : TargetElementColor::White));
            target->appendElement(e);
        }
    }

    // Only the complex calculator reads the elements, so a face with a clip outline or scoring
    // zones needs complex set to have them count.
    if (complex) {
        auto* calculator = new ComplexScoreCalculator(target);
        calculator->set_center(c);
        target->set_scoreCalculator(calculator);
    } else {
        auto* calculator = new SimpleScoreCalculator(target);
        calculator->set_center(c);
        target->set_scoreCalculator(calculator);
    }
    appendTarget(target);
    return target;
}

TargetDescriptor* TargetManager::createFitaTarget(const QRectF& world, double innerTenDiameter, double ringPenWidth,
    double innerTenPenWidth, double /*unused*/, QVector<double> rings, QVector<TargetManager::Label> /*labels*/)
{
    const QPointF c = world.center();
    auto* target = new TargetDescriptor(this);
    target->update_archery(true);
    target->set_world(world);
    target->set_rings(rings);
    // An archery face has exactly ten rings; a shorter list must not be read past its end. The
    // missing rings paint nothing, and scoring refuses a list that is not ten long.
    auto ring = [&rings](int i) { return i < rings.size() ? rings[i] : std::numeric_limits<double>::quiet_NaN(); };
    // On the archery face, ring index 2, the third ring, doubles as the black diameter; a missing
    // entry leaves it NaN.
    target->set_blackDiameter(ring(2));
    target->templateInnerRatio = 0.875;
    target->templateOuterRatio = 1.25;
    target->templateShape = 1;

    struct Zone {
        int ring;
        TargetElementColor* color;
    };
    // The discs are painted outermost first, at rings 3, 5, 7 and 9, each over the one before, so
    // every disc shows only out to the next. All of them take the Black category.
    const Zone zones[]
        = { { 2, getColor(TargetElementColor::Black) }, { 4, getColor(QColor(QStringLiteral("#8bc9fc"))) },
              { 6, getColor(QColor(QStringLiteral("#da7f85"))) }, { 8, getColor(QColor(QStringLiteral("#fffc7a"))) } };
    for (const Zone& zone : zones) {
        if (std::isnan(ring(zone.ring)))
            continue;
        auto* e = new TargetElement();
        e->set_type(TargetElement::Ellipse);
        e->set_category(TargetElement::Black);
        e->set_brushColor(zone.color);
        e->set_rect(squareAround(c, ring(zone.ring)));
        target->appendElement(e);
    }
    for (int i = 0; i < 10; ++i) {
        const double d = ring(i);
        if (std::isnan(d))
            continue;
        const double w = i == 0 ? 2 * ringPenWidth : ringPenWidth;
        TargetElement* e = ringLine(d - w, c);
        e->set_visible(i != 2 && i != 4);
        e->set_penWidth(w);
        e->set_penColor(getColor(i == 3 ? TargetElementColor::White : TargetElementColor::Black));
        e->set_result(i + 1);
        target->appendElement(e);
    }
    if (!std::isnan(innerTenDiameter)) {
        auto* e = new TargetElement();
        e->set_type(TargetElement::Ellipse);
        e->set_category(TargetElement::ScoreRing);
        e->set_penColor(getColor(TargetElementColor::Black));
        e->set_penWidth(innerTenPenWidth);
        // The inner ten line gets no result, so it marks the face only.
        e->set_rect(squareAround(c, innerTenDiameter - innerTenPenWidth));
        target->appendElement(e);
    }

    // Archery uses the rings alone, with whole-number scores; inward gauging stays at its default.
    auto* calculator = new SimpleScoreCalculator(target);
    calculator->set_center(c);
    calculator->set_decimals(false);
    target->set_scoreCalculator(calculator);
    appendTarget(target);
    return target;
}
