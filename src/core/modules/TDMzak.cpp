/*
 * Links the table cursors of the jobs module, then builds the rule objects that work on them; the
 * remaining public methods each hand their call to one of those objects. The links form a cascade
 * from the header in fftZakH through the row in fftZakR and the operation in fftZakOp to its
 * reports in fftZakVyk, so moving a master changes what the cursors below it show. Templates
 * cascade in the same way from fftTypyZak. Callers therefore position the masters before asking
 * for a roll-up.
 */
#include "core/modules/TDMzak.h"

#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"
#include "core/modules/tdmzak/JobHeaderRules.h"
#include "core/modules/tdmzak/JobMaterialRules.h"
#include "core/modules/tdmzak/JobNumbering.h"
#include "core/modules/tdmzak/JobPlanLink.h"
#include "core/modules/tdmzak/JobRollUps.h"
#include "core/modules/tdmzak/JobRowRules.h"
#include "core/modules/tdmzak/OperationRules.h"
#include "core/modules/tdmzak/OperationTypeRules.h"
#include "core/modules/tdmzak/TemplateRules.h"
#include "core/modules/tdmzak/WorkReportRules.h"

namespace core::modules {

TDMzak::TDMzak(data::DataModules &modules)
    : DataModule(modules)
{
    setUpCursors();
    // Comes before the rules because several of them receive *m_lookUps, and m_headers also takes
    // *m_numbering; dereferencing either pointer while it is still empty would be undefined
    // behaviour.
    m_lookUps = std::make_unique<tdm::LookupSources>(context());
    m_guard = std::make_unique<tdmzak::ClosedJobGuard>(*this);
    m_numbering = std::make_unique<tdmzak::JobNumbering>(*this);
    m_rollUps = std::make_unique<tdmzak::JobRollUps>(*this);
    m_planLink = std::make_unique<tdmzak::JobPlanLink>(*this);
    m_headers = std::make_unique<tdmzak::JobHeaderRules>(*this, *m_numbering, *m_lookUps);
    m_rows = std::make_unique<tdmzak::JobRowRules>(*this, *m_lookUps);
    m_operations = std::make_unique<tdmzak::OperationRules>(*this);
    m_reports = std::make_unique<tdmzak::WorkReportRules>(*this, *m_lookUps);
    m_material = std::make_unique<tdmzak::JobMaterialRules>(*this, *m_lookUps);
    m_templates = std::make_unique<tdmzak::TemplateRules>(*this, *m_lookUps);
    m_operationTypes = std::make_unique<tdmzak::OperationTypeRules>(*this, *m_lookUps);
}

// Defaulted here and not in the header, where the rule classes are only forward-declared:
// unique_ptr needs the complete type to delete its object.
TDMzak::~TDMzak() = default;

void TDMzak::setUpCursors()
{
    // Master fields pair by position with the leading index fields, and the index fields left over
    // set the order. With CisZak;Por against CisZak, job 7 shows its own rows sorted by Por.
    const auto detail = [](data::TableDataset &rows, const QString &order,
                           data::TableDataset &master, const QString &masterFields) {
        rows.setIndexFieldNames(order);
        rows.setMaster(&master, masterFields);
    };
    for (data::TableDataset *byDefault :
         {&fftZakH, &tblZakHall, &tblZakRupgProc, &nxCisStavZak, &fftZakOpAll, &fftZakOp2,
          &tblZakVykAll, &nxZakMatAll, &fftTypyZak, &fftTypyZakRall, &fftTypyZakOpAll,
          &nxTypyZakMatAll, &fftRadyZak, &fftTypyOperaci, &nxOperStroje, &nxZakOpPracStr,
          &nxKalPrac, &nxOperDny, &nxOperMes})
        byDefault->setIndexName(u"byDefault"_s);
    detail(fftZakR, u"CisZak;Por"_s, fftZakH, u"CisZak"_s);
    detail(tblZakR, u"CisZak"_s, fftZakH, u"CisZak"_s);
    detail(tblZakRPor, u"CisZak"_s, fftZakH, u"CisZak"_s);
    detail(tblZakRupgProc2, u"CisVykres"_s, tblZakRupgProc, u"CisVykres"_s);
    fftDokumentyZak.setIndexName(u"byCisZak"_s);
    fftDokumentyZak.setMaster(&fftZakH, u"CisZak"_s);

    detail(fftZakOp, u"CisZak;CisVykres;Por"_s, fftZakR, u"CisZak;CisVykres"_s);
    detail(tblZakOpPor, u"CisZak;CisVykres;Por"_s, fftZakR, u"CisZak;CisVykres"_s);
    fftZakVyk.setIndexName(u"byDefault"_s);
    fftZakVyk.setMaster(&fftZakOp, u"CisZak;CisVykres;Por"_s);
    // Matching on TypOp instead of Por widens the range: if operations 10 and 20 of one row share
    // a type, either of them shows the reports of both.
    fftZakVykOld.setIndexName(u"byTypOp"_s);
    fftZakVykOld.setMaster(&fftZakOp, u"CisZak;CisVykres;TypOp"_s);
    fftZakVyk2.setIndexName(u"byTypOp"_s);
    fftZakVyk2.setMaster(&fftZakOp2, u"CisZak;CisVykres;TypOp"_s);
    detail(tblZakVykProc, u"CisZak"_s, fftZakH, u"CisZak"_s);
    detail(nxZakMat, u"CisZak;CisVykres"_s, fftZakR, u"CisZak;CisVykres"_s);

    detail(fftTypyZakR, u"TypZak;Por"_s, fftTypyZak, u"TypZak"_s);
    detail(fftTypyZakOp, u"TypZak;CisVykres;Por"_s, fftTypyZakR, u"TypZak;CisVykres"_s);
    detail(tblTypyZakOpPor, u"TypZak;CisVykres;Por"_s, fftTypyZakR, u"TypZak;CisVykres"_s);
    detail(nxTypyZakMat, u"TypZak;CisVykres;KodMat"_s, fftTypyZakR, u"TypZak;CisVykres"_s);

    // The paired fields differ in name here: IDradyZak of the user rows is matched against ID of
    // the series.
    detail(fftUisRadyZak, u"IDradyZak"_s, fftRadyZak, u"ID"_s);
    detail(fftZakOpPrac, u"TypOp"_s, fftTypyOperaci, u"Typ"_s);
    detail(tblOperStrojePodr, u"TypOp"_s, fftTypyOperaci, u"Typ"_s);
    tblDruhyUdrzbyKontr.setIndexName(u"byNazevAsc"_s);
}

QString TDMzak::PriradIntCisZak(int series)
{
    return m_numbering->PriradIntCisZak(series);
}

void TDMzak::PrepocetDoOperaci()
{
    m_rollUps->PrepocetDoOperaci();
}

void TDMzak::PrepocetDoRadku()
{
    m_rollUps->PrepocetDoRadku();
}

void TDMzak::PrepocetDoHlavicky()
{
    m_rollUps->PrepocetDoHlavicky();
}

void TDMzak::ZakazkaDoPlanu()
{
    m_planLink->ZakazkaDoPlanu();
}

} // namespace core::modules
