/*
 * Checks the list models the way QML code uses them. Each test gets a new engine with a
 * three-player object list exposed as the context property "players". evaluate() builds a
 * one-property QtObject around a script expression and returns that property's value, so each case
 * is one expression. The tests cover the read slots, in-place mutations whose state carries across
 * calls, the roles seen by delegates, a variant list, and a sort/filter proxy type registered once
 * under the module Kavri 1.0.
 */
#include "models/qmlobjectlistmodel.h"
#include "models/qmlvariantlistmodel.h"
#include "models/sortfilterproxymodel.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// Property indexes (objectName is 0): name 1 (role 258), uid 2 (role 259).
class Player : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(QString uid READ uid CONSTANT)

public:
    explicit Player(const QString& name = QString(), QObject* parent = nullptr)
        : QObject(parent)
        , m_name(name)
    {
    }

    QString name() const { return m_name; }
    // The uid is derived from the name, so "cid" gives "id-cid", which the get-by-uid case looks
    // up; after a rename the uid changes as well.
    QString uid() const { return QStringLiteral("id-") + m_name; }
    void set_name(const QString& v)
    {
        if (v != m_name) {
            m_name = v;
            emit nameChanged();
        }
    }

signals:
    void nameChanged();

private:
    QString m_name;
};

// What the QML screens do with the lists: read count, call the slots (with their overloads
// resolved from script values) and read rows through delegate roles.
class TestQmlAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void slotsFromScript_data();
    void slotsFromScript();
    void changesFromScript();
    void delegatesSeeRoles();
    void variantListFromScript();
    void sortFilterProxyCreatable();

private:
    QVariant evaluate(const QString& expression);

    // The engine is the parent of m_players, so resetting the engine in cleanup also destroys the
    // list; the raw pointer is then only cleared.
    std::unique_ptr<QQmlEngine> m_engine;
    QQmlObjectListModel<Player>* m_players = nullptr;
};

void TestQmlAccess::initTestCase()
{
    // The base type is registered as uncreatable, so QML can use the context property's type but
    // cannot instantiate it.
    qmlRegisterUncreatableType<QQmlObjectListModelBase>("Kavri", 1, 0, "ObjectListModelBase", QString());
    qmlRegisterType<SortFilterProxyModel>("Kavri", 1, 0, "SortFilterProxy");
}

void TestQmlAccess::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    // "name" and "uid" are passed as the second and third constructor arguments; the delegate and
    // get-by-uid cases expect display text from name and lookup by uid.
    m_players = new QQmlObjectListModel<Player>(m_engine.get(), "name", "uid", QList<QByteArray>());
    m_players->append(new Player(QStringLiteral("ann")));
    m_players->append(new Player(QStringLiteral("bob")));
    m_players->append(new Player(QStringLiteral("cid")));
    m_engine->rootContext()->setContextProperty(
        QStringLiteral("players"), QVariant::fromValue(static_cast<QQmlObjectListModelBase*>(m_players)));
}

void TestQmlAccess::cleanup()
{
    m_engine.reset();
    m_players = nullptr;
}

QVariant TestQmlAccess::evaluate(const QString& expression)
{
    QQmlComponent component(m_engine.get());
    // The expression is pasted in as a property initializer, so it must be a single JavaScript
    // expression; mutations are wrapped in immediately called functions.
    component.setData(("import QtQml 2.15\nQtObject { property var result: " + expression + " }").toUtf8(), QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning() << component.errorString();
        // Returning a marker string instead of an empty variant makes a failed compile show up as
        // a readable mismatch.
        return QStringLiteral("<error>");
    }
    return object->property("result");
}

void TestQmlAccess::slotsFromScript_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("count") << "players.count" << QVariant(3);
    QTest::newRow("size") << "players.size()" << QVariant(3);
    QTest::newRow("isEmpty") << "players.isEmpty()" << QVariant(false);
    QTest::newRow("get by row") << "players.get(1).name" << QVariant(QStringLiteral("bob"));
    QTest::newRow("get by uid") << "players.get('id-cid').name" << QVariant(QStringLiteral("cid"));
    // Row 3 is one past the last player and must yield null.
    QTest::newRow("get outside") << "players.get(3) === null" << QVariant(true);
    QTest::newRow("first") << "players.getFirst().name" << QVariant(QStringLiteral("ann"));
    QTest::newRow("last") << "players.getLast().name" << QVariant(QStringLiteral("cid"));
    QTest::newRow("indexOf") << "players.indexOf(players.get(2))" << QVariant(2);
    QTest::newRow("indexOf null") << "players.indexOf(null)" << QVariant(-1);
    QTest::newRow("contains") << "players.contains(players.get(0))" << QVariant(true);
    QTest::newRow("roleForName") << "players.roleForName('name')" << QVariant(258);
    // 'display' maps to 0, which is Qt::DisplayRole.
    QTest::newRow("roleForName display") << "players.roleForName('display')" << QVariant(0);
    QTest::newRow("toVarArray length") << "players.toVarArray().length" << QVariant(3);
}

void TestQmlAccess::slotsFromScript()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);

    const QVariant result = evaluate(expression);
    // Results are compared as strings, so a script number such as 3 matches the int 3 whatever
    // variant type comes back.
    QCOMPARE(result.toString(), expected.toString());
}

void TestQmlAccess::changesFromScript()
{
    // These calls run in sequence on the same list: ann is removed (bob, cid), the move gives
    // (cid, bob), remove(0) leaves bob, inserting at an out-of-range index 5 leaves the count at
    // 1, and clear empties the list.
    QCOMPARE(evaluate("(function() { players.remove(players.get(0)); return players.count })()").toInt(), 2);
    QCOMPARE(evaluate("(function() { players.move(0, 1); return players.get(0).name })()").toString(),
        QStringLiteral("cid"));
    QCOMPARE(evaluate("(function() { players.remove(0); return players.count })()").toInt(), 1);
    QCOMPARE(evaluate("(function() { players.insert(5, players.get(0)); return players.count })()").toInt(), 1);
    QCOMPARE(evaluate("(function() { players.clear(); return players.count })()").toInt(), 0);
}

void TestQmlAccess::delegatesSeeRoles()
{
    QQmlComponent component(m_engine.get());
    component.setData("import QtQml 2.15\nimport QtQml.Models 2.15\n"
                      "Instantiator { model: players\n"
                      "  delegate: QtObject { property string text: model.display + '/' + model.name + '/' + "
                      "model.qtObject.uid + '/' + index }\n}",
        QUrl());
    std::unique_ptr<QObject> instantiator(component.create());
    QVERIFY2(instantiator, qPrintable(component.errorString()));
    QCOMPARE(instantiator->property("count").toInt(), 3);
    QObject* second = nullptr;
    // objectAt is reached through the meta-object because Instantiator's C++ class is not visible
    // here.
    QMetaObject::invokeMethod(instantiator.get(), "objectAt", Q_RETURN_ARG(QObject*, second), Q_ARG(int, 1));
    QVERIFY(second);
    // display and name both read bob, qtObject exposes the Player itself for its uid, and index is
    // the row.
    QCOMPARE(second->property("text").toString(), QStringLiteral("bob/bob/id-bob/1"));

    qobject_cast<Player*>(m_players->get(1))->set_name(QStringLiteral("bea"));
    // The binding updates after the rename, so the name change must reach the model roles and not
    // only the property.
    QCOMPARE(second->property("text").toString(), QStringLiteral("bea/bea/id-bea/1"));
}

void TestQmlAccess::variantListFromScript()
{
    auto* values = new QQmlVariantListModel(m_engine.get());
    values->append(QVariantMap { { "key", "First" }, { "value", 0 } });
    values->append(QVariantMap { { "key", "Second" }, { "value", 1 } });
    m_engine->rootContext()->setContextProperty(QStringLiteral("values"), values);
    QCOMPARE(evaluate("values.get(1).key").toString(), QStringLiteral("Second"));
    QCOMPARE(evaluate("values.count").toInt(), 2);
    // Unlike the object list, which returns null out of range, the variant list yields undefined
    // for row 2.
    QCOMPARE(evaluate("values.get(2) === undefined").toBool(), true);
}

void TestQmlAccess::sortFilterProxyCreatable()
{
    QQmlComponent component(m_engine.get());
    component.setData("import QtQml 2.15\nimport Kavri 1.0\n"
                      "SortFilterProxy { sourceModel: players; sortRole: 258; filterRole: 258;\n"
                      "  filterRegularExpression: /[bc]/ }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* proxy = qobject_cast<SortFilterProxyModel*>(object.get());
    QVERIFY(proxy);
    proxy->sort(0, Qt::DescendingOrder);
    QCOMPARE(proxy->count(), 2);
    // Sorting by name in descending order puts cid at row 0 and bob at row 1.
    QCOMPARE(proxy->dataByRole(0, 258).toString(), QStringLiteral("cid"));
    // Role 256 is expected to yield the source's Player object itself, the same pointer the list
    // holds.
    QCOMPARE(proxy->dataByRole(1, 256).value<QObject*>(), m_players->get(1));
}

QTEST_GUILESS_MAIN(TestQmlAccess)
#include "tst_qmlaccess.moc"
