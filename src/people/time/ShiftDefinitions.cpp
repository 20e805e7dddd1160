/*
 * Reads the plant's shifts from their single definitions row into a plain copy that answers by
 * shift number. ensureRow needs a writable dataset and comes before read where the row may not
 * exist yet. The copy does not follow later edits of the dataset; read it again for those.
 */
#include "people/time/ShiftDefinitions.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace people::time {

void ShiftDefinitions::ensureRow(core::data::Dataset &definitions)
{
    if (!definitions.isActive())
        definitions.open();
    if (!definitions.isEmpty())
        return;
    definitions.append();
    definitions.post();
}

ShiftDefinitions ShiftDefinitions::read(const core::data::Dataset &definitions)
{
    ShiftDefinitions result;
    if (!definitions.isActive() || definitions.isEmpty())
        return result;
    for (int n = 1; n <= shiftCount; ++n) {
        Shift &shift = result.m_shifts[size_t(n - 1)];
        // The field names are built from the number: shift 2 uses Smena2od, Smena2do, Color2 and
        // Color2F.
        const QString number = QString::number(n);
        shift.start = definitions[u"Smena"_s + number + u"od"_s].asTime();
        shift.end = definitions[u"Smena"_s + number + u"do"_s].asTime();
        // An unset background becomes white, since 0 would mean black.
        const core::data::Field &background = definitions[u"Color"_s + number];
        shift.background = background.isNull() ? white : background.asInt();
        shift.font = definitions[u"Color"_s + number + u'F'].asInt();
    }
    return result;
}

std::optional<ShiftDefinitions::Shift> ShiftDefinitions::shift(int number) const
{
    // Numbers count from 1 and the array from 0, so this check also guards the index below.
    if (number < 1 || number > shiftCount)
        return std::nullopt;
    return m_shifts[size_t(number - 1)];
}

bool ShiftDefinitions::isDefined(int number) const
{
    const std::optional<Shift> found = shift(number);
    return found && found->start.isValid() && found->end.isValid();
}

std::optional<ShiftInterval> ShiftDefinitions::interval(const QDate &day, int number) const
{
    const std::optional<Shift> found = shift(number);
    // Being in range is enough here: a shift without times still gives an interval, from 00:00 to
    // 00:00 of the same day. Ask isDefined to tell the two apart.
    if (!found)
        return std::nullopt;
    return ShiftInterval(day, found->start, found->end);
}

} // namespace people::time
