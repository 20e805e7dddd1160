#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QStringList>

#include <functional>

namespace core::modules {
class TDM;
}

namespace maintenance::performed {

// The costs a user with hidden costs never sees.
const QStringList &costFields();

// What the list takes from the program: whether the user's costs are hidden
// (their columns are then not in the list at all), the record filter that
// joins a text to his rights and the stored filter last chosen.
struct MaintenanceListWiring
{
    bool costsHidden = false;
    std::function<void(const QString &)> recordFilter;
    std::function<QString()> storedName;
    // The detail rows the Detail page opens while it shows.
    std::vector<core::data::Dataset *> detailRows = {};
};

// The performed-maintenance register on the register piece: DM.fftUdrzbyAll
// with its pages "Seznam" and "Detail" (both reset, so browsing the list moves
// no detail data) and the list on "Seznam": title sorts, locate edit, "Najít",
// the record-number label whose double click reads the list again and tells
// how long it took, the navigator and the "Filtr" lamp.
ui::kit::RegisterDeclaration maintenanceRegisterDeclaration(core::modules::TDM &dm,
                                                            MaintenanceListWiring wiring);

// The list's title sorts.
std::vector<ui::kit::SortColumn> maintenanceListSort();

} // namespace maintenance::performed
