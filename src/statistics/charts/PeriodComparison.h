#pragma once

#include "statistics/downtime/MachineScope.h"
#include "statistics/downtime/RepairTypeTrend.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::charts {

// What a row of the comparison stands for.
enum class ComparisonKind { Machines, Typ3 };
// The three measures, in the order the screen offers them.
enum class ComparisonMeasure { Costs, Hours, Count };

// One machine or Typ3 code (or "Vše") with its measures per period slot.
struct ComparisonRow
{
    static constexpr int slots = 12;
    QString key;
    QString name;        // machines: the machine's name
    QString otherNumber; // machines: its other registration number
    std::array<double, slots> costs{};
    std::array<double, slots> hours{};
    std::array<qint64, slots> counts{};

    double value(ComparisonMeasure measure, int slot) const;
    double sum(ComparisonMeasure measure) const;
};

// Which records a comparison counts: the picked keys, else the machines the
// filter passes (or every machine of the register), or every Typ3 code of
// the code list; all as bound values.
struct ComparisonScope
{
    ComparisonKind kind = ComparisonKind::Machines;
    QStringList picked;
    downtime::MachineScope machines; // without picked keys
    bool summary = false;            // one row "Vše"
};

// The comparison of machines or Typ3 codes over up to twelve consecutive
// months or years: per row and period the costs (the four costs of a record,
// a missing one counting 0), the hours (Trvani) and the number of records.
// One statement grouped by key and date; the fold into periods is done in
// memory. Periods are whole days: a record late on the to-date counts.
class PeriodComparison
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmGrafyKestra)

public:
    static constexpr int maxPeriods = ComparisonRow::slots;
    static QString summaryKey();

    explicit PeriodComparison(const core::db::Connection &connection);

    // "Zadejte datum od - do!" unless the from-date is strictly before the
    // to-date.
    static QString datesRefusal(QDate from, QDate to);
    // "Vyberte Typ3!" for a Typ3 comparison without a choice or summary.
    static QString typ3Refusal(int picked, bool summary);
    // The keys of every day of the range in order, "2023" or "2023-5".
    static QStringList periods(QDate from, QDate to, bool monthly);
    // "Vyberte max 12 měsíců!" / "Vyberte max 12 roků!" outside 1 to 12.
    static QString periodsRefusal(int count, bool monthly);
    static QString keyOf(QDate day, bool monthly);

    // The rows in key order (case-insensitive); none when stopped.
    std::optional<std::vector<ComparisonRow>>
    read(const ComparisonScope &scope, QDate from, QDate to, bool monthly,
         const downtime::FillProgress &progress = {}) const;

private:
    const core::db::Connection &m_connection;
};

} // namespace statistics::charts
