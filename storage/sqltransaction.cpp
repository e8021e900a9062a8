#include "storage/sqltransaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace sqltransaction {

bool exec(QSqlDatabase& db, const char* statement, QSqlError* error)
{
    // A closed connection has no statements; Qt would warn about every one tried on it.
    if (!db.isOpen()) {
        if (error)
            *error = QSqlError(QString(), QStringLiteral("the database is not open"), QSqlError::ConnectionError);
        return false;
    }
    QSqlQuery q(db);
    if (q.exec(QString::fromLatin1(statement)))
        return true;
    if (error)
        *error = q.lastError();
    return false;
}

bool begin(QSqlDatabase& db, QSqlError* error)
{
    return exec(db, "BEGIN;", error);
}

bool commit(QSqlDatabase& db, QSqlError* error)
{
    return exec(db, "COMMIT;", error);
}

bool rollback(QSqlDatabase& db, QSqlError* error)
{
    return exec(db, "ROLLBACK;", error);
}

} // namespace sqltransaction
