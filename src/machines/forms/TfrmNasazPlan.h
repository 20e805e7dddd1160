#pragma once

#include "core/data/EventListeners.h"
#include "core/modules/tdmdiag/DeploymentScreen.h"
#include "ui/forms/CodeListDialog.h"

#include <QDate>

#include <memory>

class QDateEdit;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QTabWidget;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace reporting {
class StoredReport;
}
namespace shell {
class ProgressPanel;
class Shell;
} // namespace shell
namespace ui::forms {
class ListFilterButtons;
}

namespace machines {

// "Plán nasazování nástrojů": the tool deployment plan by day, its rows filled
// through the approved combinations, copied to another day, put into the
// maintenance plan and written off through the machine register, and the
// changeover types recalculated. Without the plan right the plan is read
// only; with only the responsible-worker right just the reason of
// non-deployment and the responsible worker are written, the plan read only
// again after each. While open it is the deployment screen the plan's rules
// take a new row's day from.
class TfrmNasazPlan : public ui::forms::CodeListDialog,
                      public core::modules::tdmdiag::DeploymentScreen
{
    Q_OBJECT

public:
    static inline const QString name = QStringLiteral("TfrmNasazPlan");
    static const Definition definition;

    // progress: the main window's progress panel, for the recalculation.
    TfrmNasazPlan(core::AppContext &context, const core::ScreenRegistry &screens,
                  shell::ProgressPanel *progress, QWidget *owner = nullptr);
    ~TfrmNasazPlan() override;

    // The last day chosen in the day filter or the date cell, kept until the
    // program ends.
    QDate selectedDay() const override { return lastChosenDay(); }
    static QDate &lastChosenDay();

    // The plan narrowed to one product, tool and machine (the product-tool-
    // machine list's "do plánu nasazování nástroje").
    void narrowTo(const QString &product, const QString &tool, const QString &machine);
    // The day filter of the small calendar.
    void chooseDay(QDate day);

    // "Tisky" > "Plán nasazování nástrojů": the rows as filtered and sorted.
    void printPlan();
    void copyToAnotherDay();
    void fillChangeoverTypes();
    void putIntoPlan();
    void removeFromPlan();
    void writeMaintenance();
    // The cell pickers.
    void pickProduct();
    void pickTool();
    void pickMachine();
    void pickRemovedTool();
    void pickRemovedProduct();
    void pickResponsible();
    // "Číselník nástroje": the removed tool from every tool.
    void pickRemovedToolFromAll();

    QPushButton *planButton() const { return m_planButton; }
    QMenu *planMenu() const { return m_planMenu; }
    QMenu *gridMenu() const { return m_gridMenu; }
    QTabWidget *notes() const { return m_notes; }
    QDateEdit *dayFilter() const { return m_day; }
    ui::forms::ListFilterButtons *filterButtons() const { return m_filters; }

protected:
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    // The constructor's pieces: the grid's pickers; the bar's filters, day and
    // finder, its navigation (enabled with the machines' right), prints and
    // plan menus; the grid's own menu items; the note tabs under the grid.
    void setUpGrid();
    void addFinderBar(QHBoxLayout &bar, core::data::TableDataset &rows);
    QPushButton *buildNavigation(bool enabled);
    QPushButton *buildPrints();
    void buildPlanButton();
    void buildGridMenu();
    void buildNotes(core::data::TableDataset &rows);
    core::data::TableDataset &plan() const;
    bool hasRow() const;
    // Writes for a user with only the responsible-worker right: the plan
    // opened for writing around the work and read only again after it.
    void asResponsible(const std::function<void()> &work);
    void reasonColumnEntered(bool entered);
    // A pending change posted and the plan made writable or read only.
    void setWritable(bool writable);
    // The chosen combination's average duration and, once the machine is
    // known, what follows from it.
    void takeCombination(const core::data::Dataset &chosen, bool machineKnown);
    void updateNoteCaptions();
    void openCard(const QString &machine, bool planTab);
    reporting::StoredReport *storedReport();
    QString machineChosen(const QString &caption, const QString &condition,
                          const QString &position);

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    shell::ProgressPanel *m_progress = nullptr;
    bool m_mayEdit = false;
    bool m_responsibleOnly = false;
    bool m_inReason = false;
    QPushButton *m_planButton = nullptr;
    QMenu *m_planMenu = nullptr;
    QMenu *m_gridMenu = nullptr;
    QTabWidget *m_notes = nullptr;
    QDateEdit *m_day = nullptr;
    ui::forms::ListFilterButtons *m_filters = nullptr;
    std::unique_ptr<reporting::StoredReport> m_report;
    core::data::Subscription m_dayTyped;
};

void registerDeploymentScreens(shell::Shell &shell, core::AppContext &context);

} // namespace machines
