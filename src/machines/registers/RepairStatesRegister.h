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

namespace machines::registers {

// "Evidence Oprav a Nestupňovitých údržeb": the repair and non-stepped
// maintenance kinds of every machine (StrojeProf) with the machine's name;
// simple filters, stored filters, the print narrowed to a period of the last
// maintenance, export and the jump to the machine card.
class RepairStatesRegister
{
public:
    static inline const QString formName = QStringLiteral("TfrmEvidStrojeProf");
    static inline const QString menuItem = QStringLiteral("EvidenceOpravaNestupovitchdreb1");
    static inline const QString reportKey = QStringLiteral("StrojeProf");
    static inline const QString listTab = QStringLiteral("tsStrojeProf");

    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows,
                                                    std::function<void()> jump);
};

} // namespace machines::registers
