/*
 * Builds the titles, values and colours of the overview's charts from aggregate SQL statements.
 * recalculate() stores the period, the time stamp and the maintenance and plan totals; figure()
 * then serves the action, hour and cost charts from these stored totals, while the report, machine
 * and stock charts query the database at each call. So recalculate() has to run before figure(),
 * or the totals are zero and the stamp is empty. PeriodBounds comes first in the chain: it turns
 * the user's choice into the dates to bind and records which period was really applied.
 */
#include "statistics/overview/OverviewFigures.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/Money.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics::overview {

namespace {

// The quotes are part of the constant because it is spliced into the SQL text as a literal, not
// bound; a bound value here would shift the placeholders of the statements using it.
const QString repair = u"'Oprava'"_s;
const QString dateFormat = u"dd.MM.yyyy"_s;

// ",0.00" and ",0": with the locale's thousands separator, whatever its options.
QLocale grouped(QLocale locale)
{
    // Clears just the flag that suppresses the separator and keeps the locale's other number
    // options.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

QDateTime midnight(QDate day)
{
    return QDateTime(day, QTime(0, 0));
}

qint64 countOf(const core::db::ResultRows &rows, int column)
{
    return rows.value(column).toLongLong(); // a sum over no rows is null: 0
}

// The sum arrives as a whole number of money units and is divided once, after summing, so no
// fractions pile up row by row. A null sum gives 0.
double moneyOf(const core::db::ResultRows &rows, int column)
{
    return double(rows.value(column).toLongLong()) / double(core::services::Money::unitsPerWhole);
}

QString twoLines(const QString &first, const QString &second)
{
    return first + u"\r\n"_s + second;
}

// "Typ = 'Oprava'" exactly: the column compares byte by byte on both backends.
QString repairCount(bool repairs)
{
    // COALESCE makes a missing type an empty string, so such a record counts as preventive.
    // Without it both = and <> would yield null and the record would be in neither count.
    return u"SUM(CASE WHEN COALESCE(TypUdr, '') "_s + (repairs ? u"="_s : u"<>"_s) + u" "_s + repair
        + u" THEN 1 ELSE 0 END)"_s;
}

} // namespace

PeriodBounds PeriodBounds::of(const PeriodChoice &choice, QDate today)
{
    PeriodBounds bounds;
    bounds.applied = choice;
    switch (choice.period) {
    // Equal bounds still select something because the period statements include both ends.
    case Period::TodayOnly:
        bounds.from = midnight(today);
        bounds.to = midnight(today);
        return bounds;
    case Period::Range:
        if (readable(choice)) {
            bounds.from = midnight(choice.from);
            bounds.to = midnight(choice.to);
            return bounds;
        }
        // The typed dates stay in the applied choice, but its period changes, so titles and the
        // rounding of the cost total follow the fallback. The break leads to the same bounds as a
        // plain "as of today".
        bounds.refused = true;
        bounds.applied = {Period::AsOfToday, choice.from, choice.to};
        break;
    case Period::AsOfToday: break;
    }
    // A fixed early lower bound lets this period use the same two-placeholder statements as the
    // others.
    bounds.from = midnight(QDate(1899, 12, 31));
    bounds.to = midnight(today);
    return bounds;
}

bool PeriodBounds::readable(const PeriodChoice &choice)
{
    // The dates matter for a range only. A range of one day, with from equal to to, is readable; a
    // missing date or a reversed pair is not.
    if (choice.period != Period::Range)
        return true;
    return choice.from.isValid() && choice.to.isValid() && choice.to >= choice.from;
}

// Both arguments are kept as references, so the connection and the conditions must outlive this
// object.
OverviewFigures::OverviewFigures(core::db::Connection &connection,
                                 const SourceCondition &conditions)
    : m_connection(connection)
    , m_conditions(conditions)
{
}

void OverviewFigures::recalculate(const PeriodBounds &bounds, const QDateTime &now)
{
    // Stored for later calls: periodTitle(), the cost total and reports() read the applied period
    // from here, not from the user's current choice.
    m_bounds = bounds;
    m_stamp = now.toString(u"dd.MM.yyyy hh:mm"_s);
    // Fetched once because two statements below read the same table, one by period and one by the
    // day of writing.
    const core::filter::SqlCondition maintenanceRights = m_conditions.rightsOf(Source::Maintenance);

    {
        const WhereClause where = WhereClause::of(
            {{u"Datum >= ? AND Datum <= ?"_s, {bounds.from, bounds.to}}, maintenanceRights});
        // The reads below go by column number, so the order of this list and the indexes 0 to 8
        // must change together.
        auto rows = m_connection.select(
            u"SELECT "_s + repairCount(false) + u", "_s + repairCount(true)
                + u", SUM(IntNaklady), SUM(ExtNaklady), SUM(MatNaklady), SUM(ProstojNaklady), "
                  u"SUM(Trvani), SUM(SumaClovHod), SUM(Prostoj) FROM Udrzby"_s
                + where.sql,
            where.values);
        // Cleared before reading, so that a result without a row leaves zeros and not the previous
        // period's totals.
        m_done = {};
        if (rows->next()) {
            m_done.preventive = countOf(*rows, 0);
            m_done.repairs = countOf(*rows, 1);
            m_done.internalCosts = moneyOf(*rows, 2);
            m_done.externalCosts = moneyOf(*rows, 3);
            m_done.materialCosts = moneyOf(*rows, 4);
            m_done.downtimeCosts = moneyOf(*rows, 5);
            m_done.duration = rows->value(6).toDouble();
            m_done.manHours = rows->value(7).toDouble();
            m_done.downtime = rows->value(8).toDouble();
        }
    }
    {
        // Plan entries with JeVynech set are left out of both planned counts. The plan has rights
        // of its own, apart from those for maintenance.
        const WhereClause where = WhereClause::of(
            {{u"DatumP >= ? AND DatumP <= ? AND JeVynech = ?"_s, {bounds.from, bounds.to, false}},
             m_conditions.rightsOf(Source::Plan)});
        auto rows = m_connection.select(u"SELECT "_s + repairCount(false) + u", "_s
                                            + repairCount(true) + u" FROM Plan"_s + where.sql,
                                        where.values);
        m_plannedPreventive = m_plannedRepairs = 0;
        if (rows->next()) {
            m_plannedPreventive = countOf(*rows, 0);
            m_plannedRepairs = countOf(*rows, 1);
        }
    }
    {
        const QDate today = now.date();
        // The day is taken from the given time and does not depend on the chosen period. The upper
        // bound is the next midnight, exclusive, so a record written at 23:59 today still counts
        // and one from 00:00 tomorrow does not.
        const WhereClause where = WhereClause::of({{u"DatumZapisu >= ? AND DatumZapisu < ?"_s,
                                                    {midnight(today), midnight(today.addDays(1))}},
                                                   maintenanceRights});
        auto rows = m_connection.select(u"SELECT "_s + repairCount(false) + u", "_s
                                            + repairCount(true) + u" FROM Udrzby"_s + where.sql,
                                        where.values);
        m_todayPreventive = m_todayRepairs = 0;
        if (rows->next()) {
            m_todayPreventive = countOf(*rows, 0);
            m_todayRepairs = countOf(*rows, 1);
        }
    }
}

// The last three titles already end in "k" because they are always followed by the stamp; the
// first three get their ending in periodTitle(), depending on the period.
QString OverviewFigures::baseTitle(Chart chart)
{
    switch (chart) {
    case Chart::Actions: return tr("Počet akcí");
    case Chart::Hours: return tr("Hodiny");
    case Chart::Costs: return tr("Náklady");
    case Chart::Reports: return tr("Stav hlášení k");
    case Chart::Machines: return tr("Přehled strojů k");
    case Chart::Stock: return tr("Stav skladu k");
    }
    return {};
}

QString OverviewFigures::periodTitle(Chart chart) const
{
    // Goes by the applied period, so a refused range is titled "k" with the stamp and its
    // unreadable dates are never printed.
    switch (m_bounds.applied.period) {
    case Period::AsOfToday: return baseTitle(chart) + tr(" k ") + m_stamp;
    case Period::TodayOnly: return baseTitle(chart) + tr(" dne ") + m_stamp;
    case Period::Range:
        return baseTitle(chart) + u" ("_s + m_bounds.applied.from.toString(dateFormat) + u" - "_s
            + m_bounds.applied.to.toString(dateFormat) + u')';
    }
    return {};
}

double OverviewFigures::cents(double value)
{
    // nearbyint follows the current rounding mode, by default half to even: 0.125 becomes 12.5,
    // then 12, so 0.12, while 0.375 becomes 37.5, then 38, so 0.38.
    return std::nearbyint(value * 100.0) / 100.0;
}

QString OverviewFigures::costTotalLine(double total, Period period, const QString &currency,
                                       const QLocale &locale)
{
    // As of today 12345.67 is divided to 123.4567, rounded to 123 and shown as 12300.00; the other
    // periods show 12345.67. A half goes to the even hundred here too: 12250 gives 12200.
    const double rounded =
        period == Period::AsOfToday ? std::nearbyint(total / 100.0) * 100.0 : cents(total);
    return tr("Celkem:") + u' ' + grouped(locale).toString(rounded, 'f', 2) + u' ' + currency;
}

QString OverviewFigures::currency() const
{
    // Read from the database each time the cost chart is built, so a changed currency shows
    // without a recalculation.
    return m_connection.scalar(u"SELECT Currency FROM Param"_s).toString();
}

// The first three charts take the stored totals and ignore the filters; the other three pass them
// on to their own statement.
ChartFigure OverviewFigures::figure(Chart chart, const Filters &filters) const
{
    const QString preventive = tr("Preventivních");
    const QString repairs = tr("Oprav");
    ChartFigure figure;
    switch (chart) {
    case Chart::Actions:
        figure.title = {periodTitle(chart)};
        // Three pairs, each preventive before repairs: done in the period, planned in the period,
        // written today. The last pair stays today's even when the period is a range in the past.
        figure.rows = {
            {twoLines(preventive, tr("provedeno")), double(m_done.preventive), QColor(0, 255, 0)},
            {twoLines(repairs, tr("provedeno")), double(m_done.repairs), QColor(0, 128, 0)},
            {twoLines(preventive, tr("v plánu")), double(m_plannedPreventive),
             QColor(240, 240, 240)},
            {twoLines(repairs, tr("v plánu")), double(m_plannedRepairs), QColor(255, 0, 0)},
            {twoLines(preventive, tr("dnes zapsáno")), double(m_todayPreventive),
             QColor(192, 192, 192)},
            {twoLines(repairs, tr("dnes zapsáno")), double(m_todayRepairs), QColor(128, 0, 128)},
        };
        return figure;
    case Chart::Hours:
        figure.title = {periodTitle(chart)};
        figure.rows = {{tr("Trvání"), cents(m_done.duration), QColor(0, 255, 255)},
                       {tr("ČlovHod"), cents(m_done.manHours), QColor(192, 220, 192)},
                       {tr("Prostoj"), cents(m_done.downtime), QColor(255, 0, 255)}};
        return figure;
    case Chart::Costs: {
        figure.rows = {{tr("Interní"), cents(m_done.internalCosts), QColor(255, 255, 0)},
                       {tr("Externí"), cents(m_done.externalCosts), QColor(0, 255, 255)},
                       {tr("Materiálové"), cents(m_done.materialCosts), QColor(0, 128, 128)},
                       {tr("Prostoje"), cents(m_done.downtimeCosts), QColor(255, 255, 255)}};
        // Adds the unrounded amounts, so the total is rounded just once and can differ slightly
        // from the sum of the four rounded bars.
        const double total = m_done.internalCosts + m_done.externalCosts + m_done.materialCosts
            + m_done.downtimeCosts;
        // The member locale is passed explicitly; without it the default argument would format the
        // total by the application's default locale.
        figure.title = {periodTitle(chart),
                        costTotalLine(total, m_bounds.applied.period, currency(), locale)};
        return figure;
    }
    case Chart::Reports: return reports(filters);
    case Chart::Machines: return machines(filters);
    case Chart::Stock: return stock(filters);
    }
    return figure;
}

// The period matters here only as "today only" or not: for a range as well as for "as of today"
// the reports are counted without any date limit.
ChartFigure OverviewFigures::reports(const Filters &filters) const
{
    const core::filter::SqlCondition &condition = filters.conditions[0];
    const core::filter::SqlCondition rights = m_conditions.rightsOf(Source::Reports);
    ChartFigure figure;
    if (m_bounds.applied.period == Period::TodayOnly) {
        // Under this period the stored lower bound is the midnight of the day given to
        // PeriodBounds::of(), so the count starts there and has no upper end.
        const WhereClause where =
            WhereClause::of({{u"Kdy >= ?"_s, {midnight(m_bounds.from.date())}}, condition, rights});
        const qint64 written =
            m_connection.scalar(u"SELECT COUNT(PorHlas) FROM Hlaseni"_s + where.sql, where.values)
                .toLongLong();
        figure.rows = {{tr("dnes zapsaná nová hlášení"), double(written), QColor(255, 0, 0)}};
    } else {
        const WhereClause where = WhereClause::of({condition, rights});
        // The first three sums exclude each other: a report both resolved and postponed counts as
        // resolved only. The fourth is independent, so an accepted report appears in it and in its
        // state as well, and the four values can exceed the number of reports.
        auto rows = m_connection.select(
            u"SELECT SUM(CASE WHEN Vyrizeno = ? AND Odsunuto = ? THEN 1 ELSE 0 END), "
            u"SUM(CASE WHEN Vyrizeno = ? THEN 1 ELSE 0 END), "
            u"SUM(CASE WHEN Vyrizeno = ? AND Odsunuto = ? THEN 1 ELSE 0 END), "
            u"SUM(CASE WHEN Prevzato = ? THEN 1 ELSE 0 END) FROM Hlaseni"_s
                + where.sql,
            QVariantList{false, false, true, false, true, true} + where.values);
        // Starts at zero, so the chart still has its four rows if no row comes back.
        std::array<qint64, 4> counts{};
        if (rows->next())
            for (int i = 0; i < 4; ++i)
                counts[std::size_t(i)] = countOf(*rows, i);
        // The position of a row is the slice number that OverviewFilters::reportJump() turns into
        // a register filter; reordering the rows here means reordering its cases.
        figure.rows = {{tr("Nevyřízená hlášení"), double(counts[0]), QColor(255, 0, 0)},
                       {tr("Vyřízená hlášení"), double(counts[1]), QColor(0, 255, 0)},
                       {tr("Odsunutá hlášení"), double(counts[2]), QColor(255, 255, 0)},
                       {tr("Převzatá hlášení"), double(counts[3]), QColor(255, 255, 255)}};
    }
    // Uses the base title with the stamp even for a range, since the range did not limit the
    // count. The stamp is the time passed to the last recalculate().
    figure.title = {baseTitle(Chart::Reports) + u' ' + m_stamp};
    if (!filters.texts[0].isEmpty())
        figure.title << tr("Filtr:") + u' ' + filters.texts[0];
    return figure;
}

ChartFigure OverviewFigures::machines(const Filters &filters) const
{
    // Index 1 is the machine filter in both arrays of Filters; reports use 0 and stock uses 2, the
    // numbering of OverviewFilters::sourceOf().
    const WhereClause where =
        WhereClause::of({filters.conditions[1], m_conditions.rightsOf(Source::Machines)});
    // The flags are counted separately, so a machine with both STOP and a warning raises two bars.
    // The flag values are bound ahead of the WHERE values because their placeholders stand earlier
    // in the text.
    auto rows = m_connection.select(
        u"SELECT COUNT(EvidCislo), SUM(CASE WHEN JeMimoProvoz = ? THEN 1 ELSE 0 END), "
        u"SUM(CASE WHEN JeStop = ? THEN 1 ELSE 0 END), "
        u"SUM(CASE WHEN JeVystraha = ? THEN 1 ELSE 0 END) FROM Stroje"_s
            + where.sql,
        QVariantList{true, true, true} + where.values);
    std::array<qint64, 4> counts{};
    if (rows->next())
        for (int i = 0; i < 4; ++i)
            counts[std::size_t(i)] = countOf(*rows, i);
    ChartFigure figure;
    // Column 0 is the total for the title, hence the bars start at counts[1]. Their order matches
    // the bar numbers of OverviewFilters::machineJump().
    figure.rows = {{tr("Mimo provoz"), double(counts[1]), QColor(128, 128, 128)},
                   {tr("STOP"), double(counts[2]), QColor(255, 0, 0)},
                   {tr("Výstraha"), double(counts[3]), QColor(255, 128, 0)}};
    figure.title = {baseTitle(Chart::Machines) + u' ' + m_stamp,
                    tr("Celkem strojů:") + u' ' + grouped(locale).toString(counts[0])};
    if (!filters.texts[1].isEmpty())
        figure.title << tr("Filtr:") + u' ' + filters.texts[1];
    return figure;
}

ChartFigure OverviewFigures::stock(const Filters &filters) const
{
    const WhereClause where = WhereClause::of({filters.conditions[2]});
    // The limits are tested independently: a quantity of 2 with a minimum of 5 and a critical
    // limit of 3 counts in both bars. A missing quantity or limit makes the comparison null, which
    // falls to ELSE and counts as 0.
    auto rows = m_connection.select(
        u"SELECT COUNT(KodMat), SUM(CASE WHEN Mnozstvi < MinLimit THEN 1 ELSE 0 END), "
        u"SUM(CASE WHEN Mnozstvi < KritLimit THEN 1 ELSE 0 END) FROM MatCis"_s
            + where.sql,
        where.values);
    std::array<qint64, 3> counts{};
    if (rows->next())
        for (int i = 0; i < 3; ++i)
            counts[std::size_t(i)] = countOf(*rows, i);
    ChartFigure figure;
    // Bar order as in OverviewFilters::stockJump(): minimum first, then critical.
    figure.rows = {{tr("pod minimálním limitem"), double(counts[1]), QColor(255, 0, 0)},
                   {tr("pod kritickým limitem"), double(counts[2]), QColor(128, 0, 0)}};
    figure.title = {baseTitle(Chart::Stock) + u' ' + m_stamp,
                    tr("Celkem dílů:") + u' ' + grouped(locale).toString(counts[0])};
    if (!filters.texts[2].isEmpty())
        figure.title << tr("Filtr:") + u' ' + filters.texts[2];
    return figure;
}

} // namespace statistics::overview
