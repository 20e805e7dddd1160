#pragma once

#include <initializer_list>

namespace core::data {
class Dataset;
}

namespace core::modules::tdm2 {

// Opens a closed cursor; an open one stays as it is.
void ensureOpen(data::Dataset &cursor);
// A screen's open cursor reads again what the rules wrote through their own
// cursors; one in edit is left alone.
void showStored(data::Dataset &cursor);
// After a rollback the open cursors among these drop their edits and read the
// store again, so they stop showing rows and values that were undone.
void rereadAfterRollback(std::initializer_list<data::Dataset *> cursors);

} // namespace core::modules::tdm2
