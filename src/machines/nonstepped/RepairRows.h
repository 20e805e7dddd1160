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
        // The plan tab writes its current row off (the write-off gate), as
        // the toolbar's personal repair when marked so.
        std::function<void(bool personalRepair)> writeOff;
        // The plan view is closed when it shows.
        std::function<void()> closePlanView;
        // The report's resolve panel opened to postpone it with this line
        // of its note; empty: no offer.
        std::function<void(int report, const QString &memo)> postponeReport;
        // The role may plan repairs (Rights.OpravaDoPlan).
        std::function<bool()> mayPlan;
        // The product's help page on the personal repair.
        std::function<void()> openPersonalRepairHelp;
    };

    RepairRows(core::data::DataModules &modules, core::Prompt &prompt,
               core::data::ReadOnlyMode *readOnly, Hooks hooks);

    // The repair rows of the machine (of the subtree, by the view's own
    // condition) and the data the tab works with, opened; a read-only user
    // who may write repairs from reports (HlasZapOpr) may write the rows
    // while the tab shows.
    void TabSheet22Show();
    // A new row cancelled, an edited one posted; the rows read-only again
    // for that user.
    void TabSheet22Hide();
    // Nothing may be written on the machine (Stroje.JeBezZapisu).
    bool withoutRecords() const;
    bool mayPlan() const { return m_hooks.mayPlan && m_hooks.mayPlan(); }

    // "do plánu ->": the current row planned after a question; true when
    // planned. fromCalendar: the failure report plans it from the plan
    // calendar (no question, no postpone offer).
    bool btnOpravaPlanClick(bool fromCalendar = false);
    // "Zapsat": planned, then written off through the plan tab's gate.
    void btnOpravaZapisClick(bool personalRepair = false);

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

    // The failure report chosen for the current row (PorHlas): with the
    // questions when it replaces the row's or its planned repair's report;
    // both take it in one transaction.
    void reportChosen(int report);

    // "Přidat Osobní opravu": a row of the user's personal repair kind
    // (UisParam.ImplOsOpr), then written ("se zápisem opravy", zpis1Click)
    // or, after a question, planned ("pouze do plánu", doplnu1Click).
    void zpis1Click();
    void doplnu1Click();

    // The kind picked for the current assigned kind ("Přiřazené druhy
    // oprav", SMDBGrid15EditButtonClick), after the rights to both kinds;
    // ticked kinds are each assigned by a new row instead, in their order.
    void assignedKindChosen(bool accepted, const QString &chosen, const QStringList &ticked = {});

    // A failure report's repair asked from the plan view is planned by its
    // caller: a calendar kind picked for it is not written at once.
    void setPlannedByCaller(bool planned) { m_plannedByCaller = planned; }

    // The current row filled from a repair kind (left in edit); answers the
    // kind's control, nothing when the kind is not found.
    std::optional<QString> fillFromKind(const QString &kind);

private:
    enum class Ask { Plan, Write };
    // The checks before planning; false when refused or declined.
    bool ready(Ask ask, bool fromCalendar);
    bool onRowsMachine();
    std::optional<PlannedRepair> planCurrent();
    void offerPostponing(const PlannedRepair &planned);
    void cancelInsert();
    bool addPersonalRepair(bool write);
    QString machinePrefix() const;
    bool writesRowsWhileShown() const;
    void switchRows(bool readOnly);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::data::ReadOnlyMode *m_readOnly;
    Hooks m_hooks;
    RepairPlanning m_planning;
    // The write switches to the plan tab: leaving the rows keeps them
    // writable for the entry (PrepinaniNaPlan).
    bool m_PrepinaniNaPlan = false;
    bool m_plannedByCaller = false;
};

} // namespace machines::nonstepped
