#include "storage/writefailure.h"

#include <QCoreApplication>
#include <QSqlError>

namespace writefailure {

Cause fromSqliteCode(int code)
{
    // An extended code keeps its primary code in the low byte (SQLITE_IOERR_WRITE, SQLITE_READONLY_DIRECTORY).
    switch (code & 0xff) {
    case 0: // SQLITE_OK
        return Cause::None;
    case 3: // SQLITE_PERM
    case 8: // SQLITE_READONLY: the file, its folder (no journal can be made there) or the file system
        return Cause::ReadOnly;
    case 10: // SQLITE_IOERR
        return Cause::IoError;
    case 13: // SQLITE_FULL: the disk, or the largest size the database may grow to
        return Cause::DiskFull;
    default:
        return Cause::Unknown;
    }
}

Cause fromSqlError(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (!ok || code == 0)
        return Cause::Unknown;
    return fromSqliteCode(code);
}

QString text(Cause cause)
{
    switch (cause) {
    case Cause::DiskFull:
        return QCoreApplication::translate("WriteFailure", "the disk is full");
    case Cause::ReadOnly:
        return QCoreApplication::translate("WriteFailure", "the training files or their folder are read-only");
    case Cause::IoError:
        return QCoreApplication::translate("WriteFailure", "the disk reported an input/output error");
    case Cause::None:
    case Cause::Unknown:
        break;
    }
    return QString();
}

} // namespace writefailure
