#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QString>

namespace jobs::capacity {

// The built-in layouts of the combinations' prints: the login labels with the
// QR code the terminal reads ("EtiketyZak", one 36 mm label a combination,
// framed 53 × 28 mm) and the list per worker ("ZakOpPracS", a worker a page
// with his count of combinations).
class CombinationPrintLayouts
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::CombinationPrintLayouts)

public:
    static inline const QString labelsKey = QStringLiteral("EtiketyZak");
    static inline const QString workersKey = QStringLiteral("ZakOpPracS");

    static reporting::ReportLayout labels();
    static reporting::ReportLayout workers();
};

} // namespace jobs::capacity
