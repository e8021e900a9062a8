/*
 * Registers the sounds and translations resources once per process: the function-local static in
 * initAppResources is initialised on its first call only.
 */
#include "app/appresources.h"

#include <QtGlobal>

static void registerAppResources()
{
    Q_INIT_RESOURCE(sounds);
    Q_INIT_RESOURCE(translations);
}

namespace kq {

void initAppResources()
{
    static const bool registered = (registerAppResources(), true);
    Q_UNUSED(registered)
}

} // namespace kq
