#pragma once

#include "core/modules/tdm2/MaintenanceScreens.h"
#include "core/modules/tdmzak/JobScreens.h"
#include "maintenance/forms/MaintenanceRegisterPrints.h"
#include "maintenance/register/QuickPeriods.h"
#include "ui/forms/RegisterWindow.h"

#include <QPointer>

#include <functional>
#include <utility>

class QComboBox;
class QMenu;
class QTabWidget;

namespace ui::forms {
class FieldForm;
class ScreenDesigner;
} // namespace ui::forms
namespace shell {
class Shell;
}

namespace maintenance {

class MaintenanceServiceMenu;
class RecordMainTab;
class TfrmVicedenniUdr;

// The register of performed maintenance ("Provedené údržby"): the list of
// DM.fftUdrzbyAll under the user's rights with the filter lamp, stored filters
// and quick periods, its prints, exports and service runs, and the record's
// detail. One instance, kept hidden between showings. An opening with
// "machine\tkind\tnumber" stands on that record (dropping a user filter that
// hides it) and shows its detail.
class TfrmUdrzby : public ui::forms::RegisterWindow,
                   public core::modules::tdm2::MaintenanceScreens,
                   public core::modules::tdmzak::MaintenanceFilterView
{
    Q_OBJECT

public:
    using QuickItem = performed::QuickPeriods::Item;
    using Print = MaintenanceRegisterPrints::Print;

    TfrmUdrzby(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmUdrzby() override;

    // The register of the main window while it is made (it files itself in
    // the context's services), for the plan view to narrow; null before.
    static TfrmUdrzby *of(const core::AppContext &context);

    void opened(const core::ScreenCall &call) override;
    // A jump may also name a page inside "Detail" ("Profese/Prac", say): the
    // detail shows on that page.
    void jumped(core::Jump &jump) override;

    // The quick kinds and periods of the list.
    void applyQuick(QuickItem item);
    // "Druh údržby": the kinds register on the record's kind; "Karta stroje":
    // the machine register on the record's machine and its maintenance.
    void showKind();
    void showMachineCard();
    // "Přesunout aktuální opravu na jiný stroj": the machine picked, the
    // current repair moved there after a question.
    void Menu1Click();
    // An administrator's worker chooser: the records on which the chosen
    // worker has a worker row, within the list's rights.
    void cbVyberPracPropertiesChange(int index);
    QComboBox *workerChooser() const { return m_workers; }
    // "Export": "Seznam" the columns the list shows, "Soubor" every field;
    // the costs stay out for a user whose costs are hidden.
    void exportList(bool shownColumns);
    void setExportFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }

    QMenu *quickMenu() const { return m_quickMenu; }
    QMenu *printMenu() const { return m_printMenu; }
    QMenu *exportMenu() const { return m_exportMenu; }
    MaintenanceServiceMenu *serviceMenu() const { return m_serviceMenu; }
    // The detail's tabs, built now when the detail has not shown yet.
    QTabWidget *detailTabs();
    RecordMainTab *mainTab() const { return m_mainForm; }
    // "Editor formuláře" and the Insert key: the run-time designer.
    ui::forms::ScreenDesigner *designer() const { return m_designer; }
    ui::forms::DatasetGrid *grid() const { return masterGrid(); }

    // tdm2::MaintenanceScreens.
    bool registerActive() const override;
    // "Profese/Prac" or "Pracovníci" while the detail shows it.
    Tab registerTab() const override;
    bool registerMovingRecord() const override { return false; }
    // The record's end checked against its workers' work, then its
    // person-hours and costs recalculated; a row stored inside a running
    // transaction (a fill) is answered once that work is done.
    void workerRowStored() override;
    void setCostsChanged() override { m_costsChanged = true; }
    // A material row was stored since the last asking; the mark goes.
    bool takeCostsChanged() { return std::exchange(m_costsChanged, false); }
    // The stock issue of the current record's material not issued yet, a
    // slip per store, for the completion of a multi-day record.
    bool VydejViceSkladu();
    bool invoiceBreakdownRunning() const override { return false; }
    // The plan's view opened the register on its record: a completion there
    // closes the register, back to the plan. Cleared when the register hides.
    void setOpenedFromPlan(bool opened) { m_openedFromPlan = opened; }
    // The installation whose work panel ends a multi-day record: the
    // record's end run on the multi-day list's panel.
    void endOnWorkPanel();

    // tdmzak::MaintenanceFilterView: the list was unfiltered for planning or
    // a write-off.
    void clearMaintenanceFilter() override;
    UserFilter maintenanceUserFilter() const override;
    void setMaintenanceUserFilter(const QString &text) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList();
    void buildOutputs(QHBoxLayout *row, QWidget *bar);
    void buildDetail();
    // The detail's rights, lock and fixed times, at every showing once built.
    void applyDetailState();
    void applyDetailRights();
    // The detail's page of that name, when the user's rights let it show.
    void showDetailPage(const QString &name);
    void followLock();
    bool costsHidden() const;
    void hideCosts();
    void print(Print print);
    bool standOn(const QString &machine, const QString &kind, const QString &number);
    // Opened for a read-only user to complete one record: the list holds that
    // record only and its filter controls are off until the register closes.
    void lockToRecord(bool locked);

    shell::Shell &m_shell;
    QPointer<QObject> m_shellAlive;
    QMenu *m_quickMenu = nullptr;
    QComboBox *m_workers = nullptr;
    RecordMainTab *m_mainForm = nullptr; // the main tab
    ui::forms::ScreenDesigner *m_designer = nullptr;
    QMenu *m_printMenu = nullptr;
    QMenu *m_exportMenu = nullptr;
    MaintenanceServiceMenu *m_serviceMenu = nullptr;
    QTabWidget *m_detailTabs = nullptr;
    // The detail tabs this register fills; the others stay off.
    std::vector<int> m_builtTabs;
    bool m_mainAllowed = true; // by the tab rights
    // Filtered to a failure report's records by its opener; the filter goes
    // when the register is closed.
    bool m_reportFilter = false;
    bool m_oneRecord = false;
    QWidget *m_caption = nullptr;
    QWidget *m_recordCount = nullptr;
    QWidget *m_rightsNote = nullptr;
    std::function<QString()> m_chooseFile;
    bool m_costsChanged = false;
    bool m_workersPending = false;
    bool m_openedFromPlan = false;
    QPointer<TfrmVicedenniUdr> m_multiDayList; // the work panel's list, hidden
};

} // namespace maintenance
