#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

#include <functional>

namespace core::data {
class DataModules;
}

namespace machines {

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
