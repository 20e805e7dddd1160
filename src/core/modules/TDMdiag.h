#pragma once

#include "core/data/DataModule.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

namespace tdm {
class LookupSources;
}
namespace tdmdiag {
class ToolMovementFields;
class ToolMovementRules;
class FailureReportRules;
class DiagnosticLogRules;
class DowntimeRules;
class DeploymentPlanRules;
class ToolShopReportRules;
class NotificationRules;
class MaintenanceSideRules;
class ExternalInvoiceRules;
class DeploymentPlanFields;
class WorkerRowFields;
class WorkPermitCursors;
class FurtherCursors;
class InstallationLists;
class DeploymentScreen;
class MachineRegisterView;
class MaintenanceEntryForm;
class MaintenanceRegisterMarks;
} // namespace tdmdiag

// The data module of failure reports, diagnostics, machine time and downtime,
// tool movements, and the code lists they share (work types, VAT rates).
class TDMdiag : public data::DataModule
{
    Q_DECLARE_TR_FUNCTIONS(TDMdiag)

public:
    explicit TDMdiag(data::DataModules &modules);
    ~TDMdiag() override;

    // Work types (productive flag, hourly rate).
    data::TableDataset &fftTypyPrace = table(u"fftTypyPrace"_s, u"TypyPrace"_s);
    // Code list of VAT rates.
    data::TableDataset &nxCisDPH = table(u"nxCisDPH"_s, u"CisDPH"_s);

    // ---- tool movements (rules: tdmdiag::ToolMovementRules) -------------------

    // State codes, key KodStav.
    data::TableDataset &fftCisDrPnastr = table(u"fftCisDrPnastr"_s, u"CisDrPnastr"_s);
    // The movements of the current tool of TDM::fftStroje.
    data::TableDataset &fftPohNastr = table(u"fftPohNastr"_s, u"PohNastr"_s);
    // Every movement in the order written (PorPoh).
    data::TableDataset &fftPohNastrAll = table(u"fftPohNastrAll"_s, u"PohNastr"_s);

    // ---- failure reports, readings, downtime, deployment, tool shop,
    // ---- notification rules, maintenance side records -----------------------
    // Rules: tdmdiag::FailureReportRules, DiagnosticLogRules, DowntimeRules,
    // DeploymentPlanRules, ToolShopReportRules, NotificationRules and
    // MaintenanceSideRules; docs/modules.md lists what each holds.

    // What the rules ask of screens; unplugged, each reads empty or false.
    void setDeploymentScreen(const tdmdiag::DeploymentScreen *screen)
    {
        m_deploymentScreen = screen;
    }
    const tdmdiag::DeploymentScreen *deploymentScreen() const { return m_deploymentScreen; }
    void setMachineRegisterView(const tdmdiag::MachineRegisterView *view)
    {
        m_machineRegister = view;
    }
    const tdmdiag::MachineRegisterView *machineRegisterView() const { return m_machineRegister; }
    void setMaintenanceEntryForm(const tdmdiag::MaintenanceEntryForm *form) { m_entryForm = form; }
    bool maintenanceEntryOpen() const;
    void setMaintenanceRegisterMarks(tdmdiag::MaintenanceRegisterMarks *marks)
    {
        m_registerMarks = marks;
    }
    tdmdiag::MaintenanceRegisterMarks *maintenanceRegisterMarks() const { return m_registerMarks; }

    // The installations whose own rules apply, and this database's installation
    // code (Param.AdrKod).
    void setInstallations(tdmdiag::DiagnosticsInstallations installations)
    {
        m_installations = std::move(installations);
    }
    const tdmdiag::DiagnosticsInstallations &installations() const { return m_installations; }
    bool isInstallation(const QStringList &codes) const;

    // Failure reports (Tag 1: read-only users still write reports).
    data::TableDataset &fftHlaseniAll = table(u"fftHlaseniAll"_s, u"Hlaseni"_s);
    data::TableDataset &fftHlaseni = table(u"fftHlaseni"_s, u"Hlaseni"_s);
    data::TableDataset &fftHlaseniTimer = table(u"fftHlaseniTimer"_s, u"Hlaseni"_s);
    data::TableDataset &fftHlasPP = table(u"fftHlasPP"_s, u"Hlaseni"_s);
    data::TableDataset &nxDokumentyHla = table(u"nxDokumentyHla"_s, u"DokumentyHla"_s);
    data::TableDataset &nxDokumentyHlaAll = table(u"nxDokumentyHlaAll"_s, u"DokumentyHla"_s);
    data::TableDataset &nxHlaseniMat = table(u"nxHlaseniMat"_s, u"HlaseniMat"_s);
    data::TableDataset &tblPovUdajeTypHlas = table(u"tblPovUdajeTypHlas"_s, u"PovUdajeTypHlas"_s);
    data::TableDataset &nxPovUdajeTypHlas = table(u"nxPovUdajeTypHlas"_s, u"PovUdajeTypHlas"_s);
    data::TableDataset &fftTypHlas = table(u"fftTypHlas"_s, u"TypHlas"_s);
    data::TableDataset &fftCisTypRes = table(u"fftCisTypRes"_s, u"CisTypRes"_s);
    data::TableDataset &fftRozbTyp1 = table(u"fftRozbTyp1"_s, u"RozbTyp1"_s);
    data::TableDataset &fftRozbTyp2 = table(u"fftRozbTyp2"_s, u"RozbTyp2"_s);
    data::TableDataset &fftRozbTyp3 = table(u"fftRozbTyp3"_s, u"RozbTyp3"_s);
    data::TableDataset &fftRozbTyp4 = table(u"fftRozbTyp4"_s, u"RozbTyp4"_s);
    data::TableDataset &nxCisEwoKdy = table(u"nxCisEwoKdy"_s, u"CisEwoKdy"_s);

    // Diagnostic logs.
    data::TableDataset &fftCisDG = table(u"fftCisDG"_s, u"CisDG"_s);
    // Diagnostics diary: counter reading of a machine/tool (production, scrap, state).
    data::TableDataset &fftDenikDg = table(u"fftDenikDg"_s, u"DenikDg"_s);
    // Diagnostics diary (DenikDg): every row, without master link or filter.
    data::TableDataset &fftDenikDgAll = table(u"fftDenikDgAll"_s, u"DenikDg"_s);
    // Diagnostics diary rows of an imported reading batch.
    data::TableDataset &fftDenikDgDav = table(u"fftDenikDgDav"_s, u"DenikDgDav"_s);
    // Header of an imported batch of diagnostic readings.
    data::TableDataset &fftDenikDgDavH = table(u"fftDenikDgDavH"_s, u"DenikDgDavH"_s);
    // States of other diagnostics; DGoOdecty holds their readings.
    data::TableDataset &nxDGoStavy = table(u"nxDGoStavy"_s, u"DGoStavy"_s);
    // Diagnostic reading of a machine (other diagnostics): date, value, batch.
    data::TableDataset &nxDGoOdecty = table(u"nxDGoOdecty"_s, u"DGoOdecty"_s);
    // Diagnostic reading of a machine (other diagnostics): date, value, batch.
    data::TableDataset &nxDGoOdectyS = table(u"nxDGoOdectyS"_s, u"DGoOdecty"_s);
    // Notification rule on diagnostic readings.
    data::TableDataset &nxFiltrDenikDg = table(u"nxFiltrDenikDg"_s, u"FiltrDenikDg"_s);

    // Downtime and available time.
    data::TableDataset &fftStrSledPro = table(u"fftStrSledPro"_s, u"StrSledPro"_s);
    // Machine downtime record (StrSledPro): every row, without master link or filter.
    data::TableDataset &tblStrSledProAll = table(u"tblStrSledProAll"_s, u"StrSledPro"_s);
    // Code list of downtime types (is-failure flag, priority).
    data::TableDataset &fftCisProstoj = table(u"fftCisProstoj"_s, u"CisProstoj"_s);
    // Available time of a machine per production day.
    data::TableDataset &fftStrDispCas = table(u"fftStrDispCas"_s, u"StrDispCas"_s);
    // Available time of a team per day and shift (from, to, available time).
    data::TableDataset &tblTeamDispCas = table(u"tblTeamDispCas"_s, u"TeamDispCas"_s);

    // The tool deployment plan.
    data::TableDataset &nxVyrobky = table(u"nxVyrobky"_s, u"Vyrobky"_s);
    // Product-tool pair.
    data::TableDataset &nxVyrNastroj = table(u"nxVyrNastroj"_s, u"VyrNastroj"_s);
    // Tool-machine pair (priority, average deployment time).
    data::TableDataset &nxNastrStroj = table(u"nxNastrStroj"_s, u"NastrStroj"_s);
    // Product-tool-machine triple (preferences, free fields).
    data::TableDataset &nxVyrNastrojStr = table(u"nxVyrNastrojStr"_s, u"VyrNastrojStr"_s);
    // Tool deployment plan row: product, tool, machine, date, daily order.
    data::TableDataset &nxNasazPlan = table(u"nxNasazPlan"_s, u"NasazPlan"_s);
    // Tool deployment plan row, for consistency checks.
    data::TableDataset &tblNasazPlanKontr = table(u"tblNasazPlanKontr"_s, u"NasazPlan"_s);
    // Tool movements.
    data::TableDataset &tblPohNastrPodr = table(u"tblPohNastrPodr"_s, u"PohNastr"_s);
    // Planned maintenance items.
    data::TableDataset &tblPlan = table(u"tblPlan"_s, u"Plan"_s);
    // Planned profession of a plan item (hours, number of workers).
    data::TableDataset &tblPlanProfs = table(u"tblPlanProfs"_s, u"PlanProfs"_s);
    // Planned worker of a plan item (hours and minutes, time from and to).
    data::TableDataset &tblPlanPrac = table(u"tblPlanPrac"_s, u"PlanPrac"_s);
    // Tool set (defined/actual count, state).
    data::TableDataset &nxSestavyNastroju = table(u"nxSestavyNastroju"_s, u"SestavyNastroju"_s);
    // Change of a tool's tool-set membership.
    data::TableDataset &nxSestavyNastrojuZmeny =
        table(u"nxSestavyNastrojuZmeny"_s, u"SestavyNastrojuZmeny"_s);

    // Tool-shop work reports.
    data::TableDataset &fftDenVykH = table(u"fftDenVykH"_s, u"DenVykH"_s);
    // Tool-shop daily work report row (job, machine, times, work type).
    data::TableDataset &fftDenVykR = table(u"fftDenVykR"_s, u"DenVykR"_s);
    // Tool-shop daily work report row (DenVykR): every row, without master link or filter.
    data::TableDataset &fftDenVykRAll = table(u"fftDenVykRAll"_s, u"DenVykR"_s);
    // Link of a tool-shop daily work report row to a plan item.
    data::TableDataset &fftNapojDenVyk = table(u"fftNapojDenVyk"_s, u"NapojDenVyk"_s);
    // Link of a tool-shop daily work report row to a plan item.
    data::TableDataset &fftNapojDenVykH = table(u"fftNapojDenVykH"_s, u"NapojDenVyk"_s);
    // NapojDenVyk: every row, without master link or filter.
    data::TableDataset &fftNapojDenVykAll = table(u"fftNapojDenVykAll"_s, u"NapojDenVyk"_s);
    // Planned maintenance items.
    data::TableDataset &fftPlanStroj = table(u"fftPlanStroj"_s, u"Plan"_s);
    // The total working time of the current report, a fraction of a day; the
    // report screen sets it to 0 when it starts a report.
    double SumDobaPrace = 0;

    // Notification rules and mail settings.
    data::TableDataset &fftEparam = table(u"fftEparam"_s, u"Eparam"_s);
    // Notification rules.
    data::TableDataset &nxFiltrPager = table(u"nxFiltrPager"_s, u"FiltrPager"_s);
    // Notification rules.
    data::TableDataset &tblFiltrPagerPor = table(u"tblFiltrPagerPor"_s, u"FiltrPager"_s);
    // Notification rules.
    data::TableDataset &nxFiltrPagerPlan = table(u"nxFiltrPagerPlan"_s, u"FiltrPager"_s);
    // Notification recipient (pager/mobile/mail address, user, group, position).
    data::TableDataset &nxSznPager = table(u"nxSznPager"_s, u"SznPager"_s);
    // Notification recipient (pager/mobile/mail address, user, group, position).
    data::TableDataset &tblSznPager = table(u"tblSznPager"_s, u"SznPager"_s);
    // Notification recipient (pager/mobile/mail address, user, group, position).
    data::TableDataset &tblSznPagerPor = table(u"tblSznPagerPor"_s, u"SznPager"_s);
    // Notification recipient (pager/mobile/mail address, user, group, position).
    data::TableDataset &nxSznPagerPlan = table(u"nxSznPagerPlan"_s, u"SznPager"_s);
    // User position (function) with mail.
    data::TableDataset &nxUISposition = table(u"nxUISposition"_s, u"UISposition"_s);
    // User position (function) with mail.
    data::TableDataset &nxUISpositionProc = table(u"nxUISpositionProc"_s, u"UISposition"_s);
    // Notification user group.
    data::TableDataset &nxUISgroupH = table(u"nxUISgroupH"_s, u"UISgroupH"_s);
    // Member of a notification user group.
    data::TableDataset &nxUISgroupR = table(u"nxUISgroupR"_s, u"UISgroupR"_s);
    // Member of a notification user group, walked by processing runs.
    data::TableDataset &nxUISgroupRproc = table(u"nxUISgroupRproc"_s, u"UISgroupR"_s);

    // Maintenance side records: worker rows, questionnaires, PM cards, short
    // repairs, TPM cards, surcharges, extended machine data.
    data::TableDataset &fftUdrzbyPrac = table(u"fftUdrzbyPrac"_s, u"UdrzbyPrac"_s);
    data::TableDataset &fftDotazBRC = table(u"fftDotazBRC"_s, u"DotazBRC"_s);
    data::TableDataset &fftDotazBRCall = table(u"fftDotazBRCall"_s, u"DotazBRC"_s);
    data::TableDataset &nxPMcard = table(u"nxPMcard"_s, u"PMcard"_s);
    data::TableDataset &tblPMcard = table(u"tblPMcard"_s, u"PMcard"_s);
    data::TableDataset &tblPovUdajeDrUdr = table(u"tblPovUdajeDrUdr"_s, u"PovUdajeDrUdr"_s);
    data::TableDataset &nxZkrOprava = table(u"nxZkrOprava"_s, u"ZkrOprava"_s);
    data::TableDataset &fftCisTPMobsluha = table(u"fftCisTPMobsluha"_s, u"CisTPMobsluha"_s);
    data::TableDataset &nxPracPriplatky = table(u"nxPracPriplatky"_s, u"PracPriplatky"_s);
    data::TableDataset &nxStrExCiSkup = table(u"nxStrExCiSkup"_s, u"StrExCiSkup"_s);
    data::TableDataset &nxStrExCiUd = table(u"nxStrExCiUd"_s, u"StrExCiUd"_s);
    data::TableDataset &nxStrExVybSkup = table(u"nxStrExVybSkup"_s, u"StrExVybSkup"_s);
    data::TableDataset &nxStrExUd = table(u"nxStrExUd"_s, u"StrExUd"_s);
    // The sum of the working times of one tool-shop report (parameters
    // OsobniCislo, Datum, Smena).
    data::QueryDataset &Query = query(u"Query"_s);

    // Maintenance records with their professions and workers, of this module
    // alone (tdmdiag::WorkerRowFields).
    data::TableDataset &fftUdrzbyAll = table(u"fftUdrzbyAll"_s, u"Udrzby"_s);
    data::TableDataset &fftUdrzbyProfs = table(u"fftUdrzbyProfs"_s, u"UdrzbyProfs"_s);
    data::TableDataset &fftUdrzbyPra = table(u"fftUdrzbyPra"_s, u"UdrzbyPrac"_s);

    // Work permits (tdmdiag::WorkPermitCursors).
    data::TableDataset &nxPovolenkyHlas = table(u"nxPovolenkyHlas"_s, u"PovolenkyHlas"_s);
    // Journal of work permits.
    data::TableDataset &nxPovolenkyHlasJou = table(u"nxPovolenkyHlasJou"_s, u"PovolenkyHlasJou"_s);
    // Change journal of work permits.
    data::TableDataset &nxPovolenkyHlasIntJou =
        table(u"nxPovolenkyHlasIntJou"_s, u"PovolenkyHlasIntJou"_s);
    // Workers on a work permit.
    data::TableDataset &nxPovolenkyHlasPrac =
        table(u"nxPovolenkyHlasPrac"_s, u"PovolenkyHlasPrac"_s);
    // Contractors on a work permit (number of workers).
    data::TableDataset &nxPovolenkyHlasPartneri =
        table(u"nxPovolenkyHlasPartneri"_s, u"PovolenkyHlasPartneri"_s);
    // Value lists (choices) for work-permit fields, one row per field code and value.
    data::TableDataset &nxCisPovolenkyHlas = table(u"nxCisPovolenkyHlas"_s, u"CisPovolenkyHlas"_s);
    // The permit whose plan walk opens the maintenance entries now, 0
    // outside a walk: its entries take the permit's crew and postpone their
    // report (failures::permits::PlanWalkEntry).
    qint64 permitInWalk = 0;

    // Consistency checks, free data fields, documents and smaller code lists
    // (tdmdiag::FurtherCursors).
    data::TableDataset &fftStrojeProfAll = table(u"fftStrojeProfAll"_s, u"StrojeProf"_s);
    data::TableDataset &tblStrojeKontr = table(u"tblStrojeKontr"_s, u"Stroje"_s);
    data::TableDataset &tblStrojeRadyStupKontr =
        table(u"tblStrojeRadyStupKontr"_s, u"StrojeRadyStup"_s);
    data::TableDataset &fftVolUdaje = table(u"fftVolUdaje"_s, u"VolUdaje"_s);
    data::TableDataset &nxDoc = table(u"nxDoc"_s, u"Doc"_s);
    data::TableDataset &nxDocTypy = table(u"nxDocTypy"_s, u"DocTyp"_s);
    data::TableDataset &nxCisDimenze = table(u"nxCisDimenze"_s, u"CisDimenze"_s);
    data::TableDataset &nxKomfortFiltr = table(u"nxKomfortFiltr"_s, u"KomfortFiltr"_s);
    data::TableDataset &nxImpTerminal = table(u"nxImpTerminal"_s, u"ImpTerminal"_s);
    data::TableDataset &nxKaizen = table(u"nxKaizen"_s, u"Kaizen"_s);
    data::TableDataset &tblStrojeProc = table(u"tblStrojeProc"_s, u"Stroje"_s);
    data::TableDataset &QvxAppServ = table(u"QvxAppServ"_s, u"QvxAppServ"_s);
    data::TableDataset &nxCisZak = table(u"nxCisZak"_s, u"CisZak"_s);
    data::TableDataset &nxCisCin = table(u"nxCisCin"_s, u"CisCin"_s);
    data::TableDataset &nxCisZakCin = table(u"nxCisZakCin"_s, u"CisZakCin"_s);
    data::TableDataset &nxLudrow = table(u"nxLudrow"_s, u"Ludrow"_s);
    data::TableDataset &nxLudrowItem = table(u"nxLudrowItem"_s, u"LudrowItem"_s);

    // Plan and machine lists of single installations (tdmdiag::InstallationLists).
    data::TableDataset &tblStrojeKerrit = table(u"tblStrojeKerrit"_s, u"Stroje"_s);
    data::TableDataset &tblStrojeKerritedit = table(u"tblStrojeKerritedit"_s, u"Stroje"_s);
    data::MemDataset &memStrojeKerrit = memory(u"memStrojeKerrit"_s);
    data::QueryDataset &qKerrit = query(u"qKerrit"_s);
    data::TableDataset &tblStrojeTaskor = table(u"tblStrojeTaskor"_s, u"Stroje"_s);
    data::QueryDataset &qStrojeTaskor = query(u"qStrojeTaskor"_s);

    // ---- external invoices (rules: tdmdiag::ExternalInvoiceRules) ---------------

    // Invoice headers (key ICF); RozCastka = MimoUdrzbuKc + the rows' Castka,
    // ZbyvaRoz = Castka - RozCastka.
    data::TableDataset &nxFEXTNH = table(u"nxFEXTNH"_s, u"FEXTNH"_s);
    // The breakdown rows of nxFEXTNH's invoice.
    data::TableDataset &nxFEXTNR = table(u"nxFEXTNR"_s, u"FEXTNR"_s);
    // The breakdown rows assigned to DM.fftUdrzbyAll's record; its ExtNaklady follows them.
    data::TableDataset &nxFEXTNRudr = table(u"nxFEXTNRudr"_s, u"FEXTNR"_s);
    // The record an invoice row names, and that record's rows.
    data::TableDataset &tblUdrzby = table(u"tblUdrzby"_s, u"Udrzby"_s);
    data::TableDataset &tblFEXTNR = table(u"tblFEXTNR"_s, u"FEXTNR"_s);
    data::TableDataset &nxDokumentyFEX = table(u"nxDokumentyFEX"_s, u"DokumentyFEX"_s);

    // The private cursors the module's look-up fields read.
    tdm::LookupSources &lookUpSources() { return *m_lookUps; }

private:
    std::unique_ptr<tdm::LookupSources> m_lookUps;
    std::unique_ptr<tdmdiag::ToolMovementRules> m_toolMovements;
    std::unique_ptr<tdmdiag::ToolMovementFields> m_toolMovementFields;

    const tdmdiag::DeploymentScreen *m_deploymentScreen = nullptr;
    const tdmdiag::MachineRegisterView *m_machineRegister = nullptr;
    const tdmdiag::MaintenanceEntryForm *m_entryForm = nullptr;
    tdmdiag::MaintenanceRegisterMarks *m_registerMarks = nullptr;
    tdmdiag::DiagnosticsInstallations m_installations;
    std::unique_ptr<tdmdiag::FailureReportRules> m_failureReports;
    std::unique_ptr<tdmdiag::DiagnosticLogRules> m_diagnosticLogs;
    std::unique_ptr<tdmdiag::DowntimeRules> m_downtime;
    std::unique_ptr<tdmdiag::DeploymentPlanRules> m_deployment;
    std::unique_ptr<tdmdiag::ToolShopReportRules> m_toolShop;
    std::unique_ptr<tdmdiag::NotificationRules> m_notifications;
    std::unique_ptr<tdmdiag::MaintenanceSideRules> m_maintenanceSide;
    std::unique_ptr<tdmdiag::ExternalInvoiceRules> m_invoices;
    std::unique_ptr<tdmdiag::DeploymentPlanFields> m_deploymentFields;
    std::unique_ptr<tdmdiag::WorkerRowFields> m_workerRows;
    std::unique_ptr<tdmdiag::WorkPermitCursors> m_workPermits;
    std::unique_ptr<tdmdiag::FurtherCursors> m_furtherCursors;
    std::unique_ptr<tdmdiag::InstallationLists> m_installationLists;
};

} // namespace core::modules
