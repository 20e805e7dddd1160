#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace machines::deployment {

// The built-in layout of the deployment plan's print ("Plán nasazování
// nástrojů", key "NasazPlan"): a work order per day on a page of its own,
// each deployment with its heating time, the tool mounted and the one taken
// off, and both notes.
class DeploymentPrintLayout
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmNasazPlan)

public:
    static inline const QString key = QStringLiteral("NasazPlan");

    static reporting::ReportLayout builtIn();
};

} // namespace machines::deployment
