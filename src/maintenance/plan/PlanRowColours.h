#pragma once

#include <QDateTime>
#include <QString>

namespace core::data {
class Dataset;
}

namespace machines::plan {

// The plan grid's colour settings (Param), stored red in the lowest byte.
struct PlanColourSettings
{
    bool specialTolerance = false;                    // PlanSpecTolerance
    int warningDays = 0;                              // VarovatDniPred
    int overdue = 0, overdueFont = 0;                 // ColPlanGrid1, ColPlanGridF1
    int dueSoon = 0, dueSoonFont = 0;                 // ColPlanGrid2, ColPlanGridF2
    int withinTolerance = 0, withinToleranceFont = 0; // ColPlanGrid3, ColPlanGridF3

    static PlanColourSettings read(const core::data::Dataset &param);
};

// What the colours of a plan row depend on.
struct PlanRowFacts
{
    QDateTime planned;      // DatumP
    QDateTime toleranceEnd; // DatO
    int toleranceAfter = 0; // To, days
    int specialCount = 0;   // SpecToleranceProZapisy
    QString control;        // RidU
    bool finished = false;  // JeKonVyk

    static PlanRowFacts at(const core::data::Dataset &plan, int row);
};

// How a row is drawn. Colours as the settings store them; a row without
// colours of its own keeps the grid's.
struct PlanRowLook
{
    bool coloured = false; // background and font set below
    int background = 0;
    bool systemBackground = false; // clBackground instead of `background`
    bool fontColoured = false;
    int font = 0;
    bool bold = false;

    bool operator==(const PlanRowLook &) const = default;
};

class PlanRowColours
{
public:
    static constexpr int navy = 0x800000; // stored red-first
    static constexpr int maroon = 0x000080;
    static constexpr int white = 0xFFFFFF;

    // Days from the start of today to the planned time, as a real number
    // (a row planned today at 14:00 is 0.58 days away).
    static double daysUntil(const QDateTime &planned, const QDateTime &now);
    static QDate toleranceEnd(const PlanRowFacts &row, const PlanColourSettings &settings);
    static PlanRowLook look(const PlanRowFacts &row, const PlanColourSettings &settings,
                            const QDateTime &now);
};

} // namespace machines::plan
