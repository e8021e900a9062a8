#pragma once

#include <QString>

// The import and export jobs build their temporary files in a folder of the program's own, "jobs"
// in its data folder, rather than in the system's temporary folder: a run that is killed leaves
// its files there, where the next start can find them.
namespace jobfolder {

// The folder's path, whether it exists or not; empty when the system names no data folder.
QString path();

// Whether a file of that name can be one a job made: its temporary database, named after the
// import or export file with six random characters appended, or that database's journal.
bool isJobFileName(const QString& name);

// Removes what the jobs of a killed run left behind: the files in the folder that carry a job's
// name. Anything else there, links and subfolders are left alone, and a folder that is itself a
// symbolic link is not entered. Only the program that holds the data folder may call it, since the
// files of a running program's jobs lie there too. Returns the number of files removed.
int removeLeftovers();

} // namespace jobfolder
