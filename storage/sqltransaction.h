#pragma once

class QSqlDatabase;
class QSqlError;

// BEGIN, COMMIT and ROLLBACK run as statements of their own. The driver's transaction calls keep
// only SQLite's message when they fail, not its code, and the code is what tells the user why a
// write failed: on a disk that fills up the journal still fits, and the write fails only at COMMIT.
// error: takes the failure of the statement, when given; null for the statements that take a
// failed write back, whose own failure must not hide the cause.
namespace sqltransaction {

// Runs a statement without parameters or rows (a savepoint, its release); false on a closed
// connection too.
bool exec(QSqlDatabase& db, const char* statement, QSqlError* error = nullptr);
bool begin(QSqlDatabase& db, QSqlError* error = nullptr);
bool commit(QSqlDatabase& db, QSqlError* error = nullptr);
bool rollback(QSqlDatabase& db, QSqlError* error = nullptr);

} // namespace sqltransaction
