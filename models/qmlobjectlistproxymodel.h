#pragma once

#include "models/qmlobjectlistmodel.h"

#include <QModelIndex>
#include <QObject>
#include <QSortFilterProxyModel>

// A sorted and filtered view of an object list (or of another such view) that QML uses like the
// list itself: `count`, `get` and `indexOf` answer in the view's own row order.
class QQmlObjectListProxyModelBase : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit QQmlObjectListProxyModelBase(QObject* parent = nullptr)
        : QSortFilterProxyModel(parent)
    {
    }

signals:
    void countChanged();

public slots:
    virtual int count() const = 0;
    virtual bool isEmpty() const = 0;
    virtual int indexOf(QObject* item) const = 0;
    virtual QObject* get(int idx) const = 0;
};

template <typename T> class QQmlObjectListProxyModel : public QQmlObjectListProxyModelBase {
public:
    explicit QQmlObjectListProxyModel(QObject* parent = nullptr)
        : QQmlObjectListProxyModelBase(parent)
        , m_count(0)
    {
        // Made here, before any view can connect, so a countChanged() handler already sees the
        // rows that views are told about afterwards.
        connect(this, &QSortFilterProxyModel::sourceModelChanged, this, [this] { refreshCount(); });
        connect(this, &QSortFilterProxyModel::rowsInserted, this, [this] { refreshCount(); });
        connect(this, &QSortFilterProxyModel::rowsRemoved, this, [this] { refreshCount(); });
        connect(this, &QSortFilterProxyModel::modelReset, this, [this] { refreshCount(); });
        // invalidate() re-filters as a layout change without row signals; a pure re-sort keeps
        // the number of rows, so this emits nothing then.
        connect(this, &QSortFilterProxyModel::layoutChanged, this, [this] { refreshCount(); });
    }

    int count() const override { return m_count; }
    bool isEmpty() const override { return m_count == 0; }

    QObject* get(int idx) const override
    {
        QAbstractItemModel* source = sourceModel();
        if (!source)
            return nullptr;
        const int sourceRow = mapToSource(index(idx, 0)).row();
        if (sourceRow < 0)
            return nullptr;
        if (auto list = qobject_cast<QQmlObjectListModelBase*>(source))
            return list->get(sourceRow);
        if (auto proxy = qobject_cast<QQmlObjectListProxyModelBase*>(source))
            return proxy->get(sourceRow);
        return nullptr;
    }

    int indexOf(QObject* item) const override
    {
        QAbstractItemModel* source = sourceModel();
        int sourceRow = -1;
        if (auto list = qobject_cast<QQmlObjectListModelBase*>(source))
            sourceRow = list->indexOf(item);
        else if (auto proxy = qobject_cast<QQmlObjectListProxyModelBase*>(source))
            sourceRow = proxy->indexOf(item);
        if (sourceRow < 0)
            return -1;
        return mapFromSource(source->index(sourceRow, 0)).row();
    }

private:
    void refreshCount()
    {
        const int rows = rowCount();
        if (rows != m_count) {
            m_count = rows;
            emit countChanged();
        }
    }

    int m_count;
};
