#pragma once

#include "app/appdata.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

// The application services a range works with. Each may be missing (no application object in a
// test, or the store already released at quit), and every caller copes with that.
namespace rangeservices {

inline Storage* storage()
{
    AppData* app = AppData::instance();
    return app ? app->storage() : nullptr;
}

inline TargetManager* targetManager()
{
    AppData* app = AppData::instance();
    if (app && app->targetManager())
        return app->targetManager();
    return TargetManager::instance();
}

inline AppStyle* style()
{
    AppData* app = AppData::instance();
    return app ? app->style() : nullptr;
}

} // namespace rangeservices
