#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

#include <functional>
#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace maintenance::registers {

// "Evidence provedených údržeb - MATERIÁL": the material used on performed
// maintenance (UdrzbyMat) over every record, with the material's, machine's,
// record's and issue document's data looked up beside each row and its cost
// MatNaklCalc = Mnozstvi x CenaMJ; simple or SQL filters, the user's input
// filters, quick periods on Datum, export and the jump to the maintenance
// record (its seven reports are the form's).
class MaterialRegister
{
public:
    static inline const QString formName = QStringLiteral("TfrmEvidUdrMat");
    static inline const QString menuItem = QStringLiteral("MATERIL1");
    static inline const QString reportKey = QStringLiteral("UdrzbyMat");
    static inline const QString listTab = QStringLiteral("tsMaterial");
    // The workstation settings naming the installations whose list opens on
    // each material's newest rows first, or on the newest rows first.
    static inline const QString newestPerMaterialInstallation =
        QStringLiteral("MaterialRegister/NewestPerMaterialInstallation");
    static inline const QString newestFirstInstallation =
        QStringLiteral("MaterialRegister/NewestFirstInstallation");

    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows,
                                                    std::function<void()> jump);
};

} // namespace maintenance::registers
