/*
 * Checks that deserializeValues loads one value of each type in sampleValues and that damaged or
 * forged input fails, with nothing of it returned. The helpers at the top build raw blob bodies
 * byte by byte. body wraps one keyed value behind the header, picture and pngBytes make small
 * images, and put32 patches big-endian words at known offsets. The round-trip, truncation and
 * mutation tests reuse sampleValues, while forgedEntriesFail_data builds bodies whose sizes or
 * contents the reader must refuse. Bodies are compressed with qCompress before each read, because
 * the reader takes the same compressed form that serializeValues produces.
 */
#include "blobstream.h"
#include "storage/blobs.h"

#include <QBitArray>
#include <QBitmap>
#include <QBrush>
#include <QBuffer>
#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QColor>
#include <QColorSpace>
#include <QCursor>
#include <QDataStream>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLocale>
#include <QMatrix4x4>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QPolygon>
#include <QQuaternion>
#include <QRandomGenerator>
#include <QRegExp>
#include <QRegion>
#include <QRegularExpression>
#include <QTest>
#include <QTextFormat>
#include <QTimeZone>
#include <QTransform>
#include <QUrl>
#include <QUuid>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <functional>

// Values blobs hold whatever the program or a plug-in put in a value hash, so every type the
// stream reader reads must load, and every size inside one must be checked before it is used.
// These tests need a GUI application: pixmaps, cursors and icons exist only there.

namespace {

using blobstream::streamed;

// A values body with one key holding the value, as the blob writer lays it out.
QByteArray body(const std::function<void(QDataStream&)>& value)
{
    // Two header words, an entry count of 1 and the key k come first; the callback then writes the
    // value's type, null flag and data.
    return streamed([&](QDataStream& s) {
        // Header 8 bytes, count 4, key 6 (a 4-byte length plus one UTF-16 unit): the value starts
        // at byte 18, the offset the forged rows build on.
        s << qint32(0x0A0B0C0D) << qint32(15) << quint32(1) << QStringLiteral("k");
        value(s);
    });
}

// Red with one green pixel at the origin, so a decoded image that lost or shifted pixels no longer
// compares equal.
QImage picture(int w, int h, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    image.fill(Qt::red);
    image.setPixelColor(0, 0, QColor(Qt::green));
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    // Drops the four bytes streamed ahead of the image data, leaving the encoded picture itself
    // for the header patch further down.
    return streamed([&](QDataStream& s) { s << image; }).mid(4);
}

// Sets a big-endian 32-bit word.
void put32(QByteArray& bytes, int at, quint32 v)
{
    // Most significant byte first, matching QDataStream's default big-endian order, so a patched
    // word reads back as v.
    bytes[at] = char(v >> 24);
    bytes[at + 1] = char(v >> 16);
    bytes[at + 2] = char(v >> 8);
    bytes[at + 3] = char(v);
}

} // namespace

// One value of every type the stream reader reads, named.
static QVector<QPair<const char*, QVariant>> sampleValues()
{
    QVector<QPair<const char*, QVariant>> values;

    // Gradients, a dashed pen drawing with a gradient, a text format holding a list property, a
    // two-mode icon and a two-rectangle region are built first because each needs more than one
    // call.
    QLinearGradient linear(0, 0, 10, 5);
    linear.setColorAt(0, Qt::red);
    linear.setColorAt(0.5, Qt::green);
    linear.setColorAt(1, Qt::blue);
    QRadialGradient radial(1, 2, 5, 3, 4);
    radial.setColorAt(0.2, Qt::yellow);
    QConicalGradient conical(1, 2, 30);
    QPen dashed(QBrush(linear), 2.5);
    dashed.setDashPattern({ 1, 2, 3, 4 });
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setProperty(QTextFormat::UserProperty, QVariantList { 1, QStringLiteral("x") });
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(picture(4, 4)));
    icon.addPixmap(QPixmap::fromImage(picture(8, 8)), QIcon::Disabled);
    QRegion region = QRegion(QRect(0, 0, 5, 5)) + QRegion(QRect(10, 10, 2, 2));

    values.append({ "colour", QVariant(QColor(10, 20, 30, 40)) });
    values.append({ "font", QVariant(QFont(QStringLiteral("Sans"), 12, QFont::Bold, true)) });
    values.append({ "solid brush", QVariant(QBrush(Qt::red, Qt::Dense4Pattern)) });
    values.append({ "linear gradient brush", QVariant(QBrush(linear)) });
    values.append({ "radial gradient brush", QVariant(QBrush(radial)) });
    values.append({ "conical gradient brush", QVariant(QBrush(conical)) });
    values.append({ "texture brush", QVariant(QBrush(picture(3, 2))) });
    values.append({ "dashed gradient pen", QVariant(dashed) });
    values.append({ "palette", QVariant(QPalette(Qt::darkCyan)) });
    values.append({ "key sequence", QVariant(QKeySequence(QStringLiteral("Ctrl+A, B, Alt+C"))) });
    values.append({ "text length", QVariant(QTextLength(QTextLength::PercentageLength, 50)) });
    values.append({ "text format", QVariant::fromValue<QTextFormat>(bold) });
    values.append({ "matrix", QVariant(QMatrix(1, 2, 3, 4, 5, 6)) });
    values.append({ "transform", QVariant(QTransform(1, 2, 3, 4, 5, 6, 7, 8, 9)) });
    values.append({ "4x4 matrix", QVariant(QMatrix4x4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16)) });
    values.append({ "2D vector", QVariant(QVector2D(1, 2)) });
    values.append({ "3D vector", QVariant(QVector3D(1, 2, 3)) });
    values.append({ "4D vector", QVariant(QVector4D(1, 2, 3, 4)) });
    values.append({ "quaternion", QVariant(QQuaternion(1, 2, 3, 4)) });
    values.append({ "polygon", QVariant(QPolygon(QVector<QPoint> { { 1, 2 }, { 3, 4 }, { 5, 6 } })) });
    values.append({ "real polygon", QVariant(QPolygonF(QVector<QPointF> { { 1.5, 2 }, { 3, 4.25 } })) });
    values.append({ "region", QVariant(region) });
    values.append({ "combined region", QVariant(region.xored(QRegion(QRect(1, 1, 30, 3), QRegion::Ellipse))) });
    values.append({ "empty region", QVariant(QRegion()) });
    values.append({ "ellipse region", QVariant(QRegion(QRect(-100, 20, 200, 150), QRegion::Ellipse)) });
    // Translated a million units each way, well inside the int range, so the value is large yet
    // valid.
    values.append({ "translated region", QVariant(QRegion(QRect(0, 0, 40, 30)).translated(1000000, -1000000)) });
    values.append({ "image", QVariant(picture(5, 3)) });
    values.append({ "grey image", QVariant(picture(7, 2, QImage::Format_Grayscale8)) });
    // The null image and the null icon test the empty forms beside the filled ones.
    values.append({ "null image", QVariant(QImage()) });
    values.append({ "pixmap", QVariant(QPixmap::fromImage(picture(6, 6))) });
    values.append({ "bitmap", QVariant(QBitmap::fromImage(picture(8, 8, QImage::Format_Mono))) });
    values.append({ "cursor shape", QVariant(QCursor(Qt::CrossCursor)) });
    values.append({ "pixmap cursor", QVariant(QCursor(QPixmap::fromImage(picture(16, 16)), 3, 4)) });
    values.append({ "icon", QVariant(icon) });
    values.append({ "null icon", QVariant(QIcon()) });
    values.append({ "colour space", QVariant(QColorSpace(QColorSpace::SRgb)) });
    values.append({ "locale", QVariant(QLocale(QLocale::German, QLocale::Austria)) });
    values.append({ "wildcard", QVariant(QRegExp(QStringLiteral("a*b"), Qt::CaseInsensitive, QRegExp::Wildcard)) });
    values.append({ "regular expression",
        QVariant(QRegularExpression(QStringLiteral("^a+$"), QRegularExpression::MultilineOption)) });
    values.append({ "json number", QVariant(QJsonValue(3.5)) });
    values.append({ "json text", QVariant(QJsonValue(QStringLiteral("t"))) });
    values.append({ "json object", QVariant(QJsonObject { { "a", 1 }, { "b", QJsonArray { true } } }) });
    values.append({ "json array", QVariant(QJsonArray { 1, 2 }) });
    values.append({ "json document", QVariant(QJsonDocument(QJsonArray { 1 })) });
    // The null QByteArray in the list checks that an empty element survives next to non-empty
    // ones.
    values.append({ "byte array list", QVariant::fromValue(QByteArrayList { "a", "bc", QByteArray() }) });
    values.append({ "cbor value", QVariant::fromValue(QCborValue(5)) });
    values.append({ "cbor array", QVariant::fromValue(QCborArray { 1, QStringLiteral("x") }) });
    values.append({ "cbor map", QVariant::fromValue(QCborMap { { 1, 2 } }) });
    values.append({ "cbor simple type", QVariant::fromValue(QCborSimpleType(5)) });
    values.append({ "time in a zone",
        QVariant(QDateTime(QDate(2020, 6, 1), QTime(12, 0), QTimeZone(QByteArrayLiteral("Europe/Berlin")))) });
    values.append({ "time in a custom zone",
        QVariant(QDateTime(QDate(2020, 6, 1), QTime(12, 0),
            QTimeZone(QByteArrayLiteral("Range"), 3600, QStringLiteral("Range time"), QStringLiteral("RT")))) });
    values.append(
        { "time with offset", QVariant(QDateTime(QDate(2020, 6, 1), QTime(12, 0), Qt::OffsetFromUTC, 7200)) });
    values.append({ "bit array", QVariant(QBitArray(11, true)) });
    values.append({ "url", QVariant(QUrl(QStringLiteral("file:///tmp/a b"))) });
    values.append({ "uuid", QVariant(QUuid(QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"))) });
    values.append({ "long", QVariant::fromValue(long(-5)) });
    values.append({ "signed char", QVariant::fromValue<signed char>(-3) });
    values.append({ "null pointer", QVariant::fromValue(nullptr) });
    // The reader meets GUI types inside a container here as well as at top level.
    values.append({ "list of gui values", QVariant(QVariantList { QColor(Qt::red), QFont(), QPolygon(3) }) });
    return values;
}

// Each _data slot fills the table its test fetches from, one row per case.
class TestValueTypes : public QObject {
    Q_OBJECT

private slots:
    void everyStreamedTypeLoads_data();
    void everyStreamedTypeLoads();
    void truncatedEntriesFail_data();
    void truncatedEntriesFail();
    void forgedEntriesFail_data();
    void forgedEntriesFail();
    void mutatedBlobsReadSafely();
};

void TestValueTypes::everyStreamedTypeLoads_data()
{
    QTest::addColumn<QVariant>("value");
    // Row names come from sampleValues, so a failure names the type that broke.
    for (const auto& sample : sampleValues())
        QTest::newRow(sample.first) << sample.second;
}

// Three copies and a number around the value: a walk that is off by one byte anywhere loses the
// entries after it, so the read fails or the values differ.
void TestValueTypes::everyStreamedTypeLoads()
{
    QFETCH(QVariant, value);
    // Five entries, with the value under three keys and plain ints between them.
    const QHash<QString, QVariant> values { { QStringLiteral("a"), value }, { QStringLiteral("b"), 7 },
        { QStringLiteral("c"), value }, { QStringLiteral("d"), value }, { QStringLiteral("e"), -1 } };
    bool ok = false;
    const QHash<QString, QVariant> back = deserializeValues(serializeValues(values), ok);
    QVERIFY(ok);
    QCOMPARE(back.size(), values.size());
    QCOMPARE(back.value(QStringLiteral("b")), QVariant(7));
    QCOMPARE(back.value(QStringLiteral("e")), QVariant(-1));
    for (const char* key : { "a", "c", "d" }) {
        const QVariant v = back.value(QLatin1String(key));
        // The type is checked first, so a value that loads as another type fails here, before the
        // byte comparison.
        QCOMPARE(v.userType(), value.userType());
        // Pixmaps, cursors and icons compare by identity; the stream round trip compares the rest.
        const QByteArray written = streamed([&](QDataStream& s) { s << value; });
        QCOMPARE(streamed([&](QDataStream& s) { s << v; }), written);
    }
}

void TestValueTypes::truncatedEntriesFail_data()
{
    // Reuses the same rows, so every sample value is also cut.
    everyStreamedTypeLoads_data();
}

// An entry cut anywhere fails the whole blob, and nothing of it is returned.
void TestValueTypes::truncatedEntriesFail()
{
    QFETCH(QVariant, value);
    const QByteArray full = body([&](QDataStream& s) { s << value; });
    bool ok = false;
    // The uncut body must load, which shows the cuts below fail because of the cut and not because
    // of the body.
    QVERIFY(!deserializeValues(qCompress(full, 1), ok).isEmpty());
    QVERIFY(ok);
    // The first cut keeps the header, count and key but none of the value; the last drops only the
    // final byte, since len stays below full.size().
    const int valueStart = 16 + 2; // header, count, key
    for (int len = valueStart; len < full.size(); ++len) {
        const QHash<QString, QVariant> back = deserializeValues(qCompress(full.left(len), 1), ok);
        QVERIFY2(
            !ok && back.isEmpty(), qPrintable(QStringLiteral("cut after %1 of %2 bytes").arg(len).arg(full.size())));
    }
}

void TestValueTypes::forgedEntriesFail_data()
{
    QTest::addColumn<QByteArray>("body");

    QLinearGradient linear(0, 0, 1, 1);
    linear.setColorAt(0, Qt::red);
    // Offset 18 + 5 + 1 + 11 + 16 = 51; 500 million stops are promised while the body holds one.
    QByteArray gradient = body([&](QDataStream& s) { s << QVariant(QBrush(linear)); });
    // type, null flag, style, colour, four ints: then the stop count
    put32(gradient, 18 + 5 + 1 + 11 + 16, 500000000);
    QTest::newRow("gradient with 500 million stops") << gradient;

    QPen pen(Qt::red);
    pen.setDashPattern({ 1, 2 });
    // Offset 82; 1 billion dashes are promised against the two written.
    QByteArray dashes = body([&](QDataStream& s) { s << QVariant(pen); });
    // style, cosmetic, width, solid brush (48), miter limit: then the dash count
    put32(dashes, 18 + 5 + 2 + 1 + 4 + 48 + 4, 1000000000);
    QTest::newRow("pen with 1 billion dashes") << dashes;

    // Only one point's two coordinates follow a count of 1 billion.
    QTest::newRow("polygon of 1 billion points") << body([](QDataStream& s) {
        s << quint32(QMetaType::QPolygon) << qint8(0) << quint32(1000000000) << qint32(1) << qint32(2);
    });
    QTest::newRow("region of 200 million rectangles") << body([](QDataStream& s) {
        // The commands promise 200 million rectangles and carry a single empty one.
        const QByteArray commands = streamed([](QDataStream& r) { r << qint32(10) << quint32(200000000) << QRect(); });
        s << quint32(QMetaType::QRegion) << qint8(0) << commands;
    });
    QTest::newRow("region polygon of 1 billion points") << body([](QDataStream& s) {
        const QByteArray commands = streamed([](QDataStream& r) { r << qint32(3) << quint32(1000000000); });
        s << quint32(QMetaType::QRegion) << qint8(0) << commands;
    });
    // Qt reads a region by building each shape: a large ellipse or polygon, or many rectangles,
    // take seconds to minutes, and coordinates near the integer range overflow Qt's arithmetic.
    const auto region = [](const std::function<void(QDataStream&)>& commands) {
        // Wraps a command stream as a region entry: type, null flag and the commands as one byte
        // array.
        return body([&](QDataStream& s) { s << quint32(QMetaType::QRegion) << qint8(0) << streamed(commands); });
    };
    // ellipseRegion writes the whole entry itself, so these rows go through body directly rather
    // than region.
    QTest::newRow("region ellipse of 65535 units") << body([](QDataStream& s) { blobstream::ellipseRegion(s, 65535); });
    QTest::newRow("region ellipse of 5000 units") << body([](QDataStream& s) { blobstream::ellipseRegion(s, 5000); });
    QTest::newRow("region polygon 65535 units high") << region([](QDataStream& r) {
        // The three points span 0 to 65534 vertically, the full 16-bit range.
        r << qint32(3) << QPolygon(QVector<QPoint> { { 0, 0 }, { 10, 32767 }, { 0, 65534 } });
    });
    // x = 2147483000 is 647 below INT_MAX (2147483647), so the right edge sits at the limit of
    // int.
    QTest::newRow("region rectangle beyond the coordinate range")
        << region([](QDataStream& r) { r << qint32(1) << QRect(2147483000, 0, 10, 10); });
    QTest::newRow("region translated beyond the coordinate range") << region([](QDataStream& r) {
        r << qint32(1) << QRect(0, 0, 10, 10);
        // 3000 moves of 1,000,000 add up to 3,000,000,000, beyond INT_MAX.
        for (int i = 0; i < 3000; ++i)
            r << qint32(5) << QPoint(1000000, 0);
    });
    QTest::newRow("region of 5000 rectangles") << region([](QDataStream& r) {
        r << qint32(10) << quint32(5000);
        // Positions taken mod 997 and mod 991 scatter 5000 small rectangles so that few merge,
        // keeping the union large.
        for (int i = 0; i < 5000; ++i)
            r << QRect(i * 3 % 997, i * 7 % 991, 2, 2);
    });
    QTest::newRow("regions of three ellipses of 4000 units") << body([](QDataStream& s) {
        const QByteArray commands = streamed([](QDataStream& r) {
            // Three separate ellipse commands in one stream.
            for (int i = 0; i < 3; ++i)
                r << qint32(2) << QRect(0, 0, 4000, 4000);
        });
        s << quint32(QMetaType::QRegion) << qint8(0) << commands;
    });
    QTest::newRow("union of ellipses of 4000 units") << region([](QDataStream& r) {
        const QByteArray ellipse = streamed([](QDataStream& e) { e << qint32(2) << QRect(0, 0, 4000, 4000); });
        // A union whose second operand is itself a union of two ellipses, so the reader must
        // recurse into nested commands.
        r << qint32(6) << ellipse << streamed([&](QDataStream& u) { u << qint32(6) << ellipse << ellipse; });
    });
    // A zone that Qt does not know is kept as an invalid zone, which crashes the next write.
    QTest::newRow("time in an unknown zone") << body(blobstream::unknownZoneTime);
    QTest::newRow("text format of 1 billion properties") << body(
        [](QDataStream& s) { s << quint32(QMetaType::QTextFormat) << qint8(0) << qint32(1) << quint32(1000000000); });
    QTest::newRow("nested variants beyond any real depth") << body([](QDataStream& s) {
        // Forty nested one-element lists before a plain int, a depth the reader is expected to
        // refuse.
        for (int i = 0; i < 40; ++i)
            s << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
        s << quint32(QMetaType::Int) << qint8(0) << qint32(1);
    });

    // 30000 × 30000 pixels promised by a header whose data could hold a few pixels.
    QByteArray png = pngBytes(picture(2, 2));
    // Offsets 16 and 20 are the IHDR width and height, after the 8-byte PNG signature and the
    // chunk's length and type words.
    put32(png, 16, 30000);
    put32(png, 20, 30000);
    QTest::newRow("image header larger than its data") << body([&](QDataStream& s) {
        s << quint32(QMetaType::QImage) << qint8(0);
        // Raw bytes follow the null flag directly, with no length prefix.
        s.writeRawData(png.constData(), png.size());
    });
    const QByteArray bmp = [] {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        // Encoded through a QBuffer into memory, so no file is written.
        picture(2, 2).save(&buffer, "BMP");
        return out;
    }();
    QTest::newRow("image that is not a PNG") << body([&](QDataStream& s) {
        // BMP bytes stand where the reader expects its image data.
        s << quint32(QMetaType::QImage) << qint8(0) << qint32(1);
        s.writeRawData(bmp.constData(), bmp.size());
    });
    // A custom curve's function address would be called when the curve is evaluated.
    QTest::newRow("easing curve") << body([](QDataStream& s) {
        s << quint32(QMetaType::QEasingCurve) << qint8(0) << quint8(0) << quint64(0x401000) << false;
    });
    // An icon entry without a pixmap names a file that the icon would open.
    QTest::newRow("icon naming a file") << body([](QDataStream& s) {
        s << quint32(QMetaType::QIcon) << qint8(0) << QStringLiteral("QPixmapIconEngine") << qint32(1) << qint32(0)
          << QStringLiteral("/etc/passwd") << QSize(16, 16) << quint32(0) << quint32(0);
    });
    QTest::newRow("icon of a plug-in engine") << body([](QDataStream& s) {
        s << quint32(QMetaType::QIcon) << qint8(0) << QStringLiteral("svg") << QByteArray("<svg/>");
    });
    // A type id of QMetaType::User followed by a type name, which the row expects to be refused.
    QTest::newRow("unregistered user type") << body(
        [](QDataStream& s) { s << quint32(QMetaType::User) << qint8(0) << QByteArray("KavriSecret") << qint32(1); });
}

void TestValueTypes::forgedEntriesFail()
{
    QFETCH(QByteArray, body);
    // ok starts true, so the test shows that the reader clears it.
    bool ok = true;
    QVERIFY(deserializeValues(qCompress(body, 1), ok).isEmpty());
    QVERIFY(!ok);
}

// Seeded mutations of a blob that holds every kind of entry: whatever the bytes say, a read either
// succeeds or fails cleanly. Run under the sanitizers, this also catches a walk that lets the
// stream reader allocate from a forged size or read past the data.
void TestValueTypes::mutatedBlobsReadSafely()
{
    QHash<QString, QVariant> values;
    for (const auto& sample : sampleValues())
        values.insert(QString::fromLatin1(sample.first), sample.second);
    // serializeValues returns compressed bytes; uncompressing gives the raw body to mutate.
    const QByteArray original = qUncompress(serializeValues(values));
    // More than 1000 bytes, so random offsets land in many different entries.
    QVERIFY(original.size() > 1000);
    bool ok = false;
    QCOMPARE(deserializeValues(qCompress(original, 1), ok).size(), values.size());
    QVERIFY(ok);

    // Boundary values for sizes and counts: zero, one, small, the 8- and 16-bit limits, INT_MAX,
    // the sign bit and the top of the unsigned range.
    const quint32 words[] = { 0, 1, 4, 0x7F, 0xFF, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF };
    int succeeded = 0;
    // The image decoder complains about every damaged picture; those complaints are expected here.
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        // Seeding with the loop index makes each failing case reproducible from its seed.
        QRandomGenerator rng(seed);
        QByteArray body = original;
        // One to four edits per blob, each one a bit flip, a word overwrite, a truncation or the
        // removal of 1 to 16 bytes.
        const int edits = 1 + int(rng.bounded(4));
        for (int e = 0; e < edits; ++e) {
            // Offsets start at 8, so the two header words stay intact and the edits reach the
            // entries.
            const int at = 8 + int(rng.bounded(quint32(body.size() - 8)));
            switch (rng.bounded(4)) {
            case 0:
                body[at] = char(body[at] ^ (1 << rng.bounded(8)));
                break;
            case 1:
                // Overwrites only where four bytes fit, leaving a shorter tail alone.
                if (at + 4 <= body.size())
                    put32(body, at, words[rng.bounded(quint32(sizeof(words) / sizeof(words[0])))]);
                break;
            case 2:
                body.truncate(at);
                break;
            default:
                body.remove(at, int(rng.bounded(16)) + 1);
                break;
            }
        }
        const QHash<QString, QVariant> back = deserializeValues(qCompress(body, 1), ok);
        // Either outcome is allowed, but a failed read must return nothing.
        QVERIFY(ok || back.isEmpty());
        // Counts successful reads for the bound after the loop: no successes would suggest every
        // blob is refused, all successes that the edits never hit a checked size.
        succeeded += ok ? 1 : 0;
    }
    // Restores the handler saved before the loop, so messages after this test are shown again.
    qInstallMessageHandler(previous);
    // Some mutations only change a value; the rest are refused.
    QVERIFY(succeeded > 0 && succeeded < 3000);
}

QTEST_MAIN(TestValueTypes)
#include "tst_valuetypes.moc"
