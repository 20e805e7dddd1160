#pragma once

#include "core/app/AppContext.h"
#include "core/data/FilterExpression.h"

#include <QString>

#include <functional>
#include <memory>

namespace ui::filters {

class StoredFilterMemory;

// What every filter dialog of one kind shares: the list opened last (the key
// of its stored filters), whether the last open or silent apply loaded and
// applied a stored filter, and whether the stored-filter form shows its
// "Vstupní?" column.
struct FilterDialogScope
{
    QString CurrentTableName;
    bool StoredFilterApplied = false;
    bool ShowInputColumn = true;
};

// The program-wide part of the filter dialogs, made once by the program: the
// main window's remembered stored-filter names, one scope for the dialogs of
// tables and one for those of memory tables, the main window's
// opened-from-menu flag, and the plan view's calendar, which takes the
// combined plan filter's condition once it exists.
struct FilterServices
{
    StoredFilterMemory *names = nullptr;
    FilterDialogScope tables;
    FilterDialogScope memoryTables;
    std::function<bool()> openedFromMenu;
    std::function<void(std::shared_ptr<const core::data::FilterExpression>)> planCalendarCondition;
};

// What the lists' filter dialogs share, as the context holds it; none
// before the main window.
inline FilterServices *filterServicesOf(const core::AppContext &context)
{
    return context.services.get<FilterServices>();
}

} // namespace ui::filters
