#include "storage/blobs.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QGradient>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QThread>
#include <QTimeZone>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr qint32 kMagic = 0x0A0B0C0D;
constexpr qint32 kValuesVersion = 15;
constexpr qint32 kSamplesKind = 0x10000010;
constexpr qint32 kSamplesVersion2 = 2;
constexpr qint32 kSamplesVersion1 = 15;
constexpr char kSamplesFormat2 = 0x01;

constexpr quint8 kFlagAngle = 0x01;
constexpr quint8 kFlagTrigger = 0x02;

// magic, kind, version (3 × int32), count (int16), flags (int8)
constexpr int kSamplesHeaderSize = 15;
// A count field of 0xFFFF followed by a 32-bit count carries traces longer than the 16-bit field
// can say; an exact 65535-sample trace keeps the plain form. The two never have the same length.
constexpr quint32 kCountEscape = 0xFFFF;

// zlib never expands better than about 1032:1, so a prefix beyond that is a forgery.
constexpr quint64 kMaxInflateRatio = 1032;

// The most samples a real trace can hold: the highest sample rate of any session this program
// reads (256 a second, of the older sensors; today's sensors send twice the mains frequency, 100
// or 120) through 24 hours of aiming without a break, where a real aiming lasts seconds to
// minutes. A blob that declares more is damaged or forged: it is refused before it is inflated
// and before room for its samples is made, so no blob makes a read take room for more.
constexpr qint64 kMaxTraceSamples = qint64(256) * 24 * 3600;
// A sample with every field: x, y, angle (floats) and trigger (int16).
constexpr qint64 kMaxSampleSize = 4 + 4 + 4 + 2;
// The largest body of either samples format: the version 2 header with its 32-bit count, or the
// shorter version 1 header, and that many samples with every field.
constexpr qint64 kMaxSamplesBody = kSamplesHeaderSize + 4 + kMaxTraceSamples * kMaxSampleSize;
// A values blob holds a few named values and, for a session, its pulse beats, 13 bytes each in the
// stream: 64 MiB holds a beat every quarter of a second for two weeks.
constexpr qint64 kMaxValuesBody = qint64(64) << 20;

void setupStream(QDataStream& s)
{
    s.setVersion(QDataStream::Qt_5_9);
    s.setByteOrder(QDataStream::BigEndian);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

// Walks a values body in the data-stream layout of QHash<QString, QVariant> without allocating
// anything, so that a forged element count is refused before QDataStream reserves room for it.
// Every variant type the stream reader of this Qt reads is walked with its exact layout at
// stream version Qt_5_9 with single-precision reals. Refused are: user types (this program
// registers none with stream operators), easing curves (they carry a raw function address that
// Qt would later call), images in any format but PNG, icons that name files instead of holding
// pixmaps, and pixmap-based types outside the GUI thread of a GUI application, where Qt aborts.
class ValuesScanner {
public:
    ValuesScanner(const char* data, qint64 size)
        : m_p(reinterpret_cast<const uchar*>(data))
        , m_left(size)
        , m_regionBudget(&m_ownRegionBudget)
    {
    }

    bool hash()
    {
        quint32 n;
        if (!count(n, 4 + 5))
            return false;
        for (quint32 i = 0; i < n; ++i) {
            if (!string() || !variant(0))
                return false;
        }
        return true;
    }

private:
    static constexpr int kMaxDepth = 32;
    static constexpr int kColorSize = 11; // spec, alpha, red, green, blue, pad
    static constexpr int kRealSize = 4; // doubles too, at single precision
    static constexpr int kTransformSize = 9 * kRealSize;

    bool skip(qint64 n)
    {
        if (n < 0 || n > m_left)
            return false;
        m_p += n;
        m_left -= n;
        return true;
    }
    bool u32(quint32& v)
    {
        if (m_left < 4)
            return false;
        v = qFromBigEndian<quint32>(m_p);
        return skip(4);
    }
    bool u16(quint16& v)
    {
        if (m_left < 2)
            return false;
        v = qFromBigEndian<quint16>(m_p);
        return skip(2);
    }
    bool u8(quint8& v)
    {
        if (m_left < 1)
            return false;
        v = m_p[0];
        return skip(1);
    }
    bool string()
    {
        quint32 len;
        if (!u32(len))
            return false;
        if (len == 0xFFFFFFFF)
            return true;
        return (len & 1) == 0 && skip(len);
    }
    // A string compared with a Latin-1 text, as the reader compares keys it dispatches on.
    bool stringEquals(const char* text, bool& equal)
    {
        const uchar* start = m_p + 4;
        quint32 len;
        if (!u32(len))
            return false;
        equal = false;
        if (len == 0xFFFFFFFF)
            return true;
        if ((len & 1) != 0 || !skip(len))
            return false;
        const size_t n = strlen(text);
        if (len != n * 2)
            return true;
        for (size_t i = 0; i < n; ++i) {
            if (start[2 * i] != 0 || start[2 * i + 1] != uchar(text[i]))
                return true;
        }
        equal = true;
        return true;
    }
    bool bytes()
    {
        quint32 len;
        if (!u32(len))
            return false;
        return len == 0xFFFFFFFF || skip(len);
    }
    // Each element of a list costs at least minSize bytes; a count that cannot fit is refused.
    bool count(quint32& n, qint64 minSize) { return u32(n) && qint64(n) <= m_left / minSize; }
    bool array(qint64 elementSize)
    {
        quint32 n;
        return count(n, elementSize) && skip(qint64(n) * elementSize);
    }

    static bool pixmapsReadable()
    {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        return app && QThread::currentThread() == app->thread();
    }

    // Qt's reader keeps a zone it does not know as an invalid zone, and writing such a date-time
    // back dereferences the zone's missing data: the session could never be saved or exported.
    // The zone is read here as the reader will read it.
    static bool zoneValid(const uchar* data, qint64 size)
    {
        QDataStream s(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
        setupStream(s);
        QTimeZone zone;
        s >> zone;
        return s.status() == QDataStream::Ok && zone.isValid();
    }

    bool dateTime()
    {
        quint8 spec;
        if (!skip(8 + 4) || !u8(spec))
            return false;
        switch (spec) {
        case Qt::LocalTime:
        case Qt::UTC:
            return true;
        case Qt::OffsetFromUTC:
            return skip(4);
        case Qt::TimeZone: {
            const uchar* zone = m_p;
            bool custom = false;
            if (!stringEquals("OffsetFromUtc", custom))
                return false;
            // A zone made from an offset carries its id, offset, name, abbreviation, country, comment.
            if (custom && !(string() && skip(4) && string() && string() && skip(4) && string()))
                return false;
            return zoneValid(zone, m_p - zone);
        }
        default:
            return false;
        }
    }

    bool jsonValue()
    {
        quint8 type;
        if (!u8(type))
            return false;
        switch (type) {
        case 0x00: // null
        case 0x80: // undefined
            return true;
        case 0x01: // bool
            return skip(1);
        case 0x02: // double
            return skip(kRealSize);
        case 0x03: // string
            return string();
        case 0x04: // array, as compact JSON text
        case 0x05: // object
            return bytes();
        default:
            return false;
        }
    }

    // A PNG stream as QImageWriter leaves it: the chunks are walked to their end, and a header
    // whose pixels the compressed data could not hold is refused before the decoder allocates them.
    bool png()
    {
        static const uchar signature[8] = { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A };
        if (m_left < 8 || memcmp(m_p, signature, 8) != 0 || !skip(8))
            return false;
        quint64 width = 0, height = 0, bitsPerPixel = 0, compressed = 0;
        for (bool first = true;; first = false) {
            quint32 len;
            if (!u32(len) || len > 0x7FFFFFFF || m_left < 4)
                return false;
            const uchar* type = m_p;
            const uchar* data = m_p + 4;
            if (!skip(4) || !skip(len) || !skip(4))
                return false;
            const bool ihdr = memcmp(type, "IHDR", 4) == 0;
            if (first != ihdr)
                return false;
            if (ihdr) {
                if (len != 13)
                    return false;
                width = qFromBigEndian<quint32>(data);
                height = qFromBigEndian<quint32>(data + 4);
                const int channels[] = { 1, 0, 3, 1, 2, 0, 4 };
                const quint8 colorType = data[9];
                if (colorType > 6 || channels[colorType] == 0 || width == 0 || height == 0)
                    return false;
                bitsPerPixel = quint64(channels[colorType]) * data[8];
                if (width > 0x7FFFFFFF || height > 0x7FFFFFFF || bitsPerPixel == 0)
                    return false;
            } else if (memcmp(type, "IDAT", 4) == 0) {
                compressed += len;
            } else if (memcmp(type, "IEND", 4) == 0) {
                break;
            }
        }
        const quint64 raw = height * (1 + (width * bitsPerPixel + 7) / 8);
        return raw <= compressed * kMaxInflateRatio + 1024;
    }
    bool image()
    {
        quint32 marker;
        if (!u32(marker))
            return false;
        return marker == 0 || png();
    }
    bool pixmap() { return pixmapsReadable() && image(); }

    bool brush()
    {
        quint8 style;
        if (!u8(style) || !skip(kColorSize))
            return false;
        if (style == Qt::TexturePattern) {
            if (!image())
                return false;
        } else if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern
            || style == Qt::ConicalGradientPattern) {
            quint32 type;
            // type, spread, coordinate mode, interpolation mode; then the stops (real, colour).
            if (!u32(type) || !skip(3 * 4) || !array(kRealSize + kColorSize))
                return false;
            // The reader takes every type it does not know for a conical gradient.
            const qint64 points = type == QGradient::LinearGradient ? 4 : type == QGradient::RadialGradient ? 5 : 3;
            if (!skip(points * kRealSize))
                return false;
        }
        return skip(kTransformSize);
    }
    bool pen()
    {
        // style, cosmetic, width; brush; miter limit; dash pattern; dash offset, default width
        return skip(2 + 1 + kRealSize) && brush() && skip(kRealSize) && array(kRealSize) && skip(kRealSize + 1);
    }

    // Qt turns each ellipse and polygon of a region into rows of rectangles and joins rectangles
    // one at a time, at a cost that grows faster than the shape: one 65535-unit ellipse took 25 s
    // to read. So every shape must fit in kMaxRegionShape units each way, every region must stay
    // within kMaxRegionCoordinate of the origin (so that no translation overflows Qt's integer
    // coordinates), and the regions of one blob share kRegionBudget: an ellipse or polygon costs
    // its rows (a polygon also its points), a rectangle kRegionRectCost.
    static constexpr qint64 kMaxRegionShape = 4096;
    static constexpr qint64 kMaxRegionCoordinate = 1 << 20;
    static constexpr qint64 kRegionBudget = 8192;
    static constexpr qint64 kRegionRectCost = 2;

    // The bounding box of a region as its commands build it; inclusive edges, as QRect keeps them.
    struct Box {
        qint64 left = 0, top = 0, right = -1, bottom = -1;
        bool empty() const { return right < left || bottom < top; }
        Box united(const Box& other) const
        {
            if (empty())
                return other;
            if (other.empty())
                return *this;
            return { qMin(left, other.left), qMin(top, other.top), qMax(right, other.right),
                qMax(bottom, other.bottom) };
        }
    };

    ValuesScanner(const uchar* data, qint64 size, qint64* regionBudget)
        : m_p(data)
        , m_left(size)
        , m_regionBudget(regionBudget)
    {
    }

    bool i32(qint32& v)
    {
        quint32 u;
        if (!u32(u))
            return false;
        v = qint32(u);
        return true;
    }
    bool charge(qint64 cost)
    {
        *m_regionBudget -= cost;
        return *m_regionBudget >= 0;
    }
    // A shape that makes a region; an empty one makes an empty region whatever its coordinates.
    static bool shapeFits(const Box& box)
    {
        return box.empty()
            || (box.right - box.left < kMaxRegionShape && box.bottom - box.top < kMaxRegionShape
                && qAbs(box.left) <= kMaxRegionCoordinate && qAbs(box.top) <= kMaxRegionCoordinate);
    }
    static bool regionFits(const Box& box)
    {
        return box.empty()
            || (qAbs(box.left) <= kMaxRegionCoordinate && qAbs(box.right) <= kMaxRegionCoordinate
                && qAbs(box.top) <= kMaxRegionCoordinate && qAbs(box.bottom) <= kMaxRegionCoordinate);
    }
    static qint64 rows(const Box& box) { return box.empty() ? 0 : box.bottom - box.top + 1; }
    bool rect(Box& box)
    {
        qint32 left, top, right, bottom;
        if (!i32(left) || !i32(top) || !i32(right) || !i32(bottom))
            return false;
        box = { left, top, right, bottom };
        return shapeFits(box);
    }
    bool polygon(Box& box)
    {
        quint32 n;
        if (!count(n, 8))
            return false;
        box = Box();
        for (quint32 i = 0; i < n; ++i) {
            qint32 x, y;
            if (!i32(x) || !i32(y))
                return false;
            box = box.united({ x, y, x, y });
        }
        return shapeFits(box) && charge(qint64(n) + rows(box));
    }

    bool region(int depth)
    {
        Box box;
        return region(depth, box);
    }
    bool region(int depth, Box& box)
    {
        box = Box();
        quint32 len;
        if (!u32(len))
            return false;
        if (len == 0xFFFFFFFF || len == 0)
            return true;
        if (len > m_left || depth > kMaxDepth)
            return false;
        ValuesScanner inner(m_p, len, m_regionBudget);
        return inner.regionCommands(depth + 1, box) && skip(len);
    }
    // The commands of a region's byte array, each refused when its data would run past the array
    // or its shape is beyond the bounds above.
    bool regionCommands(int depth, Box& box)
    {
        while (m_left > 0) {
            quint32 id;
            if (!u32(id))
                return false;
            switch (id) {
            case 1: // rectangle
                if (!rect(box) || !charge(kRegionRectCost))
                    return false;
                break;
            case 2: // ellipse
                if (!rect(box) || !charge(rows(box)))
                    return false;
                break;
            case 3: // polygon, odd-even fill
            case 4: // polygon, winding fill
                if (!polygon(box))
                    return false;
                break;
            case 5: { // translation
                qint32 dx, dy;
                if (!i32(dx) || !i32(dy))
                    return false;
                if (!box.empty())
                    box = { box.left + dx, box.top + dy, box.right + dx, box.bottom + dy };
                break;
            }
            case 6: // union, intersection, subtraction, exclusive or of two regions
            case 7:
            case 8:
            case 9: {
                Box first, second;
                if (!region(depth, first) || !region(depth, second))
                    return false;
                box = first.united(second);
                break;
            }
            case 10: { // rectangles, joined to the region one by one
                quint32 n;
                if (!count(n, 16))
                    return false;
                for (quint32 i = 0; i < n; ++i) {
                    Box shape;
                    if (!rect(shape) || !charge(kRegionRectCost))
                        return false;
                    box = box.united(shape);
                }
                break;
            }
            default:
                break;
            }
            if (!regionFits(box))
                return false;
        }
        return true;
    }

    bool icon()
    {
        if (!pixmapsReadable())
            return false;
        bool pixmapEngine = false;
        const uchar* key = m_p;
        if (!stringEquals("QPixmapIconEngine", pixmapEngine))
            return false;
        if (!pixmapEngine)
            return qFromBigEndian<quint32>(key) == 0xFFFFFFFF; // a null icon
        quint32 n;
        // pixmap (at least a marker), file name, size, mode, state
        if (!count(n, 4 + 4 + 8 + 4 + 4))
            return false;
        for (quint32 i = 0; i < n; ++i) {
            // An entry without a pixmap names a file the icon would open: not from a session file.
            if (m_left < 4 || qFromBigEndian<quint32>(m_p) == 0 || !image() || !string() || !skip(8 + 4 + 4))
                return false;
        }
        return true;
    }
    bool cursor()
    {
        if (!pixmapsReadable())
            return false;
        quint16 shape;
        if (!u16(shape))
            return false;
        if (shape != Qt::BitmapCursor)
            return true;
        quint8 isPixmap;
        if (!u8(isPixmap))
            return false;
        return (isPixmap ? image() : image() && image()) && skip(8);
    }

    bool variant(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        quint32 type;
        quint8 isNull;
        if (!u32(type) || !u8(isNull))
            return false;
        quint32 n = 0;
        switch (type) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            return true;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
        case QMetaType::QCborSimpleType:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::QTime:
        case QMetaType::QSizePolicy:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::QDate:
        case QMetaType::QPoint:
        case QMetaType::QSize:
        case QMetaType::QPointF:
        case QMetaType::QSizeF:
        case QMetaType::QTextLength:
        case QMetaType::QVector2D:
            return skip(8);
        case QMetaType::QVector3D:
            return skip(12);
        case QMetaType::QRect:
        case QMetaType::QLine:
        case QMetaType::QRectF:
        case QMetaType::QLineF:
        case QMetaType::QUuid:
        case QMetaType::QVector4D:
        case QMetaType::QQuaternion:
            return skip(16);
        case QMetaType::QMatrix:
            return skip(6 * kRealSize);
        case QMetaType::QTransform:
            return skip(kTransformSize);
        case QMetaType::QMatrix4x4:
            return skip(16 * kRealSize);
        case QMetaType::QColor:
            return skip(kColorSize);
        case QMetaType::QDateTime:
            return dateTime();
        case QMetaType::QString:
        case QMetaType::QLocale:
            return string();
        case QMetaType::QRegExp: // pattern, case sensitivity, syntax, minimal
            return string() && skip(3);
        case QMetaType::QRegularExpression: // pattern, options
            return string() && skip(4);
        case QMetaType::QByteArray:
        case QMetaType::QUrl:
        case QMetaType::QJsonObject:
        case QMetaType::QJsonArray:
        case QMetaType::QJsonDocument:
        case QMetaType::QCborValue:
        case QMetaType::QCborArray:
        case QMetaType::QCborMap:
        case QMetaType::QColorSpace:
            return bytes();
        case QMetaType::QJsonValue:
            return jsonValue();
        case QMetaType::QBitArray: {
            if (!u32(n))
                return false;
            return skip((qint64(n) + 7) / 8);
        }
        case QMetaType::QStringList:
        case QMetaType::QByteArrayList:
            if (!count(n, 4))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (type == QMetaType::QStringList ? !string() : !bytes())
                    return false;
            }
            return true;
        case QMetaType::QVariant:
            return variant(depth + 1);
        case QMetaType::QVariantList:
            if (!count(n, 5))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            if (!count(n, 9))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (!string() || !variant(depth + 1))
                    return false;
            }
            return true;
        case QMetaType::QPolygon:
        case QMetaType::QPolygonF:
            return array(8);
        case QMetaType::QFont: // family, style name, point size, pixel size, 19 bytes of flags and metrics
            return string() && string() && skip(kRealSize + 4 + 19);
        case QMetaType::QBrush:
            return brush();
        case QMetaType::QPen:
            return pen();
        case QMetaType::QPalette:
            // Three colour groups of twenty roles at this stream version.
            for (int i = 0; i < 3 * 20; ++i) {
                if (!brush())
                    return false;
            }
            return true;
        case QMetaType::QKeySequence:
            // The reader takes at most four keys, whatever the count says.
            return u32(n) && skip(4 * qint64(qMin<quint32>(n, 4)));
        case QMetaType::QTextFormat:
            // type, then a map of property ids to values
            if (!skip(4) || !count(n, 4 + 5))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (!skip(4) || !variant(depth + 1))
                    return false;
            }
            return true;
        case QMetaType::QRegion:
            return region(depth);
        case QMetaType::QImage:
            return image();
        case QMetaType::QPixmap:
        case QMetaType::QBitmap:
            return pixmap();
        case QMetaType::QCursor:
            return cursor();
        case QMetaType::QIcon:
            return icon();
        default:
            return false;
        }
    }

    const uchar* m_p;
    qint64 m_left;
    // Shared by the scanners of the regions nested in one blob.
    qint64 m_ownRegionBudget = kRegionBudget;
    qint64* m_regionBudget;
};

// In place, through raw bytes: the indexed QByteArray operators check for sharing on every byte,
// which made scrambling a long trace cost more than compressing it.
void scramble(char* payload, int size)
{
    const QByteArray keyBytes = _encKey();
    const char* key = keyBytes.constData();
    char prev = 0;
    for (int i = 0; i < size; ++i) {
        prev = char(payload[i] ^ key[i % 16] ^ prev);
        payload[i] = prev;
    }
}

// The reverse of scramble(), into a new buffer, through raw bytes as scramble() does.
QByteArray descramble(const char* scrambled, int size)
{
    const QByteArray keyBytes = _encKey();
    const char* key = keyBytes.constData();
    QByteArray plainBytes(size, Qt::Uninitialized);
    char* plain = plainBytes.data();
    char prev = 0;
    for (int i = 0; i < size; ++i) {
        plain[i] = char(scrambled[i] ^ key[i % 16] ^ prev);
        prev = scrambled[i];
    }
    return plainBytes;
}

// qCompress at level 1, byte for byte, but with one deflate state kept per thread: setting up
// the state allocates and clears about 270 KB, which cost more than compressing a trace.
QByteArray compress1(const QByteArray& data)
{
    if (data.isEmpty())
        return QByteArray(4, '\0');
    struct Deflater {
        Deflater() { ready = deflateInit(&stream, 1) == Z_OK; }
        ~Deflater()
        {
            if (ready)
                deflateEnd(&stream);
        }
        z_stream stream {};
        bool ready = false;
    };
    thread_local Deflater deflater;
    if (!deflater.ready || deflateReset(&deflater.stream) != Z_OK)
        return qCompress(data, 1);
    z_stream& zs = deflater.stream;
    const uLong bound = deflateBound(&zs, uLong(data.size()));
    QByteArray out(int(4 + bound), Qt::Uninitialized);
    const quint32 n = quint32(data.size());
    out[0] = char(n >> 24);
    out[1] = char(n >> 16);
    out[2] = char(n >> 8);
    out[3] = char(n);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + 4);
    zs.avail_out = uInt(bound);
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END)
        return qCompress(data, 1);
    out.resize(int(4 + zs.total_out));
    return out;
}

// The CRC-16 that qChecksum gives (ISO 3309: reflected polynomial 0x1021, initial 0xFFFF, result
// complemented), a byte at a time from a table: qChecksum's half-byte table made the checksum of a
// long trace's blob cost a millisecond.
quint16 crc16(const char* data, int size)
{
    struct Table {
        Table()
        {
            for (int i = 0; i < 256; ++i) {
                quint16 c = quint16(i);
                for (int bit = 0; bit < 8; ++bit)
                    c = (c & 1) ? quint16((c >> 1) ^ 0x8408) : quint16(c >> 1);
                entries[i] = c;
            }
        }
        quint16 entries[256];
    };
    static const Table table;
    quint16 crc = 0xFFFF;
    for (int i = 0; i < size; ++i)
        crc = quint16((crc >> 8) ^ table.entries[(crc ^ quint8(data[i])) & 0xFF]);
    return quint16(~crc);
}

int sampleSize(quint8 flags)
{
    return 8 + ((flags & kFlagAngle) ? 4 : 0) + ((flags & kFlagTrigger) ? 2 : 0);
}

} // namespace

QByteArray _encKey()
{
    // The packing workers ask for the key on several threads at once, the first time included: a
    // static made by its initialiser is built exactly once, and the others wait for it.
    static const QByteArray key = [] {
        QByteArray bytes;
        for (uchar b :
            { 0x4B, 0x51, 0x2D, 0x73, 0x61, 0x6D, 0x70, 0x6C, 0x65, 0x73, 0x2D, 0x6B, 0x65, 0x79, 0x31, 0x36 })
            bytes.append(char(b));
        return bytes;
    }();
    return key;
}

QByteArray safeUncompress(const QByteArray& compressed, qint64 maxSize)
{
    return safeUncompress(compressed.constData(), compressed.size(), maxSize);
}

QByteArray safeUncompress(const char* compressed, int size, qint64 maxSize)
{
    if (size <= 4)
        return QByteArray();
    const auto* p = reinterpret_cast<const uchar*>(compressed);
    const quint32 expected = qFromBigEndian<quint32>(p);
    const quint64 input = quint64(size - 4);
    if (expected == 0 || expected > input * kMaxInflateRatio + 1024 || qint64(expected) > maxSize
        || expected > quint32(std::numeric_limits<int>::max()))
        return QByteArray();
    QByteArray out(int(expected), Qt::Uninitialized);
    // One inflate state per thread, reset for each blob: setting one up allocates its 32 KB window,
    // which cost more than inflating the small values blob of a session row.
    struct Inflater {
        Inflater() { ready = inflateInit(&stream) == Z_OK; }
        ~Inflater()
        {
            if (ready)
                inflateEnd(&stream);
        }
        z_stream stream {};
        bool ready = false;
    };
    thread_local Inflater inflater;
    if (!inflater.ready || inflateReset(&inflater.stream) != Z_OK) {
        uLongf outLen = expected;
        const int rc = ::uncompress(reinterpret_cast<Bytef*>(out.data()), &outLen, p + 4, uLong(input));
        return rc == Z_OK && outLen == expected ? out : QByteArray();
    }
    z_stream& zs = inflater.stream;
    zs.next_in = const_cast<Bytef*>(p + 4);
    zs.avail_in = uInt(input);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(expected);
    // The whole stream must end exactly where the promised length does, as uncompress() demands.
    if (inflate(&zs, Z_FINISH) != Z_STREAM_END || zs.total_out != expected)
        return QByteArray();
    return out;
}

QByteArray serializeValues(const QHash<QString, QVariant>& values)
{
    QByteArray body;
    {
        QDataStream s(&body, QIODevice::WriteOnly);
        setupStream(s);
        s << kMagic << kValuesVersion << values;
    }
    return compress1(body);
}

QHash<QString, QVariant> deserializeValues(const QByteArray& blob, bool& ok)
{
    ok = false;
    const QByteArray body = safeUncompress(blob, kMaxValuesBody);
    if (body.size() < 8)
        return {};
    ValuesScanner scanner(body.constData() + 8, body.size() - 8);
    if (!scanner.hash())
        return {};
    QDataStream s(body);
    setupStream(s);
    qint32 magic = 0, version = 0;
    s >> magic >> version;
    if (magic != kMagic || version != kValuesVersion)
        return {};
    QHash<QString, QVariant> values;
    s >> values;
    if (s.status() != QDataStream::Ok)
        return {};
    ok = true;
    return values;
}

// The body is written straight into its bytes in the layout the data stream gives (big-endian,
// floats as their 32-bit patterns): a stream call per field cost as much as the compression.
QByteArray serializeSamples(const QVector<Trace::Sample>& samples, bool loose)
{
    const int n = samples.size();
    quint8 flags = 0;
    for (const Trace::Sample& sample : samples) {
        if (!std::isnan(sample.angle()))
            flags |= kFlagAngle;
        if (sample.trigger() != -1)
            flags |= kFlagTrigger;
        if (flags == (kFlagAngle | kFlagTrigger))
            break;
    }

    const bool escaped = n > int(kCountEscape);
    QByteArray body(kSamplesHeaderSize + (escaped ? 4 : 0) + n * sampleSize(flags), Qt::Uninitialized);
    auto* p = reinterpret_cast<uchar*>(body.data());
    auto put32 = [&p](quint32 v) {
        qToBigEndian(v, p);
        p += 4;
    };
    auto putFloat = [&put32](float v) {
        quint32 bits;
        std::memcpy(&bits, &v, sizeof bits);
        put32(bits);
    };
    auto put16 = [&p](quint16 v) {
        qToBigEndian(v, p);
        p += 2;
    };
    put32(quint32(kMagic));
    put32(quint32(kSamplesKind));
    put32(quint32(kSamplesVersion2));
    put16(quint16(escaped ? kCountEscape : quint32(n)));
    *p++ = flags;
    if (escaped)
        put32(quint32(n));
    for (const Trace::Sample& sample : samples) {
        putFloat(sample.x());
        putFloat(sample.y());
        if (flags & kFlagAngle)
            putFloat(sample.angle());
        if (flags & kFlagTrigger)
            put16(quint16(sample.trigger()));
    }

    const QByteArray compressed = loose ? qCompress(body, 0) : compress1(body);
    const quint16 crc = crc16(compressed.constData(), compressed.size());
    QByteArray blob(4 + compressed.size(), Qt::Uninitialized);
    char* out = blob.data();
    out[0] = kSamplesFormat2;
    out[1] = char(QRandomGenerator::global()->generate() & 0xFF);
    out[2] = char(crc >> 8);
    out[3] = char(crc & 0xFF);
    std::memcpy(out + 4, compressed.constData(), size_t(compressed.size()));
    scramble(out + 1, blob.size() - 1);
    return blob;
}

// Read straight from the body's bytes, as serializeSamples writes them: a data-stream call per
// field, and a copy of the blob for each layer taken off, cost more than inflating it.
QVector<Trace::Sample> deserializeSamples2(const QByteArray& blob, bool& ok)
{
    ok = false;
    // format, then scrambled: a random byte, the CRC of the compressed bytes, the compressed bytes
    if (blob.size() < 4 || blob.at(0) != kSamplesFormat2)
        return {};
    const QByteArray payload = descramble(blob.constData() + 1, blob.size() - 1);
    const auto* head = reinterpret_cast<const uchar*>(payload.constData());
    const quint16 crc = quint16((head[1] << 8) | head[2]);
    const char* compressed = payload.constData() + 3;
    const int compressedSize = payload.size() - 3;
    if (crc16(compressed, compressedSize) != crc)
        return {};
    const QByteArray body = safeUncompress(compressed, compressedSize, kMaxSamplesBody);
    if (body.size() < kSamplesHeaderSize)
        return {};

    const auto* p = reinterpret_cast<const uchar*>(body.constData());
    const auto* const end = p + body.size();
    const qint32 magic = qFromBigEndian<qint32>(p);
    const qint32 kind = qFromBigEndian<qint32>(p + 4);
    const qint32 version = qFromBigEndian<qint32>(p + 8);
    const quint16 count16 = qFromBigEndian<quint16>(p + 12);
    const quint8 flags = p[14];
    p += kSamplesHeaderSize;
    if (magic != kMagic || kind != kSamplesKind || version != kSamplesVersion2)
        return {};
    if (flags & ~(kFlagAngle | kFlagTrigger))
        return {};

    const qint64 size = sampleSize(flags);
    qint64 remaining = end - p;
    qint64 count = count16;
    if (count16 == kCountEscape && remaining != kCountEscape * size) {
        if (remaining < 4)
            return {};
        count = qFromBigEndian<quint32>(p);
        p += 4;
        remaining -= 4;
        if (count <= kCountEscape)
            return {};
    }
    // The count must describe exactly the bytes that follow; checked before reserving room.
    if (count > kMaxTraceSamples || remaining != count * size)
        return {};

    auto getFloat = [&p] {
        const quint32 bits = qFromBigEndian<quint32>(p);
        p += 4;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    };
    QVector<Trace::Sample> samples(static_cast<int>(count));
    for (Trace::Sample& sample : samples) {
        const float x = getFloat();
        const float y = getFloat();
        const float angle = (flags & kFlagAngle) ? getFloat() : NAN;
        qint16 trigger = -1;
        if (flags & kFlagTrigger) {
            trigger = qFromBigEndian<qint16>(p);
            p += 2;
        }
        sample = Trace::Sample(x, y, angle, trigger);
    }
    ok = true;
    return samples;
}

QVector<Trace::Sample> deserializeSamples1(const QByteArray& blob, bool& ok)
{
    ok = false;
    const QByteArray body = safeUncompress(blob, kMaxSamplesBody);
    if (body.isEmpty())
        return {};
    QDataStream s(body);
    setupStream(s);
    qint32 magic = 0, version = 0;
    quint32 count = 0;
    s >> magic >> version >> count;
    if (s.status() != QDataStream::Ok || magic != kMagic || version != kSamplesVersion1)
        return {};
    constexpr qint64 size = 4 + 4 + 4 + 2;
    if (qint64(count) > kMaxTraceSamples || body.size() - 12 != qint64(count) * size)
        return {};

    QVector<Trace::Sample> samples;
    samples.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        float x = 0, y = 0, angle = 0;
        qint16 trigger = 0;
        s >> x >> y >> angle >> trigger;
        samples.append(Trace::Sample(x, y, angle, trigger));
    }
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return {};
    ok = true;
    return samples;
}

QVector<Trace::Sample> deserializeSamples(const QByteArray& blob, bool& ok)
{
    QVector<Trace::Sample> samples = deserializeSamples2(blob, ok);
    if (ok)
        return samples;
    return deserializeSamples1(blob, ok);
}
