#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace failures {

// The built-in layout of "Aktuální hlášení - náklady" (key "HlasNakl"): the
// report as "Aktuální hlášení" prints it, then the tables of its
// maintenance's workers (source HlasPrac), material (HlasMat) and external
// invoices (HlasFEXTNR), each titled even when empty.
class ReportCostLayout
{
    Q_DECLARE_TR_FUNCTIONS(failures::ReportCostLayout)

public:
    static inline const QString key = QStringLiteral("HlasNakl");
    static inline const QString workers = QStringLiteral("HlasPrac");
    static inline const QString material = QStringLiteral("HlasMat");
    static inline const QString invoices = QStringLiteral("HlasFEXTNR");

    static reporting::ReportLayout builtIn();
};

} // namespace failures
