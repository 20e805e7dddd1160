#include "ui/kit/RegisterBehaviour.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"

#include <QElapsedTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui::kit {

RegisterBehaviour::RegisterBehaviour(RegisterDeclaration declaration, core::Prompt &prompt)
    : m_declaration(std::move(declaration))
    , m_prompt(prompt)
    , m_list(*m_declaration.master, m_declaration.keyField, prompt)
    , m_sort(m_declaration.list.sort)
    , m_states(m_declaration.tabs.size())
{
    m_list.setMode(CodeListBehaviour::Mode::Menu);
}

int RegisterBehaviour::indexOfTab(const QString &name) const
{
    for (int i = 0; i < tabCount(); ++i)
        if (tab(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void RegisterBehaviour::addTabDatasets(const QString &tabName,
                                       std::vector<core::data::Dataset *> datasets,
                                       std::vector<core::data::Dataset *> whileShown)
{
    const int index = indexOfTab(tabName);
    if (index < 0)
        return;
    RegisterTab &tab = m_declaration.tabs[size_t(index)];
    tab.datasets.insert(tab.datasets.end(), datasets.begin(), datasets.end());
    tab.whileShown.insert(tab.whileShown.end(), whileShown.begin(), whileShown.end());
}

void RegisterBehaviour::setLeaveCheck(const QString &tabName, std::function<bool()> check)
{
    const int index = indexOfTab(tabName);
    if (index >= 0)
        m_leaveChecks[index] = std::move(check);
}

void RegisterBehaviour::applyRights(const Rights &rights)
{
    for (int i = 0; i < tabCount(); ++i) {
        const bool allowed = tab(i).right.isEmpty() || rights(tab(i).right);
        m_states[size_t(i)] = {allowed, !allowed};
    }
}

bool RegisterBehaviour::fieldEditable(const QString &field) const
{
    for (int i = 0; i < tabCount(); ++i)
        if (!m_states[size_t(i)].enabled
            && tab(i).guardedFields.contains(field, Qt::CaseInsensitive))
            return false;
    return true;
}

bool RegisterBehaviour::canChangeTo(int index) const
{
    if (index < 0 || index >= tabCount() || !m_states[size_t(index)].enabled)
        return false;
    if (m_current < 0 || index == m_current)
        return true;
    return !(tab(m_current).holdsInsert && master().state() == core::data::Dataset::State::Insert);
}

bool RegisterBehaviour::changeTab(int index)
{
    if (!canChangeTo(index))
        return false;
    if (index == m_current)
        return true;
    if (const auto check = m_leaveChecks.find(m_current);
        check != m_leaveChecks.end() && !check->second())
        return false;
    if (m_current >= 0 && tab(m_current).leaving)
        tab(m_current).leaving();
    m_current = index;
    openTab(index);
    return true;
}

bool RegisterBehaviour::neededByTab(int index, const core::data::Dataset *dataset) const
{
    const auto &shown = tab(index).whileShown;
    const auto &datasets = tab(index).datasets;
    return std::find(shown.begin(), shown.end(), dataset) != shown.end()
        || std::find(datasets.begin(), datasets.end(), dataset) != datasets.end();
}

void RegisterBehaviour::openTab(int index)
{
    for (int i = 0; i < tabCount(); ++i) {
        if (i == index)
            continue;
        for (core::data::Dataset *dataset : tab(i).whileShown)
            if (dataset->isActive() && !neededByTab(index, dataset))
                dataset->close();
        if (tab(index).resets)
            for (core::data::Dataset *dataset : tab(i).datasets)
                if (dataset->isActive() && !neededByTab(index, dataset))
                    dataset->close();
    }
    core::data::runShowingErrors(&m_prompt, [&] {
        for (core::data::Dataset *dataset : tab(index).whileShown)
            if (!dataset->isActive())
                dataset->open();
        for (core::data::Dataset *dataset : tab(index).datasets)
            if (!dataset->isActive())
                dataset->open();
    });
}

bool RegisterBehaviour::close()
{
    std::vector<core::data::Dataset *> asked{&master()};
    asked.insert(asked.end(), m_declaration.askedOnClose.begin(), m_declaration.askedOnClose.end());
    for (core::data::Dataset *dataset : asked)
        if (!CodeListBehaviour::settlePending(*dataset, m_prompt))
            return false;
    if (m_current >= 0 && tab(m_current).leaving)
        tab(m_current).leaving();
    return true;
}

QString RegisterBehaviour::countText() const
{
    core::data::Dataset &rows = master();
    if (!rows.isActive()) {
        m_total.reset();
        return {};
    }
    if (!m_declaration.list.countsAll)
        return u"%1 / %2"_s.arg(rows.recNo() + 1).arg(rows.fetchedCount());
    if (!m_total)
        m_total = rows.recordCount();
    return u"%1 / %2"_s.arg(rows.recNo() + 1).arg(*m_total);
}

bool RegisterBehaviour::refreshCounted()
{
    QElapsedTimer took;
    took.start();
    if (!core::data::runShowingErrors(&m_prompt, [this] { master().refresh(); }))
        return false;
    m_prompt.message(m_declaration.list.countName + u" Refresh "_s
                     + QString::number(double(took.elapsed()) / 1000.0, 'f', 3) + u" s"_s);
    return true;
}

} // namespace ui::kit
