/*
 * Fills a new variant list model with one row per enumerator, in declaration order, mapping "key"
 * to its Latin-1 name and "value" to its integer.
 */
#include "models/enumlistmodel.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace kq {

QQmlVariantListModel* newEnumListModel(const QMetaEnum& meta)
{
    auto* model = new QQmlVariantListModel(QCoreApplication::instance());
    for (int i = 0; i < meta.keyCount(); ++i)
        model->append(QVariantMap {
            { QStringLiteral("key"), QString::fromLatin1(meta.key(i)) }, { QStringLiteral("value"), meta.value(i) } });
    return model;
}

} // namespace kq
