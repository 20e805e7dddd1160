#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QString>

namespace jobs::capacity {

// The built-in layouts of the tool shop's prints: the login labels with the
// QR code the terminal reads ("EtiketyZak", one 36 mm label a combination,
// framed 53 × 28 mm), the list per worker ("ZakOpPracS", a worker a page
// with his count of combinations) and the month capacity ("OperMes").
class ToolShopPrintLayouts
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::ToolShopPrintLayouts)

public:
    static inline const QString labelsKey = QStringLiteral("EtiketyZak");
    static inline const QString workersKey = QStringLiteral("ZakOpPracS");
    static inline const QString monthsKey = QStringLiteral("OperMes");

    // The layout of one of the keys above.
    static reporting::ReportLayout builtIn(const QString &key);

    static reporting::ReportLayout labels();
    static reporting::ReportLayout workers();
    // The month rows of the capacity with the sums of available, reported
    // and planned hours and the differences "Plan - Real :" and
    // "Disp - Real :" (callback elements ppvPlanReal, ppvDispReal).
    static reporting::ReportLayout months();
};

} // namespace jobs::capacity
