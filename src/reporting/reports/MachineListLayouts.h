#pragma once

#include "reporting/engine/ReportData.h"
#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>

namespace reporting {

class Report;

// The bodies of the machine register's prints in the standard frame: the
// machine card "rKartaS" (one card a machine, its stepped levels each with
// the professions and material of the level's kind), the tool list
// "rSeznamN" (the number of a machine that is no tool struck through) and the
// list by the risk of a failure "rStrojeDleRiz", the labels "rEtiketyS" (a
// row of the sheet holds labelsAcross machines, see LabelRows) and the
// electrical revision protocol "rRevizeElektro", the photo list
// "rSeznamSfoto" and the overview of the stepped levels "rStrojeU".
class MachineListLayouts
{
    Q_DECLARE_TR_FUNCTIONS(reporting::MachineListLayouts)

public:
    static bool addBands(const QString &report, ReportLayout &layout);
    static void attachRules(const QString &report, Report &printed);
    static constexpr int levels = 5;
    static constexpr int labelsAcross = 3; // labels side by side on the sheet
};

// The stepped levels of the machine its rows stand on, a row each level
// that names a kind: Uroven (1 to 5), Nazev, Interval, Posledni, Pred, Po and
// NazevDruhu, the kind's name only while that kind exists (so a level of a
// deleted kind links no professions or material).
class MachineLevels final : public ReportData
{
public:
    MachineLevels(const ReportData &machine, QSet<QString> kinds)
        : m_machine(machine)
        , m_kinds(std::move(kinds))
    {
    }
    void first() override;
    void next() override;
    bool eof() const override { return m_level > MachineListLayouts::levels; }
    int row() const override { return m_level; }
    void seek(int row) override { m_level = row; }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    void skipEmpty();

    const ReportData &m_machine;
    QSet<QString> m_kinds;
    int m_level = 1;
};

// The machines with the count of their spare parts (PocetDilu); with
// withoutPartsOnly, only the machines that have none.
class MachinePartCounts final : public ReportData
{
public:
    MachinePartCounts(ReportData &machines, QHash<QString, int> counts, bool withoutPartsOnly)
        : m_machines(machines)
        , m_counts(std::move(counts))
        , m_withoutPartsOnly(withoutPartsOnly)
    {
    }
    void first() override
    {
        m_machines.first();
        skip();
    }
    void next() override
    {
        m_machines.next();
        skip();
    }
    bool eof() const override { return m_machines.eof(); }
    int row() const override { return m_machines.row(); }
    void seek(int row) override { m_machines.seek(row); }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    int count() const;
    void skip();

    ReportData &m_machines;
    QHash<QString, int> m_counts;
    bool m_withoutPartsOnly;
};

// The machines with the next planned date of each stepped level (Dalsi1 to
// Dalsi5), from the plan's dates by machine number and level.
class MachineNextDates final : public ReportData
{
public:
    using Dates = QHash<QString, QHash<int, QDateTime>>; // machine, level
    MachineNextDates(ReportData &machines, Dates dates)
        : m_machines(machines)
        , m_dates(std::move(dates))
    {
    }
    void first() override { m_machines.first(); }
    void next() override { m_machines.next(); }
    bool eof() const override { return m_machines.eof(); }
    int row() const override { return m_machines.row(); }
    void seek(int row) override { m_machines.seek(row); }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    // The level of a DalsiN field; 0 for any other field.
    static int levelOf(const QString &field);

    ReportData &m_machines;
    Dates m_dates;
};

} // namespace reporting
