#include "app/Areas.h"

#include "core/modules/CoreModules.h"

namespace app {

void registerDataModules(core::data::DataModules &modules)
{
    core::modules::registerCoreModules(modules);
}

} // namespace app
