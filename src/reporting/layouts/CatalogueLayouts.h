#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace reporting {

class Report;

// The bodies of the report form's statistics reports: the repair-type
// statistics (per type with a line per machine, per machine with a line per
// type), the planning accuracy and the log window's listing, added to the
// standard frame, with the band
// rules that compute what a band alone cannot (the totals over printed groups
// only, the "Empty" mark, the ratio only over planned minutes). Rules are
// found by band and element names, so stored layouts keep them.
class CatalogueLayouts
{
    Q_DECLARE_TR_FUNCTIONS(reporting::CatalogueLayouts)

public:
    // The field of a line of "rHlaseni", the log window's listing.
    static inline const QString listingLine = QStringLiteral("Radek");

    // Adds the report's bands to its framed layout; false for a report this
    // class has no body for.
    static bool addBands(const QString &report, ReportLayout &layout);
    // Attaches the report's band rules.
    static void attachRules(const QString &report, Report &printed);

    // The classification (1 to 6) of rTypOpr1 ... rTypOpr6 or rTypOpr1Stroj ...
    // rTypOpr3Stroj; 0 for any other report.
    static int repairType(const QString &report);
    static bool perMachine(const QString &report);
};

} // namespace reporting
