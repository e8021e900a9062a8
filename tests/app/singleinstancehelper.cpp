// Starts the single-instance guard as the program does and reports on stdout what happened:
// "primary" once it runs as the first instance (and has removed what a killed run left),
// "instanceStarted" for each later start, and "dataFolderInUse" when another program holds the
// data folder without taking its notice; it then ends, as the program does once its message is
// acknowledged. "refused <path>" before "primary" names the entry of the data folder that keeps the
// program from using it.
#include "app/killedrun.h"
#include "app/singleapplication.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("KAVRI Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Kavri Quorix"));
    SingleApplication app(argc, argv, false, SingleApplication::User, 100);
    kq::removeKilledRunLeftovers(app);
    if (app.dataFolderInUse()) {
        std::printf("dataFolderInUse\n");
        return 0;
    }
    // Then it runs on, as the program does while it shows why it does not use the data folder.
    if (!app.refusedDataFile().isEmpty())
        std::printf("refused %s\n", qPrintable(app.refusedDataFile()));
    std::printf("primary\n");
    std::fflush(stdout);
    QObject::connect(&app, &SingleApplication::instanceStarted, [] {
        std::printf("instanceStarted\n");
        std::fflush(stdout);
    });
    // The test ends it; the timer only keeps a forgotten helper from running on.
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
