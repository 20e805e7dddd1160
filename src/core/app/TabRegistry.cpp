/*
 * Keeps the contributed tabs in a list searched by form and tab name, and files the program's
 * registry in the context's services, where contributedTabsOf finds it.
 */
#include "core/app/TabRegistry.h"

#include "core/app/AppContext.h"

#include <stdexcept>

namespace core {

TabRegistry &makeContributedTabs(AppContext &context, QObject &owner)
{
    auto *tabs = new TabRegistry(&owner);
    context.services.set<TabRegistry>(tabs);
    // The context outlives the main window the registry goes with.
    QObject::connect(tabs, &QObject::destroyed, [&context, tabs] {
        // The pointer is only compared, since the registry is already being destroyed; a registry
        // filed later in its place stays.
        if (context.services.get<TabRegistry>() == tabs)
            context.services.set<TabRegistry>(nullptr);
    });
    return *tabs;
}

TabRegistry *contributedTabsOf(const AppContext &context)
{
    return context.services.get<TabRegistry>();
}

// Names that differ only in case count as the same tab. Growing the vector may move the entries,
// so a pointer from find must not be kept across an insert.
void TabRegistry::insert(Entry entry)
{
    if (find(entry.formName, entry.tabName))
        throw std::logic_error(QStringLiteral("tab %1 of %2 contributed twice")
                                   .arg(entry.tabName, entry.formName)
                                   .toStdString());
    m_entries.push_back(std::move(entry));
}

const TabRegistry::Entry *TabRegistry::find(const QString &formName, const QString &tabName) const
{
    for (const Entry &entry : m_entries)
        if (entry.formName.compare(formName, Qt::CaseInsensitive) == 0
            && entry.tabName.compare(tabName, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

} // namespace core
