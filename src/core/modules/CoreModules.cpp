/*
 * Fills the given DataModules with the ten shared modules, one create call each; the order of the
 * calls is the order in which the modules come to exist.
 */
#include "core/modules/CoreModules.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMplan.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/TDMzak.h"

namespace core::modules {

void registerCoreModules(data::DataModules &modules)
{
    modules.create<TDM>();
    modules.create<TDM2>();
    modules.create<TDMsklad>();
    modules.create<TDMdiag>();
    modules.create<TDMarchiv>();
    modules.create<TDMobj>();
    modules.create<TDMrep>();
    modules.create<TDMzak>();
    modules.create<TDMplan>();
    // Stays last: a module created after it would not be watched by the look-up copies.
    modules.create<TDMLookUp>();
}

} // namespace core::modules
