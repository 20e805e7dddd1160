#pragma once

#include <QString>

#include <functional>

class QHBoxLayout;
class QWidget;

namespace ui::forms {
class DatasetGrid;
}

namespace admin::users {

// "Označit vše" and "Odznačit vše" above a grid whose rows are ticked; the
// buttons are named prefix + "All" and prefix + "None".
QHBoxLayout *tickMarks(ui::forms::DatasetGrid *grid, QWidget *parent, const QString &prefix);

// Adds to the grid's ticked rows every listed user of the current user's
// group (an empty group matches an empty one).
void markUsersOfGroup(ui::forms::DatasetGrid &users, const QString &groupField);

// Reads the grid's list again and ticks the rows it ticked before, found by
// the values of a key field (the rows' bookmarks do not outlive a new read).
void rereadKeepingTicks(ui::forms::DatasetGrid &grid, const QString &keyField,
                        const std::function<void()> &reread);

} // namespace admin::users
