#pragma once

#include <QString>
#include <QStringList>

// The database's name in the data folder and the files SQLite keeps beside it, named after it. The
// program opens the database by this name, and the start-up check of the folder looks at exactly these
// entries: with one definition the check cannot miss the file that is opened.
namespace kq::datafiles {

inline QString database()
{
    return QStringLiteral("storage.dat");
}

// Appended to the database's name: the rollback journal, the write-ahead log and its shared-memory index.
inline QStringList sqliteSuffixes()
{
    return { QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm") };
}

} // namespace kq::datafiles
