#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDMdiag;
}

namespace failures {

class ReportDetailData;

// The register's tabs that other screens and panels turn to.
struct ReportTabs
{
    static inline const QString Detail = QStringLiteral("TabSheet4");
    static inline const QString Maintenance = QStringLiteral("TabSheet7");
};

// The failure-report register on the register piece: DMdiag.fftHlaseniAll by
// PorHlas with its tabs in their order. The entry, resolve and take-over tabs
// are declared for the workflows that show them; "Seznam" and "Detail" close
// every detail, the other tabs open theirs only while they show.
ui::kit::RegisterDeclaration reportRegisterDeclaration(core::modules::TDMdiag &diag,
                                                       ReportDetailData &details);

} // namespace failures
