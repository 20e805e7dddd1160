#pragma once

#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/detail/EntryHeaderLinks.h"
#include "maintenance/entry/detail/EntryRepairTypes.h"
#include "maintenance/entry/detail/EntryTimes.h"
#include "maintenance/entry/detail/WorkerPatterns.h"
#include "maintenance/entry/followups/DiagnosticsReading.h"
#include "maintenance/entry/workers/PersonHourSums.h"

#include <QCoreApplication>
#include <QScrollArea>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QTextEdit;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class FieldEditor;
class FieldForm;
} // namespace ui::forms

namespace maintenance::entry {

// The entry's tab "Hlavní": the record's fields with their pickers (repair
// types, report, module, downtime type, partner, cost centre), the downtime
// tools, the new report, "Neprovedená?", "naplnit do MTBF", "SAP?", the fill
// of the user as a worker and the cost recalculation.
class EntryMainPage : public QScrollArea
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // The kind's description is a tab of its own the note copies from;
    // workersFilled runs when the user filled in himself from the button.
    EntryMainPage(core::AppContext &context, shell::Shell &shell, const EntryState &state,
                  QTextEdit &kindDescription, std::function<void()> workersFilled, QWidget *parent);

    QCheckBox *notPerformedBox() const { return m_notPerformed; }
    QCheckBox *mtbfBox() const { return m_mtbf; }
    // The linked report's author, by full name.
    QLabel *reportAuthor() const { return m_reportAuthor; }
    void showReportAuthor();
    // The MTBF box as the kind or the downtime type decides; unchanged on none.
    void showMtbf(const std::optional<bool> &on);
    // The start date's caption as the form shows it (language, overrides).
    QString startCaption() const;
    // A refused value: its editor takes the focus and shows red.
    void markRefused(const QString &field);
    // Whether the user changed the diagnostic state, for the save's diary.
    const followups::DiagnosticsReading::Tracking &stateTracking() const { return m_stateTracking; }

    // The button of a repair-type edit (levels 1 to 7) and its Delete key.
    void pickRepairType(int level);
    void repairTypeDeleted(int level);
    // The header's pickers: the failure report, the module, the downtime
    // type, the partner; and their Delete keys.
    void pickReport();
    // "Nové hlášení": a new failure report for the record's machine.
    void btnNewHlasClick();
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
    // "kopie do prostoje", the two items of "F", "Další prostoje", "SAP?".
    void copyToDowntime();
    void downtimeStartFromReport(bool fromEntry);
    void furtherDowntimes();
    void sapClicked(bool ticked);
    // "Naplnit mne jako pracovníka" (from the button: then "Pracovníci" shows).
    void fillMe(bool fromButton = true);
    // "Přepočet".
    void btnPrepocetClick();

private:
    QWidget *buildRepairTypes(QWidget *parent);
    QWidget *buildHeaderLinks(QWidget *parent);
    QWidget *buildDowntimeTools(QWidget *parent);
    void buildFlags(QBoxLayout *column, QWidget *page);
    // An editor of the record with a picker button and a Delete key.
    QWidget *codeRow(QWidget *parent, const QString &field, const QString &editName,
                     std::function<void()> pick, std::function<void()> deleted);
    // The handler runs after the editor has written what was typed.
    void whenLeft(const QString &field, std::function<void()> handler);
    void watchStartDate();
    // The diagnostic state's edit tells whether the user changed the state.
    void watchStateEdit();
    void notPerformedToggled(bool on);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    const EntryState &m_state;
    QTextEdit &m_kindDescription;
    std::function<void()> m_workersFilled;
    EntryTimes m_times;
    EntryRepairTypes m_repairTypes;
    EntryHeaderLinks m_links;
    EntryWorkers m_workerRules;
    WorkerPatterns m_patterns;
    PersonHourSums m_sums;
    followups::DiagnosticsReading::Tracking m_stateTracking;
    ui::forms::FieldForm *m_recordFields = nullptr;
    std::vector<ui::forms::FieldEditor *> m_linkEditors;
    QCheckBox *m_notPerformed = nullptr;
    QCheckBox *m_mtbf = nullptr;
    QLabel *m_reportAuthor = nullptr;
};

} // namespace maintenance::entry
