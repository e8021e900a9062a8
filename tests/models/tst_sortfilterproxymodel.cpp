/*
 * Checks that SortFilterProxyModel reports no rows and no data without a source, and that over a
 * four-entry string list its count and its per-row display data follow the proxy's filtered and
 * sorted order. Each data row gives a filter expression, a sort order and the rows expected in
 * view order, and rows just outside that range must give an invalid QVariant.
 */
#include "models/sortfilterproxymodel.h"

#include <QStringListModel>
#include <QtTest>

class TestSortFilterProxyModel : public QObject {
    Q_OBJECT

private slots:
    void withoutSource();
    void followsProxyRows_data();
    void followsProxyRows();
};

void TestSortFilterProxyModel::withoutSource()
{
    SortFilterProxyModel proxy;
    QCOMPARE(proxy.count(), 0);
    // Row 0 does not exist without a source, so every one of these roles must come back invalid.
    for (int role : { int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::UserRole) })
        QVERIFY(!proxy.dataByRole(0, role).isValid());
}

void TestSortFilterProxyModel::followsProxyRows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<QStringList>("rows");

    // -1 is no Qt::SortOrder, and followsProxyRows skips sort() for any negative value, so the
    // rows stay in source order.
    const int unsorted = -1;
    QTest::newRow("source order") << QString() << unsorted << QStringList { "pear", "apple", "plum", "fig" };
    QTest::newRow("filtered") << "^p" << unsorted << QStringList { "pear", "plum" };
    QTest::newRow("sorted") << QString() << int(Qt::AscendingOrder) << QStringList { "apple", "fig", "pear", "plum" };
    // The unanchored "p" also matches "apple" and drops only "fig", so descending gives plum,
    // pear, apple.
    QTest::newRow("filtered and sorted descending")
        << "p" << int(Qt::DescendingOrder) << QStringList { "plum", "pear", "apple" };
    QTest::newRow("nothing passes") << "^z" << unsorted << QStringList();
}

void TestSortFilterProxyModel::followsProxyRows()
{
    QFETCH(QString, filter);
    QFETCH(int, sortOrder);
    QFETCH(QStringList, rows);

    QStringListModel source(QStringList { "pear", "apple", "plum", "fig" });
    SortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.setFilterRegularExpression(filter);
    if (sortOrder >= 0)
        proxy.sort(0, Qt::SortOrder(sortOrder));

    QCOMPARE(proxy.count(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(proxy.dataByRole(row, Qt::DisplayRole).toString(), rows.at(row));
    // -1 and count() are the first rows outside the view on each side.
    QVERIFY(!proxy.dataByRole(-1, Qt::DisplayRole).isValid());
    QVERIFY(!proxy.dataByRole(proxy.count(), Qt::DisplayRole).isValid());
}

QTEST_GUILESS_MAIN(TestSortFilterProxyModel)
#include "tst_sortfilterproxymodel.moc"
