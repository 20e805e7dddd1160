#include "ui/kit/WrittenElsewhere.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"

namespace ui::kit {

bool followWrittenElsewhere(const std::vector<core::data::Dataset *> &datasets,
                            const QStringList &tables, bool shown, core::Prompt &prompt)
{
    for (core::data::Dataset *dataset : datasets) {
        const auto *rows = dynamic_cast<const core::data::TableDataset *>(dataset);
        if (!rows || !rows->isActive() || !tables.contains(rows->table().name, Qt::CaseInsensitive))
            continue;
        if (rows->isEditing() || !shown) {
            dataset->markStale();
            continue;
        }
        if (!core::data::runShowingErrors(&prompt, [dataset] { dataset->refresh(); }))
            return false;
    }
    return true;
}

} // namespace ui::kit
