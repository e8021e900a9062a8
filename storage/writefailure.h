#pragma once

#include <QString>

class QSqlError;

// Why a write of the training files failed, as far as SQLite tells. The user is told the cause,
// since each asks for another remedy: room on the disk, write permission, a sound disk.
namespace writefailure {

enum class Cause { None, DiskFull, ReadOnly, IoError, Unknown };

// code: an SQLite result code, primary or extended.
Cause fromSqliteCode(int code);
// An error of the QSQLITE driver; Unknown when it carries no SQLite code.
Cause fromSqlError(const QSqlError& error);
// The cause in words for the user, to follow a colon; empty for None and Unknown.
QString text(Cause cause);

} // namespace writefailure
