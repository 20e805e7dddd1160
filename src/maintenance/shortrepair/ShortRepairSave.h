#pragma once

#include "core/app/Clock.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"
#include "maintenance/shortrepair/ShortRepairMaterial.h"
#include "stock/StockPosting.h"
#include "maintenance/workpanel/WorkRows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>

namespace core::db {
class Connection;
}

namespace maintenance::shortrepair {

// A finished repair as the short entry hands it to the save.
struct ShortRepairEntry
{
    struct Worker
    {
        quint32 person = 0;
        QString profession; // KodProfs
    };

    QString machine;
    QString kind;
    QDateTime start;
    QDateTime end;
    std::array<QString, 4> repairTypes;
    std::array<Worker, 3> workers;
    QString description;
    bool downtime = false;     // the machine stood for the whole repair
    quint32 report = 0;        // the failure report repaired, 0 for none
    bool completeOnly = false; // "Doplnit": the report is linked, not resolved
    std::array<ExistingMaterial, 4> existing;
    std::array<NewMaterial, 4> fresh;
    QString store; // the store the catalogue material is issued from, empty for none
};

// Turns a checked short repair entry into a performed-maintenance record with
// its professions and its workers' rows, one per day the repair ran, and the
// record's labour totals, its material (issued from the store when the
// installation issues automatically) and the material's cost. Everything is one transaction: a failure leaves
// nothing behind. The record number is taken under the machine's lock, so two
// workstations saving repairs of one machine and kind get consecutive
// numbers.
class ShortRepairSave
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmZkrOprava)

public:
    ShortRepairSave(core::db::Connection &connection, QString user, QDateTime now);

    // Resolves the repaired failure report inside the save's transaction, its
    // journal ended by the given lines; throws when it cannot. What it returns
    // runs after the commit (the notifications).
    using ReportResolver =
        std::function<std::function<void()>(quint32 report, const QString &lines)>;
    void setReportResolver(ReportResolver resolver) { m_resolver = std::move(resolver); }
    // Who files the material's issue document (its temporary number is the
    // user's).
    void setIssuingUser(int userCode, QString loginName)
    {
        m_userCode = userCode;
        m_loginName = std::move(loginName);
    }

    // The key of the record written; throws (after the rollback) on a
    // database error or when the kind or the machine no longer exists. An
    // unresolved report of the entry is resolved in the same transaction.
    workpanel::RecordKey save(const ShortRepairEntry &entry);

    // The last save resolved the entry's report.
    bool reportResolved() const { return m_resolved; }
    // What failed after the commit (the repair stays written); empty if nothing.
    const QString &afterCommitError() const { return m_afterCommitError; }
    // The issue the last save filed (number 0 for none), for the under-limit
    // mail after the commit.
    const stock::PostingResult &issued() const { return m_issued; }
    // The lines a report resolved by the repair record's key ends with.
    static QString resolutionLines(const QString &description, const QString &readableKey);

    // The description as the record keeps it: its lines ended by CR LF, and
    // the first 40 characters with no line breaks.
    static QString note(const QString &description);
    static QString shortText(const QString &description);

private:
    void writeRecord(const workpanel::RecordKey &key, const ShortRepairEntry &entry);
    void writeWorkers(const workpanel::RecordKey &key, const ShortRepairEntry &entry);
    void writeMaterial(const workpanel::RecordKey &key, const ShortRepairEntry &entry);
    void writeTotals(const workpanel::RecordKey &key);
    // The kind's downtime type, else the first repair type's; null for none.
    // The first repair type's flag says whether the downtime feeds the
    // machine's failure figures (never with the kind's own type).
    QVariant downtimeType(const QString &kindType, const QString &firstRepairType, bool &feedsMtbf);
    void writeMtbfDowntime(const workpanel::RecordKey &key,
                           const machines::mtbf::DowntimeFromMaintenance::Record &record);
    std::function<void()> resolveReport(const workpanel::RecordKey &key,
                                        const ShortRepairEntry &entry);

    core::db::Connection &m_connection;
    QString m_user;
    QDateTime m_now;
    core::FixedClock m_clock;
    int m_userCode = 0;
    QString m_loginName;
    ReportResolver m_resolver;
    bool m_resolved = false;
    QString m_afterCommitError;
    stock::PostingResult m_issued;
};

} // namespace maintenance::shortrepair
