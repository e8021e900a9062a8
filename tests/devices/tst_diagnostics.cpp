/*
 * Tests the Diagnostics recorder, whose static instance tracks the one live object. start creates
 * a temporary file that begins with an 11-byte header. Each socket call while recording appends a
 * record: a 2-byte kind, an 8-byte little-endian time (the recorder's clock or the caller's
 * value), then the payload. stop leaves the file in place; stopAndSave copies it to a chosen path
 * with the .kavri-diag suffix and drops it; start after stop replaces it. Failures are reported
 * through the kq event handler or the error property and are observed here.
 */
#include "devices/diagnostics.h"
#include "models/eventhook.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

using RecorderCall = std::function<void(Diagnostics&)>;
// Lets a std::function be a QTest data column.
Q_DECLARE_METATYPE(RecorderCall)

namespace {

// Reads the recorder's file through its own QFile by name, so writes must already have reached the
// file. Returns empty when there is no file or it cannot be opened.
QByteArray fileBytes(Diagnostics& d)
{
    if (!d.file())
        return QByteArray();
    QFile f(d.file()->fileName());
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Nine ASCII letters plus two bytes, 11 in all. A newly started recording holds exactly this and
// nothing more.
const QByteArray kFreshFile = QByteArray("KAVRIDIAG") + QByteArray::fromHex("0100");

// Reads a signed 64-bit little-endian value. Records start at offset 11, so their time field is at
// 11 + 2 = 13.
qint64 timeAt(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<qint64>(bytes.constData() + at);
}

// Collects the text of Error-level events while it lives. The destructor removes the handler so
// later events do not reach a destroyed object.
struct EventLog {
    QStringList errors;
    EventLog()
    {
        kq::setEventHandler([this](kq::EventLevel level, const QString& text) {
            if (level == kq::EventLevel::Error)
                errors << text;
        });
    }
    ~EventLog() { kq::setEventHandler(nullptr); }
};

} // namespace

class TestDiagnostics : public QObject {
    Q_OBJECT

private slots:
    // Points QStandardPaths at test locations instead of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void instanceFollowsLifetime()
    {
        // Null before any recorder exists and again after it is destroyed.
        QCOMPARE(Diagnostics::instance(), nullptr);
        {
            Diagnostics d;
            QCOMPARE(Diagnostics::instance(), &d);
        }
        QCOMPARE(Diagnostics::instance(), nullptr);
    }

    void freshRecording()
    {
        Diagnostics d;
        QSignalSpy active(&d, &Diagnostics::activeChanged);
        QSignalSpy empty(&d, &Diagnostics::isEmptyChanged);
        d.start();
        QVERIFY(d.active());
        QVERIFY(d.isEmpty());
        QVERIFY(d.file());
        // The file name must start with the fixed recording prefix.
        QVERIFY(QFileInfo(d.file()->fileName()).fileName().startsWith(QStringLiteral("Kavri Quorix-")));
        QCOMPARE(active.count(), 1);
        // start emits activeChanged once. isEmpty stays true because the header alone does not
        // count as content.
        QCOMPARE(empty.count(), 0);
        QCOMPARE(fileBytes(d), kFreshFile);

        // The first record flips isEmpty once; later records do not emit it again.
        d.socketConnected();
        QVERIFY(!d.isEmpty());
        QCOMPARE(empty.count(), 1);
        d.socketDisconnected();
        QCOMPARE(empty.count(), 1);
    }

    // Records whose time the recorder takes itself carry "now"; the others the caller's time.
    void records_data()
    {
        QTest::addColumn<RecorderCall>("call");
        QTest::addColumn<QByteArray>("kind");
        // Kind is two bytes; payload is everything after the 10-byte record header.
        QTest::addColumn<qint64>("time"); // -1: the current time
        QTest::addColumn<QByteArray>("payload");

        QTest::newRow("connect v4") << RecorderCall(
            [](Diagnostics& d) { d.socketConnect(QHostAddress(QStringLiteral("192.168.1.10")), 5001); })
                                    << QByteArray::fromHex("0100") << qint64(-1) << QByteArray::fromHex("0a01a8c08913");
        // An IPv6 address leaves the four address bytes zero; port 80 = 0x0050 follows as 50 00.
        QTest::newRow("connect v6 writes no address")
            << RecorderCall([](Diagnostics& d) { d.socketConnect(QHostAddress(QStringLiteral("fe80::1")), 80); })
            << QByteArray::fromHex("0100") << qint64(-1) << QByteArray::fromHex("000000005000");
        QTest::newRow("connected") << RecorderCall([](Diagnostics& d) { d.socketConnected(); })
                                   << QByteArray::fromHex("0200") << qint64(-1) << QByteArray();
        QTest::newRow("disconnect") << RecorderCall([](Diagnostics& d) { d.socketDisconnect(); })
                                    << QByteArray::fromHex("0300") << qint64(-1) << QByteArray();
        QTest::newRow("disconnected") << RecorderCall([](Diagnostics& d) { d.socketDisconnected(); })
                                      << QByteArray::fromHex("0400") << qint64(-1) << QByteArray();
        // Text gets a 2-byte little-endian length in UTF-8 bytes: 24 characters, with ü taking two
        // bytes, gives 25 = 0x19.
        QTest::newRow("error in utf-8") << RecorderCall(
            [](Diagnostics& d) { d.socketError(QStringLiteral("Verbindung zurückgesetzt")); })
                                        << QByteArray::fromHex("0500") << qint64(-1)
                                        << (QByteArray::fromHex("1900")
                                               + QStringLiteral("Verbindung zurückgesetzt").toUtf8());
        // Reads keep the caller's time; the 11 data bytes follow a 0x000b length.
        QTest::newRow("read") << RecorderCall([](Diagnostics& d) {
            d.socketRead(1234567890123, QByteArray::fromHex("0000100000000300aabbcc"));
        }) << QByteArray::fromHex("0600")
                              << qint64(1234567890123) << QByteArray::fromHex("0b000000100000000300aabbcc");
        // An empty read still writes its zero length field.
        QTest::newRow("empty read") << RecorderCall([](Diagnostics& d) { d.socketRead(5, QByteArray()); })
                                    << QByteArray::fromHex("0600") << qint64(5) << QByteArray::fromHex("0000");
        // Write payload: 2-byte length (8), the request bytes, then the 4-byte little-endian count
        // the socket took, here 8.
        QTest::newRow("write of a whole request") << RecorderCall([](Diagnostics& d) {
            d.socketWrite(77, ByteVector { 0x80, 0x50, 0, 0, 0, 0, 0x41, 0 }, 8);
        }) << QByteArray::fromHex("0700") << qint64(77)
                                                  << QByteArray::fromHex("08008050000000004100"
                                                                         "08000000");
        // A refused write stores its count of -1 as ffffffff.
        QTest::newRow("write the socket refused") << RecorderCall([](Diagnostics& d) {
            d.socketWrite(77, ByteVector { 0x00, 0xBA, 0x34, 0x12, 21, 0, 0, 0 }, -1);
        }) << QByteArray::fromHex("0700") << qint64(77)
                                                  << QByteArray::fromHex("080000ba341215000000"
                                                                         "ffffffff");
        // Wi-Fi secrets: the payload of a password write and of a profile write never reach the file.
        QTest::newRow("password write masked") << RecorderCall([](Diagnostics& d) {
            // The 8 request header bytes are kept and the 4 bytes after them become one '*' each.
            // The length 0x0c and the count 12 stay as given.
            d.socketWrite(9, ByteVector { 0x00, 0x58, 0, 0, 0, 0, 4, 0, 'p', 'w', '1', '2' }, 12);
        }) << QByteArray::fromHex("0700") << qint64(9)
                                               << (QByteArray::fromHex("0c00"
                                                                       "0058000000000400")
                                                      + QByteArray("****") + QByteArray::fromHex("0c000000"));
        // All 10 bytes after the 8-byte header are masked, so the total length is unchanged at 18
        // = 0x12.
        QTest::newRow("profile write masked") << RecorderCall([](Diagnostics& d) {
            d.socketWrite(
                9, ByteVector { 0x00, 0x56, 2, 0, 8, 0, 10, 0, 'a', 'p', 'h', 'u', 'n', 't', 'e', 'r', '2', '2' }, 18);
        }) << QByteArray::fromHex("0700") << qint64(9)
                                              << (QByteArray::fromHex("1200"
                                                                      "0056020008000a00")
                                                     + QByteArray(10, '*') + QByteArray::fromHex("12000000"));
        // This request has nothing after its 8-byte header and is written unchanged.
        QTest::newRow("password read request has nothing to mask") << RecorderCall([](Diagnostics& d) {
            d.socketWrite(9, ByteVector { 0x80, 0x58, 0, 0, 0, 0, 64, 0 }, 8);
        }) << QByteArray::fromHex("0700") << qint64(9)
                                                                   << QByteArray::fromHex("08008058000000004000"
                                                                                          "08000000");
    }

    void records()
    {
        QFETCH(RecorderCall, call);
        QFETCH(QByteArray, kind);
        QFETCH(qint64, time);
        QFETCH(QByteArray, payload);

        // Layout check: 11 header bytes + 10 record header bytes + payload, kind at offset 11,
        // time at 13, payload from 21.
        Diagnostics d;
        d.start();
        // before and after bracket the call, so a recorder-taken time must fall between them.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        call(d);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        const QByteArray bytes = fileBytes(d);
        QCOMPARE(bytes.size(), kFreshFile.size() + 10 + payload.size());
        QCOMPARE(bytes.mid(11, 2), kind);
        const qint64 written = timeAt(bytes, 13);
        if (time < 0)
            QVERIFY(written >= before && written <= after);
        else
            QCOMPARE(written, time);
        QCOMPARE(bytes.mid(21), payload);
    }

    void longPayloadIsCutToItsLengthField()
    {
        Diagnostics d;
        d.start();
        // 70000 bytes do not fit the 16-bit length field. The payload is cut to 65535 (ffff),
        // giving 11 + 10 + 2 + 65535 bytes.
        d.socketRead(1, QByteArray(70000, 'x'));
        const QByteArray bytes = fileBytes(d);
        QCOMPARE(bytes.mid(21, 2), QByteArray::fromHex("ffff"));
        QCOMPARE(bytes.size(), 11 + 10 + 2 + 65535);
    }

    void nothingIsWrittenWhileNotRecording()
    {
        Diagnostics d;
        // Calls before any start create no file.
        d.socketConnected(); // never started: no file at all
        QVERIFY(!d.file());
        d.start();
        // After stop the file stays with only its header: later calls neither append records nor
        // change isEmpty.
        d.stop();
        QSignalSpy empty(&d, &Diagnostics::isEmptyChanged);
        d.socketConnect(QHostAddress(QStringLiteral("127.0.0.2")), 1);
        d.socketRead(1, "abc");
        d.socketWrite(1, ByteVector { 0, 1, 0, 0, 0, 0, 0, 0 }, 8);
        QCOMPARE(fileBytes(d), kFreshFile);
        QVERIFY(d.isEmpty());
        QCOMPARE(empty.count(), 0);
    }

    void startWhileRecordingChangesNothing()
    {
        Diagnostics d;
        d.start();
        d.socketConnected();
        QTemporaryFile* file = d.file();
        QSignalSpy active(&d, &Diagnostics::activeChanged);
        QSignalSpy fileChanged(&d, &Diagnostics::fileChanged);
        QSignalSpy empty(&d, &Diagnostics::isEmptyChanged);
        // A second start while recording keeps the same file and emits nothing; the file still
        // holds the header and one 10-byte record.
        d.start();
        QCOMPARE(d.file(), file);
        QCOMPARE(active.count() + fileChanged.count() + empty.count(), 0);
        QCOMPARE(fileBytes(d).size(), 11 + 10);
    }

    void stopThenStartDiscardsTheStoppedRecording()
    {
        Diagnostics d;
        d.start();
        d.socketConnected();
        // stop ends recording but keeps the file on disk.
        d.stop();
        QVERIFY(!d.active());
        const QString oldPath = d.file()->fileName();
        QVERIFY(QFile::exists(oldPath));
        // Starting again opens a new empty file, and the stopped one is removed; QTRY allows that
        // removal to happen later.
        d.start();
        QVERIFY(d.active());
        QVERIFY(d.isEmpty());
        QVERIFY(d.file()->fileName() != oldPath);
        QTRY_VERIFY(!QFile::exists(oldPath));
        QCOMPARE(fileBytes(d), kFreshFile);
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        // The suffix is appended unless the name already ends in exactly ".kavri-diag"; the check
        // is case-sensitive.
        QTest::newRow("suffix appended") << "session"
                                         << "session.kavri-diag";
        QTest::newRow("suffix kept") << "session.kavri-diag"
                                     << "session.kavri-diag";
        QTest::newRow("capital suffix is not the suffix") << "session.KAVRI-DIAG"
                                                          << "session.KAVRI-DIAG.kavri-diag";
        QTest::newRow("other extension") << "session.txt"
                                         << "session.txt.kavri-diag";
    }

    void saveNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        Diagnostics d;
        d.start();
        d.socketConnected();
        const QByteArray recorded = fileBytes(d);
        const QString tempPath = d.file()->fileName();
        QSignalSpy pre(&d, &Diagnostics::filePreChanged);
        QSignalSpy changed(&d, &Diagnostics::fileChanged);
        // Saving stops the recording, emits filePreChanged and then fileChanged with null, writes
        // the recorded bytes under the final name and removes the temporary file. A second save
        // fails because no file is left.
        QVERIFY(d.stopAndSave(QUrl::fromLocalFile(dir.filePath(name))));
        QVERIFY(!d.active());
        QCOMPARE(d.file(), nullptr);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QTemporaryFile*>(), nullptr);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { saved });
        QCOMPARE(readAll(dir.filePath(saved)), recorded);
        QTRY_VERIFY(!QFile::exists(tempPath));
        QVERIFY(!d.stopAndSave(QUrl::fromLocalFile(dir.filePath(name)))); // nothing left to save
    }

    void saveWithoutRecordingFails()
    {
        Diagnostics d;
        QTemporaryDir dir;
        // With no recording there is nothing to save, and no file is created.
        QVERIFY(!d.stopAndSave(QUrl::fromLocalFile(dir.filePath("x"))));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void stopThenSaveKeepsTheRecording()
    {
        QTemporaryDir dir;
        Diagnostics d;
        d.start();
        // A stopped recording can still be saved with the bytes it had at stop.
        d.socketRead(3, "abc");
        d.stop();
        const QByteArray recorded = fileBytes(d);
        QVERIFY(d.stopAndSave(QUrl::fromLocalFile(dir.filePath("a.kavri-diag"))));
        QCOMPARE(readAll(dir.filePath("a.kavri-diag")), recorded);
    }

    // The save dialog asks before it offers an existing name; saving must then replace the file.
    void saveReplacesAConfirmedExistingFile()
    {
        // A 5000-byte file already exists. After the save, the file must equal the much shorter
        // recording, so no old tail may remain.
        QTemporaryDir dir;
        const QString path = dir.filePath("old.kavri-diag");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(5000, 'o'));
        }
        Diagnostics d;
        d.start();
        d.socketConnected();
        const QByteArray recorded = fileBytes(d);
        QVERIFY(d.stopAndSave(QUrl::fromLocalFile(path)));
        QCOMPARE(readAll(path), recorded);
    }

    void failedSaveIsReportedAndCanBeRetried_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("while recording") << false;
        QTest::newRow("after a stop") << true;
    }

    // A failed save leaves the recording as it was: a running one goes on (and can still be
    // stopped and saved), a stopped one stays for another place.
    void failedSaveIsReportedAndCanBeRetried()
    {
        // The save target lies in a folder that does not exist. The failure logs one error naming
        // that path, keeps the file and leaves active as it was, without activeChanged.
        QFETCH(bool, stopped);
        EventLog log;
        QTemporaryDir dir;
        Diagnostics d;
        d.start();
        d.socketConnected();
        if (stopped)
            d.stop();
        QSignalSpy active(&d, &Diagnostics::activeChanged);
        QVERIFY(!d.stopAndSave(QUrl::fromLocalFile(dir.filePath("missing/folder/x.kavri-diag"))));
        QCOMPARE(log.errors.size(), 1);
        QVERIFY(log.errors.at(0).contains(QStringLiteral("missing/folder/x.kavri-diag")));
        QVERIFY(d.file());
        QCOMPARE(d.active(), !stopped);
        QCOMPARE(active.count(), 0);
        // This record reaches the file only if recording is still on: 11 + 2 × 10 bytes when
        // running, 11 + 10 when stopped. The retry then saves, and emits activeChanged only if it
        // had to stop.
        d.socketDisconnected();
        const QByteArray recorded = fileBytes(d);
        QVERIFY(d.stopAndSave(QUrl::fromLocalFile(dir.filePath("x"))));
        QVERIFY(!d.active());
        QCOMPARE(active.count(), stopped ? 0 : 1);
        QCOMPARE(readAll(dir.filePath("x.kavri-diag")), recorded);
        // the record after the failed save is in the file only while the recording went on
        QCOMPARE(recorded.size(), stopped ? 11 + 10 : 11 + 2 * 10);
    }

    void failedStartSetsErrorForGood()
    {
        const QByteArray oldTmp = qgetenv("TMPDIR");
        Diagnostics d;
        QSignalSpy error(&d, &Diagnostics::errorChanged);
        QSignalSpy fileChanged(&d, &Diagnostics::fileChanged);
        // TMPDIR is pointed at a folder that does not exist, so creating the temporary file fails.
        // It is restored right after start so other tests are unaffected.
        qputenv("TMPDIR", "/nonexistent-kavri-folder/deeper");
        d.start();
        if (oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
        // A failed start sets error, stays inactive and reports a null file.
        QVERIFY(d.error());
        QVERIFY(!d.active());
        QCOMPARE(d.file(), nullptr);
        QCOMPARE(fileChanged.last().at(0).value<QTemporaryFile*>(), nullptr);
        QCOMPARE(error.count(), 1);

        // A later successful start does not clear error, and errorChanged is not emitted again.
        d.start();
        QVERIFY(d.active());
        QVERIFY(d.error());
        QCOMPARE(error.count(), 1);
    }

    // A record that cannot be written ends the recording and is reported, instead of leaving a torn
    // file that looks complete.
    void writeFailureEndsTheRecording()
    {
        EventLog log;
        Diagnostics d;
        d.start();
        // The replacement QTemporaryFile is parented to d, which owns it. Writing to a device that
        // was never opened makes Qt warn "device not open", so the warning is declared as
        // expected.
        d.set_file(new QTemporaryFile(&d)); // never opened: every write fails
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device not open"));
        // The first failing record ends the recording and logs one error; the next call records
        // nothing and logs nothing more.
        d.socketConnected();
        QVERIFY(!d.active());
        QCOMPARE(log.errors.size(), 1);
        d.socketConnected();
        QCOMPARE(log.errors.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
