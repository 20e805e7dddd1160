#pragma once

#include "maintenance/planning/PlanWork.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>
#include <vector>

namespace maintenance::planning {

// Preliminary diagnostics (StrojeProf rows with RidU "DGP"): items on the
// dates of the expected readings (DGoOdecty after the machine's last real
// reading) on which the counter reaches the kind's next due state, counted
// from the linked kind's latest planned item or, without one, from its last
// maintenance.
class PreliminaryDiagnostics
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::PreliminaryDiagnostics)

public:
    struct Kind
    {
        QString kind;         // IDstupneU
        QString linkedKind;   // SpojenyDruhUdrzby of the kind
        QString control;      // RidU
        QString diagnostic;   // Diagnostika
        QString type;         // TypUdr
        double lastDate = 0;  // PoslUdrzba
        double lastState = 0; // PoslStavDg
        quint32 lastNumber = 0;
        double period = 0;    // PerDg
        double tolerance = 0; // TolDg
        int daysPerPeriod = 0;
        double dailyIncrease = 0; // PrDenNapoc
        int toleranceDays = 0;    // Te
        quint32 report = 0;
        quint32 toolMovement = 0;
        bool limit = false;       // JeLimit of the kind
        bool byShutdowns = false; // JePlanOdstavek of the kind
    };
    struct Reading
    {
        double date = 0;
        double increase = 0; // DavkaDg
    };
    struct Shutdown
    {
        double from = 0;
        double to = 0;
    };
    struct Input
    {
        std::vector<Kind> kinds; // every StrojeProf row of the machine, in its order
        double lastReading = 0;  // Stroje.DatCasOdectu
        // The readings of each diagnostic the machine has a state row for.
        QHash<QString, std::vector<Reading>> readings;
        std::vector<Shutdown> shutdowns; // PlanOdstavLin of the machine's point
    };

    static constexpr int maxCount = 255; // PocPlan

    static void PlanujPredbezneDiagnostiky(const Input &input, PlanWork &work);
};

} // namespace maintenance::planning
