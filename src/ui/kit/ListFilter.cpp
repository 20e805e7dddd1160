/*
 * Holds two replaceable functions, one to apply a filter and one to drop it, and keeps the lamp in
 * step with them. Dialogs reach the list through take, directly or by way of target.
 */
#include "ui/kit/ListFilter.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"

namespace ui::kit {

ListFilter::ListFilter(QObject *parent)
    : QObject(parent)
{
}

void ListFilter::setList(core::data::Dataset &list, core::Prompt &prompt)
{
    m_list = &list;
    m_apply = filters::ListFilter::dataset(list, prompt);
    // The prompt is held by reference and must outlive this rule; the list is checked because its
    // QPointer turns null when the dataset is destroyed.
    m_drop = [this, &prompt] {
        if (m_list)
            core::data::runShowingErrors(&prompt, [this] {
                m_list->setFilterText({});
                m_list->setFilterOptions({});
                m_list->setFiltered(false);
            });
    };
    setLit(false);
}

void ListFilter::setRule(Target apply, std::function<void()> drop)
{
    // Call this after setList, which would replace both functions with the plain rule.
    m_apply = std::move(apply);
    m_drop = std::move(drop);
}

void ListFilter::setLit(bool lit)
{
    // The signal goes out only on a real change.
    if (m_lit == lit)
        return;
    m_lit = lit;
    Q_EMIT lampChanged(lit);
}

bool ListFilter::take(const filters::FilterResult &result)
{
    if (!m_apply || !m_apply(result))
        return false;
    setLit(true);
    return true;
}

ListFilter::Target ListFilter::target()
{
    // The returned function holds this object's address and must not be called after it is gone.
    return [this](const filters::FilterResult &result) { return take(result); };
}

void ListFilter::drop()
{
    if (m_drop)
        m_drop();
    setLit(false);
}

} // namespace ui::kit
