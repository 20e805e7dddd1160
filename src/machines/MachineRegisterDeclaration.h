#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <functional>

namespace core::data {
class DataModules;
}

namespace machines {

// The machine register as the register piece sees it: the shared machine
// cursor TDM.fftStroje, its sixteen tabs with the UisParam right of each and
// the datasets each needs. "Detail" keeps a new machine until it is posted or
// cancelled and guards the name, abbreviation and tool flag above the tabs;
// "Detail" and "Seznam" close every other tab's datasets, so browsing the
// list moves the machine cursor only. repairsLeft runs when "Opravy" is left.
ui::kit::RegisterDeclaration machineRegisterDeclaration(core::data::DataModules &modules,
                                                        std::function<void()> repairsLeft);

} // namespace machines
