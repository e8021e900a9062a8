#pragma once

#include <QString>

// The import and export jobs build their temporary files in a folder of the program's own, "jobs"
// in its data folder, rather than in the system's temporary folder: a run that is killed leaves
// its files there, where the next start can find them and nothing else lives.
namespace jobfolder {

// The folder's path, whether it exists or not; empty when the system names no data folder.
QString path();

// Removes every file in the folder: what the jobs of a killed run left behind. Only the instance
// that holds the single-instance guard may call it, since the files of a running instance's jobs
// lie there too. Returns the number of files removed.
int removeLeftovers();

} // namespace jobfolder
