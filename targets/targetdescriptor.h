/*
 * Declares the target model: shared palette colours, face elements that draw and can score, the
 * score calculators and the descriptor that owns a face. A descriptor holds its elements in a list
 * model and keeps a guarded link to one ScoreCalculator. breachScore asks that calculator, which
 * reads the descriptor's world, rings and elements. The inline setters store a value only when it
 * differs and then emit the matching Changed signal through kq::update. Each reset_ slot restores
 * the value the field starts with, except reset_uuid, which draws a fresh identifier.
 */
#pragma once

#include "hardware/kavriqzsolver.h"
#include "models/qmlobjectlistmodel.h"
#include "records/values.h"
#include "targets/property.h"
#include "targets/util.h"

#include <QColor>
#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <limits>

// Only pointers to QPainter appear here, in the render signatures.
class QPainter;
// ScoreCalculator is declared before TargetDescriptor and holds and returns pointers to it.
class TargetDescriptor;

// A shared palette colour. Elements point to these entries instead of holding colours, so that the
// themed Black and White entries recolour every target at once.
class TargetElementColor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Type type READ type NOTIFY typeChanged FINAL)

public:
    // Q_ENUM makes these names readable from QML and QMetaEnum; the explicit numbers fix the int
    // behind each name.
    enum Type : int { Transparent = 0, Black = 1, White = 2, Custom = 3 };
    Q_ENUM(Type)

    TargetElementColor(Type type, QColor color, QObject* parent);

    // Returned by value; listeners re-read it after colorChanged, which carries no argument.
    QColor color() const { return m_color; }
    Type type() const { return m_type; }

public slots:
    // Only the Black and White entries follow the theme; the others keep their colour for good.
    void setColor(const QColor& color);

signals:
    // The type comes in through the constructor and has no setter here, so the property is
    // read-only.
    void typeChanged(Type type);
    void colorChanged();

private:
    // Decides, together with setColor, whether a themed colour change applies to this entry.
    Type m_type;
    QColor m_color;
};

// Resolves a palette colour for painting: an invalid colour means "paint nothing".
QColor resolveColor(TargetElementColor* color, bool pureColors);

// One drawing element of a target face, in target millimetres.
class TargetElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(Type type READ type WRITE set_type RESET reset_type NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString typeName READ typeName NOTIFY typeChanged FINAL)
    Q_PROPERTY(Category category READ category WRITE set_category RESET reset_category NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryChanged FINAL)
    Q_PROPERTY(bool visible READ visible WRITE set_visible RESET reset_visible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool optional READ optional WRITE set_optional RESET reset_optional NOTIFY optionalChanged FINAL)
    Q_PROPERTY(double x READ x WRITE set_x RESET reset_x NOTIFY xChanged FINAL)
    Q_PROPERTY(double y READ y WRITE set_y RESET reset_y NOTIFY yChanged FINAL)
    Q_PROPERTY(double width READ width WRITE set_width RESET reset_width NOTIFY widthChanged FINAL)
    Q_PROPERTY(double height READ height WRITE set_height RESET reset_height NOTIFY heightChanged FINAL)
    Q_PROPERTY(double angle READ angle WRITE set_angle RESET reset_angle NOTIFY angleChanged FINAL)
    Q_PROPERTY(
        QString fontFamily READ fontFamily WRITE set_fontFamily RESET reset_fontFamily NOTIFY fontFamilyChanged FINAL)
    Q_PROPERTY(
        double fontHeight READ fontHeight WRITE set_fontHeight RESET reset_fontHeight NOTIFY fontHeightChanged FINAL)
    Q_PROPERTY(bool fontBold READ fontBold WRITE set_fontBold RESET reset_fontBold NOTIFY fontBoldChanged FINAL)
    Q_PROPERTY(
        bool fontItalic READ fontItalic WRITE set_fontItalic RESET reset_fontItalic NOTIFY fontItalicChanged FINAL)
    Q_PROPERTY(bool fontOverline READ fontOverline WRITE set_fontOverline RESET reset_fontOverline NOTIFY
            fontOverlineChanged FINAL)
    Q_PROPERTY(bool fontStrikeOut READ fontStrikeOut WRITE set_fontStrikeOut RESET reset_fontStrikeOut NOTIFY
            fontStrikeOutChanged FINAL)
    Q_PROPERTY(bool fontUnderline READ fontUnderline WRITE set_fontUnderline RESET reset_fontUnderline NOTIFY
            fontUnderlineChanged FINAL)
    Q_PROPERTY(double fontLetterSpacing READ fontLetterSpacing WRITE set_fontLetterSpacing RESET reset_fontLetterSpacing
            NOTIFY fontLetterSpacingChanged FINAL)
    Q_PROPERTY(
        int fontStretch READ fontStretch WRITE set_fontStretch RESET reset_fontStretch NOTIFY fontStretchChanged FINAL)
    Q_PROPERTY(TargetElementColor* penColor READ penColor WRITE set_penColor NOTIFY penColorChanged FINAL)
    Q_PROPERTY(TargetElementColor* brushColor READ brushColor WRITE set_brushColor NOTIFY brushColorChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE set_text RESET reset_text NOTIFY textChanged FINAL)
    Q_PROPERTY(double penWidth READ penWidth WRITE set_penWidth RESET reset_penWidth NOTIFY penWidthChanged FINAL)
    Q_PROPERTY(
        bool penCosmetic READ penCosmetic WRITE set_penCosmetic RESET reset_penCosmetic NOTIFY penCosmeticChanged FINAL)
    Q_PROPERTY(bool clip READ clip WRITE set_clip RESET reset_clip NOTIFY clipChanged FINAL)
    Q_PROPERTY(bool closePath READ closePath WRITE set_closePath RESET reset_closePath NOTIFY closePathChanged FINAL)
    Q_PROPERTY(bool resultEnabled READ resultEnabled WRITE set_resultEnabled RESET reset_resultEnabled NOTIFY
            resultEnabledChanged FINAL)
    Q_PROPERTY(bool inward READ inward WRITE set_inward RESET reset_inward NOTIFY inwardChanged FINAL)
    Q_PROPERTY(double result READ result WRITE set_result RESET reset_result NOTIFY resultChanged FINAL)
    Q_PROPERTY(bool calcAfterRings READ calcAfterRings WRITE set_calcAfterRings RESET reset_calcAfterRings NOTIFY
            calcAfterRingsChanged FINAL)
    Q_PROPERTY(QString polylineText READ polylineText WRITE set_polylineText NOTIFY polylineTextChanged)
    Q_PROPERTY(bool polylineTextValid READ polylineTextValid NOTIFY polylineTextValidChanged FINAL)

public:
    // The builders give Ellipse elements a rect, which bounds the ellipse, Text elements an anchor
    // x and y with font and text, and Polyline elements a polygon.
    enum Type : int { Rectangle = 0, Ellipse = 1, Text = 2, Polyline = 3 };
    Q_ENUM(Type)
    enum Category : int { None = 0, Background = 1, Black = 2, ScoreRing = 3, ScoreMark = 4, Title = 5 };
    // The builders mark the black disc Black, ring lines ScoreRing and ring numbers ScoreMark,
    // matching render's showBlack, showScoreRings and showScoreMarks flags.
    Q_ENUM(Category)

    explicit TargetElement(QObject* parent = nullptr);

    Type type() const { return m_type; }
    // Text form of type for QML, announced through typeChanged.
    QString typeName() const;
    Category category() const { return m_category; }
    QString categoryName() const;
    bool visible() const { return m_visible; }
    bool optional() const { return m_optional; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    // Built fresh from the four geometry fields; for text elements the builders use x and y as the
    // label's anchor instead.
    QRectF rect() const { return QRectF(m_x, m_y, m_width, m_height); }
    double angle() const { return m_angle; }
    QString fontFamily() const { return m_fontFamily; }
    double fontHeight() const { return m_fontHeight; }
    bool fontBold() const { return m_fontBold; }
    bool fontItalic() const { return m_fontItalic; }
    bool fontOverline() const { return m_fontOverline; }
    bool fontStrikeOut() const { return m_fontStrikeOut; }
    bool fontUnderline() const { return m_fontUnderline; }
    double fontLetterSpacing() const { return m_fontLetterSpacing; }
    int fontStretch() const { return m_fontStretch; }
    // Reads null once the palette entry has been destroyed, so callers must handle a missing
    // colour.
    TargetElementColor* penColor() const { return m_penColor.data(); }
    TargetElementColor* brushColor() const { return m_brushColor.data(); }
    QString text() const { return m_text; }
    double penWidth() const { return m_penWidth; }
    bool penCosmetic() const { return m_penCosmetic; }
    bool clip() const { return m_clip; }
    bool closePath() const { return m_closePath; }
    // Off by default, and the builders never turn it on for ring lines. Their result is therefore
    // ignored by the zone lookup, and rings score only through the descriptor's rings list.
    bool resultEnabled() const { return m_resultEnabled; }
    bool inward() const { return m_inward; }
    // The score this element gives as a zone, or on a ring line its ring number.
    double result() const { return m_result; }
    // False puts a zone or clip in the pass before the rings. True puts a zone in the pass after
    // them and removes a clip from the clip test.
    bool calcAfterRings() const { return m_calcAfterRings; }
    QString polylineText() const { return m_polylineText; }
    // Read-only property; it changes only together with polylineText.
    bool polylineTextValid() const { return m_polylineTextValid; }
    // Has no property of its own; polylineChanged tells listeners the polygon changed.
    QPolygonF polygon() const { return m_polygon; }

    void set_rect(double x, double y, double width, double height);
    // The QRectF form forwards to the four-value form, so both go through one path.
    void set_rect(QRectF rect) { set_rect(rect.x(), rect.y(), rect.width(), rect.height()); }
    void set_polygon(const QPolygonF& polygon);
    void set_polylineText(const QString& text);

    // Coordinate text of the polyline form: three decimals at most, trailing zeros dropped.
    static QString number(double v);

signals:
    void typeChanged(Type type);
    void categoryChanged(Category category);
    void visibleChanged(bool visible);
    void optionalChanged(bool optional);
    void xChanged(double x);
    void yChanged(double y);
    void widthChanged(double width);
    void heightChanged(double height);
    void angleChanged(double angle);
    void fontFamilyChanged(QString fontFamily);
    void fontHeightChanged(double fontHeight);
    void fontBoldChanged(bool fontBold);
    void fontItalicChanged(bool fontItalic);
    void fontOverlineChanged(bool fontOverline);
    void fontStrikeOutChanged(bool fontStrikeOut);
    void fontUnderlineChanged(bool fontUnderline);
    void fontLetterSpacingChanged(double fontLetterSpacing);
    void fontStretchChanged(int fontStretch);
    // Pre signals carry the outgoing colour entry, before the new one is stored.
    void penColorPreChanged(TargetElementColor* penColor);
    void penColorChanged(TargetElementColor* penColor);
    void brushColorPreChanged(TargetElementColor* brushColor);
    void brushColorChanged(TargetElementColor* brushColor);
    void textChanged(QString text);
    void penWidthChanged(double penWidth);
    void penCosmeticChanged(bool penCosmetic);
    void clipChanged(bool clip);
    void closePathChanged(bool closePath);
    void resultEnabledChanged(bool resultEnabled);
    void inwardChanged(bool inward);
    void resultChanged(double result);
    void calcAfterRingsChanged(bool calcAfterRings);
    void polylineTextValidChanged(bool polylineTextValid);
    // Carries no value; listeners read polygon().
    void polylineChanged();
    void polylineTextChanged();

public slots:
    void set_type(Type v);
    void reset_type() { set_type(Rectangle); }
    void set_category(Category v);
    void reset_category() { set_category(None); }
    // A hidden element still takes part in scoring wherever the calculator reads it.
    void set_visible(bool v) { kq::update(this, m_visible, v, &TargetElement::visibleChanged); }
    void reset_visible() { set_visible(true); }
    void set_optional(bool v) { kq::update(this, m_optional, v, &TargetElement::optionalChanged); }
    void reset_optional() { set_optional(false); }
    void set_x(double v) { kq::update(this, m_x, v, &TargetElement::xChanged); }
    void reset_x() { set_x(0); }
    void set_y(double v) { kq::update(this, m_y, v, &TargetElement::yChanged); }
    void reset_y() { set_y(0); }
    void set_width(double v) { kq::update(this, m_width, v, &TargetElement::widthChanged); }
    void reset_width() { set_width(0); }
    void set_height(double v) { kq::update(this, m_height, v, &TargetElement::heightChanged); }
    void reset_height() { set_height(0); }
    void set_angle(double v) { kq::update(this, m_angle, v, &TargetElement::angleChanged); }
    // NaN means no rotation is set, which is also the starting value.
    void reset_angle() { set_angle(std::numeric_limits<double>::quiet_NaN()); }
    void set_fontFamily(QString v) { kq::update(this, m_fontFamily, v, &TargetElement::fontFamilyChanged); }
    void reset_fontFamily() { set_fontFamily(QStringLiteral("Arial")); }
    void set_fontHeight(double v) { kq::update(this, m_fontHeight, v, &TargetElement::fontHeightChanged); }
    // NaN means no font height is set.
    void reset_fontHeight() { set_fontHeight(std::numeric_limits<double>::quiet_NaN()); }
    void set_fontBold(bool v) { kq::update(this, m_fontBold, v, &TargetElement::fontBoldChanged); }
    void reset_fontBold() { set_fontBold(false); }
    void set_fontItalic(bool v) { kq::update(this, m_fontItalic, v, &TargetElement::fontItalicChanged); }
    void reset_fontItalic() { set_fontItalic(false); }
    void set_fontOverline(bool v) { kq::update(this, m_fontOverline, v, &TargetElement::fontOverlineChanged); }
    void reset_fontOverline() { set_fontOverline(false); }
    void set_fontStrikeOut(bool v) { kq::update(this, m_fontStrikeOut, v, &TargetElement::fontStrikeOutChanged); }
    void reset_fontStrikeOut() { set_fontStrikeOut(false); }
    void set_fontUnderline(bool v) { kq::update(this, m_fontUnderline, v, &TargetElement::fontUnderlineChanged); }
    void reset_fontUnderline() { set_fontUnderline(false); }
    void set_fontLetterSpacing(double v)
    {
        kq::update(this, m_fontLetterSpacing, v, &TargetElement::fontLetterSpacingChanged);
    }
    // Letter spacing and stretch are in percent, so 100 keeps the font as it is.
    void reset_fontLetterSpacing() { set_fontLetterSpacing(100); }
    void set_fontStretch(int v) { kq::update(this, m_fontStretch, v, &TargetElement::fontStretchChanged); }
    void reset_fontStretch() { set_fontStretch(100); }
    // The element holds a guarded pointer to a shared palette entry; penColorDestroyed runs when
    // that entry is destroyed.
    void set_penColor(TargetElementColor* v);

private slots:
    // Runs when the pen colour entry is destroyed, so the element can react to losing it.
    void penColorDestroyed();

public slots:
    void set_brushColor(TargetElementColor* v);

private slots:
    void brushColorDestroyed();

public slots:
    void set_text(QString v) { kq::update(this, m_text, v, &TargetElement::textChanged); }
    void reset_text() { set_text(QString()); }
    void set_penWidth(double v) { kq::update(this, m_penWidth, v, &TargetElement::penWidthChanged); }
    void reset_penWidth() { set_penWidth(0); }
    void set_penCosmetic(bool v) { kq::update(this, m_penCosmetic, v, &TargetElement::penCosmeticChanged); }
    void reset_penCosmetic() { set_penCosmetic(false); }
    void set_clip(bool v) { kq::update(this, m_clip, v, &TargetElement::clipChanged); }
    void reset_clip() { set_clip(false); }
    void set_closePath(bool v) { kq::update(this, m_closePath, v, &TargetElement::closePathChanged); }
    void reset_closePath() { set_closePath(false); }
    void set_resultEnabled(bool v) { kq::update(this, m_resultEnabled, v, &TargetElement::resultEnabledChanged); }
    void reset_resultEnabled() { set_resultEnabled(false); }
    // True makes a zone count a hole that only touches it; false demands the whole hole inside.
    void set_inward(bool v) { kq::update(this, m_inward, v, &TargetElement::inwardChanged); }
    void reset_inward() { set_inward(true); }
    // A NaN result keeps the element out of the zone lookup even with its result enabled.
    void set_result(double v) { kq::update(this, m_result, v, &TargetElement::resultChanged); }
    void reset_result() { set_result(0); }
    void set_calcAfterRings(bool v) { kq::update(this, m_calcAfterRings, v, &TargetElement::calcAfterRingsChanged); }
    // Back to the default: the zone is tried before the rings.
    void reset_calcAfterRings() { set_calcAfterRings(false); }

    // Hit test of scoring; a negative calibre shrinks an ellipse (outward gauging).
    bool contains(QPointF point, double caliber) const;

private:
    Type m_type = Rectangle;
    Category m_category = None;
    bool m_visible = true;
    bool m_optional = false;
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    // NaN at the start matches reset_angle.
    double m_angle = std::numeric_limits<double>::quiet_NaN(); // degrees, NaN for none
    QString m_fontFamily = QStringLiteral("Arial");
    double m_fontHeight = std::numeric_limits<double>::quiet_NaN(); // mm, NaN for not set
    bool m_fontBold = false;
    bool m_fontItalic = false;
    bool m_fontOverline = false;
    bool m_fontStrikeOut = false;
    bool m_fontUnderline = false;
    double m_fontLetterSpacing = 100; // percent
    int m_fontStretch = 100; // percent
    // Guarded pointers, so palette entries shared by many elements can be destroyed without
    // leaving a dangling pointer here.
    QPointer<TargetElementColor> m_penColor;
    QPointer<TargetElementColor> m_brushColor;
    QString m_text;
    double m_penWidth = 0;
    bool m_penCosmetic = false;
    bool m_clip = false;
    bool m_closePath = false;
    bool m_resultEnabled = false;
    // Starts inward, matching reset_inward.
    bool m_inward = true;
    double m_result = 0;
    bool m_calcAfterRings = false;
    QString m_polylineText;
    // Starts valid, since the empty text describes an empty polygon without error.
    bool m_polylineTextValid = true;
    QPolygonF m_polygon;
};

// Turns a breach point (target mm) and a calibre (mm) into a score.
class ScoreCalculator : public QObject {
    Q_OBJECT
    Q_PROPERTY(TargetDescriptor* target READ target WRITE set_target NOTIFY targetChanged)
    Q_PROPERTY(bool decimals READ decimals WRITE set_decimals RESET reset_decimals NOTIFY decimalsChanged)
    Q_PROPERTY(bool inward READ inward WRITE set_inward RESET reset_inward NOTIFY inwardChanged)

public:
    // The target also becomes the QObject parent, so the calculator is deleted together with its
    // descriptor.
    explicit ScoreCalculator(TargetDescriptor* target);

    // A raw pointer, kept valid only by the destroyed connection made in set_target.
    TargetDescriptor* target() const { return m_target; }
    bool decimals() const { return m_decimals; }
    bool inward() const { return m_inward; }

    // Each subclass returns NaN when it cannot score and 0 for a miss.
    Q_INVOKABLE virtual double calc(QPointF point, double caliber) = 0;

signals:
    // Emitted with the old target before the switch, and only when there was one.
    void targetPreChanged(TargetDescriptor* target);
    void targetChanged(TargetDescriptor* target);
    void decimalsChanged(bool decimals);
    void inwardChanged(bool inward);

public slots:
    // Disconnects from the old target and connects the new one's destroyed signal. A target
    // destroyed while attached then clears m_target and emits targetChanged(nullptr).
    void set_target(TargetDescriptor* target);
    // With decimals the ring score carries tenths, capped at 10.9; without them it is the whole
    // ring number.
    void set_decimals(bool v) { kq::update(this, m_decimals, v, &ScoreCalculator::decimalsChanged); }
    void reset_decimals() { set_decimals(true); }
    // Inward counts a ring the hole only touches; outward needs the whole hole inside the ring.
    void set_inward(bool v) { kq::update(this, m_inward, v, &ScoreCalculator::inwardChanged); }
    void reset_inward() { set_inward(true); }

private slots:
    // Clears the raw pointer, since a destroyed target cannot be read.
    void targetDestroyed();

protected:
    // Found means the score has been written; Missed leaves it unchanged.
    enum class RingScan { Found, Missed };
    // Gauges the point on the ten rings; `score` receives the ring score when one is found.
    RingScan scanRings(const QVector<qreal>& rings, QPointF point, QPointF center, double caliber, double& score) const;
    // True when the point lies in the world rect grown by half the calibre on each side.
    static bool insideGrownWorld(const QRectF& world, QPointF point, double caliber);

private:
    // No QPointer here; any new path that sets it must also connect destroyed to targetDestroyed.
    TargetDescriptor* m_target = nullptr;
    // On by default, so a calculator scores in tenths unless a builder turns this off.
    bool m_decimals = true;
    // Inward by default, like the TargetElement zones.
    bool m_inward = true;
};

// Scores by concentric rings alone.
class SimpleScoreCalculator : public ScoreCalculator {
    Q_OBJECT
    Q_PROPERTY(QPointF center READ center WRITE set_center RESET reset_center NOTIFY centerChanged)

public:
    using ScoreCalculator::ScoreCalculator;

    // The centre the rings are measured from, in target mm.
    QPointF center() const { return m_center; }

    // Checks the target, a ten-entry ring list and the grown world, then scores by the rings
    // alone.
    Q_INVOKABLE double calc(QPointF point, double caliber) override;

signals:
    void centerChanged(QPointF center);

public slots:
    // The builders set this to the world centre. reset_center moves it to the origin, which is the
    // world centre only for worlds laid out around 0.
    void set_center(QPointF v) { kq::update(this, m_center, v, &SimpleScoreCalculator::centerChanged); }
    void reset_center() { set_center(QPointF(0, 0)); }

private:
    QPointF m_center;
};

// Rings plus element rules: clip outlines outside which nothing scores, and zones that give their
// own result before or after the rings.
class ComplexScoreCalculator : public ScoreCalculator {
    Q_OBJECT
    Q_PROPERTY(QPointF center READ center WRITE set_center RESET reset_center NOTIFY centerChanged)

public:
    using ScoreCalculator::ScoreCalculator;

    QPointF center() const { return m_center; }

    // Element rules wrap around the ring scan: clip outlines first, then before-rings zones, rings
    // and after-rings zones.
    Q_INVOKABLE double calc(QPointF point, double caliber) override;

signals:
    void centerChanged(QPointF center);

public slots:
    // Only the ring scan uses the centre; clip and zone tests use each element's own geometry.
    void set_center(QPointF v) { kq::update(this, m_center, v, &ComplexScoreCalculator::centerChanged); }
    void reset_center() { set_center(QPointF(0, 0)); }

private:
    QPointF m_center;
};

// One target definition: identity, names, tags, geometry in mm, face elements and scoring.
class TargetDescriptor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid WRITE set_uuid RESET reset_uuid NOTIFY uuidChanged)
    Q_PROPERTY(QString name READ name WRITE set_name RESET reset_name NOTIFY nameChanged)
    Q_PROPERTY(QString printoutUuid READ printoutUuid WRITE set_printoutUuid RESET reset_printoutUuid NOTIFY
            printoutUuidChanged)
    Q_PROPERTY(bool visible READ visible WRITE set_visible RESET reset_visible NOTIFY visibleChanged)
    Q_PROPERTY(bool biathlon READ biathlon NOTIFY biathlonChanged)
    Q_PROPERTY(bool archery READ archery NOTIFY archeryChanged)
    Q_PROPERTY(QString localizedNames READ localizedNames WRITE set_localizedNames RESET reset_localizedNames NOTIFY
            localizedNamesChanged)
    Q_PROPERTY(QString localizedName READ localizedName NOTIFY localizedNameChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
    Q_PROPERTY(QStringList tags1 READ tags1 WRITE set_tags1 RESET reset_tags1 NOTIFY tags1Changed)
    Q_PROPERTY(QStringList tags2 READ tags2 WRITE set_tags2 RESET reset_tags2 NOTIFY tags2Changed)
    Q_PROPERTY(
        QString description READ description WRITE set_description RESET reset_description NOTIFY descriptionChanged)
    Q_PROPERTY(QString comments READ comments WRITE set_comments RESET reset_comments NOTIFY commentsChanged)
    Q_PROPERTY(QRectF world READ world WRITE set_world RESET reset_world NOTIFY worldChanged)
    Q_PROPERTY(double blackDiameter READ blackDiameter WRITE set_blackDiameter RESET reset_blackDiameter NOTIFY
            blackDiameterChanged)
    Q_PROPERTY(QVector<qreal> rings READ rings WRITE set_rings RESET reset_rings NOTIFY ringsChanged)
    Q_PROPERTY(QStringList compatibleEvents READ compatibleEvents WRITE set_compatibleEvents RESET
            reset_compatibleEvents NOTIFY compatibleEventsChanged)
    Q_PROPERTY(QQmlObjectListModelBase* elements READ elementsBase CONSTANT)
    Q_PROPERTY(QVariantList calibers READ calibers WRITE set_calibers RESET reset_calibers NOTIFY calibersChanged)
    Q_PROPERTY(RealValue defaultCaliber READ defaultCaliber WRITE set_defaultCaliber RESET reset_defaultCaliber NOTIFY
            defaultCaliberChanged)
    Q_PROPERTY(RealValue forcedCaliber READ forcedCaliber WRITE set_forcedCaliber RESET reset_forcedCaliber NOTIFY
            forcedCaliberChanged)
    Q_PROPERTY(QVariantList distances READ distances WRITE set_distances RESET reset_distances NOTIFY distancesChanged)
    Q_PROPERTY(RealValue defaultDistance READ defaultDistance WRITE set_defaultDistance RESET reset_defaultDistance
            NOTIFY defaultDistanceChanged)
    Q_PROPERTY(double defaultTraceThickness READ defaultTraceThickness WRITE set_defaultTraceThickness RESET
            reset_defaultTraceThickness NOTIFY defaultTraceThicknessChanged)
    Q_PROPERTY(int defaultShotsPerSerie READ defaultShotsPerSerie WRITE set_defaultShotsPerSerie RESET
            reset_defaultShotsPerSerie NOTIFY defaultShotsPerSerieChanged)
    Q_PROPERTY(
        ScoreCalculator* scoreCalculator READ scoreCalculator WRITE set_scoreCalculator NOTIFY scoreCalculatorChanged)
    Q_PROPERTY(
        double defaultTrackingRadiusInMeters READ defaultTrackingRadiusInMeters WRITE set_defaultTrackingRadiusInMeters
            RESET reset_defaultTrackingRadiusInMeters NOTIFY defaultTrackingRadiusInMetersChanged)
    Q_PROPERTY(QVector<KavriQzSolver::TemplatePoint> scalableTemplate READ scalableTemplate WRITE set_scalableTemplate
            RESET reset_scalableTemplate NOTIFY scalableTemplateChanged)

public:
    // Creates a fresh uuid and the element model. It joins language changes only when a
    // translations object has already been set at that moment.
    explicit TargetDescriptor(QObject* parent = nullptr);

    // The application's translations object (emitting currentIndexChanged(int) after a language
    // change). Descriptors made afterwards follow language changes; without one they follow only
    // their own name texts. The application core sets it before the registry builds targets.
    static void setTranslations(QObject* translations);
    // Null until setTranslations is called, and again after that object is destroyed.
    static QObject* translations();

    // Sensor template hints read by the solver; plain data without notification.
    double templateInnerRatio = std::numeric_limits<double>::quiet_NaN();
    // Both ratios stay NaN until a builder sets them. The archery builder sets inner 0.875, outer
    // 1.25 and shape 1.
    double templateOuterRatio = std::numeric_limits<double>::quiet_NaN();
    int templateShape = 0; // 0 round inner circle, 1 archery form

    QString uuid() const { return m_uuid; }
    QString name() const { return m_name; }
    QString printoutUuid() const { return m_printoutUuid; }
    bool visible() const { return m_visible; }
    // The discipline flags have no WRITE and are changed only by the update_ methods, which are
    // neither slots nor invokable, so QML can only read them.
    bool biathlon() const { return m_biathlon; }
    bool archery() const { return m_archery; }
    // Lines of the form locale=name, such as "de=…" or "de_CH=…". updateTranslatableProperties
    // picks the entry for the current locale.
    QString localizedNames() const { return m_localizedNames; }
    // Derived: the value found in localizedNames for the current locale, or empty.
    QString localizedName() const { return m_localizedName; }
    // Derived: the localized name when there is one, otherwise the plain name.
    QString displayName() const { return m_displayName; }
    QStringList tags1() const { return m_tags1; }
    QStringList tags2() const { return m_tags2; }
    QString description() const { return m_description; }
    QString comments() const { return m_comments; }
    // The face's extent in mm. The builders put the scoring centre at its centre, and scoring
    // grows it by half the calibre.
    QRectF world() const { return m_world; }
    // createRoundTarget adds a black disc only when this is above 0, and colours ring lines and
    // labels by comparing their diameters with it.
    double blackDiameter() const { return m_blackDiameter; }
    // Index i holds the diameter of ring i + 1, and NaN marks a ring the face does not have. The
    // calculators score only a list of exactly ten.
    QVector<qreal> rings() const { return m_rings; }
    QStringList compatibleEvents() const { return m_compatibleEvents; }
    // QML sees the model through its base type; C++ uses the typed elements() to reach
    // TargetElement directly.
    QQmlObjectListModelBase* elementsBase() const { return m_elements.data(); }
    QQmlObjectListModel<TargetElement>* elements() const { return m_elements.data(); }
    QVariantList calibers() const { return m_calibers; }
    RealValue defaultCaliber() const { return m_defaultCaliber; }
    RealValue forcedCaliber() const { return m_forcedCaliber; }
    QVariantList distances() const { return m_distances; }
    RealValue defaultDistance() const { return m_defaultDistance; }
    double defaultTraceThickness() const { return m_defaultTraceThickness; }
    // Starts at 10, the same value reset_defaultShotsPerSerie restores.
    int defaultShotsPerSerie() const { return m_defaultShotsPerSerie; }
    // Reads null when no calculator is attached or it has been destroyed; breachScore then returns
    // NaN.
    ScoreCalculator* scoreCalculator() const { return m_scoreCalculator.data(); }
    double defaultTrackingRadiusInMeters() const { return m_defaultTrackingRadiusInMeters; }
    QVector<KavriQzSolver::TemplatePoint> scalableTemplate() const { return m_scalableTemplate; }

    // Discipline flags, set only by the builders.
    void update_biathlon(bool v) { kq::update(this, m_biathlon, v, &TargetDescriptor::biathlonChanged); }
    // The archery builder sets this flag.
    void update_archery(bool v) { kq::update(this, m_archery, v, &TargetDescriptor::archeryChanged); }

    // Takes ownership of a parentless element and appends it to the face (painting order).
    void appendElement(TargetElement* element);

    // Public so it can be run on demand. It already runs on every name or localizedNames change,
    // and on language changes when translations was set before construction.
    void updateTranslatableProperties();

    // Paints with an explicit mapping: painter point = rect.topLeft + scale * (p + offset).
    void render(QPainter* painter, const QRectF& rect, const QPointF& scale, const QPointF& offset, bool pureColors,
        bool showBlack, bool showScoreRings, bool showScoreMarks) const;
    // Fits the world into rect (zoom magnifies about the target origin, center shifts in mm).
    void render(QPainter* painter, const QRectF& rect, const QPointF& center, double zoom, bool pureColors,
        bool showBlack, bool showScoreRings, bool showScoreMarks) const;

    // Used by the constructor and by reset_uuid, so each call gives a new identifier.
    static QString newUuid();

signals:
    void uuidChanged(QString uuid);
    void nameChanged(QString name);
    void printoutUuidChanged(QString printoutUuid);
    void visibleChanged(bool visible);
    void biathlonChanged(bool biathlon);
    void archeryChanged(bool archery);
    void localizedNamesChanged(QString localizedNames);
    void localizedNameChanged(QString localizedName);
    void displayNameChanged(QString displayName);
    void tags1Changed(QStringList tags1);
    void tags2Changed(QStringList tags2);
    void descriptionChanged(QString description);
    void commentsChanged(QString comments);
    void worldChanged(QRectF world);
    void blackDiameterChanged(double blackDiameter);
    void ringsChanged(QVector<qreal> rings);
    void compatibleEventsChanged(QStringList compatibleEvents);
    void calibersChanged(QVariantList calibers);
    void defaultCaliberChanged(RealValue defaultCaliber);
    void forcedCaliberChanged(RealValue forcedCaliber);
    void distancesChanged(QVariantList distances);
    void defaultDistanceChanged(RealValue defaultDistance);
    void defaultTraceThicknessChanged(double defaultTraceThickness);
    void defaultShotsPerSerieChanged(int defaultShotsPerSerie);
    // Emitted with the outgoing calculator before the new one is stored.
    void scoreCalculatorPreChanged(ScoreCalculator* scoreCalculator);
    void scoreCalculatorChanged(ScoreCalculator* scoreCalculator);
    void defaultTrackingRadiusInMetersChanged(double defaultTrackingRadiusInMeters);
    void scalableTemplateChanged(QVector<KavriQzSolver::TemplatePoint> scalableTemplate);
    // Carries no value; it stands for any change in the element model's count, data or row order.
    void shapeChanged();

public slots:
    void set_uuid(QString v) { kq::update(this, m_uuid, v, &TargetDescriptor::uuidChanged); }
    void reset_uuid() { set_uuid(newUuid()); }
    // Through the constructor's connection, a name change also recomputes displayName.
    void set_name(QString v) { kq::update(this, m_name, v, &TargetDescriptor::nameChanged); }
    void reset_name() { set_name(QString()); }
    void set_printoutUuid(QString v) { kq::update(this, m_printoutUuid, v, &TargetDescriptor::printoutUuidChanged); }
    void reset_printoutUuid() { set_printoutUuid(QString()); }
    void set_visible(bool v) { kq::update(this, m_visible, v, &TargetDescriptor::visibleChanged); }
    void reset_visible() { set_visible(true); }
    // A change here re-runs the locale lookup, so localizedName and displayName follow it at once.
    void set_localizedNames(QString v)
    {
        kq::update(this, m_localizedNames, v, &TargetDescriptor::localizedNamesChanged);
    }
    void reset_localizedNames() { set_localizedNames(QString()); }
    void set_tags1(QStringList v) { kq::update(this, m_tags1, v, &TargetDescriptor::tags1Changed); }
    void reset_tags1() { set_tags1(QStringList()); }
    void set_tags2(QStringList v) { kq::update(this, m_tags2, v, &TargetDescriptor::tags2Changed); }
    void reset_tags2() { set_tags2(QStringList()); }
    void set_description(QString v) { kq::update(this, m_description, v, &TargetDescriptor::descriptionChanged); }
    void reset_description() { set_description(QString()); }
    void set_comments(QString v) { kq::update(this, m_comments, v, &TargetDescriptor::commentsChanged); }
    void reset_comments() { set_comments(QString()); }
    void set_world(QRectF v) { kq::update(this, m_world, v, &TargetDescriptor::worldChanged); }
    void reset_world() { set_world(QRectF(0, 0, 0, 0)); }
    // Compared with equal<double>, the same test createRoundTarget uses to hide ring lines lying
    // on the black edge.
    void set_blackDiameter(double v) { kq::update(this, m_blackDiameter, v, &TargetDescriptor::blackDiameterChanged); }
    void reset_blackDiameter() { set_blackDiameter(0); }
    // Compared with QVector ==, where NaN never equals NaN. A list with NaN entries therefore
    // counts as changed, and emits ringsChanged, even when set to the same values.
    void set_rings(QVector<qreal> v) { kq::update(this, m_rings, v, &TargetDescriptor::ringsChanged); }
    void reset_rings() { set_rings(QVector<qreal>()); }
    void set_compatibleEvents(QStringList v)
    {
        kq::update(this, m_compatibleEvents, v, &TargetDescriptor::compatibleEventsChanged);
    }
    void reset_compatibleEvents() { set_compatibleEvents(QStringList()); }
    void set_calibers(QVariantList v) { kq::update(this, m_calibers, v, &TargetDescriptor::calibersChanged); }
    void reset_calibers() { set_calibers(QVariantList()); }
    // RealValue setters compare with == before storing and notifying.
    void set_defaultCaliber(RealValue v)
    {
        kq::update(this, m_defaultCaliber, v, &TargetDescriptor::defaultCaliberChanged);
    }
    void reset_defaultCaliber() { set_defaultCaliber(RealValue()); }
    void set_forcedCaliber(RealValue v)
    {
        kq::update(this, m_forcedCaliber, v, &TargetDescriptor::forcedCaliberChanged);
    }
    void reset_forcedCaliber() { set_forcedCaliber(RealValue()); }
    void set_distances(QVariantList v) { kq::update(this, m_distances, v, &TargetDescriptor::distancesChanged); }
    void reset_distances() { set_distances(QVariantList()); }
    void set_defaultDistance(RealValue v)
    {
        kq::update(this, m_defaultDistance, v, &TargetDescriptor::defaultDistanceChanged);
    }
    void reset_defaultDistance() { set_defaultDistance(RealValue()); }
    void set_defaultTraceThickness(double v)
    {
        kq::update(this, m_defaultTraceThickness, v, &TargetDescriptor::defaultTraceThicknessChanged);
    }
    void reset_defaultTraceThickness() { set_defaultTraceThickness(0); }
    void set_defaultShotsPerSerie(int v)
    {
        kq::update(this, m_defaultShotsPerSerie, v, &TargetDescriptor::defaultShotsPerSerieChanged);
    }
    void reset_defaultShotsPerSerie() { set_defaultShotsPerSerie(10); }
    // Defined out of line. It disconnects the old calculator, emits the pre signal, and ties the
    // new one's destroyed signal to scoreCalculatorDestroyed.
    void set_scoreCalculator(ScoreCalculator* v);

private slots:
    // Clears the guarded pointer and emits scoreCalculatorChanged(nullptr).
    void scoreCalculatorDestroyed();
    // Connected by its string signature in the constructor, so renaming it breaks the language
    // link only at run time.
    void _languageChanged();

public slots:
    // In metres, unlike the face geometry, which is in mm.
    void set_defaultTrackingRadiusInMeters(double v)
    {
        kq::update(this, m_defaultTrackingRadiusInMeters, v, &TargetDescriptor::defaultTrackingRadiusInMetersChanged);
    }
    void reset_defaultTrackingRadiusInMeters() { set_defaultTrackingRadiusInMeters(0); }
    void set_scalableTemplate(QVector<KavriQzSolver::TemplatePoint> v)
    {
        kq::update(this, m_scalableTemplate, v, &TargetDescriptor::scalableTemplateChanged);
    }
    void reset_scalableTemplate() { set_scalableTemplate(QVector<KavriQzSolver::TemplatePoint>()); }

public:
    // The score of a breach at point (target mm) for a calibre in mm: 0 for a miss, NaN when the
    // target cannot score.
    Q_INVOKABLE double breachScore(const QPointF& point, double caliber) const;

private:
    // Set by the constructor from newUuid, so every descriptor starts with its own identifier.
    QString m_uuid;
    QString m_name;
    QString m_printoutUuid;
    bool m_visible = true;
    bool m_biathlon = false;
    bool m_archery = false;
    QString m_localizedNames;
    // Written only by updateTranslatableProperties, never by a setter.
    QString m_localizedName;
    // Written only by updateTranslatableProperties, as the localized name or else the plain name.
    QString m_displayName;
    QStringList m_tags1;
    QStringList m_tags2;
    QString m_description;
    QString m_comments;
    // Starts empty; the builders set the real extent.
    QRectF m_world { 0, 0, 0, 0 };
    double m_blackDiameter = 0;
    // Empty at the start, which both calculators refuse as "cannot score" once they reach the
    // rings.
    QVector<qreal> m_rings;
    QStringList m_compatibleEvents;
    // Created in the constructor with this descriptor as parent. appendElement checks it before
    // use, since the guarded pointer reads null once the model is gone.
    QPointer<QQmlObjectListModel<TargetElement>> m_elements;
    QVariantList m_calibers;
    RealValue m_defaultCaliber;
    RealValue m_forcedCaliber;
    QVariantList m_distances;
    RealValue m_defaultDistance;
    double m_defaultTraceThickness = 0;
    // Starts at 10.
    int m_defaultShotsPerSerie = 10;
    // Guarded and also tied to scoreCalculatorDestroyed, so a destroyed calculator both reads null
    // and emits scoreCalculatorChanged.
    QPointer<ScoreCalculator> m_scoreCalculator;
    double m_defaultTrackingRadiusInMeters = 0;
    QVector<KavriQzSolver::TemplatePoint> m_scalableTemplate;
};

// Registers the QML types of the target model under "Kavri" 1.0; the application core calls it.
void registerTargetQmlTypes();

#include "targets/targetmanager.h"
