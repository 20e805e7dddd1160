/*
 * Prepares the module's code lists and tool movements for use, then builds the objects that hold
 * its rules and look-up fields. Each of those objects receives the module itself and works on its
 * cursors, and the module owns them all. The tool movements follow the machine cursor of TDM, so
 * that module must be obtainable during construction, while TDM2 is linked just when it is found.
 * Two questions are answered at run time: which installation this database belongs to, and whether
 * the maintenance entry form is open.
 */
#include "core/modules/TDMdiag.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdmdiag/DeploymentPlanFields.h"
#include "core/modules/tdmdiag/DeploymentPlanRules.h"
#include "core/modules/tdmdiag/DiagnosticLogRules.h"
#include "core/modules/tdmdiag/DowntimeRules.h"
#include "core/modules/tdmdiag/ExternalInvoiceRules.h"
#include "core/modules/tdmdiag/FailureReportRules.h"
#include "core/modules/tdmdiag/FurtherCursors.h"
#include "core/modules/tdmdiag/InstallationLists.h"
#include "core/modules/tdmdiag/MaintenanceEntryForm.h"
#include "core/modules/tdmdiag/MaintenanceSideRules.h"
#include "core/modules/tdmdiag/NotificationRules.h"
#include "core/modules/tdmdiag/ToolMovementFields.h"
#include "core/modules/tdmdiag/ToolMovementRules.h"
#include "core/modules/tdmdiag/ToolShopReportRules.h"
#include "core/modules/tdmdiag/WorkPermitCursors.h"
#include "core/modules/tdmdiag/WorkerRowFields.h"

namespace core::modules {

TDMdiag::TDMdiag(data::DataModules &modules)
    : DataModule(modules)
{
    fftTypyPrace.setIndexName(u"byDefault"_s);
    nxCisDPH.setIndexName(u"byDefault"_s);

    fftCisDrPnastr.setIndexName(u"byDefault"_s);
    fftPohNastr.setIndexName(u"byDefault"_s);
    // Moving TDM's machine cursor changes the rows seen here, while fftPohNastrAll has no master
    // and keeps its place. The constructor parameter hides the accessor of the same name, hence
    // this->.
    fftPohNastr.setMaster(&this->modules().get<TDM>().fftStroje, u"EvidCislo"_s);
    fftPohNastrAll.setIndexName(u"byPorPoh"_s);
    fftPohNastrAll.setIdentificationFields(u"EvidCislo"_s);
    // Must exist before m_invoices, which is given a reference to it. It is also declared first in
    // the class, so it is destroyed after the objects that use it.
    m_lookUps = std::make_unique<tdm::LookupSources>(context());
    m_toolMovements = std::make_unique<tdmdiag::ToolMovementRules>(*this);
    m_toolMovementFields = std::make_unique<tdmdiag::ToolMovementFields>(*this);

    m_failureReports = std::make_unique<tdmdiag::FailureReportRules>(*this);
    m_diagnosticLogs = std::make_unique<tdmdiag::DiagnosticLogRules>(*this);
    m_downtime = std::make_unique<tdmdiag::DowntimeRules>(*this);
    m_deployment = std::make_unique<tdmdiag::DeploymentPlanRules>(*this);
    m_toolShop = std::make_unique<tdmdiag::ToolShopReportRules>(*this);
    m_notifications = std::make_unique<tdmdiag::NotificationRules>(*this);
    m_maintenanceSide = std::make_unique<tdmdiag::MaintenanceSideRules>(*this);
    m_invoices = std::make_unique<tdmdiag::ExternalInvoiceRules>(*this, *m_lookUps);
    m_deploymentFields = std::make_unique<tdmdiag::DeploymentPlanFields>(*this);
    m_workerRows = std::make_unique<tdmdiag::WorkerRowFields>(*this);
    m_workPermits = std::make_unique<tdmdiag::WorkPermitCursors>(*this);
    m_furtherCursors = std::make_unique<tdmdiag::FurtherCursors>(*this);
    m_installationLists = std::make_unique<tdmdiag::InstallationLists>(*this);

    // The breakdown analysis of the current failure report.
    if (TDM2 *shared = this->modules().find<TDM2>())
        shared->nxEWOhlas.setMaster(&fftHlaseniAll, u"PorHlas"_s);
}

bool TDMdiag::isInstallation(const QStringList &codes) const
{
    // An empty list matches no installation, and the settings table is not opened for it.
    if (codes.isEmpty())
        return false;
    data::TableDataset &settings = modules().get<TDM>().fftParam;
    // Opened on first need and left open for later calls.
    if (!settings.isActive())
        settings.open();
    // Without a settings row the answer is false and AdrKod is not read.
    return !settings.eof()
        && tdmdiag::DiagnosticsInstallations::names(codes, settings[u"AdrKod"_s].asString());
}

bool TDMdiag::maintenanceEntryOpen() const
{
    // The form is null until a screen plugs one in, which reads as not open.
    return m_entryForm && m_entryForm->isOpen();
}

TDMdiag::~TDMdiag() = default;

} // namespace core::modules
