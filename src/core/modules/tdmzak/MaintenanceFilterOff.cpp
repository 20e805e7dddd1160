/*
 * Takes the filter off the performed-maintenance list and tells the register through the view
 * plugged into TDMzak, if there is one.
 */
#include "core/modules/tdmzak/MaintenanceFilterOff.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmzak/JobScreens.h"

namespace core::modules::tdmzak {

void switchOffMaintenanceFilter(core::data::DataModules &modules)
{
    core::data::TableDataset &performed = modules.get<TDM>().fftUdrzbyAll;
    // A closed list is left alone as well, and the register then keeps its filter text.
    if (!performed.isActive() || !performed.isFiltered())
        return;
    performed.setFiltered(false);
    performed.setFilterOptions({});
    if (MaintenanceFilterView *view = modules.get<TDMzak>().maintenanceFilter())
        view->clearMaintenanceFilter();
}

} // namespace core::modules::tdmzak
