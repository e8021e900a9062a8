#pragma once

#include "items/targetitem.h"
#include "targets/catalogue.h"
#include "targets/targetmanager.h"

#include <QtTest>

#include <memory>

// A viewport whose polish, handlers and geometry step the tests call directly, without a window.
class TestTarget : public TargetItem {
public:
    using TargetItem::classBegin;
    using TargetItem::componentComplete;
    using TargetItem::focusInEvent;
    using TargetItem::focusOutEvent;
    using TargetItem::hoverEnterEvent;
    using TargetItem::hoverLeaveEvent;
    using TargetItem::hoverMoveEvent;
    using TargetItem::keyPressEvent;
    using TargetItem::mouseDoubleClickEvent;
    using TargetItem::mouseMoveEvent;
    using TargetItem::mousePressEvent;
    using TargetItem::mouseReleaseEvent;
    using TargetItem::mouseUngrabEvent;
    using TargetItem::recalcGeometry;
    using TargetItem::TargetItem;
    using TargetItem::touchEvent;
    using TargetItem::updatePolish;
    using TargetItem::wheelEvent;

    // Resizes and derives the mapping as the next frame's polish would.
    void layout(double w, double h)
    {
        setSize(QSizeF(w, h));
        recalcGeometry();
    }
};

// A registry holding the 10 m air rifle target (first in display order, world 80 mm, ring table
// 45.5 .. 0.5 mm) and the law-enforcement figure (world 510 mm, rings 1..5 missing, the figure
// scoring 5 after the rings), plus hand-made targets for the cases the catalogue does not cover.
class TargetFixture {
public:
    TargetFixture()
        : manager(new TargetManager({ issf_10m_air_rifle_target, target_n4 }, nullptr))
    {
        // The registry builds its list on the first turn of the event loop, as at start-up.
        while (!manager->initialized())
            QCoreApplication::processEvents();
        airRifle = byName(QStringLiteral("10m Air Rifle Target"));
        lawEnforcement = byName(QStringLiteral("25/50/100m Law Enforcement Target"));
    }

    TargetDescriptor* byName(const QString& name) const
    {
        for (int i = 0; i < manager->allTargets()->count(); ++i) {
            if (manager->allTargets()->at(i)->name() == name)
                return manager->allTargets()->at(i);
        }
        return nullptr;
    }

    // An unregistered target with the given world and no elements.
    TargetDescriptor* plain(const QRectF& world)
    {
        auto* d = new TargetDescriptor(manager.get());
        d->set_world(world);
        return d;
    }

    std::unique_ptr<TargetManager> manager;
    TargetDescriptor* airRifle = nullptr;
    TargetDescriptor* lawEnforcement = nullptr;
};

inline bool fuzzyPoint(const QPointF& a, const QPointF& b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

#define COMPARE_POINT(actual, expected)                                                                                \
    do {                                                                                                               \
        const QPointF a_ = (actual);                                                                                   \
        const QPointF e_ = (expected);                                                                                 \
        if (!fuzzyPoint(a_, e_))                                                                                       \
            QFAIL(qPrintable(QStringLiteral("%1 is (%2, %3), expected (%4, %5)")                                       \
                                 .arg(QLatin1String(#actual))                                                          \
                                 .arg(a_.x(), 0, 'g', 15)                                                              \
                                 .arg(a_.y(), 0, 'g', 15)                                                              \
                                 .arg(e_.x(), 0, 'g', 15)                                                              \
                                 .arg(e_.y(), 0, 'g', 15)));                                                           \
    } while (false)
