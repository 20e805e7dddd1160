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
    int count = 0;
    for (const GridColumn &column : m_columns) {
        if (!column.filterValue.isEmpty())
            ++count;
    }
    return count;
}

bool GridFilterBar::caseInsensitive() const
{
    return !m_context.filterBarCaseInsensitive || m_context.filterBarCaseInsensitive();
}

core::filter::Filter GridFilterBar::FilterIsNormal()
{
    if (!m_dataset)
        return {};
    const core::filter::FieldCatalogue fields = core::data::DatasetFilter::fieldsOf(*m_dataset);
    std::vector<std::pair<core::filter::FieldInfo, QString>> conditions;
    for (GridColumn &column : m_columns) {
        if (column.filterValue.isEmpty())
            continue;
        const core::filter::FieldInfo *field = fields.find(column.fieldName);
        if (!field)
            continue; // calculated columns have no condition in the store
        column.filterValue = core::filter::FilterBarConditions::normalizedText(*field, column.filterValue);
        conditions.emplace_back(*field, column.filterValue);
    }
    return core::filter::FilterBarConditions::expression(conditions,
                                                         {caseInsensitive(), m_context.filterBarSubstring});
}

std::shared_ptr<const core::data::FilterExpression> GridFilterBar::compiledFor(const core::data::Dataset &dataset)
{
    if (!m_context.dialect || !m_context.clock)
        return nullptr;
    core::data::Dataset *own = m_dataset;
    m_dataset = const_cast<core::data::Dataset *>(&dataset);
    const auto back = qScopeGuard([&] { m_dataset = own; });
    const core::filter::Filter condition = FilterIsNormal();
    if (condition.isEmpty())
        return nullptr;
    return std::make_shared<const core::data::DatasetFilter>(condition, dataset, *m_context.dialect,
                                                             *m_context.clock);
}

void GridFilterBar::applyCondition()
{
    const FilterBarStates::Base base = states().capture(*m_dataset);
    const auto condition = compiledFor(*m_dataset);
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
    const auto changed = qScopeGuard([this] {
        if (onFilterChanged)
            onFilterChanged();
    });
    if (!m_autoApply || !m_dataset)
        return;
    if (m_dataset->isActive())
        m_dataset->checkBrowseMode();
    try {
        applyCondition();
    } catch (const core::db::DbError &error) {
        // The database refused the combination: the edited condition goes, the
        // form's filter stays.
        if (m_editedColumn >= 0 && m_editedColumn < m_columns.count())
            m_columns[m_editedColumn].filterValue.clear();
        if (m_context.prompt)
            m_context.prompt->message(error.userText(), core::Prompt::Icon::Warning, u"FilterBar"_s);
        try {
            applyCondition();
        } catch (const core::db::DbError &) {
            m_columns.clearFilterValues();
            m_dataset->setAddedFilter(nullptr);
        }
    }
}

void GridFilterBar::ClearFilter()
{
    if (FilterIsEmpty())
        return;
    m_columns.clearFilterValues();
    ApplyFilter();
    NastavPromenne();
}

void GridFilterBar::NastavPromenne()
{
    states().forgetAll();
}

void GridFilterBar::CloseFilterVV()
{
    m_columns.clearFilterValues();
    if (!m_dataset)
        return;
    m_dataset->setAddedFilter(nullptr);
    m_dataset->setFiltered(false);
    m_dataset->setFilterText({});
    m_dataset->close();
    m_dataset->events.onFilterRecord = nullptr;
}

bool GridFilterBar::resetToFormFilter()
{
    if (FilterCount() > 0 || !m_dataset)
        return false;
    const FilterBarStates::Base *base = states().find(*m_dataset);
    const bool formHadNone = base && base->textEmpty;
    m_dataset->setAddedFilter(nullptr);
    if (base)
        m_dataset->setFiltered(base->wasFiltered);
    states().forget(*m_dataset);
    return formHadNone;
}

} // namespace ui::grid
