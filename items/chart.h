#pragma once

#include "items/chartcurvepoint.h"
#include "models/qmlobjectlistmodel.h"
#include "targets/property.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <limits>

// The content of one chart: what the range's chart builders write and a ChartItem paints. Nothing
// here knows pixels; the painter stretches each axis's value range over the item.

// One grid mark of an axis: a dotted line across the chart and an optional label.
class ChartAxisGridItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE set_value RESET reset_value NOTIFY valueChanged)
    Q_PROPERTY(QString label READ label WRITE set_label RESET reset_label NOTIFY labelChanged)
    Q_PROPERTY(Qt::AlignmentFlag horizontalAlignment READ horizontalAlignment WRITE set_horizontalAlignment RESET
            reset_horizontalAlignment NOTIFY horizontalAlignmentChanged)

public:
    explicit ChartAxisGridItem(QObject* parent = nullptr);

    double value() const { return m_value; }
    QString label() const { return m_label; }
    // Which side of the label touches the mark; marks of the horizontal axis only.
    Qt::AlignmentFlag horizontalAlignment() const { return m_horizontalAlignment; }

signals:
    void valueChanged(double value);
    void labelChanged(QString label);
    void horizontalAlignmentChanged(Qt::AlignmentFlag horizontalAlignment);

public slots:
    void set_value(double v) { kq::update(this, m_value, v, &ChartAxisGridItem::valueChanged); }
    void reset_value() { set_value(0); }
    void set_label(QString v) { kq::update(this, m_label, v, &ChartAxisGridItem::labelChanged); }
    void reset_label() { set_label(QString()); }
    void set_horizontalAlignment(Qt::AlignmentFlag v)
    {
        kq::update(this, m_horizontalAlignment, v, &ChartAxisGridItem::horizontalAlignmentChanged);
    }
    void reset_horizontalAlignment() { set_horizontalAlignment(Qt::AlignHCenter); }

private:
    double m_value = 0;
    QString m_label;
    Qt::AlignmentFlag m_horizontalAlignment = Qt::AlignHCenter;
};

// One axis: its value range, where its line lies, its grid marks and how its labels look.
class ChartAxis : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        Qt::AlignmentFlag alignment READ alignment WRITE set_alignment RESET reset_alignment NOTIFY alignmentChanged)
    Q_PROPERTY(double min READ min WRITE set_min RESET reset_min NOTIFY minChanged)
    Q_PROPERTY(double max READ max WRITE set_max RESET reset_max NOTIFY maxChanged)
    Q_PROPERTY(double pos READ pos WRITE set_pos RESET reset_pos NOTIFY posChanged)
    Q_PROPERTY(QQmlObjectListModelBase* grid READ gridBase CONSTANT)
    Q_PROPERTY(bool labelsVisible READ labelsVisible WRITE set_labelsVisible RESET reset_labelsVisible NOTIFY
            labelsVisibleChanged)
    Q_PROPERTY(QFont labelsFont READ labelsFont WRITE set_labelsFont RESET reset_labelsFont NOTIFY labelsFontChanged)
    Q_PROPERTY(
        QColor labelsColor READ labelsColor WRITE set_labelsColor RESET reset_labelsColor NOTIFY labelsColorChanged)

public:
    explicit ChartAxis(QObject* parent = nullptr);

    // Where the line lies while pos is NaN: AlignTop/AlignBottom for the horizontal axis,
    // AlignLeft/AlignRight for the vertical one; anything else places no line.
    Qt::AlignmentFlag alignment() const { return m_alignment; }
    // Values at the left/bottom (min) and right/top (max) edge; min above max mirrors the chart.
    double min() const { return m_min; }
    double max() const { return m_max; }
    // Position of the line in the other axis's units; NaN lets alignment place it.
    double pos() const { return m_pos; }
    QQmlObjectListModelBase* gridBase() const { return m_grid; }
    QQmlObjectListModel<ChartAxisGridItem>* grid() const { return m_grid; }
    bool labelsVisible() const { return m_labelsVisible; }
    QFont labelsFont() const { return m_labelsFont; }
    QColor labelsColor() const { return m_labelsColor; }

signals:
    void alignmentChanged(Qt::AlignmentFlag alignment);
    void minChanged(double min);
    void maxChanged(double max);
    void posChanged(double pos);
    void labelsVisibleChanged(bool labelsVisible);
    void labelsFontChanged(QFont labelsFont);
    void labelsColorChanged(QColor labelsColor);

public slots:
    void set_alignment(Qt::AlignmentFlag v) { kq::update(this, m_alignment, v, &ChartAxis::alignmentChanged); }
    void reset_alignment() { set_alignment(Qt::AlignLeft); }
    void set_min(double v) { kq::update(this, m_min, v, &ChartAxis::minChanged); }
    void reset_min() { set_min(0); }
    void set_max(double v) { kq::update(this, m_max, v, &ChartAxis::maxChanged); }
    void reset_max() { set_max(1); }
    void set_pos(double v) { kq::update(this, m_pos, v, &ChartAxis::posChanged); }
    void reset_pos() { set_pos(std::numeric_limits<double>::quiet_NaN()); }
    void set_labelsVisible(bool v) { kq::update(this, m_labelsVisible, v, &ChartAxis::labelsVisibleChanged); }
    void reset_labelsVisible() { set_labelsVisible(true); }
    void set_labelsFont(QFont v) { kq::update(this, m_labelsFont, v, &ChartAxis::labelsFontChanged); }
    void reset_labelsFont() { set_labelsFont(QFont()); }
    void set_labelsColor(QColor v) { kq::update(this, m_labelsColor, v, &ChartAxis::labelsColorChanged); }
    void reset_labelsColor() { set_labelsColor(QColor()); }

private:
    Qt::AlignmentFlag m_alignment = Qt::AlignLeft;
    double m_min = 0;
    double m_max = 1;
    double m_pos = std::numeric_limits<double>::quiet_NaN();
    QQmlObjectListModel<ChartAxisGridItem>* m_grid;
    bool m_labelsVisible = true;
    QFont m_labelsFont;
    QColor m_labelsColor;
};

// One curve: points in drawing order, consecutive points of one colour drawn as one run.
class ChartCurve : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVector<ChartCurvePoint> points READ points WRITE set_points RESET reset_points NOTIFY pointsChanged)
    Q_PROPERTY(Qt::PenStyle style READ style WRITE set_style RESET reset_style NOTIFY styleChanged)
    Q_PROPERTY(double width READ width WRITE set_width RESET reset_width NOTIFY widthChanged)
    Q_PROPERTY(bool fill READ fill WRITE set_fill RESET reset_fill NOTIFY fillChanged)

public:
    explicit ChartCurve(QObject* parent = nullptr);

    QVector<ChartCurvePoint> points() const { return m_points; }
    Qt::PenStyle style() const { return m_style; }
    // Stroke width in item pixels.
    double width() const { return m_width; }
    // Fill down to the chart's bottom edge and stroke darker.
    bool fill() const { return m_fill; }

signals:
    void pointsChanged(QVector<ChartCurvePoint> points);
    void styleChanged(Qt::PenStyle style);
    void widthChanged(double width);
    void fillChanged(bool fill);

public slots:
    void set_points(QVector<ChartCurvePoint> v) { kq::update(this, m_points, v, &ChartCurve::pointsChanged); }
    void reset_points() { set_points(QVector<ChartCurvePoint>()); }
    void set_style(Qt::PenStyle v) { kq::update(this, m_style, v, &ChartCurve::styleChanged); }
    void reset_style() { set_style(Qt::SolidLine); }
    void set_width(double v) { kq::update(this, m_width, v, &ChartCurve::widthChanged); }
    void reset_width() { set_width(2.0); }
    void set_fill(bool v) { kq::update(this, m_fill, v, &ChartCurve::fillChanged); }
    void reset_fill() { set_fill(false); }

private:
    QVector<ChartCurvePoint> m_points;
    Qt::PenStyle m_style = Qt::SolidLine;
    double m_width = 2.0;
    bool m_fill = false;
};

// What one chart shows: two axes and the curves. Its owner emits stateChanged() once after each
// rebuild; painters repaint on that signal only, not on the many single changes of a rebuild.
class ChartState : public QObject {
    Q_OBJECT
    Q_PROPERTY(ChartAxis* axisX READ axisX WRITE set_axisX NOTIFY axisXChanged)
    Q_PROPERTY(ChartAxis* axisY READ axisY WRITE set_axisY NOTIFY axisYChanged)
    Q_PROPERTY(QQmlObjectListModelBase* curves READ curvesBase CONSTANT)

public:
    explicit ChartState(QObject* parent = nullptr);

    ChartAxis* axisX() const { return m_axisX.data(); }
    ChartAxis* axisY() const { return m_axisY.data(); }
    QQmlObjectListModelBase* curvesBase() const { return m_curves; }
    QQmlObjectListModel<ChartCurve>* curves() const { return m_curves; }

signals:
    void axisXPreChanged(ChartAxis* axisX);
    void axisXChanged(ChartAxis* axisX);
    void axisYPreChanged(ChartAxis* axisY);
    void axisYChanged(ChartAxis* axisY);
    void stateChanged();

public slots:
    void set_axisX(ChartAxis* axis);
    void axisXDestroyed();
    void set_axisY(ChartAxis* axis);
    void axisYDestroyed();

private:
    QPointer<ChartAxis> m_axisX;
    QPointer<ChartAxis> m_axisY;
    QQmlObjectListModel<ChartCurve>* m_curves;
};
