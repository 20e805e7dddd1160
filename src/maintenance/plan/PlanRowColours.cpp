/*
 * Decides the colours of a plan row in two steps: settings and row facts are first read out of
 * datasets into plain structures, then look works on those alone with the time it is given. Fields
 * that are missing count as zero, false or no date.
 */
#include "maintenance/plan/PlanRowColours.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace machines::plan {

// An inactive or empty dataset gives the default settings.
PlanColourSettings PlanColourSettings::read(const core::data::Dataset &param)
{
    PlanColourSettings s;
    if (!param.isActive() || param.isEmpty())
        return s;
    const auto number = [&param](const QString &name) {
        const core::data::Field *field = param.findField(name);
        return field ? field->value().toInt() : 0;
    };
    const core::data::Field *special = param.findField(u"PlanSpecTolerance"_s);
    s.specialTolerance = special && special->value().toBool();
    s.warningDays = number(u"VarovatDniPred"_s);
    s.overdue = number(u"ColPlanGrid1"_s);
    s.overdueFont = number(u"ColPlanGridF1"_s);
    s.dueSoon = number(u"ColPlanGrid2"_s);
    s.dueSoonFont = number(u"ColPlanGridF2"_s);
    s.withinTolerance = number(u"ColPlanGrid3"_s);
    s.withinToleranceFont = number(u"ColPlanGridF3"_s);
    return s;
}

// Reads by row number, so any row can be asked for, not just the current one.
PlanRowFacts PlanRowFacts::at(const core::data::Dataset &plan, int row)
{
    const auto value = [&plan, row](const QString &name) {
        const core::data::Field *field = plan.findField(name);
        return field ? plan.valueAt(row, field->index()) : QVariant();
    };
    PlanRowFacts facts;
    facts.planned = value(u"DatumP"_s).toDateTime();
    facts.toleranceEnd = value(u"DatO"_s).toDateTime();
    facts.toleranceAfter = value(u"To"_s).toInt();
    facts.specialCount = value(u"SpecToleranceProZapisy"_s).toInt();
    facts.control = value(u"RidU"_s).toString().trimmed();
    facts.finished = value(u"JeKonVyk"_s).toBool();
    return facts;
}

// Counts from today's midnight, whatever the hour is now. At 15:00 on 10 May, a plan for 11 May
// 00:00 gives 1 and one for 10 May 00:00 gives 0.
double PlanRowColours::daysUntil(const QDateTime &planned, const QDateTime &now)
{
    const QDateTime today = now.date().startOfDay();
    return double(today.msecsTo(planned)) / 86'400'000.0;
}

// Planned on 10 May with To = 3 gives 13 May; under the special tolerance the row's own DatO is
// taken instead.
QDate PlanRowColours::toleranceEnd(const PlanRowFacts &row, const PlanColourSettings &settings)
{
    if (settings.specialTolerance && row.specialCount >= 1)
        return row.toleranceEnd.date();
    return row.planned.date().addDays(row.toleranceAfter);
}

// Later steps override earlier ones: the date sets background, font and bold, the control code
// replaces only the font colour, and a finished row replaces the look last.
PlanRowLook PlanRowColours::look(const PlanRowFacts &row, const PlanColourSettings &settings,
                                 const QDateTime &now)
{
    PlanRowLook look;
    if (row.planned.isValid()) {
        const double days = daysUntil(row.planned, now);
        const QDate end = toleranceEnd(row, settings);
        const auto set = [&look](int background, int font) {
            look.coloured = true;
            look.background = background;
            look.fontColoured = true;
            look.font = font;
            look.bold = true;
        };
        // The last tolerance day still counts as within. Without a valid end, a row that is due
        // falls through to overdue. With warningDays = 5, a row exactly 5 days ahead is already
        // due soon.
        if (days <= 0 && end.isValid() && now.date() <= end)
            set(settings.withinTolerance, settings.withinToleranceFont);
        else if (days <= 0)
            set(settings.overdue, settings.overdueFont);
        else if (days <= double(settings.warningDays))
            set(settings.dueSoon, settings.dueSoonFont);
    }
    if (row.control.compare(u"DG"_s, Qt::CaseInsensitive) == 0) {
        look.fontColoured = true;
        look.font = navy;
    } else if (row.control.compare(u"DGK"_s, Qt::CaseInsensitive) == 0) {
        look.fontColoured = true;
        look.font = maroon;
    }
    if (row.finished) {
        look.coloured = true;
        look.systemBackground = true;
        look.fontColoured = true;
        look.font = white;
        look.bold = false;
    }
    return look;
}

} // namespace machines::plan
