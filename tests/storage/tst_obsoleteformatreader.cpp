/*
 * Tests ObsoleteFormatReader on legacy binary documents built with the Writer and Document
 * helpers. Each document is stored as a named stream inside a compound document file in a
 * temporary directory. Each slot writes a fresh file through file() and runs read(). It then
 * inspects the JSON from document(), or checks that read() failed and left document() null.
 * withRawTrace and withRawAttributes wrap one hand-written trace record or attribute list in an
 * otherwise fixed document, so a case can vary just that part. initTestCase pins the time zone
 * because OLE dates become timers in local time.
 */
#include "legacydocument.h"
#include "storage/obsoleteformatreader.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <ctime>

using namespace legacy;

namespace {

// A document of one aiming whose trace record is given raw (class and version included).
QByteArray withRawTrace(const QByteArray& traceRecord)
{
    // Fixed prefix: format 2, a name, an aiming collection of version 2 holding one aiming with
    // event AR10, then the aiming record and its attribute record. The given trace record follows
    // unchanged, then zero shots and zero document attributes.
    Writer w;
    w.i32(2).str(QStringLiteral("Anna"));
    w.guid(aimingCollectionClass).i32(2).i32(1).str(QStringLiteral("AR10"));
    w.guid(aimingClass).i32(2);
    w.guid(attrClass).i32(2).str(QString()).f64(43831.5).f64(43831.5).i32(100).i32(50).u8(1).i32(0);
    w.raw(traceRecord);
    w.i32(0); // shots
    w.i32(0); // document attributes
    return w.bytes;
}

// A document of one aiming without samples whose aiming attribute list is given raw.
QByteArray withRawAttributes(const QByteArray& attributeList)
{
    // Same prefix as withRawTrace up to the attribute record, whose attribute list is inserted
    // raw; a version 3 trace with first index 0 and no samples follows.
    Writer w;
    w.i32(2).str(QStringLiteral("Anna"));
    w.guid(aimingCollectionClass).i32(2).i32(1).str(QStringLiteral("AR10"));
    w.guid(aimingClass).i32(2);
    w.guid(attrClass).i32(2).str(QString()).f64(43831.5).f64(43831.5).i32(100).i32(50).u8(1).raw(attributeList);
    w.guid(traceClass).i32(3).i32(0).i32(0);
    w.i32(0);
    w.i32(0);
    return w.bytes;
}

// Three samples and one shot at index 2. The reader divides the stored integers by 100, so 250
// becomes 2.5.
Document simpleDocument()
{
    Document d;
    Aiming a;
    a.x = { 100, 250, -300 };
    a.y = { 0, -100, 50 };
    a.shots = { Shot { false, false, 2, 43831.5 } };
    d.aimings = { a };
    d.attributes = { { QStringLiteral("comments"), QStringLiteral("windy") } };
    return d;
}

// Builds runs of expected serie indices, such as ten copies of "0".
QStringList repeated(int n, const char* text)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QString::fromLatin1(text);
    return list;
}

} // namespace

class TestObsoleteFormatReader : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Incremented before each write, so every call to file() gets a new path.
    int fileCounter = 0;

    QString file(const QByteArray& contents, const QString& stream = QStringLiteral("Contents"))
    {
        const QString path = dir.filePath(QStringLiteral("doc%1.kavri").arg(++fileCounter));
        // qFatal ends the run, since no case can go on without its file.
        if (!writeDocument(path, contents, stream))
            qFatal("cannot write a compound document");
        return path;
    }

    // On failure it records the test failure and returns an empty object; the caller keeps
    // running, so its lookups yield empty values and its comparisons fail too.
    QJsonObject readOk(const QByteArray& contents)
    {
        ObsoleteFormatReader reader(file(contents));
        if (!reader.read()) {
            QTest::qFail("read() failed", __FILE__, __LINE__);
            return {};
        }
        return reader.document().object();
    }

private slots:
    void initTestCase()
    {
        // Legacy dates are local times: pin the zone so every run gives the same timers.
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C runtime reread TZ after the environment change.
        tzset();
        QVERIFY(dir.isValid());
    }

    void readsWholeDocument()
    {
        const QString path = file(contents(simpleDocument()));
        ObsoleteFormatReader reader(path);
        QVERIFY(reader.read());
        const QJsonObject root = reader.document().object();
        QCOMPARE(root["path"].toString(), path);
        QCOMPARE(root["format"].toString(), QStringLiteral("2"));
        QCOMPARE(root["name"].toString(), QStringLiteral("Anna"));
        QCOMPARE(root["event"].toString(), QStringLiteral("AR10"));
        // Event AR10 yields this target, caliber 4.5 and distance 10, though the document stores
        // only the event code.
        QCOMPARE(root["target"].toString(), QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"));
        QCOMPARE(root["caliber"].toDouble(), 4.5);
        QCOMPARE(root["distance"].toDouble(), 10.0);
        QCOMPARE(root["sample_rate"].toString(), QStringLiteral("100"));
        QCOMPARE(root["F"].toString(), QStringLiteral("50"));
        QCOMPARE(root["attributes"].toObject()["comments"].toString(), QStringLiteral("windy"));

        const QJsonObject aiming = root["aimings"].toArray().at(0).toObject();
        const QJsonObject attributes = aiming["attributes"].toObject();
        QCOMPARE(attributes["match"].toBool(), true);
        // timer_start is the decimal string of timerFromOleDate applied to the date in the
        // attribute record.
        QCOMPARE(
            attributes["timer_start"].toString(), QString::number(ObsoleteFormatReader::timerFromOleDate(43831.5)));
        const QJsonObject trace = aiming["trace"].toObject();
        QCOMPARE(trace["first_index"].toString(), QStringLiteral("0"));
        // Stored values 100, 250 and -300 come back divided by 100.
        QCOMPARE(trace["x"].toArray(), (QJsonArray { 1.0, 2.5, -3.0 }));
        QCOMPARE(trace["y"].toArray(), (QJsonArray { 0.0, -1.0, 0.5 }));
        const QJsonObject shot = aiming["shots"].toArray().at(0).toObject();
        QCOMPARE(shot["missed"].toBool(), false);
        QCOMPARE(shot["hidden"].toBool(), false);
        QCOMPARE(shot["shot_index"].toString(), QStringLiteral("2"));
        QCOMPARE(shot["serie_index"].toString(), QStringLiteral("0"));

        // The readers stay open until clean(); clean() drops the result.
        reader.clean();
        QVERIFY(reader.document().isNull());
    }

    // Each row gives stream contents and a stream name; an empty name stands for a plain file that
    // is not a compound document at all.
    void rejectsBrokenDocuments_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("stream");
        const QString c = QStringLiteral("Contents");
        const QByteArray good = contents(simpleDocument());

        Document format11 = simpleDocument();
        format11.format = 11;
        Document lowerCaseEvent = simpleDocument();
        lowerCaseEvent.event = QStringLiteral("ar10");

        QByteArray badGuid = good;
        // Flips the low bit of the first byte where the aiming class GUID first occurs, so that
        // record's class no longer matches.
        const int at = badGuid.indexOf(Writer().guid(aimingClass).bytes);
        badGuid[at] = char(badGuid[at] ^ 1);

        QTest::newRow("not a compound document") << QByteArray() << QString();
        QTest::newRow("no Contents stream") << good << QStringLiteral("Other");
        QTest::newRow("format above 10") << contents(format11) << c;
        // The event code AR10 written in lower case is refused.
        QTest::newRow("event code compared case-sensitively") << contents(lowerCaseEvent) << c;
        QTest::newRow("wrong record class") << badGuid << c;
        // One extra byte after the document and one byte missing from its end are both refused, so
        // the stream must be read exactly to its end.
        QTest::newRow("one trailing byte") << good + QByteArray(1, '\0') << c;
        QTest::newRow("stream cut short") << good.left(good.size() - 1) << c;
        QTest::newRow("empty stream") << QByteArray() << c;
        // The stream stops right after an aiming record of version 3, which is refused.
        QTest::newRow("aiming version 3") << Writer()
                                                 .i32(2)
                                                 .str("A")
                                                 .guid(aimingCollectionClass)
                                                 .i32(2)
                                                 .i32(1)
                                                 .str("AR10")
                                                 .guid(aimingClass)
                                                 .i32(3)
                                                 .bytes
                                          << c;
        QTest::newRow("collection version 3")
            << Writer().i32(2).str("A").guid(aimingCollectionClass).i32(3).i32(0).str("AR10").i32(0).bytes << c;
        // Name length fields that are zero, odd, or far beyond the two bytes that follow are all
        // refused.
        QTest::newRow("name of zero bytes") << Writer().i32(2).u32(0).bytes << c;
        QTest::newRow("name of odd length") << Writer().i32(2).str("A", 3).bytes << c;
        QTest::newRow("name longer than the stream") << Writer().i32(2).u32(0x7FFFFFFE).u16(65).bytes << c;
        QTest::newRow("unsupported variant type")
            << withRawAttributes(Writer().i32(1).str("a").u16(9).i32(0).bytes) << c;
        // A count of 0x7FFFFFFF with no entries after it must fail rather than reserve room for
        // them.
        QTest::newRow("attribute count beyond the stream") << withRawAttributes(Writer().i32(0x7FFFFFFF).bytes) << c;
        QTest::newRow("axis block with bad header")
            << withRawTrace(Writer().guid(traceClass).i32(3).i32(0).i32(2).u8(0).u8(0x41).u8(2).i8(1).i8(1).bytes) << c;
        QTest::newRow("axis block of unknown kind")
            << withRawTrace(Writer().guid(traceClass).i32(3).i32(0).i32(1).u8(0).u8(0x14).u8(1).i8(1).bytes) << c;
        QTest::newRow("axis blocks overshooting the total")
            << withRawTrace(Writer().guid(traceClass).i32(3).i32(0).i32(1).u8(0).u8(0x11).u8(2).i8(1).i8(1).bytes) << c;
        QTest::newRow("trace version 5") << withRawTrace(Writer().guid(traceClass).i32(5).i32(0).i32(0).bytes) << c;
        // A version 2 trace that claims 0x7FFFFFFF samples while the stream ends is refused.
        QTest::newRow("sample count beyond the stream")
            << withRawTrace(Writer().guid(traceClass).i32(2).i32(0).i32(0x7FFFFFFF).i32(0).bytes) << c;
        // A gap needs no stream bytes, so its size is bounded on its own.
        QTest::newRow("gap of two billion samples") << withRawTrace(
            Writer().guid(traceClass).i32(3).i32(0).i32(0x7FFFFFFF).u8(0).u8(0x30).u32(0x7FFFFFFF).bytes)
                                                    << c;
    }

    void rejectsBrokenDocuments()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, stream);
        QString path;
        // An empty stream name writes plain text, so the file is not a compound document;
        // otherwise the contents go into the named stream.
        if (stream.isEmpty()) {
            path = dir.filePath(QStringLiteral("plain%1.kavri").arg(++fileCounter));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("this is not a compound document");
        } else {
            path = file(contents, stream);
        }
        ObsoleteFormatReader reader(path);
        QVERIFY(!reader.read());
        // A failed read must also leave no partial result behind.
        QVERIFY(reader.document().isNull());
    }

    void missingFileFails()
    {
        ObsoleteFormatReader reader(dir.filePath(QStringLiteral("absent.kavri")));
        // A path that does not exist makes read() fail.
        QVERIFY(!reader.read());
    }

    void streamNameIsCaseInsensitive()
    {
        // A stream named CONTENTS is found as Contents.
        ObsoleteFormatReader reader(file(contents(simpleDocument()), QStringLiteral("CONTENTS")));
        QVERIFY(reader.read());
    }

    void axisStreams_data()
    {
        QTest::addColumn<QByteArray>("xStream");
        QTest::addColumn<QVector<double>>("expected"); // NaN for a gap

        const double nan = std::nan("");
        // Deltas 100 and -50 run to 100 and 50, read as 1.0 and 0.5; the gap block then adds one
        // NaN.
        QTest::newRow("byte deltas then a gap")
            << Writer().u8(0x11).u8(2).i8(100).i8(-50).u8(0x10).u8(1).bytes << QVector<double> { 1.0, 0.5, nan };
        // Deltas 1000, -3000 and 2500 run to 1000, -2000 and 500, which read as 10, -20 and 5.
        QTest::newRow("word deltas with 16-bit count")
            << Writer().u8(0x22).u16(3).i16(1000).i16(-3000).i16(2500).bytes << QVector<double> { 10.0, -20.0, 5.0 };
        // The absolute value -700 resets the running value to -7.0; two deltas of 100 then give
        // -6.0 and -5.0.
        QTest::newRow("absolute values set the running value")
            << Writer().u8(0x13).u8(1).i32(-700).u8(0x11).u8(2).i8(100).i8(100).bytes
            << QVector<double> { -7.0, -6.0, -5.0 };
        // The zero-length delta block adds nothing; deltas 1, 2 and 3 then run to 1, 3 and 6,
        // giving 0.01, 0.03 and 0.06.
        QTest::newRow("empty delta block is allowed")
            << Writer().u8(0x11).u8(0).u8(0x31).u32(3).i8(1).i8(2).i8(3).bytes << QVector<double> { 0.01, 0.03, 0.06 };
    }

    void axisStreams()
    {
        QFETCH(QByteArray, xStream);
        QFETCH(QVector<double>, expected);
        Writer trace;
        // Trace version 3 with first index 7 and as many samples as expected. The x stream is
        // placed raw, and y is one gap block that covers every sample.
        trace.guid(traceClass).i32(3).i32(7).i32(expected.size()).u8(0).raw(xStream);
        trace.u8(0x10).u8(quint8(expected.size())); // y: all gaps
        const QJsonObject t = readOk(withRawTrace(trace.bytes))["aimings"].toArray()[0].toObject()["trace"].toObject();
        QCOMPARE(t["first_index"].toString(), QStringLiteral("7"));
        const QJsonArray x = t["x"].toArray();
        QCOMPARE(x.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(x[i].isDouble()); // gaps stay numbers (NaN), not nulls
            if (std::isnan(expected[i]))
                QVERIFY(std::isnan(x[i].toDouble()));
            else
                QCOMPARE(x[i].toDouble(), expected[i]);
        }
        // The all-gap y axis also reads back as NaN.
        QVERIFY(std::isnan(t["y"].toArray()[0].toDouble()));
    }

    void traceVariants()
    {
        // Version 2 with packing 1: 16-bit pairs per sample.
        QJsonObject t = readOk(withRawTrace(
            Writer().guid(traceClass).i32(2).i32(0).i32(2).i32(1).i16(150).i16(-200).i16(-1).i16(32767).bytes))
                            ["aimings"]
                                .toArray()[0]
                                .toObject()["trace"]
                                .toObject();
        // The pairs (150, -200) and (-1, 32767) scale to (1.5, -2.0) and (-0.01, 327.67).
        QCOMPARE(t["x"].toArray(), (QJsonArray { 1.5, -0.01 }));
        QCOMPARE(t["y"].toArray(), (QJsonArray { -2.0, 327.67 }));

        // Version 1 skips a field; packing 0 is 32-bit pairs.
        t = readOk(withRawTrace(
            Writer().guid(traceClass).i32(1).i32(3).i32(99).i32(1).i32(0).i32(100000).i32(5).bytes))["aimings"]
                .toArray()[0]
                .toObject()["trace"]
                .toObject();
        // The 32-bit pair (100000, 5) gives x = 1000.0.
        QCOMPARE(t["x"].toArray(), (QJsonArray { 1000.0 }));

        // No samples: only the first index.
        t = readOk(withRawTrace(Writer().guid(traceClass).i32(4).i32(5).i32(0).bytes))["aimings"]
                .toArray()[0]
                .toObject()["trace"]
                .toObject();
        // With zero samples the trace holds no x or y arrays.
        QCOMPARE(t.keys(), QStringList { QStringLiteral("first_index") });

        // Version 4 channels keep raw values under their own names.
        Writer v4;
        v4.guid(traceClass).i32(4).i32(0).i32(2).u8(0);
        // x holds the absolute values 100 and 200, and y holds 300 and 400, which read as 3.0 and
        // 4.0.
        v4.u8(0x13).u8(2).i32(100).i32(200).u8(0x13).u8(2).i32(300).i32(400);
        // One extra channel named trigger, whose values 7 and -1 come back without the division by
        // 100.
        v4.i32(1).u8(0).str(QStringLiteral("trigger")).u8(0x13).u8(2).i32(7).i32(-1);
        t = readOk(withRawTrace(v4.bytes))["aimings"].toArray()[0].toObject()["trace"].toObject();
        QCOMPARE(t["trigger"].toArray(), (QJsonArray { 7.0, -1.0 }));
        QCOMPARE(t["y"].toArray(), (QJsonArray { 3.0, 4.0 }));
    }

    // Each row is a variant type code and its value. Integer types come back as decimal strings,
    // float and double as numbers, and type 11 as a bool from a 16-bit value where -1 is true.
    void variants_data()
    {
        QTest::addColumn<QByteArray>("variant");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("empty string") << Writer().u16(0).str(QString()).bytes << QJsonValue(QString());
        QTest::newRow("string") << Writer().u16(8).str(QStringLiteral("Zoë")).bytes
                                << QJsonValue(QStringLiteral("Zoë"));
        QTest::newRow("i16") << Writer().u16(2).i16(-5).bytes << QJsonValue(QStringLiteral("-5"));
        QTest::newRow("i32") << Writer().u16(3).i32(-70000).bytes << QJsonValue(QStringLiteral("-70000"));
        QTest::newRow("float") << Writer().u16(4).f32(0.5f).bytes << QJsonValue(0.5);
        QTest::newRow("double") << Writer().u16(5).f64(-2.25).bytes << QJsonValue(-2.25);
        // A date of 0 gives timer 0, written as the string "0".
        QTest::newRow("null date") << Writer().u16(7).f64(0).bytes << QJsonValue(QStringLiteral("0"));
        QTest::newRow("bool") << Writer().u16(11).i16(-1).bytes << QJsonValue(true);
        QTest::newRow("bool false") << Writer().u16(11).i16(0).bytes << QJsonValue(false);
        QTest::newRow("i8") << Writer().u16(16).i8(-128).bytes << QJsonValue(QStringLiteral("-128"));
        QTest::newRow("u8") << Writer().u16(17).u8(255).bytes << QJsonValue(QStringLiteral("255"));
        QTest::newRow("u16") << Writer().u16(18).u16(65535).bytes << QJsonValue(QStringLiteral("65535"));
        QTest::newRow("u32") << Writer().u16(19).u32(4294967295u).bytes << QJsonValue(QStringLiteral("4294967295"));
        QTest::newRow("int") << Writer().u16(22).i32(-1).bytes << QJsonValue(QStringLiteral("-1"));
        QTest::newRow("uint") << Writer().u16(23).u32(3000000000u).bytes << QJsonValue(QStringLiteral("3000000000"));
    }

    void variants()
    {
        QFETCH(QByteArray, variant);
        QFETCH(QJsonValue, expected);
        // Wraps the variant in a one-entry attribute list under key v; its value appears in the
        // aiming's attributes.attributes object.
        const QByteArray list = Writer().i32(1).str(QStringLiteral("v")).raw(variant).bytes;
        const QJsonObject attributes
            = readOk(withRawAttributes(list))["aimings"].toArray()[0].toObject()["attributes"].toObject();
        QCOMPARE(attributes["attributes"].toObject()["v"], expected);
    }

    void laterAttributeReplacesEarlier()
    {
        const QByteArray list
            = Writer().i32(2).str(QStringLiteral("k")).u16(3).i32(1).str(QStringLiteral("k")).u16(3).i32(2).bytes;
        const QJsonObject attributes
            = readOk(withRawAttributes(list))["aimings"].toArray()[0].toObject()["attributes"].toObject();
        // Two entries share key k, and the second value, 2, is the one kept.
        QCOMPARE(attributes["attributes"].toObject()["k"].toString(), QStringLiteral("2"));
    }

    void oleDates_data()
    {
        QTest::addColumn<double>("ole");
        QTest::addColumn<qint64>("timer");
        // 1899-12-30 00:00 in Berlin (CET, +01:00) is this many milliseconds before the epoch.
        const qint64 origin = -2209165200000LL;
        QTest::newRow("null date") << 0.0 << qint64(0);
        // A value inside the band around zero counts as the null date.
        QTest::newRow("inside the zero band") << 1e-13 << qint64(0);
        // Dates past the last valid day or before the first one, and NaN, all give 0.
        QTest::newRow("after year 9999") << 2958465.5 << qint64(0);
        QTest::newRow("before year 100") << -657434.5 << qint64(0);
        QTest::newRow("NaN") << std::nan("") << qint64(0);
        // Origin plus 25569 days is -3600000 ms, which is local midnight of the epoch day in CET.
        QTest::newRow("epoch day") << 25569.0 << origin + 25569LL * 86400000LL;
        // Wall-clock times of the day they name: 2020-07-01 12:00 CEST and 2021-01-01 06:00 CET.
        QTest::newRow("summer noon") << 44013.5 << qint64(1593597600000LL);
        QTest::newRow("winter morning") << 44197.25 << qint64(1609477200000LL);
        // Negative dates count the days backwards but the time of day forwards: 1899-12-29 06:00.
        QTest::newRow("negative with time of day") << -1.25 << origin - 86400000LL + 6 * 3600000LL;
        // -1.00000001 truncates to day -1 with a fraction far below a second, so the timer is
        // origin minus one day.
        QTest::newRow("truncated toward zero") << -1.00000001 << origin - 86400000LL;
        // 2958465.0 is still valid, while 2958465.5 in the row above is not.
        QTest::newRow("last valid day") << 2958465.0 << origin + 2958465LL * 86400000LL;
        // Fractions that binary cannot hold exactly still give whole seconds: 2007-05-24 00:07:12
        // and 10:00 CEST.
        QTest::newRow("inexact fraction, seconds") << 39226.005 << qint64(1179958032000LL);
        QTest::newRow("inexact fraction, hours") << 39226.4166666667 << qint64(1179993600000LL);
    }

    void oleDates()
    {
        QFETCH(double, ole);
        QFETCH(qint64, timer);
        QCOMPARE(ObsoleteFormatReader::timerFromOleDate(ole), timer);
    }

    void seriesNumbering_data()
    {
        QTest::addColumn<QVector<bool>>("match");
        QTest::addColumn<QVector<int>>("shots");
        QTest::addColumn<QStringList>("series");
        // Series hold ten shots across aimings, and a match aiming after sighting starts a new
        // serie: 12 sighting shots take series 0 and 1, and the 3 match shots take serie 2.
        QTest::newRow("sighting then match") << QVector<bool> { false, true } << QVector<int> { 12, 3 }
                                             << (QStringList() << repeated(10, "0") << "1"
                                                               << "1"
                                                               << "2"
                                                               << "2"
                                                               << "2");
        // Sighting after match continues the count: 3 + 9 shots fill serie 0 and put two shots
        // into serie 1.
        QTest::newRow("match from the start") << QVector<bool> { true, false } << QVector<int> { 3, 9 }
                                              << (QStringList() << repeated(10, "0") << repeated(2, "1"));
        // When sighting ends exactly at ten shots, the match shot takes serie 1, not 2.
        QTest::newRow("sighting fills exactly ten")
            << QVector<bool> { false, true } << QVector<int> { 10, 1 } << (repeated(10, "0") << "1");
    }

    void seriesNumbering()
    {
        QFETCH(QVector<bool>, match);
        QFETCH(QVector<int>, shots);
        QFETCH(QStringList, series);
        Document d;
        for (int i = 0; i < match.size(); ++i) {
            Aiming a;
            a.match = match[i];
            // Default-constructed shots; only their count matters for numbering.
            a.shots.resize(shots[i]);
            d.aimings << a;
        }
        QStringList got;
        for (const QJsonValue& a : readOk(contents(d))["aimings"].toArray())
            for (const QJsonValue& s : a.toObject()["shots"].toArray())
                got << s.toObject()["serie_index"].toString();
        QCOMPARE(got, series);
    }

    void sampleRateAndF_data()
    {
        QTest::addColumn<QVector<int>>("rates");
        QTest::addColumn<QVector<int>>("fs");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("F");
        // The rate comes from the last aiming (50) and F from the first; that F is 300, which
        // becomes 100.
        QTest::newRow("last rate, first F bounded") << QVector<int> { 100, 50 } << QVector<int> { 300, 50 } << "50"
                                                    << "100";
        // F below 0 or above 500 becomes 0, while 101 and 100 both give 100.
        QTest::newRow("negative F") << QVector<int> { 100 } << QVector<int> { -1 } << "100"
                                    << "0";
        QTest::newRow("F above 500") << QVector<int> { 100 } << QVector<int> { 501 } << "100"
                                     << "0";
        QTest::newRow("F of 101") << QVector<int> { 100 } << QVector<int> { 101 } << "100"
                                  << "100";
        QTest::newRow("F of 100") << QVector<int> { 100 } << QVector<int> { 100 } << "100"
                                  << "100";
    }

    void sampleRateAndF()
    {
        QFETCH(QVector<int>, rates);
        QFETCH(QVector<int>, fs);
        QFETCH(QString, rate);
        QFETCH(QString, F);
        Document d;
        for (int i = 0; i < rates.size(); ++i) {
            Aiming a;
            a.sampleRate = rates[i];
            a.F = fs[i];
            d.aimings << a;
        }
        const QJsonObject root = readOk(contents(d));
        QCOMPARE(root["sample_rate"].toString(), rate);
        QCOMPARE(root["F"].toString(), F);
    }

    void formatOneHasNoDocumentAttributes()
    {
        Document d = simpleDocument();
        d.format = 1;
        const QJsonObject root = readOk(contents(d));
        // Format 1 yields no attributes key but still lists the aimings.
        QVERIFY(!root.contains("attributes"));
        QVERIFY(root.contains("aimings"));
    }

    void emptyNameAndOtherEvents()
    {
        Document d = simpleDocument();
        d.name = QString();
        d.event = QStringLiteral("N4G50");
        const QJsonObject root = readOk(contents(d));
        QCOMPARE(root["name"].toString(), QString());
        // Event N4G50 gives caliber 70, distance 50 and its own target, and an empty name is kept
        // as an empty string.
        QCOMPARE(root["caliber"].toDouble(), 70.0);
        QCOMPARE(root["distance"].toDouble(), 50.0);
        QCOMPARE(root["target"].toString(), QStringLiteral("{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}"));
    }

    void neverWritesTheFile()
    {
        const QString path = file(contents(simpleDocument()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        {
            // The reader is scoped so that it is destroyed before the file is read again and
            // compared.
            ObsoleteFormatReader reader(path);
            QVERIFY(reader.read());
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestObsoleteFormatReader)
#include "tst_obsoleteformatreader.moc"
