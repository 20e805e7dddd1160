/*
 * Wires the archive cursors into master-detail trees, so that moving a header record narrows its
 * detail tables to the matching rows. Four set-up steps, run once from the constructor, give the
 * cursors their index order and, where they belong to a header, their master link. The
 * ArchiveFields object is created last and so receives a module whose cursors are already ordered
 * and linked. Deleting an archived report is guarded by a question, and the test-run table gets
 * its filter and derived fields here.
 */
#include "core/modules/TDMarchiv.h"

#include "core/data/Guards.h"
#include "core/modules/archiv/ArchiveFields.h"

#include <QCoreApplication>

namespace core::modules {

TDMarchiv::TDMarchiv(data::DataModules &modules)
    : DataModule(modules)
{
    setUpMaintenance();
    setUpKindsAndReports();
    setUpOrdersAndJobs();
    setUpJournals();
    m_fields = std::make_unique<archiv::ArchiveFields>(*this);
}

TDMarchiv::~TDMarchiv() = default;

void TDMarchiv::setUpMaintenance()
{
    // Master fields pair by position with the detail's index fields: EvidCisloStroje with
    // IDstroje, DruhUdrzby with IDprof, ProfPC with ProfPC. Reordering either list alone would
    // link the wrong columns.
    const QString maintenanceKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    fftUdrzbyA.setIndexFieldNames(u"Datum"_s);
    fftUdrzbyProfsA.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    fftUdrzbyProfsA.setMaster(&fftUdrzbyA, maintenanceKey);
    fftUdrzbyPracA.setIndexFieldNames(u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    // Third level of the chain: its master is itself a detail of fftUdrzbyA, so a move there
    // passes through fftUdrzbyProfsA down to these rows.
    fftUdrzbyPracA.setMaster(&fftUdrzbyProfsA, u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    for (data::TableDataset *detail : {&fftUdrzbyMatA, &nxDokProvUdrA, &nxUkonyUdrzbyA}) {
        detail->setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
        detail->setMaster(&fftUdrzbyA, maintenanceKey);
    }
    // The EWO archive keeps the maintenance's own key fields, not its ids.
    nxEwoA.setIndexFieldNames(maintenanceKey);
    nxEwoA.setMaster(&fftUdrzbyA, maintenanceKey);
    // No master here, so this cursor is not narrowed to one maintenance record, unlike
    // nxDokProvUdrA.
    nxDokProvUdrAall.setIndexFieldNames(u"IDstroje;IDprof;ProfPC;FileName"_s);
    tblUdrzbyPracAproc.setIndexName(u"byDefault"_s);
    tblUdrzbyPracProc.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    tblUdrzbyPracProc.setMaster(&tblUdrzbyPracAproc, u"IDstroje;IDprof;ProfPC"_s);
    tblUdrzbbyProc.setIndexFieldNames(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);
    // The pairing runs the other way round here: the detail is indexed by
    // EvidCisloStroje;DruhUdrzby and the master supplies IDstroje;IDprof.
    tblUdrzbbyProc.setMaster(&tblUdrzbyPracProc, u"IDstroje;IDprof;ProfPC"_s);
}

void TDMarchiv::setUpKindsAndReports()
{
    fftStupneUdrA.setIndexName(u"byDefault"_s);
    for (data::TableDataset *detail : {&fftStupneUdrMatA, &fftStupneUdrProfsA, &fftStupneUdrzbyS}) {
        detail->setIndexFieldNames(u"IDprof;CasArch"_s);
        // IDprof is matched with the master's Nazev. CasArch keeps archived versions apart: if one
        // Nazev is archived at two times, each version shows only the rows carrying its own
        // CasArch.
        detail->setMaster(&fftStupneUdrA, u"Nazev;CasArch"_s);
    }
    fftStupneUdrPracA.setIndexFieldNames(u"IDprof;KodProfs;CasArch"_s);
    fftStupneUdrPracA.setMaster(&fftStupneUdrProfsA, u"IDprof;KodProfs;CasArch"_s);

    nxHlaseniA.setIndexName(u"byPorHlas"_s);
    for (data::TableDataset *detail : {&nxEWOhlasA, &nxDokumentyHlaA, &nxHlaseniMatA}) {
        detail->setIndexFieldNames(u"PorHlas"_s);
        detail->setMaster(&nxHlaseniA, u"PorHlas"_s);
    }
    nxDokumentyHlaAall.setIndexFieldNames(u"PorHlas"_s);
    // The main window's shared delete question; only Yes deletes.
    nxHlaseniA.events.beforeDelete += [this](data::Dataset &) {
        // Qt finds the translation by the context "TfrmMain" and the exact source text, including
        // the two spaces before the question mark; changing either loses it.
        data::requireDeleteYes(context().prompt,
                               QCoreApplication::translate(
                                   "TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
    };
}

void TDMarchiv::setUpOrdersAndJobs()
{
    for (data::TableDataset *orders : {&nxObjHa, &nxObjRa, &nxDokumentyObjA})
        orders->setIndexFieldNames(u"CisObj"_s);
    nxSchvalObjA.setIndexFieldNames(u"IDobj"_s);
    nxZakHA.setIndexFieldNames(u"CisZak"_s);
    nxZakMatA.setIndexFieldNames(u"CisZak;CisVykres;KodMat"_s);
    nxZakOpA.setIndexFieldNames(u"CisZak;CisVykres;Por"_s);
    nxZakRA.setIndexFieldNames(u"CisZak;Por"_s);
    nxZakVykA.setIndexFieldNames(u"CisZak;CisVykres;PorOp;Datum;CasStart"_s);
    // The archive's browser shows an archived job with its own rows.
    for (data::TableDataset *rows : {&nxZakRA, &nxZakOpA, &nxZakVykA, &nxZakMatA})
        rows->setMaster(&nxZakHA, u"CisZak"_s);
    nxLoginA.setIndexFieldNames(u"UIS;Od"_s);
    nxOperDnyA.setIndexFieldNames(u"Datum;TypOp"_s);
    nxOperMesA.setIndexFieldNames(u"Uco;TypOp"_s);
}

void TDMarchiv::setUpJournals()
{
    for (data::TableDataset *journal : {&nxJouMatCis, &nxJouPartneri, &nxJouStroje})
        journal->setIndexFieldNames(u"ID"_s);

    tblTestZaznam.setIndexName(u"byDefault"_s);
    // Runs whose CasSum is zero stay hidden from this cursor.
    tblTestZaznam.setFilterText(u"CasSum>0"_s);
    tblTestZaznam.setFiltered(true);
    tblTestZaznam.addCalculatedField(u"PopisPC100"_s, data::FieldType::String, 100);
    tblTestZaznam.addCalculatedField(u"PopisTestu100"_s, data::FieldType::String, 100);
    // A separate cursor owned by this module. It must exist before addLookupField takes it by
    // reference, and is indexed on KODUIS, the field matched with the run's KodUIS.
    m_users = std::make_unique<data::TableDataset>(context().connection, context().table(u"Uis"_s),
                                                   u"tblUisTest"_s);
    m_users->setIndexFieldNames(u"KODUIS"_s);
    tblTestZaznam.addLookupField(u"CeleJmenoLookUp"_s, data::FieldType::String, 30, *m_users,
                                 u"KodUIS"_s, u"CELEJMENO"_s);
    tblTestZaznam.events.onCalcFields += [](data::Dataset &run) {
        // Cuts the text to the declared field size: 250 characters become the first 100, while
        // shorter text passes unchanged.
        run[u"PopisPC100"_s] = run[u"PopisPC"_s].asString().left(100);
        run[u"PopisTestu100"_s] = run[u"PopisTestu"_s].asString().left(100);
    };
}

} // namespace core::modules
