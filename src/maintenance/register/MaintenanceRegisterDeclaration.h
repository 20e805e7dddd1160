#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace core::modules {
class TDM;
}

namespace maintenance::performed {

// The register's tabs by the names the declaration gives them, and the pages
// inside "Detail" in the order of the user's tab rights (DetailTabRights).
struct MaintenanceTabs
{
    static inline const QString List = QStringLiteral("TabSeznam");
    static inline const QString Detail = QStringLiteral("TabDetail");
    // "Náklady - sumáře", not for a user whose costs are hidden.
    static inline const QString CostSummary = QStringLiteral("TabSheet19");
    // Inside "Detail":
    static inline const QString Main = QStringLiteral("TabSheet1");
    static inline const QString Professions = QStringLiteral("TabSheet2");
    static inline const QString Workers = QStringLiteral("TabSheet20");
    static inline const QString Material = QStringLiteral("TabSheet3");
    static inline const QString Documents = QStringLiteral("TabSheet8");
    static inline const QString Invoices = QStringLiteral("TabSheet9");
    static inline const QString Tasks = QStringLiteral("TabSheet13");
    static inline const QString Partner = QStringLiteral("TabSheet18");
    static inline const QString Ewo = QStringLiteral("TabSheet10");
    static inline const QString PmCard = QStringLiteral("tabPMcard");
};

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

// The list's columns that the list's dataset has, without the costs when
// they are hidden (the archive lists its records under the same columns).
std::vector<ui::kit::ListColumn> maintenanceListColumns(const core::data::Dataset &list,
                                                        bool costsHidden);

} // namespace maintenance::performed
