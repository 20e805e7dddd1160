/*
 * Opens or rereads a cursor only when its state calls for it, so an edit in progress survives.
 */
#include "core/modules/tdm2/CursorUse.h"

#include "core/data/Dataset.h"

namespace core::modules::tdm2 {

void ensureOpen(data::Dataset &cursor)
{
    if (!cursor.isActive())
        cursor.open();
}

void showStored(data::Dataset &cursor)
{
    if (cursor.isActive() && !cursor.isEditing())
        cursor.refresh();
}

} // namespace core::modules::tdm2
