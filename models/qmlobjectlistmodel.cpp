#include "models/qmlobjectlistmodel.h"

const QSet<QByteArray>& QQmlObjectListModelBase::roleNamesBlacklist()
{
    static const QSet<QByteArray> names { QByteArrayLiteral("id"), QByteArrayLiteral("index"),
        QByteArrayLiteral("class"), QByteArrayLiteral("model"), QByteArrayLiteral("modelData") };
    return names;
}
