#pragma once

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <list>

class TargetDescriptor;

// Everything that decides the pixels of a painted target face: two equal keys paint the same bytes.
struct TargetFaceKey {
    const TargetDescriptor* descriptor = nullptr;
    // The theme's target black and white recolour a descriptor's elements without changing it.
    QColor themeBlack;
    QColor themeWhite;
    // The device: the face is drawn over an image pre-filled with the fill colour.
    QSize imageSize;
    QImage::Format format = QImage::Format_Invalid;
    qreal devicePixelRatio = 1;
    QColor fill;
    // The mapping and the painter state the descriptor is rendered with.
    QRectF rect;
    QPointF scale;
    QPointF offset;
    bool showBlack = true;
    bool showScoreRings = true;
    bool showScoreMarks = true;
    QTransform transform;
    int renderHints = 0;

    bool operator==(const TargetFaceKey& other) const;
};

// The faces painted lately, shared by every target viewport of the process: the small targets of the
// shot lists of all windows show the same face, and rendering its rings costs milliseconds each time.
// Bounded by bytes, least recently used first out. Painting may run on the render thread, hence the lock.
class TargetFaceCache {
public:
    // The whole cache, and the largest face worth keeping: a big main target would evict every small face.
    static constexpr qint64 maxBytes = 4 << 20;
    static constexpr qint64 maxFaceBytes = 1 << 20;

    static TargetFaceCache& instance();

    // The face stored under an equal key while its descriptor lived, or a null image. A descriptor made
    // at the address of a destroyed one never sees the faces of its predecessor.
    QImage find(const TargetFaceKey& key);
    // Keeps a deep copy of the painted image: the device goes on being painted into after this.
    void insert(const TargetFaceKey& key, const TargetDescriptor* descriptor, const QImage& painted);
    void clear();

    int count() const;
    qint64 bytes() const;
    // How many finds returned a face: what the cache saved.
    quint64 hits() const;

private:
    struct Entry {
        TargetFaceKey key;
        QPointer<const TargetDescriptor> descriptor;
        QImage face;
    };

    void erase(std::list<Entry>::iterator it);

    mutable QMutex m_mutex;
    std::list<Entry> m_entries; // most recently used first
    qint64 m_bytes = 0;
    quint64 m_hits = 0;
};
