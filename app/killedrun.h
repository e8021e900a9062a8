#pragma once

class SingleApplication;

namespace kq {

// Removes what a killed run of the program left behind: the storage jobs' temporary files. Only the
// first instance does so, once it holds the single-instance guard; a second start beside it would
// take the files of the first one's running jobs. Returns the number of files removed.
int removeKilledRunLeftovers(const SingleApplication& application);

} // namespace kq
