#include "app/killedrun.h"

#include "app/singleapplication.h"
#include "storage/jobfolder.h"

namespace kq {

int removeKilledRunLeftovers(const SingleApplication& application)
{
    if (!application.ownsDataFolder())
        return 0;
    return jobfolder::removeLeftovers();
}

} // namespace kq
