#pragma once

#include <QString>

#include <array>
#include <vector>

namespace maintenance::planning {

// One level of a stepped series: its kind, the last performed maintenance
// (day value, 0 when empty) with its sequence number, the interval in days
// and the earlier and later tolerance in days.
struct StepLevel
{
    QString kind;
    double lastDate = 0;
    quint32 lastNumber = 0;
    quint32 interval = 0;
    int toleranceEarlier = 0;
    int toleranceLater = 0;
};

// A stepped series: 0 is the machine's own slots in Stroje, n the further
// series StrojeRadyStup.Rada = n.
struct StepSeries
{
    int number = 0;
    QString name;
    std::array<StepLevel, 5> levels;

    bool hasNoDates() const;
};

// A stepped diagnostic slot (UdrDg1-3 and the fields beside it).
struct DiagnosticSlot
{
    QString kind;
    double period = 0;
    double tolerance = 0;
    double lastState = 0;
    int daysPerPeriod = 0;
    double lastDate = 0;
    quint32 lastNumber = 0;
};

// A further kind of the machine outside the stepped series (StrojeProf).
struct MachineKind
{
    QString kind;
    double lastDate = 0;
    quint32 lastNumber = 0;
    int interval = 0;
    int toleranceEarlier = 0;
    int toleranceLater = 0;
    QString type;
    QString control;
    quint32 report = 0;
    quint32 toolMovement = 0;
    int plannedCount = 0; // PocPlan
    // Diagnostics-driven rows ("DG", "DGK").
    QString diagnostic;       // Diagnostika, empty: the machine's own
    double lastState = 0;     // PoslStavDg
    double period = 0;        // PerDg
    double tolerance = 0;     // TolDg
    int daysPerPeriod = 0;    // DnuPerDg
    double dailyIncrease = 0; // PrDenNapoc
};

// A machine's maintenance settings as the planning engine reads them.
struct MachineSettings
{
    QString number;
    QString name;
    QString repairGroup;
    QString location;
    QString shutdownPoint;
    QString costCentre;
    double dailyIncrease = 0;
    QString diagnostic;     // Diagnostika: the machine's own reading
    double state = 0;       // StavDg
    double readingTime = 0; // DatCasOdectu
    StepSeries own;
    std::array<DiagnosticSlot, 3> diagnostics;
    std::vector<StepSeries> further;
    std::vector<MachineKind> kinds;
};

} // namespace maintenance::planning
