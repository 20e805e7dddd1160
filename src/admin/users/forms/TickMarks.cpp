/*
 * Both functions walk a grid's dataset row by row and tick the matching rows, keeping the current
 * row in a bookmark so that the user's place in the list is restored before the grid repaints.
 */
#include "admin/users/forms/TickMarks.h"

#include "core/services/forms/WaitCursor.h"
#include "core/data/Dataset.h"
#include "ui/forms/DatasetGrid.h"

using namespace Qt::StringLiterals;

namespace admin::users {

void markUsersOfGroup(ui::forms::DatasetGrid &users, const QString &groupField)
{
    core::data::Dataset &list = users.dataset();
    if (list.isEmpty())
        return;
    core::services::WaitCursor wait;
    // Read before the loop, because the loop moves the current row and the field would then give
    // each visited row's own group.
    const QString group = list.field(groupField).asString();
    const core::data::Bookmark back = list.bookmark();
    for (list.first(); !list.eof(); list.next()) {
        if (list.field(groupField).asString() == group)
            users.SelectedRows().select(list.bookmark());
    }
    list.gotoBookmark(back);
    users.viewport()->update();
}

void rereadKeepingTicks(ui::forms::DatasetGrid &grid, const QString &keyField,
                        const std::function<void()> &reread)
{
    // The keys are kept as text before the ticks are cleared; a key missing from the new list is
    // passed over.
    const QStringList ticked = grid.tickedValues(keyField);
    grid.SelectedRows().clear();
    reread();
    core::data::Dataset &list = grid.dataset();
    if (!ticked.isEmpty() && !list.isEmpty()) {
        // Taken after reread(), so it belongs to the rows just read.
        const core::data::Bookmark back = list.bookmark();
        for (list.first(); !list.eof(); list.next()) {
            if (ticked.contains(list.field(keyField).asString()))
                grid.SelectedRows().select(list.bookmark());
        }
        list.gotoBookmark(back);
    }
    grid.viewport()->update();
}

} // namespace admin::users
