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

// "Evidence provedených údržeb - PROSTOJE": the downtimes of the machines
// (StrSledPro) with the machine's data and the failure report's short text
// beside them; filters, stored filters, quick periods on the production
// day, export and the jump to the maintenance record. No print.
class DowntimeRegister
{
public:
    static inline const QString formName = QStringLiteral("TfrmEvidUdrProstoj");
    static inline const QString menuItem = QStringLiteral("PROSTOJE1");
    static inline const QString listTab = QStringLiteral("tsProstoje");

    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows,
                                                    std::function<void()> jump);
};

// "Evidence Stroje - Díly": the spare parts of every machine (Soucasti) with
// the machine's name and the stock data of the part's material; read-only,
// the print of the list as filtered, export and the jump to the machine card.
class PartsRegister
{
public:
    static inline const QString formName = QStringLiteral("TfrmEvidSoucastiAll");
    static inline const QString menuItem = QStringLiteral("EvidenceStrojeDly1");
    static inline const QString reportKey = QStringLiteral("DilyAll");
    static inline const QString listTab = QStringLiteral("tsDily");

    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows,
                                                    std::function<void()> jump);
};

} // namespace maintenance::registers
