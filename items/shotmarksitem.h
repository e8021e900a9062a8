#pragma once

#include "items/targetitem.h"
#include "models/qmlobjectlistmodel.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QPainter>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QRegion>
#include <QTransform>
#include <QVariantMap>
#include <QVector>

class Shot;

// The breach marks of a whole list of shots drawn by one item over a target viewport: a disc as
// wide as the calibre on each breach, with the shot's number in the session fitted inside it, the
// chosen shot in the active colours and drawn over the others. The rows are a session's shots or
// a trace selection's shot markers (whose hidden rows are left out).
//
// One item per shot made every marker a binding tree of its own, re-evaluated on every change of
// the choice or the mapping; here the marks are cached as plain numbers and painted into one image,
// repainted only where a row came, went or changed and in full only when the mapping changes.
//
// A long list keeps its marks that are not chosen in an image of their own (the base), and the item's
// image is that base with the chosen mark laid over it. In a dense group every new shot's patch lies
// over many older marks; a patch repainted from scratch would paint them all again, so that a shot
// would cost more the longer the session. A mark that comes after every mark already in the base is
// painted over it as it stands, and the chosen mark is never in it: a shot that is added and chosen,
// the one chosen before going back into the base, costs two marks however many lie under them.
class ShotMarksItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(TargetItem* target READ target WRITE set_target NOTIFY targetChanged)
    Q_PROPERTY(QQmlObjectListModelBase* shots READ shots WRITE set_shots NOTIFY shotsChanged)
    // The chosen shot by its index in the session; -1 for none.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE set_selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(double caliber READ caliber WRITE set_caliber NOTIFY caliberChanged)
    Q_PROPERTY(bool numbered READ numbered WRITE set_numbered NOTIFY numberedChanged)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorsChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE set_borderColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE set_selectedColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedBorderColor READ selectedBorderColor WRITE set_selectedBorderColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE set_labelColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedLabelColor READ selectedLabelColor WRITE set_selectedLabelColor NOTIFY colorsChanged)
    // Each mark is blended as a whole (disc, border and number) at these opacities.
    Q_PROPERTY(double markOpacity READ markOpacity WRITE set_markOpacity NOTIFY opacitiesChanged)
    Q_PROPERTY(double selectedOpacity READ selectedOpacity WRITE set_selectedOpacity NOTIFY opacitiesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // How many marks have been painted since the item was made (for checking what a change repaints).
    Q_PROPERTY(int paintedMarks READ paintedMarks)

public:
    explicit ShotMarksItem(QQuickItem* parent = nullptr);
    ~ShotMarksItem() override;

    TargetItem* target() const { return m_target.data(); }
    QQmlObjectListModelBase* shots() const { return m_shots.data(); }
    int selectedIndex() const { return m_selectedIndex; }
    double caliber() const { return m_caliber; }
    bool numbered() const { return m_numbered; }
    QColor color() const { return m_color; }
    QColor borderColor() const { return m_borderColor; }
    QColor selectedColor() const { return m_selectedColor; }
    QColor selectedBorderColor() const { return m_selectedBorderColor; }
    QColor labelColor() const { return m_labelColor; }
    QColor selectedLabelColor() const { return m_selectedLabelColor; }
    double markOpacity() const { return m_markOpacity; }
    double selectedOpacity() const { return m_selectedOpacity; }
    int count() const { return m_marks.size(); }
    int paintedMarks() const { return m_paintedMarks; }

    // One row as drawn: x, y, width, height (the disc in item pixels), text, selected, shown.
    Q_INVOKABLE QVariantMap mark(int row) const;
    // The rows in the order they are painted: shown rows only, the chosen one last.
    Q_INVOKABLE QVariantList paintOrder() const;

    void paint(QPainter* painter) override;

protected:
    void updatePolish() override;

public slots:
    void set_target(TargetItem* target);
    void set_shots(QQmlObjectListModelBase* shots);
    void set_selectedIndex(int index);
    void set_caliber(double caliber);
    void set_numbered(bool numbered);
    void set_color(const QColor& color) { setColor(m_color, color); }
    void set_borderColor(const QColor& color) { setColor(m_borderColor, color); }
    void set_selectedColor(const QColor& color) { setColor(m_selectedColor, color); }
    void set_selectedBorderColor(const QColor& color) { setColor(m_selectedBorderColor, color); }
    void set_labelColor(const QColor& color) { setColor(m_labelColor, color); }
    void set_selectedLabelColor(const QColor& color) { setColor(m_selectedLabelColor, color); }
    void set_markOpacity(double opacity);
    void set_selectedOpacity(double opacity);

signals:
    void targetChanged();
    void shotsChanged();
    void selectedIndexChanged();
    void caliberChanged();
    void numberedChanged();
    void colorsChanged();
    void opacitiesChanged();
    void countChanged();

private:
    struct Mark {
        QPointF breach;
        int index = -1; // in the session; -1 without a shot
        bool shown = false;
        bool inBase = false; // counted in the base (its pixels may still be pending)
    };
    // The label's font fitted to the disc, per count of characters (the digits share one advance
    // in the fonts used, and a fit is looked for once per length, not once per mark).
    struct Fit {
        QFont font;
        double width = 0; // of a number of that length
        double height = 0;
    };

    Mark read(int row) const;
    int indexOf(int row, const Mark& mark) const;
    QSizeF discSize() const;
    QRectF discRect(const Mark& mark) const;
    // The disc and, where the number is wider or taller than the disc, the number too.
    QRectF bounds(int row) const;
    QRectF labelRect(const QRectF& disc, const QString& text) const;
    const Fit& fit(int length) const;
    QString text(int row) const;
    bool selectedRow(int row) const;
    void paintMark(QPainter* painter, int row, double devicePixelRatio);
    const QImage& disc(bool selected, double devicePixelRatio);
    QRect patch(int row) const;
    bool layered() const;
    bool inBaseWanted(int row) const;
    void leaveBase(int row);
    void enterBase(int row);
    void forgetBase();
    void syncBase(const QImage& device, const QTransform& transform, QPainter::RenderHints hints);

    void setColor(QColor& member, const QColor& color);
    void repaintRow(int row);
    void repaintAll();
    void forgetGeometry();
    void reload();
    void reloadLater();
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void watchShotOf(int row);

    QPointer<TargetItem> m_target;
    QPointer<QQmlObjectListModelBase> m_shots;
    int m_selectedIndex = -1;
    double m_caliber = 0;
    bool m_numbered = true;
    QColor m_color = Qt::white;
    QColor m_borderColor = Qt::black;
    QColor m_selectedColor = Qt::white;
    QColor m_selectedBorderColor = Qt::black;
    QColor m_labelColor = Qt::black;
    QColor m_selectedLabelColor = Qt::black;
    double m_markOpacity = 1;
    double m_selectedOpacity = 1;
    QVector<Mark> m_marks;
    int m_paintedMarks = 0;
    bool m_reloadPending = false;

    mutable QHash<int, Fit> m_fits;
    QImage m_discs[2];
    QImage m_scratch;

    // The base: the shown marks not chosen, in their rows' order, in the item's image space.
    QImage m_base;
    bool m_baseValid = false;
    QTransform m_baseTransform;
    QPainter::RenderHints m_baseHints;
    // Where the base is to be painted anew from the rows it holds (item pixels).
    QRegion m_baseDirty;
    // Rows that may enter the base at the next paint.
    QVector<int> m_baseEntering;
    // No row above this one is in the base: a row past it is painted over the base as it stands.
    int m_baseTop = -1;
};
