/*
 * Judges a short repair entry without touching the database or the form. check() runs through all
 * its tests, collecting a mark per field and one overall flag that, once set, is not taken back.
 * The dates are tested alone first and then as a pair through hours(), which relies on isFilled()
 * to treat the zero date as no date.
 */
#include "maintenance/shortrepair/ShortRepairChecks.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::shortrepair {

namespace {

const QDate zeroDate(1899, 12, 30);

} // namespace

bool ShortRepairChecks::isFilled(const QDateTime &value)
{
    return value.isValid() && value.date() != zeroDate;
}

double ShortRepairChecks::hours(const QDateTime &start, const QDateTime &end)
{
    if (!isFilled(start) || !isFilled(end))
        return 0;
    // 36,000 ms are a hundredth of an hour: 90 minutes are 5,400,000 ms, which gives 150 and so
    // 1.5 hours.
    return std::round(double(start.msecsTo(end)) / 36'000.0) / 100.0;
}

ShortRepairChecks::Result ShortRepairChecks::check(const ShortRepairInput &input,
                                                   bool requiredTypesByList,
                                                   bool requiredListFilled)
{
    Result result;
    const auto mark = [&result](const QString &field, bool filled, Mark whenFilled) {
        // A later mark for the same field replaces the earlier one, which lets the date pair below
        // override the single dates.
        result.marks.insert(field, filled ? whenFilled : Mark::Missing);
        if (!filled)
            result.missing = true;
    };

    mark(u"DruhUdrzby"_s, !input.kind.isEmpty(), Mark::Required);
    mark(u"Datum"_s, isFilled(input.start), Mark::Required);
    mark(u"DatKonec"_s, isFilled(input.end), Mark::Required);
    // An end not after the start would give no hours or negative ones: both
    // dates are wrong together.
    if (hours(input.start, input.end) <= 0) {
        // This is also reached when just one date is missing, as hours() then gives 0, and when
        // the span rounds to 0: 17 seconds do, 18 seconds give 0.01.
        mark(u"Datum"_s, false, Mark::Required);
        mark(u"DatKonec"_s, false, Mark::Required);
    }
    if (!requiredTypesByList) {
        for (int level = 0; level < 4; ++level)
            mark(u"TypOpr%1"_s.arg(level + 1), !input.repairTypes[size_t(level)].isEmpty(),
                 Mark::Required);
    }
    // Only the overall flag is set, as the caller has already judged which field is at fault.
    if (!requiredListFilled)
        result.missing = true;

    for (int line = 0; line < 4; ++line) {
        const QString n = QString::number(line + 1);
        const ShortRepairInput::ExistingLine &existing = input.existing[size_t(line)];
        // A line without a code counts as filled, so a quantity is asked only where material is
        // chosen.
        mark(u"MnozstviVyb"_s + n, existing.code.isEmpty() || existing.quantity > 0,
             Mark::Optional);
        const ShortRepairInput::NewLine &added = input.added[size_t(line)];
        // The group decides whether a new line is in use; without it the line gets no marks and
        // cannot hold up the save.
        if (!added.group.isEmpty()) {
            mark(u"NazevZap"_s + n, !added.name.isEmpty(), Mark::Optional);
            mark(u"MnozstviZap"_s + n, added.quantity > 0, Mark::Optional);
            mark(u"CenaMJZap"_s + n, added.unitPrice > 0, Mark::Optional);
        }
    }
    mark(u"Popis"_s, !input.description.isEmpty(), Mark::Required);
    return result;
}

} // namespace maintenance::shortrepair
