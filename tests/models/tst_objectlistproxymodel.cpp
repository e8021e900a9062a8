/*
 * Tests that the object-list proxy hands out the source list's own Entry objects by proxy row,
 * maps objects back to proxy rows, and keeps count and countChanged in step with source edits,
 * filtering, sorting and invalidation. init builds a fresh five-entry list for every test, plus a
 * stranger entry parented to the list but never appended. cleanup deletes the list, which also
 * deletes the stranger as its child. names() reads each proxy row through get() and joins the
 * names, so one string comparison checks both the rows and their order.
 */
#include "models/qmlobjectlistproxymodel.h"

#include "modelrecorder.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

// Property indexes (objectName is 0): name 1 (role 258), rank 2 (role 259).
class Entry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int rank READ rank WRITE set_rank NOTIFY rankChanged)

public:
    Entry(const QString& name, int rank, QObject* parent = nullptr)
        : QObject(parent)
        , m_name(name)
        , m_rank(rank)
    {
    }

    QString name() const { return m_name; }
    int rank() const { return m_rank; }
    // Emits rankChanged only when the value differs; resortKeepsCount expects this notification to
    // move a re-ranked entry in a sorted proxy.
    void set_rank(int v)
    {
        if (v != m_rank) {
            m_rank = v;
            emit rankChanged();
        }
    }

signals:
    void rankChanged();

private:
    QString m_name;
    int m_rank;
};

using List = QQmlObjectListModel<Entry>;
using Proxy = QQmlObjectListProxyModel<Entry>;

// Shows only entries whose rank is at least `minimum`; a new minimum takes effect through
// invalidate(), which re-filters as a layout change rather than with row signals.
class MinimumProxy : public Proxy {
public:
    using Proxy::Proxy;
    // invalidate() runs even when the minimum is unchanged; filterInvalidatedAsLayoutChange checks
    // that countChanged is not emitted again in that case.
    void setMinimum(int minimum)
    {
        m_minimum = minimum;
        invalidate();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // Reads role 259 (rank) from column 0 of the source row; for example, with minimum 3,
        // alpha (1) is rejected and charlie (3) passes.
        return sourceModel()->index(row, 0, parent).data(259).toInt() >= m_minimum;
    }

private:
    // 0 admits every rank the fixture uses (1 to 5), so the proxy starts unfiltered.
    int m_minimum = 0;
};

namespace {

QString names(const QQmlObjectListProxyModelBase& proxy)
{
    QStringList result;
    for (int row = 0; row < proxy.count(); ++row) {
        QObject* item = proxy.get(row);
        // "-" marks a row for which get() returned null, so a missing object shows up in the
        // compared string instead of being skipped.
        result << (item ? item->property("name").toString() : QStringLiteral("-"));
    }
    return result.join(QLatin1Char(','));
}

} // namespace

class TestObjectListProxyModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutSource();
    void filteredAndSorted_data();
    void filteredAndSorted();
    void chainOfProxies_data();
    void chainOfProxies();
    void countFollowsSourceChanges();
    void countChangedBeforeViewsHearOfRows();
    void replacingSourceWithSameCount();
    void resortKeepsCount();
    void filterInvalidatedAsLayoutChange();
    void sourceThatIsNoObjectList();

private:
    List* m_list = nullptr;
    Entry* m_stranger = nullptr;
};

void TestObjectListProxyModel::init()
{
    m_list = new List(nullptr, "name", QByteArray(), QList<QByteArray>());
    // The ranks and names are deliberately out of order (delta 4, alpha 1, echo 5, charlie 3,
    // bravo 2), so source order differs from both name order and rank order.
    const QList<QPair<QString, int>> entries { { "delta", 4 }, { "alpha", 1 }, { "echo", 5 }, { "charlie", 3 },
        { "bravo", 2 } };
    for (const auto& e : entries)
        m_list->append(new Entry(e.first, e.second));
    // The stranger is never appended, so every indexOf on it must return -1; it is deleted
    // together with the list.
    m_stranger = new Entry(QStringLiteral("stranger"), 9, m_list);
}

void TestObjectListProxyModel::cleanup()
{
    delete m_list;
    m_list = nullptr;
}

void TestObjectListProxyModel::withoutSource()
{
    Proxy proxy;
    QCOMPARE(proxy.count(), 0);
    QCOMPARE(proxy.property("count").toInt(), 0);
    QVERIFY(proxy.isEmpty());
    QCOMPARE(proxy.get(0), nullptr);
    // get(0) is a real list item, but a proxy without a source must still report -1 for it.
    QCOMPARE(proxy.indexOf(m_list->get(0)), -1);
}

void TestObjectListProxyModel::filteredAndSorted_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QString>("rows");

    QTest::newRow("source order") << QString() << false << "delta,alpha,echo,charlie,bravo";
    QTest::newRow("sorted by display role") << QString() << true << "alpha,bravo,charlie,delta,echo";
    // "[ae]$" keeps names ending in a or e: delta, alpha and charlie; echo and bravo end in o.
    QTest::newRow("filtered") << "[ae]$" << false << "delta,alpha,charlie";
    // "l" occurs only in alpha, charlie and delta, and sorting puts them in alphabetical order.
    QTest::newRow("filtered and sorted") << "l" << true << "alpha,charlie,delta";
    QTest::newRow("nothing passes") << "^z" << true << "";
}

void TestObjectListProxyModel::filteredAndSorted()
{
    QFETCH(QString, filter);
    QFETCH(bool, sorted);
    QFETCH(QString, rows);

    Proxy proxy;
    proxy.setSourceModel(m_list);
    // Role 258 is the name property, so the regular expressions are matched against names.
    proxy.setFilterRole(258);
    proxy.setFilterRegularExpression(filter);
    if (sorted) {
        proxy.setSortRole(Qt::DisplayRole);
        proxy.sort(0, Qt::AscendingOrder);
    }
    QCOMPARE(names(proxy), rows);
    // Splitting an empty string yields one empty element, so the case where nothing passes needs
    // an explicitly empty list.
    const QStringList shown = rows.isEmpty() ? QStringList() : rows.split(QLatin1Char(','));
    QCOMPARE(proxy.count(), shown.size());
    QCOMPARE(proxy.isEmpty(), shown.isEmpty());
    QCOMPARE(proxy.get(-1), nullptr);
    QCOMPARE(proxy.get(proxy.count()), nullptr);
    for (int row = 0; row < m_list->count(); ++row) {
        QObject* item = m_list->get(row);
        // A filtered-out item must map to -1, which is exactly what indexOf returns on the
        // expected list for a name that is absent.
        QCOMPARE(proxy.indexOf(item), shown.indexOf(item->property("name").toString()));
    }
    QCOMPARE(proxy.indexOf(m_stranger), -1);
    QCOMPARE(proxy.indexOf(nullptr), -1);
}

void TestObjectListProxyModel::chainOfProxies_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("rows");

    QTest::newRow("ascending by rank") << false << "bravo,charlie,delta";
    QTest::newRow("descending by rank") << true << "delta,charlie,bravo";
}

// The outer proxy sorts by rank what the inner one lets through, and must hand out the very
// items of the list, in its own order.
void TestObjectListProxyModel::chainOfProxies()
{
    QFETCH(bool, descending);
    QFETCH(QString, rows);

    Proxy inner;
    inner.setSourceModel(m_list);
    inner.setFilterRole(258);
    // The inner proxy lets through bravo (2), charlie (3) and delta (4); the outer proxy orders
    // them by rank 259.
    inner.setFilterRegularExpression(QStringLiteral("^[bcd]"));
    Proxy outer;
    outer.setSourceModel(&inner);
    outer.setSortRole(259);
    outer.sort(0, descending ? Qt::DescendingOrder : Qt::AscendingOrder);

    QCOMPARE(names(outer), rows);
    QCOMPARE(outer.count(), 3);
    const QStringList shown = rows.split(QLatin1Char(','));
    for (int row = 0; row < m_list->count(); ++row) {
        QObject* item = m_list->get(row);
        const int expected = shown.indexOf(item->property("name").toString());
        QCOMPARE(outer.indexOf(item), expected);
        if (expected >= 0)
            QCOMPARE(outer.get(expected), item);
    }
    QCOMPARE(outer.indexOf(m_stranger), -1);
}

void TestObjectListProxyModel::countFollowsSourceChanges()
{
    Proxy proxy;
    // The spy is attached before the source is set, so the change from 0 to 5 rows counts as the
    // first emission.
    QSignalSpy spy(&proxy, &QQmlObjectListProxyModelBase::countChanged);
    proxy.setSourceModel(m_list);
    QCOMPARE(proxy.count(), 5);
    QCOMPARE(spy.count(), 1);

    m_list->append(new Entry(QStringLiteral("foxtrot"), 6));
    QCOMPARE(proxy.count(), 6);
    m_list->remove(0);
    m_list->remove(0);
    QCOMPARE(proxy.count(), 4);
    // The four emissions are 0→5, 5→6, 6→5 and 5→4; each count change fires exactly once.
    QCOMPARE(spy.count(), 4);

    proxy.setFilterRole(259);
    // After the removals the list holds echo 5, charlie 3, bravo 2 and foxtrot 6, and only echo's
    // rank contains "5".
    proxy.setFilterFixedString(QStringLiteral("5"));
    QCOMPARE(proxy.count(), 1);
    m_list->clear();
    QCOMPARE(proxy.count(), 0);
    QVERIFY(proxy.isEmpty());
}

void TestObjectListProxyModel::countChangedBeforeViewsHearOfRows()
{
    Proxy proxy;
    proxy.setSourceModel(m_list);
    ModelRecorder recorder(&proxy);
    // Records the proxy's count and rowCount at the moment countChanged fires, interleaved with
    // the row events.
    recorder.recordCount(&QQmlObjectListProxyModelBase::countChanged,
        [&] { return QStringLiteral("count %1/%2").arg(proxy.count()).arg(proxy.rowCount()); });
    m_list->append(new Entry(QStringLiteral("foxtrot"), 6));
    m_list->remove(1);
    // The count event must sit between the begin and end of each row change, with count and
    // rowCount already showing the new size, e.g. 6/6 after the append.
    QCOMPARE(recorder.events(),
        (QStringList { "insert 5..5", "count 6/6", "inserted 5..5", "remove 1..1", "count 5/5", "removed 1..1" }));
}

void TestObjectListProxyModel::replacingSourceWithSameCount()
{
    // The replacement list also has five entries ("0" to "4"), so the count does not change across
    // the swap.
    List other(nullptr, QByteArray(), QByteArray(), QList<QByteArray>());
    for (int i = 0; i < 5; ++i)
        other.append(new Entry(QString::number(i), i));
    Proxy proxy;
    proxy.setSourceModel(m_list);
    QSignalSpy spy(&proxy, &QQmlObjectListProxyModelBase::countChanged);
    proxy.setSourceModel(&other);
    // Swapping in a source of equal size must not emit countChanged, yet get() must already read
    // from the new list.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(proxy.get(0), other.get(0));
}

void TestObjectListProxyModel::resortKeepsCount()
{
    Proxy proxy;
    proxy.setSourceModel(m_list);
    proxy.setSortRole(259);
    proxy.sort(0, Qt::AscendingOrder);
    QSignalSpy spy(&proxy, &QQmlObjectListProxyModelBase::countChanged);
    QCOMPARE(names(proxy), QStringLiteral("alpha,bravo,charlie,delta,echo"));
    proxy.sort(0, Qt::DescendingOrder);
    QCOMPARE(names(proxy), QStringLiteral("echo,delta,charlie,bravo,alpha"));
    // m_list->get(0) is delta, with rank 4, which is second in descending order.
    QCOMPARE(proxy.indexOf(m_list->get(0)), 1);
    // Raising alpha to 10 puts it above echo (5), so it must move to row 0 without any change in
    // count.
    qobject_cast<Entry*>(m_list->get(1))->set_rank(10);
    QCOMPARE(proxy.indexOf(m_list->get(1)), 0);
    QCOMPARE(proxy.count(), 5);
    QCOMPARE(spy.count(), 0);
}

// A subclass that re-filters through invalidate() changes the rows without row signals; the count
// must not go stale.
void TestObjectListProxyModel::filterInvalidatedAsLayoutChange()
{
    MinimumProxy proxy;
    proxy.setSourceModel(m_list);
    QSignalSpy spy(&proxy, &QQmlObjectListProxyModelBase::countChanged);
    proxy.setMinimum(3);
    // Minimum 3 keeps delta, echo and charlie; the count goes from 5 to 3, which is one emission.
    QCOMPARE(proxy.count(), 3);
    QCOMPARE(proxy.rowCount(), 3);
    QCOMPARE(spy.count(), 1);
    proxy.setMinimum(3);
    QCOMPARE(spy.count(), 1);
}

void TestObjectListProxyModel::sourceThatIsNoObjectList()
{
    QStringListModel strings(QStringList { "a", "b" });
    Proxy proxy;
    // A plain string model has rows but no object items, so count follows its rows while get and
    // indexOf find nothing.
    proxy.setSourceModel(&strings);
    QCOMPARE(proxy.count(), 2);
    QCOMPARE(proxy.get(0), nullptr);
    QCOMPARE(proxy.indexOf(m_list->get(0)), -1);
}

QTEST_GUILESS_MAIN(TestObjectListProxyModel)
#include "tst_objectlistproxymodel.moc"
