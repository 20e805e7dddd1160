/*
 * Decides which text filters the shared worker list and applies it. The show methods all end in
 * set(), which passes the text through the record filter callback; showUser() first compiles the
 * user's text and joins it to the active-only condition.
 */
#include "people/WorkerFilter.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/filter/FilterError.h"

using namespace Qt::StringLiterals;

namespace people {

WorkerFilter::WorkerFilter(core::data::Dataset &workers,
                           std::function<void(const QString &)> onFilterRec,
                           core::data::FilterCompiler compiler, core::Prompt &prompt)
    : m_workers(workers)
    , m_onFilterRec(std::move(onFilterRec))
    , m_compiler(std::move(compiler))
    , m_prompt(prompt)
{
}

QString WorkerFilter::joined(const QString &filter)
{
    // AND binds tighter than OR, so the parentheses are needed for a text such as A OR B; a blank
    // text leaves the active-only condition alone.
    return filter.trimmed().isEmpty() ? activeOnly
                                      : u"("_s + filter + u") AND ("_s + activeOnly + u')';
}

void WorkerFilter::showActive()
{
    set(activeOnly, {});
}

void WorkerFilter::showAll()
{
    set(QString(), {});
}

bool WorkerFilter::showUser(const QString &filter, core::data::FilterOptions options)
{
    // The text is compiled before it is joined, because one like A) OR (B is balanced only inside
    // the added parentheses.
    if (!filter.trimmed().isEmpty() && m_compiler) {
        try {
            m_compiler(filter, m_workers, options);
        } catch (const core::filter::FilterError &error) {
            m_prompt.message(tr("Filter error:") + u"\r\n"_s + error.userText() + u"\r\n["_s
                                 + filter + u']',
                             core::Prompt::Icon::Error);
            return false;
        }
    }
    set(joined(filter), options);
    return true;
}

void WorkerFilter::set(const QString &text, core::data::FilterOptions options)
{
    // Filtering is switched on last, once the options and the text are in place.
    m_workers.setFilterOptions(options);
    m_onFilterRec(text);
    m_workers.setFiltered(true);
}

} // namespace people
