#pragma once

#include "maintenance/entry/EntrySession.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/followups/EntryCancel.h"
#include "maintenance/entry/followups/SaneScanner.h"
#include "maintenance/entry/forms/EntryWorkerTools.h"
#include "maintenance/entry/save/AfterCommit.h"
#include "maintenance/entry/save/EntrySteps.h"
#include "maintenance/entry/workers/PersonHourSums.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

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
namespace core::services {
class DesktopOpener;
}

namespace maintenance::entry {

class EntryAllWorkersPage;
class EntryDocumentsPage;
class EntryMainPage;
class EntryMaterialPage;
class EntryTasksPage;
class EntryWorkersPage;
class EwoPage;
class InvoiceLinesPage;
class PmCardPage;

// "Zápis provedené údržby": the plan row recorded as performed maintenance.
// The record was set up before the form is made (EntrySetup); showing
// completes it (EntryShow); "Uložit jako provedenou" saves it (SaveChecks,
// EntrySave, AfterCommit); "Zrušit zápis" takes it back (EntryCancel).
// Closing otherwise leaves the half-saved record, which the write-off gate
// offers to delete at the next entry of the row. Each tab is a page of its
// own; the form keeps what runs across them: the save, the cancel, the moves
// between tabs, the user's tab rights and the files dropped.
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
    // Files dropped on the form: attached only while "Dokumenty" shows.
    int filesDropped(const QStringList &paths);

    // The kind's description, a tab of its own.
    QTextEdit *kindDescription() const { return m_kindDescription; }
    // The tabs, each a page of its own: "Hlavní", "Profese/Prac",
    // "Pracovníci", "Materiál", "Dokumenty", "Externí faktury", "Úkony",
    // "EWO" (hidden until the save asks for the analysis) and "PM karta"
    // (repairs of one installation).
    EntryMainPage *mainPage() const { return m_mainPage; }
    EntryWorkersPage *workersPage() const { return m_workersPage; }
    EntryAllWorkersPage *allWorkersPage() const { return m_allWorkersPage; }
    EntryMaterialPage *materialPage() const { return m_materialPage; }
    EntryDocumentsPage *documentsPage() const { return m_documentsPage; }
    EntryTasksPage *tasksPage() const { return m_tasksPage; }
    EwoPage *ewoPage() const { return m_ewoPage; }
    PmCardPage *pmCardPage() const { return m_pmCardPage; }
    InvoiceLinesPage *invoiceLinesPage() const { return m_invoiceLines; }
    // Shows "EWO" and brings it to the front.
    void showEwoPage();
    // The sketch's scanner (SANE unless replaced).
    void setScanner(followups::ScannerSource &scanner);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void addPages();
    // Moving between "Profese/Prac" and "Pracovníci": the rows written on
    // one are read again on the other, and the same worker stays current.
    void tabChanged(int index);
    // The PM card's tab: asked for on the first visit, checked on leaving;
    // false when the change was taken back or turned to "Hlavní".
    bool pageGuards(int index);
    // The save's postings to the failure reports and the diagnostics diary.
    void addPostings(AfterCommit::Hooks &hooks);
    // A step another area owns, as an after-commit hook; empty when unfilled.
    std::function<void()> ownedStep(EntrySteps::Step EntrySteps::*step);
    void runStep(EntrySteps::Step EntrySteps::*step);
    // A screen another part of the program registers; false when it is not.
    bool registered(const QString &name) const;
    void applyTabSettings();
    // Param.FormEditor and Param.feZapisUdrzby: the form takes its overrides.
    bool designable() const;
    // A refused value: "Hlavní" shows and its editor takes the focus, red.
    void markRefused(const QString &field);
    void FormClose();
    // The start date's caption as "Hlavní" shows it (language, overrides).
    QString startCaption() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::services::DesktopOpener &m_opener;
    EntryState m_state;
    EntrySession m_session;
    PersonHourSums m_sums;
    EntryWorkerTools m_workerTools;
    bool m_shown = false;
    bool m_closed = false;
    bool m_cancelled = false;
    std::function<void()> m_cancelHook;
    QPointer<QTimer> m_reportTimer;
    bool m_reportTimerWasActive = false;
    QTabWidget *m_pages = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QTextEdit *m_kindDescription = nullptr;
    std::function<void(int)> m_saveStepHook;
    int m_allWorkersTab = -1;
    int m_lastTab = 0;
    int m_tasksTab = -1;
    followups::SaneScanner m_saneScanner;
    EntryMainPage *m_mainPage = nullptr;
    EntryWorkersPage *m_workersPage = nullptr;
    EntryAllWorkersPage *m_allWorkersPage = nullptr;
    EntryMaterialPage *m_materialPage = nullptr;
    EntryDocumentsPage *m_documentsPage = nullptr;
    EntryTasksPage *m_tasksPage = nullptr;
    EwoPage *m_ewoPage = nullptr;
    PmCardPage *m_pmCardPage = nullptr;
    InvoiceLinesPage *m_invoiceLines = nullptr;
};

} // namespace maintenance::entry
