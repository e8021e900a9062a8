#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QVariantList>

// A list of plain values for QML, under the single role 256 "qtVariant". It carries, among others,
// the key/value lists of enumerations that QML uses to turn a value into its key name.
// Indexes out of range are refused without any signal.
class QQmlVariantListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit QQmlVariantListModel(QObject* parent = nullptr);
    ~QQmlVariantListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void clear();
    int count() const;
    bool isEmpty() const;
    void append(const QVariant& item);
    void prepend(const QVariant& item);
    void insert(int idx, const QVariant& item);
    void appendList(const QVariantList& itemList);
    void prependList(const QVariantList& itemList);
    void replace(int pos, const QVariant& item);
    void insertList(int idx, const QVariantList& itemList);
    void move(int idx, int pos);
    void remove(int idx);
    QVariant get(int idx) const;
    QVariantList list() const;

signals:
    void countChanged(int count);

protected:
    void updateCounter();

private:
    QList<QVariant> m_items;
    int m_count = 0;
    QHash<int, QByteArray> m_roles;
};
