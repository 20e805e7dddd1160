#pragma once

#include <QString>

namespace people {

// The maintenance hours of a period for one installation: the worker time
// rows of performed maintenance whose day lies in the period, summed by
// machine, the worker's cost centre, the record's shutdown point and job.
// Workers no longer in the register still count, with an empty cost centre.
class SandrowExport
{
public:
    static inline const QString fileName = QStringLiteral("QvxSandrow1.xlsx");

    // Over the period's bounds (reporting::PeriodSheetExport::params).
    static QString sql();
};

} // namespace people
