#include "core/modules/CoreModules.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"

namespace core::modules {

void registerCoreModules(data::DataModules &modules)
{
    modules.create<TDM>();
    modules.create<TDMLookUp>();
}

} // namespace core::modules
