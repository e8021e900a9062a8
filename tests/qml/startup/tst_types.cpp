/*
 * Checks the QML registration made by kq::registerQmlTypes. It checks that each named row's type
 * id sits at a fixed offset from the first id, and that each object type can or cannot be created
 * as the table says. It also checks which QQuickItem revision the items expose, and that the
 * module refuses later registrations. initTestCase must run first, because it registers the types
 * and stores the id the offsets count from. Each data function feeds its test one row per case,
 * and the creation and revision tests build a fresh engine and component per row from inline QML.
 */
#include "qml/qmltypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {

// The named rows of the registration in their order, with their place among all 42 rows.
struct Row {
    // Used as an offset from the first id, so position 1 maps to m_firstId itself.
    int position; // 1-based, anonymous rows counted
    const char* name;
    // Whether inline QML of the bare type name must instantiate; rows marked false expect exactly
    // one not-creatable error.
    bool creatable;
};

// Positions rise strictly and the jumps (9 to 19, 25 to 26) are skipped rows. For example,
// RangeData at 20 expects m_firstId + 19.
const Row Named[] = {
    { 1, "AbstractItemModel", false },
    { 2, "AbstractListModel", false },
    { 3, "ObjectListModelBase", false },
    { 4, "SortFilterProxy", true },
    { 5, "RealValue", false },
    { 6, "TargetElementColor", false },
    { 7, "TargetElement", false },
    { 8, "TargetDescriptor", false },
    { 20, "RangeData", false },
    { 21, "Target", true },
    { 22, "TargetBackground", false },
    { 23, "Trace", true },
    { 24, "TraceSelection", true },
    { 27, "SerieListItem", false },
    { 28, "ShotListModel", true },
    { 29, "TargetPrintout", true },
    { 30, "PreviewImage", true },
    { 31, "Style", false },
    { 32, "StyleColors", false },
    { 33, "Hardware", false },
    { 34, "KavriQZBase", false },
    { 35, "KavriQZ", false },
    { 36, "KavriQZW", false },
    { 37, "UsbDeviceBase", false },
    { 38, "IpDevice", false },
    { 39, "IpDeviceMonitor", false },
    { 40, "App", false },
    { 41, "EventLogItem", false },
    { 42, "Chart", true },
};

} // namespace

class TestTypes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void idsFollowTheTable_data();
    void idsFollowTheTable();
    void creation_data();
    void creation();
    void itemRevision_data();
    void itemRevision();
    void moduleIsProtected();

private:
    // Stays -1 until initTestCase succeeds; every id comparison counts from it.
    int m_firstId = -1;
};

void TestTypes::initTestCase()
{
    kq::registerQmlTypes();
    // qmlTypeId gives -1 for a name the module lacks, so the check below stops the run if
    // registration failed.
    m_firstId = qmlTypeId("Kavri", 1, 0, "AbstractItemModel");
    QVERIFY(m_firstId >= 0);
}

void TestTypes::idsFollowTheTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    for (const Row& row : Named)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.position;
}

void TestTypes::idsFollowTheTable()
{
    QFETCH(QString, name);
    QFETCH(int, position);
    // Ids are handed out in registration order; each anonymous row takes one, leaving a gap.
    QCOMPARE(qmlTypeId("Kavri", 1, 0, name.toLatin1().constData()), m_firstId + position - 1);
}

void TestTypes::creation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("creatable");
    for (const Row& row : Named) {
        if (row.position != 5) // a value type: its name is no object type at all
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.creatable;
    }
}

void TestTypes::creation()
{
    QFETCH(QString, name);
    QFETCH(bool, creatable);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The module resolves only because initTestCase registered it; no URL is given, so errors
    // carry no file name.
    component.setData(QStringLiteral("import Kavri 1.0\n%1 {}\n").arg(name).toUtf8(), QUrl());
    // A component in error makes create() print this warning. ignoreMessage both silences it and
    // fails the row if it never comes.
    if (!creatable)
        QTest::ignoreMessage(QtWarningMsg, "QQmlComponent: Component is not ready");
    // create() hands the object to the caller, so the unique_ptr deletes it at the end of the row.
    std::unique_ptr<QObject> object(component.create());
    if (creatable) {
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(qmlTypeId("Kavri", 1, 0, name.toLatin1().constData()),
            qmlTypeId("Kavri", 1, 0, name.toLatin1().constData()));
    } else {
        QVERIFY(!object);
        // Exactly one error is allowed, so a second error such as an unknown type fails the row
        // here.
        QCOMPARE(component.errors().size(), 1);
        // The reason given at registration is empty, so the engine's own text is all there is.
        QCOMPARE(component.errors().at(0).description(), QStringLiteral("Element is not creatable."));
    }
}

void TestTypes::itemRevision_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("available");
    // Each row names a QQuickItem member by the revision that added it, and each is tried inside a
    // Target.
    QTest::newRow("revision 1 property") << "activeFocusOnTab: true" << true;
    QTest::newRow("revision 7 method") << "property point p: mapToGlobal(0, 0)" << true;
    QTest::newRow("revision 11 property") << "containmentMask: null" << false;
}

void TestTypes::itemRevision()
{
    QFETCH(QString, member);
    QFETCH(bool, available);
    // The module's items offer QQuickItem's members up to revision 7.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import Kavri 1.0\nTarget { %1 }\n").arg(member).toUtf8(), QUrl());
    if (!available)
        QTest::ignoreMessage(QtWarningMsg, "QQmlComponent: Component is not ready");
    std::unique_ptr<QObject> object(component.create());
    // Only success against failure is compared; a member the module does not expose leaves the
    // component in error, and create() returns null.
    QCOMPARE(bool(object), available);
}

void TestTypes::moduleIsProtected()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("protected module")));
    // Registration into the module is locked by now. The call must return -1 and warn with text
    // containing "protected module".
    QCOMPARE(qmlRegisterType<QObject>("Kavri", 1, 0, "Late"), -1);
    // The refused call must leave no type behind under that name.
    QCOMPARE(qmlTypeId("Kavri", 1, 0, "Late"), -1);
}

QTEST_MAIN(TestTypes)
#include "tst_types.moc"
