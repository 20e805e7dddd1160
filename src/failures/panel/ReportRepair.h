#pragma once

#include "maintenance/workpanel/WorkRows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace core::data {
class DataModules;
}
namespace core::db {
class Connection;
}

namespace failures::panel {

// A repair planned with a failure report: a plan row of the report's machine
// of the type "Oprava" carrying the report's number.
struct PlannedRepair
{
    qint64 id = 0; // Plan.ID
    QString kind;  // DruhUdrzby
    quint32 pc = 0;
    QDateTime date; // DatumP
    QString machine;
    QString machineName;
};

// The repair record of a failure report that the report's work panel makes,
// finishes and takes out of the plan. Every write runs in the caller's
// transaction (core::db::SaveScope): a failure throws, and the caller's
// rollback leaves neither a half-made repair nor a changed plan.
class ReportRepair
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseniPanel2)

public:
    struct Worker
    {
        quint32 number = 0; // PracOsCis
        QString profession; // PracKodProfs
    };

    // create's steps in their order: the machine's numbers locked, the
    // record, the kind's professions, the worker's row, the report's
    // material, the costs.
    enum Step { LockNumber = 1, Record, Professions, WorkerRow, Material, Costs, Commit };

    // installationA: the repair's classification from the report and the machine.
    ReportRepair(core::data::DataModules &modules, bool installationA);

    // Told each of create's steps as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // The logged user's personal repair kind (UisParam.ImplOsOpr), empty when none.
    QString personalKind() const;
    // The report's plan rows of repairs not skipped, by planned date.
    std::vector<PlannedRepair> plannedRepairs(qint64 report) const;
    // The report's first unfinished repair (JeNP) in its records' order.
    std::optional<maintenance::workpanel::RecordKey> unfinishedRepair(qint64 report) const;
    bool hasRecords(qint64 report) const;

    // ZalozitOpravu: the unfinished repair of the report of the planned kind
    // (its number from the plan row) or the personal kind, with the kind's
    // professions, the worker's open row from now and the report's material
    // summed by material and module; its costs computed. Throws with
    // "Druh údržby nenalezen" when the kind is not among the kinds. The
    // machine's numbers are held until the caller's transaction ends.
    maintenance::workpanel::RecordKey create(qint64 report, const QString &kind,
                                             const std::optional<PlannedRepair> &plan,
                                             const Worker &worker, const QDateTime &now);
    // The number a new record of the kind gets: the plan row's PC, or the
    // machine's highest record of the kind + 1 when that is higher; without
    // a plan row the highest + 1, or 1.
    quint32 number(const QString &machine, const QString &kind,
                   const std::optional<PlannedRepair> &plan) const;

    // PrepocetOpravy: the professions' hours and workers from the work rows,
    // then the record's costs.
    void recompute(const maintenance::workpanel::RecordKey &repair);
    // VymazOpravuZPlanu: the plan row out of the plan with its detail, and
    // the machine's repairs-tab assignment of the kind that waits for it
    // unlocked and removed.
    void removeFromPlan(const PlannedRepair &plan);

    // The profession a worker's row on the record goes under: his own, added
    // to the record when missing; else the record's first; else "XXX",
    // added with one worker.
    QString professionFor(const maintenance::workpanel::RecordKey &record,
                          const QString &workerProfession, const QDateTime &now);

    static QString unknownKindText();

private:
    void enter(Step step);
    // The report's fields the record takes, in insertRecord's order.
    QVariantList readReport(qint64 report) const;
    // The kind's fields the record takes; throws unknownKindText() without it.
    QVariantList readKind(const QString &kind) const;
    void insertRecord(const maintenance::workpanel::RecordKey &key, qint64 report,
                      const QVariantList &source, const QVariantList &kind, const QDateTime &now);
    void addKindProfessions(const maintenance::workpanel::RecordKey &key, const QDate &day);
    void openWorkerRow(const maintenance::workpanel::RecordKey &key, const Worker &worker,
                       const QDateTime &now, const QString &costCentre);
    // The report's material, one row per material and module.
    void copyReportMaterial(const maintenance::workpanel::RecordKey &key, qint64 report);
    bool hasProfession(const maintenance::workpanel::RecordKey &record, const QString &code) const;
    void addProfession(const maintenance::workpanel::RecordKey &record, const QString &code,
                       const QVariant &workers, const QDate &day);

    core::data::DataModules &m_modules;
    core::db::Connection &m_connection;
    bool m_installationA;
    std::function<void(Step)> m_stepHook;
};

} // namespace failures::panel
