#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

namespace people {

// The maintenance hours of a period for one installation: the worker time
// rows of performed maintenance whose day lies in the period, summed by
// machine, the worker's cost centre, the record's shutdown point and job.
// Workers no longer in the register still count, with an empty cost centre.
class SandrowExport
{
public:
    static inline const QString fileName = QStringLiteral("QvxSandrow1.xlsx");

    // Both days given and the first not after the last.
    static bool validPeriod(const QDate &from, const QDate &to);
    static QString sql();
    // The period's bounds: from the first day's start to the start of the
    // day after the last, so the last day counts whole whatever the time.
    static QVariantList params(const QDate &from, const QDate &to);
};

} // namespace people
