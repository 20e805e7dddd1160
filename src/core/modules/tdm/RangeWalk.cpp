#include "core/modules/tdm/RangeWalk.h"

#include "core/data/TableDataset.h"

#include <QScopeGuard>

namespace core::modules::tdm {

void editRange(data::TableDataset &rows, const QVariantList &key,
               const std::function<void(data::TableDataset &)> &change)
{
    if (!rows.isActive())
        rows.open();
    // A failed write must not leave the cursor in edit for the next walk.
    const auto done = qScopeGuard([&rows] { rows.cancel(); });
    rows.setRange(key, key);
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        change(rows);
        rows.post();
    }
}

} // namespace core::modules::tdm
