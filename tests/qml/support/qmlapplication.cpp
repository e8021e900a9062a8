#include "qmlapplication.h"

#include "app/appdata.h"
#include "appdouble.h"
#include "qml/qmltypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQuickStyle>
#include <QStandardPaths>

static void initQmlResources()
{
    // The resources sit in a static library; naming them keeps the linker from dropping them.
    Q_INIT_RESOURCE(qml);
}

namespace {

// The size tests of the control style put whole token sets in place, which the real style object
// does not allow (its tokens follow its font): their folder runs with the double.
bool wantsStyleDouble()
{
    const QStringList args = QCoreApplication::arguments();
    const int input = args.indexOf(QStringLiteral("-input"));
    return input >= 0 && input + 1 < args.size()
        && QFileInfo(args.at(input + 1)).fileName() == QLatin1String("style");
}

} // namespace

namespace kq::test {

QObject* provideQmlApplication()
{
    static const bool registered = (kq::registerQmlTypes(), kq::installRangeFactory(), true);
    Q_UNUSED(registered)
    if (wantsStyleDouble())
        return new AppDouble;
    // The names and version the program gives itself in main: the settings file and the About
    // page's version follow them.
    QCoreApplication::setOrganizationName(QStringLiteral("KAVRI Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Kavri Quorix"));
    QCoreApplication::setApplicationVersion(QStringLiteral("19.03.9"));
    // As the program's start does: the data directory exists before the database is opened in it.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DataLocation));
    return new AppData;
}

void selectControlStyle()
{
    initQmlResources();
    QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));
}

}
