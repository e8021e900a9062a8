#pragma once

#include <QSqlDatabase>

// The four tables of every database file (the main one and the export and import files) and the
// upgrades of older files to the current layout, kept in `PRAGMA user_version`.
namespace schema {

constexpr int kCurrentVersion = 4;

enum class Result {
    Current, // the file is (now) at the current version
    TooNew, // written by a newer program: refused, nothing in the file changed
    Failed, // a statement, a transaction or the final check failed; the step was undone
};

// Creates the tables in an empty file or upgrades an older file one version per transaction, so
// an interrupted upgrade leaves the last completed version behind.
Result init(QSqlDatabase db);

} // namespace schema
