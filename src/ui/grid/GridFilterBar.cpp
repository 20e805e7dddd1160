/*
 * Turns the values typed above the grid's columns into one compiled condition and installs it on
 * the dataset next to the form's own filter. ApplyFilter() compiles through conditionsOver() and
 * hands the result to install(), which captures the dataset's state before changing it. Clearing
 * or resetting the bar relies on that capture and then forgets it. The captures sit in the
 * context's FilterBarStates when there is one, otherwise in one the bar creates on first use and
 * owns.
 */
#include "ui/grid/GridFilterBar.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/DatasetFilter.h"
#include "core/db/DbError.h"
#include "core/filter/FilterBarConditions.h"
#include "core/filter/FilterError.h"
#include "ui/grid/FilterBarStates.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace ui::grid {

namespace {

// Runs an apply step; the text of a refusal, empty when it went through.
template<typename Step>
QString refusal(Step step)
{
    // Only these three error types count as a refusal; anything else passes on to the caller.
    try {
        step();
    } catch (const core::db::DbError &error) {
        return error.userText();
    } catch (const core::filter::FilterError &error) {
        return error.userText();
    } catch (const core::data::DatasetError &error) {
        return error.text();
    }
    return {};
}

} // namespace

GridFilterBar::GridFilterBar(GridColumns &columns, const GridContext &context)
    : m_columns(columns)
    , m_context(context)
{
}

GridFilterBar::~GridFilterBar() = default;

FilterBarStates &GridFilterBar::states()
{
    if (m_context.filterBarStates)
        return *m_context.filterBarStates;
    if (!m_ownStates)
        m_ownStates = std::make_unique<FilterBarStates>();
    return *m_ownStates;
}

int GridFilterBar::FilterCount() const
{
    // Calculated columns count too, although conditionsOver() leaves them out, so a bar that is
    // not empty can still compile to null.
    int count = 0;
    for (const GridColumn &column : m_columns) {
        if (!column.filterValue.isEmpty())
            ++count;
    }
    return count;
}

bool GridFilterBar::caseInsensitive() const
{
    // Without the callback the bar ignores case.
    return !m_context.filterBarCaseInsensitive || m_context.filterBarCaseInsensitive();
}

core::filter::Filter GridFilterBar::FilterIsNormal()
{
    return m_dataset ? conditionsOver(*m_dataset) : core::filter::Filter();
}

core::filter::Filter GridFilterBar::conditionsOver(const core::data::Dataset &dataset)
{
    const core::filter::FieldCatalogue fields = core::data::DatasetFilter::fieldsOf(dataset);
    std::vector<std::pair<core::filter::FieldInfo, QString>> conditions;
    for (GridColumn &column : m_columns) {
        if (column.filterValue.isEmpty())
            continue;
        const core::filter::FieldInfo *field = fields.find(column.fieldName);
        if (!field)
            continue; // calculated columns have no condition in the store
        // Written back, so the column holds the normalised text even when only FilterIsNormal() or
        // compiledFor() ran.
        column.filterValue =
            core::filter::FilterBarConditions::normalizedText(*field, column.filterValue);
        conditions.emplace_back(*field, column.filterValue);
    }
    return core::filter::FilterBarConditions::expression(
        conditions, {caseInsensitive(), m_context.filterBarSubstring});
}

std::shared_ptr<const core::data::FilterExpression>
GridFilterBar::compiledFor(const core::data::Dataset &dataset)
{
    if (!m_context.dialect || !m_context.clock)
        return nullptr;
    const core::filter::Filter condition = conditionsOver(dataset);
    // Null makes install() take the bar's condition off the dataset.
    if (condition.isEmpty())
        return nullptr;
    return std::make_shared<const core::data::DatasetFilter>(condition, dataset, *m_context.dialect,
                                                             *m_context.clock);
}

void GridFilterBar::install(const std::shared_ptr<const core::data::FilterExpression> &condition)
{
    // Captured before anything changes, because wasFiltered is what the dataset returns to once
    // the bar has no condition.
    const FilterBarStates::Base base = states().capture(*m_dataset);
    if (!condition) {
        m_dataset->setAddedFilter(nullptr);
        m_dataset->setFiltered(base.wasFiltered);
        return;
    }
    if (caseInsensitive()) {
        core::data::FilterOptions options = m_dataset->filterOptions();
        options.caseInsensitive = true;
        m_dataset->setFilterOptions(options);
    }
    m_dataset->setAddedFilter(condition);
    m_dataset->setFiltered(true);
}

void GridFilterBar::ApplyFilter()
{
    // The guard tells the listener on every way out: auto-apply off, no dataset, a refusal or a
    // thrown FilterError.
    const auto changed = qScopeGuard([this] {
        if (onFilterChanged)
            onFilterChanged();
    });
    if (!m_autoApply || !m_dataset)
        return;
    if (m_dataset->isActive())
        m_dataset->checkBrowseMode();
    // A value that is no literal of its field stops here, nothing changed.
    const auto condition = compiledFor(*m_dataset);
    const QString refused = refusal([&] { install(condition); });
    if (refused.isEmpty())
        return;
    // The form's filter refuses the combination: the edited condition goes,
    // the form's filter (its rights included) stays.
    if (m_editedColumn >= 0 && m_editedColumn < m_columns.count())
        m_columns[m_editedColumn].filterValue.clear();
    if (m_context.prompt)
        m_context.prompt->message(refused, core::Prompt::Icon::Warning, u"FilterBar"_s);
    // Second try without the edited condition. Compiling lies inside refusal() here, so an error
    // from it also leads to the fallback below.
    if (refusal([&] { install(compiledFor(*m_dataset)); }).isEmpty())
        return;
    // Refused again, for instance because no edited column was set and nothing was dropped: the
    // whole bar is emptied.
    m_columns.clearFilterValues();
    install(nullptr);
}

void GridFilterBar::ClearFilter()
{
    if (FilterIsEmpty())
        return;
    m_columns.clearFilterValues();
    // Applied before the captures are forgotten, since install() takes wasFiltered from them.
    ApplyFilter();
    NastavPromenne();
}

void GridFilterBar::NastavPromenne()
{
    states().forgetAll();
}

// Unlike ClearFilter() this also empties the dataset's own filter text, and it does not call
// onFilterChanged. The column values go even when no dataset is set.
void GridFilterBar::CloseFilterVV()
{
    m_columns.clearFilterValues();
    if (!m_dataset)
        return;
    m_dataset->setAddedFilter(nullptr);
    m_dataset->setFiltered(false);
    m_dataset->setFilterText({});
    m_dataset->close();
}

bool GridFilterBar::resetToFormFilter()
{
    if (FilterCount() > 0 || !m_dataset)
        return false;
    const FilterBarStates::Base *base = states().find(*m_dataset);
    // Read before forget() below drops the entry that base points to. Without a capture the
    // filtered flag stays as it is and the result is false.
    const bool formHadNone = base && base->textEmpty;
    m_dataset->setAddedFilter(nullptr);
    if (base)
        m_dataset->setFiltered(base->wasFiltered);
    states().forget(*m_dataset);
    return formHadNone;
}

} // namespace ui::grid
