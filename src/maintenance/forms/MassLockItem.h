#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;

namespace core {
struct AppContext;
}
namespace shell {
class ProgressPanel;
}

namespace maintenance {

// "Hromadné zamknutí" in the register list's menu: every listed record
// locked at once by the user. It is offered to an administrator or a user
// with the right to lock others' records, and only while the list is
// filtered.
class MassLockItem : public QObject
{
    Q_OBJECT

public:
    MassLockItem(core::AppContext &context, shell::ProgressPanel &progress, QMenu &menu,
                 std::function<bool()> filtered);

    QAction *action() const { return m_action; }
    void Hromadnzamknut1Click();

private:
    void menuShows();

    core::AppContext &m_context;
    shell::ProgressPanel &m_progress;
    std::function<bool()> m_filtered;
    QAction *m_action = nullptr;
};

} // namespace maintenance
