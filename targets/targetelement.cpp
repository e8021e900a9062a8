/*
 * Defines colour objects for target shapes and the shape elements that use them.
 * TargetElementColor holds a typed colour, and resolveColor turns it into the QColor to draw with.
 * TargetElement stores a type, a category, pen and brush colour pointers, a rectangle and a
 * polyline. The polyline is kept in two forms, a QPolygonF and a text of "x,y" pairs, and setting
 * either form updates the other along with a validity flag. contains hit-tests a point against the
 * shape, widened by a caliber.
 */
#include "targets/targetdescriptor.h"

namespace {
// True only when the value names a declared enumerator, so the setters below ignore out-of-range
// casts.
template <typename E> bool isEnumValue(int value)
{
    const QMetaEnum e = QMetaEnum::fromType<E>();
    return e.valueToKey(value) != nullptr;
}
} // namespace

TargetElementColor::TargetElementColor(Type type, QColor color, QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_color(color)
{
}

void TargetElementColor::setColor(const QColor& color)
{
    // Transparent and Custom colours keep their colour, so only Black and White entries can be
    // recoloured here.
    if (m_type == Transparent || m_type == Custom)
        return;
    if (kq::assign(m_color, color))
        emit colorChanged();
}

// A null or Transparent colour gives an invalid QColor. With pureColors, Black and White resolve
// to exact black and white instead of their stored shade. Custom always uses the stored colour.
QColor resolveColor(TargetElementColor* color, bool pureColors)
{
    if (!color)
        return QColor();
    switch (color->type()) {
    case TargetElementColor::Transparent:
        return QColor();
    case TargetElementColor::Black:
        return pureColors ? QColor(Qt::black) : color->color();
    case TargetElementColor::White:
        return pureColors ? QColor(Qt::white) : color->color();
    case TargetElementColor::Custom:
        break;
    }
    return color->color();
}

TargetElement::TargetElement(QObject* parent)
    : QObject(parent)
{
    // Elements start transparent; without a registry (never in the application) they have no colour.
    TargetElementColor* transparent = nullptr;
    if (TargetManager* manager = TargetManager::instance())
        transparent = manager->getColor(TargetElementColor::Transparent);
    set_penColor(transparent);
    set_brushColor(transparent);
}

QString TargetElement::typeName() const
{
    // An unnamed value has no key, which yields an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(m_type));
}

QString TargetElement::categoryName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Category>().valueToKey(m_category));
}

void TargetElement::set_type(Type v)
{
    if (isEnumValue<Type>(v) && kq::assign(m_type, v))
        emit typeChanged(m_type);
}

void TargetElement::set_category(Category v)
{
    if (isEnumValue<Category>(v) && kq::assign(m_category, v))
        emit categoryChanged(m_category);
}

void TargetElement::set_penColor(TargetElementColor* v)
{
    kq::assignObject(this, m_penColor, v, &TargetElement::penColorPreChanged, &TargetElement::penColorChanged,
        &TargetElement::penColorDestroyed);
}

void TargetElement::penColorDestroyed()
{
    m_penColor.clear();
    emit penColorChanged(nullptr);
}

void TargetElement::set_brushColor(TargetElementColor* v)
{
    kq::assignObject(this, m_brushColor, v, &TargetElement::brushColorPreChanged, &TargetElement::brushColorChanged,
        &TargetElement::brushColorDestroyed);
}

void TargetElement::brushColorDestroyed()
{
    m_brushColor.clear();
    emit brushColorChanged(nullptr);
}

// Goes through the single-field setters, so any checks and signals they carry apply to each
// coordinate.
void TargetElement::set_rect(double x, double y, double width, double height)
{
    set_x(x);
    set_y(y);
    set_width(width);
    set_height(height);
}

QString TargetElement::number(double v)
{
    // Prints three decimals, then trims trailing zeros and a dangling point: 2.500 becomes "2.5"
    // and 100.000 becomes "100". The point check keeps zeros in front of the decimal point from
    // being trimmed.
    QString s = QString::number(v, 'f', 3);
    if (s.indexOf(QLatin1Char('.'), 1) > 0) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
    }
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

void TargetElement::set_polygon(const QPolygonF& polygon)
{
    if (equalPolygons(polygon, m_polygon))
        return;
    m_polygon = polygon;
    QString text;
    // Builds space-separated pairs, for example (1,2),(3.5,0) gives "1,2 3.5,0". Generated text is
    // always parseable, so the validity flag is raised.
    for (const QPointF& p : polygon)
        text += number(p.x()) + QLatin1Char(',') + number(p.y()) + QLatin1Char(' ');
    text = text.trimmed();
    if (text != m_polylineText) {
        m_polylineText = text;
        if (!m_polylineTextValid) {
            m_polylineTextValid = true;
            emit polylineTextValidChanged(true);
        }
        emit polylineTextChanged();
    }
    // Emitted whenever the polygon changed, even if its rounded text did not.
    emit polylineChanged();
}

void TargetElement::set_polylineText(const QString& text)
{
    if (text == m_polylineText)
        return;
    // The text is stored even if parsing fails, so a half-typed edit stays while the polygon keeps
    // its last good value.
    m_polylineText = text;
    QPolygonF points;
    bool readable = true;
    // Every space-separated piece must be exactly two comma-separated numbers. The first bad piece
    // marks the whole text unreadable, and empty text parses as an empty polygon.
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const QStringList parts = piece.split(QLatin1Char(','));
        bool okX = false;
        bool okY = false;
        if (parts.size() == 2) {
            const double x = parts[0].toDouble(&okX);
            const double y = parts[1].toDouble(&okY);
            if (okX && okY) {
                points.append(QPointF(x, y));
                continue;
            }
        }
        readable = false;
        break;
    }
    if (readable) {
        if (!m_polylineTextValid) {
            m_polylineTextValid = true;
            emit polylineTextValidChanged(true);
        }
        if (!equalPolygons(points, m_polygon)) {
            m_polygon = points;
            emit polylineChanged();
        }
    } else if (m_polylineTextValid) {
        m_polylineTextValid = false;
        emit polylineTextValidChanged(false);
    }
    emit polylineTextChanged();
}

bool TargetElement::contains(QPointF point, double caliber) const
{
    // The caliber widens the shape by half its size on each side.
    const double h = caliber / 2;
    switch (m_type) {
    case Ellipse:
        return ellipseContains(QRectF(m_x - h, m_y - h, m_width + 2 * h, m_height + 2 * h), point);
    case Rectangle: {
        if (QRectF(m_x, m_y, m_width, m_height).contains(point))
            return true;
        const double right = m_x + m_width;
        const double bottom = m_y + m_height;
        // Points diagonally outside a corner are tested with ellipseContains centred on that
        // corner rather than against the widened square.
        auto corner = [&](double cx, double cy) { return ellipseContains(QPointF(cx, cy), caliber, caliber, point); };
        if (point.x() < m_x && point.y() < m_y)
            return corner(m_x, m_y);
        if (point.x() < m_x && point.y() > bottom)
            return corner(m_x, bottom);
        if (point.x() > right && point.y() < m_y)
            return corner(right, m_y);
        if (point.x() > right && point.y() > bottom)
            return corner(right, bottom);
        return QRectF(m_x - h, m_y - h, m_width + 2 * h, m_height + 2 * h).contains(point);
    }
    case Polyline:
        // Only closed polylines can be hit; open polylines and Text elements never contain a
        // point.
        return m_closePath && polygonContains(m_polygon, point, caliber);
    case Text:
        break;
    }
    return false;
}
