/*
 * Tests ShotListModel, which flattens a session's shots into typed display rows. Each run of
 * consecutive shots from one series gets a title, an optional target row, a header, one row per
 * shot and a summary, and a single session summary follows them all. SessionFixture builds real
 * Session, Serie, Shot and Trace records from a layout string, and describe() turns the model's
 * rows back into tokens, so every expectation is a readable string. Setting the session,
 * showSeries or calibrationSerie rebuilds at once, while shots appended to the watched session
 * appear only after the event loop turns, with all appends of one turn coalesced into one rebuild.
 * Further slots check that rows still wanted keep their objects across rebuilds, that dropped rows
 * survive until deferred deletion, and that a destroyed session or model is handled.
 */
#include "items/shotlistmodel.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A session whose shot list follows a layout such as "AAB": one letter per shot naming its
// series, series created in order of first appearance, so "ABA" puts series A in two runs.
struct SessionFixture {
    // Held by unique_ptr so a test can destroy the session midway through with reset().
    std::unique_ptr<Session> session { new Session(nullptr, nullptr) };
    Trace* trace = nullptr;
    QMap<QChar, Serie*> series;
    QList<Shot*> shots;

    SessionFixture()
    {
        // Gives every shot a trace to refer to: one segment filled with 400 zero samples.
        session->update_sampleRate(200);
        trace = session->appendSegment(1000);
        for (int i = 0; i < 400; ++i)
            trace->appendSample(-1, Trace::Sample(0, 0));
    }

    // Creates each series on its letter's first use, with an index equal to the current series
    // count, so letters are numbered in order of first appearance.
    Serie* serie(QChar name)
    {
        if (!series.contains(name)) {
            auto* s = new Serie(session.get(), session->series()->count());
            session->series()->append(s);
            series.insert(name, s);
        }
        return series.value(name);
    }

    Shot* add(QChar name)
    {
        Serie* s = serie(name);
        // The shot's own index is its position in the fixture's shots list, which is also the n
        // that describe() prints as s<n>.
        auto* shot = new Shot(trace, s->indexInSession(), s, shots.count(), false, NaN);
        // The shot goes into both the session's and its series' shot lists.
        session->shots()->append(shot);
        s->shots()->append(shot);
        shots.append(shot);
        return shot;
    }

    void build(const QString& layout)
    {
        for (QChar c : layout)
            add(c);
    }

    // Rows as tokens: t title, g target, h header, s<n> shot n, m series summary (each followed by
    // the series letter), S session summary.
    QStringList describe(ShotListModel& model)
    {
        QStringList tokens;
        QQmlObjectListModel<SerieListItem>* list = model.objects();
        for (int i = 0; i < list->count(); ++i) {
            SerieListItem* row = list->at(i);
            QObject* object = row->object();
            // A reverse lookup from the row's object to its letter, giving '?' for any object the
            // fixture did not create.
            const QString serieName = series.key(qobject_cast<Serie*>(object), QChar('?'));
            switch (row->rowType()) {
            case SerieListItem::SerieTitleRow:
                tokens << QStringLiteral("t") + serieName;
                break;
            case SerieListItem::SerieTargetRow:
                tokens << QStringLiteral("g") + serieName;
                break;
            case SerieListItem::ShotDescriptionRow:
                tokens << QStringLiteral("h") + serieName;
                break;
            case SerieListItem::ShotRow:
                tokens << QStringLiteral("s%1").arg(shots.indexOf(qobject_cast<Shot*>(object)));
                break;
            case SerieListItem::SerieSummaryRow:
                tokens << QStringLiteral("m") + serieName;
                break;
            case SerieListItem::SessionSummaryRow:
                // "S?" flags a session summary that points at some object other than this session.
                tokens << (object == session.get() ? QStringLiteral("S") : QStringLiteral("S?"));
                break;
            default:
                // Any unknown row type shows up as its number, so an unexpected row fails the
                // string comparison visibly.
                tokens << QStringLiteral("?%1").arg(int(row->rowType()));
            }
        }
        return tokens;
    }
};

// Lets the event loop turn, so that zero-delay timers fire and deferred deletes run.
void turn()
{
    QTest::qWait(5);
    // Runs pending deferred deletions explicitly, so removed rows are certainly gone before the
    // next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<SerieListItem*> liveRows(const ShotListModel& model)
{
    // Direct SerieListItem children of the model, which include rows already dropped from the list
    // but not yet deleted.
    return model.findChildren<SerieListItem*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestShotListModel : public QObject {
    Q_OBJECT

private slots:
    // Lets QSignalSpy store the sessionChanged argument and lets value<Session*>() read it back.
    void initTestCase() { qRegisterMetaType<Session*>(); }
    void rows_data();
    void rows();
    void noSession();
    void unchangedValueDoesNothing_data();
    void unchangedValueDoesNothing();
    void changeRebuildsBeforeNotifying_data();
    void changeRebuildsBeforeNotifying();
    void sessionDestroyed();
    void appendShowsAfterTurn();
    void rowObjectFollowsDestruction();

    void replacedRowsAreFreed();
    void changesKeepRows_data();
    void changesKeepRows();
    void indexOfShot();
    void oneRebuildPerTurn();
    void oldSessionNoLongerRebuilds();
    void modelDestroyedBeforeRebuild();
};

void TestShotListModel::rows_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("showSeries");
    QTest::addColumn<QString>("expected");

    // "AAABB" gives 5 shot rows, plus 4 rows (t, g, h, m) for each of the 2 blocks, plus S: 13
    // rows.
    QTest::newRow("3 A 2 B") << "AAABB" << true << "tA gA hA s0 s1 s2 mA tB gB hB s3 s4 mB S";
    QTest::newRow("3 A 2 B, no targets") << "AAABB" << false << "tA hA s0 s1 s2 mA tB hB s3 s4 mB S";
    QTest::newRow("one shot") << "A" << true << "tA gA hA s0 mA S";
    QTest::newRow("one shot, no targets") << "A" << false << "tA hA s0 mA S";
    QTest::newRow("A B A: three blocks") << "ABA" << true << "tA gA hA s0 mA tB gB hB s1 mB tA gA hA s2 mA S";
    // A session without shots yields no rows at all, not even a session summary.
    QTest::newRow("no shots") << "" << true << "";
}

void TestShotListModel::rows()
{
    QFETCH(QString, layout);
    QFETCH(bool, showSeries);
    QFETCH(QString, expected);

    SessionFixture f;
    f.build(layout);
    ShotListModel model;
    // showSeries is set first so that the one expected objectsChanged comes from set_session.
    model.setShowSeries(showSeries);
    QSignalSpy objects(&model, &ShotListModel::objectsChanged);
    model.set_session(f.session.get());
    QCOMPARE(objects.count(), 1);
    QCOMPARE(f.describe(model).join(' '), expected);
    QCOMPARE(model.count(), expected.isEmpty() ? 0 : expected.split(' ').count());
    // Every row must be owned by the model.
    for (SerieListItem* row : model.rows())
        QCOMPARE(row->parent(), &model);
}

void TestShotListModel::noSession()
{
    ShotListModel model;
    QSignalSpy objects(&model, &ShotListModel::objectsChanged);
    QSignalSpy session(&model, &ShotListModel::sessionChanged);
    QCOMPARE(model.count(), 0);
    model.set_session(nullptr);
    // Setting null when the session is already null changes nothing and emits nothing.
    QCOMPARE(session.count(), 0);
    QCOMPARE(objects.count(), 0);

    // updateModel() notifies even with no session, and so does turning showSeries away from its
    // default of true.
    model.updateModel();
    QCOMPARE(objects.count(), 1);
    model.setShowSeries(false);
    QCOMPARE(objects.count(), 2);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.objects()->count(), 0);
    // at() past the end of the empty list is expected to return null.
    QCOMPARE(model.objects()->at(0), nullptr);
}

void TestShotListModel::unchangedValueDoesNothing_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("showSeries") << QByteArray("showSeries");
    QTest::newRow("calibrationSerie") << QByteArray("calibrationSerie");
}

void TestShotListModel::unchangedValueDoesNothing()
{
    QFETCH(QByteArray, property);
    SessionFixture f;
    f.build("AB");
    ShotListModel model;
    model.set_session(f.session.get());
    const QList<SerieListItem*> before = model.rows();
    QSignalSpy objects(&model, &ShotListModel::objectsChanged);
    QSignalSpy show(&model, &ShotListModel::showSeriesChanged);
    QSignalSpy calibration(&model, &ShotListModel::calibrationSerieChanged);

    // Writes each property's current default, true, and the same session again; no signal and
    // identical row pointers are expected.
    QVERIFY(model.setProperty(property, true));
    model.set_session(f.session.get());
    QCOMPARE(objects.count(), 0);
    QCOMPARE(show.count(), 0);
    QCOMPARE(calibration.count(), 0);
    QCOMPARE(model.rows(), before);
}

void TestShotListModel::changeRebuildsBeforeNotifying_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("expected");
    QTest::newRow("showSeries") << QByteArray("showSeries") << "tA hA s0 s1 mA tB hB s2 mB S";
    QTest::newRow("calibrationSerie") << QByteArray("calibrationSerie") << "tA gA hA s0 s1 mA tB gB hB s2 mB S";
}

void TestShotListModel::changeRebuildsBeforeNotifying()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, expected);
    SessionFixture f;
    f.build("AAB");
    ShotListModel model;
    model.set_session(f.session.get());

    QStringList order;
    connect(&model, &ShotListModel::objectsChanged, this, [&] { order << "objects"; });
    connect(&model, &ShotListModel::showSeriesChanged, this, [&] { order << "changed"; });
    connect(&model, &ShotListModel::calibrationSerieChanged, this, [&] { order << "changed"; });
    QVERIFY(model.setProperty(property, false));
    // The rows are rebuilt before the property's own signal, so a handler reacting to the property
    // already sees the new rows.
    QCOMPARE(order, QStringList({ "objects", "changed" }));
    QCOMPARE(model.property(property).toBool(), false);
    QCOMPARE(f.describe(model).join(' '), expected);
}

void TestShotListModel::sessionDestroyed()
{
    SessionFixture f;
    f.build("AAB");
    ShotListModel model;
    model.set_session(f.session.get());
    // "AAB" gives 3 shot rows, plus 2 blocks of 4, plus S: 12 rows.
    QCOMPARE(model.count(), 12);
    QSignalSpy session(&model, &ShotListModel::sessionChanged);
    QSignalSpy objects(&model, &ShotListModel::objectsChanged);
    // Destroying the session must clear the model at once and announce a null session, with no
    // rows left even after a turn.
    f.session.reset();
    QCOMPARE(session.count(), 1);
    QCOMPARE(session.at(0).at(0).value<Session*>(), nullptr);
    QCOMPARE(model.session(), nullptr);
    QVERIFY(objects.count() >= 1);
    QCOMPARE(model.count(), 0);
    turn();
    QCOMPARE(model.count(), 0);
    QCOMPARE(liveRows(model).count(), 0);
}

void TestShotListModel::appendShowsAfterTurn()
{
    SessionFixture f;
    f.build("A");
    ShotListModel model;
    model.set_session(f.session.get());
    QSignalSpy objects(&model, &ShotListModel::objectsChanged);
    f.add('B');
    // An append alone does not rebuild; the old rows stay until the event loop turns.
    QCOMPARE(objects.count(), 0);
    QCOMPARE(f.describe(model).join(' '), QStringLiteral("tA gA hA s0 mA S"));
    turn();
    QCOMPARE(objects.count(), 1);
    QCOMPARE(f.describe(model).join(' '), QStringLiteral("tA gA hA s0 mA tB gB hB s1 mB S"));
}

void TestShotListModel::rowObjectFollowsDestruction()
{
    SerieListItem row(SerieListItem::ShotRow);
    QCOMPARE(row.rowType(), SerieListItem::ShotRow);
    QCOMPARE(SerieListItem().rowType(), SerieListItem::UndefinedRow);
    auto* object = new QObject;
    QSignalSpy pre(&row, &SerieListItem::objectPreChanged);
    QSignalSpy changed(&row, &SerieListItem::objectChanged);
    row.set_object(object);
    // Setting the same object twice notifies once.
    row.set_object(object);
    QCOMPARE(changed.count(), 1);
    // Destroying the object clears the row and emits objectChanged with null, but no
    // objectPreChanged.
    delete object;
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).value<QObject*>(), nullptr);
    QCOMPARE(row.object(), nullptr);
    QCOMPARE(pre.count(), 0);
}

// A long session used to keep every row it ever had alive until the model died.
void TestShotListModel::replacedRowsAreFreed()
{
    SessionFixture f;
    ShotListModel model;
    model.set_session(f.session.get());
    f.add('A');
    turn();
    // Removed rows stay usable until the event loop has turned: a view may still read them.
    QPointer<SerieListItem> oldRow = model.rows().at(1);
    // Row 1 is the target row of series A, which hiding the targets drops.
    QCOMPARE(oldRow->rowType(), SerieListItem::SerieTargetRow);
    model.setShowSeries(false);
    QVERIFY(oldRow);
    QCOMPARE(oldRow->object(), f.series.value('A'));
    turn();
    QVERIFY(!oldRow);
    model.setShowSeries(true);

    // 199 more shots, with a turn of the loop after each, make many rebuilds in succession.
    for (int i = 1; i < 200; ++i) {
        f.add(i < 100 ? 'A' : 'B');
        QTest::qWait(0);
    }
    turn();
    // 200 shot rows, plus 4 rows for each of the 2 series blocks, plus S: 209 rows.
    QCOMPARE(model.count(), 200 + 2 * 4 + 1);
    // Sorted pointer lists must match, so no dropped row is left alive among the model's children.
    QList<SerieListItem*> live = liveRows(model);
    QList<SerieListItem*> current = model.rows();
    std::sort(live.begin(), live.end());
    std::sort(current.begin(), current.end());
    QCOMPARE(live, current);
}

// Loading a stored session changes the shot count once per shot within one turn.
void TestShotListModel::oneRebuildPerTurn()
{
    SessionFixture f;
    ShotListModel model;
    model.set_session(f.session.get());
    QSignalSpy objects(&model, &ShotListModel::objectsChanged);
    for (int i = 0; i < 50; ++i)
        f.add(i < 25 ? 'A' : 'B');
    // Fifty appends within one turn must give a single objectsChanged; the second turn lets any
    // rebuild scheduled during the first one finish.
    QCOMPARE(objects.count(), 0);
    turn();
    turn();
    QCOMPARE(objects.count(), 1);
    // 50 shot rows, plus 2 blocks of 4, plus S: 59 rows.
    QCOMPARE(model.count(), 50 + 2 * 4 + 1);
}

void TestShotListModel::oldSessionNoLongerRebuilds()
{
    SessionFixture a;
    SessionFixture b;
    a.build("A");
    b.build("AA");
    ShotListModel model;
    model.set_session(a.session.get());
    model.set_session(b.session.get());
    // Session b holds "AA": 2 shot rows, plus 4 block rows, plus S: 7 rows.
    QCOMPARE(model.count(), 7);

    QSignalSpy objects(&model, &ShotListModel::objectsChanged);
    // Changes to a session the model has left must not rebuild it.
    a.add('A');
    a.add('B');
    turn();
    QCOMPARE(objects.count(), 0);
    QCOMPARE(b.describe(model).join(' '), QStringLiteral("tA gA hA s0 s1 mA S"));

    // Switching back rebuilds at once. Session a then holds A, A, B, and one more B shot shows up
    // after the turn.
    model.set_session(a.session.get());
    QCOMPARE(objects.count(), 1);
    a.add('B');
    turn();
    turn();
    QCOMPARE(objects.count(), 2);
    QCOMPARE(a.describe(model).join(' '), QStringLiteral("tA gA hA s0 s1 mA tB gB hB s2 s3 mB S"));

    // Session b is no longer watched, so its append leaves the count at 2.
    b.add('A');
    turn();
    QCOMPARE(objects.count(), 2);
}

void TestShotListModel::modelDestroyedBeforeRebuild()
{
    SessionFixture f;
    auto* model = new ShotListModel;
    QPointer<ShotListModel> guard(model);
    model->set_session(f.session.get());
    f.add('A');
    // The model is deleted while a rebuild is pending; the following turns must not touch it.
    delete model;
    turn();
    QVERIFY(!guard);
    f.add('A');
    turn();
    QCOMPARE(f.session->shots()->count(), 2);
}

void TestShotListModel::changesKeepRows_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("showSeries");
    QTest::addColumn<QString>("inserted");

    // Adding A after "AA" extends the open block, so only s2 is new and mA is kept.
    QTest::newRow("shot in the open series") << "AA"
                                             << "A" << true << "s2";
    QTest::newRow("shot opening a series") << "AA"
                                           << "B" << true << "tB gB hB s2 mB";
    QTest::newRow("shots in two series at once") << "A"
                                                 << "AB" << true << "s1 tB gB hB s2 mB";
    // A shot of A after B opens a new A block, because blocks follow runs of shots, not series.
    QTest::newRow("series shown again") << "AB"
                                        << "A" << true << "tA gA hA s2 mA";
    // An empty session has no rows at all, so even the session summary is new.
    QTest::newRow("first shot") << ""
                                << "A" << true << "tA gA hA s0 mA S";
    // Only removals happen here, so nothing counts as made and no rowsInserted arrives.
    QTest::newRow("series targets hidden") << "AB"
                                           << "" << false << "";
    QTest::newRow("series targets hidden, shot opening a series") << "AB"
                                                                  << "C" << false << "tC hC s2 mC";
}

// A shot adds its rows to the list; every other row keeps its object, so a view keeps its delegates,
// and the view is told of insertions and removals only.
void TestShotListModel::changesKeepRows()
{
    QFETCH(QString, before);
    QFETCH(QString, added);
    QFETCH(bool, showSeries);
    QFETCH(QString, inserted);

    SessionFixture f;
    f.build(before);
    ShotListModel model;
    model.set_session(f.session.get());
    const QList<SerieListItem*> oldRows = model.rows();
    const QStringList oldTokens = f.describe(model);
    QSignalSpy inserts(model.objects(), &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(model.objects(), &QAbstractItemModel::modelReset);

    // The showSeries change applies at once; the appended shots apply at the turn.
    model.setShowSeries(showSeries);
    f.build(added);
    turn();

    // the same rows as a model made afresh
    ShotListModel fresh;
    // A model built afresh from the final session serves as the reference for the rows.
    fresh.setShowSeries(showSeries);
    fresh.set_session(f.session.get());
    const QStringList tokens = f.describe(model);
    QCOMPARE(tokens.join(' '), f.describe(fresh).join(' '));

    // a row of the list before that is still wanted is the same object, in the same order
    QStringList made;
    // Rows are split into those whose pointer existed before and those made since; a kept row must
    // show the same token it had before.
    QList<SerieListItem*> kept;
    const QList<SerieListItem*> rows = model.rows();
    for (int i = 0; i < rows.count(); ++i) {
        const int old = oldRows.indexOf(rows.at(i));
        if (old >= 0) {
            QCOMPARE(oldTokens.at(old), tokens.at(i));
            kept << rows.at(i);
        } else {
            made << tokens.at(i);
        }
    }
    QCOMPARE(made.join(' '), inserted);
    // Kept rows must keep their old relative order, indices strictly rising.
    int lastOld = -1;
    for (SerieListItem* row : kept) {
        QVERIFY(oldRows.indexOf(row) > lastOld);
        lastOld = oldRows.indexOf(row);
    }
    // rowsInserted carries parent, first and last, so each signal adds last - first + 1 rows. The
    // total must equal the rows made, with no reset.
    int insertedRows = 0;
    for (const QList<QVariant>& args : qAsConst(inserts))
        insertedRows += args.at(2).toInt() - args.at(1).toInt() + 1;
    QCOMPARE(insertedRows, made.count());
    QCOMPARE(resets.count(), 0);
}

// The current row is found from the shot: the row that shows it, -1 for a shot without a row.
void TestShotListModel::indexOfShot()
{
    SessionFixture f;
    f.build("AAB");
    ShotListModel model;
    model.set_session(f.session.get());
    // Rows for "AAB" run tA gA hA s0 s1 mA tB gB hB s2 mB S, so s0 is at 3, s1 at 4 and s2 at 9.
    QCOMPARE(model.indexOfShot(f.shots.at(0)), 3);
    QCOMPARE(model.indexOfShot(f.shots.at(1)), 4);
    QCOMPARE(model.indexOfShot(f.shots.at(2)), 9);
    // An object that is not a shot has no row.
    QCOMPARE(model.indexOfShot(f.series.value('A')), -1);
    QCOMPARE(model.indexOfShot(nullptr), -1);
    Shot* late = f.add('B');
    // A shot appended after the last rebuild has no row until the turn, after which it sits right
    // after s2, at 10.
    QCOMPARE(model.indexOfShot(late), -1);
    turn();
    QCOMPARE(model.indexOfShot(late), 10);
    // Hiding the targets removes gA and gB, moving s2 from 9 to 7.
    model.setShowSeries(false);
    QCOMPARE(model.indexOfShot(f.shots.at(2)), 7);
}

QTEST_MAIN(TestShotListModel)
#include "tst_shotlistmodel.moc"
