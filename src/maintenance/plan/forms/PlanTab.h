#pragma once

#include "machines/CardPlan.h"
#include "maintenance/plan/PlanRowColours.h"
#include "maintenance/plan/WriteOffGate.h"

#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace core::modules {
class TDM;
}
namespace ui::kit {
class RowTotal;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class FieldDelegate;
class RegisterWindow;
} // namespace ui::forms

namespace machines {

class PlanPrints;
class PlanResourcesTab;
class PlanMaterialTab;

namespace plan {
}

// "Plán údržeb" of the machine register: the current machine's plan with its
// colours, the hand-moved dates, planning the machine, the jumps to the
// whole plan, the kind, the failure report and the tool movement, the prints,
// and the write-off gate every screen writes a planned item off through.
// Sub-tabs (PageControl2): "Plán", "Profese/Prac.", "Materiál".
class PlanTab : public QTabWidget, public CardPlan
{
    Q_OBJECT

public:
    // What the tab asks of the card it shows on.
    struct Host
    {
        std::function<bool()> subtreeShown;
        // The card's list filter: lit, and dropped.
        std::function<bool()> filterLit = {};
        std::function<void()> dropFilter = {};
        // The card's tree put on the machine of that ID.
        std::function<void(qint64)> selectInTree = {};
        // The card's subtree view left unless it holds that machine.
        std::function<void(const QString &machine)> leaveSubtree = {};
    };

    // The plan tab of the machine card, built now when it has not shown
    // yet; null when nothing contributes it.
    static PlanTab *of(ui::forms::RegisterWindow &card);

    PlanTab(core::AppContext &context, shell::Shell &shell, Host host, QWidget *parent = nullptr);
    ~PlanTab() override;

    ui::forms::DatasetGrid *SMDBGrid1() const { return m_grid; }
    plan::WriteOffGate &gate() { return *m_gate; }
    void writeOffCurrent(bool personalRepair) override;
    bool writeOffJobRow(const QString &argument) override;
    bool writeOffPlanRow(const QString &argument) override;
    void editField(const QString &field) override { SMDBGrid1EditButtonClick(field); }
    // The gate on a plan row of a job's work report or operation: the entry it
    // opens takes the report's values and writes the job's rows off.
    // The job's work report (workReport) gives the entry its times.
    plan::WriteOffGate::Outcome writeOffForJob(const plan::WriteOffRequest &request, int job,
                                               bool workReport);
    PlanPrints &prints() { return *m_prints; }
    QMenu *PopupMenu1() const { return m_printMenu; }

    // Handlers of the tab's buttons and menus.
    void btnSestavPlan1Click();
    // Plans the current machine again at once (the write-off gate's
    // replanning), after taking back the hand-set dates of a kind when one
    // is named, all in one transaction.
    void replanMachine(const QString &unfixKind = {});
    void LMDButton16Click();
    void SMDBGrid1DblClick() { writeOffCurrent(false); }
    void Odfixujdatumprotentodruhdrby1Click();
    void pmPlanPopup();
    void SMDBGrid1EditButtonClick(const QString &field);
    void btnUkazPohClick();
    void btnSolvanesopClick();
    // The row's failure report in the failure report register.
    void showFailureReport();

    // What a row looks like (SMDBGrid1GetCellParams).
    plan::PlanRowLook rowLook(int row) const;
    // Whether the role may move planned dates (ChangeCalPlan).
    bool mayChangeDates() const { return m_changeDates; }
    QAction *unfixAction() const { return m_unfix; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildPlanPage(QWidget *page);
    void buildPrintMenu();
    void readSettings();
    void updateButtons();
    void setPlanCaption();
    void openPlanDetail();
    bool registered(const QString &form) const;
    bool mayPlan();
    core::modules::TDM &dm() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    // The main window may go first at the program's end.
    QPointer<shell::Shell> m_shellAlive;
    Host m_host;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FieldDelegate *m_dateEditor = nullptr;
    QPushButton *m_plan = nullptr;        // btnSestavPlan
    QPushButton *m_write = nullptr;       // btnZapsat
    QPushButton *m_whole = nullptr;       // LMDButton16
    QPushButton *m_movement = nullptr;    // btnUkazPoh
    QPushButton *m_documents = nullptr;   // btnSolvanesop
    QToolButton *m_printButton = nullptr; // LMDButton15
    QMenu *m_printMenu = nullptr;         // PopupMenu1
    QMenu *m_planMenu = nullptr;          // pmPlan
    QAction *m_unfix = nullptr;
    QLabel *m_count = nullptr;
    ui::kit::RowTotal *m_planTotal = nullptr;
    PlanResourcesTab *m_people = nullptr;
    PlanMaterialTab *m_material = nullptr;
    plan::PlanColourSettings m_colours;
    bool m_changeDates = false;
    std::unique_ptr<plan::WriteOffGate> m_gate;
    // The job of the write-off writeOffForJob runs, and whether of a work report.
    std::optional<int> m_entryJob;
    bool m_entryFromReport = false;
    std::unique_ptr<PlanPrints> m_prints;
};

} // namespace machines
