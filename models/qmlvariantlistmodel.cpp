/*
 * Keeps a QList of QVariant as a one-column list model whose entries all sit under the one role
 * set in the constructor. Each call that changes rows wraps the change in Qt's begin and end calls
 * and runs updateCounter() between them. updateCounter() emits countChanged(n) only when the size
 * differs from the cached m_count. count() and rowCount() read the list itself, and m_count serves
 * only to detect a change. A row outside the list leaves the model and its signals untouched.
 */
#include "models/qmlvariantlistmodel.h"

QQmlVariantListModel::QQmlVariantListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // This is the only role: data() and setData() refuse every other one.
    m_roles.insert(Qt::UserRole, QByteArrayLiteral("qtVariant"));
}

// Views still attached learn that the rows are gone before the model itself goes.
QQmlVariantListModel::~QQmlVariantListModel()
{
    clear();
}

int QQmlVariantListModel::rowCount(const QModelIndex&) const
{
    return m_items.size();
}

QVariant QQmlVariantListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_items.size() || role != Qt::UserRole)
        return QVariant();
    return m_items.at(row);
}

bool QQmlVariantListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_items.size() || role != Qt::UserRole)
        return false;
    m_items[row] = value;
    const QModelIndex changed = QAbstractListModel::index(row, 0);
    emit dataChanged(changed, changed, { role });
    return true;
}

QHash<int, QByteArray> QQmlVariantListModel::roleNames() const
{
    return m_roles;
}

void QQmlVariantListModel::clear()
{
    if (m_items.isEmpty())
        return;
    // All rows go in one removal; three entries, for example, announce rows 0 to 2.
    beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
    m_items = QList<QVariant>();
    // This runs between begin and end, so a countChanged() handler already sees the new size.
    updateCounter();
    endRemoveRows();
}

int QQmlVariantListModel::count() const
{
    return m_items.size();
}

bool QQmlVariantListModel::isEmpty() const
{
    return m_items.isEmpty();
}

void QQmlVariantListModel::append(const QVariant& item)
{
    insert(m_items.size(), item);
}

void QQmlVariantListModel::prepend(const QVariant& item)
{
    insert(0, item);
}

// An index outside 0..count would insert elsewhere than announced (or outside the list).
void QQmlVariantListModel::insert(int idx, const QVariant& item)
{
    if (idx < 0 || idx > m_items.size())
        return;
    beginInsertRows(QModelIndex(), idx, idx);
    m_items.insert(idx, item);
    updateCounter();
    endInsertRows();
}

void QQmlVariantListModel::appendList(const QVariantList& itemList)
{
    insertList(m_items.size(), itemList);
}

// Each item goes to the front in turn, so the list ends up there in reverse order.
void QQmlVariantListModel::prependList(const QVariantList& itemList)
{
    // An empty list returns before any begin call, which would otherwise announce a range that
    // ends before it starts.
    if (itemList.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, itemList.size() - 1);
    for (const QVariant& item : itemList)
        m_items.prepend(item);
    updateCounter();
    endInsertRows();
}

void QQmlVariantListModel::replace(int pos, const QVariant& item)
{
    if (pos < 0 || pos >= m_items.size())
        return;
    m_items[pos] = item;
    const QModelIndex changed = index(pos, 0);
    emit dataChanged(changed, changed, { Qt::UserRole });
}

void QQmlVariantListModel::insertList(int idx, const QVariantList& itemList)
{
    if (itemList.isEmpty() || idx < 0 || idx > m_items.size())
        return;
    // With idx 2 and three items, the announced rows are 2 to 4, and inserting at row++ keeps the
    // items in their given order.
    beginInsertRows(QModelIndex(), idx, idx + itemList.size() - 1);
    int row = idx;
    for (const QVariant& item : itemList)
        m_items.insert(row++, item);
    updateCounter();
    endInsertRows();
}

// Announced as a removal followed by an insertion; the number of entries stays, so no count refresh.
void QQmlVariantListModel::move(int idx, int pos)
{
    const int rows = m_items.size();
    // pos is a place in the list after the removal: move(0, 2) on a, b, c takes a out and inserts
    // it at 2, giving b, c, a.
    if (idx == pos || idx < 0 || idx >= rows || pos < 0 || pos >= rows)
        return;
    beginRemoveRows(QModelIndex(), idx, idx);
    const QVariant item = m_items.takeAt(idx);
    endRemoveRows();
    beginInsertRows(QModelIndex(), pos, pos);
    m_items.insert(pos, item);
    endInsertRows();
}

void QQmlVariantListModel::remove(int idx)
{
    if (idx < 0 || idx >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), idx, idx);
    m_items.removeAt(idx);
    updateCounter();
    endRemoveRows();
}

QVariant QQmlVariantListModel::get(int idx) const
{
    // An index out of range gives an invalid QVariant rather than failing.
    return (idx >= 0 && idx < m_items.size()) ? m_items.at(idx) : QVariant();
}

QVariantList QQmlVariantListModel::list() const
{
    return m_items;
}

void QQmlVariantListModel::updateCounter()
{
    if (m_count != m_items.size()) {
        m_count = m_items.size();
        emit countChanged(m_count);
    }
}
