/*
 * Reads a legacy session file, a compound document, into a JSON document that
 * ObsoleteFormatConverter then checks and converts. read opens the file with libgsf, finds the
 * Contents stream and parses it top-down: the document, the aiming collection, then each aiming's
 * attributes, trace and shots, ending with the trailing attribute lists. Any short read,
 * unexpected class uuid, version above its limit or unknown variant type fails the whole read, and
 * no result is set. Cursor does the exact-size little-endian reads, with every length checked
 * against the bytes left. Integers go into the JSON as decimal text and dates as milliseconds
 * since the epoch, while series numbering and the axis-value budget are members carried from
 * aiming to aiming.
 */
#include "storage/obsoleteformatreader.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUuid>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

#include <cmath>
#include <cstring>

namespace {

// Class uuids that open each serialized object; expectClass compares the uuid read from the stream
// with them.
const QUuid uuidAimingCollectionClass(QStringLiteral("{5FA3379A-E943-11D3-BDF4-0080489E461B}"));
const QUuid uuidAimingClass(QStringLiteral("{5FA33798-E943-11D3-BDF4-0080489E461B}"));
const QUuid uuidShotClass(QStringLiteral("{5FA33796-E943-11D3-BDF4-0080489E461B}"));
const QUuid uuidAimingTraceClass(QStringLiteral("{5FA33794-E943-11D3-BDF4-0080489E461B}"));
const QUuid uuidAimingAttrClass(QStringLiteral("{5FA33792-E943-11D3-BDF4-0080489E461B}"));

// One row for each event code a collection may name: the target uuid stored for it, plus its
// calibre and distance.
struct EventRow {
    const char* code;
    const char* target;
    double caliber; // mm
    double distance; // m
};

// The uuid texts are compared with the catalogue's as text: keep their case exactly.
const EventRow eventsMap[10] = {
    { "AR10", "{26044802-5B13-48d6-A5F8-BE777C9BED82}", 4.5, 10.0 },
    { "AP10", "{EE802967-C378-4ed8-B61A-609EC5061BBD}", 4.5, 10.0 },
    { "SBP50", "{BF0CCDC6-E68C-4cdb-8095-1DB0B4B168BF}", 5.6, 50.0 },
    { "SBR25", "{4225AED6-4494-4c42-970C-0733074F462A}", 5.6, 25.0 },
    { "SBR50", "{4225AED6-4494-4c42-970C-0733074F462A}", 5.6, 50.0 },
    { "SP2", "{DB8FCB00-8FE1-11E2-A7F0-D6DBC2B29098}", 5.6, 25.0 },
    { "SPF", "{DB8FCB00-8FE1-11E2-A7F0-D6DBC2B29098}", 5.6, 25.0 },
    { "N450", "{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}", 9.0, 25.0 },
    { "N450M", "{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}", 9.0, 50.0 },
    { "N4G50", "{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}", 70.0, 50.0 },
};

// Decimal text keeps every 64-bit value exact, while a JSON double would lose integers above 2^53.
// The converter parses it back.
QString decimal(qint64 v)
{
    return QString::number(v);
}

// At most this many axis values per document: over an hour of samples at 1000 Hz on both axes.
constexpr qint64 maxAxisValuesPerDocument = qint64(1) << 23;

} // namespace

// Exact-size little-endian reads from the "Contents" stream. Every length taken from the file is
// checked against what is left of the stream before anything is allocated for it.
struct ObsoleteFormatReader::Cursor {
    // Not owned by the cursor: the reader holds this reference and releases it in clean.
    GsfInput* input;

    // The bytes left from the current position. Every length check below compares against it.
    gsf_off_t remaining() const { return gsf_input_remaining(input); }

    // Refuses a read longer than what remains, so a failing read never consumes part of the
    // stream. A read of 0 bytes succeeds without touching the stream.
    bool bytes(void* out, size_t n)
    {
        if (n == 0)
            return true;
        if (gsf_off_t(n) > remaining())
            return false;
        return gsf_input_read(input, n, static_cast<guint8*>(out)) != nullptr;
    }

    // T may be any 1-, 2-, 4- or 8-byte type, floats included. The assembled bits are copied into
    // out unchanged, so a double keeps its IEEE bits; bytes 34 12, for example, give the quint16
    // 0x1234.
    template <typename T> bool value(T& out)
    {
        unsigned char b[sizeof(T)];
        if (!bytes(b, sizeof(T)))
            return false;
        // The file is little-endian; assemble the value byte by byte whatever the host order.
        quint64 u = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            u |= quint64(b[i]) << (8 * i);
        if constexpr (sizeof(T) == 1) {
            quint8 v = quint8(u);
            std::memcpy(&out, &v, 1);
        } else if constexpr (sizeof(T) == 2) {
            quint16 v = quint16(u);
            std::memcpy(&out, &v, 2);
        } else if constexpr (sizeof(T) == 4) {
            quint32 v = quint32(u);
            std::memcpy(&out, &v, 4);
        } else {
            std::memcpy(&out, &u, 8);
        }
        return true;
    }

    // A string is a 32-bit byte length followed by 16-bit little-endian units, the last of them a
    // terminator. The length must be nonzero, even and no more than what is left; a length of 6,
    // for example, holds three units, of which two become the string, and a length of 2 gives an
    // empty string.
    bool string(QString& out)
    {
        quint32 length;
        if (!value(length) || length == 0 || (length & 1) || gsf_off_t(length) > remaining())
            return false;
        QByteArray raw(int(length), Qt::Uninitialized);
        if (!bytes(raw.data(), length))
            return false;
        const int units = int(length / 2) - 1; // the terminating zero is dropped whatever it holds
        out.resize(units);
        for (int i = 0; i < units; ++i)
            out[i] = QChar(ushort(quint8(raw[2 * i]) | (quint8(raw[2 * i + 1]) << 8)));
        return true;
    }

    // A uuid as stored: one 32-bit field, then two 16-bit little-endian fields, then eight bytes
    // in order.
    bool guid(QUuid& out)
    {
        quint32 d1;
        quint16 d2, d3;
        uchar d4[8];
        if (!value(d1) || !value(d2) || !value(d3) || !bytes(d4, 8))
            return false;
        out = QUuid(d1, d2, d3, d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6], d4[7]);
        return true;
    }

    // Each serialized object begins with its class uuid. Any other uuid, or a stream too short to
    // hold one, fails.
    bool expectClass(const QUuid& cls)
    {
        QUuid id;
        return guid(id) && id == cls;
    }

    // Versions are signed and only bounded above: a negative version reads like version 0.
    bool version(qint32& out, qint32 limit) { return value(out) && out <= limit; }

    // Any double is accepted here; timerFromOleDate turns the values it cannot place into 0.
    bool oleDate(qint64& timer)
    {
        double x;
        if (!value(x))
            return false;
        timer = timerFromOleDate(x);
        return true;
    }
};

ObsoleteFormatReader::ObsoleteFormatReader(const QString& path, QObject* parent)
    : QObject(parent)
    , documentPath(path)
{
}

// Releases whatever gsf objects the last read left open.
ObsoleteFormatReader::~ObsoleteFormatReader()
{
    clean();
}

// Releases the stream before the compound storage it was taken from, then resets the result. The
// root object always starts again with the file's path.
void ObsoleteFormatReader::clean()
{
    if (contentsStream) {
        g_object_unref(contentsStream);
        contentsStream = nullptr;
    }
    if (compoundStorage) {
        g_object_unref(compoundStorage);
        compoundStorage = nullptr;
    }
    resultDocument = QJsonDocument();
    rootObject = QJsonObject { { QStringLiteral("path"), documentPath } };
}

// NaN, values outside the accepted range and dates within 1e-12 of zero all give 0. The converter
// leaves a zero enter time unset and rejects a zero start. For example, 1.75 is 151200000 ms,
// which is one whole day and 64800000 ms: 1899-12-31 at 18:00 local time.
qint64 ObsoleteFormatReader::timerFromOleDate(double x)
{
    if (std::isnan(x) || x > 2958465.0 || x < -657434.0 || std::abs(x) <= 1e-12)
        return 0;
    // The milliseconds are truncated as one count: the fraction of the day alone, most often not
    // exact in binary, would be truncated a millisecond short of a whole second.
    const qint64 ms = qint64(std::trunc(x * 86400000.0));
    // An OLE date is a local wall-clock date and time: the whole days name the date, the rest
    // (also of a negative date) the time of day. Adding milliseconds to the local midnight of the
    // origin instead would carry the origin's UTC offset into every date, an hour off in summer.
    const qint64 msPerDay = 86400000;
    const QDate date = QDate(1899, 12, 30).addDays(ms / msPerDay);
    // Division and remainder both truncate toward zero, so a negative date keeps its fraction as a
    // time of day. For example, -1.25 gives day -1 and 21600000 ms: 1899-12-29 at 06:00.
    const int msOfDay = int(std::abs(ms % msPerDay));
    const QDateTime t(date, QTime::fromMSecsSinceStartOfDay(msOfDay), Qt::LocalTime);
    // An invalid date and time gives 0, like the rejected values above.
    return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

// Each call starts from clean, so a failed read leaves an empty result document. The file object
// is released right after gsf_infile_msole_new, whether that call succeeded or not.
bool ObsoleteFormatReader::read()
{
    clean();

    GError* error = nullptr;
    GsfInput* file = gsf_input_stdio_new(documentPath.toUtf8().constData(), &error);
    if (!file) {
        g_clear_error(&error);
        return false;
    }
    compoundStorage = gsf_infile_msole_new(file, &error);
    g_object_unref(file);
    if (!compoundStorage) {
        g_clear_error(&error);
        return false;
    }

    // Stream names of compound documents compare case-insensitively.
    const int children = gsf_infile_num_children(compoundStorage);
    // The first child named Contents, in any case, that is a stream is taken. A child of that name
    // that is itself a storage is released, and the search goes on.
    for (int i = 0; i < children && !contentsStream; ++i) {
        const char* name = gsf_infile_name_by_index(compoundStorage, i);
        if (name && QString::fromUtf8(name).compare(QLatin1String("Contents"), Qt::CaseInsensitive) == 0) {
            GsfInput* child = gsf_infile_child_by_index(compoundStorage, i);
            if (child && GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
                g_object_unref(child); // a storage, not a stream
                continue;
            }
            contentsStream = child;
        }
    }
    if (!contentsStream)
        return false;

    // The budget is reset for every read. All axis streams of a document together may produce at
    // most maxAxisValuesPerDocument values.
    valueBudget = maxAxisValuesPerDocument;
    Cursor in { contentsStream };
    if (!readDocument(in))
        return false;
    // resultDocument is set only after the whole stream has parsed.
    resultDocument = QJsonDocument(rootObject);
    return true;
}

// Layout: a version of at most 10, the shooter name, the aiming collection and, from format 2 on,
// a list of document attributes. Any byte left after these fails the read.
bool ObsoleteFormatReader::readDocument(Cursor& in)
{
    qint32 format;
    if (!in.version(format, 10))
        return false;
    rootObject[QStringLiteral("format")] = decimal(format);

    QString name;
    if (!in.string(name))
        return false;
    rootObject[QStringLiteral("name")] = name;

    if (!readAimingCollection(in))
        return false;

    if (format >= 2) {
        QJsonObject attributes;
        if (!readAttributes(in, attributes))
            return false;
        rootObject[QStringLiteral("attributes")] = attributes;
    }
    return in.remaining() == 0;
}

// The collection's event code selects the target, calibre and distance from eventsMap, and an
// unknown code fails the read. A negative count reads no aiming at all.
bool ObsoleteFormatReader::readAimingCollection(Cursor& in)
{
    qint32 version, count;
    QString event;
    if (!in.expectClass(uuidAimingCollectionClass) || !in.version(version, 2) || !in.value(count) || !in.string(event))
        return false;

    const EventRow* row = nullptr;
    for (const EventRow& r : eventsMap) {
        if (event == QLatin1String(r.code)) {
            row = &r;
            break;
        }
    }
    if (!row)
        return false;
    rootObject[QStringLiteral("event")] = event;
    rootObject[QStringLiteral("target")] = QString::fromLatin1(row->target);
    rootObject[QStringLiteral("caliber")] = row->caliber;
    rootObject[QStringLiteral("distance")] = row->distance;

    // Version 1 carries one more 32-bit field, which is read and dropped.
    if (version == 1) {
        qint32 unused;
        if (!in.value(unused))
            return false;
    }

    QJsonArray aimings;
    for (qint32 i = 0; i < count; ++i) {
        QJsonObject aiming;
        if (!readAiming(in, aiming))
            return false;
        aimings.append(aiming);
    }
    rootObject[QStringLiteral("aimings")] = aimings;
    return true;
}

// Layout: the attributes, the trace, and, in version 1 only, a uuid and a sub value; then a shot
// count and the shots. Each shot gets the current serieIndex. The shot that brings shotsInSerie up
// to shotsPerSerie moves serieIndex on, so the next shot opens the following series.
bool ObsoleteFormatReader::readAiming(Cursor& in, QJsonObject& aiming)
{
    qint32 version;
    if (!in.expectClass(uuidAimingClass) || !in.version(version, 2))
        return false;

    QJsonObject attributes;
    if (!readAimingAttributes(in, attributes))
        return false;
    aiming[QStringLiteral("attributes")] = attributes;

    // The sighting aimings before the first match aiming fill series of their own; the first
    // match aiming starts a fresh series unless the current one is still empty.
    if (awaitingFirstMatch && attributes.value(QStringLiteral("match")).toBool()) {
        awaitingFirstMatch = false;
        if (shotsInSerie != 0) {
            ++serieIndex;
            shotsInSerie = 0;
        }
    }

    QJsonObject trace;
    if (!readAimingTrace(in, trace))
        return false;
    aiming[QStringLiteral("trace")] = trace;

    if (version == 1) {
        QUuid any;
        qint32 sub;
        // The uuid and sub value of a version 1 aiming are dropped; sub must be at most 1.
        if (!in.guid(any) || !in.value(sub) || sub > 1)
            return false;
    }

    qint32 count;
    if (!in.value(count))
        return false;
    QJsonArray shots;
    for (qint32 i = 0; i < count; ++i) {
        QJsonObject shot;
        if (!readShot(in, shot))
            return false;
        shot[QStringLiteral("serie_index")] = decimal(serieIndex);
        if (++shotsInSerie >= shotsPerSerie) {
            ++serieIndex;
            shotsInSerie = 0;
        }
        shots.append(shot);
    }
    aiming[QStringLiteral("shots")] = shots;
    return true;
}

// Layout: class, a version up to 3, one string (two in version 1) that is read and dropped, the
// start and enter dates, the sample rate and F, then the match flag and whatever else the version
// adds.
bool ObsoleteFormatReader::readAimingAttributes(Cursor& in, QJsonObject& attributes)
{
    qint32 version;
    QString text;
    if (!in.expectClass(uuidAimingAttrClass) || !in.version(version, 3) || !in.string(text))
        return false;
    if (version == 1 && !in.string(text))
        return false;

    qint64 start, enter;
    qint32 sampleRate, F;
    if (!in.oleDate(start) || !in.oleDate(enter) || !in.value(sampleRate) || !in.value(F))
        return false;
    attributes[QStringLiteral("timer_start")] = decimal(start);
    attributes[QStringLiteral("timer_enter")] = decimal(enter);
    // Each aiming overwrites the document's sample rate, so the last aiming's rate is the one that
    // stands.
    rootObject[QStringLiteral("sample_rate")] = decimal(sampleRate);
    // F is kept from the first aiming only.
    if (!rootObject.contains(QStringLiteral("F"))) {
        // Out-of-range values (negative ones included, taken as unsigned) fall back to 0.
        qint32 bounded = quint32(F) > 500u ? 0 : (F >= 101 ? 100 : F);
        rootObject[QStringLiteral("F")] = decimal(bounded);
    }

    // Version 1 stores match, direction and speed as 32-bit values and has no attribute list.
    if (version == 1) {
        qint32 match, direction, speed;
        if (!in.value(match) || !in.value(direction) || !in.value(speed))
            return false;
        attributes[QStringLiteral("match")] = match != 0;
        attributes[QStringLiteral("runner_direction")] = double(direction);
        attributes[QStringLiteral("runner_speed")] = double(speed);
        return true;
    }

    // Versions 0, 2 and 3 store match in one byte. Version 3 adds a subtarget, and an attribute
    // list closes all three.
    quint8 match;
    if (!in.value(match))
        return false;
    attributes[QStringLiteral("match")] = match != 0;
    if (version == 3) {
        qint32 subtarget;
        if (!in.value(subtarget))
            return false;
        attributes[QStringLiteral("subtarget")] = double(subtarget);
    }
    QJsonObject list;
    if (!readAttributes(in, list))
        return false;
    attributes[QStringLiteral("attributes")] = list;
    return true;
}

// first_index is stored whatever the sample count. A count of zero or below ends the trace with no
// x or y arrays.
bool ObsoleteFormatReader::readAimingTrace(Cursor& in, QJsonObject& trace)
{
    qint32 version, firstIndex, count;
    if (!in.expectClass(uuidAimingTraceClass) || !in.version(version, 4) || !in.value(firstIndex))
        return false;
    trace[QStringLiteral("first_index")] = decimal(firstIndex);
    if (version == 1) {
        qint32 unused;
        if (!in.value(unused))
            return false;
    }
    if (!in.value(count))
        return false;
    if (count <= 0)
        return true;

    // Versions 3 and 4 store one byte, then x and y as block-coded streams in hundredths. Version
    // 4 adds named channels scaled by 1, each stored in the trace under its own name beside x and
    // y.
    if (version >= 3) {
        quint8 unused;
        QJsonArray x, y;
        if (!in.value(unused) || !readAxisStream(in, count, 100, x) || !readAxisStream(in, count, 100, y))
            return false;
        trace[QStringLiteral("x")] = x;
        trace[QStringLiteral("y")] = y;
        if (version == 4) {
            qint32 channels;
            if (!in.value(channels))
                return false;
            for (qint32 c = 0; c < channels; ++c) {
                QString name;
                QJsonArray values;
                if (!in.value(unused) || !in.string(name) || !readAxisStream(in, count, 1, values))
                    return false;
                trace[name] = values;
            }
        }
        return true;
    }

    // Versions 0 to 2 hold plain pairs: 32-bit values when packing is 0, 16-bit values otherwise.
    qint32 packing;
    if (!in.value(packing))
        return false;
    const qint64 sampleSize = packing == 0 ? 8 : 4;
    // The whole block is checked before the arrays grow: 1000 samples at packing 0, for example,
    // need 8000 bytes left.
    if (qint64(count) * sampleSize > in.remaining())
        return false;
    QJsonArray x, y;
    for (qint32 i = 0; i < count; ++i) {
        if (packing == 0) {
            qint32 vx, vy;
            if (!in.value(vx) || !in.value(vy))
                return false;
            // Values are hundredths, so 1234 becomes 12.34.
            x.append(vx / 100.0);
            y.append(vy / 100.0);
        } else {
            qint16 vx, vy;
            if (!in.value(vx) || !in.value(vy))
                return false;
            x.append(vx / 100.0);
            y.append(vy / 100.0);
        }
    }
    trace[QStringLiteral("x")] = x;
    trace[QStringLiteral("y")] = y;
    return true;
}

// Versions 0 and 1 store missed as a 32-bit value and are never hidden. Version 2 stores missed in
// one byte, and version 3 adds a hidden byte. The shot index and date follow in every version, and
// from version 2 on an attribute list comes last.
bool ObsoleteFormatReader::readShot(Cursor& in, QJsonObject& shot)
{
    qint32 version;
    if (!in.expectClass(uuidShotClass) || !in.version(version, 3))
        return false;
    if (version <= 1) {
        qint32 missed;
        if (!in.value(missed))
            return false;
        shot[QStringLiteral("missed")] = missed != 0;
        shot[QStringLiteral("hidden")] = false;
    } else {
        quint8 missed, hidden = 0;
        if (!in.value(missed) || (version == 3 && !in.value(hidden)))
            return false;
        shot[QStringLiteral("missed")] = missed != 0;
        shot[QStringLiteral("hidden")] = hidden != 0;
    }
    qint32 index;
    qint64 timer;
    if (!in.value(index) || !in.oleDate(timer))
        return false;
    shot[QStringLiteral("shot_index")] = decimal(index);
    shot[QStringLiteral("timer")] = decimal(timer);
    if (version >= 2) {
        QJsonObject attributes;
        if (!readAttributes(in, attributes))
            return false;
        shot[QStringLiteral("attributes")] = attributes;
    }
    return true;
}

// A count, then name and variant pairs. A repeated name keeps its last value, and a negative count
// reads none.
bool ObsoleteFormatReader::readAttributes(Cursor& in, QJsonObject& object)
{
    qint32 count;
    if (!in.value(count))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        QJsonValue value;
        if (!in.string(name) || !readVariant(in, value))
            return false;
        object[name] = value;
    }
    return true;
}

// The 16-bit type code decides how many bytes follow and how the value is kept. Text stays a
// string, integers become decimal text, floats become numbers, a date becomes decimal
// milliseconds, and the 16-bit flag is true when nonzero. Any other code fails the read, since
// nothing tells how many bytes to skip.
bool ObsoleteFormatReader::readVariant(Cursor& in, QJsonValue& value)
{
    quint16 type;
    if (!in.value(type))
        return false;
    switch (type) {
    case 0:
    case 8: {
        QString s;
        if (!in.string(s))
            return false;
        value = s;
        return true;
    }
    case 2: {
        qint16 v;
        if (!in.value(v))
            return false;
        value = decimal(v);
        return true;
    }
    case 3:
    case 22: {
        qint32 v;
        if (!in.value(v))
            return false;
        value = decimal(v);
        return true;
    }
    case 4: {
        float v;
        if (!in.value(v))
            return false;
        value = double(v);
        return true;
    }
    case 5: {
        double v;
        if (!in.value(v))
            return false;
        value = v;
        return true;
    }
    case 7: {
        qint64 timer;
        if (!in.oleDate(timer))
            return false;
        value = decimal(timer);
        return true;
    }
    case 11: {
        qint16 v;
        if (!in.value(v))
            return false;
        value = v != 0;
        return true;
    }
    case 16: {
        qint8 v;
        if (!in.value(v))
            return false;
        value = decimal(v);
        return true;
    }
    case 17: {
        quint8 v;
        if (!in.value(v))
            return false;
        value = decimal(v);
        return true;
    }
    case 18: {
        quint16 v;
        if (!in.value(v))
            return false;
        value = decimal(v);
        return true;
    }
    case 19:
    case 23: {
        quint32 v;
        if (!in.value(v))
            return false;
        value = decimal(v);
        return true;
    }
    default:
        return false;
    }
}

// Decodes total values in blocks. In each block's header byte, the high nibble gives the size of
// the count that follows (1, 2 or 4 bytes), and the low nibble gives the kind of value. Kind 0
// writes NaN gaps; kinds 1 and 2 add signed 8- or 16-bit deltas to a running value; kind 3 stores
// absolute 32-bit values. Every value is divided by scale, and the running value starts at 0 for
// each stream.
bool ObsoleteFormatReader::readAxisStream(Cursor& in, qint32 total, double scale, QJsonArray& values)
{
    qint32 v = 0;
    quint32 produced = 0;
    const quint32 wanted = quint32(total);
    // The values are charged to the document's budget before decoding starts.
    if (qint64(wanted) > valueBudget)
        return false;
    valueBudget -= wanted;
    while (produced < wanted) {
        quint8 header;
        if (!in.value(header))
            return false;
        quint32 count;
        switch (header & 0xF0) {
        case 0x10: {
            quint8 c;
            if (!in.value(c))
                return false;
            count = c;
            break;
        }
        case 0x20: {
            quint16 c;
            if (!in.value(c))
                return false;
            count = c;
            break;
        }
        case 0x30:
            if (!in.value(count))
                return false;
            break;
        default:
            return false;
        }
        // The blocks must add up to exactly total, and a block that runs past it fails. A block
        // with a count of 0 is accepted and adds nothing.
        if (quint64(produced) + count > wanted)
            return false;

        const int kind = header & 0x0F;
        // A block's values must be in the stream before the array grows for them.
        static const int width[] = { 0, 1, 2, 4 };
        // For example, 300 values of kind 2 need 600 bytes left. Kind 0 needs none, since its NaNs
        // take no bytes.
        if (kind > 3 || qint64(count) * width[kind] > in.remaining())
            return false;
        for (quint32 i = 0; i < count; ++i) {
            switch (kind) {
            case 0:
                values.append(std::nan(""));
                break;
            case 1: {
                qint8 d;
                if (!in.value(d))
                    return false;
                // For example, a running value of 100 and a delta of -3 give 97, stored as 0.97 at
                // scale 100.
                v = qint32(quint32(v) + quint32(qint32(d))); // wraps like the recorder did
                values.append(v / scale);
                break;
            }
            case 2: {
                qint16 d;
                if (!in.value(d))
                    return false;
                v = qint32(quint32(v) + quint32(qint32(d)));
                values.append(v / scale);
                break;
            }
            case 3: {
                qint32 a;
                if (!in.value(a))
                    return false;
                // An absolute value also becomes the base for the deltas of later blocks.
                v = a;
                values.append(a / scale);
                break;
            }
            }
        }
        produced += count;
    }
    return true;
}
