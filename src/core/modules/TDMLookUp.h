#pragma once

#include "core/data/DataModule.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/NamedTable.h"

#include <QString>

#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

// The look-up copies: one cursor per code list or main table, searched by key
// (findKey) on the index set here, for the look-up fields of every module and
// for screens. The copies are read-only; only the material copy fftMatCisLU
// may be edited and posted. A caller opens a copy when it is closed and leaves
// it open.
//
// A copy is read again on its first move or search after another cursor of
// this program wrote its table, so a look-up never shows a value this program
// has just changed, and a save costs nothing until the copy is used.
class TDMLookUp : public data::DataModule
{
public:
    explicit TDMLookUp(data::DataModules &modules);
    ~TDMLookUp() override;

    // The users: fftUISLU is ordered by login name, fftUISLU2 by user code.
    // Each positions its copy and answers whether the user exists.
    bool findUserByLogin(const QString &loginName);
    bool findUserByCode(int koduis);

    // The grid filter box's cursors on a table the caller names. Naming another
    // table closes the previous cursor.
    data::TableDataset &setFilterBarTable(const QString &tableName);
    data::TableDataset &setFilterBarCopyFilterTable(const QString &tableName);
    data::TableDataset &FilterBar() { return m_filterBar.get(); }
    data::TableDataset &FilterBarCopyFilter() { return m_filterBarCopyFilter.get(); }

    // Empties MemFilterBar and appends one record holding the value of
    // `column` for every record of FilterBarCopyFilter that passes its filter;
    // FilterBarCopyFilter is closed afterwards.
    void CopyToMem(const QString &column);
    // The values collected by the last CopyToMem, in one field named after the
    // column (no field before the first).
    data::MemDataset &MemFilterBar() { return *m_memFilterBar; }

    // Copies by domain. The index named is the copy's order and key.
    // Maintenance kinds, machines, workers, professions.
    data::TableDataset &fftStupneUdrzbyLU =
        copy(u"fftStupneUdrzbyLU"_s, u"StupneUdrzby"_s, u"byNazevAsc"_s);
    data::TableDataset &fftStrojeLU = copy(u"fftStrojeLU"_s, u"Stroje"_s, u"byEvidCisloAsc"_s);
    data::TableDataset &fftPracovniciLU =
        copy(u"fftPracovniciLU"_s, u"Pracovnici"_s, u"byOsobniCislo"_s);
    data::TableDataset &nxProfeseLU = copy(u"nxProfeseLU"_s, u"Profese"_s, u"byDefault"_s);
    // Stock.
    data::TableDataset &fftMatCisLU = copy(u"fftMatCisLU"_s, u"MatCis"_s, u"byKodMat"_s);
    // Read-only look-up copy of stock levels per store and material, in byKodMat order.
    data::TableDataset &fftSkladStavLU = copy(u"fftSkladStavLU"_s, u"SkladStav"_s, u"byKodMat"_s);
    // Read-only look-up copy of current stock per material, store and location.
    data::TableDataset &nxSkladStavUmistLU =
        copy(u"nxSkladStavUmistLU"_s, u"SkladStavUmist"_s, u"byDefault"_s);
    // Read-only look-up copy of code list of local stores, in byCislo order.
    data::TableDataset &nxCisSkladLU = copy(u"nxCisSkladLU"_s, u"CisSklad"_s, u"byCislo"_s);
    // Read-only look-up copy of code list of storage locations within a local store.
    data::TableDataset &nxCisSklUmistLU =
        copy(u"nxCisSklUmistLU"_s, u"CisSklUmist"_s, u"byDefault"_s);
    // Read-only look-up copy of material group.
    data::TableDataset &nxCisSkupMatLU = copy(u"nxCisSkupMatLU"_s, u"CisSkupMat"_s, u"byDefault"_s);
    // Read-only look-up copy of code list of material kinds.
    data::TableDataset &nxCisDruhyMatLU =
        copy(u"nxCisDruhyMatLU"_s, u"CisDruhyMat"_s, u"byDefault"_s);
    // Read-only look-up copy of code list of accounting dimensions, in byDim order.
    data::TableDataset &nxCisDimenzeLU = copy(u"nxCisDimenzeLU"_s, u"CisDimenze"_s, u"byDim"_s);
    // Read-only look-up copy of accounting account per movement kind and stock account.
    data::TableDataset &nxDrPohUct = copy(u"nxDrPohUct"_s, u"DrPohUct"_s, u"byDefault"_s);
    // Read-only look-up copy of stock document headers, in byCDokl order.
    data::TableDataset &nxSklDokHLU = copy(u"nxSklDokHLU"_s, u"SklDokH"_s, u"byCDokl"_s);
    // Read-only look-up copy of stock document rows.
    data::TableDataset &nxSklDokRLU = copy(u"nxSklDokRLU"_s, u"SklDokR"_s, u"byCdokl&KodPol"_s);
    // Partners.
    data::TableDataset &fftPartneriLU = copy(u"fftPartneriLU"_s, u"Partneri"_s, u"byKod"_s);
    // Users, rights and stored filters.
    data::TableDataset &fftUISLU = copy(u"fftUISLU"_s, u"Uis"_s, u"ByJmeno"_s);
    // Read-only look-up copy of user accounts.
    data::TableDataset &fftUISLU2 = copy(u"fftUISLU2"_s, u"Uis"_s, u"FF$PRIMARY"_s);
    // Read-only look-up copy of user accounts.
    data::TableDataset &nxUISkodLU = copy(u"nxUISkodLU"_s, u"Uis"_s, u"FF$PRIMARY"_s);
    // Read-only look-up copy of user accounts, in byOsCis order.
    data::TableDataset &nxUISLU = copy(u"nxUISLU"_s, u"Uis"_s, u"byOsCis"_s);
    // Read-only look-up copy of per-user parameters and tab rights.
    data::TableDataset &nxUisParamLU = copy(u"nxUisParamLU"_s, u"UisParam"_s, u"byDefault"_s);
    // Read-only look-up copy of per-user visibility filters.
    data::TableDataset &nxUiStRightFiltryLU =
        copy(u"nxUiStRightFiltryLU"_s, u"UiStRightFiltry"_s, u"byDefault"_s);
    // Read-only look-up copy of rights of a user role.
    data::TableDataset &nxRightsLU = copy(u"nxRightsLU"_s, u"Rights"_s, u"FF$PRIMARY"_s);
    // Read-only look-up copy of code list of user groups.
    data::TableDataset &nxCisUisGroupLU =
        copy(u"nxCisUisGroupLU"_s, u"CisUisGroup"_s, u"byDefault"_s);
    // Read-only look-up copy of saved user filter, in byCis order.
    data::TableDataset &nxUISfiltrLU = copy(u"nxUISfiltrLU"_s, u"UISFiltr"_s, u"byCis"_s);
    // Failure reports and performed maintenance.
    data::TableDataset &fftHlaseniLU = copy(u"fftHlaseniLU"_s, u"Hlaseni"_s, u"byPorHlas"_s);
    // Read-only look-up copy of maintenance records, in byMDplan order.
    data::TableDataset &fftUdrzbyLU = copy(u"fftUdrzbyLU"_s, u"Udrzby"_s, u"byMDplan"_s);
    // Read-only look-up copy of maintenance records, in byPorHlas2 order.
    data::TableDataset &nxUdrzby2LU = copy(u"nxUdrzby2LU"_s, u"Udrzby"_s, u"byPorHlas2"_s);
    // Read-only look-up copy of cost centres, a tree, in byKod order.
    data::TableDataset &fftNaklStrediskaLU =
        copy(u"fftNaklStrediskaLU"_s, u"NaklStrediska"_s, u"byKod"_s);
    // Purchasing.
    data::TableDataset &fftObjHLU = copy(u"fftObjHLU"_s, u"ObjH"_s, u"byDefault"_s);
    // Read-only look-up copy of enquiry headers.
    data::TableDataset &fftPoptHLU = copy(u"fftPoptHLU"_s, u"PoptH"_s, u"byDefault"_s);
    // Read-only look-up copy of code list of operation types of purchase requests, in byTyp order.
    data::TableDataset &nxCisTypOpePozadLU =
        copy(u"nxCisTypOpePozadLU"_s, u"CisTypOpePozad"_s, u"byTyp"_s);
    // Read-only look-up copy of code list of order resolution phases.
    data::TableDataset &nxFazeReseniObjLU =
        copy(u"nxFazeReseniObjLU"_s, u"FazeReseniObj"_s, u"byDefault"_s);
    // Read-only look-up copy of code list of supplier marks.
    data::TableDataset &nxZnamkyDodLU = copy(u"nxZnamkyDodLU"_s, u"ZnamkyDod"_s, u"byDefault"_s);
    // Read-only look-up copy of order number series.
    data::TableDataset &nxRadyObjLU = copy(u"nxRadyObjLU"_s, u"RadyObj"_s, u"byDefault"_s);
    // Jobs.
    data::TableDataset &nxRadyZakLU = copy(u"nxRadyZakLU"_s, u"RadyZak"_s, u"byDefault"_s);
    // Read-only look-up copy of job norm.
    data::TableDataset &nxTypyZakLU = copy(u"nxTypyZakLU"_s, u"TypyZak"_s, u"byDefault"_s);
    // Read-only look-up copy of code list of job analysis type 1, in byTyp order.
    data::TableDataset &nxRozbTypZak1LU = copy(u"nxRozbTypZak1LU"_s, u"RozbTypZak1"_s, u"byTyp"_s);
    // Read-only look-up copy of code list of job analysis type 2, in byTyp order.
    data::TableDataset &nxRozbTypZak2LU = copy(u"nxRozbTypZak2LU"_s, u"RozbTypZak2"_s, u"byTyp"_s);
    // Read-only look-up copy of code list of job row analysis types.
    data::TableDataset &nxRozbTypPodZakLU =
        copy(u"nxRozbTypPodZakLU"_s, u"RozbTypPodZak"_s, u"byDefault"_s);
    // Read-only look-up copy of job operation types.
    data::TableDataset &nxTypyOperaciLU =
        copy(u"nxTypyOperaciLU"_s, u"TypyOperaci"_s, u"byDefault"_s);
    // Read-only look-up copy of job header.
    data::TableDataset &nxZakHLU = copy(u"nxZakHLU"_s, u"ZakH"_s, u"byDefault"_s);
    // Read-only look-up copy of job row, in byCisZak order.
    data::TableDataset &nxZakRLU = copy(u"nxZakRLU"_s, u"ZakR"_s, u"byCisZak"_s);
    // Read-only look-up copy of operation of a job row.
    data::TableDataset &nxZakOpLU = copy(u"nxZakOpLU"_s, u"ZakOp"_s, u"byDefault"_s);
    // Failure-report code lists.
    data::TableDataset &nxTypHlasLU = copy(u"nxTypHlasLU"_s, u"TypHlas"_s, u"byTyp"_s);
    // Read-only look-up copy of code list of failure-report resolution types,, in byTyp order.
    data::TableDataset &nxCisTypResLU = copy(u"nxCisTypResLU"_s, u"CisTypRes"_s, u"byTyp"_s);
    // Read-only look-up copy of analysis type 1 of failure reports, in byTyp order.
    data::TableDataset &nxRozbTyp1LU = copy(u"nxRozbTyp1LU"_s, u"RozbTyp1"_s, u"byTyp"_s);
    // Read-only look-up copy of analysis type 2 of failure reports, in byTyp order.
    data::TableDataset &nxRozbTyp2LU = copy(u"nxRozbTyp2LU"_s, u"RozbTyp2"_s, u"byTyp"_s);
    // Read-only look-up copy of required fields per failure-report type.
    data::TableDataset &nxPovUdajeTypHlasLU =
        copy(u"nxPovUdajeTypHlasLU"_s, u"PovUdajeTypHlas"_s, u"byDefault"_s);
    // Read-only look-up copy of required fields per maintenance kind.
    data::TableDataset &nxPovUdajeDrUdrLU =
        copy(u"nxPovUdajeDrUdrLU"_s, u"PovUdajeDrUdr"_s, u"byDefault"_s);
    // Machine parts, modules, tools and products.
    data::TableDataset &nxSoucastiLU = copy(u"nxSoucastiLU"_s, u"Soucasti"_s, u"byEvidCislo"_s);
    data::TableDataset &nxModulyLU = copy(u"nxModulyLU"_s, u"Moduly"_s, u"byDefault"_s);
    data::TableDataset &nxCisDrPnastrLU =
        copy(u"nxCisDrPnastrLU"_s, u"CisDrPnastr"_s, u"byDefault"_s);
    data::TableDataset &nxPohNastrLU = copy(u"nxPohNastrLU"_s, u"PohNastr"_s, u"byPorPoh"_s);
    data::TableDataset &nxVyrobkyLU = copy(u"nxVyrobkyLU"_s, u"Vyrobky"_s, u"byDefault"_s);
    data::TableDataset &nxVyrNastrojStrLU =
        copy(u"nxVyrNastrojStrLU"_s, u"VyrNastrojStr"_s, u"byDefault"_s);
    data::TableDataset &nxNastrStrojLU = copy(u"nxNastrStrojLU"_s, u"NastrStroj"_s, u"byDefault"_s);
    // Planned tool set-ups only ("JePlan=True").
    data::TableDataset &nxNasazPlanLU = copy(u"nxNasazPlanLU"_s, u"NasazPlan"_s, u"byPlan"_s);
    // Read-only look-up copy of tool deployment plan row, in byPlan2 order.
    data::TableDataset &nxNasazPlan2LU = copy(u"nxNasazPlan2LU"_s, u"NasazPlan"_s, u"byPlan2"_s);
    // Read-only look-up copy of names of free user-defined fields per table, in bySoubor order.
    data::TableDataset &nxVolUdajeLU = copy(u"nxVolUdajeLU"_s, u"VolUdaje"_s, u"bySoubor"_s);
    // Read-only look-up copy of work types.
    data::TableDataset &nxTypyPraceLU = copy(u"nxTypyPraceLU"_s, u"TypyPrace"_s, u"byDefault"_s);
    // Read-only look-up copy of code list of extended machine data items.
    data::TableDataset &nxStrExCiUdLU = copy(u"nxStrExCiUdLU"_s, u"StrExCiUd"_s, u"byDefault"_s);
    // Read-only look-up copy of code list of tasks.
    data::TableDataset &nxCisUkonyLU = copy(u"nxCisUkonyLU"_s, u"CisUkony"_s, u"byDefault"_s);
    // Read-only look-up copy of daily/weekly operator, in byIDprof order.
    data::TableDataset &nxCisTPMobsluhaLU =
        copy(u"nxCisTPMobsluhaLU"_s, u"CisTPMobsluha"_s, u"byIDprof"_s);
    // Places and risks.
    data::TableDataset &fftBodyOdstavkyLU =
        copy(u"fftBodyOdstavkyLU"_s, u"BodyOdstavky"_s, u"byKod"_s);
    // Read-only look-up copy of machine location tree node, in byKod order.
    data::TableDataset &fftUmisteniLU = copy(u"fftUmisteniLU"_s, u"Umisteni"_s, u"byKod"_s);
    // Read-only look-up copy of code list of risks on failure, in byKod order.
    data::TableDataset &nxRizikaLU = copy(u"nxRizikaLU"_s, u"Rizika"_s, u"byKod"_s);
    // Machine types and repair types (keys Typ1..Typ4, Typ1..Typ6).
    data::TableDataset &nxTyp1 = copy(u"nxTyp1"_s, u"Typ1"_s, u"byTyp"_s);
    data::TableDataset &nxTyp2 = copy(u"nxTyp2"_s, u"Typ2"_s, u"byTyp"_s);
    data::TableDataset &nxTyp3 = copy(u"nxTyp3"_s, u"Typ3"_s, u"byTyp"_s);
    data::TableDataset &nxTyp4 = copy(u"nxTyp4"_s, u"Typ4"_s, u"byTyp"_s);
    data::TableDataset &nxTypOpr1 = copy(u"nxTypOpr1"_s, u"TypOpr1"_s, u"byTyp"_s);
    data::TableDataset &nxTypOpr2 = copy(u"nxTypOpr2"_s, u"TypOpr2"_s, u"byTyp"_s);
    data::TableDataset &nxTypOpr3 = copy(u"nxTypOpr3"_s, u"TypOpr3"_s, u"byTyp"_s);
    data::TableDataset &nxTypOpr4 = copy(u"nxTypOpr4"_s, u"TypOpr4"_s, u"byTyp"_s);
    data::TableDataset &nxTypOpr5 = copy(u"nxTypOpr5"_s, u"TypOpr5"_s, u"byTyp"_s);
    data::TableDataset &nxTypOpr6 = copy(u"nxTypOpr6"_s, u"TypOpr6"_s, u"byTyp"_s);
    data::TableDataset &nxSkupinyOprav =
        copy(u"nxSkupinyOprav"_s, u"SkupinyOprav"_s, u"byDefault"_s);
    data::TableDataset &nxCisProstoj = copy(u"nxCisProstoj"_s, u"CisProstoj"_s, u"byDefault"_s);
    // Documents, teams, shifts, plan, diagnostics.
    data::TableDataset &nxDokumentyLU =
        copy(u"nxDokumentyLU"_s, u"Dokumenty"_s, u"byEvidCisloStroje"_s);
    // Read-only look-up copy of code list of teams.
    data::TableDataset &nxCisTeamLU = copy(u"nxCisTeamLU"_s, u"CisTeam"_s, u"byDefault"_s);
    // Read-only look-up copy of the shift definitions, one row.
    data::TableDataset &nxDefiniceSmenLU = copy(u"nxDefiniceSmenLU"_s, u"DefiniceSmen"_s, {});
    // Read-only look-up copy of planned maintenance items.
    data::TableDataset &nxPlanLU2 = copy(u"nxPlanLU2"_s, u"Plan"_s, u"byEC&IDprof&PC"_s);
    // Read-only look-up copy of planned maintenance items.
    data::TableDataset &nxPlan2LU = copy(u"nxPlan2LU"_s, u"Plan"_s, u"byEC&IDprof&PC"_s);
    // Read-only look-up copy of code list of diagnostics.
    data::TableDataset &nxCisDGLU = copy(u"nxCisDGLU"_s, u"CisDG"_s, u"byDefault"_s);

private:
    data::TableDataset &copy(const QString &name, const QString &tableName,
                             const QString &indexName);

    NamedTable m_filterBar;
    NamedTable m_filterBarCopyFilter;
    std::unique_ptr<data::MemDataset> m_memFilterBar;
};

} // namespace core::modules
