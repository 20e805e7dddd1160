/*
 * Holds the filters of the report, machine and stock charts and builds the filter texts for clicks
 * on their bars and slices. apply() compiles a text and stores it together with its condition,
 * which OverviewFigures then joins to its statements. The jump methods store nothing: they combine
 * the condition of the clicked part with the filter text passed in.
 */
#include "statistics/overview/OverviewFilters.h"

#include "core/data/DatasetError.h"
#include "core/filter/FilterError.h"
#include "core/filter/LiteralReader.h"

using namespace Qt::StringLiterals;

namespace statistics::overview {

OverviewFilters::OverviewFilters(const SourceCondition &conditions)
    : m_conditions(conditions)
{
}

// Any number other than 0 and 1 means stock here, but the filter arrays are indexed without a
// check, so callers must keep to 0 to 2.
Source OverviewFilters::sourceOf(int filter)
{
    switch (filter) {
    case 0: return Source::Reports;
    case 1: return Source::Machines;
    default: return Source::Stock;
    }
}

// The inverse of sourceOf(); the action, hour and cost charts have no filter and give none.
std::optional<int> OverviewFilters::filterOf(Chart chart)
{
    switch (chart) {
    case Chart::Reports: return 0;
    case Chart::Machines: return 1;
    case Chart::Stock: return 2;
    default: return std::nullopt;
    }
}

std::optional<QString> OverviewFilters::apply(int filter, const QString &text)
{
    const auto index = std::size_t(filter);
    QString reason;
    try {
        // The rights join every statement apart; here only the text.
        const core::filter::SqlCondition condition = m_conditions.textOf(sourceOf(filter), text);
        // Reached only once the text has compiled, so text and condition always match. Text of
        // mere blanks is stored as empty, which keeps isFiltered() false; other text keeps its
        // outer blanks.
        m_filters.texts[index] = text.trimmed().isEmpty() ? QString() : text;
        m_filters.conditions[index] = condition;
        return std::nullopt;
    } catch (const core::filter::FilterError &error) {
        reason = error.userText();
    } catch (const core::data::DatasetError &error) {
        reason = error.text();
    }
    // Drops an earlier, valid filter of this chart too, so the old one does not stay in force
    // behind the error message.
    clear(filter);
    return tr("Tento filtr nelze aplikovat!") + u"\n"_s + reason;
}

void OverviewFilters::clear(int filter)
{
    m_filters.texts[std::size_t(filter)].clear();
    m_filters.conditions[std::size_t(filter)] = {};
}

QString OverviewFilters::joined(const QString &condition, const QString &filter)
{
    if (filter.isEmpty())
        return condition;
    // The brackets keep an OR inside the user's filter together: "A OR B" becomes (condition) AND
    // (A OR B). Without them AND would bind first and B alone would let rows through.
    return u'(' + condition + u") AND ("_s + filter + u')';
}

std::optional<QString> OverviewFilters::reportJump(Period period, int slice, QDate today,
                                                   const QString &filter)
{
    // Decided before the slice is looked at, because the chart then has a single row; even an
    // out-of-range slice gives the day's filter.
    if (period == Period::TodayOnly)
        return joined(u"Kdy >= "_s
                          + core::filter::LiteralReader::quotedText(
                              core::filter::LiteralReader::dayText(today)),
                      filter);
    // These conditions repeat the sums of OverviewFigures::reports(), so the register lists what
    // the slice counted; change both together.
    switch (slice) {
    case 0: return joined(u"Vyrizeno = False AND Odsunuto = False"_s, filter);
    case 1: return joined(u"Vyrizeno = True"_s, filter);
    case 2: return joined(u"Vyrizeno = False AND Odsunuto = True"_s, filter);
    case 3: return joined(u"Prevzato = True"_s, filter);
    default: return std::nullopt;
    }
}

std::optional<QString> OverviewFilters::machineJump(int bar, const QString &filter)
{
    switch (bar) {
    case 0: return joined(u"JeMimoProvoz = true"_s, filter);
    case 1: return joined(u"JeSTOP = true"_s, filter);
    case 2: return joined(u"JeVystraha = true"_s, filter);
    default: return std::nullopt;
    }
}

// As in the other jumps, a number outside the bars gives none and not an unfiltered register.
std::optional<QString> OverviewFilters::stockJump(int bar, const QString &filter)
{
    switch (bar) {
    case 0: return joined(u"Mnozstvi < MinLimit"_s, filter);
    case 1: return joined(u"Mnozstvi < KritLimit"_s, filter);
    default: return std::nullopt;
    }
}

} // namespace statistics::overview
