#pragma once

#include "core/data/EventListeners.h"
#include "core/modules/tdmzak/JobScreens.h"
#include "ui/forms/RegisterWindow.h"

#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core {
class ScreenRegistry;
}
namespace core::modules {
class TDMzak;
}
namespace core::services {
class DesktopOpener;
}
namespace shell {
class ProgressPanel;
}
namespace ui::forms {
class DatasetGrid;
class ScreenDesigner;
class TDBFinderEdit;
} // namespace ui::forms
namespace jobs {
class JobFromReportStart;
class JobGridRules;
class SeriesRights;
} // namespace jobs

namespace jobs::forms {

class JobDocumentsTab;
class JobLowerGrids;
class JobPickers;
struct NormCopy;

// "Zakázky": the production jobs of TDMzak with their sub-assemblies,
// material, operations and work reports, declared on the register piece and
// shown modally, a new window for each opening, on the last job. The list
// shows the jobs of the opener's base filter (FiltrZakH) with the user's
// filter on top, always within the user's series rights. The window takes
// the jobs module's check-date note.
class TfrmZakazky : public ui::forms::RegisterWindow, public core::modules::tdmzak::JobNoteView
{
    Q_OBJECT

public:
    TfrmZakazky(core::AppContext &context, const core::ScreenRegistry &screens, NormCopy &normCopy,
                core::services::DesktopOpener &opener, shell::ProgressPanel *progress,
                bool fromMenu, QWidget *owner = nullptr);
    ~TfrmZakazky() override;

    ui::forms::DatasetGrid *listGrid() const { return m_list; }
    ui::forms::DatasetGrid *rowsGrid() const;
    ui::forms::DatasetGrid *materialGrid() const;
    ui::forms::DatasetGrid *operationsGrid() const;
    ui::forms::DatasetGrid *reportsGrid() const;
    // The tabs built on first showing, built now when not yet.
    QPlainTextEdit *noteInput();
    JobDocumentsTab *documentsTab();
    JobPickers *pickers() const { return m_pickers; }
    ui::forms::ScreenDesigner *designer() const { return m_designer; }

    // tdmzak::JobNoteView
    void showCheckNote(const QStringList &lines) override;

    // "Hromadný přepočet"; cancelled() is asked before each job (Esc held).
    void massRollUp(const std::function<bool()> &cancelled = {});
    // "Kontrola konzistence" of the job tables into the log window.
    void checkConsistency();
    // "Export WeekPlan.xls": the listed jobs by due week into a workbook,
    // opened afterwards.
    void exportWeekPlan();
    // Where the week plan goes (empty: nothing written) and how it opens;
    // tests replace them.
    std::function<QString()> chooseWeekPlanFile;
    std::function<void(const QString &)> openWeekPlan;
    // "Export": the list's columns to Excel.
    void exportList();
    // The header navigator's refresh: the current row, then the job, rolled up.
    void rollUpJob();
    // "Přidat do pozn."
    void appendNote();
    // Posts whatever of the job is being edited, header first.
    void UlozitZmeny();
    // "Ukončena?" clicked: finishes or re-opens the job as stored.
    void toggleFinished();
    // "Do plánu" clicked: the flag turned and saved; it needs the machine.
    void toggleToPlan();
    // The operations' "Zaplánovat operaci" and "Zaplánovat všechny operace".
    void planOperation();
    void planAllOperations();
    // "Default plán": the operation type's default worker's report.
    void addDefaultWorkReport();
    // "Výdejka": the sub-assembly's open material on a stock issue slip,
    // marked issued when the slip is fixed.
    void issueMaterial();
    // "Vystavení objednávky": a purchase order for the current sub-assembly.
    void orderSubAssembly();
    // "Objednávka": the order register on the order numbered as the job.
    void showJobOrder();
    // A state chosen in "Stav": the report's resolution type, the tool movement.
    void stateChosen();
    // The "Norma" button: the job built from the norm chosen in "Normy".
    void chooseNorm();
    // "Uložit zakázku jako normu", then the norm shown.
    void saveAsNorm();
    // "Přepočet norem": the norms from the listed finished jobs, then the
    // norms shown.
    void rebuildNorms();
    // The machine of the job chosen in the machine and tool picker.
    void chooseMachine();
    // The drawing-number cell's button: a norm sub-assembly chosen in
    // "Normy" (copy mode) copied into the current row.
    void copyFromNorm();
    // A new job for a failure report, started at once; the report is
    // postponed when the register closes with the job saved.
    void startFromFailureReport(std::unique_ptr<JobFromReportStart> start);
    // An opener's job (its CisZak, optionally a tab and the drawing of its
    // sub-assembly) made current; one the list does not hold (filtered out by
    // the series rights, gone) leaves the list where it is.
    void standOnJob(const QString &job);
    // A window that stays beside the register while it shows (the quick
    // entry of work reports or material); it goes with the register.
    void showBeside(QWidget *window);
    QWidget *beside() const { return m_beside; }

public Q_SLOTS:
    void accept() override;
    void reject() override;

protected:
    // The finished box changes only through toggleFinished().
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::modules::TDMzak &dm() const;
    void openData();
    void repairWorkReportLinks();
    void applyFilterRights();
    void buildDetail();
    void buildList();
    void buildNote(QWidget &on);
    QPushButton *buildPrintButton(QWidget *parent);
    void finishFromReport();

    const core::ScreenRegistry &m_screens;
    NormCopy &m_normCopy;
    shell::ProgressPanel *m_progress;
    core::modules::tdmzak::JobNoteView *m_pluggedBefore = nullptr;
    std::shared_ptr<SeriesRights> m_rights;
    std::unique_ptr<JobGridRules> m_gridRules;
    std::vector<core::data::Subscription> m_subscriptions;
    bool m_writingPartner = false;
    ui::forms::DatasetGrid *m_list = nullptr;
    JobLowerGrids *m_lower = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QWidget *m_finishedBox = nullptr;
    QWidget *m_toPlanBox = nullptr;
    QWidget *m_beside = nullptr;
    QPlainTextEdit *m_noteInput = nullptr;
    JobDocumentsTab *m_documents = nullptr;
    ui::forms::ScreenDesigner *m_designer = nullptr;
    JobPickers *m_pickers = nullptr;
    std::unique_ptr<JobFromReportStart> m_fromReport;
};

} // namespace jobs::forms
