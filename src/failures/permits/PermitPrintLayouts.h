#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace failures::permits {

// The built-in layouts of a work permit's prints, over the permit's row (with
// the printing user's CELEJMENO) and the sources PovolenkaHlas (its failure
// reports), PovolenkaHlasPrac (workers) and PovolenkaHlasPartneri (partners).
// The permit itself takes the two pages of the paper form, then the three
// tables; the work order heads the tables with its number. Each layout has a
// label "nefixováno!" that the print shows only for an unfixed permit.
class PermitPrintLayouts
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenky)

public:
    // "Povolenka" under key (HromPovol or PovolInt); unfixedLabel names its label.
    static reporting::ReportLayout permit(const QString &key, const QString &unfixedLabel);
    // "Pracovní příkaz" (PovolPP).
    static reporting::ReportLayout workOrder(const QString &key, const QString &unfixedLabel);

private:
    static std::vector<std::shared_ptr<reporting::SubreportSpec>> tables();
};

} // namespace failures::permits
