#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDMdiag;
}

namespace failures {

class ReportDetailData;

// The register's tabs by the names the declaration gives them, for the
// register, its panels and other screens to find them by.
struct ReportTabs
{
    static inline const QString Entry = QStringLiteral("TabSheet1");
    static inline const QString List = QStringLiteral("TabSheet2");
    static inline const QString Resolve = QStringLiteral("TabSheet3");
    static inline const QString Detail = QStringLiteral("TabSheet4");
    static inline const QString TakeOver = QStringLiteral("TabSheet5");
    static inline const QString Documents = QStringLiteral("TabSheet6");
    static inline const QString Maintenance = QStringLiteral("TabSheet7");
    static inline const QString Ewo = QStringLiteral("TabSheet8");
    static inline const QString Material = QStringLiteral("tabHlaseniMat");
    // Inside "EWO": the analysis page.
    static inline const QString EwoAnalysis = QStringLiteral("TabSheet9");
};

// The failure-report register on the register piece: DMdiag.fftHlaseniAll by
// PorHlas with its tabs in their order and its list. The entry, resolve and
// take-over tabs are declared for the workflows that show them; "Seznam" and
// "Detail" close every detail, the other tabs open theirs only while they
// show. The list's filter lamp is declared; its record filter and stored
// name are the program's shell's, given by the register.
ui::kit::RegisterDeclaration reportRegisterDeclaration(core::modules::TDMdiag &diag,
                                                       ReportDetailData &details);

} // namespace failures
