#pragma once

#include "core/app/ShellValues.h"
#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QString>

#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

namespace tdm {
class LookupSources;
}
namespace tdmzak {
class ClosedJobGuard;
class JobHeaderRules;
class JobMaterialRules;
class JobNumbering;
class JobPlanLink;
class JobRollUps;
class JobRowRules;
class JobNoteView;
class MaintenanceFilterView;
class OperationRules;
class OperationTypeRules;
class TemplateRules;
class WorkReportRules;
} // namespace tdmzak

// The jobs data module: job headers, rows, operations, work reports and
// material, templates, series and the capacity tables of job planning. The
// job screens, the shop-floor terminal and the plan write through it.
// Whoever needs a dataset opens it when it is closed and leaves it open.
class TDMzak : public data::DataModule
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    explicit TDMzak(data::DataModules &modules);
    ~TDMzak() override;

    // ---- headers and rows (tdmzak::JobHeaderRules, tdmzak::JobRowRules) -------

    // The jobs; the series picker filters it to one series.
    data::TableDataset &fftZakH = table(u"fftZakH"_s, u"ZakH"_s);
    data::TableDataset &tblZakHall = table(u"tblZakHall"_s, u"ZakH"_s);
    // The rows of fftZakH's job, by Por; two more cursors on them.
    data::TableDataset &fftZakR = table(u"fftZakR"_s, u"ZakR"_s);
    data::TableDataset &tblZakR = table(u"tblZakR"_s, u"ZakR"_s);
    data::TableDataset &tblZakRPor = table(u"tblZakRPor"_s, u"ZakR"_s);
    // All rows, and those sharing the drawing number of tblZakRupgProc's row.
    data::TableDataset &tblZakRupgProc = table(u"tblZakRupgProc"_s, u"ZakR"_s);
    data::TableDataset &tblZakRupgProc2 = table(u"tblZakRupgProc2"_s, u"ZakR"_s);
    data::TableDataset &fftDokumentyZak = table(u"fftDokumentyZak"_s, u"DokumentyZak"_s);
    data::TableDataset &fftDokumentyZakAll = table(u"fftDokumentyZakAll"_s, u"DokumentyZak"_s);
    data::TableDataset &nxCisStavZak = table(u"nxCisStavZak"_s, u"CisStavZak"_s);
    data::TableDataset &fftRozbTypZak1 = table(u"fftRozbTypZak1"_s, u"RozbTypZak1"_s);
    data::TableDataset &fftRozbTypZak2 = table(u"fftRozbTypZak2"_s, u"RozbTypZak2"_s);
    data::TableDataset &nxRozbTypPodZak = table(u"nxRozbTypPodZak"_s, u"RozbTypPodZak"_s);

    // ---- operations, work reports, material -------------------------------------

    // The operations of fftZakR's row; the second finds the last number.
    data::TableDataset &fftZakOp = table(u"fftZakOp"_s, u"ZakOp"_s);
    data::TableDataset &tblZakOpPor = table(u"tblZakOpPor"_s, u"ZakOp"_s);
    data::TableDataset &fftZakOpAll = table(u"fftZakOpAll"_s, u"ZakOp"_s);
    // All operations, master of fftZakVyk2.
    data::TableDataset &fftZakOp2 = table(u"fftZakOp2"_s, u"ZakOp"_s);
    // The work reports of fftZakOp's operation, by date and start time.
    data::TableDataset &fftZakVyk = table(u"fftZakVyk"_s, u"ZakVyk"_s);
    // The reports of fftZakOp's and of fftZakOp2's operation type.
    data::TableDataset &fftZakVykOld = table(u"fftZakVykOld"_s, u"ZakVyk"_s);
    data::TableDataset &fftZakVyk2 = table(u"fftZakVyk2"_s, u"ZakVyk"_s);
    data::TableDataset &fftZakVykAll = table(u"fftZakVykAll"_s, u"ZakVyk"_s);
    // All reports for lists (JeKonCalc), and all reports of fftZakH's job.
    data::TableDataset &tblZakVykAll = table(u"tblZakVykAll"_s, u"ZakVyk"_s);
    data::TableDataset &tblZakVykProc = table(u"tblZakVykProc"_s, u"ZakVyk"_s);
    // The material of fftZakR's row, and all material.
    data::TableDataset &nxZakMat = table(u"nxZakMat"_s, u"ZakMat"_s);
    data::TableDataset &nxZakMatAll = table(u"nxZakMatAll"_s, u"ZakMat"_s);

    // ---- templates (tdmzak::TemplateRules) ---------------------------------------

    data::TableDataset &fftTypyZak = table(u"fftTypyZak"_s, u"TypyZak"_s);
    data::TableDataset &fftTypyZakR = table(u"fftTypyZakR"_s, u"TypyZakR"_s);
    data::TableDataset &fftTypyZakOp = table(u"fftTypyZakOp"_s, u"TypyZakOp"_s);
    data::TableDataset &nxTypyZakMat = table(u"nxTypyZakMat"_s, u"TypyZakMat"_s);
    data::TableDataset &tblTypyZakOpPor = table(u"tblTypyZakOpPor"_s, u"TypyZakOp"_s);
    data::TableDataset &fftTypyZakRall = table(u"fftTypyZakRall"_s, u"TypyZakR"_s);
    data::TableDataset &fftTypyZakOpAll = table(u"fftTypyZakOpAll"_s, u"TypyZakOp"_s);
    data::TableDataset &nxTypyZakMatAll = table(u"nxTypyZakMatAll"_s, u"TypyZakMat"_s);

    // ---- series, operation types, capacity (tdmzak::OperationTypeRules) ----------

    data::TableDataset &fftRadyZak = table(u"fftRadyZak"_s, u"RadyZak"_s);
    // The users of fftRadyZak's series, and all of them.
    data::TableDataset &fftUisRadyZak = table(u"fftUisRadyZak"_s, u"UisRadyZak"_s);
    data::TableDataset &fftUisRadyZakAll = table(u"fftUisRadyZakAll"_s, u"UisRadyZak"_s);
    data::TableDataset &fftTypyOperaci = table(u"fftTypyOperaci"_s, u"TypyOperaci"_s);
    // Workers and machines of fftTypyOperaci's type, and all of them.
    data::TableDataset &fftZakOpPrac = table(u"fftZakOpPrac"_s, u"ZakOpPrac"_s);
    data::TableDataset &tblZakOpPracAll = table(u"tblZakOpPracAll"_s, u"ZakOpPrac"_s);
    data::TableDataset &tblOperStrojePodr = table(u"tblOperStrojePodr"_s, u"OperStroje"_s);
    data::TableDataset &nxOperStroje = table(u"nxOperStroje"_s, u"OperStroje"_s);
    data::TableDataset &tblOperStrojeAll = table(u"tblOperStrojeAll"_s, u"OperStroje"_s);
    data::TableDataset &nxZakOpPracStr = table(u"nxZakOpPracStr"_s, u"ZakOpPracStr"_s);
    data::TableDataset &nxKalPrac = table(u"nxKalPrac"_s, u"KalPrac"_s);
    data::TableDataset &nxOperDny = table(u"nxOperDny"_s, u"OperDny"_s);
    data::TableDataset &nxOperMes = table(u"nxOperMes"_s, u"OperMes"_s);
    // Maintenance kinds, for the type check of planned jobs.
    data::TableDataset &tblDruhyUdrzbyKontr = table(u"tblDruhyUdrzbyKontr"_s, u"StupneUdrzby"_s);

    // ---- numbering and roll-ups --------------------------------------------------

    // The visible number a new job of the series gets now; empty when the
    // series is missing or its formula yields nothing. Writes nothing.
    QString PriradIntCisZak(int series);
    // Roll the work reports of fftZakOp's operation into it, the operations,
    // reports and material of fftZakR's row into it, the rows of fftZakH's
    // job into it.
    void PrepocetDoOperaci();
    void PrepocetDoRadku();
    void PrepocetDoHlavicky();
    // Places fftZakVyk's report into the maintenance plan of its machine.
    void ZakazkaDoPlanu();

    // The series chosen for new jobs (the series picker, the job-from-report
    // command and the template form set it).
    int &AktRadaZak() { return shared().AktRadaZak; }

    // Raised while a roll-up or a jobs screen writes job records itself: the
    // closed-job guards and the delete cascades stand aside.
    bool PrepocetZakBezi = false;
    [[nodiscard]] QScopedValueRollback<bool> rollUpRunning()
    {
        return QScopedValueRollback<bool>(PrepocetZakBezi, true);
    }
    // Raised around the module's own posts of operations and work reports:
    // their after-post roll-ups do not run again.
    bool ZapisBezPrepoctu = false;
    [[nodiscard]] QScopedValueRollback<bool> writeWithoutRollUp()
    {
        return QScopedValueRollback<bool>(ZapisBezPrepoctu, true);
    }
    // Raised by the jobs form while it recalculates every job: the roll-ups
    // keep no cursor positions and a saved row does not roll the header up.
    bool HromadnyPrepocetZak = false;
    [[nodiscard]] QScopedValueRollback<bool> bulkRecalculation()
    {
        return QScopedValueRollback<bool>(HromadnyPrepocetZak, true);
    }
    // The rows of the current job are rescaled after a change of the header's
    // piece count, PuvodniPocetKs holding the count before it (0 otherwise).
    bool ZmenaKsBezi = false;
    double PuvodniPocetKs = 0;

    // The jobs form plugs in its note, the maintenance register its filter;
    // nullptr unplugs.
    void setNoteView(tdmzak::JobNoteView *view) { m_noteView = view; }
    tdmzak::JobNoteView *noteView() const { return m_noteView; }
    void setMaintenanceFilter(tdmzak::MaintenanceFilterView *view) { m_maintenanceFilter = view; }
    tdmzak::MaintenanceFilterView *maintenanceFilter() const { return m_maintenanceFilter; }

    // The parts of the rules the others call.
    tdmzak::ClosedJobGuard &guard() const { return *m_guard; }
    tdmzak::JobRollUps &rollUps() const { return *m_rollUps; }
    tdmzak::JobPlanLink &planLink() const { return *m_planLink; }

private:
    ShellValues &shared() { return context().shell ? *context().shell : m_ownShared; }
    void setUpCursors();

    ShellValues m_ownShared;
    tdmzak::JobNoteView *m_noteView = nullptr;
    tdmzak::MaintenanceFilterView *m_maintenanceFilter = nullptr;
    std::unique_ptr<tdm::LookupSources> m_lookUps;
    std::unique_ptr<tdmzak::ClosedJobGuard> m_guard;
    std::unique_ptr<tdmzak::JobNumbering> m_numbering;
    std::unique_ptr<tdmzak::JobRollUps> m_rollUps;
    std::unique_ptr<tdmzak::JobPlanLink> m_planLink;
    std::unique_ptr<tdmzak::JobHeaderRules> m_headers;
    std::unique_ptr<tdmzak::JobRowRules> m_rows;
    std::unique_ptr<tdmzak::OperationRules> m_operations;
    std::unique_ptr<tdmzak::WorkReportRules> m_reports;
    std::unique_ptr<tdmzak::JobMaterialRules> m_material;
    std::unique_ptr<tdmzak::TemplateRules> m_templates;
    std::unique_ptr<tdmzak::OperationTypeRules> m_operationTypes;
};

} // namespace core::modules
