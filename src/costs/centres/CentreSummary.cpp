/*
 * Turns a finished roll-up run into the lines of a printed summary. The constructor picks the
 * columns for the run's measure, declareFields makes the table's fields from them, and fill sorts
 * the centres and writes one row each, with the part for the measure left to fillCosts,
 * fillTimeliness or fillTimes. The field names in the constructor and in those three must agree.
 * The run is held by reference and has to outlive this object.
 */
#include "costs/centres/CentreSummary.h"

#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QLocale>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace costs::centres {

namespace {

using Measure = RollUpRequest::Measure;

// The share of the performed ones, "0.00 %" without any.
QString share(int count, int performed)
{
    // Guards the division: 1 of 3 gives 33.33, and 0 of 0 gives 0.00. The decimal sign follows the
    // default locale.
    const double percent = performed > 0 ? 100.0 * count / performed : 0.0;
    return QLocale().toString(percent, 'f', 2) + u" %"_s;
}

} // namespace

CentreSummary::CentreSummary(const RollUpRun &run)
    : m_run(run)
    , m_measure(run.request.measure)
{
    switch (m_measure) {
    case Measure::Costs:
        m_over = QT_TR_NOOP("Náklady");
        m_columns = {{u"Interni"_s, QT_TR_NOOP("Interní"), {}},
                     {u"Externi"_s, QT_TR_NOOP("Externí"), {}},
                     {u"Materialove"_s, QT_TR_NOOP("Materiálové"), {}},
                     {u"Prostoje"_s, QT_TR_NOOP("Prostoje"), {}},
                     {u"Celkem"_s, QT_TR_NOOP("Celkem"), {}}};
        break;
    case Measure::Timeliness:
        m_columns = {{u"Radek1"_s, "", u"Radek2"_s},
                     {u"Pocet1"_s, QT_TR_NOOP("v plán.den"), u"Podil1"_s},
                     {u"Pocet2"_s, QT_TR_NOOP("v toleranci"), u"Podil2"_s},
                     {u"Pocet3"_s, QT_TR_NOOP("po toleranci"), u"Podil3"_s},
                     {u"Pocet0"_s, QT_TR_NOOP("Počet údržeb"), {}}};
        break;
    case Measure::Times:
        m_over = QT_TR_NOOP("trvání(hod)");
        // Counted from 0 with the centre's four columns first: Radek1 is 4, so 5 to 7 are PlanUdr,
        // PlanOpr and PlanCelkem. A column added before them shifts this pair.
        m_overColumns = {5, 7}; // maintenance, repair and their total
        m_columns = {{u"Radek1"_s, "", u"Radek2"_s},
                     {u"PlanUdr"_s, QT_TR_NOOP("údržba"), u"RealUdr"_s},
                     {u"PlanOpr"_s, QT_TR_NOOP("oprava"), u"RealOpr"_s},
                     {u"PlanCelkem"_s, QT_TR_NOOP("Celkem"), u"RealCelkem"_s},
                     {u"PlanProstoj"_s, QT_TR_NOOP("Prostoj celkem (hod)"), u"RealProstoj"_s}};
        break;
    }
}

std::vector<std::pair<QString, QString>> CentreSummary::below() const
{
    std::vector<std::pair<QString, QString>> fields;
    // Columns with an empty lower field, such as all those of the costs, give no pair.
    for (const Column &column : m_columns)
        if (!column.below.isEmpty())
            fields.push_back({column.field, column.below});
    return fields;
}

QString CentreSummary::format() const
{
    switch (m_measure) {
    case Measure::Costs: return u"#,##0.00"_s;
    // Counts are whole numbers and get no format.
    case Measure::Timeliness: return {};
    case Measure::Times: break;
    }
    return u"0.00"_s;
}

QString CentreSummary::caption() const
{
    QString caption = m_measure == Measure::Costs ? tr("Nákladová střediska - sumární náklady")
        : m_measure == Measure::Timeliness
        ? tr("Nákladová střediska - včasnost provedení prev.údržby")
        : tr("Nákladová střediska - sumární časy");
    // A run without a valid period shows stored totals, whose period is not known here, so no
    // dates are printed.
    if (m_run.totalled && !m_run.request.wholeHistory)
        caption += u' ' + tr("od :") + u' ' + m_run.request.from.toString(u"d.M.yyyy"_s) + u' '
            + tr("do :") + u' ' + m_run.request.to.toString(u"d.M.yyyy"_s);
    return caption;
}

QString CentreSummary::key() const
{
    return m_measure == Measure::Costs     ? u"rNSsumN"_s
        : m_measure == Measure::Timeliness ? u"rNSsumU"_s
                                           : u"rNSsumC"_s;
}

void CentreSummary::declareFields(core::data::MemDataset &rows) const
{
    using core::schema::FieldType;
    rows.declareField(u"Level"_s, FieldType::Integer);
    rows.declareField(u"Kod"_s, FieldType::String, 10);
    rows.declareField(u"Nazev"_s, FieldType::String, 140);
    rows.declareField(u"Blok_ID"_s, FieldType::Integer);
    rows.declareField(u"BlokParent_ID"_s, FieldType::Integer);
    // The type follows the measure: money for costs, whole numbers for counts, fractions for
    // hours.
    const FieldType figure = m_measure == Measure::Costs ? FieldType::Currency
        : m_measure == Measure::Timeliness               ? FieldType::Integer
                                                         : FieldType::Float;
    const auto declare = [&](const QString &name) {
        // Fields that hold row labels or ready-made percentages are text, told apart by the start
        // of their name. A new text field needs one of these two prefixes or it is declared as a
        // number.
        if (name.startsWith(u"Radek"_s) || name.startsWith(u"Podil"_s))
            rows.declareField(name, FieldType::String, 20);
        else
            rows.declareField(name, figure);
    };
    for (const Column &column : m_columns) {
        declare(column.field);
        if (!column.below.isEmpty())
            declare(column.below);
    }
}

CentreSummary::Numbers CentreSummary::readNumbers(const core::db::Connection &connection)
{
    Numbers numbers;
    auto tree = connection.select(u"SELECT Kod, Blok_ID, BlokParent_ID FROM NaklStrediska"_s);
    // The numbers stay QVariants, so the null parent of a top centre stays null. Should two rows
    // share a code, the later one wins.
    while (tree->next())
        numbers.insert(tree->value(0).toString(), {tree->value(1), tree->value(2)});
    return numbers;
}

void CentreSummary::fill(core::data::MemDataset &rows, const Numbers &numbers) const
{
    // Sorts pointers, so neither the run nor its centres are copied or reordered.
    std::vector<const CentreTotals *> order;
    for (const CentreTotals &centre : m_run.centres)
        order.push_back(&centre);
    // False sorts before true, which puts the unassigned codes last. Among the others a centre "B"
    // at level 0 comes before "A" at level 1.
    std::stable_sort(order.begin(), order.end(), [](const auto *a, const auto *b) {
        return std::tuple(a->unassigned, a->level, a->code)
            < std::tuple(b->unassigned, b->level, b->code);
    });
    rows.open();
    for (const CentreTotals *centre : order) {
        rows.append();
        fillCentre(rows, *centre, numbers);
        switch (m_measure) {
        case Measure::Costs: fillCosts(rows, *centre); break;
        case Measure::Timeliness: fillTimeliness(rows, *centre); break;
        case Measure::Times: fillTimes(rows, *centre); break;
        }
        rows.post();
    }
    rows.first();
}

void CentreSummary::fillCentre(core::data::MemDataset &rows, const CentreTotals &centre,
                               const Numbers &numbers) const
{
    rows[u"Kod"_s] = centre.code;
    // An unassigned code has no place in the tree, so its level and both numbers stay unset.
    if (centre.unassigned) {
        rows[u"Nazev"_s] = tr("nepřiřazeno");
        return;
    }
    rows[u"Level"_s] = centre.level;
    rows[u"Nazev"_s] = centre.name;
    // A code missing from the numbers gives a pair of empty values rather than an error.
    const auto number = numbers.value(centre.code);
    rows[u"Blok_ID"_s] = number.first;
    rows[u"BlokParent_ID"_s] = number.second;
}

void CentreSummary::fillCosts(core::data::MemDataset &rows, const CentreTotals &centre) const
{
    core::services::Money total;
    // Same order as the amounts in rolledCosts: internal, external, material, downtime.
    const char16_t *fields[] = {u"Interni", u"Externi", u"Materialove", u"Prostoje"};
    for (int i = 0; i < 4; ++i) {
        // Rolled-up amounts already hold those of the centres below, so adding up all the printed
        // lines would count them more than once.
        rows[QString::fromUtf16(fields[i])].setValue(centre.rolledCosts[i]);
        total += centre.rolledCosts[i];
    }
    rows[u"Celkem"_s].setValue(total);
}

void CentreSummary::fillTimeliness(core::data::MemDataset &rows, const CentreTotals &centre) const
{
    rows[u"Radek1"_s] = tr("Celkem");
    rows[u"Radek2"_s] = u"%"_s;
    for (int i = 0; i < 4; ++i)
        rows[u"Pocet%1"_s.arg(i)] = centre.rolledCounts[i];
    // Index 0 is the number of all the records and the base of the shares, so it has none itself.
    // Counts of 8, 4, 2 and 2 give 50, 25 and 25 percent.
    for (int i = 1; i < 4; ++i)
        rows[u"Podil%1"_s.arg(i)] = share(centre.rolledCounts[i], centre.rolledCounts[0]);
}

// Real maintenance, repair, downtime, then the planned ones; the downtime
// stays out of the total.
void CentreSummary::fillTimes(core::data::MemDataset &rows, const CentreTotals &centre) const
{
    const auto &t = centre.rolledTimes;
    rows[u"Radek1"_s] = tr("Plán :");
    rows[u"Radek2"_s] = tr("Skut. :");
    rows[u"PlanUdr"_s] = t[3];
    rows[u"PlanOpr"_s] = t[4];
    rows[u"PlanCelkem"_s] = t[3] + t[4];
    rows[u"PlanProstoj"_s] = t[5];
    rows[u"RealUdr"_s] = t[0];
    rows[u"RealOpr"_s] = t[1];
    rows[u"RealCelkem"_s] = t[0] + t[1];
    rows[u"RealProstoj"_s] = t[2];
}

} // namespace costs::centres
