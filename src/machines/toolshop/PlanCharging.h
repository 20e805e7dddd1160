#pragma once

#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "machines/toolshop/ReportKeys.h"
#include "machines/toolshop/ReportPlanLinks.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace core::data {
class DataModules;
}
namespace core::modules {
class MaintenanceKindRights;
}

namespace machines::toolshop {

// The hours of a daily report's linked rows on the plan: each linked row adds
// its working time to the planned worker of its plan item (the row's worker
// under his profession), creating the planned profession and worker where they
// are missing, fixes the item's content and records its changed date; the row
// is stamped with the item's kind, number and the profession.
//
// Each operation is one transaction over the links, the rows' stamps, the
// planned professions and workers and the plan items: a refusal or a failure
// leaves nothing of it written. Hours are added and taken off by the database
// in the statement that writes them, so two workstations charging the same
// planned worker both count. A row already stamped is not charged again by the
// fixing of its report. Without the right to an item's maintenance kind the
// whole operation is refused with a text that names the item (DatasetError).
class PlanCharging
{
    Q_DECLARE_TR_FUNCTIONS(machines::toolshop::PlanCharging)

public:
    explicit PlanCharging(core::data::DataModules &modules);

    // The fixing of a report: every linked row not stamped yet is charged,
    // its finished work also finishing the plan item. Answers how many rows
    // were charged.
    int chargeReport(const ReportKey &report);
    // A correction: the row's link (if any) is withdrawn and deleted, and a
    // link to the item is made and charged.
    void relink(const ReportKey &report, int row, const PlanItemKey &item);
    // A correction: the row's link is withdrawn and deleted and its stamp
    // cleared.
    void unlink(const ReportKey &report, int row);
    // The corrections of a report carried into the plan: each link against its
    // own row. A row still on the link's tool and item adds the change of its
    // working time and sets the item's finished mark to its own; a link whose
    // row is gone or now names another tool or item is withdrawn and deleted,
    // and the row's stamp cleared so it can be linked anew.
    void reconcile(const ReportKey &report);

    // Called inside the transaction with the number of each charged row once
    // the fixing's writes are made (a test's way to break a fixing before
    // its commit).
    std::function<void(int row)> afterRow;

private:
    // A row of a report to charge, with its link, the link's plan item (null
    // identity: none) and its planned profession and worker as stored.
    struct ChargedRow
    {
        QVariant rowId;
        int number = 0;
        QVariant time;
        bool finished = false;
        QVariant day;
        QVariant linkId;
        PlanItemKey item;
        QVariant linkTime;
        QVariant itemId;
        QHash<QString, QVariant> itemValues;
        bool professionPlanned = false;
        QVariant professionDay;
        bool workerPlanned = false;
    };
    std::vector<ChargedRow> rowsToCharge(const ReportKey &report, const QString &profession);
    // Each item's hours added to its planned worker by one statement.
    void addWorkerHours(const std::vector<std::pair<PlanItemKey, double>> &additions,
                        const QString &profession, const QVariant &worker);
    void charge(const ReportKey &report, bool finishing);
    QVariant planProfession(const PlanItemKey &item, const QString &profession, const QVariant &day,
                            double hours, bool fixed);
    void planWorker(const PlanItemKey &item, const QString &profession, const QVariant &worker,
                    const QVariant &day, double hours);
    void withdraw(const ReportKey &report);
    bool findRow(const ReportKey &report, int row);
    bool findItem(const PlanItemKey &item);
    void requireRight(const PlanItemKey &item);
    QString professionOf(const QVariant &worker);
    void addWorkerHours(const PlanItemKey &item, const QString &profession, const QVariant &worker,
                        double hours);
    std::optional<double> workerHours(const PlanItemKey &item, const QString &profession,
                                      const QVariant &worker);
    void removeWorker(const PlanItemKey &item, const QString &profession, const QVariant &worker);
    // What other cursors wrote since the last operation.
    void reread();
    void touch(const PlanItemKey &item);
    void rollUpTouched();
    void stamp(const PlanItemKey *item, const QString &profession);
    PlanItemKey currentLink() const;
    core::db::SaveScope::AfterRollback released();

    core::data::DataModules &m_modules;
    core::modules::MaintenanceKindRights &m_rights;
    ReportPlanLinks m_gathered;
    core::data::TableDataset m_rows;
    core::data::TableDataset m_links;
    core::data::TableDataset m_items;
    core::data::TableDataset m_professions;
    core::data::TableDataset m_workers;
    // The items whose workers changed in the running operation.
    std::vector<PlanItemKey> m_touched;
    // The last worker's profession: a report has one worker.
    std::optional<std::pair<QVariant, QString>> m_professionOf;
};

} // namespace machines::toolshop
