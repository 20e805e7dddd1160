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

namespace machines::registers {

// "Evidence údajů u jednotlivých strojů": the extra data items of every
// machine (StrExUd) with the machine's data beside them, filtered, found,
// exported and handed over to the machine register as its machine filter.
class ExtraDataRegister
{
public:
    static inline const QString formName = QStringLiteral("TfrmEvidStrExUd");
    static inline const QString menuItem = QStringLiteral("SklExUd");
    static inline const QString listTab = QStringLiteral("tsStrExUd");

    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows);
    // The value field an item's format names ("Date": hDate); empty for an
    // unknown format.
    static QString valueField(const QString &format);
};

} // namespace machines::registers
