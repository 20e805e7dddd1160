#pragma once

#include "core/data/EventListeners.h"
#include "maintenance/entry/EntryDocuments.h"
#include "maintenance/entry/EntrySession.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/EntryWorkers.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QPushButton;
class QTabWidget;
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
namespace ui::forms {
class DatasetGrid;
class FieldForm;
} // namespace ui::forms

namespace maintenance::entry {

// "Zápis provedené údržby": the plan row recorded as performed maintenance.
// The record was set up before the form is made (EntrySetup); showing
// completes it (EntryShow); "Uložit jako provedenou" saves it (SaveChecks,
// EntrySave, AfterCommit). The cancel is not built yet: "Zrušit" is off, and
// closing leaves the half-saved record, which the write-off gate offers to
// delete at the next entry of the row.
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
    // The bulk quick entry saves each shown record by itself.
    void UlozitTimer();
    // Steps of the save's transaction a test makes fail.
    void setSaveStepHook(std::function<void(int)> hook) { m_saveStepHook = std::move(hook); }
    ui::forms::DatasetGrid *professionGrid() const { return m_professions; }
    ui::forms::DatasetGrid *workerGrid() const { return m_workers; }

    // "Naplnění délky práce aktuálního pracovníka podle délky trvání údržby".
    void btnNaplPrac1Click();
    // The ellipsis of a worker cell (the worker list) and of a profession cell.
    void SMDBGrid1EditButtonClick(const QString &field);
    void SMDBGrid3EditButtonClick();
    // Files dropped on the form: attached only while "Dokumenty" shows.
    int filesDropped(const QStringList &paths);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QWidget *buildMainPage();
    QWidget *buildWorkersPage();
    QWidget *buildListPage(const QString &name, const QString &heading, bool tasks);
    QWidget *buildDocumentsPage();
    void applyTabSettings();
    // Param.FormEditor and Param.feZapisUdrzby: the form takes its overrides.
    bool designable() const;
    void notPerformedToggled(bool on);
    // A refused value: its editor takes the focus and shows red.
    void markRefused(const QString &field);
    void FormClose();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::services::DesktopOpener &m_opener;
    EntryState m_state;
    EntrySession m_session;
    EntryWorkers m_workerRules;
    EntryDocuments m_documents;
    bool m_shown = false;
    bool m_closed = false;
    QPointer<QTimer> m_reportTimer;
    bool m_reportTimerWasActive = false;
    QTabWidget *m_pages = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QCheckBox *m_notPerformed = nullptr;
    QCheckBox *m_mtbf = nullptr;
    ui::forms::FieldForm *m_recordFields = nullptr;
    std::function<void(int)> m_saveStepHook;
    ui::forms::DatasetGrid *m_professions = nullptr;
    ui::forms::DatasetGrid *m_workers = nullptr;
    int m_tasksTab = -1;
    // A profession keeps its code while it has workers.
    core::data::Subscription m_codeGuard;
};

} // namespace maintenance::entry
