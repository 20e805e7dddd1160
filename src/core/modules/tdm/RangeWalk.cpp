/*
 * Edits the rows of one key range in index order, each row posted before the cursor moves on.
 */
#include "core/modules/tdm/RangeWalk.h"

#include "core/data/TableDataset.h"

namespace core::modules::tdm {

void editRange(data::TableDataset &rows, const QVariantList &key,
               const std::function<void(data::TableDataset &)> &change)
{
    if (!rows.isActive())
        rows.open();
    // The range stays set after the walk.
    rows.setRange(key, key);
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        change(rows);
        rows.post();
    }
}

} // namespace core::modules::tdm
