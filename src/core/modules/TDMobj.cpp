/*
 * Configures the purchasing cursors for requests, enquiries, orders, approvals and supplier data,
 * and passes a few calls on to the rule objects behind them. Construction first gives the cursors
 * their sort order, then links details to their masters, and finally creates the rule objects on
 * the prepared module. Material and partner details hang on cursors of TDM2, so that module is
 * needed while this one is built. TDM is asked later, when the budget query is chosen.
 */
#include "core/modules/TDMobj.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmobj/BudgetFilters.h"
#include "core/modules/tdmobj/EnquiryRules.h"
#include "core/modules/tdmobj/OrderHeaderRules.h"
#include "core/modules/tdmobj/OrderNumbering.h"
#include "core/modules/tdmobj/OrderRowRules.h"
#include "core/modules/tdmobj/OrderSeriesRules.h"
#include "core/modules/tdmobj/PurchasingFields.h"
#include "core/modules/tdmobj/RequestRules.h"
#include "core/modules/tdmobj/SupplierPriceRules.h"

namespace core::modules {

TDMobj::TDMobj(data::DataModules &modules)
    : DataModule(modules)
{
    setUpOrder();
    setUpLinks();
    m_numbering = std::make_unique<tdmobj::OrderNumbering>(*this);
    m_series = std::make_unique<tdmobj::OrderSeriesRules>(*this);
    m_orderHeaders = std::make_unique<tdmobj::OrderHeaderRules>(*this);
    m_orderRows = std::make_unique<tdmobj::OrderRowRules>(*this);
    m_requests = std::make_unique<tdmobj::RequestRules>(*this);
    m_enquiries = std::make_unique<tdmobj::EnquiryRules>(*this);
    m_budgets = std::make_unique<tdmobj::BudgetFilters>(*this);
    m_suppliers = std::make_unique<tdmobj::SupplierPriceRules>(*this);
    m_fields = std::make_unique<tdmobj::PurchasingFields>(*this);
}

TDMobj::~TDMobj() = default;

void TDMobj::setUpOrder()
{
    // These cursors take the first index in their table's definition, so reordering the definition
    // changes their sort order. A table without indices is skipped, as there is no first element
    // to read.
    for (data::TableDataset *t :
         {&fftPozadH,   &tblPozadHcln,  &fftPoptH,       &tblPoptHcln,     &fftObjH,
          &fftObjHz,    &fftRadyObj,    &fftObjParam,    &nxKurzy,         &nxObjBudget,
          &nxObjUcty,   &nxObjUctyRady, &fftTypyObj,     &nxFazeReseniObj, &nxCisObjProjekty,
          &tblUisParam, &nxZnamkyDod,   &nxZnamkyDodCol, &nxCisKritHDod,   &fftPoptR,
          &nxObjHdat})
        if (!t->table().indices.empty())
            t->setIndexName(t->table().indices.front().name);
    // Here the index is chosen by name, so its position in the table definition does not matter,
    // but renaming it there must be followed here.
    nxCisTypOpePozad.setIndexName(u"byTyp"_s);
    fftDokumentyObj.setIndexName(u"byCisObj"_s);
    fftUisRadyObjAll.setIndexName(u"byIDradyObj"_s);
    fftSchvalObjAll.setIndexName(u"byIDobj"_s);
    fftCisTypRozh.setIndexName(u"byJeSchv"_s);
    nxCisDoprava.setIndexName(u"byTyp"_s);
    nxCisObjPriority.setIndexName(u"byPrior"_s);
    nxCisObjSkupiny.setIndexName(u"bySkup"_s);
    // Semicolons separate sort fields. The leading field is the one a detail is linked on in
    // setUpLinks, so it must stay first: with CisObj;Por, fftObjR shows the rows of one order
    // sorted by Por.
    for (auto &[cursor, fields] : std::initializer_list<std::pair<data::TableDataset *, QString>>{
             {&fftPozadR, u"CisPozad"_s},
             {&fftPozadRAll, u"CisPozad;Por"_s},
             {&tblPozadRproc, u"CisPozad"_s},
             {&tblPozadRcln, u"CisPozad"_s},
             {&nxDokumentyPozad, u"CisPozad"_s},
             {&tblPoptRcln, u"CisPopt"_s},
             {&nxDokumentyPopt, u"CisPopt"_s},
             {&fftObjR, u"CisObj;Por"_s},
             {&fftObjRAll, u"CisObj;Por"_s},
             {&tblObjRproc, u"CisObj;Por"_s},
             {&fftObjRz, u"CisObj"_s},
             {&fftObjRzAll, u"CisObj"_s},
             {&fftUisRadyObj, u"IDradyObj"_s},
             {&fftPostSchObj, u"IDradyObj"_s},
             {&fftPostSchObjAll, u"IDradyObj"_s},
             {&fftSchvalObj, u"IDobj"_s},
             {&fftSchvalObjF, u"IDobj;PoradiRozh;SchUis"_s},
             {&fftMatDod, u"KodMat"_s},
             {&fftMatDodAll, u"KodMat"_s},
             {&nxPartHod, u"IdPartnera"_s},
             {&nxPartHodArch, u"IdPartnera"_s},
             {&nxPartHodPrum, u"IdPartnera"_s},
             {&nxPoptRdat, u"CisPopt"_s},
             {&nxObjRdat, u"CisObj"_s}})
        cursor->setIndexFieldNames(fields);
    // Requests and enquiries stay writable in the read-only mode.
    for (data::TableDataset *t : {&fftPozadH, &fftPozadR, &tblPozadRproc, &tblPozadRcln, &fftPoptH,
                                  &fftPoptR, &tblPoptRcln})
        t->setTag(-1);
}

void TDMobj::setUpLinks()
{
    fftPozadR.setMaster(&fftPozadH, u"CisPozad"_s);
    tblPozadRproc.setMaster(&fftPozadH, u"CisPozad"_s);
    // This pair has its own header cursor, so it can stand on another request than fftPozadH;
    // tblPoptRcln does the same for enquiries.
    tblPozadRcln.setMaster(&tblPozadHcln, u"CisPozad"_s);
    nxDokumentyPozad.setMaster(&fftPozadH, u"CisPozad"_s);
    fftPoptR.setMaster(&fftPoptH, u"CisPopt"_s);
    tblPoptRcln.setMaster(&tblPoptHcln, u"CisPopt"_s);
    nxDokumentyPopt.setMaster(&fftPoptH, u"CisPopt"_s);
    fftDokumentyObj.setMaster(&fftObjH, u"CisObj"_s);
    fftObjRz.setMaster(&fftObjHz, u"CisObj"_s);
    fftObjR.setMaster(&fftObjH, u"CisObj"_s);
    tblObjRproc.setMaster(&fftObjH, u"CisObj"_s);
    nxPoptRdat.setMaster(&nxPoptHdat, u"CisPopt"_s);
    nxObjRdat.setMaster(&nxObjHdat, u"CisObj"_s);
    nxMatCisDat.setIndexName(u"byKodMat"_s);
    // Finds materials that also stand on other unfinished enquiries. A null JeKon counts as
    // unfinished and needs its own test, because NOT null is not true in SQL. With vCisPopt 12,
    // the rows of enquiry 12 are left out, and a row of enquiry 15 with null JeKon is kept. The
    // parameter needs a value, since comparing with null returns no rows. A material on two such
    // enquiries comes back twice.
    qMatCisPoptavka.setSql(db::quotedSql(
        context().connection,
        u"SELECT R.{KodMat}, R.{CisPopt} FROM {PoptR} R JOIN {PoptH} H ON H.{CisPopt} = "
        u"R.{CisPopt} "
        u"WHERE (H.{JeKon} IS NULL OR NOT H.{JeKon}) AND R.{CisPopt} <> :vCisPopt"_s));
    // The master's ID is matched with IDradyObj, the field this detail is indexed on; the names
    // differ, so the index set in setUpOrder is part of the link.
    fftUisRadyObj.setMaster(&fftRadyObj, u"ID"_s);
    fftPostSchObj.setMaster(&fftRadyObj, u"ID"_s);
    fftSchvalObj.setMaster(&fftObjH, u"CisObj"_s);
    fftSchvalObjF.setMaster(&fftObjH, u"CisObj"_s);
    // Both approval cursors follow the same order, but this one keeps just the rows with JePlatny
    // set, sorted by PoradiRozh and then SchUis, while fftSchvalObj has no such filter.
    fftSchvalObjF.events.onFilterRecord += [](const data::Dataset &d) {
        return d[u"JePlatny"_s].asBool();
    };
    fftSchvalObjF.setFiltered(true);
    TDM2 &dm2 = modules().get<TDM2>();
    fftMatDod.setMaster(&dm2.fftMatCis, u"KodMat"_s);
    // The three cursors share one master, so moving to another partner moves them together.
    for (data::TableDataset *t : {&nxPartHod, &nxPartHodArch, &nxPartHodPrum})
        t->setMaster(&dm2.fftPartneri, u"Kod"_s);
}

QString TDMobj::PriradIntCisObj(int series)
{
    return m_numbering->PriradIntCisObj(series);
}

// Copies flags from the order header to its rows. PrepocetSum, despite the similar name, goes to
// the enquiry rules and not to orders.
void TDMobj::PrepocetObjR()
{
    m_orderHeaders->copyFlagsToRows();
}

void TDMobj::PrepocetSum()
{
    m_enquiries->PrepocetSum();
}

data::QueryDataset &TDMobj::budgetQuery()
{
    // The installation rule is evaluated on each call. The result refers to one of the module's
    // own two queries, so parameters set on one are not seen by the other.
    return tdm2::installationRule(modules().get<TDM>(),
                                  u"Purchasing/BudgetByDeliveryDateInstallation"_s)
        ? qBudgetKorvel
        : qBudget;
}

} // namespace core::modules
