#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// The order form's tabs by the names the declaration gives them.
struct OrderTabs
{
    static inline const QString Detail = QStringLiteral("TabSheet1");
    static inline const QString List = QStringLiteral("TabSheet2");
    static inline const QString Documents = QStringLiteral("TabSheet3");
    static inline const QString Approval = QStringLiteral("TabSheet4");
    static inline const QString Note = QStringLiteral("TabSheet6");
    static inline const QString Invoices = QStringLiteral("TabSheet7");
    // "Řádky": shown only while "více řádků" lays the rows out large.
    static inline const QString Rows = QStringLiteral("TabSheet5");
};

// "Objednávky" on the register piece: the order headers of TDMobj with the
// tabs of the order form and the list with its locate edit and filter lamp
// (whose record filter, joining the series filter, the form gives). The rows
// grid shows under every tab.
ui::kit::RegisterDeclaration orderRegisterDeclaration(core::modules::TDMobj &dm);

} // namespace purchasing::orders
