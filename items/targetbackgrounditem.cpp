#include "items/targetbackgrounditem.h"

#include "items/targetitem.h"
#include "targets/targetmanager.h"

TargetBackgroundItem::TargetBackgroundItem(TargetItem* viewport)
    : QQuickPaintedItem(viewport)
    , m_viewport(viewport)
{
    setAntialiasing(true);

    // Every trigger only asks for a polish, so any number of them before a frame costs one paint.
    connect(this, &TargetBackgroundItem::enableBlackChanged, this, &QQuickItem::polish);
    connect(this, &TargetBackgroundItem::enableScoreRingsChanged, this, &QQuickItem::polish);
    connect(this, &TargetBackgroundItem::enableScoreMarksChanged, this, &QQuickItem::polish);
    connect(viewport, &TargetItem::descriptorChanged, this, &QQuickItem::polish);
    connect(viewport, &TargetItem::targetScaleChanged, this, &QQuickItem::polish);
    connect(viewport, &TargetItem::targetOffsetChanged, this, &QQuickItem::polish);
    // The theme's target black and white recolour every face without a change of descriptor.
    if (TargetManager* manager = TargetManager::instance()) {
        connect(
            manager->getColor(TargetElementColor::White), &TargetElementColor::colorChanged, this, &QQuickItem::polish);
        connect(
            manager->getColor(TargetElementColor::Black), &TargetElementColor::colorChanged, this, &QQuickItem::polish);
    }
}

TargetBackgroundItem::~TargetBackgroundItem() = default;

void TargetBackgroundItem::updatePolish()
{
    update();
}

void TargetBackgroundItem::paint(QPainter* painter)
{
    TargetDescriptor* descriptor = m_viewport->descriptor();
    if (!descriptor)
        return;
    descriptor->render(painter, QRectF(x(), y(), width(), height()), m_viewport->targetScale(),
        m_viewport->targetOffset(), false, m_enableBlack, m_enableScoreRings, m_enableScoreMarks);
}
