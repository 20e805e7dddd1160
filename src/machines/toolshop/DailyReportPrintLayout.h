#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace machines::toolshop {

// The built-in layout of the printout of one daily report ("Pracovní výkaz"):
// the report's head, a line per row and the report's total.
class DailyReportPrintLayout
{
    Q_DECLARE_TR_FUNCTIONS(machines::toolshop::DailyReportPrintLayout)

public:
    static inline const QString key = QStringLiteral("DenVyk");
    // The elements a print fills in from the report's head and total.
    static inline const QString worker = QStringLiteral("ppOsobniCislo");
    static inline const QString name = QStringLiteral("ppJmeno");
    static inline const QString day = QStringLiteral("ppDatum");
    static inline const QString shift = QStringLiteral("ppSmena");
    static inline const QString total = QStringLiteral("ppCelkem");

    static reporting::ReportLayout builtIn();
};

} // namespace machines::toolshop
