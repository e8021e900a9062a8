#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <algorithm>

// One variant per element, in order. For the rows of an object list each variant holds a copy of
// the row's guarded pointer (meta-type "QPointer<Class>"), so a vanished item still has its place.
template <typename List> QVariantList qListToVariant(const List& list)
{
    QVariantList result;
    result.reserve(list.size());
    for (const auto& element : list)
        result.append(QVariant::fromValue(element));
    return result;
}

// The non-template face of every object list: QML and the owners' property types see a list
// through this class; QQmlObjectListModel<T> supplies the behaviour for one item class.
class QQmlObjectListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit QQmlObjectListModelBase(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
    }

signals:
    void countChanged();

public slots:
    virtual int size() const = 0;
    virtual int count() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool contains(QObject* item) const = 0;
    virtual int indexOf(QObject* item) const = 0;
    virtual int roleForName(const QByteArray& name) const = 0;
    virtual void clear() = 0;
    virtual void append(QObject* item) = 0;
    virtual void prepend(QObject* item) = 0;
    virtual void insert(int idx, QObject* item) = 0;
    virtual void move(int idx, int pos) = 0;
    virtual void remove(QObject* item) = 0;
    virtual void remove(int idx) = 0;
    virtual QObject* get(int idx) const = 0;
    virtual QObject* get(const QString& uid) const = 0;
    virtual QObject* getFirst() const = 0;
    virtual QObject* getLast() const = 0;
    virtual QVariantList toVarArray() const = 0;

protected slots:
    virtual void onItemPropertyChanged() = 0;

protected:
    // Names that QML delegates already give a meaning of their own; a property of one of these
    // names would be shadowed in the delegate, so it never becomes a role.
    static const QSet<QByteArray>& roleNamesBlacklist();

    // What a change through one notify signal of the item class announces.
    struct NotifyRole {
        int signalIndex; // method index of the signal in the item class
        QVector<int> changedRoles; // the property's role, then Qt::DisplayRole when it is the display property
        bool isUidRole;
    };

    // The roles of one item class under one set of constructor arguments. They depend on nothing
    // else, so they are built once per process and shared by every model of that kind: a storage
    // of thousands of sessions creates several lists per session, and rebuilding the tables from
    // the meta-object for each of them was most of the cost of opening it. Never freed.
    struct RoleTables {
        QHash<int, QByteArray> roleTable;
        QVector<NotifyRole> notifies; // one per notify signal of the roles' properties
        QVector<int> notifyOfSignal; // signal method index -> position in notifies, or -1
        int uidPropertyIndex; // index of the uid property in the item class, -1 when it has none

        const NotifyRole* notifyFor(int signalIndex) const
        {
            const int at
                = signalIndex >= 0 && signalIndex < notifyOfSignal.size() ? notifyOfSignal.at(signalIndex) : -1;
            return at >= 0 ? &notifies.at(at) : nullptr;
        }
    };

    static const RoleTables* roleTablesFor(const QMetaObject& itemClass, const QByteArray& displayRole,
        const QByteArray& uidRole, const QList<QByteArray>& whitelist);

    // Method index of onItemPropertyChanged(), the receiving end of every item notify connection.
    static int changeHandlerIndex();
};

// A list model whose rows are objects of class T (or of subclasses). Every role is one Qt property
// of T, read by name on demand; role 256 "qtObject" is the item itself. Rows hold guarded pointers:
// an item destroyed elsewhere leaves a row that holds nothing until it is removed.
//
// Bad input (null, an object of another class, a row out of range, an absent item) is refused
// without any signal. Every change is announced as rows inserted, removed or moved, never as a
// reset, and `count` is refreshed once per call just before the end of the announcement.
template <typename T> class QQmlObjectListModel : public QQmlObjectListModelBase {
public:
    explicit QQmlObjectListModel(QObject* parent = nullptr, const QByteArray& displayRole = QByteArray(),
        const QByteArray& uidRole = QByteArray(), const QList<QByteArray>& whitelist = QList<QByteArray>())
        : QQmlObjectListModelBase(parent)
        , m_count(0)
        , m_uidRoleName(uidRole)
        , m_displayRoleName(displayRole)
        , m_roles(roleTablesFor(T::staticMetaObject, displayRole, uidRole, whitelist))
        , m_mayRepeat(m_roles->notifies.isEmpty())
        , m_rowHint(0)
    {
    }

    ~QQmlObjectListModel() override = default;

    static int baseRole() { return Qt::UserRole; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_items.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        T* item = at(index.row());
        const QByteArray& name = roleName(role);
        if (!item || name.isEmpty())
            return QVariant();
        if (role == baseRole())
            return QVariant::fromValue(static_cast<QObject*>(item));
        return item->property(name.constData());
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        T* item = at(index.row());
        const QByteArray& name = roleName(role);
        if (!item || role == baseRole() || name.isEmpty())
            return false;
        return item->setProperty(name.constData(), value);
    }

    QHash<int, QByteArray> roleNames() const override { return m_roles->roleTable; }

    int roleForName(const QByteArray& name) const override
    {
        const QHash<int, QByteArray>& roleTable = m_roles->roleTable;
        for (auto it = roleTable.constBegin(); it != roleTable.constEnd(); ++it) {
            if (it.value() == name)
                return it.key();
        }
        return -1;
    }

    int size() const override { return m_count; }
    int count() const override { return m_count; }
    bool isEmpty() const override { return m_items.isEmpty(); }

    T* at(int idx) const { return (idx >= 0 && idx < m_items.size()) ? m_items.at(idx).data() : nullptr; }
    // Null on an empty list: some callers hand the result straight to a property that accepts null.
    T* first() const { return at(0); }
    T* last() const { return at(m_items.size() - 1); }

    QObject* get(int idx) const override { return at(idx); }

    QObject* get(const QString& uid) const override
    {
        if (m_uidIndex.isEmpty())
            return nullptr;
        return m_uidIndex.value(uid).data();
    }

    QObject* getFirst() const override { return first(); }
    QObject* getLast() const override { return last(); }

    bool contains(QObject* item) const override { return indexOf(item) >= 0; }

    // A null or foreign object is never "found", not even in a row whose item has vanished.
    int indexOf(QObject* item) const override { return rowOf(qobject_cast<T*>(item)); }

    QVariantList toVarArray() const override { return qListToVariant(m_items); }

    void append(QObject* item) override { append(qobject_cast<T*>(item)); }

    void append(T* item)
    {
        if (item)
            insertItem(m_items.size(), item);
    }

    void append(const QList<T*>& list) { appendRows(list); }

    void append(const QList<QPointer<T>>& list) { appendRows(list); }

    void prepend(QObject* item) override
    {
        if (T* typed = qobject_cast<T*>(item))
            insertItem(0, typed);
    }

    // A row outside 0..count is refused: a wrong index must not insert somewhere else than announced.
    void insert(int idx, QObject* item) override
    {
        T* typed = qobject_cast<T*>(item);
        if (typed && idx >= 0 && idx <= m_items.size())
            insertItem(idx, typed);
    }

    void move(int idx, int pos) override
    {
        const int rows = m_items.size();
        if (idx == pos || idx < 0 || idx >= rows || pos < 0 || pos >= rows)
            return;
        // The destination counts rows before the move, so the item lands at `pos` either way.
        beginMoveRows(noParent(), idx, idx, noParent(), idx < pos ? pos + 1 : pos);
        m_items.move(idx, pos);
        endMoveRows();
    }

    void remove(QObject* item) override { remove(qobject_cast<T*>(item)); }

    void remove(T* item)
    {
        if (!item)
            return;
        const int row = rowOf(item);
        if (row >= 0)
            removeRow(row);
    }

    void remove(int idx) override
    {
        if (idx >= 0 && idx < m_items.size())
            removeRow(idx);
    }

    void clear() override { removeRowsFrom(0, true); }

    // Removes the last n rows as one change: a long list let go a piece at a time then costs its
    // views and listeners one change per piece, not one per row.
    void removeLast(int n)
    {
        if (n > 0)
            removeRowsFrom(std::max(int(m_items.size()) - n, 0), true);
    }

    // Clears the list and deletes the items it owns at once, once the views know the rows are
    // gone. For an owner that is being destroyed: each pending deferred delete of thousands of
    // rows would otherwise be searched for again in the posted events as its item dies.
    void clearAndDelete() { removeRowsFrom(0, false); }

protected:
    static const QString& emptyStr()
    {
        static const QString empty;
        return empty;
    }

    static const QByteArray& emptyBA()
    {
        static const QByteArray empty;
        return empty;
    }

    static const QModelIndex& noParent()
    {
        static const QModelIndex root;
        return root;
    }

    // Removes the rows from `first` on as one change. An item still standing in an earlier row stays
    // referenced; one that stood in several removed rows is released once. Owned items are deleted
    // later, or at once after the views heard of the removal.
    void removeRowsFrom(int first, bool deferred)
    {
        if (first >= m_items.size())
            return;
        beginRemoveRows(noParent(), first, m_items.size() - 1);
        const QVector<QPointer<T>> removed = m_items.mid(first);
        // An emptied list gives its memory back.
        if (first == 0)
            m_items.clear();
        else
            m_items.resize(first);
        const bool mayRepeat = m_mayRepeat;
        if (m_items.isEmpty())
            forgetRepeats();
        QSet<T*> released;
        QList<T*> owned;
        for (const QPointer<T>& item : removed) {
            if (!item || stillListed(item.data()))
                continue;
            if (mayRepeat) {
                if (released.contains(item.data()))
                    continue;
                released.insert(item.data());
            }
            if (deferred)
                dereferenceItem(item.data(), true);
            else if (releaseItem(item.data()))
                owned.append(item.data());
        }
        updateCounter();
        endRemoveRows();
        qDeleteAll(owned);
    }

    void referenceItem(T* item)
    {
        if (!item)
            return;
        if (!item->parent())
            item->setParent(this);
        // Connected by method index: the same connection as through QMetaMethod, without
        // rebuilding and comparing both signatures on every call. The item's own meta-object may
        // be a subclass of T; an index taken from T means the same signal there.
        const int handler = changeHandlerIndex();
        bool first = true;
        for (const NotifyRole& notify : m_roles->notifies) {
            const bool made = bool(QMetaObject::connect(
                item, notify.signalIndex, this, handler, Qt::AutoConnection | Qt::UniqueConnection));
            // A connection refused as already there means the item already stands in a row.
            if (first && !made)
                m_mayRepeat = true;
            first = false;
        }
        if (!m_uidRoleName.isEmpty())
            updateUid(item);
    }

    void dereferenceItem(T* item, bool deferred)
    {
        if (!releaseItem(item))
            return;
        if (deferred)
            item->deleteLater();
        else
            delete item;
    }

    // Disconnects the item and gives up its uid; true when the list owns it and must delete it.
    bool releaseItem(T* item)
    {
        if (!item)
            return false;
        QObject::disconnect(this, nullptr, item, nullptr);
        QObject::disconnect(item, nullptr, this, nullptr);
        if (!m_uidRoleName.isEmpty()) {
            const QString text = indexedUidOf(item);
            if (!text.isEmpty()) {
                unindexUid(text);
                handOverUid(text, item);
            }
        }
        return item->parent() == this;
    }

    void onItemPropertyChanged() override
    {
        T* item = qobject_cast<T*>(sender());
        if (!item)
            return;
        const NotifyRole* notify = m_roles->notifyFor(senderSignalIndex());
        if (!notify)
            return;
        const int row = rowOf(item);
        if (row >= 0) {
            const QModelIndex changed = index(row, 0, noParent());
            emit dataChanged(changed, changed, notify->changedRoles);
        }
        if (notify->isUidRole)
            updateUid(item);
    }

    // Stores the number of rows and announces it when it moved; called once per change, just
    // before the end of the row announcement, so a countChanged() handler already sees the rows.
    void updateCounter()
    {
        if (m_count != m_items.size()) {
            m_count = m_items.size();
            emit countChanged();
        }
    }

private:
    const QByteArray& roleName(int role) const
    {
        if (role == Qt::DisplayRole)
            return m_displayRoleName;
        auto it = m_roles->roleTable.constFind(role);
        return it != m_roles->roleTable.constEnd() ? it.value() : emptyBA();
    }

    // The first row holding the item. While no item stands in two rows, the only row holding it
    // is found from the hint (the row found last) or from the end backwards: the item that
    // changes or leaves is nearly always the last one appended, as the current trace of a live
    // session is, and a scan from the front made every sample cost the whole list.
    int rowOf(T* item) const
    {
        if (!item)
            return -1;
        const int rows = m_items.size();
        if (m_mayRepeat) {
            for (int row = 0; row < rows; ++row) {
                if (m_items.at(row).data() == item)
                    return row;
            }
            return -1;
        }
        if (m_rowHint < rows && m_items.at(m_rowHint).data() == item)
            return m_rowHint;
        for (int row = rows - 1; row >= 0; --row) {
            if (m_items.at(row).data() == item) {
                m_rowHint = row;
                return row;
            }
        }
        return -1;
    }

    // Whether the item still stands in a row; after a removal, only possible once an item has
    // been entered twice.
    bool stillListed(T* item) const { return m_mayRepeat && rowOf(item) >= 0; }

    // The list is empty again: no item can stand in two rows any more. Without notify signals
    // there is no way to tell a repeated entry, so such a list always searches from the front.
    void forgetRepeats() { m_mayRepeat = m_roles->notifies.isEmpty(); }

    // The item's uid text, read by name as the property system would: through the cached
    // property index when the item is exactly of class T (a subclass may shadow the property).
    QString uidOf(T* item) const
    {
        const int index = m_roles->uidPropertyIndex;
        if (index >= 0 && item->metaObject() == &T::staticMetaObject)
            return T::staticMetaObject.property(index).read(item).toString();
        return item->property(m_uidRoleName.constData()).toString();
    }

    static T* rawOf(T* item) { return item; }
    static T* rawOf(const QPointer<T>& item) { return item.data(); }

    // Appends the items of a list of raw or guarded pointers in one announcement. Each row is made
    // straight from the given list: going through a list of guarded pointers first would copy every
    // row twice, which a storage's list of thousands of sessions pays on every opening.
    template <typename List> void appendRows(const List& list)
    {
        if (list.isEmpty())
            return;
        const int first = m_items.size();
        beginInsertRows(noParent(), first, first + list.size() - 1);
        m_items.reserve(first + list.size());
        for (const auto& item : list)
            m_items.append(QPointer<T>(rawOf(item)));
        if (!m_uidRoleName.isEmpty()) {
            // Filling a storage's session list enters thousands of uids at once; grow the index once.
            m_uidIndex.reserve(m_uidIndex.size() + list.size());
            m_uidOfItem.reserve(m_uidOfItem.size() + list.size());
        }
        for (const auto& item : list) {
            if (T* raw = rawOf(item))
                referenceItem(raw);
        }
        updateCounter();
        endInsertRows();
    }

    void insertItem(int row, T* item)
    {
        beginInsertRows(noParent(), row, row);
        m_items.insert(row, QPointer<T>(item));
        referenceItem(item);
        updateCounter();
        endInsertRows();
    }

    void removeRow(int row)
    {
        beginRemoveRows(noParent(), row, row);
        const QPointer<T> item = m_items.takeAt(row);
        // An item that still stands in another row stays referenced (and owned): releasing it would
        // silently cut that row off its notifications, its uid and, once deleted, its item.
        if (item && !stillListed(item.data()))
            dereferenceItem(item.data(), true);
        if (m_items.isEmpty())
            forgetRepeats();
        updateCounter();
        endRemoveRows();
    }

    void updateUid(T* item)
    {
        const QString previous = indexedUidOf(item);
        if (!previous.isEmpty())
            unindexUid(previous);
        const QString text = uidOf(item);
        if (!text.isEmpty())
            indexUid(text, item);
        if (!previous.isEmpty() && previous != text)
            handOverUid(previous, item);
    }

    // The uid under which the item is indexed, empty when it is not the indexed holder of any.
    // The reverse map keeps this lookup constant-time: scanning the index for the item made
    // filling a list of thousands of items quadratic.
    QString indexedUidOf(T* item) const
    {
        auto it = m_uidOfItem.constFind(item);
        if (it != m_uidOfItem.constEnd() && m_uidIndex.value(it.value()).data() == item)
            return it.value();
        return QString();
    }

    void indexUid(const QString& text, T* item)
    {
        // One lookup of the text: a storage's session list enters thousands of uids at once.
        QPointer<T>& entry = m_uidIndex[text];
        if (T* holder = entry.data())
            m_uidOfItem.remove(holder);
        entry = item;
        m_uidOfItem.insert(item, text);
    }

    void unindexUid(const QString& text)
    {
        if (T* holder = m_uidIndex.take(text).data())
            m_uidOfItem.remove(holder);
    }

    // Two items may carry one uid text, and the index keeps only one of them. When the indexed one
    // gives the text up (released, or its uid changed), another listed item with that text takes
    // the entry, so an item still in the list never becomes unfindable.
    void handOverUid(const QString& text, T* leaving)
    {
        for (const QPointer<T>& candidate : qAsConst(m_items)) {
            if (candidate && candidate.data() != leaving && uidOf(candidate.data()) == text) {
                updateUid(candidate.data());
                return;
            }
        }
    }

    int m_count;
    QByteArray m_uidRoleName;
    QByteArray m_displayRoleName;
    const RoleTables* m_roles;
    // False only while no item stands in two rows; then a row holding an item is its only row.
    bool m_mayRepeat;
    mutable int m_rowHint;
    // A vector rather than a list: a list of guarded pointers allocates every row on its own.
    QVector<QPointer<T>> m_items;
    QHash<QString, QPointer<T>> m_uidIndex;
    QHash<const T*, QString> m_uidOfItem;
};
