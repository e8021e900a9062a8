/*
 * Builds the law enforcement figure target element by element instead of through
 * createRoundTarget. It adds a clipping outline of head and shoulders, a black figure worth 5,
 * white score circles 6 to 10 with their numbers, and a ComplexScoreCalculator. Only then does it
 * register the descriptor with the manager, apply the entry, store the rings and add a two-set
 * scalable template.
 */
#include "targets/catalogue.h"

#include <cmath>

using namespace catalogue;

void target_n4(TargetManager* manager)
{
    // Index i holds the circle for score i + 1, so only scores 6 (500 mm) to 10 (100 mm) exist.
    // The same vector later goes to set_rings and is indexed by the label loop.
    const QVector<double> rings { none, none, none, none, none, 500, 400, 300, 200, 100 };
    // Head 230 mm wide from y = -255 to -70, shoulders and chest the full width below; y grows downwards.
    const QPolygonF outline({ QPointF(-115, -255), QPointF(115, -255), QPointF(115, -70), QPointF(255, -70),
        QPointF(255, 255), QPointF(-255, 255), QPointF(-255, -70), QPointF(-115, -70) });
    const double ringPenWidth = 3;
    const double fontHeight = 20;
    const double lowerLeft = 3.9269908169872414; // 5pi/4
    Labels l;
    addLabels(l, lowerLeft, { 6, 7, 8, 9 });

    auto* d = new TargetDescriptor(manager);

    // The outline gates every score; the black figure then gives 5 to whatever the rings left.
    auto* clip = new TargetElement(nullptr);
    clip->set_type(TargetElement::Polyline);
    clip->set_polygon(outline);
    clip->set_clip(true);
    clip->set_closePath(true);
    append(d, clip);

    auto* figure = new TargetElement(nullptr);
    figure->set_type(TargetElement::Polyline);
    figure->set_polygon(outline);
    figure->set_closePath(true);
    figure->set_brushColor(manager->getColor(TargetElementColor::Black));
    figure->set_resultEnabled(true);
    figure->set_result(5);
    figure->set_calcAfterRings(true);
    append(d, figure);

    for (int i = 0; i < rings.size(); ++i) {
        const double diameter = rings.at(i);
        // Skips the five none entries, so ring results start at 6 even though i starts at 0.
        if (std::isnan(diameter))
            continue;
        auto* ring = new TargetElement(nullptr);
        ring->set_type(TargetElement::Ellipse);
        ring->set_category(TargetElement::ScoreRing);
        ring->set_optional(true);
        ring->set_penColor(manager->getColor(TargetElementColor::White));
        ring->set_penWidth(ringPenWidth);
        ring->set_result(i + 1);
        // Shrinking by the pen width keeps the stroke inside the nominal circle. For 500 mm the
        // path is 497 mm across, and a 3 mm pen centred on it reaches 250 mm from the centre.
        const double side = diameter - ringPenWidth;
        ring->set_rect(-side / 2, -side / 2, side, side);
        append(d, ring);
    }

    for (const TargetManager::Label& label : l) {
        // label.ring picks the circle of its own score and the next one inward; for 6 that is
        // rings[5] = 500 and rings[6] = 400. This holds only for labels 6 to 9, because 10 would
        // index past the vector and 5 would read a none.
        const double r = bandRadius(rings.at(label.ring - 1), rings.at(label.ring), ringPenWidth);
        append(d, scoreTextAt(manager, label.text, r, label.angle, fontHeight, TargetElementColor::White));
    }

    // The 5 stands on the same diagonal in the figure's area outside the score-6 circle.
    auto* five = new TargetElement(nullptr);
    five->set_type(TargetElement::Text);
    five->set_category(TargetElement::ScoreMark);
    five->set_fontHeight(fontHeight);
    five->set_penColor(manager->getColor(TargetElementColor::White));
    five->set_text(QStringLiteral("5"));
    // With |x| = |y| the 5 lies on the same 5pi/4 diagonal as the other numbers. It sits about
    // 273.5 mm from the centre, beyond the 250 mm radius of the score-6 circle.
    five->set_x(-193.3937046545208);
    five->set_y(193.3937046545207);
    append(d, five);

    auto* scorer = new ComplexScoreCalculator(d);
    d->set_scoreCalculator(scorer);
    manager->appendTarget(d);

    d->set_world(QRectF(-255, -255, 510, 510));
    Entry e;
    e.uuid = QStringLiteral("{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}");
    e.name = QStringLiteral("25/50/100m Law Enforcement Target");
    e.localizedNames = QStringLiteral("ru=25/50/100м Грудная мишень №4");
    e.compatibleEvents = QStringList { QStringLiteral("N450M"), QStringLiteral("N450"), QStringLiteral("N4G50") };
    e.calibers = { caliberMm(7.62), caliberMm(9) };
    e.defaultCaliber = RealValue(9, RealValue::CALIBER_MMS);
    e.distances = list({ meters(25), meters(50), meters(100) });
    e.defaultDistance = meters(25);
    e.tags1 = QStringList { QStringLiteral("police") };
    e.tags2 = QStringList { QStringLiteral("pistol"), QStringLiteral("rifle") };
    e.defaultTrackingRadiusInMeters = 0.4242640687119285;
    e.defaultTraceThickness = 3;
    apply(d, e);
    // Stored with the none entries kept, so descriptor ring indices stay equal to score minus one,
    // as in the loop above.
    d->set_rings(rings);

    // No black disc: the sensor recognises the figure by the template instead.
    d->set_blackDiameter(none);

    // Set 1 (truncated) lies on the figure, set 0 (rounded) around the head, shoulders and chest.
    using P = KavriQzSolver::TemplatePoint;
    // Fifteen points form set 1 and twelve form set 0. Set 0 sits at ±293, outside both the ±255
    // outline and the world rectangle.
    const QVector<P> points {
        P { 1, 1, 0, 0, 0, 0 },
        P { 1, 1, 0, -127.5, 0, 1 },
        P { 1, 1, 0, -220, 0, 1 },
        P { 1, 1, 80, -127.5, -1, 1 },
        P { 1, 1, 150, -35, -1, 1 },
        P { 1, 1, 220, 92.5, -1, 0 },
        P { 1, 1, 150, 220, -1, -1 },
        P { 1, 1, 0, 220, 0, -1 },
        P { 1, 1, -150, 220, 1, -1 },
        P { 1, 1, -220, 92.5, 1, 0 },
        P { 1, 1, -150, -35, 1, 1 },
        P { 1, 1, -80, -127.5, 1, 1 },
        P { 1, 1, 150, 92.5, -1, 0 },
        P { 1, 1, 0, 92.5, 0, 0 },
        P { 1, 1, -150, 92.5, 1, 0 },
        P { 0, 0, -153, -293, -1, -1 },
        P { 0, 0, 0, -293, 0, -1 },
        P { 0, 0, 153, -293, 1, -1 },
        P { 0, 0, 185, -162.5, 1, -1 },
        P { 0, 0, 293, -108, 1, -1 },
        P { 0, 0, 293, 100, 1, 0 },
        P { 0, 0, 293, 293, 1, 1 },
        P { 0, 0, 0, 293, 0, 1 },
        P { 0, 0, -293, 293, -1, 1 },
        P { 0, 0, -293, 100, -1, 0 },
        P { 0, 0, -293, -108, -1, -1 },
        P { 0, 0, -185, -162.5, -1, -1 },
    };
    d->set_scalableTemplate(points);
}
