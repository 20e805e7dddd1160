#pragma once

#include "ui/kit/RegisterList.h"

#include <QString>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace ui::kit {

// What the browse-and-print registers share besides their frame: a
// read-only cursor of their own over their table, and the list's bar as the
// frame has it (the position count "JvDBStatusLabel1", the navigator
// "DBNavigator2" with first, prior, next, last and refresh, the "Filtr"
// lamp "btnFiltr").
class FrameRegister
{
public:
    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context,
                                                          const QString &table,
                                                          const QString &cursorName,
                                                          const QString &index);
    static RegisterList withBar(RegisterList list);
};

} // namespace ui::kit
