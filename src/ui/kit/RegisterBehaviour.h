#pragma once

#include "ui/kit/CodeListBehaviour.h"
#include "ui/kit/ListSort.h"
#include "ui/kit/RegisterDeclaration.h"

#include <QCoreApplication>

#include <functional>
#include <map>
#include <optional>

namespace core {
class Prompt;
}

namespace ui::kit {

// What every register does over its declaration, without widgets: tabs
// enabled and marked by the user's rights on every showing, the datasets each
// tab opens and closes, the guard that keeps a tab while the master inserts,
// the question on closing with unposted changes and, shown modally, the picker
// rules of a code list (menu or picker mode, double-click, OK posting).
class RegisterBehaviour
{
    Q_DECLARE_TR_FUNCTIONS(ui::kit::RegisterBehaviour)

public:
    // Whether the logged user holds a right flag ("tsDetail").
    using Rights = std::function<bool(const QString &flag)>;

    struct TabState
    {
        bool enabled = true;
        bool marked = false; // shown as refused
    };

    RegisterBehaviour(RegisterDeclaration declaration, core::Prompt &prompt);

    const RegisterDeclaration &declaration() const { return m_declaration; }
    core::data::Dataset &master() const { return *m_declaration.master; }
    int tabCount() const { return int(m_declaration.tabs.size()); }
    const RegisterTab &tab(int index) const { return m_declaration.tabs[size_t(index)]; }
    int indexOfTab(const QString &name) const;
    // Datasets the register makes itself (after its declaration), opened and
    // closed with that tab as its declared ones are.
    void addTabDatasets(const QString &tabName, std::vector<core::data::Dataset *> datasets,
                        std::vector<core::data::Dataset *> whileShown = {});
    // A check the tab must pass before it is left (a row of its own that
    // cannot be stored, say); false keeps the register on the tab.
    void setLeaveCheck(const QString &tabName, std::function<bool()> check);

    // Reads the rights again (every showing).
    void applyRights(const Rights &rights);
    TabState tabState(int index) const { return m_states[size_t(index)]; }
    // False for a master field a refused tab guards.
    bool fieldEditable(const QString &field) const;

    int currentTab() const { return m_current; }
    // Whether the current tab may be left now: not while the master inserts
    // on a tab that holds the insert, never for a disabled target.
    bool canChangeTo(int index) const;
    // Leaves the current tab (its cleanup runs) and shows another: opens its
    // datasets, closes those only other tabs need while shown and, on a tab
    // that resets, every other tab's datasets. False when refused.
    bool changeTab(int index);

    // Closing: a pending edit of the master, then of each detail the
    // declaration names, is asked about (Yes posts, No cancels), then the
    // current tab's cleanup runs. False keeps the window open (a
    // refused post).
    bool close();

    // The master list's order by a title click (the declared sort table).
    const ListSort &sort() const { return m_sort; }
    // The position label of the list: the current row of those read
    // ("3 / 120"); empty while the master is closed. A list that counts all
    // its rows counts them once per reading, not at every move.
    QString countText() const;
    // The rows read again: counted anew.
    void recount() { m_total.reset(); }
    // A row added to the list or taken from it (a new record begun, its
    // insert cancelled, a record deleted): the count read at the list's
    // reading moves by one, as counting again would show (a record being
    // inserted counts under any filter). Rows other users wrote meanwhile
    // show at the next reading, as they do while the list is moved through.
    void counted(int change)
    {
        if (m_total)
            *m_total += change;
    }
    // A double click on it: the master read again, and a message naming the
    // list says how long it took ("fftStroje Refresh 0.012 s"). A failed
    // reading is shown instead; false then.
    bool refreshCounted();

    // Shown modally: picker rules over the master and its key.
    CodeListBehaviour &list() { return m_list; }
    const CodeListBehaviour &list() const { return m_list; }

private:
    void openTab(int index);
    bool neededByTab(int index, const core::data::Dataset *dataset) const;

    RegisterDeclaration m_declaration;
    core::Prompt &m_prompt;
    CodeListBehaviour m_list;
    ListSort m_sort;
    mutable std::optional<int> m_total;
    std::vector<TabState> m_states;
    std::map<int, std::function<bool()>> m_leaveChecks;
    int m_current = -1;
};

} // namespace ui::kit
