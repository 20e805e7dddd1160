#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QStringList>

namespace statistics {

// The built-in layout of a worker's printed list: a line per day, week or
// month; under a day's line its time rows with the machine's name and cost
// centre and the internal cost; at the end the sums of hours, actions and
// internal cost.
class WorkerListLayout
{
    Q_DECLARE_TR_FUNCTIONS(statistics::WorkerListLayout)

public:
    static inline const QString key = QStringLiteral("VykPrac");
    // The rows under a day, linked to its line by Datum.
    static inline const QString dayRows = QStringLiteral("tblUdrPracDen");
    // The summary's internal cost, filled in as it prints.
    static inline const QString internalCost = QStringLiteral("varIntNaklady");
    // The title's second line, the computed period, filled in as it prints.
    static inline const QString periodLine = QStringLiteral("lblObdobiPrac");

    // A line's hours and actions print blank when zero.
    static inline const QStringList blankWhenZero{QStringLiteral("fldHodiny"),
                                                  QStringLiteral("fldPocAkci")};

    static reporting::ReportLayout builtIn();
};

} // namespace statistics
