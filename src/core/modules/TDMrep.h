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

    data::TableDataset &fftStrojeAll = table(u"fftStrojeAll"_s, u"Stroje"_s);
    data::TableDataset &fftStroje = table(u"fftStroje"_s, u"Stroje"_s);
    data::TableDataset &fftStrojeLookUp = table(u"fftStrojeLookUp"_s, u"Stroje"_s);
    data::TableDataset &tblStroje = table(u"tblStroje"_s, u"Stroje"_s);
    data::TableDataset &fftPlanAll = table(u"fftPlanAll"_s, u"Plan"_s);
    data::TableDataset &fftUdrzbyAll = table(u"fftUdrzbyAll"_s, u"Udrzby"_s);
    data::TableDataset &fftUdrzbyAll2 = table(u"fftUdrzbyAll2"_s, u"Udrzby"_s);
    data::TableDataset &fftUdrzbyManazerU = table(u"fftUdrzbyManazerU"_s, u"Udrzby"_s);
    data::TableDataset &fftPlanManazerU = table(u"fftPlanManazerU"_s, u"Plan"_s);
    data::TableDataset &repUdrzbyProfsPodr = table(u"repUdrzbyProfsPodr"_s, u"UdrzbyProfs"_s);
    data::TableDataset &repUdrzbyPracPodr = table(u"repUdrzbyPracPodr"_s, u"UdrzbyPrac"_s);
    data::TableDataset &repUdrzbyMatPodr = table(u"repUdrzbyMatPodr"_s, u"UdrzbyMat"_s);
    data::TableDataset &nxStrExUd = table(u"nxStrExUd"_s, u"StrExUd"_s);
    data::TableDataset &nxSoucasti = table(u"nxSoucasti"_s, u"Soucasti"_s);
    data::TableDataset &nxStrojeProf = table(u"nxStrojeProf"_s, u"StrojeProf"_s);
    data::TableDataset &tblStrojeRadyStup = table(u"tblStrojeRadyStup"_s, u"StrojeRadyStup"_s);
    data::TableDataset &tblHlaseni = table(u"tblHlaseni"_s, u"Hlaseni"_s);
    data::TableDataset &tblPlan = table(u"tblPlan"_s, u"Plan"_s);
    data::TableDataset &fftPohNastrLookup = table(u"fftPohNastrLookup"_s, u"PohNastr"_s);
    data::TableDataset &fftMatCisAll = table(u"fftMatCisAll"_s, u"MatCis"_s);
    data::TableDataset &nxUkonyP1 = table(u"nxUkonyP1"_s, u"UkonyDrUdr"_s);
    data::TableDataset &nxUkonyP2 = table(u"nxUkonyP2"_s, u"UkonyDrUdr"_s);
    data::TableDataset &nxUkonyP3 = table(u"nxUkonyP3"_s, u"UkonyDrUdr"_s);
    data::TableDataset &nxUkonyP4 = table(u"nxUkonyP4"_s, u"UkonyDrUdr"_s);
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

    data::MemDataset &memStroje = memory(u"memStroje"_s);
    data::MemDataset &memPlan = memory(u"memPlan"_s);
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
