#include "items/targetbackgrounditem.h"

#include "items/targetfacecache.h"
#include "items/targetitem.h"
#include "targets/targetmanager.h"

#include <QPainter>

namespace {
// The image a face may be copied into and out of as a whole: the painted item's default target, which
// its node fills with the fill colour before each paint. A clip, another composition mode or an opacity
// would make a copy differ from what painting leaves.
QImage* wholeImageDevice(QPainter* painter, const QColor& fill)
{
    QPaintDevice* device = painter->device();
    if (!device || device->devType() != QInternal::Image || !fill.isValid() || painter->hasClipping()
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1.0)
        return nullptr;
    return static_cast<QImage*>(device);
}

QColor themeColor(TargetElementColor::Type type)
{
    TargetManager* manager = TargetManager::instance();
    TargetElementColor* color = manager ? manager->getColor(type) : nullptr;
    return color ? color->color() : QColor();
}
} // namespace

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
    const QRectF rect(x(), y(), width(), height());
    QImage* image = wholeImageDevice(painter, fillColor());
    if (!image) {
        descriptor->render(painter, rect, m_viewport->targetScale(), m_viewport->targetOffset(), false, m_enableBlack,
            m_enableScoreRings, m_enableScoreMarks);
        return;
    }

    TargetFaceKey key;
    key.descriptor = descriptor;
    key.themeBlack = themeColor(TargetElementColor::Black);
    key.themeWhite = themeColor(TargetElementColor::White);
    key.imageSize = image->size();
    key.format = image->format();
    key.devicePixelRatio = image->devicePixelRatio();
    key.fill = fillColor();
    key.rect = rect;
    key.scale = m_viewport->targetScale();
    key.offset = m_viewport->targetOffset();
    key.showBlack = m_enableBlack;
    key.showScoreRings = m_enableScoreRings;
    key.showScoreMarks = m_enableScoreMarks;
    key.transform = painter->worldTransform();
    key.renderHints = int(painter->renderHints());

    TargetFaceCache& cache = TargetFaceCache::instance();
    const QImage face = cache.find(key);
    if (!face.isNull()) {
        // An exact copy of the stored pixels, fill included, whatever the mapping the node set up.
        painter->save();
        painter->resetTransform();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(QPointF(0, 0), face);
        painter->restore();
        return;
    }
    descriptor->render(
        painter, rect, key.scale, key.offset, false, m_enableBlack, m_enableScoreRings, m_enableScoreMarks);
    cache.insert(key, descriptor, *image);
}
