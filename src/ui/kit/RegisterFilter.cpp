#include "ui/kit/RegisterFilter.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace ui::kit {

RegisterFilter::RegisterFilter(std::vector<core::data::Dataset *> tables,
                               std::function<void(const QString &)> onFilterRec, QObject *parent)
    : ListFilter(parent)
    , m_tables(std::move(tables))
    , m_onFilterRec(std::move(onFilterRec))
{
    setRule(
        [this](const filters::FilterResult &result) {
            apply(result);
            return true;
        },
        [this] { drop(false); });
}

void RegisterFilter::apply(const filters::FilterResult &result, const QString &storedName)
{
    m_text = storedName.isEmpty() ? result.Filter : u"("_s + storedName + u") "_s + result.Filter;
    if (!result.SQL)
        Q_EMIT clearFilterBar();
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
    m_userFilter = filter;
    m_onFilterRec(filter);
    for (core::data::Dataset *table : m_tables)
        table->setFiltered(true);
    m_text = master().filterText();
    setLit(true);
}

void RegisterFilter::drop(bool administrator)
{
    const core::data::Bookmark current = master().bookmark();
    Q_EMIT clearFilterBar();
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
    if (lit() && master().filterText().isEmpty()) {
        setLit(false);
        master().setFiltered(true);
    }
}

} // namespace ui::kit
