#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace machines::toolshop {

// The built-in layout of the printout "Řádky pracovních výkazů" of the report
// row register (report key "DenVykR"): a line per row, the filter printed
// under the title, and the summary of hours and rows.
class ReportRowPrintLayout
{
    Q_DECLARE_TR_FUNCTIONS(machines::toolshop::ReportRowPrintLayout)

public:
    static inline const QString key = QStringLiteral("DenVykR");
    // The elements a print fills in: the filter text and its caption, the
    // hours and the number of rows.
    static inline const QString filterText = QStringLiteral("ppMemoFiltr");
    static inline const QString filterCaption = QStringLiteral("ppLabelFiltr");
    static inline const QString hours = QStringLiteral("ppVarHodiny");
    static inline const QString rows = QStringLiteral("ppVarPocet");

    static reporting::ReportLayout builtIn();
};

} // namespace machines::toolshop
