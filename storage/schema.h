#pragma once

#include <QSqlDatabase>

// The four tables of every database file (the main one and the export and import files) and the
// upgrades of older files to the current layout, kept in `PRAGMA user_version`.
namespace schema {

constexpr int kCurrentVersion = 4;

enum class Result {
    Current, // the file is at the current version
    Upgraded, // the file was created or upgraded in a transaction that is left open: the caller
              // commits it once whatever else it reads and writes has succeeded, or rolls it back
    TooNew, // written by a newer program: refused, nothing in the file changed
    Failed, // the file is damaged, an older file lacks a table or column the program uses, or a statement,
            // the transaction or the final check failed; the file is as it was
};

// Creates the tables in an empty file or upgrades an older file to the current version, all steps
// in one transaction after an integrity check, so that a file that cannot be opened is never changed.
// That transaction is not committed here (Upgraded): an upgrade is saved only with an open that
// succeeds.
Result init(QSqlDatabase db);

// Whether every page of the file's tables reads back sound (SQLite's quick check). A damaged file
// must reach the user as it was, to repair or to send in; writing to it could spread the damage.
bool intact(QSqlDatabase db);

} // namespace schema
