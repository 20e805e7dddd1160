#pragma once

#include "maintenance/registers/DowntimeRows.h"

#include <QCoreApplication>
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

#include <vector>

namespace core::data {
class MemDataset;
}

namespace maintenance::registers {

// One stretch of the unified timeline of a day.
struct UnifiedStretch
{
    QString selection; // the name of the machine selection
    QDate day;
    QTime from;
    QTime to;
    int priority = 0;
    QString type;
    QString typeName;

    double minutes() const { return from.msecsTo(to) / 60'000.0; }
    bool operator==(const UnifiedStretch &) const = default;
};

// "Export - sjednocení prostojů dle priority": the downtimes of the selected
// machines on one timeline per day. A downtime keeps only what no more
// important downtime of its day covers (a smaller priority is more
// important, none counts as 0), and overlapping or touching downtimes of one
// priority are joined, so no minute of a day is counted twice however many
// downtimes overlap. A downtime that ends before it starts is reported and
// kept as it is.
class DowntimeUnification
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::registers::DowntimeUnification)

public:
    // The downtimes of these machines (compared without regard to case).
    DowntimeUnification(QSet<QString> machines, QString selection);

    // rows: the register's downtimes; the lines of the downtimes that end
    // before they start go to `reported`.
    std::vector<UnifiedStretch> run(const std::vector<DowntimeRow> &rows,
                                    QStringList &reported) const;
    // The same over stretches already collected (their order does not matter).
    static std::vector<UnifiedStretch> unify(std::vector<UnifiedStretch> collected);

    // The result as the spreadsheet shows it: Vyber, Datum, Od, Do, Priorita,
    // Typ, Popis and Minuty.
    static void fill(core::data::MemDataset &table, const std::vector<UnifiedStretch> &stretches);
    static QString title() { return tr("Export - sjednocení prostojů dle priority"); }
    static QString noMachineFilter() { return tr("Na strojích není nastaven filtr!"); }

private:
    QSet<QString> m_machines;
    QString m_selection;
};

} // namespace maintenance::registers
