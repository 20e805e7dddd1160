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

// "Evidence provedených údržeb - ÚKONY": the typed results of the tasks on
// performed maintenance (UkonyUdrzby) over every record, with the machine's
// data beside them; filters simple or SQL, stored filters, quick periods on
// the task's day, the print with the filter set back, export and the jump
// to the maintenance record.
class PerformedTasksRegister
{
public:
    static inline const QString formName = QStringLiteral("TfrmEvidUdrUkon");
    static inline const QString menuItem = QStringLiteral("KONY1");
    static inline const QString reportKey = QStringLiteral("UdrzbyUkon");
    static inline const QString listTab = QStringLiteral("tsUkony");

    // The register's own read-only cursor with the machine's looked-up data.
    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows,
                                                    std::function<void()> jump);
};

} // namespace maintenance::registers
