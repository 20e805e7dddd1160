#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace reporting {

class Report;

// The breakdown intervention and analysis sheet "rEWO" and its customer
// variant "rEWO_Solvane": one sheet a page, the sheet's fields in fixed
// sections (identification, description of the failure and the intervention,
// the analysis, the main causes, the measures, the check list and the
// sign-off). The customer variant shows the failure type as five check boxes
// and the failure report's sketch from the source "NacrtekEWO".
class EwoSheetLayouts
{
    Q_DECLARE_TR_FUNCTIONS(reporting::EwoSheetLayouts)

public:
    static inline const QString sketchSource = QStringLiteral("NacrtekEWO");

    static bool addBands(const QString &report, ReportLayout &layout);
    static void attachRules(const QString &report, Report &printed);

    // The check box the failure type ticks ("pplELEK" ... "pplSOFT"); empty
    // for any other text, compared exactly.
    static QString failureTypeBox(const QString &type);
};

} // namespace reporting
