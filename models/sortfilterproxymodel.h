#pragma once

#include <QObject>
#include <QSortFilterProxyModel>
#include <QVariant>

// Qt's sort/filter proxy, creatable from QML, with the two calls a script needs to read it row by row.
class SortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit SortFilterProxyModel(QObject* parent = nullptr);
    ~SortFilterProxyModel() override;

    // Invalid (undefined in QML) for a row outside 0..count()-1.
    Q_INVOKABLE QVariant dataByRole(int i, int role) const;
    Q_INVOKABLE int count() const;
};
