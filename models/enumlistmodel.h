#pragma once

#include "models/qmlvariantlistmodel.h"

#include <QMetaEnum>
#include <QPointer>

namespace kq {

// Rows {"key", "value"} for every key of the enumeration, in declaration order. The model belongs
// to the Qt application instance, not to whoever asked first, so it outlives any single owner.
QQmlVariantListModel* newEnumListModel(const QMetaEnum& meta);

// The one list model of an enumeration that QML uses to offer its keys (enumAppDataMode,
// enumStorageState, ...): built on first use and shared by every later caller. A model destroyed
// with an earlier application instance is built again rather than handed out dangling.
template <typename E> QQmlVariantListModel* enumListModel()
{
    static QPointer<QQmlVariantListModel> model;
    if (!model)
        model = newEnumListModel(QMetaEnum::fromType<E>());
    return model;
}

} // namespace kq
