#pragma once

#include "core/data/WalkPace.h"
#include "machines/card/MachineWalks.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class RegisterWindow;
}

namespace machines {

class MachineDetailTab;

// The machine list's and tree's tools that act on many machines or open side
// screens: copy and fill-in by template, bulk out of service and back, name
// cleaning, the change journal, the plant schemes, the external warning data
// and the installations' procedures. Added to the list's popup and the
// tree's context menu; shown and enabled afresh before each popup.
class MachineListTools : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        std::function<bool()> subtreeShown;
        // The tree's current machine number.
        std::function<QString()> treeMachine;
        // The tree is read again after a walk changed machines.
        std::function<void()> treeChanged;
    };

    MachineListTools(ui::forms::RegisterWindow &owner, core::AppContext &context,
                     shell::Shell &shell, MachineDetailTab &detail, Services services);

    // The items, for the list's and the tree's menus.
    void addToList(QMenu &menu);
    void addToTree(QWidget &tree);
    // Before a popup: who sees what.
    void prepare();

    void Kopie1Click();
    void Kopie2Click();
    void HromadneJeMimoProvozCheckClick();
    void HromadneJeMimoProvozUncheckClick();
    void OdstranitWhiteSpacesClick();
    // The change journal of a machine; nothing opens without journal rows.
    bool showJournal(const QString &machine);
    void Schmata1Click();
    void Upozorovacexte1Click();
    void TaskorProcDate01Click();
    void Meraltprocedura1Click();
    // The scheme file for a location: its own, else the general one; empty
    // when neither exists.
    static QString schemeFile(const QString &gridFolder, const QString &location);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *item(const QString &name, const QString &caption, void (MachineListTools::*slot)());
    void copyByTemplate(bool fillIn);
    void walk(const std::function<void()> &work);
    void walkProgress(int percent);
    // A walk over every machine; its outcome when it ran to its end.
    std::optional<card::MachineWalks::Outcome>
        walkMachines(card::MachineWalks::Outcome (card::MachineWalks::*procedure)());
    bool administrator() const;

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    shell::Shell &m_shell;
    MachineDetailTab &m_detail;
    Services m_services;
    QList<QAction *> m_adminItems;
    QAction *m_copy = nullptr;
    QAction *m_fillIn = nullptr;
    QAction *m_out = nullptr;
    QAction *m_back = nullptr;
    QAction *m_journal = nullptr;
    QAction *m_treeJournal = nullptr;
    QAction *m_schemes = nullptr;
    QAction *m_external = nullptr;
    QAction *m_taskor = nullptr;
    QAction *m_meralt = nullptr;
    bool m_stop = false;
    bool m_walking = false;
    core::data::WalkPace m_pace; // the walk's progress shown and its stop asked
};

} // namespace machines
