/*
 * Keeps painted target faces in one process-wide list ordered by last use, searched linearly under
 * a mutex. find moves a hit to the front and counts it. insert copies the painted image, drops
 * entries with an equal key or a dead descriptor, puts the copy at the front and evicts from the
 * back until the byte total fits. The byte total stays the sum of the stored faces only because
 * every removal goes through erase or clear.
 */
#include "items/targetfacecache.h"

#include "targets/targetdescriptor.h"

#include <QMutexLocker>

// Every field must match, the transform and render hints included; the descriptor is compared as
// an address only, and find checks separately that it is still alive.
bool TargetFaceKey::operator==(const TargetFaceKey& other) const
{
    return descriptor == other.descriptor && themeBlack == other.themeBlack && themeWhite == other.themeWhite
        && imageSize == other.imageSize && format == other.format && devicePixelRatio == other.devicePixelRatio
        && fill == other.fill && rect == other.rect && scale == other.scale && offset == other.offset
        && showBlack == other.showBlack && showScoreRings == other.showScoreRings
        && showScoreMarks == other.showScoreMarks && transform == other.transform && renderHints == other.renderHints;
}

TargetFaceCache& TargetFaceCache::instance()
{
    // A function-local static is built on first use, and C++ initialises it once even when two
    // threads reach it together.
    static TargetFaceCache cache;
    return cache;
}

QImage TargetFaceCache::find(const TargetFaceKey& key)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!(it->key == key))
            continue;
        // The pointer matches, but the descriptor it named may be gone and another made in its place.
        if (it->descriptor.data() != key.descriptor) {
            // The stale entry is dropped so it can never match again; the caller then paints and
            // inserts a fresh face.
            erase(it);
            return QImage();
        }
        // splice relinks the node to the front without copying the image, which keeps the list
        // ordered by last use.
        m_entries.splice(m_entries.begin(), m_entries, it);
        ++m_hits;
        return m_entries.front().face;
    }
    return QImage();
}

void TargetFaceCache::insert(const TargetFaceKey& key, const TargetDescriptor* descriptor, const QImage& painted)
{
    // Null images and faces over maxFaceBytes are refused: a 600×600 ARGB32 face takes 1 440 000
    // bytes, more than 1 048 576, so it is never kept.
    if (!descriptor || key.descriptor != descriptor || painted.isNull() || painted.sizeInBytes() > maxFaceBytes)
        return;
    const QImage face = painted.copy();
    QMutexLocker lock(&m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // The next iterator is taken before erase, because erase invalidates only the erased one.
        auto next = std::next(it);
        if (it->key == key || it->descriptor.isNull())
            erase(it);
        it = next;
    }
    m_entries.push_front(Entry { key, descriptor, face });
    m_bytes += face.sizeInBytes();
    // The oldest entries leave from the back; a kept face is at most 1 MiB against a 4 MiB total,
    // so the new front entry is never evicted here.
    while (m_bytes > maxBytes && !m_entries.empty())
        erase(std::prev(m_entries.end()));
}

void TargetFaceCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
    m_bytes = 0;
    m_hits = 0;
}

int TargetFaceCache::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_entries.size());
}

qint64 TargetFaceCache::bytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_bytes;
}

quint64 TargetFaceCache::hits() const
{
    QMutexLocker lock(&m_mutex);
    return m_hits;
}

void TargetFaceCache::erase(std::list<Entry>::iterator it)
{
    m_bytes -= it->face.sizeInBytes();
    m_entries.erase(it);
}
