/*
 * Keeps a copy of each shot row's timer and whether its result reaches 10, reading both through
 * role numbers looked up by name. Each shot is painted as a vertical bar that place() positions on
 * the axis given by offset and duration. set_shots wires the model's signals. Appended rows are
 * read and repainted one by one, and changed rows repaint both their old and new places. Any other
 * structural change rebuilds the whole copy through reload. Setters repaint only on a real change,
 * and bars() reports the same geometry to scripts.
 */
#include "items/timelinebarsitem.h"

#include "targets/property.h"

#include <QPainter>

#include <cmath>

TimelineBarsItem::TimelineBarsItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Bars at fractional places, smoothed as a canvas draws them.
    setAntialiasing(true);
}

void TimelineBarsItem::set_shots(QAbstractItemModel* shots)
{
    // Also avoids emitting shotsChanged again for the same model.
    if (m_shots == shots)
        return;
    // Drops every connection from the old model to this item, including the ones made below.
    if (m_shots)
        disconnect(m_shots, nullptr, this, nullptr);
    m_shots = shots;
    if (shots) {
        connect(shots, &QAbstractItemModel::rowsInserted, this, &TimelineBarsItem::onRowsInserted);
        connect(shots, &QAbstractItemModel::dataChanged, this, &TimelineBarsItem::onDataChanged);
        // Removals, moves, resets and layout changes shift rows, so the copy is rebuilt rather
        // than patched.
        connect(shots, &QAbstractItemModel::rowsRemoved, this, &TimelineBarsItem::reload);
        connect(shots, &QAbstractItemModel::rowsMoved, this, &TimelineBarsItem::reload);
        connect(shots, &QAbstractItemModel::modelReset, this, &TimelineBarsItem::reload);
        connect(shots, &QAbstractItemModel::layoutChanged, this, &TimelineBarsItem::reload);
        connect(shots, &QObject::destroyed, this, &TimelineBarsItem::reload);
    }
    reload();
    emit shotsChanged();
}

void TimelineBarsItem::set_offset(double offset)
{
    // kq::assign reports whether the value changed; an equal value neither repaints nor signals.
    if (!kq::assign(m_offset, offset))
        return;
    update();
    emit axisChanged();
}

void TimelineBarsItem::set_duration(double duration)
{
    if (!kq::assign(m_duration, duration))
        return;
    update();
    emit axisChanged();
}

void TimelineBarsItem::set_barWidth(double width)
{
    if (!kq::assign(m_barWidth, width))
        return;
    update();
    emit barWidthChanged();
}

void TimelineBarsItem::set_highColor(const QColor& color)
{
    if (!kq::assign(m_highColor, color))
        return;
    update();
    emit colorsChanged();
}

void TimelineBarsItem::set_lowColor(const QColor& color)
{
    if (!kq::assign(m_lowColor, color))
        return;
    update();
    emit colorsChanged();
}

void TimelineBarsItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    // Bars are placed relative to the item's width and height, so only a size change moves them;
    // moving the item does not.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void TimelineBarsItem::findRoles()
{
    // A list model may make its roles with its first row.
    m_timerRole = -1;
    m_resultRole = -1;
    if (!m_shots)
        return;
    // A role the model lacks stays -1; onRowsInserted then falls back to reload, which looks the
    // roles up again.
    const QHash<int, QByteArray> roles = m_shots->roleNames();
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
        if (it.value() == "timer")
            m_timerRole = it.key();
        else if (it.value() == "result")
            m_resultRole = it.key();
    }
}

TimelineBarsItem::Shot TimelineBarsItem::read(int row) const
{
    Shot shot;
    const QModelIndex index = m_shots->index(row, 0);
    bool ok = false;
    const double timer = m_shots->data(index, m_timerRole).toDouble(&ok);
    // A timer that does not convert to a number becomes NaN, which place() rejects, so that shot
    // gets no bar.
    shot.timer = ok ? timer : std::nan("");
    // A score that is not a number is not 10 or more.
    shot.high = m_shots->data(index, m_resultRole).toDouble() >= 10;
    return shot;
}

void TimelineBarsItem::reload()
{
    findRoles();
    const int rows = m_shots ? m_shots->rowCount() : 0;
    // Every kept row is overwritten below, so resizing only has to set the count.
    m_rows.resize(rows);
    for (int row = 0; row < rows; ++row)
        m_rows[row] = read(row);
    update();
}

bool TimelineBarsItem::place(const Shot& shot, QRectF* bar) const
{
    if (!(m_duration > 0))
        return false;
    // Example: width 600, offset 10, duration 60 and a timer of 40 give x = 600 × 30 / 60 = 300.
    const double x = width() * (shot.timer - m_offset) / m_duration;
    // Shots before offset or after offset + duration are off the strip, and a NaN timer fails
    // isfinite.
    if (!std::isfinite(x) || x < 0 || x > width())
        return false;
    // Leaves one pixel free at top and bottom: with height 20 the bar is 18 tall at y = 1, centred
    // on x by half its width.
    const double barHeight = height() - 2;
    *bar = QRectF(x - m_barWidth * 0.5, (height() - barHeight) * 0.5, m_barWidth, barHeight);
    return true;
}

void TimelineBarsItem::repaintShot(const Shot& shot)
{
    QRectF bar;
    if (place(shot, &bar))
        update(bar.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void TimelineBarsItem::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    // Only top-level rows are shots.
    if (parent.isValid())
        return;
    // Appending is only valid when the new rows land at the end of the copy and both roles are
    // known. With 5 rows kept, inserting rows 5 to 6 appends them, but an insertion at row 2, or a
    // model whose roles appeared with its first row, reloads everything.
    if (first != m_rows.size() || m_timerRole < 0 || m_resultRole < 0) {
        reload();
        return;
    }
    for (int row = first; row <= last; ++row) {
        m_rows.append(read(row));
        repaintShot(m_rows.last());
    }
}

void TimelineBarsItem::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // Clamped to the rows held, since the change may name rows this item has not read yet.
    const int last = std::min(bottomRight.row(), int(m_rows.size()) - 1);
    for (int row = std::max(0, topLeft.row()); row <= last; ++row) {
        // Repaints the old place before reading the row again and then the new place, so a moved
        // or recoloured bar leaves nothing behind.
        repaintShot(m_rows.at(row));
        m_rows[row] = read(row);
        repaintShot(m_rows.at(row));
    }
}

QVariantList TimelineBarsItem::bars() const
{
    QVariantList list;
    for (const Shot& shot : m_rows) {
        QRectF bar;
        const bool shown = place(shot, &bar);
        if (!shown)
            bar = QRectF(0, (height() - (height() - 2)) * 0.5, m_barWidth, height() - 2);
        list.append(QVariantMap { { QStringLiteral("visible"), shown }, { QStringLiteral("x"), bar.x() },
            { QStringLiteral("y"), bar.y() }, { QStringLiteral("width"), bar.width() },
            { QStringLiteral("height"), bar.height() },
            { QStringLiteral("color"), shot.high ? m_highColor : m_lowColor } });
    }
    return list;
}

void TimelineBarsItem::paint(QPainter* painter)
{
    if (!(m_duration > 0))
        return;
    // During a partial update the clip covers only the dirty area, so bars outside it are skipped.
    const QRectF clip = painter->hasClipping() ? painter->clipBoundingRect() : boundingRect();
    for (const Shot& shot : qAsConst(m_rows)) {
        QRectF bar;
        if (place(shot, &bar) && bar.intersects(clip))
            painter->fillRect(bar, shot.high ? m_highColor : m_lowColor);
    }
}
