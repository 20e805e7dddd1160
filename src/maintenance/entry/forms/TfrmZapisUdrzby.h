#pragma once

#include "core/data/EventListeners.h"
#include "maintenance/entry/EntryDocuments.h"
#include "maintenance/entry/EntrySession.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/detail/EntryHeaderLinks.h"
#include "maintenance/entry/detail/EntryRepairTypes.h"
#include "maintenance/entry/detail/EntryTasks.h"
#include "maintenance/entry/detail/EntryTimes.h"
#include "maintenance/entry/detail/WorkerPatterns.h"
#include "maintenance/entry/followups/EntryCancel.h"
#include "maintenance/entry/followups/DiagnosticsReading.h"
#include "maintenance/entry/followups/SaneScanner.h"
#include "maintenance/entry/save/AfterCommit.h"
#include "maintenance/entry/save/EntrySteps.h"
#include "maintenance/entry/material/ReaderMaterialInput.h"
#include "maintenance/entry/workers/PersonHourSums.h"
#include "maintenance/entry/workers/WorkDurationFill.h"
#include "maintenance/entry/workers/WorkerRowEditing.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace shell {
class Shell;
}
namespace core::requests {
struct WorkerPickerRequest;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
class FieldEditor;
class FieldForm;
} // namespace ui::forms
namespace maintenance::forms {
class KindTaskPicture;
}

namespace maintenance::entry {

class EwoPage;
class InvoiceLinesPage;
class PmCardPage;

// "Zápis provedené údržby": the plan row recorded as performed maintenance.
// The record was set up before the form is made (EntrySetup); showing
// completes it (EntryShow); "Uložit jako provedenou" saves it (SaveChecks,
// EntrySave, AfterCommit); "Zrušit zápis" takes it back (EntryCancel).
// Closing otherwise leaves the half-saved record, which the write-off gate
// offers to delete at the next entry of the row.
class TfrmZapisUdrzby : public QDialog
{
    Q_OBJECT

public:
    TfrmZapisUdrzby(core::AppContext &context, shell::Shell &shell,
                    core::services::DesktopOpener &opener, EntryState state,
                    QWidget *owner = nullptr);
    ~TfrmZapisUdrzby() override;

    // Registers the entry under "TfrmZapisUdrzby": the set-up of the plan row
    // current in TDM::fftPlanDetail, then the form, modally.
    static void registerScreen(shell::Shell &shell, core::AppContext &context);

    const EntryState &state() const { return m_state; }
    QTabWidget *pages() const { return m_pages; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QCheckBox *notPerformedBox() const { return m_notPerformed; }
    QCheckBox *mtbfBox() const { return m_mtbf; }

    // "Uložit jako provedenou": the checks, the transaction, the follow-ups;
    // the form closes once the record is saved. True when it was.
    bool BitBtn5Click();
    // "Zrušit zápis"; the re-login cancels without its questions. True when
    // the record was taken back; the form closes unless it stays open.
    bool BitBtn4Click(EntryCancel::Trigger trigger = EntryCancel::Trigger::Button);
    // Runs inside the cancel's transaction before its commit (tests).
    void setCancelHook(std::function<void()> hook) { m_cancelHook = std::move(hook); }
    // The bulk quick entry saves each shown record by itself.
    void UlozitTimer();
    // Steps of the save's transaction a test makes fail.
    void setSaveStepHook(std::function<void(int)> hook) { m_saveStepHook = std::move(hook); }
    ui::forms::DatasetGrid *professionGrid() const { return m_professions; }
    ui::forms::DatasetGrid *workerGrid() const { return m_workers; }
    // "Pracovníci": all worker rows of the record.
    ui::forms::DatasetGrid *allWorkersGrid() const { return m_allWorkers; }

    // "Naplnění délky práce aktuálního pracovníka podle délky trvání údržby".
    void btnNaplPrac1Click();
    // The ellipsis of a worker cell (the worker list) and of a profession cell.
    void SMDBGrid1EditButtonClick(const QString &field);
    void SMDBGrid3EditButtonClick();
    // The ellipsis of a cell of "Pracovníci": the worker, work type,
    // surcharge and VAT rate.
    void SMDBGrid8EditButtonClick(const QString &field);
    // The fill buttons ("Profese/Prac": all professions; "Pracovníci": every
    // worker once, the current row), "SUM 1", "SUM 2", "Přepočet".
    void fillByDuration(WorkDurationFill::Rows rows);
    void btnSum1Click(bool ask = true);
    void btnSum2Click();
    void btnPrepocetClick();
    // The material tab's reader: the button, a key released in its field,
    // leaving the field; the popup item for rows of quantity 0.
    void btnScannerClick();
    // "Materiál" shown: the grid takes the keys, or the reader starts where
    // the installation keeps it.
    void TabSheet3Show();
    void readerKeyReleased(int key);
    void readerLeft();
    void TalvikDelClick();
    QPlainTextEdit *readerField() const { return m_readerField; }
    // Files dropped on the form: attached only while "Dokumenty" shows.
    int filesDropped(const QStringList &paths);

    // The main tab's editors, by what happens.
    // The button of a repair-type edit (levels 1 to 7) and its Delete key.
    void pickRepairType(int level);
    void repairTypeDeleted(int level);
    // The header's pickers: the failure report, the module, the downtime
    // type, the partner; and their Delete keys.
    void pickReport();
    // "Nové hlášení": a new failure report for the record's machine.
    void btnNewHlasClick();
    // The linked report's author, by full name.
    QLabel *reportAuthor() const { return m_reportAuthor; }
    void pickModule();
    void pickDowntimeType();
    void pickPartner();
    void linkDeleted(const QString &field);
    // Leaving the work interval's end date or times, the downtime's dates or
    // times, the start date, a minutes editor, the note.
    void workIntervalLeft();
    void downtimeLeft();
    void startDateLeft();
    void minutesLeft(bool downtime);
    void noteLeft();
    // "zkopírovat popis údržby": the kind's description into the note at
    // its caret (and onto the clipboard).
    void lPrihlUISClick();
    QTextEdit *kindDescription() const { return m_kindDescription; }
    // "kopie do prostoje", "Kopie do prostoje" of the current worker, the
    // two items of "F", "Další prostoje", "SAP?".
    void copyToDowntime();
    void copyWorkerToDowntime();
    void downtimeStartFromReport(bool fromEntry);
    void furtherDowntimes();
    void sapClicked(bool ticked);
    // "Naplnit mne jako pracovníka" (from the button: then "Pracovníci"
    // shows), "Naplnit dle vzoru", "Nastavit vzor".
    void fillMe(bool fromButton = true);
    void fillFromPattern();
    void setPattern();
    // "Úkony": the ellipsis of a task's code or report, a click on its photo.
    void pickTasks();
    void pickTaskReport();
    void showTaskPhoto();
    ui::forms::DatasetGrid *taskGrid() const { return m_taskGrid; }
    QWidget *taskPhoto() const;
    // The tabs "EWO" (hidden until the save asks for the analysis) and "PM
    // karta" (repairs of one installation).
    EwoPage *ewoPage() const { return m_ewoPage; }
    PmCardPage *pmCardPage() const { return m_pmCardPage; }
    InvoiceLinesPage *invoiceLinesPage() const { return m_invoiceLines; }
    // Shows "EWO" and brings it to the front.
    void showEwoPage();
    // The sketch's scanner (SANE unless replaced).
    void setScanner(followups::ScannerSource &scanner);
    // The owner of a countermeasure picked in the workers list.
    std::optional<std::pair<QString, QString>> VyberOdpovednehoEWO();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QWidget *buildMainPage();
    QWidget *buildWorkersPage();
    QWidget *buildAllWorkersPage();
    // Moving between "Profese/Prac" and "Pracovníci": the rows written on
    // one are read again on the other, and the same worker stays current.
    void tabChanged(int index);
    // The PM card's tab: asked for on the first visit, checked on leaving;
    // false when the change was taken back or turned to "Hlavní".
    bool pageGuards(int index);
    QWidget *buildListPage(const QString &name, const QString &heading, bool tasks);
    QWidget *buildDocumentsPage();
    QWidget *buildRepairTypes(QWidget *parent);
    QWidget *buildHeaderLinks(QWidget *parent);
    QWidget *buildDowntimeTools(QWidget *parent);
    void buildTaskTools(QBoxLayout *column, QWidget *page);
    void buildReaderTools(QBoxLayout *column, QWidget *page, QWidget *materialGrid);
    // An editor of the record with a picker button and a Delete key.
    QWidget *codeRow(QWidget *parent, const QString &field, const QString &editName,
                     std::function<void()> pick, std::function<void()> deleted);
    // The handler runs after the editor has written what was typed.
    void whenLeft(const QString &field, std::function<void()> handler);
    // The diagnostic state's edit tells whether the user changed the state.
    void watchStateEdit();
    // The save's postings to the failure reports and the diagnostics diary.
    void addPostings(AfterCommit::Hooks &hooks);
    // A step another area owns, as an after-commit hook; empty when unfilled.
    std::function<void()> ownedStep(EntrySteps::Step EntrySteps::*step);
    void runStep(EntrySteps::Step EntrySteps::*step);
    void showMtbf(const std::optional<bool> &on);
    // The worker picker opened with request: the chosen personal numbers,
    // none when it closed otherwise.
    QList<quint32> pickWorkers(const core::requests::WorkerPickerRequest &request);
    // The worker picker's request with the user's input filter of the workers.
    core::requests::WorkerPickerRequest inputWorkerRequest() const;
    // A screen another part of the program registers; false when it is not.
    bool registered(const QString &name) const;
    void applyTabSettings();
    // Param.FormEditor and Param.feZapisUdrzby: the form takes its overrides.
    bool designable() const;
    void notPerformedToggled(bool on);
    // A refused value: its editor takes the focus and shows red.
    void markRefused(const QString &field);
    void FormClose();
    void showReportAuthor();
    // The start date's caption as the form shows it (language, overrides).
    QString startCaption() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::services::DesktopOpener &m_opener;
    EntryState m_state;
    EntrySession m_session;
    EntryWorkers m_workerRules;
    EntryDocuments m_documents;
    EntryTimes m_times;
    EntryRepairTypes m_repairTypes;
    EntryHeaderLinks m_links;
    WorkerPatterns m_patterns;
    WorkDurationFill m_durationFill;
    PersonHourSums m_sums;
    WorkerRowEditing m_rowEditing;
    ReaderMaterialInput m_reader;
    ReaderMaterialInput::Settings m_readerSettings;
    QPlainTextEdit *m_readerField = nullptr;
    EntryTasks m_tasks;
    bool m_shown = false;
    bool m_closed = false;
    bool m_cancelled = false;
    std::function<void()> m_cancelHook;
    QPointer<QTimer> m_reportTimer;
    bool m_reportTimerWasActive = false;
    QTabWidget *m_pages = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QCheckBox *m_notPerformed = nullptr;
    QCheckBox *m_mtbf = nullptr;
    QTextEdit *m_kindDescription = nullptr;
    ui::forms::FieldForm *m_recordFields = nullptr;
    std::function<void(int)> m_saveStepHook;
    ui::forms::DatasetGrid *m_professions = nullptr;
    ui::forms::DatasetGrid *m_workers = nullptr;
    ui::forms::DatasetGrid *m_allWorkers = nullptr;
    int m_allWorkersTab = -1;
    int m_lastTab = 0;
    int m_tasksTab = -1;
    ui::forms::DatasetGrid *m_taskGrid = nullptr;
    forms::KindTaskPicture *m_photo = nullptr;
    std::vector<ui::forms::FieldEditor *> m_linkEditors;
    // A profession keeps its code while it has workers.
    core::data::Subscription m_codeGuard;
    followups::DiagnosticsReading::Tracking m_stateTracking;
    followups::SaneScanner m_saneScanner;
    EwoPage *m_ewoPage = nullptr;
    PmCardPage *m_pmCardPage = nullptr;
    InvoiceLinesPage *m_invoiceLines = nullptr;
    QLabel *m_reportAuthor = nullptr;
};

} // namespace maintenance::entry
