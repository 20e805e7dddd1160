/*
 * Keeps one user filter at a time on a group of tables, with the lamp, the printed text and the
 * user's own part in step with it. A builder result, a plain text and a compiled condition come in
 * by separate methods, but each takes off the previous condition, hands a text to the
 * record-filter callback, switches filtering on and lights the lamp last. Dropping clears the same
 * state again and puts the lamp out.
 */
#include "ui/kit/RegisterFilter.h"

#include "core/data/Dataset.h"
#include "core/data/FilterExpression.h"

using namespace Qt::StringLiterals;

namespace ui::kit {

RegisterFilter::RegisterFilter(std::vector<core::data::Dataset *> tables,
                               std::function<void(const QString &)> onFilterRec, QObject *parent)
    : ListFilter(parent)
    , m_tables(std::move(tables))
    , m_onFilterRec(std::move(onFilterRec))
{
    // The rule's drop passes false for administrator, so on this path the tables stay filtered,
    // with an empty user part.
    setRule(
        [this](const filters::FilterResult &result) {
            apply(result);
            return true;
        },
        [this] { drop(false); });
}

void RegisterFilter::apply(const filters::FilterResult &result, const QString &storedName)
{
    // With the stored name "Mine" and the filter "A=1" the text reads "(Mine) A=1".
    m_text = storedName.isEmpty() ? result.Filter : u"("_s + storedName + u") "_s + result.Filter;
    dropCondition();
    if (!result.SQL)
        Q_EMIT clearFilterBar();
    // The options are on the tables before the callback sets the text, so the new text does not
    // meet the previous filter's options.
    core::data::FilterOptions options = result.FilterOptions;
    options.sqlWhere = result.SQL;
    for (core::data::Dataset *table : m_tables)
        table->setFilterOptions(options);
    m_userFilter = result.Filter;
    m_onFilterRec(result.Filter);
    for (core::data::Dataset *table : m_tables)
        table->setFiltered(true);
    setLit(true);
}

filters::ListFilter::Target RegisterFilter::target()
{
    return [this](const filters::FilterResult &result) {
        apply(result);
        return true;
    };
}

void RegisterFilter::applyText(const QString &filter)
{
    Q_EMIT clearFilterBar();
    dropCondition();
    m_userFilter = filter;
    m_onFilterRec(filter);
    for (core::data::Dataset *table : m_tables)
        table->setFiltered(true);
    m_text = master().filterText();
    setLit(true);
}

void RegisterFilter::applyCondition(std::shared_ptr<const core::data::FilterExpression> condition,
                                    const QString &caption)
{
    Q_EMIT clearFilterBar();
    dropCondition();
    for (core::data::Dataset *table : m_tables)
        table->setFilterOptions({});
    m_userFilter.clear();
    m_onFilterRec(QString());
    // Stored only after dropCondition(), which needs the old pointer to know what to take off the
    // tables.
    m_condition = std::move(condition);
    for (core::data::Dataset *table : m_tables) {
        table->setRequiredCondition(m_condition);
        table->setFiltered(true);
    }
    m_text = caption;
    setLit(true);
}

// Conditions are compared by pointer, so a table whose required condition has since been replaced
// keeps the new one.
void RegisterFilter::dropCondition()
{
    if (!m_condition)
        return;
    // Only the condition put here; one a data module requires stays.
    for (core::data::Dataset *table : m_tables)
        if (table->requiredCondition() == m_condition)
            table->setRequiredCondition(nullptr);
    m_condition.reset();
}

void RegisterFilter::drop(bool administrator)
{
    // Taken before anything changes, since filtering anew can move the master off its row.
    const core::data::Bookmark current = master().bookmark();
    Q_EMIT clearFilterBar();
    dropCondition();
    for (core::data::Dataset *table : m_tables)
        table->setFilterOptions({});
    if (administrator) {
        for (core::data::Dataset *table : m_tables)
            table->setFiltered(false);
        m_onFilterRec(QString());
    } else {
        m_onFilterRec(QString());
        for (core::data::Dataset *table : m_tables)
            table->setFiltered(true);
    }
    m_text.clear();
    m_userFilter.clear();
    if (master().isActive())
        master().gotoBookmark(current);
    setLit(false);
}

void RegisterFilter::filterBarChanged(bool barEmpty)
{
    if (!barEmpty) {
        setLit(true);
        return;
    }
    // A compiled condition leaves the filter text empty, so it is tested too; otherwise emptying
    // the bar would put the lamp out while the condition still holds.
    if (lit() && master().filterText().isEmpty() && !m_condition) {
        setLit(false);
        master().setFiltered(true);
    }
}

} // namespace ui::kit
