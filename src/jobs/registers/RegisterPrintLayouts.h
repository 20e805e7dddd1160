#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QString>

namespace jobs {

// The built-in layouts of the two registers' prints: the operations as
// listed ("ZakOpAll") and the work reports grouped per worker and day with
// the sums and fulfilment under each worker and at the end ("ZakVykAll").
class RegisterPrintLayouts
{
    Q_DECLARE_TR_FUNCTIONS(jobs::RegisterPrintLayouts)

public:
    static inline const QString operationsKey = QStringLiteral("ZakOpAll");
    static inline const QString workReportsKey = QStringLiteral("ZakVykAll");
    // The elements the work-report print fills in: the fulfilment of the
    // worker's sums and of the whole list's, and the worker's full name.
    static inline const QString workerFulfilment = QStringLiteral("varPlneniOs");
    static inline const QString totalFulfilment = QStringLiteral("varPlneniCelkem");
    static inline const QString workerName = QStringLiteral("fldJmeno");

    static reporting::ReportLayout operations();
    static reporting::ReportLayout workReports();
};

} // namespace jobs
