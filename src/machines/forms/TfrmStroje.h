#pragma once

#include <QPointer>

#include "machines/CardPlan.h"
#include "machines/HierarchyMove.h"
#include "machines/MachineNumbering.h"
#include "machines/RepairKindCleanup.h"
#include "machines/SubtreeView.h"
#include "machines/WithoutRecordsMark.h"
#include "machines/forms/MachineRegisterAccess.h"
#include "machines/forms/MachineTreeSide.h"
#include "ui/forms/RegisterWindow.h"

#include <memory>

class QAction;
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

class MachineRegisterHeader;

namespace nonstepped {
class NonSteppedTab;
class RepairsTab;
class SupplementsTab;
} // namespace nonstepped

// The machine register: the current machine of the whole program
// (TDM.fftStroje) with its list and the sixteen tabs of what hangs on it,
// declared on the register piece of the screen kit. It numbers new machines
// of an automatic numbering group for the machine rules while it exists, and
// tells the downtime rules whether it shows a whole subtree.
class TfrmStroje : public ui::forms::RegisterWindow,
                   public MachineTreeSide,
                   public MachineRegisterAccess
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
    // "refresh" of the machine number: the machine table read again.
    void refresh1Click();

    void opened(const core::ScreenCall &call) override;

    // A machine filter given by another screen (the management overview).
    void ManazPrehledFiltr(const QString &vFiltrStroj);

    // The tree of the list tab ("Hierarchie") and its table.
    QTabWidget *PageControl7() const override { return m_listTabs; }
    QTreeView *tree() const override { return m_treeView; }
    MachineTreeModel *treeModel() const override { return m_treeModel; }
    core::data::TableDataset &tblStrojeHier() const { return *m_treeTable; }
    // Selects the machine of that ID in the tree and scrolls it to the top.
    void LocateHier(qint64 id);
    void followInTree(qint64 id) override;
    // Moves the list, and the tree when it shows, to that machine; false when
    // the machine is not in the list or the record is being edited.
    bool showMachine(const QString &number) override;
    QWidget &registerWindow() override { return *this; }
    ui::kit::RegisterFilter *recordFilter() const override { return filter(); }
    // "Přenést do 1.levelu hierarchie": the tree's machine to the top level.
    void moveToTopLevel();
    // The per-user layout file of the tree.
    QString treeLayoutFile() const;

    // "DETAILY UZLU": the tabs show the rows of every machine of the tree's
    // focused subtree. DetailyUzluZrus ends it unless number is a member
    // (SubtreeView::endAlways always ends it).
    void DetailyUzlu();
    void DetailyUzluZrus(const QString &number);
    const SubtreeView &subtreeView() const override { return *m_subtree; }
    bool showsSubtree() const override { return m_subtree && m_subtree->active(); }
    // The tree's context menu prepared for the focused node.
    void PopupMenuHierPopup();
    // "Bez zápisu?": the tree's machine toggled, or every grouping machine
    // of the tree marked or cleared.
    void BezZapisuAktClick();
    void markAllGroups(bool marked);

    // "Plán údržeb": what the card asks of the plan the maintenance area
    // contributes, the tab built now when it has not shown yet; null
    // without it.
    CardPlan *plan();
    // Told by the plan tab when it is built (owner: the tab's widget).
    void setPlan(QObject &owner, CardPlan &plan);
    // "Opravy": the repair rows, put into the plan or written.
    nonstepped::RepairsTab *repairsTab() const { return m_repairsTab; }
    // "Nestupň. údržby": the machine's non-stepped kinds.
    nonstepped::NonSteppedTab *nonSteppedTab() const { return m_nonStepped; }
    // "Doplňky": further fields of the machine.
    nonstepped::SupplementsTab *supplementsTab() const { return m_supplements; }

    // The register's own detail cursors: the consumed parts of the machine
    // and the maintenance kind of the current repair or non-stepped kind.
    core::data::TableDataset &tblUdrzbyMatAll() const { return *m_consumedParts; }
    core::data::TableDataset &tblStupneUdrzbyPodr() const { return *m_kindDetail; }
    // "Připojené nástroje": the tools attached to the current machine, or
    // the message that it has none; a tool's card shows on the "Diag." tab.
    // False when there were none (after saying so) or the user went back.
    bool showAttachedTools();
    bool showToolCard(const QString &tool);

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A jump's machine is selected in the tree too (LocateHier).
    void jumpedTo() override;

private:
    void buildList();
    void buildTree(QWidget *page);
    void buildDetail();
    void buildDiagnostics();
    void buildRepairs();
    void buildNonStepped();
    void buildSupplements();
    // The machines the list shows.
    QStringList listedMachines() const;
    // judgeView: a machine outside the subtree view ends it; not while a
    // reading again has told its reset and not yet stood on its record.
    void showHeader(bool judgeView = true);
    // The list's optional columns under the plant's own names of them.
    void nameOptionalColumns();
    void showTree();
    void treeMachineChosen();
    void moveMachines(const QList<qint64> &ids, qint64 target);
    void buildSubtreeView();
    void showSubtreeLook(bool on);
    bool treeShown() const;
    enum class TreeMove { First, Prior, Next, Last };
    void moveInTree(TreeMove move);
    void step(bool forward);
    bool mayMoveInTree() const;

    shell::Shell &m_shell;
    // The main window may go first at the program's end.
    QPointer<shell::Shell> m_shellAlive;
    class MachineDetailTab *m_detail = nullptr;
    class MachineListTools *m_tools = nullptr;
    MachineNumbering m_numbers;
    RepairKindCleanup m_repairs;
    class MachineDiagnosticsTab *m_diagnostics = nullptr;
    MachineRegisterHeader *m_header = nullptr;
    HierarchyMove m_move;
    core::data::TableDataset *m_treeTable = nullptr; // the window's own
    MachineTreeModel *m_treeModel = nullptr;
    QTreeView *m_treeView = nullptr;
    QTabWidget *m_listTabs = nullptr;
    QAction *m_nodeDetails = nullptr;
    QAction *m_nodeDetailsOff = nullptr;
    QList<QAction *> m_structureItems; // hidden while a subtree is shown
    QAction *m_withoutRecords = nullptr;
    WithoutRecordsMark m_marks;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    std::unique_ptr<core::data::TableDataset> m_consumedParts;
    std::unique_ptr<core::data::TableDataset> m_kindDetail;
    QPointer<QObject> m_planOwner;
    CardPlan *m_plan = nullptr;
    nonstepped::RepairsTab *m_repairsTab = nullptr;
    nonstepped::NonSteppedTab *m_nonStepped = nullptr;
    nonstepped::SupplementsTab *m_supplements = nullptr;
    // Goes before the cursors it switches.
    std::unique_ptr<SubtreeView> m_subtree;
};

} // namespace machines
