#include "qmlapplication.h"

#include "appdouble.h"

#include <QQuickStyle>

static void initQmlResources()
{
    // The resources sit in a static library; naming them keeps the linker from dropping them.
    Q_INIT_RESOURCE(qml);
}

namespace kq::test {

QObject* provideQmlApplication()
{
    return new AppDouble;
}

void selectControlStyle()
{
    initQmlResources();
    QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));
}

}
