#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDM;
}

namespace maintenance::planview {

// The plan view's form name, and what work permits ask of it by name: the
// rows of a permit ticked on it (argument and ticked keys:
// PlanKey::toArgument()), and a permit's row written off on it.
inline const QString planViewName = QStringLiteral("TfrmPlan");
inline const QString planPermitRowsName = QStringLiteral("TfrmPlanRadkyPovolenky");
inline const QString planRowWriteOffName = QStringLiteral("TfrmPlanZapisRadku");
// The work permits' command that starts a permit from a plan row (argument:
// PlanKey::toArgument()).
inline const QString permitsFromPlanName = QStringLiteral("TfrmPovolenkyPlan");

// The plan view's tab names.
namespace tabs {
inline const QString list = QStringLiteral("TabSheet1");
inline const QString detail = QStringLiteral("TabSheet6");
inline const QString documents = QStringLiteral("TabSheet3");
inline const QString calendar = QStringLiteral("TabSheet5");
inline const QString shutdowns = QStringLiteral("TabSheet2");
inline const QString personal = QStringLiteral("TabSheet4");
inline const QString multiDay = QStringLiteral("TabSheet7");
} // namespace tabs

// The condition every filter of the plan list keeps: skipped items never show.
inline const QString notSkipped = QStringLiteral("JeVynech = false");

// A user's filter joined to the list's condition: "(text) AND (JeVynech = false)".
QString joinedToNotSkipped(const QString &userFilter);

// The plan view "Plán údržeb / odstávek" as it declares itself to the
// register piece: the whole plan (TDM.fftPlan) with its tabs and its list.
ui::kit::RegisterDeclaration planViewDeclaration(core::modules::TDM &dm);

} // namespace maintenance::planview
