#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>
#include <QVector>

// The shots of a session as bars on a time axis: one bar per row of a shot list (its "timer" and
// "result" roles), across the item's height less a pixel at top and bottom, coloured by whether the
// shot scored 10 or more. The axis maps `offset` to the left edge and `offset + duration` to the right
// one; without a positive duration, or off the strip, a bar is not drawn. Later rows lie over earlier.
//
// The rows' times and scores are kept as plain numbers, taken up as rows come: a new shot costs its
// own bar (none while it lies past the axis' end, as a shot of the running trace does), and only a
// new axis or size draws the bars again.
class TimelineBarsItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* shots READ shots WRITE set_shots NOTIFY shotsChanged)
    Q_PROPERTY(double offset READ offset WRITE set_offset NOTIFY axisChanged)
    Q_PROPERTY(double duration READ duration WRITE set_duration NOTIFY axisChanged)
    Q_PROPERTY(double barWidth READ barWidth WRITE set_barWidth NOTIFY barWidthChanged)
    Q_PROPERTY(QColor highColor READ highColor WRITE set_highColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor lowColor READ lowColor WRITE set_lowColor NOTIFY colorsChanged)

public:
    explicit TimelineBarsItem(QQuickItem* parent = nullptr);

    QAbstractItemModel* shots() const { return m_shots.data(); }
    double offset() const { return m_offset; }
    double duration() const { return m_duration; }
    double barWidth() const { return m_barWidth; }
    QColor highColor() const { return m_highColor; }
    QColor lowColor() const { return m_lowColor; }

    // The bars as drawn, in the rows' order: visible, x, y, width, height and color of each.
    Q_INVOKABLE QVariantList bars() const;

    void paint(QPainter* painter) override;

public slots:
    void set_shots(QAbstractItemModel* shots);
    void set_offset(double offset);
    void set_duration(double duration);
    void set_barWidth(double width);
    void set_highColor(const QColor& color);
    void set_lowColor(const QColor& color);

signals:
    void shotsChanged();
    void axisChanged();
    void barWidthChanged();
    void colorsChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Shot {
        double timer = 0;
        bool high = false;
    };

    Shot read(int row) const;
    void findRoles();
    // Where the bar of a shot lies; false off the strip (or without an axis).
    bool place(const Shot& shot, QRectF* bar) const;
    void repaintShot(const Shot& shot);
    void reload();
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    QPointer<QAbstractItemModel> m_shots;
    double m_offset = 0;
    double m_duration = -1;
    double m_barWidth = 1;
    QColor m_highColor = QColor(QStringLiteral("lightcoral"));
    QColor m_lowColor = QColor(QStringLiteral("skyblue"));
    int m_timerRole = -1;
    int m_resultRole = -1;
    QVector<Shot> m_rows;
};
