#pragma once

#include "core/data/DataModule.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/tdm/LookupSources.h"

#include <QString>

#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

// The cursors of the printed reports: machines with their due diagnostics
// and QR text, the plan and performed maintenance of a responsible worker,
// the details of the current maintenance record, the task lists of a
// machine's five kinds, whole-table cursors of repair procedures and the
// machine-state memory tables.
class TDMrep : public data::DataModule
{
public:
    explicit TDMrep(data::DataModules &modules);
    ~TDMrep() override;

    // Machines and tools (Stroje): every row, without master link or filter.
    data::TableDataset &fftStrojeAll = table(u"fftStrojeAll"_s, u"Stroje"_s);
    // Machines and tools (key EvidCislo; hierarchy by ID and ParentID).
    data::TableDataset &fftStroje = table(u"fftStroje"_s, u"Stroje"_s);
    // Machines and tools, to look values up in.
    data::TableDataset &fftStrojeLookUp = table(u"fftStrojeLookUp"_s, u"Stroje"_s);
    // Machines and tools (key EvidCislo; hierarchy by ID and ParentID).
    data::TableDataset &tblStroje = table(u"tblStroje"_s, u"Stroje"_s);
    // Planned maintenance items (Plan): every row, without master link or filter.
    data::TableDataset &fftPlanAll = table(u"fftPlanAll"_s, u"Plan"_s);
    // Maintenance records (Udrzby): every row, without master link or filter.
    data::TableDataset &fftUdrzbyAll = table(u"fftUdrzbyAll"_s, u"Udrzby"_s);
    // Maintenance records (Udrzby): every row, without master link or filter.
    data::TableDataset &fftUdrzbyAll2 = table(u"fftUdrzbyAll2"_s, u"Udrzby"_s);
    // Maintenance records (key EvidCisloStroje, DruhUdrzby, ProfPC).
    data::TableDataset &fftUdrzbyManazerU = table(u"fftUdrzbyManazerU"_s, u"Udrzby"_s);
    // Planned maintenance items.
    data::TableDataset &fftPlanManazerU = table(u"fftPlanManazerU"_s, u"Plan"_s);
    // Profession on a maintenance record.
    data::TableDataset &repUdrzbyProfsPodr = table(u"repUdrzbyProfsPodr"_s, u"UdrzbyProfs"_s);
    // Worker time rows of a maintenance record (from, to, hours).
    data::TableDataset &repUdrzbyPracPodr = table(u"repUdrzbyPracPodr"_s, u"UdrzbyPrac"_s);
    // Material used on a maintenance record (store, price, issue link).
    data::TableDataset &repUdrzbyMatPodr = table(u"repUdrzbyMatPodr"_s, u"UdrzbyMat"_s);
    // Extended data value of a machine (typed value by format).
    data::TableDataset &nxStrExUd = table(u"nxStrExUd"_s, u"StrExUd"_s);
    // Part (component) of a machine: needed quantity, module, critical flag.
    data::TableDataset &nxSoucasti = table(u"nxSoucasti"_s, u"Soucasti"_s);
    // Maintenance kinds assigned to a machine.
    data::TableDataset &nxStrojeProf = table(u"nxStrojeProf"_s, u"StrojeProf"_s);
    // Further stepped-maintenance series of a machine.
    data::TableDataset &tblStrojeRadyStup = table(u"tblStrojeRadyStup"_s, u"StrojeRadyStup"_s);
    // Failure reports (key PorHlas).
    data::TableDataset &tblHlaseni = table(u"tblHlaseni"_s, u"Hlaseni"_s);
    // Planned maintenance items.
    data::TableDataset &tblPlan = table(u"tblPlan"_s, u"Plan"_s);
    // Tool movements, to look values up in.
    data::TableDataset &fftPohNastrLookup = table(u"fftPohNastrLookup"_s, u"PohNastr"_s);
    // Material (MatCis): every row, without master link or filter.
    data::TableDataset &fftMatCisAll = table(u"fftMatCisAll"_s, u"MatCis"_s);
    // Another cursor on task (UkonyDrUdr), under its own master link or order.
    data::TableDataset &nxUkonyP1 = table(u"nxUkonyP1"_s, u"UkonyDrUdr"_s);
    // Another cursor on task (UkonyDrUdr), under its own master link or order.
    data::TableDataset &nxUkonyP2 = table(u"nxUkonyP2"_s, u"UkonyDrUdr"_s);
    // Another cursor on task (UkonyDrUdr), under its own master link or order.
    data::TableDataset &nxUkonyP3 = table(u"nxUkonyP3"_s, u"UkonyDrUdr"_s);
    // Another cursor on task (UkonyDrUdr), under its own master link or order.
    data::TableDataset &nxUkonyP4 = table(u"nxUkonyP4"_s, u"UkonyDrUdr"_s);
    // Another cursor on task (UkonyDrUdr), under its own master link or order.
    data::TableDataset &nxUkonyP5 = table(u"nxUkonyP5"_s, u"UkonyDrUdr"_s);
    // The same task lists following a machine series; the reports form sets
    // their master (its series source) with followSeries().
    data::TableDataset &nxUkonyP1r = table(u"nxUkonyP1r"_s, u"UkonyDrUdr"_s);
    data::TableDataset &nxUkonyP2r = table(u"nxUkonyP2r"_s, u"UkonyDrUdr"_s);
    data::TableDataset &nxUkonyP3r = table(u"nxUkonyP3r"_s, u"UkonyDrUdr"_s);
    data::TableDataset &nxUkonyP4r = table(u"nxUkonyP4r"_s, u"UkonyDrUdr"_s);
    data::TableDataset &nxUkonyP5r = table(u"nxUkonyP5r"_s, u"UkonyDrUdr"_s);
    data::TableDataset &tblUdrzbyUpg = table(u"tblUdrzbyUpg"_s, u"Udrzby"_s);
    data::TableDataset &tblUdrzbyUpg2 = table(u"tblUdrzbyUpg2"_s, u"Udrzby"_s);
    data::TableDataset &tblUdrzbyProfsUpg = table(u"tblUdrzbyProfsUpg"_s, u"UdrzbyProfs"_s);
    data::TableDataset &tblUdrzbyPracUpg = table(u"tblUdrzbyPracUpg"_s, u"UdrzbyPrac"_s);
    data::TableDataset &tblUdrzbyMatUpg = table(u"tblUdrzbyMatUpg"_s, u"UdrzbyMat"_s);
    data::TableDataset &tblUdrzbyUpgFind = table(u"tblUdrzbyUpgFind"_s, u"Udrzby"_s);
    data::TableDataset &tblDruhyUdrzbyFind = table(u"tblDruhyUdrzbyFind"_s, u"StupneUdrzby"_s);
    // Whole-table cursors of the renumbering and repair procedures.
    data::TableDataset &PlanUpg = table(u"PlanUpg"_s, u"Plan"_s);
    data::TableDataset &PlanProfsUpg = table(u"PlanProfsUpg"_s, u"PlanProfs"_s);
    data::TableDataset &PlanPracUpg = table(u"PlanPracUpg"_s, u"PlanPrac"_s);
    data::TableDataset &PlanMatUpg = table(u"PlanMatUpg"_s, u"PlanMat"_s);
    data::TableDataset &UdrzbyProfsUpg = table(u"UdrzbyProfsUpg"_s, u"UdrzbyProfs"_s);
    data::TableDataset &UdrzbyPracUpg = table(u"UdrzbyPracUpg"_s, u"UdrzbyPrac"_s);
    data::TableDataset &UdrzbyMatUpg = table(u"UdrzbyMatUpg"_s, u"UdrzbyMat"_s);
    data::TableDataset &StupneUdrzbyUpg = table(u"StupneUdrzbyUpg"_s, u"StupneUdrzby"_s);
    data::TableDataset &StupneUdrzbyMatUpg = table(u"StupneUdrzbyMatUpg"_s, u"StupneUdrzbyMat"_s);
    data::TableDataset &StupneUdrzbyPracUpg =
        table(u"StupneUdrzbyPracUpg"_s, u"StupneUdrzbyPrac"_s);
    data::TableDataset &StupneUdrzbyProfsUpg =
        table(u"StupneUdrzbyProfsUpg"_s, u"StupneUdrzbyProfs"_s);

    // Machines in memory with warning, stop and right flags and shutdown date, for the overviews.
    data::MemDataset &memStroje = memory(u"memStroje"_s);
    // Plan dates of machines in memory with their warning flag, for the overviews.
    data::MemDataset &memPlan = memory(u"memPlan"_s);
    // Failure-report flags of machines in memory (warning, stop, resolved), for the overviews.
    data::MemDataset &memHlaseni = memory(u"memHlaseni"_s);

    // The text of a machine's QR code: its number, and on a second line the
    // path of its document named "web" described "QR" when it has one.
    QString qrText(const QString &machine);
    // Makes nxUkonyP1r … nxUkonyP5r follow the series (NazevUdrzba1-5) on
    // which series stands.
    void followSeries(data::Dataset &series);

private:
    void setUpMachines();
    void setUpMaintenance();
    void setUpMachineDetails();
    void setUpMemoryTables();
    // The looked-up names and calculated values of the report cursors.
    void setUpMachineCalculations();
    void setUpMaintenanceCalculations();
    void addLookUps(data::Dataset &dataset, std::initializer_list<tdm::LookupSources::Spec> specs);

    std::unique_ptr<data::TableDataset> m_documents;
    // The code lists the look-up fields read (TDMLookUp comes later).
    tdm::LookupSources m_lookUps{context()};
};

} // namespace core::modules
