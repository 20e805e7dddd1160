/*
 * Decides whether a machine's maintenance settings can be planned and words the finding when they
 * cannot. check() first sorts out machines without maintenance, then tests the diagnostic slots,
 * the machine's own stepped series and each further series, and stops at the first finding.
 * seriesFinding() answers a text to which check() adds the machine's number and name, or an empty
 * string for a series in order; nothing is kept between calls.
 */
#include "maintenance/planning/MachinePlanCheck.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

// A machine with a further series, even an unfilled one, does not count as being without
// maintenance: it goes on to the checks, which refuse the unfilled series.
bool noMaintenance(const MachineSettings &machine)
{
    return machine.own.hasNoDates() && machine.kinds.empty() && machine.further.empty()
        && std::all_of(machine.diagnostics.begin(), machine.diagnostics.end(),
                       [](const DiagnosticSlot &slot) { return slot.kind.isEmpty(); });
}

} // namespace

QString MachinePlanCheck::seriesFinding(const StepSeries &series, const Options &options)
{
    const auto &levels = series.levels;
    for (const StepLevel &level : levels) {
        if (level.lastDate != 0 && level.kind.isEmpty())
            return tr("Je zadán datum, ale chybí druh údržby u stupňovité údržby stroje - ");
        if (series.number > 0 && level.lastDate == 0 && !level.kind.isEmpty())
            return tr("Není zadán datum u stupňovité údržby stroje - ");
    }
    // Series 0 reports a missing date only after all its levels were tested for a missing kind.
    // With a kind but no date on level 1 and a date but no kind on level 2, series 0 answers the
    // missing kind, a further series the missing date.
    if (series.number == 0) {
        for (const StepLevel &level : levels) {
            if (level.lastDate == 0 && !level.kind.isEmpty())
                return tr("Není zadán datum u stupňovité údržby stroje - ");
        }
    }
    // A higher level also counts for the lower ones, so its last date is
    // never later than theirs.
    for (size_t i = 0; i < levels.size(); ++i) {
        // An unset date is 0, so a dated level above an undated one is refused too: last dates
        // 100, 0, 90 fail at 90 > 0.
        for (size_t j = i + 1; j < levels.size(); ++j) {
            if (levels[j].lastDate > levels[i].lastDate)
                return tr("Nesprávně zadané datumy posledních stupňovitých údržeb! ");
        }
    }
    // A level with an interval needs the intervals of the levels below it
    // (level 2 alone passes); a kind planned over no interval would never
    // move on.
    for (size_t k = 2; k < levels.size(); ++k) {
        if (levels[k].interval == 0)
            continue;
        for (size_t lower = 0; lower < k; ++lower) {
            if (levels[lower].interval == 0)
                return tr("Nesprávně zadané intervaly stupňovitých údržeb! ");
        }
    }
    for (const StepLevel &level : levels) {
        if (!level.kind.isEmpty() && level.lastDate != 0 && level.interval == 0)
            return tr("Nesprávně zadané intervaly stupňovitých údržeb! ");
    }
    if (options.planByCip) {
        // With a level-1 interval of 7 the half is 3.5: a tolerance of 3 is refused, 4 passes.
        // Exactly half is refused as well.
        const double half = levels[0].interval / 2.0;
        for (size_t k = 1; k < levels.size(); ++k) {
            if (levels[k].kind.isEmpty())
                continue;
            if (levels[k].toleranceEarlier <= half || levels[k].toleranceLater <= half)
                return tr(
                    "Tolerance některého vyššího stupně je menší než 1/2 periody P1 údržby! ");
        }
    }
    return {};
}

MachinePlanCheck::Verdict MachinePlanCheck::check(const MachineSettings &machine,
                                                  const Options &options)
{
    Verdict verdict;
    const QString who = machine.number + u": "_s + machine.name;
    // The verdict stays ok here: lacking maintenance is a piece of information, not a refusal.
    if (noMaintenance(machine)) {
        verdict.withoutMaintenance = true;
        if (options.detailedNoMaintenance) {
            const QString start = machine.repairGroup == u"BPU"_s
                ? tr("Údržba jen po poruše - ")
                : tr("Není zadána žádná údržba stroje - ");
            verdict.information = start + who + u";[Umístění]="_s + machine.location + u";[BO]="_s
                + machine.shutdownPoint + u";[NS]="_s + machine.costCentre;
        } else {
            verdict.information = tr("Není zadána žádná údržba stroje - ") + who;
        }
        return verdict;
    }
    const auto fail = [&](const QString &text) {
        verdict.ok = false;
        verdict.message = text + who;
        return verdict;
    };
    // Either figure is enough; a slot with a kind is refused only when both are 0.
    for (const DiagnosticSlot &slot : machine.diagnostics) {
        if (!slot.kind.isEmpty() && machine.dailyIncrease == 0 && slot.daysPerPeriod == 0)
            return fail(tr("Průměrný denní nápočet :") + u" 0 !!! - "_s);
    }
    if (const QString finding = seriesFinding(machine.own, options); !finding.isEmpty())
        return fail(finding);
    for (const StepSeries &series : machine.further) {
        // An unfilled series would pass seriesFinding(), which finds nothing wrong with levels
        // that are all empty, so it is caught first and named by its number.
        if (series.hasNoDates())
            return fail(tr("Řada ") + QString::number(series.number)
                        + tr(" další stupňovité údržby není vyplněna! Stroj - "));
        if (const QString finding = seriesFinding(series, options); !finding.isEmpty())
            return fail(finding);
    }
    return verdict;
}

} // namespace maintenance::planning
