/*
 * Tests the event log. A new log starts with one Info row, and each call appends a row in call
 * order. Warnings and errors raise the application's attention flag unless the diagnostics panel
 * is shown. Items carry a UTC time and a checked level. kq::reportEvent reaches the newest live
 * log, even from another thread. Each test builds its own AppData and EventLog on the stack, and
 * init clears the temporary settings before every test so no state carries from one to the next.
 */
#include "appfixture.h"

#include "app/appdata.h"
#include "app/eventlog.h"
#include "models/eventhook.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestEventLog : public QObject {
    Q_OBJECT

private slots:
    void init();

    void newLogHoldsStartMessage();
    void rowsInCallOrder();
    void attention_data();
    void attention();
    void secondWarningEmitsNothingMore();
    void withoutApplicationObject();
    void itemTimeIsUtc();
    void itemLevel_data();
    void itemLevel();
    void levelModel();
    void reportedEventsReachTheLog();
    void reportFromWorkerThread();
    void handlerRemovedWithLog();

private:
    // Shared by all tests under the name "tst_eventlog"; init clears it before each test function
    // runs.
    TempSettings m_settings { "tst_eventlog" };
};

namespace {
// Returns the item object itself rather than a model row; callers pass only rows that a preceding
// count check shows exist.
EventLogItem* itemAt(EventLog& log, int row)
{
    return log.itemList()->at(row);
}
} // namespace

void TestEventLog::init()
{
    m_settings.clear();
}

void TestEventLog::newLogHoldsStartMessage()
{
    EventLog log;
    QCOMPARE(log.items()->count(), 1);
    EventLogItem* item = itemAt(log, 0);
    QCOMPARE(item->level(), EventLogItem::Info);
    QCOMPARE(item->levelName(), QStringLiteral("Info"));
    QCOMPARE(item->message(), QStringLiteral("Application started"));
    // The item's parent is the list model, so the model owns it.
    QCOMPARE(item->parent(), log.items());
}

void TestEventLog::rowsInCallOrder()
{
    EventLog log;
    // Both spies attach after construction, so the start message's row is not counted, only the
    // three calls below.
    QSignalSpy count(log.items(), &QQmlObjectListModelBase::countChanged);
    QSignalSpy inserted(log.items(), &QAbstractItemModel::rowsInserted);
    log.warning(QStringLiteral("w"));
    // An empty message is still logged, as row 2 with text "".
    log.info(QString());
    log.error(QStringLiteral("e"));
    QCOMPARE(count.count(), 3);
    QCOMPARE(inserted.count(), 3);
    // rowsInserted carries (parent, first, last); the third insert lands at row 3 because the
    // start message holds row 0 and the two earlier calls rows 1 and 2.
    QCOMPARE(inserted.at(2).at(1).toInt(), 3);
    QCOMPARE(log.items()->count(), 4);
    const QStringList names { "Info", "Warning", "Info", "Error" };
    const QStringList texts { "Application started", "w", "", "e" };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(itemAt(log, i)->levelName(), names.at(i));
        QCOMPARE(itemAt(log, i)->message(), texts.at(i));
    }
}

void TestEventLog::attention_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("diagnosticMode");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("raised");

    // Three modes, two diagnostic flags and three levels give 18 rows. A level other than 0 (Info)
    // expects attention unless the mode is AboutMode with diagnostic mode on: AboutMode diagnostic
    // with level 2 expects false, while AboutMode without diagnostic and level 2 expects true.
    for (int mode = 0; mode < 3; ++mode) {
        for (bool diagnostic : { false, true }) {
            const bool panel = mode == AppData::AboutMode && diagnostic;
            for (int level = 0; level < 3; ++level) {
                // The row name joins the enum keys, with " diagnostic " between them when the flag
                // is set.
                const QByteArray name = QMetaEnum::fromType<AppData::Mode>().valueToKey(mode)
                    + QByteArray(diagnostic ? " diagnostic " : " ")
                    + QMetaEnum::fromType<EventLogItem::EventLevel>().valueToKey(level);
                QTest::newRow(name.constData()) << mode << diagnostic << level << (level != 0 && !panel);
            }
        }
    }
}

void TestEventLog::attention()
{
    QFETCH(int, mode);
    QFETCH(bool, diagnosticMode);
    QFETCH(int, level);
    QFETCH(bool, raised);

    AppData app;
    EventLog log;
    // Mode and diagnostic flag are set before the spy exists, so their own change signals are not
    // counted.
    app.set_mode(AppData::Mode(mode));
    app.set_diagnosticMode(diagnosticMode);
    QSignalSpy changed(&app, &AppData::attentionNeededChanged);
    // Slot names are indexed by level (0 info, 1 warning, 2 error); invokeMethod resolves them by
    // name, and QVERIFY fails if no such invokable method exists.
    const char* slot[] = { "info", "warning", "error" };
    QVERIFY(QMetaObject::invokeMethod(&log, slot[level], Q_ARG(QString, QStringLiteral("event"))));
    QCOMPARE(app.attentionNeeded(), raised);
    QCOMPARE(changed.count(), raised ? 1 : 0);
    // Every row ends with two items, the start message plus the one event, whether or not
    // attention was raised.
    QCOMPARE(log.items()->count(), 2);
}

void TestEventLog::secondWarningEmitsNothingMore()
{
    AppData app;
    EventLog log;
    QSignalSpy changed(&app, &AppData::attentionNeededChanged);
    log.error(QStringLiteral("one"));
    log.warning(QStringLiteral("two"));
    log.error(QStringLiteral("three"));
    // Only the first error emits; the later warning and error find the flag already set and emit
    // nothing more.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);

    // Showing the panel clears the flag; a warning while it is shown does not raise it again.
    app.gotoDiagnistics();
    QCOMPARE(app.attentionNeeded(), false);
    log.warning(QStringLiteral("four"));
    QCOMPARE(app.attentionNeeded(), false);
    // The second emission is the clearing done by gotoDiagnistics; the warning shown after it adds
    // none.
    QCOMPARE(changed.count(), 2);
}

void TestEventLog::withoutApplicationObject()
{
    // Every earlier test's AppData was destroyed at the end of its scope, so the log has no
    // application to flag and must still record the event.
    QCOMPARE(AppData::instance(), nullptr);
    EventLog log;
    log.error(QStringLiteral("no application object yet"));
    QCOMPARE(log.items()->count(), 2);
}

void TestEventLog::itemTimeIsUtc()
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    EventLogItem item;
    const QDateTime after = QDateTime::currentDateTimeUtc();
    QCOMPARE(item.dateTime().timeSpec(), Qt::UTC);
    // The timestamps taken just before and after construction bracket the item's time, so it is
    // set when the item is built.
    QVERIFY(item.dateTime() >= before && item.dateTime() <= after);
    // The section date is the UTC calendar date, which differs from the local one around midnight.
    QCOMPARE(item.date(), item.dateTime().date());
    // The "date" property gives QML the same UTC date.
    QCOMPARE(item.property("date").toDate(), item.dateTime().date());
}

void TestEventLog::itemLevel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("notifications");

    // Columns are starting level, action, argument, expected level and expected levelChanged
    // count. Setting 7 or -1 leaves the level unchanged without a signal. Reset returns to 0 and
    // signals only if the level changed. A property write from QML goes through the same check.
    QTest::newRow("set warning") << 0 << "set" << 1 << 1 << 1;
    QTest::newRow("set current") << 1 << "set" << 1 << 1 << 0;
    QTest::newRow("set 7 is not a level") << 0 << "set" << 7 << 0 << 0;
    QTest::newRow("set -1") << 2 << "set" << -1 << 2 << 0;
    QTest::newRow("reset info") << 0 << "reset" << 0 << 0 << 0;
    QTest::newRow("reset warning") << 1 << "reset" << 0 << 0 << 1;
    QTest::newRow("write 7 from QML") << 0 << "property" << 7 << 0 << 0;
    QTest::newRow("write error from QML") << 0 << "property" << 2 << 2 << 1;
}

void TestEventLog::itemLevel()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, argument);
    QFETCH(int, level);
    QFETCH(int, notifications);

    EventLogItem item;
    item.set_level(EventLogItem::EventLevel(start));
    // The spy attaches after the starting level is set, so that first set is not counted.
    QSignalSpy changed(&item, &EventLogItem::levelChanged);
    if (action == QLatin1String("set"))
        item.set_level(EventLogItem::EventLevel(argument));
    else if (action == QLatin1String("reset"))
        item.reset_level();
    else
        item.setProperty("level", argument);
    QCOMPARE(int(item.level()), level);
    QCOMPARE(changed.count(), notifications);
}

void TestEventLog::levelModel()
{
    EventLogItem a;
    EventLogItem b;
    // Two items, the static accessor and the property all give one pointer, whose parent is the
    // application object, so a single model is shared.
    QQmlVariantListModel* model = a.property("enumEventLogItemEventLevel").value<QQmlVariantListModel*>();
    QVERIFY(model);
    QCOMPARE(b.property("enumEventLogItemEventLevel").value<QQmlVariantListModel*>(), model);
    QCOMPARE(EventLogItem::enumEventLogItemEventLevel(), model);
    QCOMPARE(model->parent(), QCoreApplication::instance());
    QCOMPARE(model->count(), 3);
    // Row 1 is the map {key: "Warning", value: 1}; get outside 0..2 returns an invalid QVariant.
    const QVariantMap row = model->get(1).toMap();
    QCOMPARE(row.keys(), (QStringList { "key", "value" }));
    QCOMPARE(row.value("key").toString(), QStringLiteral("Warning"));
    QCOMPARE(row.value("value").toInt(), 1);
    QVERIFY(!model->get(3).isValid());
    QVERIFY(!model->get(-1).isValid());
}

void TestEventLog::reportedEventsReachTheLog()
{
    AppData app;
    EventLog log;
    // The Warning report raises attention on the live AppData, as a direct warning does.
    kq::reportEvent(kq::EventLevel::Warning, QStringLiteral("sensor lost"));
    kq::reportEvent(kq::EventLevel::Info, QStringLiteral("sensor found"));
    // Three rows: the start message plus the two reports.
    QCOMPARE(log.items()->count(), 3);
    QCOMPARE(itemAt(log, 1)->level(), EventLogItem::Warning);
    QCOMPARE(itemAt(log, 1)->message(), QStringLiteral("sensor lost"));
    QCOMPARE(itemAt(log, 2)->level(), EventLogItem::Info);
    QCOMPARE(app.attentionNeeded(), true);
}

void TestEventLog::reportFromWorkerThread()
{
    EventLog log;
    QThread* worker = QThread::create([] { kq::reportEvent(kq::EventLevel::Error, QStringLiteral("from a worker")); });
    worker->start();
    // Waits up to 5 s for the worker to finish and deletes it only after that.
    QVERIFY(worker->wait(5000));
    delete worker;
    // The model belongs to this thread: the event arrives through the event loop.
    QTRY_COMPARE(log.items()->count(), 2);
    QCOMPARE(itemAt(log, 1)->message(), QStringLiteral("from a worker"));
    // The new item lives in the log's thread, not in the worker's.
    QCOMPARE(itemAt(log, 1)->thread(), log.thread());
}

void TestEventLog::handlerRemovedWithLog()
{
    auto* first = new EventLog;
    auto* latest = new EventLog;
    // Destroying a log that is no longer the receiver leaves the newer one installed.
    delete first;
    // Only latest can receive this, so it holds the start message plus this one report.
    kq::reportEvent(kq::EventLevel::Info, QStringLiteral("to the remaining log"));
    QCOMPARE(latest->items()->count(), 2);
    delete latest;
    // Without a log the event only goes to the warning output; nothing dangles.
    QTest::ignoreMessage(QtWarningMsg, "after the log");
    kq::reportEvent(kq::EventLevel::Error, QStringLiteral("after the log"));
}

QTEST_MAIN(TestEventLog)
#include "tst_eventlog.moc"
