/*
 * Writes colours and downtime data into the rows of a repair-type level, posting each change at
 * once.
 */
#include "maintenance/repairtypes/RepairTypeEdits.h"

#include "core/data/WriteFields.h"
#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace maintenance::repairtypes {

qint32 RepairTypeEdits::fillColour(int k)
{
    constexpr qint64 colours = 0x1000000;
    // Row 30 gets 16,400,000; row 31 would get 16,900,000 and wraps to 122,784. The 64-bit product
    // keeps a large k from overflowing before the remainder is taken.
    return qint32((1'400'000 + 500'000 * qint64(k)) % colours);
}

int RepairTypeEdits::fillColours(core::data::Dataset &level)
{
    int k = 0;
    for (level.first(); !level.eof(); level.next()) {
        level.edit();
        level[u"Color"_s] = QVariant(fillColour(k++));
        level.post();
    }
    return k;
}

void RepairTypeEdits::clearColour(core::data::Dataset &level)
{
    // An empty list has no row to write to, unless one is just being entered.
    if (level.isEmpty() && !level.isEditing())
        return;
    core::data::writeFields(level, {{u"Color"_s, QVariant()}});
}

void RepairTypeEdits::takeDowntimeType(core::data::Dataset &level1,
                                       const core::data::Dataset &downtime)
{
    core::data::writeFields(level1,
                            {{u"TypProstoje"_s, downtime[u"Typ"_s].value()},
                             {u"NaplnitMTBF"_s, QVariant(downtime[u"JePorucha"_s].asBool())}});
}

} // namespace maintenance::repairtypes
