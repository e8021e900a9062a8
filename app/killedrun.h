#pragma once

class SingleApplication;

namespace kq {

// Removes what a killed run of the program left behind: the storage jobs' temporary files. Only the
// program that holds the data folder does so; a start beside a running program on the same folder
// would take the files of that one's running jobs; nor does one that refuses the data folder for an
// entry in the way there. Returns the number of files removed.
int removeKilledRunLeftovers(const SingleApplication& application);

} // namespace kq
