/*
 * Sets up the stock row cursors and fills in what a user would otherwise type. The constructor
 * gives the cursors their order and master links, adds the fields of one of three views to four of
 * them, and attaches the editing events to the document's own rows, fftSklDokR. From there a new
 * row takes its defaults from the header fftSklDokH and a line number from the database, and a
 * chosen material brings price and location, depending on the header's Zn. calculate() serves the
 * three views and writes only fields that addFields() has added for the view in hand.
 */
#include "core/modules/tdmsklad/DocumentRowRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/RecordGuards.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/modules/tdmsklad/WorkerOfDimension.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "core/services/StockQuantity.h"

#include <cmath>

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;
using services::Money;
using services::roundQuantity;

namespace {

// Installations (workstation settings naming their code) whose receipts take
// the planned price as invoice price, and the one whose receipt form collects
// the material's note texts.
const QString plannedInvoicePrice = u"Stock/PlannedInvoicePriceInstallation"_s;
const QString receiptNotes = u"Stock/ReceiptNotesInstallation"_s;

// Values of Zn. It decides which field holds a row's quantity: P uses Prijem, V uses Vydej, M uses
// Prevod, as calculate() reads them.
const QString receipt = u"P"_s;
const QString issue = u"V"_s;
const QString transfer = u"M"_s;

// A lookup without a result gives a null value; as zero it can be compared with Money(), so a
// missing price and a price of zero are treated alike.
Money moneyOrZero(const QVariant &value)
{
    return value.isNull() ? Money() : value.value<Money>();
}

} // namespace

// Only fftSklDokR gets the editing events; the other three cursors get calculated fields alone.
// The handlers capture this, so the object must outlive the events of these cursors.
DocumentRowRules::DocumentRowRules(TDMsklad &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_dm2(dm.modules().get<TDM2>())
    , m_lookUps(lookUps)
{
    setUpOrders();
    addFields(dm.fftSklDokR, View::Document);
    addFields(dm.fftSklDokRAll, View::Register);
    addFields(dm.fftSklDokRp, View::Register);
    addFields(dm.nxSklDokRsklad, View::StockCard);

    data::TableDataset &rows = dm.fftSklDokR;
    rows.setIdentificationFields(u"KodPol;NazevMatLookUp"_s);
    rows.events.onNewRecord += [this](Dataset &row) { newRow(row); };
    rows[u"KodPol"_s].onChange += [this](data::Field &code) { materialChosen(code); };
    rows[u"Prijem"_s].onChange += [this](data::Field &f) { receivedChanged(f.dataset()); };
    rows.events.afterPost += [this](Dataset &) {
        // A posted row makes the header show its stored state again, except while
        // OsobniPrijemkaBezi is set.
        if (!m_dm.OsobniPrijemkaBezi)
            tdm2::showStored(m_dm.fftSklDokH);
    };
    // Unlike a header, a row that failed to post drops its pending change.
    rows.events.onPostError += [](Dataset &row, const db::DbError &) {
        row.cancel();
        return data::ErrorAction::Fail;
    };
}

// Index and master link belong together: the master's fields are matched by position with the
// leading fields of the index, so changing one means checking the other. Code elsewhere that sets
// ranges or builds keys on these cursors depends on the same order.
void DocumentRowRules::setUpOrders()
{
    // The rows shown belong to the header's document, Zn and store together. newRow() numbers its
    // lines within the same three values.
    const QString document = u"CDokl;Zn;Sklad"_s;
    for (data::TableDataset *rows : {&m_dm.fftSklDokR, &m_dm.tblSklDokRpor}) {
        rows->setIndexName(u"byCDokl"_s);
        rows->setMaster(&m_dm.fftSklDokH, document);
    }
    // Ordered by document first, so one document is a single run of rows. Two of the four are
    // linked to a header below; fftSklDokRAll and tblSklDokRall get no master here, and
    // DocumentHeaderRules narrows the latter with a range on CDokl.
    for (data::TableDataset *rows : {&m_dm.tblSklDokRkontr, &m_dm.fftSklDokRAll,
                                     &m_dm.fftSklDokRp, &m_dm.tblSklDokRall})
        rows->setIndexName(u"byCdokl&KodPol"_s);
    m_dm.tblSklDokRkontr.setMaster(&m_dm.fftSklDokH, u"CDokl"_s);
    m_dm.fftSklDokRp.setMaster(&m_dm.fftSklDokHAll, u"CDokl"_s);
    const QString level = u"KodMat;CisSklad"_s;
    m_dm.nxSklDokRsklad.setIndexName(u"byKodPol&Sklad"_s);
    m_dm.nxSklDokRsklad.setMaster(&m_dm.fftSkladStav, level);
    m_dm.fftSklDokRdetailKontr.setIndexName(u"byKodPol&Sklad"_s);
    m_dm.fftSklDokRdetailKontr.setMaster(&m_dm.fftSkladStavDetailKontr, level);
    // Same master as the cursor above, but matched on the target store SklKam instead of Sklad: it
    // finds transfers coming into the store, the other one the rows booked in it.
    m_dm.fftSklDokRdetailPrevodKontr.setIndexName(u"byKodPol&SklKam"_s);
    m_dm.fftSklDokRdetailPrevodKontr.setMaster(&m_dm.fftSkladStavDetailKontr, level);
    m_dm.tblSklDokRproc.setIndexName(u"byKodPol&CDokl"_s);
    m_dm.tblSklDokRproc.setMaster(&m_dm.fftSkladStavDetailKontr, u"KodMat"_s);
    m_dm.nxSklDokRjou.setIndexName(u"byDefault"_s);
}

// A field that calculate() writes for a view has to be added here for that view, so the conditions
// in both methods must be changed together.
void DocumentRowRules::addFields(data::TableDataset &rows, View view)
{
    const bool document = view == View::Document;
    const bool stockCard = view == View::StockCard;
    m_lookUps.addLookups(
        rows, {{u"NazevMatLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodPol"_s, u"NazevMat"_s},
               {u"JednotkaLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodPol"_s, u"Jednotka"_s},
               {u"JinyKodPolLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodPol"_s, u"JinyKodMat"_s},
               {u"JeDoSpotrebyLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodPol"_s,
                u"JeDoSpotreby"_s},
               {u"NazevStrojeCalc"_s, u"Stroje"_s, u"byEvidCisloAsc"_s, u"IDstroje"_s,
                u"Nazev"_s}});
    for (const char *name : {"StavPredLookUp", "StavPredKamLookUp", "StavPoCalc", "StavPoKamCalc"})
        rows.addCalculatedField(QString::fromLatin1(name), FieldType::Float);
    rows.addCalculatedField(u"SumaFakCena"_s, FieldType::Currency);
    rows.addCalculatedField(u"SumaCenaMJ"_s, FieldType::Currency);
    if (!stockCard) {
        m_lookUps.addLookups(
            rows,
            {{u"SpecifikaceLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodPol"_s, u"Specifikace"_s},
             {u"Dim1PopisCalc"_s, u"CisDimenze"_s, u"byDim"_s, u"Dim1"_s, u"Popis"_s}});
        for (const char *name :
             {"SumaFakCenaCM", "SumCenaNakupCalc", "SumCenaNakupCMcalc", "CenaPlanLookUp"})
            rows.addCalculatedField(QString::fromLatin1(name), FieldType::Currency);
        rows.addCalculatedField(u"PracovnikCalc"_s, FieldType::String, 40);
    }
    if (document) {
        // A key of two fields, such as KodPol;Sklad, pairs them in order with the fields of the
        // index named before it, so one stock level is found by material and store.
        m_lookUps.addLookups(
            rows,
            {{u"JeTiskEtiketNaKsLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodPol"_s,
              u"JeTiskEtiketNaKs"_s},
             {u"UmisteniLookUp"_s, u"SkladStav"_s, u"byKodMat"_s, u"KodPol;Sklad"_s,
              u"Umisteni"_s},
             {u"AktCenaNaSkladuLookUp"_s, u"SkladStav"_s, u"byKodMat"_s, u"KodPol;Sklad"_s,
              u"Cena"_s},
             {u"UcetLookUp"_s, u"DrPohUct"_s, u"byDefault"_s, u"DrP;SklUcet"_s, u"Ucet"_s}});
        for (const char *name : {"CenaCloCalc", "CenaOstCalc", "RozvrhZakladCalc"})
            rows.addCalculatedField(QString::fromLatin1(name), FieldType::Currency);
    }
    if (view == View::Register) {
        // The register cursor fftSklDokRAll is not tied to one header, so partner, currency and VS
        // are looked up through the row's own CDokl.
        m_lookUps.addLookups(
            rows,
            {{u"ArtGrpCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodPol"_s, u"ArtGrp"_s},
             {u"ProtiucetLookUp"_s, u"DrPohUct"_s, u"byDefault"_s, u"DrP;SklUcet"_s, u"Ucet"_s},
             {u"JineEvidCisloLookUp"_s, u"Stroje"_s, u"byEvidCisloAsc"_s, u"IDstroje"_s,
              u"JineEvidCislo"_s},
             {u"PartnerLookUp"_s, u"SklDokH"_s, u"byCDokl"_s, u"CDokl"_s, u"Partner"_s},
             {u"MenaCalc"_s, u"SklDokH"_s, u"byCDokl"_s, u"CDokl"_s, u"Mena"_s},
             {u"VS"_s, u"SklDokH"_s, u"byCDokl"_s, u"CDokl"_s, u"VS"_s}});
        // Not a plain lookup, because it takes two steps: from CDokl to the header's partner code,
        // then from that code to the name. calculate() does both.
        rows.addCalculatedField(u"PartnerNazevLookUp"_s, FieldType::String, 80);
        rows.addCalculatedField(u"SumCenaPlanPrijem"_s, FieldType::Currency);
        rows.addCalculatedField(u"SumCenaPlanVydej"_s, FieldType::Currency);
    }
    if (!document)
        m_lookUps.addLookups(
            rows, {{u"UcDoklCalc"_s, u"SklDokH"_s, u"byCDokl"_s, u"CDokl"_s, u"UcDokl"_s},
                   {u"ZapsalCalc"_s, u"SklDokH"_s, u"byCDokl"_s, u"CDokl"_s, u"Zapsal"_s}});
    // The view is captured by value for the cursor at hand, so one method can tell later which
    // cursor called it.
    rows.events.onCalcFields += [this, view](Dataset &row) { calculate(row, view); };
}

QVariant DocumentRowRules::stockBefore(const QString &material, const QString &store,
                                       const QString &location, bool byLocation)
{
    // No material yet, or no store (the target of all but a transfer): a
    // stock level is kept for neither.
    if (material.isEmpty() || store.isEmpty())
        return byLocation ? QVariant(roundQuantity(0.0)) : QVariant();
    // Stock per location has a table of its own, keyed by material, store and location. A missing
    // row reads as 0 here, while the store total below stays null, so that no stock row can be
    // told from a stock of 0.
    if (byLocation) {
        const QVariant stock = m_lookUps.value(u"SkladStavUmist"_s, u"byDefault"_s,
                                               {material, store, location}, u"Mnozstvi"_s);
        return roundQuantity(stock.toDouble());
    }
    const QVariant stock =
        m_lookUps.value(u"SkladStav"_s, u"byKodMat"_s, {material, store}, u"Mnozstvi"_s);
    return stock.isNull() ? QVariant() : QVariant(roundQuantity(stock.toDouble()));
}

void DocumentRowRules::calculate(Dataset &row, View view)
{
    const QString zn = row[u"Zn"_s].asString();
    const QString material = row[u"KodPol"_s].asString();
    const double received = row[u"Prijem"_s].asFloat();
    // Whatever is neither P nor V falls through to Prevod, a blank Zn included; the fields below
    // that depend on the movement check Zn again before they are written.
    const double moved = zn == receipt ? received
                         : zn == issue ? row[u"Vydej"_s].asFloat()
                                       : row[u"Prevod"_s].asFloat();
    // The register shows store totals; the document and the stock card the
    // location's stock when stock is kept per location.
    const bool byLocation =
        view != View::Register && tdm2::setting(m_main, u"SledSkladLokace"_s).toBool();
    const QVariant before =
        stockBefore(material, row[u"Sklad"_s].asString(), row[u"Umisteni"_s].asString(), byLocation);
    // Only a transfer is expected to have a target store. With SklKam empty, stockBefore() answers
    // without a lookup: null, or 0 when stock is kept by location.
    const QVariant beforeTarget = stockBefore(material, row[u"SklKam"_s].asString(),
                                              row[u"UmisteniKam"_s].asString(), byLocation);
    row[u"StavPredLookUp"_s] = before;
    row[u"StavPredKamLookUp"_s] = beforeTarget;
    // Only the document rounds the stock after the movement; the register and the stock card show
    // the sum as computed.
    const bool rounded = view == View::Document;
    const auto shown = [rounded](double quantity) {
        return rounded ? roundQuantity(quantity) : quantity;
    };
    if (zn == receipt || zn == issue || zn == transfer)
        row[u"StavPoCalc"_s] = shown(services::stockAfterMovement(zn, before.toDouble(), moved));
    // A null stock counts as 0 here: moving 3 into a store without a stock row gives 3 after the
    // movement, while StavPredKamLookUp stays empty.
    if (zn == transfer)
        row[u"StavPoKamCalc"_s] = shown(beforeTarget.toDouble() + moved);

    const Money invoicePrice = row[u"FakCena"_s].asMoney();
    const Money stockPrice = row[u"CenaMJ"_s].asMoney();
    // Taken from Prijem, not from the moved quantity, so an issue with nothing in Prijem gets 0.
    // With 4 received at 12.50 the sum is 50.
    row[u"SumaFakCena"_s].setValue(Money::product(received, invoicePrice));
    // A receipt gets its value at stock price in the document only; in the register and on the
    // stock card the field is left unset for it.
    if (zn == issue || zn == transfer || (zn == receipt && view == View::Document))
        row[u"SumaCenaMJ"_s].setValue(Money::product(moved, stockPrice));
    // The stock card has none of the fields written from here on, so it must leave now.
    if (view == View::StockCard)
        return;

    row[u"SumaFakCenaCM"_s].setValue(Money::product(received, row[u"FakCenaCM"_s].asMoney()));
    if (zn == receipt) {
        row[u"SumCenaNakupCalc"_s].setValue(
            Money::product(received, row[u"CenaNakup"_s].asMoney()));
        row[u"SumCenaNakupCMcalc"_s].setValue(
            Money::product(received, row[u"CenaNakupCM"_s].asMoney()));
    }
    const Money planned = moneyOrZero(
        m_lookUps.value(u"MatCis"_s, u"byKodMat"_s, {row[u"KodPol"_s].value()}, u"CenaPlan"_s));
    // The document shows a planned price of zero as zero; the register leaves the field empty
    // instead.
    if (view == View::Document || planned > Money())
        row[u"CenaPlanLookUp"_s].setValue(planned);
    row[u"PracovnikCalc"_s] = workerOfDimension(m_main, m_lookUps, row[u"Dim4"_s]);

    if (view == View::Document) {
        // CloNakl and OstNakl are amounts for the whole row and are spread over the pieces: 100
        // over 8 received gives 12.50 each. Without a received quantity there is nothing to divide
        // by, and both fields stay empty.
        if (zn == receipt && received > 0) {
            row[u"CenaCloCalc"_s].setValue(
                Money::fromDouble(row[u"CloNakl"_s].asMoney().toDouble() / received));
            row[u"CenaOstCalc"_s].setValue(
                Money::fromDouble(row[u"OstNakl"_s].asMoney().toDouble() / received));
        }
        if (zn == receipt)
            row[u"RozvrhZakladCalc"_s].setValue(
                Money::product(received, row[u"CenaNakup"_s].asMoney()));
        // What follows concerns the register alone, and its fields are not added to the document's
        // rows.
        return;
    }
    const QVariant partner =
        m_lookUps.value(u"SklDokH"_s, u"byCDokl"_s, {row[u"CDokl"_s].value()}, u"Partner"_s);
    row[u"PartnerNazevLookUp"_s] =
        m_lookUps.value(u"Partneri"_s, u"byKod"_s, {partner}, u"Nazev"_s);
    // Decided by the quantities, not by Zn: with Prijem 5 and a planned price of 20,
    // SumCenaPlanPrijem becomes 100. A transfer with its quantity in Prevod alone gets neither
    // sum.
    if (planned > Money()) {
        const double issued = row[u"Vydej"_s].asFloat();
        if (received > 0)
            row[u"SumCenaPlanPrijem"_s].setValue(Money::product(received, planned));
        if (issued > 0)
            row[u"SumCenaPlanVydej"_s].setValue(Money::product(issued, planned));
    }
}

// Runs with fftSklDokH standing on the document the row belongs to. The copied values are a
// starting point: a later change of the header's Dim1 or Dim2 reaches stored rows through
// DocumentHeaderRules::dimensionChanged().
void DocumentRowRules::newRow(Dataset &row)
{
    const Dataset &header = m_dm.fftSklDokH;
    for (const QString &field :
         {u"Dim1"_s, u"Dim2"_s, u"NaklStred"_s, u"Dim4"_s, u"Partner"_s, u"IDstroje"_s})
        row[field] = header[field].value();
    row[u"PartnerNazev"_s] =
        m_lookUps.value(u"Partneri"_s, u"byKod"_s, {header[u"Partner"_s].value()}, u"Nazev"_s);
    if (tdm2::setting(m_main, u"JeUcoSkl"_s).toBool())
        row[u"Uco"_s] = tdm2::setting(m_main, u"AktUcoSklDokl"_s);
    // With VlastniPorSklDokR set, Por is left to the code that adds the row.
    if (m_dm.VlastniPorSklDokR)
        return;
    // The document's highest line number, read by the rows' key (the link
    // fields the new row took from its document) rather than by a cursor
    // read again after every line posted.
    // Through the connection's kept statements: prepared once, not per row;
    // its text, fixed by the schema, is made once too.
    static const QString highestLineSql = []() -> QString {
        // keyEquals() is asked for parts 0, 1 and 2 of the index byCDokl, which are CDokl, Zn and
        // Sklad. The values passed to select() have to come in that same order.
        const QString key = u"byCDokl"_s;
        return u"SELECT MAX(Por) FROM SklDokR WHERE "_s + schema::keyEquals(u"SklDokR"_s, key, 0)
            + u" AND "_s + schema::keyEquals(u"SklDokR"_s, key, 1) + u" AND "_s
            + schema::keyEquals(u"SklDokR"_s, key, 2);
    }();
    const auto read = m_dm.context().connection.select(
        highestLineSql, {row[u"CDokl"_s].value(), row[u"Zn"_s].value(), row[u"Sklad"_s].value()});
    const QVariant line = read->next() ? read->value(0) : QVariant();
    row[u"Por"_s] = line.isNull() ? 1 : line.toInt() + 1;
}

// Runs when KodPol changes in a document row. The material is found in the catalogue first, and
// the branch then follows the header's Zn, not the row's. A Zn other than P, M or V brings in
// SklUcet and nothing more.
void DocumentRowRules::materialChosen(data::Field &code)
{
    // Clearing the code keeps what an earlier material filled in.
    if (code.isNull())
        return;
    Dataset &row = code.dataset();
    data::TableDataset &catalogue = m_dm2.fftMatCis;
    tdm2::ensureOpen(catalogue);
    // What follows reads the catalogue at the row found here, so an unknown code has to be turned
    // away first.
    if (!catalogue.locate(u"KodMat"_s, {code.value()}))
        tdm2::RecordGuards::refuseAndCancel(m_dm.context().prompt, row,
                                            TDMsklad::tr("Kód materiálu není v číselníku."));
    row[u"SklUcet"_s] = catalogue[u"SklUcet"_s].value();
    const QString zn = m_dm.fftSklDokH[u"Zn"_s].asString();
    if (zn == receipt)
        takeReceiptDefaults(row, catalogue);
    else if (zn == transfer || zn == issue)
        takeStockPrice(row, catalogue);
}

void DocumentRowRules::takeReceiptDefaults(Dataset &row, const Dataset &material)
{
    const QString location = material[u"Umisteni"_s].asString();
    data::TableDataset &locations = m_dm.tblSklDokRUmist;
    // An open list is refreshed, so a location added since the last row is found as well.
    locations.isActive() ? locations.refresh() : locations.open();
    // The catalogue's location is taken only if the list in tblSklDokRUmist has it. Otherwise
    // Umisteni is cleared, which also drops the location of a material chosen before.
    const bool inStore = !location.isEmpty() && locations.locate(u"Kod"_s, {location});
    row[u"Umisteni"_s] = inStore ? QVariant(location) : QVariant();
    const Money planned = material[u"CenaPlan"_s].asMoney();
    // Without a planned price above zero, or on another installation, FakCena keeps its value.
    if (planned > Money() && tdm2::installationRule(m_main, plannedInvoicePrice))
        row[u"FakCena"_s].setValue(planned);
    // m_receiptNotes is empty until setReceiptNotes() is called, and calling an empty
    // std::function throws, so it is tested before use. The installation setting is read last,
    // only when the other conditions hold.
    if (m_dm.JeOtevrenaPrijemka && !m_dm.PrijemkaZObjednavky && m_receiptNotes
        && tdm2::installationRule(m_main, receiptNotes)) {
        // Empty notes are left out, so the receiver can get from none to three lines, and it is
        // called even with none.
        QStringList lines;
        for (const char *name : {"StrM01", "StrM02", "StrM03"}) {
            const QString note = material[QString::fromLatin1(name)].asString();
            if (!note.isEmpty())
                lines.append(note);
        }
        m_receiptNotes(lines);
    }
}

// The price of the stock level in the row's store, else the catalogue's; a
// transfer also takes the locations of both stock levels.
void DocumentRowRules::takeStockPrice(Dataset &row, const Dataset &material)
{
    const QVariant code = material[u"KodMat"_s].value();
    const bool isTransfer = m_dm.fftSklDokH[u"Zn"_s].asString() == transfer;
    // Must come before the search for the target level further down, which takes its store from
    // this field.
    if (isTransfer)
        row[u"SklKam"_s] = m_dm.fftSklDokH[u"SklKam"_s].value();
    // findKey reads the level from the store: the cursor need not be read
    // again first.
    data::TableDataset &levels = m_dm.fftSkladStavAll;
    tdm2::ensureOpen(levels);
    // The key is material, then store. A blank location in the level does not overwrite the row's
    // own.
    if (levels.findKey({code, row[u"Sklad"_s].value()})) {
        row[u"CenaMJ"_s].setValue(levels[u"Cena"_s].asMoney());
        if (isTransfer && !levels[u"Umisteni"_s].asString().isEmpty())
            row[u"Umisteni"_s] = levels[u"Umisteni"_s].value();
    } else {
        // The material has no level in this store yet: the price comes from the catalogue, and
        // Umisteni stays as it is.
        row[u"CenaMJ"_s].setValue(material[u"Cena"_s].asMoney());
    }
    if (!isTransfer)
        return;
    // The target level is searched with a cursor of its own, opened and closed within this call,
    // which leaves fftSkladStavAll on the source level. If the target has no level or a blank
    // location, UmisteniKam keeps its value.
    data::TableDataset &target = m_dm.fftSkladStavFind;
    target.open();
    if (target.findKey({code, row[u"SklKam"_s].value()})
        && !target[u"Umisteni"_s].asString().isEmpty())
        row[u"UmisteniKam"_s] = target[u"Umisteni"_s].value();
    target.close();
}

// Proposes the number of labels when the received quantity changes, provided label printing is
// switched on and the material is marked for labels per piece. In other cases PocetEtiket is not
// touched.
void DocumentRowRules::receivedChanged(Dataset &row)
{
    if (!tdm2::setting(m_main, u"TiskEtiket"_s).toBool())
        return;
    const QVariant perPiece = m_lookUps.value(u"MatCis"_s, u"byKodMat"_s,
                                              {row[u"KodPol"_s].value()}, u"JeTiskEtiketNaKs"_s);
    // Rounded up, so that a part of a piece gets a label too: 2.3 received gives 3 labels, 2 gives
    // 2.
    if (perPiece.toBool())
        row[u"PocetEtiket"_s] = std::ceil(row[u"Prijem"_s].asFloat());
}

} // namespace core::modules::tdmsklad
