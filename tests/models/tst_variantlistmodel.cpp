/*
 * Exercises QQmlVariantListModel. Each test builds a model from the letters of a string and runs
 * one textual operation through runOperation. It then compares the event strings collected by
 * ModelRecorder with an expected list, and the resulting letters with an expected string. Refused
 * input must leave both the list and every signal untouched. Other tests cover a new model,
 * reading entries of mixed types, and the removal that the destructor announces.
 */
#include "models/qmlvariantlistmodel.h"

#include "modelrecorder.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One single-character string per QChar, so "abc" gives three entries and an empty string gives an
// empty list.
QVariantList letters(const QString& text)
{
    QVariantList list;
    for (QChar c : text)
        list << QString(c);
    return list;
}

// Concatenates each entry's text, so a list of one-letter strings compares directly with a string
// such as "xay".
QString joined(const QVariantList& list)
{
    QString text;
    for (const QVariant& v : list)
        text += v.toString();
    return text;
}

// An operation is a command word followed by space-separated arguments, for example "insert 1 a"
// or "setData 1 256 a true".
void runOperation(QQmlVariantListModel& model, const QString& operation)
{
    const QStringList words = operation.split(QLatin1Char(' '));
    const QString& op = words.at(0);
    // Arguments that are not numbers convert to 0 through toInt().
    auto number = [&](int i) { return words.at(i).toInt(); };
    // List operations read their argument with value(), so "appendList" without one gets an empty
    // string and thus an empty list. setData takes row, role, value and the expected return
    // ("true" or anything else). Its index is a sibling of index(0), so a row outside the list
    // gives an invalid index.
    if (op == QLatin1String("append"))
        model.append(words.at(1));
    else if (op == QLatin1String("prepend"))
        model.prepend(words.at(1));
    else if (op == QLatin1String("insert"))
        model.insert(number(1), words.at(2));
    else if (op == QLatin1String("appendList"))
        model.appendList(letters(words.value(1)));
    else if (op == QLatin1String("prependList"))
        model.prependList(letters(words.value(1)));
    else if (op == QLatin1String("insertList"))
        model.insertList(number(1), letters(words.value(2)));
    else if (op == QLatin1String("replace"))
        model.replace(number(1), words.at(2));
    else if (op == QLatin1String("setData"))
        QCOMPARE(model.setData(model.index(0).sibling(number(1), 0), words.at(3), number(2)), words.at(4) == "true");
    else if (op == QLatin1String("move"))
        model.move(number(1), number(2));
    else if (op == QLatin1String("remove"))
        model.remove(number(1));
    else if (op == QLatin1String("clear"))
        model.clear();
    else
        QFAIL(qPrintable(QStringLiteral("unknown operation ") + operation));
}

} // namespace

class TestVariantListModel : public QObject {
    Q_OBJECT

private slots:
    void newModel();
    void changes_data();
    void changes();
    void refusedInputEmitsNothing_data();
    void refusedInputEmitsNothing();
    void readsEntries();
    void destructionAnnouncesRemoval();
};

// A new model is empty through count(), the "count" property and isEmpty(). Reading row 0 gives an
// invalid value, and its only role is 256 (Qt::UserRole), named "qtVariant".
void TestVariantListModel::newModel()
{
    QQmlVariantListModel model;
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.property("count").toInt(), 0);
    QVERIFY(model.isEmpty());
    QVERIFY(!model.get(0).isValid());
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray> { { 256, "qtVariant" } }));
}

// "count n/r": countChanged(n) while the model already holds r entries.
void TestVariantListModel::changes_data()
{
    // The columns are the starting letters, the operation, the expected events in emission order
    // and the letters expected afterwards.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("after");

    QTest::newRow("append to empty") << ""
                                     << "append a" << QStringList { "insert 0..0", "count 1/1", "inserted 0..0" }
                                     << "a";
    QTest::newRow("prepend") << "xy"
                             << "prepend a" << QStringList { "insert 0..0", "count 3/3", "inserted 0..0" } << "axy";
    QTest::newRow("insert") << "xy"
                            << "insert 1 a" << QStringList { "insert 1..1", "count 3/3", "inserted 1..1" } << "xay";
    QTest::newRow("insert at the end") << "xy"
                                       << "insert 2 a" << QStringList { "insert 2..2", "count 3/3", "inserted 2..2" }
                                       << "xya";
    QTest::newRow("append list") << "x"
                                 << "appendList ab" << QStringList { "insert 1..2", "count 3/3", "inserted 1..2" }
                                 << "xab";
    // Prepending "abc" onto "x" gives "cbax": the last letter ends up first, yet the whole list
    // still arrives as one insertion of rows 0..2.
    QTest::newRow("prepend list reverses")
        << "x"
        << "prependList abc" << QStringList { "insert 0..2", "count 4/4", "inserted 0..2" } << "cbax";
    QTest::newRow("insert list keeps order")
        << "xy"
        << "insertList 1 ab" << QStringList { "insert 1..2", "count 4/4", "inserted 1..2" } << "xaby";
    QTest::newRow("insert list at the end")
        << "xy"
        << "insertList 2 ab" << QStringList { "insert 2..3", "count 4/4", "inserted 2..3" } << "xyab";
    // A replacement reports only a data change on role 256 and no count change.
    QTest::newRow("replace") << "xy"
                             << "replace 1 a" << QStringList { "changed 1..1 [256]" } << "xa";
    // The change is announced even when the new value equals the old one.
    QTest::newRow("replace with equal value") << "xy"
                                              << "replace 0 x" << QStringList { "changed 0..0 [256]" } << "xy";
    QTest::newRow("setData") << "xy"
                             << "setData 1 256 a true" << QStringList { "changed 1..1 [256]" } << "xa";
    // A move is announced as a removal followed by an insertion, with no count event. Moving row 0
    // to 2 in "abc" takes "a" out and puts it last, giving "bca".
    QTest::newRow("move down") << "abc"
                               << "move 0 2"
                               << QStringList { "remove 0..0", "removed 0..0", "insert 2..2", "inserted 2..2" }
                               << "bca";
    QTest::newRow("move up") << "abc"
                             << "move 2 0"
                             << QStringList { "remove 2..2", "removed 2..2", "insert 0..0", "inserted 0..0" } << "cab";
    QTest::newRow("remove") << "abc"
                            << "remove 1" << QStringList { "remove 1..1", "count 2/2", "removed 1..1" } << "ac";
    // Clearing removes all rows in one block and announces count 0 between the begin and end
    // signals.
    QTest::newRow("clear") << "abc"
                           << "clear" << QStringList { "remove 0..2", "count 0/0", "removed 0..2" } << "";
}

void TestVariantListModel::changes()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(QStringList, events);
    QFETCH(QString, after);

    int announced = -1; // outlives the model, whose destructor still announces its count
    QQmlVariantListModel model;
    // The starting letters go in before the recorder exists, so only the operation's own signals
    // are recorded.
    model.appendList(letters(before));
    ModelRecorder recorder(&model);
    // This slot is connected before recordCount connects, so Qt runs it first and `announced`
    // already holds the emitted count when the event text is built.
    QObject::connect(&model, &QQmlVariantListModel::countChanged, this, [&](int count) { announced = count; });
    recorder.recordCount(&QQmlVariantListModel::countChanged,
        [&] { return QStringLiteral("count %1/%2").arg(announced).arg(model.count()); });
    runOperation(model, operation);
    QCOMPARE(recorder.events(), events);
    QCOMPARE(joined(model.list()), after);
    // rowCount() must agree with the number of letters left.
    QCOMPARE(model.rowCount(), after.size());
}

// Indices -1 and count mark the edges of each valid range. Insertion accepts 0..count, while
// replace, move and remove accept 0..count-1. Empty lists, a move onto the same row and clearing
// an empty model are refused as well.
void TestVariantListModel::refusedInputEmitsNothing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");

    QTest::newRow("append empty list") << "xy"
                                       << "appendList";
    QTest::newRow("prepend empty list") << "xy"
                                        << "prependList";
    QTest::newRow("insert empty list") << "xy"
                                       << "insertList 1";
    QTest::newRow("insert before the start") << "xy"
                                             << "insert -1 a";
    QTest::newRow("insert past the end") << "xy"
                                         << "insert 3 a";
    QTest::newRow("insert list before the start") << "xy"
                                                  << "insertList -1 ab";
    QTest::newRow("insert list past the end") << "xy"
                                              << "insertList 3 ab";
    QTest::newRow("replace at -1") << "xy"
                                   << "replace -1 a";
    QTest::newRow("replace at count") << "xy"
                                      << "replace 2 a";
    // Role 0 is refused even on a valid row, so setData must return false.
    QTest::newRow("setData display role") << "xy"
                                          << "setData 0 0 a false";
    QTest::newRow("setData row outside") << "xy"
                                         << "setData 2 256 a false";
    QTest::newRow("move onto itself") << "abc"
                                      << "move 1 1";
    QTest::newRow("move from past the end") << "abc"
                                            << "move 3 0";
    QTest::newRow("move to past the end") << "abc"
                                          << "move 0 3";
    QTest::newRow("move from before the start") << "abc"
                                                << "move -1 0";
    QTest::newRow("move to before the start") << "abc"
                                              << "move 0 -1";
    QTest::newRow("remove -1") << "abc"
                               << "remove -1";
    QTest::newRow("remove count") << "abc"
                                  << "remove 3";
    QTest::newRow("clear empty") << ""
                                 << "clear";
}

void TestVariantListModel::refusedInputEmitsNothing()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);

    QQmlVariantListModel model;
    model.appendList(letters(before));
    ModelRecorder recorder(&model);
    // The recorder here records no count events, so a separate spy checks that countChanged stays
    // silent.
    QSignalSpy countSpy(&model, &QQmlVariantListModel::countChanged);
    runOperation(model, operation);
    QCOMPARE(recorder.events(), QStringList());
    QCOMPARE(countSpy.count(), 0);
    QCOMPARE(joined(model.list()), before);
}

// Entries keep their type, whether a map or an integer. They are returned by get() and by data()
// on role 256 only. Out-of-range rows and an invalid index give an invalid QVariant.
void TestVariantListModel::readsEntries()
{
    QQmlVariantListModel model;
    const QVariantMap entry { { "key", "SelectShooterStep" }, { "value", 0 } };
    model.append(entry);
    model.append(42);
    QCOMPARE(model.get(0).toMap(), entry);
    QCOMPARE(model.data(model.index(1), 256), QVariant(42));
    QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());
    QVERIFY(!model.get(-1).isValid());
    QVERIFY(!model.get(2).isValid());
    QVERIFY(!model.data(QModelIndex(), 256).isValid());
    QCOMPARE(model.list(), (QVariantList { entry, 42 }));
}

// The spies are created after the letters are appended, so they see only what the destructor
// emits: exactly one countChanged(0) and exactly one rowsRemoved for the three rows.
void TestVariantListModel::destructionAnnouncesRemoval()
{
    auto* model = new QQmlVariantListModel;
    model->appendList(letters(QStringLiteral("abc")));
    QSignalSpy countSpy(model, &QQmlVariantListModel::countChanged);
    QSignalSpy removedSpy(model, &QAbstractItemModel::rowsRemoved);
    delete model;
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(countSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(removedSpy.count(), 1);
}

QTEST_GUILESS_MAIN(TestVariantListModel)
#include "tst_variantlistmodel.moc"
