#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariantList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
class ResultRows;
} // namespace core::db

namespace costs::centres {

// The figures of one cost centre in one run: its own (the records booked to
// its code) and rolled up (its own and those of every centre under it).
struct CentreTotals
{
    QString code;
    QString name;
    int level = 0;
    // A code of records that no centre has (also none): reported, not dropped.
    bool unassigned = false;
    std::array<core::services::Money, 4> ownCosts{}; // internal, external, material, downtime
    std::array<core::services::Money, 4> rolledCosts{};
    // maintenance, repair, downtime: real, then planned (hours)
    std::array<double, 6> ownTimes{};
    std::array<double, 6> rolledTimes{};
    // Preventive maintenance with a planned day: performed, on that day,
    // within the kind's tolerance, outside it
    std::array<int, 4> ownCounts{};
    std::array<int, 4> rolledCounts{};
};

// What a run totals and over when.
struct RollUpRequest
{
    enum class Measure { Costs, Times, Timeliness };
    Measure measure = Measure::Costs;
    bool wholeHistory = true; // "vše"; otherwise "od-do" with both dates
    QDate from;
    QDate to;
    // One installation's costs: issues without a price first take the
    // catalogue's, then every issue row counts as material of its centre.
    bool stockIssues = false;
};

// One run's results, in the tree's order (a centre, then its children by
// name), the unassigned codes last. Printed from here, so runs of several
// workstations over different periods never mix.
struct RollUpRun
{
    RollUpRequest request;
    // False where a date was missing: Level was set, nothing totalled, and
    // the centres carry the totals stored by the last run.
    bool totalled = false;
    std::vector<CentreTotals> centres;
};

// "Sumární náklady" and "Sumární časy" of the cost-centre tree and the
// timeliness of its preventive maintenance: each centre's Level from its
// depth, then the costs, times or timeliness counts of the performed maintenance
// booked to it (the record's own NaklStredisko, letter case counting) and
// rolled up the tree; the period counts whole days. Level and the totals are
// written to NaklStrediska in one transaction, so the tree shows the last run.
class CostCentreRollUps
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmNS)

public:
    CostCentreRollUps(core::db::Connection &connection, core::Prompt &prompt);

    // Asked before a run over the whole history; No: no run, nothing changes.
    bool confirmed(const RollUpRequest &request);
    RollUpRun compute(const RollUpRequest &request);

private:
    struct Centre;
    std::vector<Centre> readCentres() const;
    void addCosts(std::vector<Centre> &centres, const RollUpRequest &request) const;
    void repairIssuePrices() const;
    void addIssues(std::vector<Centre> &centres, const RollUpRequest &request) const;
    void addTimes(std::vector<Centre> &centres, const RollUpRequest &request) const;
    void addTimeliness(std::vector<Centre> &centres, const RollUpRequest &request) const;
    void addOwn(std::vector<Centre> &centres, const QString &sql, const QVariantList &values,
                const std::function<void(CentreTotals &, const core::db::ResultRows &)> &add) const;
    static void rollUp(std::vector<Centre> &centres);
    void write(const std::vector<Centre> &centres, const RollUpRequest *totalled) const;

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace costs::centres
