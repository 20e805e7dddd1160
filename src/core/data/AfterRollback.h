#pragma once

#include "core/db/SaveScope.h"

#include <initializer_list>

namespace core::data {

class Dataset;

// The usual undo steps of a db::SaveScope, run once its writes were rolled
// back.
//
// The cursors leave edit (a row lock is released only outside a failed
// transaction).
db::SaveScope::AfterRollback releasedCursors(std::initializer_list<Dataset *> cursors);
// After a rollback the open cursors among these leave edit and read the store
// again, so they stop showing rows and values that were undone.
void rereadAfterRollback(std::initializer_list<Dataset *> cursors);
// The same as a scope's undo step.
db::SaveScope::AfterRollback rereadCursors(std::initializer_list<Dataset *> cursors);

} // namespace core::data
