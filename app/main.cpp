#include "app/killedrun.h"
#include "app/singleapplication.h"
#include "qml/qmltypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    kq::prepareProcess();

    // The database is created in here later; a directory that cannot be made shows up then.
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    if (!QDir(dataPath).exists())
        QDir().mkpath(dataPath);

    // A second start of the same user ends in here with exit code 0, after waking the first.
    SingleApplication application(argc, argv, false, SingleApplication::User, 100);
    kq::removeKilledRunLeftovers(application);
    return kq::runProgram(application);
}
