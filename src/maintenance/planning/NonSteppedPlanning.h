#pragma once

#include "maintenance/planning/NonSteppedPlanners.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QSet>

#include <optional>

#include <vector>

namespace core::data {
class DataModules;
}

namespace maintenance::planning {

// The machine's kinds outside the stepped series (StrojeProf rows of type
// "Nestupnovita" and repairs "Oprava") planned one item at a time from their
// last execution: the sequence numbers brought in line with the performed
// maintenance, calendar series by frequency or interval around the plan
// exception days, the dates users fixed, and the line shutdowns.
class NonSteppedPlanning final : public NonSteppedPlanners
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::NonSteppedPlanning)

public:
    struct Shutdown
    {
        double from = 0;
        double to = 0;
    };
    // What the rules read besides the machine's settings.
    struct Reading
    {
        double state = 0; // StavDg
        double time = 0;  // DatCasOdectu
    };
    struct Calendar
    {
        // The newest performed sequence number of each kind of the machine.
        QHash<QString, quint32> performed;
        // The same of the archived maintenance, which repairs number after.
        QHash<QString, quint32> archived;
        // The machine's other diagnostics (DGoStavy) by Diagnostika.
        QHash<QString, Reading> readings;
        QSet<QDate> exceptions;          // KalVyj
        std::vector<Shutdown> shutdowns; // PlanOdstavLin of the machine's point, by DatumOd
    };

    static constexpr int maxItems = 20000; // of one kind row
    static constexpr int maxCount = 255;   // PocPlan

    explicit NonSteppedPlanning(core::data::DataModules &modules);

    void PlanujDiagnostikyNew(const MachineSettings &machine, PlanWork &work) override;
    void PlanujNestupnoviteNew(const MachineSettings &machine, PlanWork &work) override;

    // The planning of the kinds on what was read.
    static void plan(const MachineSettings &machine, const Calendar &calendar, PlanWork &work);

    // The item's planned date into an overlapping shutdown period (its Te on
    // both sides); a calendar item moved to a period's first moment starts
    // there for the kind's duration.
    static void alignToShutdowns(PlanItem &item, int days, int durationMinutes,
                                 const std::vector<Shutdown> &shutdowns, const PlanWork &work,
                                 bool calendarItem = true);

    // The item of the number planned again where a user fixed its date: the
    // user's date, window, control and links from the stop, which closes.
    static const PlanStop *takeFixed(PlanItem &item, quint32 number, PlanWork &work);
    // The first free day from an exception day on (30 days either side).
    static std::optional<double> freeDayOf(const MachineKind &row, double date,
                                           const Calendar &calendar, const PlanWork &work);

private:
    // The number the repair row comes after (RepairSequence), from the
    // machine's rows as the run left them so far and the items it planned.
    static quint32 repairAfter(const MachineKind &row, const std::vector<MachineKind> &rows,
                               const Calendar &calendar, const PlanWork &work);
    static void calendarSeries(const MachineKind &row, quint32 number, const Calendar &calendar,
                               PlanWork &work);
    Calendar read(const MachineSettings &machine);

    core::data::DataModules &m_modules;
    // The exception calendar as stored when the run reached its first
    // machine: read once, not again for every machine.
    std::optional<QSet<QDate>> m_exceptions;
};

} // namespace maintenance::planning
