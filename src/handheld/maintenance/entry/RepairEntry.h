#pragma once

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/maintenance/entry/EntryTasks.h"
#include "handheld/maintenance/entry/EntryWorkers.h"
#include "handheld/remote/RemoteRows.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/shell/MachinePlan.h"

#include <QHash>

#include <array>
#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// TabOprava without its widgets: the repair or prevention being entered,
// how it is opened, the machine, the kind and its tasks, the plan row, the
// linked report, and clearing. Nothing is written to the server here; the
// lists come through the service's named statements under the user's rights.
class RepairEntry
{
public:
    // Where the screen goes after a step.
    enum class Next { Entry, KindList, PlanPick, MultiDay };

    // A plan row as the plan lists hold it.
    struct PlanRow
    {
        QString evidCisloStroje;
        QString druhUdrzby;
        int pc = 0;
        QDate datumP;
        QDateTime datumStart;
        QString popis;
        QString porHlas; // empty or "0" when none
    };
    // The pending report a repair resolves.
    struct Report
    {
        QString evidCislo;
        QString nazev;
        QString porHlas;
        QDateTime kdy;
        QDateTime prostojOd;
        QString typHlas;
    };

    RepairEntry(remote::RemoteDatabase &database, core::Prompt &prompt, const core::Clock &clock);

    // reportTypes: the installation where a report's type is the repair's
    // type 2 and clearing the report clears that type.
    void loggedIn(const shell::HandheldUser &user, bool reportTypes = false);

    // TabOpravaClick: the lists read the first time, worker 1 his own again.
    // Throws RemoteError.
    void prepare();
    // eOprEvidCisloChange; planShown while the plan is being picked from.
    Next setMachine(const QString &evidCislo, const QString &nazev, bool planShown);
    // rbOpravaChange: the machine's kinds (one asked, several listed), else
    // his own kind.
    Next repairMode(bool planShown = false);
    // btnVyberStrojeOprClick: one of the machine's kinds.
    void chooseKind(const QString &kind);
    // rbPrevenceChange: the machine's plan to pick a row from; none said,
    // back to repair.
    Next preventionMode();
    // btnVyberPlanClick: the rights (IDS_146, IDS_1007, IDS_561), then the
    // row's kind, times, report and tasks. False when refused.
    bool mayWrite(const PlanRow &row);
    // An open multi-day record of the entry's machine (btnZapsatVicedenni):
    // its kind and number, report, repair types and tasks, in the
    // continuation state (still unfinished until cbVicedenniKonec is cleared).
    struct MultiDayRecord
    {
        QString druhUdrzby;
        QString typUdr;
        int profPC = 0;
        QString porHlas;
        std::array<QString, 6> typOpr;
        QString poznamka;
    };
    void continueMultiDay(const MultiDayRecord &record);
    void pickPlan(const PlanRow &row);
    // btnVyriditClick after the screen was prepared: false without the right.
    static bool mayResolve(const shell::HandheldUser &user, core::Prompt &prompt);
    Next fillFromReport(const Report &report);
    // eOprPorHlasChange: the report link and what the save does to it.
    void setReport(const QString &porHlas);
    // The linked report's type as repair type 2 ("[TypHlas]", added to the
    // list when missing), where the installation asks for it.
    void takeReportType(const QString &typHlas);
    // VymazZapisOpravy.
    void clear();
    // The plan was left without a choice: back to repair mode.
    void resetRepair();

    // The task timer on a row: the question's Yes starts it.
    EntryTasks &taskTimer() { return m_timer; }

    EntryState &state() { return m_state; }
    const EntryState &state() const { return m_state; }
    const std::array<QStringList, 6> &repairTypes() const { return m_repairTypes; }
    const EntryWorkers &workers() const { return m_workers; }
    void chooseWorker(int index, const QString &item);
    // eTypOpr1Change: with the downtime checked, the repair type's downtime
    // type becomes the entry's when the list holds it.
    void chooseRepairType1(const QString &item);
    const QStringList &downtimeTypes() const { return m_downtimeTypes; }
    const remote::RemoteRows &kinds() const { return m_kinds; }
    const remote::RemoteRows &documents() const { return m_documents; }
    const std::optional<shell::MachinePlan::Lists> &planLists() const { return m_planLists; }
    QString caption() const;
    // "[kind]" of a repair, empty when none applies.
    QString kindLabel() const;
    // "[kind/PC]" of a prevention, empty when none.
    QString preventionLabel() const;
    const QString &description() const { return m_description; }
    const QString &defaultTime() const { return m_defaultTime; }
    bool reportActionShown() const { return !m_state.porHlas.isEmpty(); }

private:
    void startNewDays();
    void clearDowntime();
    void loadKind(const QString &kind, bool withDescription);
    void dropKind();
    void loadTasks(const QString &kind);

    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    std::optional<shell::HandheldUser> m_user;
    bool m_reportTypes = false;
    EntryState m_state;
    EntryTasks m_timer;
    EntryWorkers m_workers;
    std::array<QStringList, 6> m_repairTypes;
    QHash<QString, QString> m_downtimeOfType; // Typ1 -> TypProstoje
    QStringList m_downtimeTypes;
    remote::RemoteRows m_kinds;
    remote::RemoteRows m_documents;
    std::optional<shell::MachinePlan::Lists> m_planLists;
    QString m_description;
    QString m_defaultTime;
};

} // namespace handheld::maintenance
