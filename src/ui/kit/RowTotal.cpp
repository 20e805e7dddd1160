/*
 * Caches a dataset's record count: signals of changed rows only empty the cache, and the next call
 * of total() counts again.
 */
#include "ui/kit/RowTotal.h"

#include "core/data/Dataset.h"

namespace ui::kit {

RowTotal::RowTotal(core::data::Dataset &rows, QObject *parent)
    : QObject(parent)
    , m_rows(rows)
{
    using core::data::Dataset;
    for (auto changed :
         {&Dataset::aboutToReset, &Dataset::rowInserted, &Dataset::rowRemoved, &Dataset::posted})
        connect(&rows, changed, this, [this] { m_total.reset(); });
}

int RowTotal::total()
{
    // A record being inserted counts as one more.
    const bool inserting = m_rows.state() == core::data::Dataset::State::Insert;
    // The insert state is compared as well, so a count taken during an insert is not reused after
    // it ends.
    if (!m_total || inserting != m_countedInserting) {
        m_total = m_rows.recordCount();
        m_countedInserting = inserting;
    }
    return *m_total;
}

} // namespace ui::kit
