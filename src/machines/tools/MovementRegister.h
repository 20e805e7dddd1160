#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace machines::tools {

// "Evidence Deníku pohybů": every tool movement, read only, over a cursor of
// its own with the names of the tool, the machines and the kinds; filters,
// stored filters, export and the print through the layouts of "DenikPoh",
// narrowed to the print dialog's period for the print only.
class MovementRegister
{
public:
    static inline const QString formName = QStringLiteral("TfrmEvidDenikPoh");
    static inline const QString menuItem = QStringLiteral("EvidenceDenkupohyb1");
    static inline const QString reportKey = QStringLiteral("DenikPoh");
    static inline const QString listTab = QStringLiteral("TabSheet1");

    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows);
};

} // namespace machines::tools
