#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QVariant>

namespace core::db {
class Connection;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::followup {

// "Evidence řádků objednávek": every order row with its order's data
// (TDMobj.fftObjRAll), coloured by what has arrived.
class OrderRowRegister
{
public:
    static inline const QString listTab = QStringLiteral("TabSheet1");

    enum class Receipt { Nothing, Partly, Fully };
    // Nothing received is red even for a row of nothing; more than ordered
    // counts as fully received.
    static Receipt receiptOf(double ordered, double received);

    static ui::kit::RegisterDeclaration declaration(core::modules::TDMobj &dm);

    // The jump to the order: any row of the user in the order's series.
    static bool mayOpenOrder(const core::db::Connection &connection, const QVariant &series,
                             int user);

    // "Zpětné naplnění uložených údajů": every row takes its order's state
    // flags again, in one statement.
    static void copyHeaderFlags(const core::db::Connection &connection);
};

} // namespace purchasing::followup
