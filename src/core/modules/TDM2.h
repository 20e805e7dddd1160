#pragma once

#include "core/data/DataModule.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QString>

#include <functional>
#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

namespace tdm {
class LookupSources;
}
namespace tdm2 {
class AutomaticIssue;
class BreakdownAnalysisRules;
class IssueForm;
class IssuedQuantityRule;
class StorePicker;
class KindResourceRules;
class MachineKindRules;
class MaintenanceScreens;
class RecordMaterialRules;
class RecordProfessionRules;
class RecordTaskRules;
class RecordWorkerRules;
class MachineOperationRules;
class MaterialCodeSource;
class MaterialRules;
class PartnerRules;
class RepairTypeRules;
class StatisticsCursors;
class UserSettingsRules;
class WorkingTimeRules;
} // namespace tdm2

// The second data module: the detail datasets of maintenance and the code
// lists the maintenance screens share (priorities, safety sheets, machine
// types, work-report defects). Whoever needs a dataset opens it when it is
// closed and leaves it open.
class TDM2 : public data::DataModule
{
    Q_DECLARE_TR_FUNCTIONS(TDM2)

public:
    explicit TDM2(data::DataModules &modules);
    ~TDM2() override;

    // ---- code lists --------------------------------------------------------

    // Code list of priorities (failure reports, machines).
    data::TableDataset &nxCisPrior = table(u"nxCisPrior"_s, u"CisPrior"_s);
    // Code list of safety sheets (group, pictogram).
    data::TableDataset &nxCisBezpList = table(u"nxCisBezpList"_s, u"CisBezpList"_s);
    // Code list of faults recorded in the tool-shop daily work report.
    data::TableDataset &fftCisZavPrVyk = table(u"fftCisZavPrVyk"_s, u"CisZavPrVyk"_s);
    // The four machine-type lists, keyed by Typ1 ... Typ4.
    data::TableDataset &fftTyp1 = table(u"fftTyp1"_s, u"Typ1"_s);
    data::TableDataset &fftTyp2 = table(u"fftTyp2"_s, u"Typ2"_s);
    data::TableDataset &fftTyp3 = table(u"fftTyp3"_s, u"Typ3"_s);
    data::TableDataset &fftTyp4 = table(u"fftTyp4"_s, u"Typ4"_s);
    data::TableDataset &fftRizika = table(u"fftRizika"_s, u"Rizika"_s);
    data::TableDataset &nxRizikaUkony = table(u"nxRizikaUkony"_s, u"RizikaUkony"_s);
    data::TableDataset &nxCisTypMod1 = table(u"nxCisTypMod1"_s, u"CisTypMod1"_s);

    // ---- material catalogue (tdm2::MaterialRules) ------------------------------

    // The catalogue; prepared filter "JeNeaktivni=False" (active materials).
    data::TableDataset &fftMatCis = table(u"fftMatCis"_s, u"MatCis"_s);
    // Machine parts, receipt batches and stock-document rows of the current material.
    data::TableDataset &tblSoucasti = table(u"tblSoucasti"_s, u"Soucasti"_s);
    data::TableDataset &tblSklPrijPolKontr = table(u"tblSklPrijPolKontr"_s, u"SklPrijPol"_s);
    data::TableDataset &tblSklDokRkontr = table(u"tblSklDokRkontr"_s, u"SklDokR"_s);

    // The catalogue screen plugs in the next code of an automatic group;
    // unplugged, no code is proposed.
    void setMaterialCodeSource(tdm2::MaterialCodeSource *source);

    // ---- partners (tdm2::PartnerRules) ----------------------------------------

    // Active partners only; a new one gets its creator and dates, a name
    // fills an empty Zkratka with its first ten characters.
    data::TableDataset &fftPartneri = table(u"fftPartneri"_s, u"Partneri"_s);
    // Every partner, for the import.
    data::TableDataset &fftPartneriImp = table(u"fftPartneriImp"_s, u"Partneri"_s);
    // File attached to a partner.
    data::TableDataset &nxDokumentyPar = table(u"nxDokumentyPar"_s, u"DokumentyPar"_s);
    // File attached to a partner (DokumentyPar): every row, without master link or filter.
    data::TableDataset &nxDokumentyParAll = table(u"nxDokumentyParAll"_s, u"DokumentyPar"_s);
    // Code list of partner groups.
    data::TableDataset &nxCisPartSkupiny = table(u"nxCisPartSkupiny"_s, u"CisPartSkupiny"_s);
    // Partners of TDM::fftStroje's machine.
    data::TableDataset &fftStrojePartneri = table(u"fftStrojePartneri"_s, u"StrojePartneri"_s);
    // Partners (StrojePartneri): every row, without master link or filter.
    data::TableDataset &fftStrojePartneriAll =
        table(u"fftStrojePartneriAll"_s, u"StrojePartneri"_s);

    // The machine register tells whether it shows a machine with its
    // sub-machines; unplugged, it does not.
    void setSubMachinesShown(std::function<bool()> shown);

    // ---- machine operations (tdm2::MachineOperationRules) ---------------------

    // Operations of TDM::fftStroje's machine; MotoHodDalsi = MotoHodPosl +
    // MotoHodPeriod, MotoHodZbyvaCalc = MotoHodDalsi - the machine's MotoHodiny.
    data::TableDataset &fftStrojeUkony = table(u"fftStrojeUkony"_s, u"StrojeUkony"_s);
    data::TableDataset &fftStrojeUkonyAll = table(u"fftStrojeUkonyAll"_s, u"StrojeUkony"_s);
    // The diary of the current operation.
    data::TableDataset &fftStrojeDenikU = table(u"fftStrojeDenikU"_s, u"StrojeDenikU"_s);
    data::TableDataset &fftStrojeDenikUall = table(u"fftStrojeDenikUall"_s, u"StrojeDenikU"_s);
    // Cost sums (IntNaklady, ExtNaklady, MatNaklady) of the current operation's diary.
    data::QueryDataset &ffqUkonyNaklady = query(u"ffqUkonyNaklady"_s);
    // Users allowed on a machine; the report module links it to its machines.
    data::TableDataset &fftStrojeRights = table(u"fftStrojeRights"_s, u"StrojeRights"_s);
    data::TableDataset &fftStrojeRightsAll = table(u"fftStrojeRightsAll"_s, u"StrojeRights"_s);
    // The machines allowed to the logged user.
    data::TableDataset &nxStrojeRightsProFiltr =
        table(u"nxStrojeRightsProFiltr"_s, u"StrojeRights"_s);
    data::TableDataset &tblStroje = table(u"tblStroje"_s, u"Stroje"_s);

    // ---- repair types (tdm2::RepairTypeRules) ---------------------------------

    // Levels 1 to 6; levels 2 to 6 show the parent's name in TypOpr1calc ... TypOpr5calc.
    data::TableDataset &fftTypOpr1 = table(u"fftTypOpr1"_s, u"TypOpr1"_s);
    data::TableDataset &fftTypOpr2 = table(u"fftTypOpr2"_s, u"TypOpr2"_s);
    data::TableDataset &fftTypOpr3 = table(u"fftTypOpr3"_s, u"TypOpr3"_s);
    data::TableDataset &fftTypOpr4 = table(u"fftTypOpr4"_s, u"TypOpr4"_s);
    data::TableDataset &fftTypOpr5 = table(u"fftTypOpr5"_s, u"TypOpr5"_s);
    data::TableDataset &fftTypOpr6 = table(u"fftTypOpr6"_s, u"TypOpr6"_s);
    data::TableDataset &nxTypOpr1v2 = table(u"nxTypOpr1v2"_s, u"TypOpr1v2"_s);
    data::TableDataset &nxTypOpr1v2v3 = table(u"nxTypOpr1v2v3"_s, u"TypOpr1v2v3"_s);
    data::TableDataset &nxTypOpr1v2Find = table(u"nxTypOpr1v2Find"_s, u"TypOpr1v2"_s);
    data::TableDataset &nxTypOpr1v2v3Find = table(u"nxTypOpr1v2v3Find"_s, u"TypOpr1v2v3"_s);

    // With Param.JeTypOprVazby, a filtered fftTypOpr2 offers only the level-2
    // types linked to typ1, a filtered fftTypOpr3 only those linked to both.
    void narrowLevel2(const QVariant &typ1);
    void narrowLevel3(const QVariant &typ1, const QVariant &typ2);

    // ---- available working time, calendar, shutdown plan (tdm2::WorkingTimeRules)

    // A worker's available time per day; DispCas follows CasOd and CasDo.
    data::TableDataset &nxPracDispCas = table(u"nxPracDispCas"_s, u"PracDispCas"_s);
    // The current worker's available time on the workers register's tab.
    data::TableDataset &tblPracDispCas = table(u"tblPracDispCas"_s, u"PracDispCas"_s);
    data::TableDataset &tblPracDispCasKontrola =
        table(u"tblPracDispCasKontrola"_s, u"PracDispCas"_s);
    data::TableDataset &nxTeamDispCas = table(u"nxTeamDispCas"_s, u"TeamDispCas"_s);
    // Team time patterns; HodinyCalc holds the hours of the pattern.
    data::TableDataset &nxTeamDispCasVzory = table(u"nxTeamDispCasVzory"_s, u"TeamDispCasVzory"_s);
    data::TableDataset &nxCisTeam = table(u"nxCisTeam"_s, u"CisTeam"_s);
    // Exceptional calendar days; calcDen is the short week-day name.
    data::TableDataset &fftKalVyj = table(u"fftKalVyj"_s, u"KalVyj"_s);
    // Line shutdown plan: any change needs the role's PlanOdstavek right.
    data::TableDataset &nxPlanOdstavLin = table(u"nxPlanOdstavLin"_s, u"PlanOdstavLin"_s);
    data::TableDataset &nxPlanOdstavLinA = table(u"nxPlanOdstavLinA"_s, u"PlanOdstavLinA"_s);
    // The guard of the line shutdown plan, for operations that change it
    // other than through nxPlanOdstavLin (archiving).
    void requirePlanOdstavekRight();

    // ---- user settings, rights and the manual report import (tdm2::UserSettingsRules)

    // The logged user's settings row (detail of TDM::fftUISall); TvarEmailSMS.
    data::TableDataset &fftUisParam = table(u"fftUisParam"_s, u"UisParam"_s);
    // Every user's settings row; TvarEmailSMS, TypUisLookUp.
    data::TableDataset &fftUisParamAll = table(u"fftUisParamAll"_s, u"UisParam"_s);
    data::TableDataset &tblUiStRightFiltry = table(u"tblUiStRightFiltry"_s, u"UiStRightFiltry"_s);
    data::TableDataset &nxMenuRights = table(u"nxMenuRights"_s, u"MenuRights"_s);
    data::TableDataset &fftPracRightsAll = table(u"fftPracRightsAll"_s, u"PracRights"_s);
    data::TableDataset &tblPracRights = table(u"tblPracRights"_s, u"PracRights"_s);
    // The logged user's import rows; a delete asks twice unless the import runs.
    data::TableDataset &nxHlasImpRuc = table(u"nxHlasImpRuc"_s, u"HlasImpRuc"_s);

    // Raised by the import of alarm lines while it runs (a scoped guard).
    bool ImportHlaseniBezi = false;
    [[nodiscard]] QScopedValueRollback<bool> importRunning()
    {
        return QScopedValueRollback<bool>(ImportHlaseniBezi, true);
    }

    // ---- breakdown analyses (tdm2::BreakdownAnalysisRules) ---------------------

    // The analysis of TDM::fftUdrzbyAll's record; the record's lock guards it.
    data::TableDataset &nxEWO = table(u"nxEWO"_s, u"EWO"_s);
    // The analysis of a failure report; the failure-report module links it.
    data::TableDataset &nxEWOhlas = table(u"nxEWOhlas"_s, u"EWOhlas"_s);
    // The documents of nxEWO's failure report: names "<PorHlas>.<extension>".
    data::TableDataset &tblDokumentyHla = table(u"tblDokumentyHla"_s, u"DokumentyHla"_s);

    // ---- statistics, register and check cursors (tdm2::StatisticsCursors) -----

    // Planned worker of a plan item, ordered for statistics.
    data::TableDataset &PlanPracStat = table(u"PlanPracStat"_s, u"PlanPrac"_s);
    // Planned material of a plan item, ordered for statistics.
    data::TableDataset &PlanMatStat = table(u"PlanMatStat"_s, u"PlanMat"_s);
    // Planned profession of a plan item, ordered for statistics.
    data::TableDataset &PlanProfsStat = table(u"PlanProfsStat"_s, u"PlanProfs"_s);
    // Worker time rows of a maintenance record, ordered for statistics.
    data::TableDataset &UdrzbyPracStat = table(u"UdrzbyPracStat"_s, u"UdrzbyPrac"_s);
    // The record of UdrzbyPracStat's row.
    data::TableDataset &PracUdzbyStat = table(u"PracUdzbyStat"_s, u"Udrzby"_s);
    // Material used on a maintenance record, ordered for statistics.
    data::TableDataset &UdrzbyMatStat = table(u"UdrzbyMatStat"_s, u"UdrzbyMat"_s);
    // The workers of TDM::fftUdrzbyAll's record, for printing.
    data::TableDataset &repUdrzbyPrac = table(u"repUdrzbyPrac"_s, u"UdrzbyPrac"_s);
    // A second record cursor in date order with its details.
    data::TableDataset &tblUdrzbyPC = table(u"tblUdrzbyPC"_s, u"Udrzby"_s);
    data::TableDataset &tblUdrzbyProfs = table(u"tblUdrzbyProfs"_s, u"UdrzbyProfs"_s);
    data::TableDataset &tblUdrzbyPrac = table(u"tblUdrzbyPrac"_s, u"UdrzbyPrac"_s);
    data::TableDataset &tblUdrzbyMat = table(u"tblUdrzbyMat"_s, u"UdrzbyMat"_s);
    data::TableDataset &tblDokProvUdr = table(u"tblDokProvUdr"_s, u"DokProvUdr"_s);
    data::TableDataset &tblUdrzbyAllKonz = table(u"tblUdrzbyAllKonz"_s, u"Udrzby"_s);
    // Records not yet written up (prepared filter "Zapsal=null", on).
    data::TableDataset &tblUdrzbyKontrola = table(u"tblUdrzbyKontrola"_s, u"Udrzby"_s);
    data::TableDataset &tblUdrzbyPracKonz = table(u"tblUdrzbyPracKonz"_s, u"UdrzbyPrac"_s);
    data::TableDataset &nxSrovProstoj = table(u"nxSrovProstoj"_s, u"SrovProstoj"_s);

    // ---- resources of maintenance kinds (tdm2::KindResourceRules) --------------

    // Professions, their workers and the material of DM.fftStupneUdrzby's kind;
    // every change needs the right to the kind.
    data::TableDataset &fftStupneUdrzbyProfs =
        table(u"fftStupneUdrzbyProfs"_s, u"StupneUdrzbyProfs"_s);
    data::TableDataset &fftStupneUdrzbyPrac =
        table(u"fftStupneUdrzbyPrac"_s, u"StupneUdrzbyPrac"_s);
    data::TableDataset &fftStupneUdrzbyMat = table(u"fftStupneUdrzbyMat"_s, u"StupneUdrzbyMat"_s);
    data::TableDataset &fftStupneUdrzbyProfsAll =
        table(u"fftStupneUdrzbyProfsAll"_s, u"StupneUdrzbyProfs"_s);
    data::TableDataset &fftStupneUdrzbyPracAll =
        table(u"fftStupneUdrzbyPracAll"_s, u"StupneUdrzbyPrac"_s);
    data::TableDataset &fftStupneUdrzbyMatAll =
        table(u"fftStupneUdrzbyMatAll"_s, u"StupneUdrzbyMat"_s);
    // The kind's tasks with their answer format, and all tasks of all kinds.
    data::TableDataset &nxUkonyDrUdr = table(u"nxUkonyDrUdr"_s, u"UkonyDrUdr"_s);
    data::TableDataset &tblUkonyDrUdrAll = table(u"tblUkonyDrUdrAll"_s, u"UkonyDrUdr"_s);
    data::TableDataset &fftProfese = table(u"fftProfese"_s, u"Profese"_s);
    data::TableDataset &nxDrUdrAdmin = table(u"nxDrUdrAdmin"_s, u"DrUdrAdmin"_s);
    data::TableDataset &fftDrUdrRights = table(u"fftDrUdrRights"_s, u"DrUdrRights"_s);
    // The kind (with its picture) of DM.fftPlan's row and of fftStrojeProf's row.
    data::TableDataset &PlanFoto = table(u"PlanFoto"_s, u"StupneUdrzby"_s);
    data::TableDataset &PlanObsluhaFoto = table(u"PlanObsluhaFoto"_s, u"StupneUdrzby"_s);

    // ---- maintenance kinds of a machine (tdm2::MachineKindRules) ---------------

    // The kinds of DM.fftStroje's machine; a repair's last date moves its next plan row.
    data::TableDataset &fftStrojeProf = table(u"fftStrojeProf"_s, u"StrojeProf"_s);
    data::TableDataset &fftStrojeProfAll = table(u"fftStrojeProfAll"_s, u"StrojeProf"_s);
    // Archived records of fftStrojeProf's machine and kind, newest plan date first.
    data::TableDataset &nxUdrzbyA = table(u"nxUdrzbyA"_s, u"UdrzbyA"_s);

    // ---- professions of a maintenance record (tdm2::RecordProfessionRules) -----

    // The professions of DM.fftUdrzbyAll's record; master of the worker rows.
    data::TableDataset &fftUdrzbyProfs = table(u"fftUdrzbyProfs"_s, u"UdrzbyProfs"_s);
    data::TableDataset &fftUdrzbyProfsAll = table(u"fftUdrzbyProfsAll"_s, u"UdrzbyProfs"_s);
    data::TableDataset &tblUdrzbyProfsKonz = table(u"tblUdrzbyProfsKonz"_s, u"UdrzbyProfs"_s);
    // The professions of fftUdrzbyPracAll's record.
    data::TableDataset &tblUdrzbyProfsKonz2 = table(u"tblUdrzbyProfsKonz2"_s, u"UdrzbyProfs"_s);

    // ---- workers of a maintenance record (tdm2::RecordWorkerRules) -------------

    // The workers of fftUdrzbyProfs's profession row, and all workers of its record.
    data::TableDataset &fftUdrzbyPrac = table(u"fftUdrzbyPrac"_s, u"UdrzbyPrac"_s);
    data::TableDataset &fftUdrzbyPrac2 = table(u"fftUdrzbyPrac2"_s, u"UdrzbyPrac"_s);
    data::TableDataset &fftUdrzbyPracAll = table(u"fftUdrzbyPracAll"_s, u"UdrzbyPrac"_s);
    data::TableDataset &tblUdrzbyPracFind = table(u"tblUdrzbyPracFind"_s, u"UdrzbyPrac"_s);
    // The workers of DM.fftUdrzbyAll's record in time order.
    data::TableDataset &tblUdrzbyPrac2 = table(u"tblUdrzbyPrac2"_s, u"UdrzbyPrac"_s);
    // A worker's rows by date, for the clash check.
    data::TableDataset &tblUdrzbyPracKontrola = table(u"tblUdrzbyPracKontrola"_s, u"UdrzbyPrac"_s);
    // The hygiene questionnaire of fftUdrzbyPrac's and fftUdrzbyPrac2's row.
    data::TableDataset &fftDotazBRC = table(u"fftDotazBRC"_s, u"DotazBRC"_s);
    data::TableDataset &fftDotazBRC2 = table(u"fftDotazBRC2"_s, u"DotazBRC"_s);
    // The logged user's patterns of worker rows.
    data::TableDataset &nxUdrzbyPracVzor = table(u"nxUdrzbyPracVzor"_s, u"UdrzbyPracVzor"_s);

    // Raised while the main module copies a record's repair types into all its
    // worker rows: the worker right is not asked for each row.
    bool HromadnaZmenaPrac = false;
    [[nodiscard]] QScopedValueRollback<bool> bulkWorkerChange()
    {
        return QScopedValueRollback<bool>(HromadnaZmenaPrac, true);
    }

    // ---- material of a maintenance record (tdm2::RecordMaterialRules) ---------

    // Material used on a maintenance record (store, price, issue link).
    data::TableDataset &fftUdrzbyMat = table(u"fftUdrzbyMat"_s, u"UdrzbyMat"_s);
    // A second cursor over the same rows.
    data::TableDataset &fftUdrzbyMat2 = table(u"fftUdrzbyMat2"_s, u"UdrzbyMat"_s);
    data::TableDataset &fftUdrzbyMatAll = table(u"fftUdrzbyMatAll"_s, u"UdrzbyMat"_s);

    // Raised by the maintenance register around its own posts of a material
    // row picked from the catalogue: no warning about an empty quantity.
    bool UlozitBezUpozorneni = false;
    [[nodiscard]] QScopedValueRollback<bool> saveWithoutWarning()
    {
        return QScopedValueRollback<bool>(UlozitBezUpozorneni, true);
    }

    // ---- tasks of a maintenance record (tdm2::RecordTaskRules) -----------------

    // Task result on a maintenance record (typed value).
    data::TableDataset &fftUkonyUdrzby = table(u"fftUkonyUdrzby"_s, u"UkonyUdrzby"_s);
    // Task result on a maintenance record (UkonyUdrzby): every row, without master link or filter.
    data::TableDataset &fftUkonyUdrzbyAll = table(u"fftUkonyUdrzbyAll"_s, u"UkonyUdrzby"_s);
    // The code-list row of fftUkonyUdrzby's task.
    data::TableDataset &tblCisUkony = table(u"tblCisUkony"_s, u"CisUkony"_s);

    // ---- automatic stock issue (tdm2::AutomaticIssue, tdm2::IssuedQuantityRule)

    // The issue-document row of fftUdrzbyMat's row (CisVyd, KodMat), the
    // header of that document and all its rows.
    data::TableDataset &tblSklDokR = table(u"tblSklDokR"_s, u"SklDokR"_s);
    data::TableDataset &tblSklDokHproc = table(u"tblSklDokHproc"_s, u"SklDokH"_s);
    data::TableDataset &tblSklDokRproc = table(u"tblSklDokRproc"_s, u"SklDokR"_s);

    // Leaves DMsklad.fftCisSklad on the store to issue from: the only store;
    // of two, the user's own with UisParam.OsSklad; the main window's
    // VybranySklad (cleared in any case); else the plugged picker's choice.
    // False when none was chosen, or another than the user's own with OsSklad.
    bool VyberSklad();
    // The issue of fftUdrzbyMat's rows not yet issued, by the plugged issue
    // form inside the caller's transaction: the rows take the document's
    // number, price and Dim4 and the record its summed MatNaklady. False,
    // without a message, while a stock-taking or closing runs or when the
    // form was not confirmed. The store variant takes only the rows of vSklad.
    bool VydejkaPriZapisuUdr();
    bool VydejkaPriZapisuUdrSklad(const QString &vSklad);
    // The stock screens plug in the store picker and the issue form;
    // unplugged, no store is picked and nothing is issued.
    void setStorePicker(tdm2::StorePicker *picker);
    void setIssueForm(tdm2::IssueForm *form);
    tdm2::IssueForm *issueForm() const;

    // The maintenance register and the invoice form plug in what the rules ask
    // of them; unplugged, they count as inactive.
    void setMaintenanceScreens(tdm2::MaintenanceScreens *screens) { m_screens = screens; }
    tdm2::MaintenanceScreens &screens() const;

private:
    std::unique_ptr<tdm::LookupSources> m_lookUps;
    std::unique_ptr<tdm2::MaterialRules> m_materials;
    std::unique_ptr<tdm2::UserSettingsRules> m_userSettings;
    std::unique_ptr<tdm2::BreakdownAnalysisRules> m_analyses;
    std::unique_ptr<tdm2::StatisticsCursors> m_statistics;
    std::unique_ptr<tdm2::MachineOperationRules> m_operations;
    std::unique_ptr<tdm2::PartnerRules> m_partners;
    std::unique_ptr<tdm2::RepairTypeRules> m_repairTypes;
    std::unique_ptr<tdm2::WorkingTimeRules> m_workingTime;
    tdm2::MaintenanceScreens *m_screens = nullptr;
    std::unique_ptr<tdm2::KindResourceRules> m_kindResources;
    std::unique_ptr<tdm2::MachineKindRules> m_machineKinds;
    std::unique_ptr<tdm2::RecordProfessionRules> m_recordProfessions;
    std::unique_ptr<tdm2::RecordWorkerRules> m_recordWorkers;
    std::unique_ptr<tdm2::RecordMaterialRules> m_recordMaterial;
    std::unique_ptr<tdm2::RecordTaskRules> m_recordTasks;
    std::unique_ptr<tdm2::AutomaticIssue> m_issue;
    std::unique_ptr<tdm2::IssuedQuantityRule> m_issuedQuantity;
};

} // namespace core::modules
