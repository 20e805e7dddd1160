#pragma once

#include <QPointer>

#include "machines/HierarchyMove.h"
#include "machines/MachineNumbering.h"
#include "machines/RepairKindCleanup.h"
#include "ui/forms/RegisterWindow.h"

#include <memory>

class QFrame;
class QLabel;
class QTabWidget;
class QToolButton;
class QTreeView;

namespace core::data {
class TableDataset;
}

namespace shell {
class Shell;
}

namespace machines {

// The machine register: the current machine of the whole program
// (TDM.fftStroje) with its list and the sixteen tabs of what hangs on it,
// declared on the register piece of the screen kit. It numbers new machines
// of an automatic numbering group for the machine rules while it exists.
class TfrmStroje : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmStroje(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmStroje() override;

    // The machine filter as machine reports print it.
    QString TextFiltruStroju() const;
    // Previous and next machine (PgUp, PgDn).
    void LMDButton42Click();
    void LMDButton43Click();

    void opened(const core::ScreenCall &call) override;

    // The tree of the list tab ("Hierarchie") and its table.
    QTabWidget *PageControl7() const { return m_listTabs; }
    QTreeView *tree() const { return m_treeView; }
    class MachineTreeModel *treeModel() const { return m_treeModel; }
    core::data::TableDataset &tblStrojeHier() const { return *m_treeTable; }
    // Selects the machine of that ID in the tree and scrolls it to the top.
    void LocateHier(qint64 id);
    // "Přenést do 1.levelu hierarchie": the tree's machine to the top level.
    void moveToTopLevel();
    // The per-user layout file of the tree.
    QString treeLayoutFile() const;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void buildHeader();
    void buildList();
    void buildTree(QWidget *page);
    void buildDetail();
    void showHeader();
    void showTree();
    void treeMachineChosen();
    void moveMachines(const QList<qint64> &ids, qint64 target);

    shell::Shell &m_shell;
    // The main window may go first at the program's end.
    QPointer<shell::Shell> m_shellAlive;
    MachineNumbering m_numbers;
    RepairKindCleanup m_repairs;
    QLabel *m_caption = nullptr;
    QFrame *m_panel = nullptr;
    QLabel *m_count = nullptr;
    HierarchyMove m_move;
    std::unique_ptr<core::data::TableDataset> m_treeTable;
    class MachineTreeModel *m_treeModel = nullptr;
    QTreeView *m_treeView = nullptr;
    QTabWidget *m_listTabs = nullptr;
};

} // namespace machines
