/*
 * Paints a disc for each row of a list model of shots or trace-selection markers, at its breach
 * through a target's scale and centre, optionally numbered, with selected marks last in their own
 * colours and opacity. read() mirrors each row into m_marks; inserts and removals at the end
 * update it in place, and other changes reload it. Disc images and fitted fonts are cached and
 * dropped on scale, caliber or colour changes. From LayeredFrom rows on, unselected marks sit in a
 * base image: leaveBase gathers dirty patches, enterBase queues rows, and syncBase applies both
 * before paint draws the base and the selected marks over it.
 */
#include "items/shotmarksitem.h"

#include "items/traceselection.h"
#include "records/session.h"
#include "records/shot.h"
#include "targets/property.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The number's box lies this share of the disc's height inside the disc on every side.
constexpr double LabelMargin = 0.125;
// A number is not shrunk below this pixel size to fit its disc; it overflows a smaller disc.
constexpr int SmallestLabelPixels = 12;
// From this many rows on, the marks not chosen are kept in a base image of their own. Fewer marks
// (a trace's, a series') are cheaper painted again than an image as large as the item is kept.
constexpr int LayeredFrom = 33;

} // namespace

ShotMarksItem::ShotMarksItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
}

ShotMarksItem::~ShotMarksItem() = default;

void ShotMarksItem::set_target(TargetItem* target)
{
    if (m_target == target)
        return;
    // Every connection from the old target to this item goes, so a target no longer used cannot
    // trigger repaints here.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (target) {
        // A scale change alters the disc size, so cached discs and fonts go; a centre move keeps
        // sizes and needs only a full repaint.
        connect(target, &TargetItem::targetScaleChanged, this, &ShotMarksItem::forgetGeometry);
        connect(target, &TargetItem::centerPxChanged, this, &ShotMarksItem::repaintAll);
        connect(target, &QObject::destroyed, this, &ShotMarksItem::forgetGeometry);
    }
    forgetGeometry();
    emit targetChanged();
}

void ShotMarksItem::set_shots(QQmlObjectListModelBase* shots)
{
    if (m_shots == shots)
        return;
    if (m_shots)
        disconnect(m_shots, nullptr, this, nullptr);
    m_shots = shots;
    if (shots) {
        connect(shots, &QAbstractItemModel::rowsInserted, this, &ShotMarksItem::onRowsInserted);
        connect(shots, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ShotMarksItem::onRowsAboutToBeRemoved);
        connect(shots, &QAbstractItemModel::rowsRemoved, this, &ShotMarksItem::onRowsRemoved);
        connect(shots, &QAbstractItemModel::dataChanged, this, &ShotMarksItem::onDataChanged);
        // Moves, resets and layout changes can reorder any row, so the whole list is read again
        // rather than patched.
        connect(shots, &QAbstractItemModel::rowsMoved, this, &ShotMarksItem::reload);
        connect(shots, &QAbstractItemModel::modelReset, this, &ShotMarksItem::reload);
        connect(shots, &QAbstractItemModel::layoutChanged, this, &ShotMarksItem::reload);
        connect(shots, &QObject::destroyed, this, &ShotMarksItem::reload);
    }
    reload();
    emit shotsChanged();
}

void ShotMarksItem::set_selectedIndex(int index)
{
    // Every negative index becomes -1, so setting -5 while -1 is set changes nothing and emits
    // nothing.
    if (index < 0)
        index = -1;
    if (m_selectedIndex == index)
        return;
    const int previous = m_selectedIndex;
    m_selectedIndex = index;
    // Only the marks of the two shots change; the others under them are repainted with them.
    for (int row = 0; row < m_marks.size(); ++row) {
        // A row of the old or new selection is taken out of the base and queued back in; syncBase
        // only puts it back if it is now unselected.
        const int at = m_marks.at(row).index;
        if (at >= 0 && (at == previous || at == index)) {
            leaveBase(row);
            enterBase(row);
            repaintRow(row);
        }
    }
    emit selectedIndexChanged();
}

void ShotMarksItem::set_caliber(double caliber)
{
    if (!kq::assign(m_caliber, caliber))
        return;
    forgetGeometry();
    emit caliberChanged();
}

void ShotMarksItem::set_numbered(bool numbered)
{
    if (!kq::assign(m_numbered, numbered))
        return;
    repaintAll();
    emit numberedChanged();
}

void ShotMarksItem::set_markOpacity(double opacity)
{
    if (!kq::assign(m_markOpacity, opacity))
        return;
    repaintAll();
    emit opacitiesChanged();
}

void ShotMarksItem::set_selectedOpacity(double opacity)
{
    if (!kq::assign(m_selectedOpacity, opacity))
        return;
    repaintAll();
    emit opacitiesChanged();
}

void ShotMarksItem::setColor(QColor& member, const QColor& color)
{
    if (!kq::assign(member, color))
        return;
    // Both cached discs carry the colours, so both go whichever colour changed; repaintAll drops
    // the base painted with them.
    m_discs[0] = QImage();
    m_discs[1] = QImage();
    repaintAll();
    emit colorsChanged();
}

ShotMarksItem::Mark ShotMarksItem::read(int row) const
{
    Mark mark;
    QObject* object = m_shots ? m_shots->get(row) : nullptr;
    // A marker gives its own visibility, and its index is its shot's place in the session.
    if (auto* marker = qobject_cast<TraceSelectionShotItem*>(object)) {
        mark.breach = marker->breach();
        mark.shown = marker->visible();
        if (Shot* shot = marker->shot())
            mark.index = shot->indexInSession();
    } else if (auto* shot = qobject_cast<Shot*>(object)) {
        mark.breach = shot->breach();
        mark.shown = true;
        // A session's own list: the row is the index, without looking the shot up in the list.
        Session* session = shot->session();
        mark.index = session && session->shotsModel() == m_shots ? row : shot->indexInSession();
    }
    // A non-finite breach hides the mark rather than placing it at a meaningless pixel.
    if (!std::isfinite(mark.breach.x()) || !std::isfinite(mark.breach.y()))
        mark.shown = false;
    return mark;
}

QSizeF ShotMarksItem::discSize() const
{
    if (!m_target)
        return QSizeF();
    // Caliber times the target's pixel scale on each axis; e.g. caliber 4.5 at scale 10 gives a
    // 45x45 disc. Empty without a target, which painting checks before using it.
    return QSizeF(m_caliber * m_target->targetScaleX(), m_caliber * m_target->targetScaleY());
}

QRectF ShotMarksItem::discRect(const Mark& mark) const
{
    // Requires a target, as every caller checks. E.g. centre x 100, breach x 2, scale 10, width
    // 45: 100 + 20 - 22.5 = 97.5, which std::round makes 98.
    const QSizeF size = discSize();
    // Whole pixels, so that every disc is the same cached image, sharp wherever it lands.
    const double x
        = std::round(m_target->centerPxX() + mark.breach.x() * m_target->targetScaleX() - size.width() * 0.5);
    const double y
        = std::round(m_target->centerPxY() + mark.breach.y() * m_target->targetScaleY() - size.height() * 0.5);
    return QRectF(QPointF(x, y), size);
}

QString ShotMarksItem::text(int row) const
{
    const int index = m_marks.at(row).index;
    // Numbers count from one: index 0 shows 1; a negative index shows nothing.
    return m_numbered && index >= 0 ? QString::number(index + 1) : QString();
}

bool ShotMarksItem::selectedRow(int row) const
{
    const int index = m_marks.at(row).index;
    // A mark without an index is never selected, even while the selection is -1.
    return index >= 0 && index == m_selectedIndex;
}

const ShotMarksItem::Fit& ShotMarksItem::fit(int length) const
{
    // Fits are cached per digit count, since every label of one length is measured with the same
    // sample of zeros; forgetGeometry clears them when the disc size changes.
    auto found = m_fits.constFind(length);
    if (found != m_fits.constEnd())
        return *found;
    // The largest pixel size, up to the disc's height, at which the number fits the box inside
    // the disc; never below the smallest size (nor above the disc's height).
    const QSizeF size = discSize();
    const double margin = size.height() * LabelMargin;
    const double roomX = size.width() - 2 * margin;
    const double roomY = size.height() - 2 * margin;
    const int largest = std::max(1, int(size.height()));
    const int smallest = std::min(SmallestLabelPixels, largest);
    const QString sample(length, QLatin1Char('0'));
    QFont font = QGuiApplication::font();
    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        return metrics.horizontalAdvance(sample) <= roomX && metrics.height() <= roomY;
    };
    // best starts at the smallest size, so if no size in between fits, the smallest is used and
    // the label overflows. The search over smallest + 1 to largest - 1 relies on larger sizes
    // never fitting where a smaller one does not.
    int best = smallest;
    if (fits(largest)) {
        best = largest;
    } else {
        int low = smallest + 1;
        int high = largest - 1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (fits(middle)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    // The font is set up anew at the chosen size, so the width and height stored are exactly those
    // of the font returned.
    Fit result;
    result.font = QGuiApplication::font();
    result.font.setPixelSize(best);
    const QFontMetricsF metrics(result.font);
    result.width = metrics.horizontalAdvance(sample);
    result.height = metrics.height();
    return *m_fits.insert(length, result);
}

QRectF ShotMarksItem::labelRect(const QRectF& disc, const QString& text) const
{
    // Centred on the disc's centre, whatever its width: the sample's width does for every number.
    const Fit& f = fit(text.size());
    const QPointF center = disc.center();
    return QRectF(center.x() - f.width * 0.5, center.y() - f.height * 0.5, f.width, f.height);
}

QRectF ShotMarksItem::bounds(int row) const
{
    const QRectF disc = discRect(m_marks.at(row));
    const QString label = text(row);
    if (label.isEmpty())
        return disc;
    // A pixel to spare around the number for its glyphs' overhang.
    return disc.united(labelRect(disc, label).adjusted(-1, -1, 1, 1));
}

const QImage& ShotMarksItem::disc(bool selected, double devicePixelRatio)
{
    QImage& image = m_discs[selected ? 1 : 0];
    // One image per selection state, kept while the device pixel ratio is the same; a new ratio,
    // forgetGeometry or setColor makes it again.
    if (!image.isNull() && image.devicePixelRatio() == devicePixelRatio)
        return image;
    const QSizeF size = discSize();
    // Pixels are the disc size times the ratio, rounded up, at least 1: a 45x45 disc at ratio 1.5
    // gives 67.5, so 68x68.
    image = QImage(std::max(1, int(std::ceil(size.width() * devicePixelRatio))),
        std::max(1, int(std::ceil(size.height() * devicePixelRatio))), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A one-pixel border inside the disc's edge, the fill within it.
    painter.setPen(QPen(selected ? m_selectedBorderColor : m_borderColor, 1));
    painter.setBrush(selected ? m_selectedColor : m_color);
    painter.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

void ShotMarksItem::paintMark(QPainter* painter, int row, double devicePixelRatio)
{
    const bool selected = selectedRow(row);
    const QRectF discAt = discRect(m_marks.at(row));
    const QImage& image = disc(selected, devicePixelRatio);
    const double opacity = selected ? m_selectedOpacity : m_markOpacity;
    const QString label = text(row);
    ++m_paintedMarks;
    // With no number, or fully opaque, disc and number go straight to the painter: their overlap
    // only shows when they are see-through.
    if (label.isEmpty() || opacity >= 1) {
        painter->setOpacity(opacity);
        painter->drawImage(discAt.topLeft(), image);
        if (!label.isEmpty()) {
            painter->setFont(fit(label.size()).font);
            painter->setPen(selected ? m_selectedLabelColor : m_labelColor);
            painter->drawText(labelRect(discAt, label), Qt::AlignCenter | Qt::TextDontClip, label);
        }
        return;
    }
    // A see-through mark is blended as a whole, as one item with an opacity would be: the number
    // covers the disc first, then both are laid on what is under them.
    const QRectF local(QPointF(0, 0), discAt.size());
    const QRectF labelAt = labelRect(local, label);
    // In disc coordinates, so a number wider than the disc gives the area a negative left edge.
    const QRect area = local.united(labelAt).toAlignedRect();
    const QSize pixels(
        int(std::ceil(area.width() * devicePixelRatio)), int(std::ceil(area.height() * devicePixelRatio)));
    // The scratch image only grows and is shared by all marks; each use clears just the area's
    // part with Source mode, so a larger earlier mark leaves nothing behind.
    if (m_scratch.width() < pixels.width() || m_scratch.height() < pixels.height()
        || m_scratch.devicePixelRatio() != devicePixelRatio) {
        m_scratch = QImage(std::max(pixels.width(), m_scratch.width()), std::max(pixels.height(), m_scratch.height()),
            QImage::Format_ARGB32_Premultiplied);
        m_scratch.setDevicePixelRatio(devicePixelRatio);
    }
    {
        QPainter layer(&m_scratch);
        layer.setCompositionMode(QPainter::CompositionMode_Source);
        layer.fillRect(QRectF(QPointF(0, 0), QSizeF(area.size())), Qt::transparent);
        layer.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Moves the area's top-left to the scratch image's origin, so a negative overhang still
        // lands inside it.
        layer.translate(-area.topLeft());
        layer.drawImage(QPointF(0, 0), image);
        layer.setRenderHint(QPainter::TextAntialiasing);
        layer.setFont(fit(label.size()).font);
        layer.setPen(selected ? m_selectedLabelColor : m_labelColor);
        layer.drawText(labelAt, Qt::AlignCenter | Qt::TextDontClip, label);
    }
    painter->setOpacity(opacity);
    // Only the area's pixels are taken from the scratch and laid at the disc's place, offset by
    // the area's top-left, at the mark's opacity.
    painter->drawImage(QRectF(discAt.topLeft() + area.topLeft(), QSizeF(area.size())), m_scratch,
        QRectF(0, 0, pixels.width(), pixels.height()));
}

QRect ShotMarksItem::patch(int row) const
{
    // One pixel beyond the aligned bounds, to take in antialiased edges.
    return bounds(row).toAlignedRect().adjusted(-1, -1, 1, 1);
}

bool ShotMarksItem::layered() const
{
    // E.g. 33 rows use the base image; 32 are painted mark by mark each time.
    return m_marks.size() >= LayeredFrom;
}

bool ShotMarksItem::inBaseWanted(int row) const
{
    // The base holds the shown marks that are not selected; selected ones are painted over it on
    // each paint.
    return m_marks.at(row).shown && !selectedRow(row);
}

void ShotMarksItem::leaveBase(int row)
{
    Mark& mark = m_marks[row];
    if (!mark.inBase)
        return;
    mark.inBase = false;
    const QSizeF size = discSize();
    // With a valid base and a known disc size only the mark's patch is repainted without it;
    // otherwise the whole base is made again.
    if (m_baseValid && m_target && size.width() > 0 && size.height() > 0)
        m_baseDirty += patch(row);
    else
        m_baseValid = false;
}

void ShotMarksItem::enterBase(int row)
{
    // Queued only for a valid base: one rebuilt whole already takes every wanted row.
    if (m_baseValid)
        m_baseEntering.append(row);
}

void ShotMarksItem::forgetBase()
{
    m_baseValid = false;
    m_baseDirty = QRegion();
    m_baseEntering.clear();
}

void ShotMarksItem::syncBase(const QImage& device, const QTransform& transform, QPainter::RenderHints hints)
{
    const double devicePixelRatio = device.devicePixelRatio();
    // Any change of the device's size, format, ratio, transform or hints makes the base again
    // whole.
    if (!m_baseValid || m_base.size() != device.size() || m_base.format() != device.format()
        || m_base.devicePixelRatio() != devicePixelRatio || m_baseTransform != transform || m_baseHints != hints) {
        // Painted as the item's own image is: the same size, mapping and hints, so that the base
        // laid over it pixel for pixel is what painting the marks there would have given.
        m_base = QImage(device.size(), device.format());
        m_base.setDevicePixelRatio(devicePixelRatio);
        m_base.fill(Qt::transparent);
        m_baseTransform = transform;
        m_baseHints = hints;
        QPainter painter(&m_base);
        painter.setRenderHints(hints);
        painter.setTransform(transform);
        // m_baseTop is the highest row painted into the base, so a higher row can be painted
        // straight on top, in the order a full repaint would give.
        m_baseTop = -1;
        for (int row = 0; row < m_marks.size(); ++row) {
            Mark& mark = m_marks[row];
            mark.inBase = inBaseWanted(row);
            if (mark.inBase) {
                paintMark(&painter, row, devicePixelRatio);
                m_baseTop = row;
            }
        }
        m_baseDirty = QRegion();
        m_baseEntering.clear();
        m_baseValid = true;
        return;
    }
    if (m_baseEntering.isEmpty() && m_baseDirty.isEmpty())
        return;
    QPainter painter(&m_base);
    painter.setRenderHints(hints);
    painter.setTransform(transform);
    // Each queued row is handled once, in row order, though several signals may have queued it.
    std::sort(m_baseEntering.begin(), m_baseEntering.end());
    m_baseEntering.erase(std::unique(m_baseEntering.begin(), m_baseEntering.end()), m_baseEntering.end());
    for (int row : qAsConst(m_baseEntering)) {
        // Skips rows removed since, already in the base, or selected or hidden by now.
        if (row >= m_marks.size() || m_marks.at(row).inBase || !inBaseWanted(row))
            continue;
        m_marks[row].inBase = true;
        // Over every mark in the base and clear of what is painted anew: laid on the base as it is.
        const QRect at = patch(row);
        // E.g. with m_baseTop 40, entering row 12 must lie under rows 13 to 40, so its patch is
        // repainted from scratch instead.
        if (row > m_baseTop && !m_baseDirty.intersects(at))
            paintMark(&painter, row, devicePixelRatio);
        else
            m_baseDirty += at;
        m_baseTop = std::max(m_baseTop, row);
    }
    m_baseEntering.clear();
    // The rest is painted from scratch where it changed, as the item's own image is: cleared, then
    // every mark over it in order.
    for (const QRect& area : qAsConst(m_baseDirty)) {
        painter.setClipRect(area);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (int row = 0; row < m_marks.size(); ++row) {
            // Each dirty rectangle is cleared and repainted by every base mark touching it, in row
            // order; the clip keeps neighbours from being painted twice outside it.
            if (m_marks.at(row).inBase && bounds(row).intersects(area))
                paintMark(&painter, row, devicePixelRatio);
        }
    }
    m_baseDirty = QRegion();
}

void ShotMarksItem::paint(QPainter* painter)
{
    const QSizeF size = discSize();
    if (!m_target || !(size.width() > 0) || !(size.height() > 0))
        return;
    // Marks outside the painter's clip are skipped; without a clip the whole item counts.
    const QRectF clip = painter->hasClipping() ? painter->clipBoundingRect() : boundingRect();
    const double devicePixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPaintDevice* device = painter->device();
    // Layering needs an image device, whose size, format and transform the base copies; any other
    // device is painted directly.
    if (layered() && device && device->devType() == QInternal::Image) {
        syncBase(*static_cast<const QImage*>(device), painter->worldTransform(), painter->renderHints());
        painter->save();
        // The base already carries the item's transform, so it is laid with an identity transform
        // and Source mode, replacing the device's pixels one for one.
        painter->setWorldTransform(QTransform());
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(QPointF(0, 0), m_base);
        painter->restore();
        painter->save();
        // Selected marks go over the base on every paint, so a selection change needs no base
        // rebuild.
        for (int row = 0; row < m_marks.size(); ++row) {
            if (m_marks.at(row).shown && selectedRow(row) && bounds(row).intersects(clip))
                paintMark(painter, row, devicePixelRatio);
        }
        painter->restore();
        return;
    }
    // Painted directly: the base is let go, and made again whole if it is needed again.
    forgetBase();
    m_base = QImage();
    painter->save();
    // Selected marks are kept back and painted after all others, so they lie on top, as paintOrder
    // reports.
    QVector<int> chosen;
    for (int row = 0; row < m_marks.size(); ++row) {
        if (!m_marks.at(row).shown)
            continue;
        if (selectedRow(row)) {
            chosen.append(row);
            continue;
        }
        if (bounds(row).intersects(clip))
            paintMark(painter, row, devicePixelRatio);
    }
    for (int row : qAsConst(chosen)) {
        if (bounds(row).intersects(clip))
            paintMark(painter, row, devicePixelRatio);
    }
    painter->restore();
}

QVariantMap ShotMarksItem::mark(int row) const
{
    // An empty map for a row out of range or without a target, since discRect needs the target.
    if (row < 0 || row >= m_marks.size() || !m_target)
        return QVariantMap();
    const QRectF disc = discRect(m_marks.at(row));
    return QVariantMap { { QStringLiteral("x"), disc.x() }, { QStringLiteral("y"), disc.y() },
        { QStringLiteral("width"), disc.width() }, { QStringLiteral("height"), disc.height() },
        { QStringLiteral("text"), text(row) }, { QStringLiteral("selected"), selectedRow(row) },
        { QStringLiteral("shown"), m_marks.at(row).shown } };
}

QVariantList ShotMarksItem::paintOrder() const
{
    // Shown rows in painting order: unselected ones by row, then the selected ones, as paint draws
    // them.
    QVariantList order;
    QVariantList chosen;
    for (int row = 0; row < m_marks.size(); ++row) {
        if (m_marks.at(row).shown)
            (selectedRow(row) ? chosen : order).append(row);
    }
    return order + chosen;
}

void ShotMarksItem::repaintRow(int row)
{
    const QSizeF size = discSize();
    // A hidden mark requests nothing, so a mark about to be hidden must be repainted first, as
    // onDataChanged does.
    if (!m_target || !(size.width() > 0) || !(size.height() > 0) || !m_marks.at(row).shown)
        return;
    update(bounds(row).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void ShotMarksItem::repaintAll()
{
    // Every mark's look changed, so the base is made again rather than patched.
    forgetBase();
    update();
}

void ShotMarksItem::forgetGeometry()
{
    forgetBase();
    m_fits.clear();
    m_discs[0] = QImage();
    m_discs[1] = QImage();
    update();
}

void ShotMarksItem::reload()
{
    const int before = m_marks.size();
    const int rows = m_shots ? m_shots->count() : 0;
    // Each entry is read again after resizing, and the base goes, since any row may differ.
    m_marks.resize(rows);
    for (int row = 0; row < rows; ++row) {
        m_marks[row] = read(row);
        watchShotOf(row);
    }
    forgetBase();
    update();
    // countChanged is emitted only when the number of rows differs.
    if (rows != before)
        emit countChanged();
}

void ShotMarksItem::reloadLater()
{
    // Removing a shot renumbers all after it, one signal each: read the rows again once.
    m_reloadPending = true;
    // The flag and one polish fold every renumbering signal of a turn into a single reload in
    // updatePolish.
    polish();
}

void ShotMarksItem::updatePolish()
{
    if (m_reloadPending) {
        m_reloadPending = false;
        reload();
    }
}

void ShotMarksItem::watchShotOf(int row)
{
    // A selection's markers do not tell when their shot's place in the session moves.
    auto* marker = qobject_cast<TraceSelectionShotItem*>(m_shots->get(row));
    if (marker && marker->shot())
        connect(marker->shot(), &Shot::indexChanged, this, &ShotMarksItem::reloadLater, Qt::UniqueConnection);
}

void ShotMarksItem::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    if (first != m_marks.size()) {
        // Rows after the new ones change their places (and with them their numbers).
        reload();
        return;
    }
    // Appended rows are read, queued for the base and repainted one by one, so a growing list
    // costs only its new marks.
    for (int row = first; row <= last; ++row) {
        m_marks.append(read(row));
        watchShotOf(row);
        enterBase(row);
        repaintRow(row);
    }
    emit countChanged();
}

void ShotMarksItem::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // Runs while the rows still exist, so their patches can leave the base and be repainted before
    // the marks are gone.
    for (int row = first; row <= last && row < m_marks.size(); ++row) {
        leaveBase(row);
        repaintRow(row);
    }
}

void ShotMarksItem::onRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // Rows after the removed ones shift and renumber, so only a removal at the end is done in
    // place; e.g. removing 5 to 9 of 10 trims to 5, removing 5 to 6 reloads.
    if (last + 1 < m_marks.size()) {
        reload();
        return;
    }
    m_marks.resize(std::min(first, int(m_marks.size())));
    emit countChanged();
}

void ShotMarksItem::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const int last = std::min(bottomRight.row(), int(m_marks.size()) - 1);
    for (int row = std::max(0, topLeft.row()); row <= last; ++row) {
        // A shot's other values (its score, its measures once its trace ends) leave its mark as it is.
        const Mark mark = read(row);
        const Mark& was = m_marks.at(row);
        // A hidden mark's place does not matter: a non-finite breach, never equal to itself, still
        // counts as unchanged while hidden.
        const bool samePlace = mark.breach.x() == was.breach.x() && mark.breach.y() == was.breach.y();
        if (mark.index == was.index && mark.shown == was.shown && (samePlace || !mark.shown)) {
            watchShotOf(row);
            continue;
        }
        // The old mark is repainted and leaves the base before it is replaced; then the new one is
        // queued and repainted.
        repaintRow(row);
        leaveBase(row);
        m_marks[row] = mark;
        watchShotOf(row);
        enterBase(row);
        repaintRow(row);
    }
}
