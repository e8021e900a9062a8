/*
 * Both calls read the proxy's own top-level rows: count() is rowCount(), and dataByRole() asks
 * column 0 of row i.
 */
#include "models/sortfilterproxymodel.h"

SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

SortFilterProxyModel::~SortFilterProxyModel() = default;

QVariant SortFilterProxyModel::dataByRole(int i, int role) const
{
    return data(index(i, 0), role);
}

int SortFilterProxyModel::count() const
{
    return rowCount();
}
