#include "app/killedrun.h"

#include "app/singleapplication.h"
#include "storage/jobfolder.h"

namespace kq {

int removeKilledRunLeftovers(const SingleApplication& application)
{
    // A folder with a link or special file where the program's own files belong is left as found.
    if (!application.ownsDataFolder() || !application.refusedDataFile().isEmpty())
        return 0;
    return jobfolder::removeLeftovers();
}

} // namespace kq
