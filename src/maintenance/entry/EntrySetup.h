#pragma once

#include "core/services/Money.h"
#include "maintenance/entry/EntryState.h"

#include <QCoreApplication>
#include <QDate>
#include <QVariant>

#include <functional>
#include <optional>

namespace core {
class Prompt;
struct BulkEntryBatch;
} // namespace core
namespace core::data {
class DataModules;
class Dataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace maintenance::entry {

// The settings (Param) the set-up reads.
struct SetupSettings
{
    bool currentDateForPrevention = false; // AktDatPrevence
    bool messageToNote = false;            // JePrenPlanMsgDoPozn
    bool noTimesFromPlan = false;          // NeplnitCasZplanu
    bool repairsMultiDay = false;          // OprAutoVicedenni
    QString repairStart;                   // OprOd
    QString repairEnd;                     // OprDo
    QVariant vat;                          // ImplDPH

    static SetupSettings read(const core::db::Connection &db);
};

// The new performed-maintenance record built from the plan row when the entry
// opens: the Udrzby row (left in edit on TDM::fftUdrzbyAll), its professions,
// workers and material copied from the plan, its tasks emptied, its first
// costs. The current-date question is asked first; everything is then written
// in one transaction, left-over rows of the same key from an interrupted entry
// replaced, so a failure leaves neither a record nor rows.
class EntrySetup
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::EntrySetup)

public:
    EntrySetup(core::data::DataModules &modules, core::Prompt &prompt);

    // The plan view's batch a bulk quick entry belongs to, and the batch's
    // date choice ("Zadejte datum zápisu") asked on its first row where the
    // installation asks it: the date, or none to keep the planned dates.
    using BatchDate = std::function<std::optional<QDate>()>;
    void setBatch(core::BulkEntryBatch *batch, BatchDate ask)
    {
        m_batch = batch;
        m_batchDate = std::move(ask);
    }

    // Throws what the database or a rule threw, after the rollback.
    void run(const EntryState &state);

    // The planned duration in hours (two decimals): ImplHodin without a
    // finish; with Options 3 a span under two days loses its last day, and a
    // result of 0 falls back to ImplHodin.
    static double plannedHours(const PlanRow &row);
    // DatumP without a finish; with Options 3 the start's day, else the
    // finish's day.
    static QDate plannedEndDate(const PlanRow &row);
    // The overdue lock of the installation whose late records take today:
    // a calendar-driven plan row past its tolerance window (not a revision,
    // TypOpr1 "Rev") gets today's dates, and the record's date stays locked.
    static bool overdueLocked(core::data::DataModules &modules, const EntryState &state);

    // Whole minutes of hours, halves to even.
    static qint64 minutesOf(double hours);
    // Two decimals, as the record shows them.
    static double twoDecimals(double value);

private:
    // Path B's current-date rule: the day the record takes instead of the
    // planned one, none to keep it. The question is asked here, before any write.
    std::optional<QDate> entryDay(const EntryState &state) const;
    void fillRecord(core::data::Dataset &record, const EntryState &state,
                    const std::optional<QDate> &day);
    void repairDefaults(core::data::Dataset &record, const PlanRow &row);
    void removeLeftOvers(const QVariantList &key);
    void copyResources(core::data::Dataset &record, const QVariantList &key);
    void copyMaterial(core::data::Dataset &record, const QVariantList &key);
    // The job register's work report (TDMzak::fftZakVyk) gives the record its
    // times and hours and books them to its profession and worker.
    void fromJobReport(core::data::Dataset &record, const QVariantList &key);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    SetupSettings m_settings;
    core::BulkEntryBatch *m_batch = nullptr;
    BatchDate m_batchDate;
    core::services::Money m_internalCost;
    core::services::Money m_materialCost;
};

} // namespace maintenance::entry
