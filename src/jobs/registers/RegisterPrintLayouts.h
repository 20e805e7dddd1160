#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QString>

namespace jobs {

// The built-in layouts of the registers' prints: the operations as listed
// ("ZakOpAll"), the work reports grouped per worker and day with the sums and
// fulfilment under each worker and at the end ("ZakVykAll"), the
// sub-assemblies ("ZakRall") and their material ("ZakMatAll").
class RegisterPrintLayouts
{
    Q_DECLARE_TR_FUNCTIONS(jobs::RegisterPrintLayouts)

public:
    static inline const QString operationsKey = QStringLiteral("ZakOpAll");
    static inline const QString workReportsKey = QStringLiteral("ZakVykAll");
    static inline const QString subAssembliesKey = QStringLiteral("ZakRall");
    static inline const QString materialKey = QStringLiteral("ZakMatAll");
    // The elements the work-report print fills in: the fulfilment of the
    // worker's sums and of the whole list's, and the worker's full name.
    static inline const QString workerFulfilment = QStringLiteral("varPlneniOs");
    static inline const QString totalFulfilment = QStringLiteral("varPlneniCelkem");
    static inline const QString workerName = QStringLiteral("fldJmeno");

    static reporting::ReportLayout operations();
    static reporting::ReportLayout workReports();
    // The sub-assemblies as listed.
    static reporting::ReportLayout subAssemblies();
    // The material by code, the quantity summed under each code, and the
    // number of rows at the end.
    static reporting::ReportLayout material();
};

} // namespace jobs
