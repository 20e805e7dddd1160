/*
 * Builds the steps that bring cursors back in line with the database after a rollback, either by
 * releasing them or by rereading them.
 */
#include "core/data/AfterRollback.h"

#include "core/data/Dataset.h"
#include "core/data/PostScope.h"

#include <vector>

namespace core::data {

db::SaveScope::AfterRollback releasedCursors(std::initializer_list<Dataset *> cursors)
{
    // Copied, because the array behind an initializer_list may be gone when the step runs; the
    // cursors themselves must still exist then.
    return [cursors = std::vector<Dataset *>(cursors)] {
        for (Dataset *cursor : cursors)
            releaseAfterRollback({cursor});
    };
}

void rereadAfterRollback(std::initializer_list<Dataset *> cursors)
{
    for (Dataset *cursor : cursors) {
        if (!cursor->isActive())
            continue;
        // The pending edit is dropped before the record is read again.
        if (cursor->isEditing())
            cursor->cancel();
        cursor->refresh();
    }
}

db::SaveScope::AfterRollback rereadCursors(std::initializer_list<Dataset *> cursors)
{
    return [cursors = std::vector<Dataset *>(cursors)] {
        for (Dataset *cursor : cursors)
            rereadAfterRollback({cursor});
    };
}

} // namespace core::data
