#pragma once

#include <QStringList>

class QSettings;

namespace core {
struct AppContext;
}

namespace failures::actions {

// Where installations differ in a report's breakdown analysis, each named by
// installation codes (`Param.AdrKod`) in the workstation's settings (group
// "FailureEwo", comma-separated). An empty setting names no installation.
struct EwoInstallations
{
    // The fault-category boxes set the analysis's type; "who" is not the
    // reporter by default and the analysis has no print of its own.
    QStringList categories;
    // Making an analysis needs the role's right EditEWO.
    QStringList editRight;
    // The location is the report's cost centre, the operation its Typ3.
    QStringList costCentre;
    // The maintenance EWO sheet of the report prints from the page.
    QStringList maintenanceSheetPrint;
    // "Vystavení povolenky" for a report without a permit starts a new one.
    QStringList newPermit;
    // A maintenance record opened from the report is offered an analysis
    // sheet of its own, made from the report's (role right EditEWO).
    QStringList recordSheet;

    static EwoInstallations read(const QSettings &registry);
    // Whether the codes name this installation.
    static bool here(core::AppContext &context, const QStringList &codes);
};

} // namespace failures::actions
