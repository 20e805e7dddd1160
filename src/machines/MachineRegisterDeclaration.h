#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

#include <functional>

namespace core::data {
class DataModules;
}

namespace machines {

// The machine register's form name, which other screens open it by.
inline const QString machineRegisterName = QStringLiteral("TfrmStroje");
// What the plan view asks of the register's plan tab by name: a plan row
// written off through its gate (argument: WriteOffRequest::toArgument()), and
// the "…" of a plan field (argument: the field) on the row it stands on.
inline const QString machinePlanWriteOffName = QStringLiteral("TfrmStrojeZapisZPlanu");
inline const QString machinePlanFieldName = QStringLiteral("TfrmStrojePlanPole");
// What the register asks of the plan view's owner by name: the plan view,
// when on screen, closes (before a repair is written off on the card).
inline const QString closePlanViewName = QStringLiteral("TfrmPlanZavrit");
// The toolbar's personal repair written on the register by name: argument
// "<machine>\t<kind>", and "\t" + personalRepairMark where the write-off and
// the entry it opens take it as the personal repair.
inline const QString personalRepairName = QStringLiteral("TfrmStrojeOsobniOprava");
inline const QString personalRepairMark = QStringLiteral("osobni");

// The machine register's tabs by the names the declaration gives them, for
// the register and its tabs to find them by.
struct MachineTabs
{
    static inline const QString Detail = QStringLiteral("TabSheet1");
    static inline const QString List = QStringLiteral("TabSheet15");
    static inline const QString Extras = QStringLiteral("TabSheet20");
    static inline const QString Ext = QStringLiteral("TabSheet12");
    static inline const QString Unstaged = QStringLiteral("TabSheet8");
    static inline const QString Repairs = QStringLiteral("TabSheet22");
    static inline const QString Diagnostics = QStringLiteral("TabSheet16");
    static inline const QString Reports = QStringLiteral("TabSheet19");
    static inline const QString Plan = QStringLiteral("TabSheet6");
    static inline const QString Performed = QStringLiteral("TabSheet4");
    static inline const QString Mtbf = QStringLiteral("TabSheet11");
    static inline const QString Parts = QStringLiteral("TabSheet2");
    static inline const QString Partners = QStringLiteral("TabSheet13");
    static inline const QString Documents = QStringLiteral("TabSheet7");
    static inline const QString Photo = QStringLiteral("TabSheet3");
    static inline const QString Safety = QStringLiteral("TabBOZP");
    // The two pages inside "Seznam".
    static inline const QString FlatList = QStringLiteral("TabSheet29");
    static inline const QString Hierarchy = QStringLiteral("TabSheet30");
    // The pages the tab classes put inside the tabs, which take their names
    // from here. "Aktuální opravy" and the reports' detail share a name.
    // Inside "Plán údržeb":
    static inline const QString PlanItems = QStringLiteral("TabSheet5");
    static inline const QString PlanResources = QStringLiteral("TabSheet9");
    static inline const QString PlanMaterial = QStringLiteral("TabSheet10");
    // Inside "Provedené údržby":
    static inline const QString PerformedNote = QStringLiteral("TabSheet35");
    static inline const QString PerformedDescription = QStringLiteral("TabSheet36");
    // Inside "Díly":
    static inline const QString SpareParts = QStringLiteral("TabSheet26");
    static inline const QString Modules = QStringLiteral("TabSheet27");
    static inline const QString ConsumedParts = QStringLiteral("TabSheet31");
    // Inside "Hlášení":
    static inline const QString ReportList = QStringLiteral("TabSheet21");
    static inline const QString ReportDetail = QStringLiteral("TabSheet23");
    // Inside "Opravy":
    static inline const QString CurrentRepairs = QStringLiteral("TabSheet23");
    static inline const QString AssignedRepairKinds = QStringLiteral("TabSheet24");
    // Inside "Diag.":
    static inline const QString Diary = QStringLiteral("TabSheet17");
    static inline const QString ToolMovements = QStringLiteral("TabSheet18");
    static inline const QString ToolsOfMachine = QStringLiteral("TabSheet14");
    static inline const QString MachinesOfTool = QStringLiteral("TabSheet28");
    static inline const QString OtherDiagnostics = QStringLiteral("TabSheet34");
};

// The machine register as the register piece sees it: the shared machine
// cursor TDM.fftStroje, its sixteen tabs with the UisParam right of each and
// the datasets each needs. "Detail" keeps a new machine until it is posted or
// cancelled and guards the name, abbreviation and tool flag above the tabs;
// "Detail" and "Seznam" close every other tab's datasets, so browsing the
// list moves the machine cursor only. repairsLeft runs when "Opravy" is left.
ui::kit::RegisterDeclaration machineRegisterDeclaration(core::data::DataModules &modules,
                                                        std::function<void()> repairsLeft);

} // namespace machines
