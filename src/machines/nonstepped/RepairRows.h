#pragma once

#include "machines/nonstepped/RepairPlanning.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class ReadOnlyMode;
} // namespace core::data

namespace machines::nonstepped {

// The operations of the machine's current repair rows ("Aktuální opravy" of
// "Opravy") without widgets: preparing the rows, "do plánu ->" and "Zapsat".
// The failure reports and the main window's repair tools reach them by these
// names too, after positioning the machine and appending a row.
class RepairRows
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmStroje)

public:
    struct Hooks
    {
        // The register shows the whole subtree (rows of several machines).
        std::function<bool()> subtreeShown;
        // The register switches to "Plán údržeb" (fftPlanDetail stands on
        // the new row).
        std::function<void()> showPlan;
        // The plan tab writes its current row off (the write-off gate).
        std::function<void()> writeOff;
        // The plan view is closed when it shows.
        std::function<void()> closePlanView;
        // The report's resolve panel opened to postpone it with this line
        // of its note; empty: no offer.
        std::function<void(int report, const QString &memo)> postponeReport;
        // The role may plan repairs (Rights.OpravaDoPlan).
        std::function<bool()> mayPlan;
    };

    RepairRows(core::data::DataModules &modules, core::Prompt &prompt,
               core::data::ReadOnlyMode *readOnly, Hooks hooks);

    // The repair rows of the machine (of the subtree, by the view's own
    // condition) and the data the tab works with, opened.
    void TabSheet22Show();
    // Nothing may be written on the machine (Stroje.JeBezZapisu).
    bool withoutRecords() const;
    bool mayPlan() const { return m_hooks.mayPlan && m_hooks.mayPlan(); }

    // "do plánu ->": the current row planned after a question; true when
    // planned. fromCalendar: the failure report plans it from the plan
    // calendar (no question, no postpone offer).
    bool btnOpravaPlanClick(bool fromCalendar = false);
    // "Zapsat": planned, then written off through the plan tab's gate.
    void btnOpravaZapisClick();

    // The kinds picker of the current row (grdOpravyEditButtonClick on the
    // kind): false, after telling the user, when nothing may be written on
    // the machine. assigned: the machine's assigned repair kinds the picker
    // is narrowed to (a row without a kind only); current: the row's kind.
    struct KindOffer
    {
        QString current;
        QStringList assigned;
    };
    std::optional<KindOffer> kindOffer();
    // The picker closed (accepted: with OK) standing on chosen: the rights
    // to both kinds, a planned old kind, the row filled from the kind (left
    // in edit); a calendar kind is written at once by a role that may not
    // plan repairs.
    void kindChosen(bool accepted, const QString &chosen);

private:
    enum class Ask { Plan, Write };
    // The checks before planning; false when refused or declined.
    bool ready(Ask ask, bool fromCalendar);
    bool onRowsMachine();
    std::optional<PlannedRepair> planCurrent();
    void offerPostponing(const PlannedRepair &planned);
    void cancelInsert();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::data::ReadOnlyMode *m_readOnly;
    Hooks m_hooks;
    RepairPlanning m_planning;
};

} // namespace machines::nonstepped
