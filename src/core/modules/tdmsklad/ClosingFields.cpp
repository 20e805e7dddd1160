/*
 * Calculates the quantities and values shown in the stock closing datasets and filters the batches
 * that are about to expire. The constructor sets indexes and master links, then adds calculated
 * fields together with the handlers that fill them. For the company-wide datasets a row is first
 * read into a Period, which holds the arithmetic; the per-store and batch datasets calculate
 * straight from their own columns. The JeFIFO setting affects only the closing value.
 */
#include "core/modules/tdmsklad/ClosingFields.h"

#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/services/StockQuantity.h"

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;
using services::Money;

namespace {

// Fits only datasets that have all the columns read here, including the FIFO values. The per-store
// table is calculated without it.
ClosingFields::Period periodOf(const Dataset &row)
{
    ClosingFields::Period p;
    p.pocStav = row[u"PocStav"_s].asFloat();
    p.prijem = row[u"Prijem"_s].asFloat();
    p.storVydMi = row[u"StorVydMi"_s].asFloat();
    p.vydej = row[u"Vydej"_s].asFloat();
    p.storPriMi = row[u"StorPriMi"_s].asFloat();
    p.pocStavKc = row[u"PocStavKc"_s].asMoney();
    p.prijemKc = row[u"PrijemKc"_s].asMoney();
    p.storVydMiKc = row[u"StorVydMiKc"_s].asMoney();
    p.prumCena = row[u"PrumCena"_s].asMoney();
    p.vydejKcFIFO = row[u"VydejKcFIFO"_s].asMoney();
    p.storPriMiKcFIFO = row[u"StorPriMiKcFIFO"_s].asMoney();
    return p;
}

// Only declares the two fields; each dataset passed in also needs an onCalcFields handler that
// fills them.
void addIssueValue(Dataset &periods)
{
    periods.addCalculatedField(u"VydejKcCalc"_s, FieldType::Currency);
    periods.addCalculatedField(u"KonStavCalc"_s, FieldType::Float);
}

// Issues are valued here at the average price whatever JeFIFO says.
void calculateCompanyIssues(Dataset &row)
{
    const ClosingFields::Period p = periodOf(row);
    row[u"VydejKcCalc"_s].setValue(Money::product(p.vydej, p.prumCena));
    row[u"KonStavCalc"_s] = p.closingQuantity();
}

} // namespace

// Opening 10, received 5, StorVydMi 1, issued 4 and StorPriMi 2 give 12. The rounding matters for
// the comparison with zero in closingValue(): in doubles, 0.1 + 0.2 - 0.3 leaves a tiny remainder.
double ClosingFields::Period::closingQuantity() const
{
    return services::roundQuantity(pocStav + prijem - storVydMi - vydej + storPriMi);
}

Money ClosingFields::Period::closingValue(bool fifo) const
{
    // With nothing in stock the value is zero, even if the amounts below would leave a difference
    // from rounding or prices.
    if (closingQuantity() == 0)
        return {};
    // FIFO takes the stored amounts, otherwise quantity times average price is used. With an
    // opening value of 100, receipts of 60, 4 pieces issued at an average of 11 and no
    // cancellations, the result is 100 + 60 - 44 = 116; a stored FIFO issue value of 40 would make
    // it 120.
    const Money issued = fifo ? vydejKcFIFO : Money::product(vydej, prumCena);
    const Money cancelledReceipts = fifo ? storPriMiKcFIFO : Money::product(storPriMi, prumCena);
    return pocStavKc + prijemKc - storVydMiKc - issued + cancelledReceipts;
}

ClosingFields::ClosingFields(TDMsklad &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
{
    for (data::TableDataset *table :
         {&dm.nxSkladStavUcoH, &dm.nxSkladStavUco, &dm.nxSkladSmStavUco, &dm.nxSkladStavUcoU,
          &dm.nxSkladStavUcoUmist, &dm.tblSkladStavUcoHvratit, &dm.tblSkladStavUcoVratit,
          &dm.tblSkladSmStavUcoVratit, &dm.tblSkladStavUcoUvratit, &dm.tblSkladStavUcoUmistVratit,
          &dm.SkladStavUcoHkontr, &dm.nxSklPrijPol, &dm.nxSklDokRPP, &dm.tblSklPrijPolVratit,
          &dm.tblSklDokRPPvratit})
        table->setIndexName(u"byDefault"_s);
    dm.tblMatCisProc.setIndexName(u"byKodMat"_s);
    dm.tblSkladStavUcoProc.setIndexName(u"byKodMat"_s);
    // Per-store closings follow their master by material and store, the company-wide ones below by
    // material alone.
    dm.tblSkladStavUcoProc.setMaster(&dm.tblSkladStavProc, u"KodMat;CisSklad"_s);
    dm.tblSkladSmStavUcoProc.setIndexName(u"byKodMat"_s);
    dm.tblSkladSmStavUcoProc.setMaster(&dm.tblMatCisProc, u"KodMat"_s);

    addCompanyFields(lookUps);
    addBatchFields();
    // A split row that fails names its document and material; the standard
    // handler rolls back and shows it as an error.
    dm.nxSklDokRPP.setIdentificationFields(u"CDokl;KodMat"_s);
    setUpExpiringBatches();
}

void ClosingFields::addCompanyFields(tdm::LookupSources &lookUps)
{
    data::TableDataset &company = m_dm.nxSkladSmStavUco;
    addIssueValue(company);
    company.addCalculatedField(u"StorPriMiKcCalc"_s, FieldType::Currency);
    company.addCalculatedField(u"KonStavKcCalc"_s, FieldType::Currency);
    company.addCalculatedField(u"PocCenaCalc"_s, FieldType::Currency);
    // SklUcetCalc shows the SklUcet of the MatCis entry with the same KodMat.
    lookUps.addLookup(company, u"SklUcetCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s,
                      u"SklUcet"_s);
    company.events.onCalcFields += [this](Dataset &row) {
        calculateCompanyIssues(row);
        const Period p = periodOf(row);
        row[u"StorPriMiKcCalc"_s].setValue(Money::product(p.storPriMi, p.prumCena));
        // JeFIFO is asked for at each calculation instead of being remembered when the handler is
        // attached.
        row[u"KonStavKcCalc"_s].setValue(
            p.closingValue(tdm2::setting(m_main, u"JeFIFO"_s).toBool()));
        // Avoids dividing by zero and gives no opening price for a negative opening stock. An
        // opening of 10 pieces worth 125 gives 12.50.
        if (p.pocStav > 0)
            row[u"PocCenaCalc"_s].setValue(Money::fromDouble(p.pocStavKc.toDouble() / p.pocStav));
    };

    data::TableDataset &perMaterial = m_dm.tblSkladSmStavUcoProc;
    addIssueValue(perMaterial);
    perMaterial.events.onCalcFields += calculateCompanyIssues;

    data::TableDataset &perStore = m_dm.tblSkladStavUcoProc;
    addIssueValue(perStore);
    // A single store also counts transfers, PrevodPrij in and PrevodVyd out: 10 + 5 + 2 - 4 - 3 =
    // 10.
    perStore.events.onCalcFields += [](Dataset &row) {
        row[u"VydejKcCalc"_s].setValue(
            Money::product(row[u"Vydej"_s].asFloat(), row[u"PrumCena"_s].asMoney()));
        row[u"KonStavCalc"_s] = services::roundQuantity(
            row[u"PocStav"_s].asFloat() + row[u"Prijem"_s].asFloat()
            + row[u"PrevodPrij"_s].asFloat() - row[u"Vydej"_s].asFloat()
            - row[u"PrevodVyd"_s].asFloat());
    };
}

void ClosingFields::addBatchFields()
{
    data::TableDataset &batches = m_dm.nxSklPrijPol;
    const QStringList quantities{u"Prijato"_s, u"PrijZprev"_s, u"Vydano"_s, u"Prevedeno"_s};
    batches.addCalculatedField(u"Zbyva"_s, FieldType::Float);
    batches.addCalculatedField(u"SumCenaZbyva"_s, FieldType::Currency);
    // Field names are built from the quantity's name: Vydano gets VydanoZaUco and
    // SumCenaVydanoZaUco, and the handler below also expects a VydanoPocUco column. A name added
    // to the list needs that column too.
    for (const QString &name : quantities) {
        batches.addCalculatedField(name + u"ZaUco"_s, FieldType::Float);
        batches.addCalculatedField(u"SumCena"_s + name + u"ZaUco"_s, FieldType::Currency);
    }
    // The list is captured by value because the handler outlives this method's local variable.
    batches.events.onCalcFields += [quantities](Dataset &batch) {
        const Money price = batch[u"CenaMJ"_s].asMoney();
        // Received 20 and 5 from PrijZprev, less 8 issued and 2 transferred, leaves 15; at a price
        // of 3 that is worth 45.
        const double left = batch[u"Prijato"_s].asFloat() + batch[u"PrijZprev"_s].asFloat()
                            - batch[u"Vydano"_s].asFloat() - batch[u"Prevedeno"_s].asFloat();
        batch[u"Zbyva"_s] = left;
        batch[u"SumCenaZbyva"_s].setValue(Money::product(left, price));
        for (const QString &name : quantities) {
            // The part belonging to the period is the running total less its state at the start:
            // Vydano 8 with VydanoPocUco 3 gives 5.
            const double inPeriod =
                batch[name].asFloat() - batch[name + u"PocUco"_s].asFloat();
            batch[name + u"ZaUco"_s] = inPeriod;
            batch[u"SumCena"_s + name + u"ZaUco"_s].setValue(Money::product(inPeriod, price));
        }
    };

    data::TableDataset &splits = m_dm.nxSklDokRPP;
    splits.addCalculatedField(u"SumCenaPP"_s, FieldType::Currency);
    splits.events.onCalcFields += [](Dataset &split) {
        // Issue and transfer of a split row share one batch price, so their quantities are added
        // before multiplying.
        split[u"SumCenaPP"_s].setValue(
            Money::product(split[u"Vydej"_s].asFloat() + split[u"Prevod"_s].asFloat(),
                           split[u"CenaMJ"_s].asMoney()));
    };
}

// Dates in Dim1 are compared as dates in the program, not as text in SQL:
// the text "dd.mm.yyyy" does not sort as a date.
void ClosingFields::setUpExpiringBatches()
{
    data::QueryDataset &expiring = m_dm.qDulvane;
    const db::Dialect &dialect = m_dm.context().connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    // Identifiers are quoted by the dialect and filled in by one arg() call, where %10 means the
    // tenth argument and %9 serves both sides of the PrijPC comparison. The parameter vUCO has to
    // be bound before the query is opened.
    expiring.setSql(
        u"SELECT P.%1, R.%2 FROM %3 P JOIN %4 R ON R.%5 = 'P' AND R.%6 = P.%1 "
        u"AND R.%7 = P.%8 AND R.%9 = P.%9 WHERE P.%10 = :vUCO ORDER BY P.%1"_s
            .arg(id(u"KodMat"_s), id(u"Dim1"_s), id(u"SklPrijPol"_s), id(u"SklDokR"_s),
                 id(u"Zn"_s), id(u"KodPol"_s), id(u"CDokl"_s), id(u"CDoklVznik"_s),
                 id(u"PrijPC"_s), id(u"Uco"_s)));
    expiring.events.onFilterRecord += [this](const Dataset &row) {
        const QString text = row[u"Dim1"_s].asString().trimmed();
        // Dim1 can hold other text, so anything without a dot as its third character is dropped
        // before parsing. Day and month need two digits: "1.2.2025" does not pass.
        if (text.size() < 3 || text.at(2) != u'.')
            return false;
        const QDate due = QDate::fromString(text, u"dd.MM.yyyy"_s);
        // Batches already past their date are kept as well. On 20 March the filter lets through
        // dates up to and including 30 March.
        return due.isValid() && due <= m_dm.context().now().date().addDays(10);
    };
    expiring.setFiltered(true);
}

} // namespace core::modules::tdmsklad
