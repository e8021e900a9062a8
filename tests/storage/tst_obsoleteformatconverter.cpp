/*
 * Runs ObsoleteFormatConverter on JSON documents shaped like the legacy reader's output, then
 * checks either the Session it builds or its refusal. Each case starts from document() and changes
 * it through the edit helpers. Those helpers copy nested JSON objects out, change them and store
 * them back. All cases share one Storage, opened by initTestCase in a temporary directory after
 * the TargetManager reports initialized, so shooters created by earlier conversions stay visible
 * to later ones. A refused conversion returns null and must not leave a shooter in that storage.
 */
#include "records/serie.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/obsoleteformatconverter.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using Edit = std::function<void(QJsonObject&)>;
// Registers the edit callback type with Qt's meta-type system, so data-driven rows can carry it as
// a column value.
Q_DECLARE_METATYPE(Edit)

namespace {

// Target identifier of the default document; convertsDocument expects the session to return it
// verbatim from targetUuid().
const char* airRifle = "{26044802-5B13-48d6-A5F8-BE777C9BED82}";

// Indices and the timer are written as decimal strings and missed stays false, so a row that
// alters one field tests only that field.
QJsonObject shot(int index, int serie = 0, bool hidden = false)
{
    return QJsonObject { { "missed", false }, { "hidden", hidden }, { "shot_index", QString::number(index) },
                         { "timer", "1577880000000" }, { "serie_index", QString::number(serie) } };
}

// Samples are x = i*0.5 and y = -i*0.25, so sample 4 is (2.0, -1.0). The start, entry timer and
// first index are strings, while match is a JSON bool.
QJsonObject aiming(qint64 start, int samples, QJsonArray shots, bool match = true, int first = 0)
{
    QJsonArray x, y;
    for (int i = 0; i < samples; ++i) {
        x.append(i * 0.5);
        y.append(-i * 0.25);
    }
    const QJsonObject attributes { { "match", match }, { "timer_start", QString::number(start) },
                                   { "timer_enter", "0" } };
    const QJsonObject trace { { "first_index", QString::number(first) }, { "x", x }, { "y", y } };
    return QJsonObject { { "attributes", attributes }, { "trace", trace }, { "shots", shots } };
}

// A document as the legacy reader makes it: one match aiming of 50 samples with two shots.
QJsonObject document()
{
    // Sample rate and F are strings here, while caliber and distance are numbers; several
    // validation rows swap these types to check that the converter refuses them.
    return QJsonObject {
        { "name", "Anna Berg" },
        { "caliber", 4.5 },
        { "distance", 10.0 },
        { "sample_rate", "100" },
        { "target", airRifle },
        { "F", "50" },
        { "attributes", QJsonObject { { "_comments", "calm" } } },
        { "aimings", QJsonArray { aiming(1000, 50, QJsonArray { shot(10), shot(40) }) } },
    };
}

// Edits the first aiming of the document in place.
void editAiming(QJsonObject& root, const std::function<void(QJsonObject&)>& edit, int which = 0)
{
    // QJsonValue conversions return copies, so each level is taken out, edited and assigned back;
    // without the write-backs the edit would be lost.
    QJsonArray aimings = root["aimings"].toArray();
    QJsonObject a = aimings[which].toObject();
    edit(a);
    aimings[which] = a;
    root["aimings"] = aimings;
}

// Same copy, edit and store-back pattern for one named sub-object such as attributes or trace; a
// missing key yields an empty object that the assignment then adds.
void editSub(QJsonObject& object, const char* key, const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject sub = object[key].toObject();
    edit(sub);
    object[key] = sub;
}

// Nests the same pattern inside editAiming to replace one entry of the first aiming's shots array.
void editShot(QJsonObject& root, int index, const std::function<void(QJsonObject&)>& edit)
{
    editAiming(root, [&](QJsonObject& a) {
        QJsonArray shots = a["shots"].toArray();
        QJsonObject s = shots[index].toObject();
        edit(s);
        shots[index] = s;
        a["shots"] = shots;
    });
}

} // namespace

// The temporary directory, target manager and storage live for the whole run, so shooters written
// by one slot are still present in later slots.
class TestObsoleteFormatConverter : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TargetManager> targets;
    std::unique_ptr<Storage> storage;

    // Takes ownership of the converter's result; a null pointer means the document was refused.
    // convertsDocument checks that the session has no QObject parent.
    std::unique_ptr<Session> convert(const QJsonObject& root)
    {
        ObsoleteFormatConverter converter { QJsonDocument(root) };
        return std::unique_ptr<Session>(converter.convert(storage.get()));
    }

private slots:
    // QTRY_VERIFY keeps processing events until the target manager reports initialized, and only
    // then is storage opened on a file in the temporary directory.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        targets.reset(new TargetManager);
        QTRY_VERIFY(targets->initialized());
        storage.reset(new Storage);
        QVERIFY(storage->createConnection(dir.filePath("storage.dat"), QStringLiteral("converter-test")));
    }

    // Releases storage before the target manager, the reverse of the order of creation.
    void cleanupTestCase()
    {
        storage.reset();
        targets.reset();
    }

    void convertsDocument()
    {
        // Converts the unedited default document: one match aiming of 50 samples with shots at
        // indices 10 and 40.
        const auto session = convert(document());
        QVERIFY(session);
        QVERIFY(!session->parent());
        QVERIFY(session->shooter());
        QCOMPARE(session->shooter()->name(), QStringLiteral("Anna Berg"));
        QCOMPARE(session->caliber(), RealValue(4.5, RealValue::CALIBER_MMS, 0));
        QCOMPARE(session->distance(), RealValue(10.0, RealValue::METERS, 0));
        QCOMPARE(session->targetUuid(), QString::fromLatin1(airRifle));
        QCOMPARE(session->F(), 50);
        QCOMPARE(session->comments(), QStringLiteral("calm"));
        QCOMPARE(session->sampleRate(), ushort(100));
        // A 100 Hz source gets resample rate 200 and cutoff 0.15; sampleRates covers the other
        // rates.
        QCOMPARE(session->resampleRate(), ushort(200));
        QCOMPARE(session->filterCutoff(), 0.15);
        QCOMPARE(session->requiresFetchMore(), false);
        // The session timer is the first aiming's timer_start, 1000.
        QCOMPARE(session->timer(), qint64(1000));
        QCOMPARE(session->segments()->count(), 1);
        Trace* trace = session->segments()->at(0);
        QCOMPARE(trace->count(), 50);
        QVERIFY(trace->readOnly());
        // timer_enter "0" in the document is reported as -1.
        QCOMPARE(trace->timerEnter(), qint64(-1));
        QCOMPARE(trace->samples().at(4).x(), 2.0f);
        QCOMPARE(trace->samples().at(4).y(), -1.0f);
        // The legacy trace has no angle or trigger data, so each sample gets a NaN angle and
        // trigger -1.
        QVERIFY(std::isnan(trace->samples().at(4).angle()));
        QCOMPARE(trace->samples().at(4).trigger(), qint16(-1));
        QCOMPARE(session->shots()->count(), 2);
        // The offset is shot_index minus first_index: 40 - 0 = 40.
        QCOMPARE(int(session->shots()->at(1)->offset()), 40);
        // Without a _microphone_phase attribute the phase stays NaN.
        QVERIFY(std::isnan(session->shots()->at(0)->phase()));
        QVERIFY(!session->triggerDataAvailable());
    }

    // Each row is an edit applied to the default document, paired with whether conversion should
    // succeed.
    void validation_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("accepted");

        auto rate = [](const char* text) { return Edit([=](QJsonObject& r) { r["sample_rate"] = text; }); };
        QTest::newRow("rate 100") << rate("100") << true;
        QTest::newRow("rate 256") << rate("256") << true;
        // 65636 - 65536 = 100, so the low 16 bits give the accepted rate 100.
        QTest::newRow("rate 65636 keeps its low 16 bits") << rate("65636") << true;
        QTest::newRow("rate 120") << rate("120") << false;
        QTest::newRow("rate 1000") << rate("1000") << false;
        QTest::newRow("rate abc") << rate("abc") << false;
        // The same value 100 as a JSON number instead of a string is refused.
        QTest::newRow("rate as a number") << Edit([](QJsonObject& r) { r["sample_rate"] = 100; }) << false;
        QTest::newRow("unknown target") << Edit([](QJsonObject& r) { r["target"] = "{00000000-0000-0000-0000-000000000001}"; })
                                        << false;
        QTest::newRow("calibre as text") << Edit([](QJsonObject& r) { r["caliber"] = "4.5"; }) << false;
        QTest::newRow("F not a number") << Edit([](QJsonObject& r) { r["F"] = "x"; }) << false;
        // With match false the only aiming is sighting, and the document is refused.
        QTest::newRow("only aiming is sighting")
            << Edit([](QJsonObject& r) { editAiming(r, [](QJsonObject& a) { editSub(a, "attributes", [](QJsonObject& t) { t["match"] = false; }); }); })
            << false;
        QTest::newRow("match not a bool")
            << Edit([](QJsonObject& r) { editAiming(r, [](QJsonObject& a) { editSub(a, "attributes", [](QJsonObject& t) { t["match"] = "true"; }); }); })
            << false;
        // Hiding both shots leaves the only aiming with no visible shot, which is refused; hiding
        // just one is accepted.
        QTest::newRow("only aiming all hidden")
            << Edit([](QJsonObject& r) {
                   editShot(r, 0, [](QJsonObject& s) { s["hidden"] = true; });
                   editShot(r, 1, [](QJsonObject& s) { s["hidden"] = true; });
               })
            << false;
        QTest::newRow("one hidden shot is dropped")
            << Edit([](QJsonObject& r) { editShot(r, 0, [](QJsonObject& s) { s["hidden"] = true; }); }) << true;
        QTest::newRow("x and y of different lengths")
            << Edit([](QJsonObject& r) {
                   editAiming(r, [](QJsonObject& a) {
                       editSub(a, "trace", [](QJsonObject& t) {
                           QJsonArray y = t["y"].toArray();
                           y.removeLast();
                           t["y"] = y;
                       });
                   });
               })
            << false;
        QTest::newRow("sample not a number")
            << Edit([](QJsonObject& r) {
                   editAiming(r, [](QJsonObject& a) {
                       editSub(a, "trace", [](QJsonObject& t) {
                           QJsonArray x = t["x"].toArray();
                           x[3] = "1";
                           t["x"] = x;
                       });
                   });
               })
            << false;
        // A first aiming whose timer_start is 0 is refused.
        QTest::newRow("first start at 0")
            << Edit([](QJsonObject& r) { editAiming(r, [](QJsonObject& a) { editSub(a, "attributes", [](QJsonObject& t) { t["timer_start"] = "0"; }); }); })
            << false;
        // A second aiming that starts at the same 1000 ms is refused, while one starting at 2000
        // is accepted, so starts must rise strictly.
        QTest::newRow("equal starts")
            << Edit([](QJsonObject& r) {
                   QJsonArray a = r["aimings"].toArray();
                   a.append(aiming(1000, 20, QJsonArray { shot(5) }));
                   r["aimings"] = a;
               })
            << false;
        QTest::newRow("increasing starts")
            << Edit([](QJsonObject& r) {
                   QJsonArray a = r["aimings"].toArray();
                   a.append(aiming(2000, 20, QJsonArray { shot(5) }));
                   r["aimings"] = a;
               })
            << true;
        // first_index 11 lies above shot index 10.
        QTest::newRow("shot index below first index")
            << Edit([](QJsonObject& r) { editAiming(r, [](QJsonObject& a) { editSub(a, "trace", [](QJsonObject& t) { t["first_index"] = "11"; }); }); })
            << false;
        // With 50 samples the valid indices are 0 to 49, so 50 falls past the trace.
        QTest::newRow("shot beyond the samples")
            << Edit([](QJsonObject& r) { editShot(r, 1, [](QJsonObject& s) { s["shot_index"] = "50"; }); }) << false;
        // 70000 does not fit a 16-bit offset.
        QTest::newRow("shot beyond 16-bit offsets")
            << Edit([](QJsonObject& r) { editShot(r, 1, [](QJsonObject& s) { s["shot_index"] = "70000"; }); }) << false;
        QTest::newRow("shot timer missing")
            << Edit([](QJsonObject& r) { editShot(r, 0, [](QJsonObject& s) { s.remove("timer"); }); }) << false;
        QTest::newRow("phase above 1")
            << Edit([](QJsonObject& r) { editShot(r, 0, [](QJsonObject& s) { s["attributes"] = QJsonObject { { "_microphone_phase", 1.5 } }; }); })
            << false;
        QTest::newRow("negative first index")
            << Edit([](QJsonObject& r) { editAiming(r, [](QJsonObject& a) { editSub(a, "trace", [](QJsonObject& t) { t["first_index"] = "-1"; }); }); })
            << false;
    }

    void validation()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, accepted);
        QJsonObject root = document();
        // A fresh name per case shows whether a rejected document leaves a shooter behind.
        const QString name = QStringLiteral("Validation %1").arg(QTest::currentDataTag());
        root["name"] = name;
        edit(root);
        const auto session = convert(root);
        QCOMPARE(bool(session), accepted);
        // A refused document must leave no shooter of that name in storage, and an accepted one
        // must create it.
        QCOMPARE(storage->getShooter(name, false) != nullptr, accepted);
    }

    // Only 100, and 65636 whose low 16 bits are 100, are resampled to 200 with cutoff 0.15; 50,
    // 128, 200 and 256 keep their own rate with cutoff 0.5.
    void sampleRates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("resampleRate");
        QTest::addColumn<double>("cutoff");
        QTest::newRow("100") << "100" << 200 << 0.15;
        QTest::newRow("50") << "50" << 50 << 0.5;
        QTest::newRow("128") << "128" << 128 << 0.5;
        QTest::newRow("200") << "200" << 200 << 0.5;
        QTest::newRow("256") << "256" << 256 << 0.5;
        QTest::newRow("65536 + 100") << "65636" << 200 << 0.15;
    }

    void sampleRates()
    {
        QFETCH(QString, text);
        QFETCH(int, resampleRate);
        QFETCH(double, cutoff);
        QJsonObject root = document();
        root["sample_rate"] = text;
        const auto session = convert(root);
        QVERIFY(session);
        QCOMPARE(int(session->resampleRate()), resampleRate);
        QCOMPARE(session->filterCutoff(), cutoff);
    }

    void traceStartAndOffsets()
    {
        QJsonObject root = document();
        root["sample_rate"] = "50";
        // At 50 Hz each sample is 20 ms, so first_index 3 moves the start to 1000 + 3*20 = 1060,
        // and shot 10 gets offset 10 - 3 = 7.
        root["aimings"] = QJsonArray { aiming(1000, 20, QJsonArray { shot(10) }, true, 3) };
        auto session = convert(root);
        QVERIFY(session);
        QCOMPARE(session->segments()->at(0)->timerStart(), qint64(1060));
        QCOMPARE(int(session->shots()->at(0)->offset()), 7);

        // A first index whose product with 1000 leaves 32 bits still gives the later start.
        root["aimings"] = QJsonArray { aiming(1000, 20, QJsonArray { shot(2147483640) }, true, 2147483637) };
        session = convert(root);
        QVERIFY(session);
        // Computed in 64 bits because 2147483637*1000 overflows 32 bits; the shot offset here is
        // 2147483640 - 2147483637 = 3.
        QCOMPARE(session->segments()->at(0)->timerStart(), qint64(1000) + qint64(2147483637) * 1000 / 50);
    }

    void phaseAndEntry()
    {
        QJsonObject root = document();
        // Sets a microphone phase of 0.25 on the first shot, which the session reports back
        // unchanged.
        editShot(root, 0, [](QJsonObject& s) { s["attributes"] = QJsonObject { { "_microphone_phase", 0.25 } }; });
        editAiming(root, [](QJsonObject& a) { editSub(a, "attributes", [](QJsonObject& t) { t["timer_enter"] = "200"; }); });
        const auto session = convert(root);
        QVERIFY(session);
        QCOMPARE(session->shots()->at(0)->phase(), 0.25);
        Trace* trace = session->segments()->at(0);
        QCOMPARE(trace->timerEnter(), qint64(200));
        // 50 samples at 100 Hz from 1000 end near 1490 ms: 1 s after entering at 200.
        QCOMPARE(trace->secondsSinceEnter(), int((trace->timerEnd() - 200) / 1000));

        editAiming(root, [](QJsonObject& a) { editSub(a, "attributes", [](QJsonObject& t) { t["timer_enter"] = "-5"; }); });
        // A negative timer_enter also becomes -1, the same as 0 does in convertsDocument.
        QCOMPARE(convert(root)->segments()->at(0)->timerEnter(), qint64(-1));
    }

    void seriesFollowTheFile()
    {
        QJsonObject root = document();
        editShot(root, 0, [](QJsonObject& s) { s["serie_index"] = "2"; });
        editShot(root, 1, [](QJsonObject& s) { s["serie_index"] = "2"; });
        const auto session = convert(root);
        QVERIFY(session);
        // Both shots in serie 2 yield three series, indices 0 to 2.
        QCOMPARE(session->series()->count(), 3);
        QCOMPARE(session->shots()->at(0)->serieIndex(), 2);
    }

    void eachConversionIsANewSession()
    {
        const auto a = convert(document());
        const auto b = convert(document());
        QVERIFY(a && b);
        // Converting the same document twice yields two sessions with different uuids.
        QVERIFY(a->uuid() != b->uuid());
    }

    void nameThatEscapesToNothing()
    {
        // Counts shooters first, because earlier slots have already added some to the shared
        // storage.
        const int before = storage->shooters()->count();
        QJsonObject root = document();
        root["name"] = "   ";
        // A name of spaces only is refused, and the shooter count must stay where it was.
        QVERIFY(!convert(root));
        QCOMPARE(storage->shooters()->count(), before);
    }

    void nullStorage()
    {
        ObsoleteFormatConverter converter { QJsonDocument(document()) };
        // With no storage the converter returns null.
        QVERIFY(!converter.convert(nullptr));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestObsoleteFormatConverter)
#include "tst_obsoleteformatconverter.moc"
