#pragma once

#include "maintenance/plan/PlanRowColours.h"
#include "maintenance/planview/PlanQuickFilters.h"
#include "maintenance/planview/PlanRowActions.h"
#include "ui/forms/RegisterWindow.h"

#include <QDate>
#include <QPointer>
#include <QSet>

#include <optional>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDM;
}
namespace core::services {
class DesktopOpener;
}
namespace shell {
class Shell;
}

namespace maintenance {

class PlanPrintMenus;
namespace forms {
class PlanCalendarPage;
class PlanCalendarTab;
class PlanMultiDayPage;
class PlanMultiDayTab;
class PlanPersonalTab;
class PlanQuickMarksMenu;
class PlanShutdownsTab;
} // namespace forms

// "Plán údržeb / odstávek": the whole maintenance plan (TDM.fftPlan) as a
// list with its colours, filters, quick write-off marks and the row's
// write-off, machine card, kind, failure report and job; the row's detail and
// its kind's documents. One instance, kept hidden between showings. An
// opening with "machine\tkind\tPC" stands on that row.
class TfrmPlan : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmPlan(core::AppContext &context, shell::Shell &shell, core::services::DesktopOpener &opener,
             QWidget *owner = nullptr);
    ~TfrmPlan() override;

    // The work permits' choice of plan rows: the argument that opens the
    // view in it, its OK (the ticked rows stay in the grid for the caller),
    // without the buttons and the menu items that act on rows.
    static inline const QString selectionArgument = QStringLiteral("Povolenky");
    void setSelectionMode(bool selecting);
    bool selectionMode() const { return m_selecting; }
    // The rows a new work permit is for: the view closed if showing, then
    // shown modally on the rows free to write (on no report, next to write,
    // not skipped), standing on standOn; the ticked rows, else the current
    // one, or nothing without OK. The list is back on its base filter after.
    std::optional<QList<planview::PlanKey>>
    pickPermitRows(const std::optional<planview::PlanKey> &standOn);
    // The row's maintenance entry through the machine register (as "Zapsat").
    void writeOffRow(const planview::PlanKey &row);
    // "Povolenka": a new work permit from the plan, standing on this row
    // (planview::permitsFromPlanName).
    void PovolenkaClick();

    void opened(const core::ScreenCall &call) override;

    // The description of the list's filter the prints show (FiltrPlanPopis);
    // empty while the list shows its base filter.
    QString FiltrPlanPopis() const;

    // The list's buttons and menus.
    void btnZapsatClick();
    void LMDButton5Click();
    // "SOP/SMP": the row's kind in the kinds register on its documents.
    void btnSolvanesopClick();
    // "Najít" (Ctrl+F in the list).
    void findInList();
    void quickFilter(planview::PlanQuickFilters::Item item);
    // The list shows only the rows a worker is planned on (PlanPrac).
    void FiltrPracovnika(quint32 worker);
    void LMDButton3Click();
    void Dozakzek1Click();
    void KerritvytvoritHlasClick();
    void SMDBGrid1EditButtonClick(const QString &field);
    void TimerRefreshTimer();
    void showTotals();

    // What a row looks like (SMDBGrid1GetCellParams).
    machines::plan::PlanRowLook rowLook(int row) const;
    // The calendar tab, built when first shown.
    forms::PlanCalendarTab *calendar() const;
    forms::PlanShutdownsTab *shutdowns() const { return m_shutdowns; }
    forms::PlanPersonalTab *personalPlan() const { return m_personal; }
    forms::PlanMultiDayTab *multiDay() const;
    // "Zaplánovat opravu" asked for a repair on this day (ZaplanovaniOpravy);
    // cleared when the view closes.
    std::optional<QDate> ZaplanovaniOpravy() const;
    QAction *markPrintedAction() const { return m_markPrinted; }
    QMenu *marksMenu() const;
    // The print and export drop-downs (the calendar prints the current work
    // order through them too).
    PlanPrintMenus *printMenus() const { return m_printMenus; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildList();
    // The list's row menu: its items below the grid's own.
    void buildRowMenu(ui::forms::DatasetGrid &grid);
    void buildDetail();
    void buildDocuments();
    void buildSideTab(QWidget *page);
    void tabLeft(QWidget *page);
    void tabShown(QWidget *page);
    void readSettings();
    void backToBaseFilter();
    void afterFilter();
    void publishFilter();
    planview::PlanRowActions::MachineRegister machineRegister();
    // The machine register made (hidden when it is not shown); false without it.
    bool machineRegisterMade();
    bool hasRight(const QString &right) const;
    // Param.AdrKod is among the installation codes of a workstation setting.
    bool installationIn(const QString &settingKey) const;
    bool locateRow(const planview::PlanKey &key);
    core::modules::TDM &dm() const;

    shell::Shell &m_shell;
    QPointer<shell::Shell> m_shellAlive;
    core::services::DesktopOpener &m_opener;
    planview::PlanRowActions m_actions;
    machines::plan::PlanColourSettings m_colours;
    QSet<QString> m_kindsWithDocuments;
    bool m_changeDates = false;
    bool m_detailBuilt = false;
    bool m_documentsBuilt = false;
    bool m_totalsShown = false; // the footer's sums, asked for since the last showing
    QDate m_stamp;
    // The quick filter last applied, while it is the list's user filter.
    QString m_quickFilter;
    QString m_quickDescription;
    QTimer *m_timer = nullptr;
    QPushButton *m_writeOff = nullptr;
    QPushButton *m_card = nullptr;
    QPushButton *m_sop = nullptr;
    QPushButton *m_exceptions = nullptr;
    QAction *m_markPrinted = nullptr;
    QPushButton *m_quickButton = nullptr;
    QAction *m_currentMonth = nullptr;
    QAction *m_nextMonth = nullptr;
    forms::PlanQuickMarksMenu *m_quickMarks = nullptr;
    QList<QAction *> m_rowItems; // hidden while the work permits choose
    QPushButton *m_selectOk = nullptr;
    PlanPrintMenus *m_printMenus = nullptr;
    bool m_selecting = false;
    core::data::TableDataset *m_documents = nullptr; // the window's own
    forms::PlanCalendarPage *m_calendar = nullptr;
    forms::PlanShutdownsTab *m_shutdowns = nullptr;
    forms::PlanPersonalTab *m_personal = nullptr;
    forms::PlanMultiDayPage *m_multiDay = nullptr;
    QPointer<QWidget> m_shownPage;
};

} // namespace maintenance
