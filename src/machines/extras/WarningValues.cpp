/*
 * Orders a value cursor by window position and limits it to one machine's positions 1 to 255,
 * leaving it open on the first row.
 */
#include "machines/extras/WarningValues.h"

#include "core/data/TableDataset.h"

using namespace Qt::StringLiterals;

namespace machines::extras {

void WarningValues::show(core::data::TableDataset &values, const QString &machine)
{
    if (values.indexName() != u"byJePorDoOkna"_s)
        values.setIndexName(u"byJePorDoOkna"_s);
    // Position 0 is "not in the window".
    values.setRange({machine, 1}, {machine, 255});
    if (!values.isActive())
        values.open();
    values.first();
}

} // namespace machines::extras
