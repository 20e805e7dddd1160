/*
 * Sends each action of the linking dialog to one of two helpers, picked by the mode fixed at
 * construction: m_links while collecting, m_charging while correcting. Opening, confirming and
 * going back touch only gathered links, so in a correction they change nothing.
 */
#include "machines/toolshop/RowLinking.h"

#include "core/app/Prompt.h"
#include "core/db/SaveScope.h"

namespace machines::toolshop {

RowLinking::RowLinking(core::data::DataModules &modules, core::Prompt &prompt, Mode mode)
    : m_prompt(prompt)
    , m_mode(mode)
    , m_links(modules)
    , m_charging(modules)
{
}

void RowLinking::opened(const ReportKey &report)
{
    if (m_mode == Mode::Collecting)
        m_links.collect(report);
}

void RowLinking::link(const ReportKey &report, int row, const std::optional<PlanItemKey> &chosen)
{
    if (!chosen)
        return;
    if (m_mode == Mode::Collecting)
        m_links.choose(report, row, *chosen);
    else
        m_charging.relink(report, row, *chosen);
}

void RowLinking::unlink(const ReportKey &report, int row, const std::optional<PlanItemKey> &chosen)
{
    if (!chosen)
        return;
    if (m_mode == Mode::Correction) {
        m_charging.unlink(report, row);
        return;
    }
    // A gathered link goes only if its kind matches that of the chosen item, ignoring case; a row
    // without a link, or linked to another kind, stays as it is.
    const std::optional<PlanItemKey> present = m_links.linkOf(report, row);
    if (present && present->kind.compare(chosen->kind, Qt::CaseInsensitive) == 0)
        m_links.remove(report, row);
}

bool RowLinking::confirm(const ReportKey &report)
{
    if (m_mode == Mode::Correction || m_links.allLinked(report))
        return true;
    if (m_prompt.confirm(tr("Nejsou přiřazeny všechny řádky prac.výkazu! Přesto pokračovat?"),
                         core::Prompt::Icon::Information))
        return true;
    // Declining the question drops all links gathered for the report, not just the doubtful ones.
    m_links.removeAll(report);
    return false;
}

void RowLinking::back(const ReportKey &report)
{
    if (m_mode == Mode::Collecting)
        m_links.removeAll(report);
}

} // namespace machines::toolshop
