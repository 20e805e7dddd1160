/*
 * Prepares the two parts of a browsing register: the dataset it reads and the description of the
 * bar that moves through it. The buttons offer only movement and refresh, in keeping with the
 * read-only dataset.
 */
#include "ui/kit/FrameRegister.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"

using namespace Qt::StringLiterals;

namespace ui::kit {

std::unique_ptr<core::data::TableDataset> FrameRegister::rows(core::AppContext &context,
                                                              const QString &table,
                                                              const QString &cursorName,
                                                              const QString &index)
{
    // The modules must already be set in the context and the table must be found, as both pointers
    // are used directly. The caller owns the returned dataset, and this method does not call open
    // on it.
    core::data::DataContext &data = context.modules->context();
    auto rows = std::make_unique<core::data::TableDataset>(context.connection, *data.tables(table),
                                                           cursorName);
    rows->setIndexName(index);
    rows->setFilterCompiler(data.filterCompiler);
    rows->setReadOnly(true);
    return rows;
}

RegisterList FrameRegister::withBar(RegisterList list)
{
    using Button = NavigatorActions::Button;
    // Only the navigator, its buttons, the count and the lamp are overwritten; whatever else the
    // caller put in the list stays.
    list.navigator = u"DBNavigator2"_s;
    list.buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh};
    list.count = u"JvDBStatusLabel1"_s;
    list.filter.lamp = u"btnFiltr"_s;
    return list;
}

} // namespace ui::kit
