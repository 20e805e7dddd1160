#pragma once

#include "ui/forms/TickMarks.h"

#include <QString>

#include <functional>

namespace ui::forms {
class DatasetGrid;
}

namespace admin::users {

using ui::forms::tickMarks;

// Adds to the grid's ticked rows every listed user of the current user's
// group (an empty group matches an empty one).
void markUsersOfGroup(ui::forms::DatasetGrid &users, const QString &groupField);

// Reads the grid's list again and ticks the rows it ticked before, found by
// the values of a key field (the rows' bookmarks do not outlive a new read).
void rereadKeepingTicks(ui::forms::DatasetGrid &grid, const QString &keyField,
                        const std::function<void()> &reread);

} // namespace admin::users
