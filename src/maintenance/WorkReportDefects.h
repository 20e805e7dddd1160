#pragma once

#include <QString>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace maintenance {

// The faults a daily work report records (CisZavPrVyk): each names the
// repair-type level ("TypOpr1" ... "TypOpr6" in KamDoTypOpr) into which
// maintenance entry copies its repair-type code (TypOpr).
class WorkReportDefects
{
public:
    // 1 to 6 for "TypOpr1" ... "TypOpr6", 0 when the text names no level.
    static int repairTypeLevel(const QString &kamDoTypOpr);
    // Puts the current defect into edit and, when it names a level, sets its
    // repair-type code to the chosen one. Nothing is posted here.
    static void takeRepairType(core::data::Dataset &defects, const QVariant &code);
};

} // namespace maintenance
