/*
 * Exercises QQmlObjectListModel, a list model of QObject items whose Qt properties become roles.
 * Item supplies the properties. Table-driven slots cover the role table, data and setData,
 * property-change announcements, uid and row lookups, and the exact signal sequence of each list
 * operation. Operations are written as short strings that runOperation parses, and ModelRecorder
 * turns the signals into text. The last slots cover ownership. A parentless item is reparented to
 * the model when appended and deleted later once no row holds it, while an item with another
 * parent is left alone.
 */
#include "models/qmlobjectlistmodel.h"

#include "modelrecorder.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include <algorithm>
#include <memory>

// Property indexes (objectName is 0): name 1, value 2, uid 3, low 4, high 5, index 6, fixed 7, tag 8;
// roles are 257 + index. low and high share one notify signal; index is a reserved role name;
// fixed is read-only; tag has no notify signal.
class Item : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(int value READ value WRITE set_value NOTIFY valueChanged)
    Q_PROPERTY(QString uid READ uid WRITE set_uid NOTIFY uidChanged)
    Q_PROPERTY(double low READ low WRITE set_low NOTIFY statsChanged)
    Q_PROPERTY(double high READ high WRITE set_high NOTIFY statsChanged)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QString fixed READ fixed CONSTANT)
    Q_PROPERTY(QString tag MEMBER m_tag)

public:
    // uid starts as a copy of the name, so letter-named items are found by their letter in uid
    // lookups.
    explicit Item(const QString& name = QString(), QObject* parent = nullptr)
        : QObject(parent)
        , m_name(name)
        , m_uid(name)
    {
    }

    QString name() const { return m_name; }
    int value() const { return m_value; }
    QString uid() const { return m_uid; }
    double low() const { return m_low; }
    double high() const { return m_high; }
    // Constant, and its name is reserved, so roleTable expects the model to skip it even when it
    // is asked for as display, uid or whitelist entry.
    int index() const { return 7; }
    QString fixed() const { return QStringLiteral("fixed"); }

    // The setters for name, value and uid emit only on a real change. Tests therefore write
    // value() + 1 to force a notification.
    void set_name(const QString& v)
    {
        if (v != m_name) {
            m_name = v;
            emit nameChanged();
        }
    }
    void set_value(int v)
    {
        if (v != m_value) {
            m_value = v;
            emit valueChanged();
        }
    }
    void set_uid(const QString& v)
    {
        if (v != m_uid) {
            m_uid = v;
            emit uidChanged();
        }
    }
    // low and high share statsChanged and emit it on every write, even when the value is
    // unchanged.
    void set_low(double v)
    {
        m_low = v;
        emit statsChanged();
    }
    void set_high(double v)
    {
        m_high = v;
        emit statsChanged();
    }

signals:
    void nameChanged();
    void valueChanged();
    void uidChanged();
    void statsChanged();

private:
    QString m_name;
    int m_value = 0;
    QString m_uid;
    double m_low = 0;
    double m_high = 0;
    QString m_tag;
};

// Checks that items of a derived class are accepted and found like plain Items.
class SubItem : public Item {
    Q_OBJECT

public:
    using Item::Item;
};

// Not an Item, though it has a name property; the model must refuse it and never find it.
class Other : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    QString name() const { return QStringLiteral("other"); }
};

// Declares no properties of its own: a list of it has only "qtObject" and "objectName".
class Bare : public QObject {
    Q_OBJECT
};

using Model = QQmlObjectListModel<Item>;
using ByteArrays = QList<QByteArray>;

// Registers the list type for use as a test-data column.
Q_DECLARE_METATYPE(ByteArrays)

namespace {

// QHash iteration order is unspecified, so keys are sorted numerically to give a stable string
// such as "256:qtObject 259:value".
QString describeRoles(const QHash<int, QByteArray>& roles)
{
    QList<int> keys = roles.keys();
    std::sort(keys.begin(), keys.end());
    QStringList parts;
    for (int key : keys)
        parts << QStringLiteral("%1:%2").arg(key).arg(QString::fromLatin1(roles.value(key)));
    return parts.join(QLatin1Char(' '));
}

// One character per row from the item's name, and "-" for a row whose item is null or was deleted.
// With one-letter names, three rows read like "abx".
QString describeRows(const Model& model)
{
    QString rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        Item* item = model.at(row);
        rows += item ? item->name() : QStringLiteral("-");
    }
    return rows;
}

// Delivers the deferred deletions posted by deleteLater() for every object, so a test can see an
// owned item vanish without running an event loop.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestObjectListModel : public QObject {
    Q_OBJECT

private slots:
    void roleTable_data();
    void roleTable();
    void roleTableOfClassWithoutProperties();
    void data_data();
    void data();
    void dataOfRowOutsideOrVanished();
    void setData_data();
    void setData();
    void rowCountUnderValidParent();
    void propertyChangeAnnouncesRow_data();
    void propertyChangeAnnouncesRow();
    void itemAppendedTwiceAnnouncedOnceAtFirstRow();
    void uidLookup();
    void uidFollowsPropertyChange();
    void uidSharedByTwoItems_data();
    void uidSharedByTwoItems();
    void uidWithoutUidRole();
    void lookupsByRow();
    void firstAndLastOfEmptyList();
    void indexOfAndContains_data();
    void indexOfAndContains();
    void toVarArray();

    void changes_data();
    void changes();
    void changedItemFoundAtItsRow_data();
    void changedItemFoundAtItsRow();
    void refusedInputEmitsNothing_data();
    void refusedInputEmitsNothing();
    void batchAppendWithNullEntries();
    void countChangedSeesNewRows();
    void parentlessItemIsOwnedAndDeletedLater_data();
    void parentlessItemIsOwnedAndDeletedLater();
    void itemWithOtherParentSurvives();
    void destroyingModelDeletesOwnedItemsOnly();
    void itemInTwoRowsSurvivesRemovalOfOne();
    void clearReleasesItemInTwoRowsOnce();
    void removeLastReleasesWhatLeftTheList();
    void clearAndDeleteDeletesOwnedItemsOnceAfterRemoval();
    void releasedItemIsDisconnected();
};

void TestObjectListModel::roleTable_data()
{
    QTest::addColumn<QByteArray>("displayRole");
    QTest::addColumn<QByteArray>("uidRole");
    QTest::addColumn<ByteArrays>("whitelist");
    QTest::addColumn<QString>("roles");

    // Worked: with no whitelist every property gets 257 + its index. index (263) is skipped,
    // leaving a gap between high 262 and fixed 264.
    QTest::newRow("all properties, reserved name skipped")
        << QByteArray() << QByteArray() << ByteArrays()
        << "256:qtObject 257:objectName 258:name 259:value 260:uid 261:low 262:high 264:fixed 265:tag";
    // Filtering drops roles without renumbering the rest: value keeps 259.
    QTest::newRow("whitelist keeps role numbers")
        << QByteArray() << QByteArray() << ByteArrays { "value" } << "256:qtObject 259:value";
    // The display property joins the table both as role 0 and under its own role, although the
    // whitelist names only value.
    QTest::newRow("display role passes the whitelist")
        << QByteArray("name") << QByteArray() << ByteArrays { "value" } << "0:display 256:qtObject 258:name 259:value";
    QTest::newRow("uid role passes the whitelist")
        << QByteArray() << QByteArray("uid") << ByteArrays { "value" } << "256:qtObject 259:value 260:uid";
    QTest::newRow("display and uid the same property")
        << QByteArray("name") << QByteArray("name") << ByteArrays { "name" } << "0:display 256:qtObject 258:name";
    // index never gets a role, whether named as display, uid or whitelist entry. Role 0 display
    // still appears because a display name was given.
    QTest::newRow("reserved name stays out even when asked for")
        << QByteArray("index") << QByteArray("index") << ByteArrays { "index" } << "0:display 256:qtObject";
    // Role 0 exists whenever a display name is given, even for a property the class lacks; data
    // then returns an invalid value for it.
    QTest::newRow("absent names add nothing")
        << QByteArray("nothing") << QByteArray("missing") << ByteArrays { "absent" } << "0:display 256:qtObject";
    // Whitelist matching is case-sensitive: "Name" and "VALUE" match nothing, which leaves only
    // qtObject.
    QTest::newRow("whitelist is case-sensitive")
        << QByteArray() << QByteArray() << ByteArrays { "Name", "VALUE" } << "256:qtObject";
}

void TestObjectListModel::roleTable()
{
    QFETCH(QByteArray, displayRole);
    QFETCH(QByteArray, uidRole);
    QFETCH(ByteArrays, whitelist);
    QFETCH(QString, roles);

    // The first argument is the model's QObject parent; the others are the display property, the
    // uid property and the whitelist.
    Model model(nullptr, displayRole, uidRole, whitelist);
    QCOMPARE(describeRoles(model.roleNames()), roles);
    QCOMPARE(model.roleForName("qtObject"), 256);
    // "display" resolves only when a display property was named; unknown and reserved names give
    // -1.
    QCOMPARE(model.roleForName("display"), displayRole.isEmpty() ? -1 : 0);
    QCOMPARE(model.roleForName("index"), -1);
    QCOMPARE(model.roleForName("nothing"), -1);
    // Every role in the table must map back to its own number through roleForName.
    for (auto it = model.roleNames().constBegin(); it != model.roleNames().constEnd(); ++it)
        QCOMPARE(model.roleForName(it.value()), it.key());
}

void TestObjectListModel::roleTableOfClassWithoutProperties()
{
    QQmlObjectListModel<Bare> model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    QCOMPARE(describeRoles(model.roleNames()), QStringLiteral("256:qtObject 257:objectName"));
}

void TestObjectListModel::data_data()
{
    QTest::addColumn<QByteArray>("displayRole");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // Worked: item "a" with value 5 is read through name (258) and value (259).
    QTest::newRow("own role") << QByteArray() << 258 << QVariant(QStringLiteral("a"));
    QTest::newRow("int property") << QByteArray() << 259 << QVariant(5);
    QTest::newRow("display role repeats its property") << QByteArray("name") << 0 << QVariant(QStringLiteral("a"));
    QTest::newRow("display role of an absent property") << QByteArray("nothing") << 0 << QVariant();
    QTest::newRow("no display role") << QByteArray() << 0 << QVariant();
    QTest::newRow("reserved property has no role") << QByteArray() << 263 << QVariant();
    QTest::newRow("unknown role") << QByteArray() << 999 << QVariant();
}

void TestObjectListModel::data()
{
    QFETCH(QByteArray, displayRole);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    Model model(nullptr, displayRole, QByteArray(), ByteArrays());
    Item a(QStringLiteral("a"));
    a.set_value(5);
    model.append(&a);
    QCOMPARE(model.data(model.index(0), role), expected);

    // Role 256 hands out the item itself as a QObject* variant.
    const QVariant object = model.data(model.index(0), 256);
    QCOMPARE(object.userType(), int(QMetaType::QObjectStar));
    QCOMPARE(object.value<QObject*>(), &a);
}

void TestObjectListModel::dataOfRowOutsideOrVanished()
{
    // "name" is the display property, so role 0 is one of the roles tried below.
    Model model(nullptr, "name", QByteArray(), ByteArrays());
    Item a(QStringLiteral("a"));
    model.append(&a);
    model.append(new Item(QStringLiteral("b")));
    // Deleting the item leaves its row in place: rowCount stays 2 and at(1) turns null.
    delete model.at(1);
    QCOMPARE(model.rowCount(), 2);

    // The model reads only the row of an index, so another model's index reaches rows it lacks.
    QStringListModel longer(QStringList { "0", "1", "2", "3" });
    // Role 0, the item role 256 and a property role must all come back invalid for a vacant row,
    // an invalid index and a row past the end, and setData must refuse each one.
    for (int role : { 0, 256, 258 }) {
        QVERIFY(!model.data(model.index(1), role).isValid());
        QVERIFY(!model.data(QModelIndex(), role).isValid());
        QVERIFY(!model.data(longer.index(2), role).isValid());
        QVERIFY(!model.setData(model.index(1), QStringLiteral("x"), role));
    }
}

void TestObjectListModel::setData_data()
{
    QTest::addColumn<QByteArray>("displayRole");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("intValue");

    // Each case checks the result of setData and that name and value change only when it returns
    // true.
    QTest::newRow("own role") << QByteArray() << 258 << QVariant(QStringLiteral("x")) << true << "x" << 0;
    // The string "12" converts for the int property, giving value 12.
    QTest::newRow("converted value") << QByteArray() << 259 << QVariant(QStringLiteral("12")) << true << "a" << 12;
    // A QPoint has no conversion to int, so the write fails and value stays 0.
    QTest::newRow("value without conversion")
        << QByteArray() << 259 << QVariant::fromValue(QPoint(1, 2)) << false << "a" << 0;
    QTest::newRow("display role writes its property")
        << QByteArray("name") << 0 << QVariant(QStringLiteral("x")) << true << "x" << 0;
    QTest::newRow("no display role") << QByteArray() << 0 << QVariant(QStringLiteral("x")) << false << "a" << 0;
    QTest::newRow("item role is not writable")
        << QByteArray() << 256 << QVariant(QStringLiteral("x")) << false << "a" << 0;
    // fixed (264) is read-only, so the call fails and the property keeps "fixed".
    QTest::newRow("read-only property") << QByteArray() << 264 << QVariant(QStringLiteral("x")) << false << "a" << 0;
    QTest::newRow("unknown role") << QByteArray() << 999 << QVariant(QStringLiteral("x")) << false << "a" << 0;
}

void TestObjectListModel::setData()
{
    QFETCH(QByteArray, displayRole);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QString, name);
    QFETCH(int, intValue);

    Model model(nullptr, displayRole, QByteArray(), ByteArrays());
    Item a(QStringLiteral("a"));
    model.append(&a);
    QCOMPARE(model.setData(model.index(0), value, role), written);
    QCOMPARE(a.name(), name);
    QCOMPARE(a.value(), intValue);
    QCOMPARE(a.fixed(), QStringLiteral("fixed"));
}

void TestObjectListModel::rowCountUnderValidParent()
{
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    Item a, b;
    model.append(&a);
    model.append(&b);
    QCOMPARE(model.rowCount(), 2);
    // The list is flat: a valid parent index has no children.
    QCOMPARE(model.rowCount(model.index(0)), 0);
}

void TestObjectListModel::propertyChangeAnnouncesRow_data()
{
    QTest::addColumn<QByteArray>("displayRole");
    QTest::addColumn<ByteArrays>("whitelist");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("events");

    const QStringList none;
    // Item b sits at row 1, so every announcement reads "changed 1..1".
    QTest::newRow("own role") << QByteArray() << ByteArrays() << QByteArray("value") << QVariant(3)
                              << QStringList { "changed 1..1 [259]" };
    // A change to the display property lists its own role, then role 0, in that order.
    QTest::newRow("display property adds the display role")
        << QByteArray("name") << ByteArrays() << QByteArray("name") << QVariant(QStringLiteral("x"))
        << QStringList { "changed 1..1 [258,0]" };
    // low and high share statsChanged, and the model maps that signal to one role, the later
    // property high (262), even when low is what changed.
    QTest::newRow("shared signal stands for the later property")
        << QByteArray() << ByteArrays() << QByteArray("low") << QVariant(1.5) << QStringList { "changed 1..1 [262]" };
    // With high filtered out, the shared signal maps to low (261), so writing high is announced as
    // a change of low.
    QTest::newRow("shared signal, later property filtered out")
        << QByteArray() << ByteArrays { "low" } << QByteArray("high") << QVariant(1.5)
        << QStringList { "changed 1..1 [261]" };
    QTest::newRow("property that is no role")
        << QByteArray() << ByteArrays { "name" } << QByteArray("value") << QVariant(3) << none;
    // tag has no notify signal, so writing it through setProperty succeeds but nothing is
    // announced.
    QTest::newRow("property without notify signal")
        << QByteArray() << ByteArrays() << QByteArray("tag") << QVariant(QStringLiteral("t")) << none;
}

void TestObjectListModel::propertyChangeAnnouncesRow()
{
    QFETCH(QByteArray, displayRole);
    QFETCH(ByteArrays, whitelist);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, events);

    Model model(nullptr, displayRole, QByteArray(), whitelist);
    Item a(QStringLiteral("a")), b(QStringLiteral("b"));
    model.append(&a);
    model.append(&b);
    // Created after the appends, so only the property change itself is recorded.
    ModelRecorder recorder(&model);
    QVERIFY(b.setProperty(property.constData(), value));
    QCOMPARE(recorder.events(), events);
}

void TestObjectListModel::itemAppendedTwiceAnnouncedOnceAtFirstRow()
{
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    Item a(QStringLiteral("a")), b(QStringLiteral("b"));
    // The rows become b, a, a; a's change is expected once, at row 1, its first row.
    model.append(&b);
    model.append(&a);
    model.append(&a);
    ModelRecorder recorder(&model);
    a.set_value(1);
    QCOMPARE(recorder.events(), QStringList { "changed 1..1 [259]" });
}

void TestObjectListModel::uidLookup()
{
    // Items a and b are found by uid. noUid's empty uid is never indexed, and lookups are
    // case-sensitive.
    Model model(nullptr, "name", "uid", ByteArrays());
    Item a(QStringLiteral("a")), b(QStringLiteral("b")), noUid(QStringLiteral("n"));
    noUid.set_uid(QString());
    model.append(&a);
    model.append(&b);
    model.append(&noUid);
    QCOMPARE(model.get(QStringLiteral("a")), &a);
    QCOMPARE(model.get(QStringLiteral("b")), &b);
    QCOMPARE(model.get(QStringLiteral("A")), nullptr);
    QCOMPARE(model.get(QString()), nullptr);

    // Removal drops the uid from the index at once.
    model.remove(&a);
    QCOMPARE(model.get(QStringLiteral("a")), nullptr);

    // Parented to the test object, so the model leaves its parent alone. Deleting it must still
    // drop its uid from the index.
    auto* c = new Item(QStringLiteral("c"), this);
    model.append(c);
    delete c;
    QCOMPARE(model.get(QStringLiteral("c")), nullptr);
}

void TestObjectListModel::uidFollowsPropertyChange()
{
    Model model(nullptr, QByteArray(), "uid", ByteArrays());
    Item a(QStringLiteral("a"));
    model.append(&a);

    QObject* duringChange = nullptr;
    // The lookup inside the dataChanged handler still finds the old uid, so the index is updated
    // only after the change has been announced.
    connect(&model, &QAbstractItemModel::dataChanged, this, [&] { duringChange = model.get(QStringLiteral("a")); });
    a.set_uid(QStringLiteral("z"));
    QCOMPARE(duringChange, &a);
    QCOMPARE(model.get(QStringLiteral("a")), nullptr);
    QCOMPARE(model.get(QStringLiteral("z")), &a);

    // An emptied uid is removed from the index, not stored under an empty key.
    a.set_uid(QString());
    QCOMPARE(model.get(QStringLiteral("z")), nullptr);
}

void TestObjectListModel::uidSharedByTwoItems_data()
{
    QTest::addColumn<bool>("removeLater");
    QTest::addColumn<bool>("byUidChange");

    QTest::newRow("later one removed") << true << false;
    QTest::newRow("earlier one removed") << false << false;
    QTest::newRow("later one renamed") << true << true;
    QTest::newRow("earlier one renamed") << false << true;
}

// The index holds one item per text; when that item gives the text up, the other listed item
// carrying it must still be found.
void TestObjectListModel::uidSharedByTwoItems()
{
    QFETCH(bool, removeLater);
    QFETCH(bool, byUidChange);

    Model model(nullptr, QByteArray(), "uid", ByteArrays());
    Item first(QStringLiteral("same")), later(QStringLiteral("same"));
    model.append(&first);
    model.append(&later);
    // With two items sharing a uid, the one appended later is found.
    QCOMPARE(model.get(QStringLiteral("same")), &later);

    Item* leaving = removeLater ? &later : &first;
    Item* staying = removeLater ? &first : &later;
    if (byUidChange)
        leaving->set_uid(QStringLiteral("new"));
    else
        model.remove(leaving);
    // Whichever item left, the other must now be found. "new" finds the renamed item, or nothing
    // after a removal.
    QCOMPARE(model.get(QStringLiteral("same")), staying);
    QCOMPARE(model.get(QStringLiteral("new")), byUidChange ? leaving : nullptr);
}

void TestObjectListModel::uidWithoutUidRole()
{
    Model model(nullptr, "name", QByteArray(), ByteArrays());
    Item a(QStringLiteral("a"));
    model.append(&a);
    // Without a uid role, no text lookup succeeds, even one that matches the name.
    QCOMPARE(model.get(QStringLiteral("a")), nullptr);
    QCOMPARE(model.get(QString()), nullptr);
}

void TestObjectListModel::lookupsByRow()
{
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    Item a(QStringLiteral("a")), c(QStringLiteral("c"));
    model.append(&a);
    model.append(new Item(QStringLiteral("b")));
    model.append(&c);
    QCOMPARE(model.get(0), &a);
    QCOMPARE(model.at(2), &c);
    // Out-of-range rows give null from get and at rather than failing.
    QCOMPARE(model.get(-1), nullptr);
    QCOMPARE(model.get(3), nullptr);
    QCOMPARE(model.at(-1), nullptr);
    QCOMPARE(model.at(3), nullptr);
    QCOMPARE(model.first(), &a);
    QCOMPARE(model.getFirst(), &a);
    QCOMPARE(model.getLast(), &c);

    // Deleting row 1's item empties the row but keeps it: size, count and the count property still
    // report 3.
    delete model.at(1);
    QCOMPARE(model.get(1), nullptr);
    QCOMPARE(model.size(), 3);
    QCOMPARE(model.count(), 3);
    QCOMPARE(model.property("count").toInt(), 3);
}

void TestObjectListModel::firstAndLastOfEmptyList()
{
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    QVERIFY(model.isEmpty());
    QCOMPARE(model.first(), nullptr);
    QCOMPARE(model.getFirst(), nullptr);
    QCOMPARE(model.getLast(), nullptr);

    Item a;
    model.append(&a);
    // After the only row is removed, first and last return null again.
    model.remove(0);
    QCOMPARE(model.first(), nullptr);
    QCOMPARE(model.getLast(), nullptr);
}

void TestObjectListModel::indexOfAndContains_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("withVanished");
    QTest::addColumn<int>("row");

    // Rows are a, b (or a deleted item), c, sub. Worked: c stays at row 2 even when row 1's item
    // has been deleted.
    QTest::newRow("item") << "b" << false << 1;
    QTest::newRow("item after a vanished row") << "c" << true << 2;
    QTest::newRow("subclass item") << "sub" << false << 3;
    QTest::newRow("not in the list") << "stranger" << false << -1;
    // A null pointer is never found, even when a deleted item has left a null row.
    QTest::newRow("null") << "null" << false << -1;
    QTest::newRow("null with a vanished row") << "null" << true << -1;
    // An object of another class is never found.
    QTest::newRow("other class") << "other" << false << -1;
    QTest::newRow("other class with a vanished row") << "other" << true << -1;
}

void TestObjectListModel::indexOfAndContains()
{
    QFETCH(QString, probe);
    QFETCH(bool, withVanished);
    QFETCH(int, row);

    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    Item a, b, c, stranger;
    SubItem sub;
    Other other;
    // In the withVanished rows, appending this parentless item reparents it to the model. Either
    // way it is deleted before the lookups.
    auto* vanishing = new Item;
    model.append(&a);
    model.append(withVanished ? vanishing : &b);
    model.append(&c);
    model.append(&sub);
    delete vanishing;

    QObject* object = nullptr;
    if (probe == QLatin1String("b"))
        object = &b;
    else if (probe == QLatin1String("c"))
        object = &c;
    else if (probe == QLatin1String("sub"))
        object = &sub;
    else if (probe == QLatin1String("stranger"))
        object = &stranger;
    else if (probe == QLatin1String("other"))
        object = &other;

    QCOMPARE(model.indexOf(object), row);
    QCOMPARE(model.contains(object), row >= 0);
}

void TestObjectListModel::toVarArray()
{
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    QVERIFY(model.toVarArray().isEmpty());

    Item a, c;
    model.append(&a);
    model.append(new Item);
    model.append(&c);
    delete model.at(1);

    const QVariantList list = model.toVarArray();
    QCOMPARE(list.size(), 3);
    // Each entry wraps a QPointer<Item>, so a deleted item shows as a null guarded pointer while
    // its place in the list is kept.
    QCOMPARE(QByteArray(list.at(0).typeName()), QByteArray("QPointer<Item>"));
    QCOMPARE(list.at(0).value<QPointer<Item>>().data(), &a);
    QVERIFY(list.at(1).value<QPointer<Item>>().isNull());
    QCOMPARE(list.at(2).value<QPointer<Item>>().data(), &c);
}

// Each row of the table: the rows before ("abc": one item per letter), one operation, the exact
// signal sequence and the rows after. "count n/r" is countChanged() with the stored count n while
// the model already holds r rows.
void TestObjectListModel::changes_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("after");

    // Worked: appending to "ab" opens row 2. countChanged fires between rowsAboutToBeInserted and
    // rowsInserted, and both count and rowCount already read 3 there.
    QTest::newRow("append") << "ab"
                            << "append x" << QStringList { "insert 2..2", "count 3/3", "inserted 2..2" } << "abx";
    QTest::newRow("append typed") << "ab"
                                  << "appendTyped x" << QStringList { "insert 2..2", "count 3/3", "inserted 2..2" }
                                  << "abx";
    QTest::newRow("append to empty") << ""
                                     << "append x" << QStringList { "insert 0..0", "count 1/1", "inserted 0..0" }
                                     << "x";
    QTest::newRow("append subclass") << "a"
                                     << "append sub" << QStringList { "insert 1..1", "count 2/2", "inserted 1..1" }
                                     << "as";
    // One item may occupy several rows; appending a again gives "aba".
    QTest::newRow("append same item twice")
        << "ab"
        << "append a" << QStringList { "insert 2..2", "count 3/3", "inserted 2..2" } << "aba";
    QTest::newRow("prepend") << "ab"
                             << "prepend x" << QStringList { "insert 0..0", "count 3/3", "inserted 0..0" } << "xab";
    QTest::newRow("insert inside") << "ab"
                                   << "insert 1 x" << QStringList { "insert 1..1", "count 3/3", "inserted 1..1" }
                                   << "axb";
    QTest::newRow("insert at 0 like prepend")
        << "ab"
        << "insert 0 x" << QStringList { "insert 0..0", "count 3/3", "inserted 0..0" } << "xab";
    // insert accepts any row from 0 to count inclusive, so row 2 of two rows appends.
    QTest::newRow("insert at count like append")
        << "ab"
        << "insert 2 x" << QStringList { "insert 2..2", "count 3/3", "inserted 2..2" } << "abx";
    // Moving row 0 down past row 2 is reported as "to 3", the row it lands before in the old
    // numbering. Moving up reports the target row itself.
    QTest::newRow("move down") << "abc"
                               << "move 0 2" << QStringList { "move 0..0 to 3", "moved 0..0 to 3" } << "bca";
    QTest::newRow("move up") << "abc"
                             << "move 2 0" << QStringList { "move 2..2 to 0", "moved 2..2 to 0" } << "cab";
    QTest::newRow("move by one") << "abc"
                                 << "move 1 2" << QStringList { "move 1..1 to 3", "moved 1..1 to 3" } << "acb";
    QTest::newRow("remove row") << "abc"
                                << "removeRow 1" << QStringList { "remove 1..1", "count 2/2", "removed 1..1" } << "ac";
    QTest::newRow("remove last row") << "abc"
                                     << "removeRow 2" << QStringList { "remove 2..2", "count 2/2", "removed 2..2" }
                                     << "ab";
    QTest::newRow("remove item") << "abc"
                                 << "remove c" << QStringList { "remove 2..2", "count 2/2", "removed 2..2" } << "ab";
    QTest::newRow("remove typed item") << "abc"
                                       << "removeTyped a" << QStringList { "remove 0..0", "count 2/2", "removed 0..0" }
                                       << "bc";
    // With b in rows 1 and 3, removing by item takes only the first of them.
    QTest::newRow("remove item in two rows takes the first")
        << "abab"
        << "remove b" << QStringList { "remove 1..1", "count 3/3", "removed 1..1" } << "aab";
    QTest::newRow("clear") << "abc"
                           << "clear" << QStringList { "remove 0..2", "count 0/0", "removed 0..2" } << "";
    QTest::newRow("remove last rows") << "abcx"
                                      << "removeLast 2" << QStringList { "remove 2..3", "count 2/2", "removed 2..3" }
                                      << "ab";
    // removeLast clamps to the rows that exist: 5 on three rows removes 0..2.
    QTest::newRow("remove more last rows than there are")
        << "abc"
        << "removeLast 5" << QStringList { "remove 0..2", "count 0/0", "removed 0..2" } << "";
    // Removing zero rows emits nothing.
    QTest::newRow("remove no last row") << "abc"
                                        << "removeLast 0" << QStringList {} << "abc";
    QTest::newRow("remove last rows of an item also left before them")
        << "abab"
        << "removeLast 2" << QStringList { "remove 2..3", "count 2/2", "removed 2..3" } << "ab";
    // A batch is announced as one range: x and y go in as rows 1..2 with a single countChanged.
    QTest::newRow("batch of pointers") << "a"
                                       << "appendList xy" << QStringList { "insert 1..2", "count 3/3", "inserted 1..2" }
                                       << "axy";
    QTest::newRow("batch of guarded pointers")
        << ""
        << "appendGuarded xyz" << QStringList { "insert 0..2", "count 3/3", "inserted 0..2" } << "xyz";
}

namespace {

// Parses and runs one operation of the tables on `model`; `pool` gives one item per letter.
void runOperation(Model& model, const QString& operation, const QHash<QChar, Item*>& pool, QObject* foreign)
{
    // Words are separated by single spaces: the operation name, then row numbers or item letters.
    const QStringList words = operation.split(QLatin1Char(' '));
    const QString& op = words.at(0);
    // Maps a word to its pool item by first letter; "null" gives a null pointer.
    auto item = [&](const QString& word) -> Item* {
        return word == QLatin1String("null") ? nullptr : pool.value(word.at(0));
    };
    // "other" gives the foreign Other object. The cast to QObject* makes the model's untyped
    // overload be called, while item() calls the Item* one.
    auto object = [&](const QString& word) -> QObject* {
        return word == QLatin1String("other") ? foreign : static_cast<QObject*>(item(word));
    };
    // Builds a typed batch letter by letter, where '-' stands for a null entry.
    auto typedList = [&](const QString& word) {
        QList<Item*> list;
        for (QChar c : word)
            list << (c == QLatin1Char('-') ? nullptr : pool.value(c));
        return list;
    };
    if (op == QLatin1String("append"))
        model.append(object(words.at(1)));
    else if (op == QLatin1String("appendTyped"))
        model.append(item(words.at(1)));
    else if (op == QLatin1String("prepend"))
        model.prepend(object(words.at(1)));
    else if (op == QLatin1String("insert"))
        model.insert(words.at(1).toInt(), object(words.at(2)));
    else if (op == QLatin1String("move"))
        model.move(words.at(1).toInt(), words.at(2).toInt());
    else if (op == QLatin1String("removeRow"))
        model.remove(words.at(1).toInt());
    else if (op == QLatin1String("remove"))
        model.remove(object(words.at(1)));
    else if (op == QLatin1String("removeTyped"))
        model.remove(item(words.at(1)));
    else if (op == QLatin1String("clear"))
        model.clear();
    else if (op == QLatin1String("removeLast"))
        model.removeLast(words.at(1).toInt());
    else if (op == QLatin1String("appendList"))
        model.append(typedList(words.value(1)));
    else if (op == QLatin1String("appendGuarded")) {
        // The same letters, wrapped in guarded pointers, to reach the QPointer batch overload.
        QList<QPointer<Item>> list;
        for (Item* i : typedList(words.value(1)))
            list << QPointer<Item>(i);
        model.append(list);
    } else
        QFAIL(qPrintable(QStringLiteral("unknown operation ") + operation));
}

} // namespace

void TestObjectListModel::changes()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(QStringList, events);
    QFETCH(QString, after);

    // Pool items are children of owner, so the model never takes or deletes them, and they outlive
    // the model declared after.
    QObject owner;
    QHash<QChar, Item*> pool;
    for (QChar c : QStringLiteral("abcxyz"))
        pool.insert(c, new Item(c, &owner));
    // s is a SubItem, used by the subclass rows.
    pool.insert(QLatin1Char('s'), new SubItem(QStringLiteral("s"), &owner));

    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    for (QChar c : before)
        model.append(pool.value(c));
    ModelRecorder recorder(&model);
    // Records countChanged with the stored count and the row count read at that moment, to show
    // both agree inside the insert or remove pair.
    recorder.recordCount(&QQmlObjectListModelBase::countChanged,
        [&] { return QStringLiteral("count %1/%2").arg(model.count()).arg(model.rowCount()); });
    Other other;
    runOperation(model, operation, pool, &other);
    QCOMPARE(recorder.events(), events);
    QCOMPARE(describeRows(model), after);
    // count must match the number of rows listed afterwards.
    QCOMPARE(model.count(), after.size());
}

// The row of a changing item must follow the list through every change: rows shifted since the
// item last changed, and an item that entered twice (one by one or in a batch) is announced and
// found at its first row only.
void TestObjectListModel::changedItemFoundAtItsRow_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("row");

    QTest::newRow("unchanged list") << "abc" << QStringList() << "b" << 1;
    // Worked: prepending x shifts c from row 2 to row 3.
    QTest::newRow("row shifted by prepend") << "abc" << QStringList { "prepend x" } << "c" << 3;
    QTest::newRow("row shifted by insert") << "abc" << QStringList { "insert 1 x" } << "b" << 2;
    QTest::newRow("row shifted by removal") << "abc" << QStringList { "removeRow 0" } << "c" << 1;
    QTest::newRow("moved item") << "abc" << QStringList { "move 0 2" } << "a" << 2;
    // Moving c from row 2 to the front pushes b from row 1 to row 2.
    QTest::newRow("item moved past") << "abc" << QStringList { "move 2 0" } << "b" << 2;
    QTest::newRow("inserted again before itself") << "ab" << QStringList { "insert 0 b" } << "b" << 0;
    // "ab" plus the batch "ca" puts a at rows 0 and 3; it is announced at row 0.
    QTest::newRow("batch repeats a listed item") << "ab" << QStringList { "appendList ca" } << "a" << 0;
    QTest::newRow("batch holds one item twice") << "a" << QStringList { "appendGuarded xyx" } << "x" << 1;
    QTest::newRow("typed batch holds one item twice") << "a" << QStringList { "appendList yy" } << "y" << 1;
    // Removing row 0 of "aba" leaves "ba", so a's first row is now 1.
    QTest::newRow("first of two copies removed") << "aba" << QStringList { "removeRow 0" } << "a" << 1;
    QTest::newRow("second of two copies removed") << "aba" << QStringList { "removeRow 2" } << "a" << 0;
    QTest::newRow("refilled after repeats were cleared")
        << "aa" << QStringList { "clear", "append b", "append a" } << "a" << 1;
    // Worked: "aa" emptied row by row, then b and a appended and c prepended, gives "cba", so a is
    // at row 2.
    QTest::newRow("refilled after repeats were removed")
        << "aa" << QStringList { "removeRow 0", "removeRow 0", "append b", "append a", "prepend c" } << "a" << 2;
}

void TestObjectListModel::changedItemFoundAtItsRow()
{
    QFETCH(QString, before);
    QFETCH(QStringList, operations);
    QFETCH(QString, changed);
    QFETCH(int, row);

    QObject owner;
    QHash<QChar, Item*> pool;
    for (QChar c : QStringLiteral("abcxyz"))
        pool.insert(c, new Item(c, &owner));
    Item* item = pool.value(changed.at(0));

    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    for (QChar c : before)
        model.append(pool.value(c));
    // Changes before the list moves, so that any row remembered from them is out of date; the
    // last of them is not at the changed item's first row.
    item->set_value(item->value() + 1);
    for (QChar c : before)
        pool.value(c)->set_value(pool.value(c)->value() + 1);
    Other other;
    for (const QString& operation : qAsConst(operations))
        runOperation(model, operation, pool, &other);

    // The recorder starts only now, so the single expected event comes from the last change.
    ModelRecorder recorder(&model);
    item->set_value(item->value() + 1);
    // Exactly one dataChanged for value (259) at the item's first row, and indexOf must agree with
    // it.
    QCOMPARE(recorder.events(), QStringList { QStringLiteral("changed %1..%1 [259]").arg(row) });
    QCOMPARE(model.indexOf(item), row);
    QVERIFY(model.contains(item));
}

void TestObjectListModel::refusedInputEmitsNothing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");

    QTest::newRow("append null") << "ab"
                                 << "append null";
    QTest::newRow("append typed null") << "ab"
                                       << "appendTyped null";
    QTest::newRow("append other class") << "ab"
                                        << "append other";
    QTest::newRow("prepend null") << "ab"
                                  << "prepend null";
    QTest::newRow("prepend other class") << "ab"
                                         << "prepend other";
    QTest::newRow("insert null") << "ab"
                                 << "insert 1 null";
    QTest::newRow("insert other class") << "ab"
                                        << "insert 1 other";
    // insert refuses rows below 0 or above count; "insert 3" on two rows is one past the last
    // allowed row.
    QTest::newRow("insert before the start") << "ab"
                                             << "insert -1 x";
    QTest::newRow("insert past the end") << "ab"
                                         << "insert 3 x";
    QTest::newRow("insert far past the end") << ""
                                             << "insert 5 x";
    // move refuses from equal to to, and any from or to outside 0..count−1, including 3 on three
    // rows.
    QTest::newRow("move onto itself") << "abc"
                                      << "move 1 1";
    QTest::newRow("move from before the start") << "abc"
                                                << "move -1 1";
    QTest::newRow("move from past the end") << "abc"
                                            << "move 3 0";
    QTest::newRow("move to before the start") << "abc"
                                              << "move 1 -1";
    QTest::newRow("move to past the end") << "abc"
                                          << "move 0 3";
    QTest::newRow("move in empty list") << ""
                                        << "move 0 1";
    QTest::newRow("remove row -1") << "abc"
                                   << "removeRow -1";
    QTest::newRow("remove row count") << "abc"
                                      << "removeRow 3";
    // Removing null, another class or an item not in the list changes nothing.
    QTest::newRow("remove null") << "abc"
                                 << "remove null";
    QTest::newRow("remove typed null") << "abc"
                                       << "removeTyped null";
    QTest::newRow("remove other class") << "abc"
                                        << "remove other";
    QTest::newRow("remove item not in list") << "abc"
                                             << "remove x";
    QTest::newRow("remove typed item not in list") << "abc"
                                                   << "removeTyped x";
    // Clearing an empty list emits no remove pair and no countChanged.
    QTest::newRow("clear empty") << ""
                                 << "clear";
    // An empty batch emits nothing, whether typed or guarded.
    QTest::newRow("empty batch") << "ab"
                                 << "appendList";
    QTest::newRow("empty guarded batch") << "ab"
                                         << "appendGuarded";
}

void TestObjectListModel::refusedInputEmitsNothing()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);

    QObject owner;
    QHash<QChar, Item*> pool;
    for (QChar c : QStringLiteral("abcx"))
        pool.insert(c, new Item(c, &owner));
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    for (QChar c : before)
        model.append(pool.value(c));
    ModelRecorder recorder(&model);
    // countChanged is spied on separately because this recorder has no count line.
    QSignalSpy countSpy(&model, &QQmlObjectListModelBase::countChanged);
    Other other;
    runOperation(model, operation, pool, &other);
    QCOMPARE(recorder.events(), QStringList());
    QCOMPARE(countSpy.count(), 0);
    // Rows and count must be exactly as before.
    QCOMPARE(describeRows(model), before);
    QCOMPARE(model.count(), before.size());
}

void TestObjectListModel::batchAppendWithNullEntries()
{
    Model model(nullptr, QByteArray(), "uid", ByteArrays());
    auto* a = new Item(QStringLiteral("a"));
    auto* b = new Item(QStringLiteral("b"));
    ModelRecorder recorder(&model);
    recorder.recordCount(
        &QQmlObjectListModelBase::countChanged, [&] { return QStringLiteral("count %1").arg(model.count()); });
    // A null entry still takes a row: three rows, announced as 0..2 and shown as "a-b".
    model.append(QList<Item*> { a, nullptr, b });
    QCOMPARE(recorder.events(), (QStringList { "insert 0..2", "count 3", "inserted 0..2" }));
    QCOMPARE(describeRows(model), QStringLiteral("a-b"));
    // The non-null entries are reparented to the model.
    QCOMPARE(a->parent(), &model);
    QCOMPARE(b->parent(), &model);
    QCOMPARE(model.get(QStringLiteral("b")), b);
    // The null row is not found by indexOf.
    QCOMPARE(model.indexOf(nullptr), -1);

    recorder.clear();
    b->set_value(4);
    // b is announced at row 2, past the null row.
    QCOMPARE(recorder.events(), QStringList { "changed 2..2 [259]" });

    recorder.clear();
    model.remove(1);
    // The null row can be removed like any other row.
    QCOMPARE(recorder.events(), (QStringList { "remove 1..1", "count 2", "removed 1..1" }));
}

void TestObjectListModel::countChangedSeesNewRows()
{
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    Item a;
    QList<int> seen;
    connect(&model, &QQmlObjectListModelBase::countChanged, this,
        [&] { seen << model.property("count").toInt() << model.rowCount(); });
    model.append(&a);
    model.clear();
    // Worked: append gives count property 1 and rowCount 1, and clear gives 0 and 0, both read
    // inside the countChanged handler.
    QCOMPARE(seen, (QList<int> { 1, 1, 0, 0 }));
}

void TestObjectListModel::parentlessItemIsOwnedAndDeletedLater_data()
{
    QTest::addColumn<QString>("operation");

    QTest::newRow("remove item") << "remove";
    QTest::newRow("remove row") << "removeRow";
    QTest::newRow("clear") << "clear";
}

void TestObjectListModel::parentlessItemIsOwnedAndDeletedLater()
{
    QFETCH(QString, operation);

    Model model(nullptr, QByteArray(), "uid", ByteArrays());
    QPointer<Item> item = new Item(QStringLiteral("a"));
    model.append(item.data());
    // The model takes over a parentless item by becoming its parent.
    QCOMPARE(item->parent(), &model);

    if (operation == QLatin1String("remove"))
        model.remove(item.data());
    else if (operation == QLatin1String("removeRow"))
        model.remove(0);
    else
        model.clear();
    // Right after removal the item is still alive, because deletion is deferred, but its uid is
    // already gone from the index.
    QVERIFY(item);
    QCOMPARE(model.get(QStringLiteral("a")), nullptr);
    runDeferredDeletes();
    QVERIFY(!item);
}

void TestObjectListModel::itemWithOtherParentSurvives()
{
    QObject owner;
    QPointer<Item> item = new Item(QStringLiteral("a"), &owner);
    {
        Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
        model.append(item.data());
        // Appending leaves an item's other parent in place.
        QCOMPARE(item->parent(), &owner);
        model.remove(item.data());
        runDeferredDeletes();
        // Removal does not delete an item owned elsewhere, even after the deferred deletes run.
        QVERIFY(item);
        model.append(item.data());
    }
    // The model went out of scope with the item still listed; the item survives and keeps its
    // parent.
    runDeferredDeletes();
    QVERIFY(item);
    QCOMPARE(item->parent(), &owner);
}

void TestObjectListModel::destroyingModelDeletesOwnedItemsOnly()
{
    QObject owner;
    auto* model = new Model(&owner, QByteArray(), QByteArray(), ByteArrays());
    QPointer<Item> owned = new Item;
    QPointer<Item> foreign = new Item(QString(), &owner);
    model->append(owned.data());
    model->append(foreign.data());
    QSignalSpy countSpy(model, &QQmlObjectListModelBase::countChanged);
    QSignalSpy removedSpy(model, &QAbstractItemModel::rowsRemoved);
    // Destroying the model deletes its owned item at once, with no deferred-delete pass, and emits
    // neither countChanged nor rowsRemoved.
    delete model;
    QVERIFY(!owned);
    QVERIFY(foreign);
    QCOMPARE(countSpy.count(), 0);
    QCOMPARE(removedSpy.count(), 0);
    // A change on the surviving item after the model is gone must not reach the destroyed model.
    foreign->set_value(3);
}

// Removing one of two rows that hold one item must leave the other row working: still announced,
// still found by uid, and not deleted under it.
void TestObjectListModel::itemInTwoRowsSurvivesRemovalOfOne()
{
    Model model(nullptr, QByteArray(), "uid", ByteArrays());
    QPointer<Item> a = new Item(QStringLiteral("a"));
    Item b(QStringLiteral("b"));
    model.append(a.data());
    model.append(&b);
    model.append(a.data());
    // Removes the first of a's two rows, leaving "ba".
    model.remove(a.data());
    runDeferredDeletes();

    QVERIFY(a);
    QCOMPARE(describeRows(model), QStringLiteral("ba"));
    QCOMPARE(model.get(QStringLiteral("a")), a.data());
    ModelRecorder recorder(&model);
    a->set_value(2);
    QCOMPARE(recorder.events(), QStringList { "changed 1..1 [259]" });

    // Row 1 held a's last copy, so a is now released and deleted later.
    model.remove(1);
    runDeferredDeletes();
    QVERIFY(!a);
}

void TestObjectListModel::clearReleasesItemInTwoRowsOnce()
{
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    QPointer<Item> a = new Item(QStringLiteral("a"));
    model.append(a.data());
    model.append(a.data());
    // a stood in two rows; it is released once and stays alive until the deferred deletes run.
    model.clear();
    QVERIFY(a);
    runDeferredDeletes();
    QVERIFY(!a);
    QCOMPARE(model.count(), 0);
}

// The last rows go as one change: an owned item that left the list is deleted later (once, though
// it stood in two of the rows), one still standing in an earlier row stays listed and connected,
// and an item owned elsewhere stays.
void TestObjectListModel::removeLastReleasesWhatLeftTheList()
{
    QObject owner;
    Model model(nullptr, QByteArray(), "uid", ByteArrays());
    QPointer<Item> a = new Item(QStringLiteral("a"));
    QPointer<Item> b = new Item(QStringLiteral("b"));
    QPointer<Item> c = new Item(QStringLiteral("c"));
    QPointer<Item> foreign = new Item(QStringLiteral("f"), &owner);
    // Rows are a b c a f c; removeLast(4) takes rows 2..5 (c, a, f, c).
    for (Item* item : { a.data(), b.data(), c.data(), a.data(), foreign.data(), c.data() })
        model.append(item);
    model.removeLast(4);
    runDeferredDeletes();

    // c left the list and is deleted; a still stands in row 0 and stays; f belongs to owner and
    // stays; b was never touched.
    QVERIFY(a && b && !c && foreign);
    QCOMPARE(describeRows(model), QStringLiteral("ab"));
    QCOMPARE(model.get(QStringLiteral("a")), a.data());
    // The foreign item is dropped from the uid index even though it survives.
    QCOMPARE(model.get(QStringLiteral("f")), nullptr);
    ModelRecorder recorder(&model);
    a->set_value(2);
    foreign->set_value(2);
    // Only a's change is announced, at row 0; f's change is no longer heard.
    QCOMPARE(recorder.events(), QStringList { "changed 0..0 [259]" });
}

// The owner's teardown: owned items go at once (an item in two rows once), yet only after the
// views heard that their rows are gone; an item owned elsewhere stays, disconnected.
void TestObjectListModel::clearAndDeleteDeletesOwnedItemsOnceAfterRemoval()
{
    QObject owner;
    Model model(nullptr, QByteArray(), "uid", ByteArrays());
    QPointer<Item> a = new Item(QStringLiteral("a"));
    QPointer<Item> b = new Item(QStringLiteral("b"));
    QPointer<Item> foreign = new Item(QStringLiteral("f"), &owner);
    model.append(a.data());
    model.append(foreign.data());
    model.append(b.data());
    model.append(a.data());
    bool aliveWhenRemoved = false;
    // Records whether both owned items were still alive when views heard of the removal.
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [&] { aliveWhenRemoved = a && b; });
    ModelRecorder recorder(&model);

    // Rows are a f b a. a and b must be gone right after the call, with no deferred-delete pass.
    model.clearAndDelete();
    QVERIFY(aliveWhenRemoved);
    QVERIFY(!a);
    QVERIFY(!b);
    QVERIFY(foreign);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.get(QStringLiteral("f")), nullptr);
    recorder.clear();
    foreign->set_value(5);
    // The foreign item stays but has been disconnected, so its change is not announced.
    QCOMPARE(recorder.events(), QStringList());
}

void TestObjectListModel::releasedItemIsDisconnected()
{
    Model model(nullptr, QByteArray(), QByteArray(), ByteArrays());
    Item a(QStringLiteral("a")), b(QStringLiteral("b"));
    model.append(&a);
    model.append(&b);
    int extra = 0;
    // This lambda uses the model as its context object. The test expects it to stop firing once a
    // is removed, so removal cuts every connection from a to the model.
    connect(&a, &Item::valueChanged, &model, [&] { ++extra; });
    model.remove(&a);
    ModelRecorder recorder(&model);
    a.set_value(1);
    QCOMPARE(recorder.events(), QStringList());
    QCOMPARE(extra, 0);
}

// Runs with a non-GUI application object, which is enough for models and deferred deletes.
QTEST_GUILESS_MAIN(TestObjectListModel)
#include "tst_objectlistmodel.moc"
