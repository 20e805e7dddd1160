/*
 * Provides the read-only history of the catalogue's current material: its periods by company,
 * store and location, its document lines, FIFO splits and receipt batches. The constructor opens
 * no new path to the data but ties six cursors to the catalogue by KodMat, so they follow the
 * material selected there. It then adds lookup and calculated fields, whose handlers work out
 * closing stocks and amounts row by row. Two flags read from Param steer those handlers: one picks
 * FIFO or average-price valuation, the other blanks the names.
 */
#include "stock/cardtabs/MaterialHistory.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;
using Type = core::data::FieldType;

namespace stock::cardtabs {

namespace {

double number(const core::data::Dataset &row, const QString &field)
{
    return row[field].asFloat();
}

Money money(const core::data::Dataset &row, const QString &field)
{
    return row[field].asMoney();
}

} // namespace

// The cursors are built through m_modules, so that member must be initialised before them.
MaterialHistory::MaterialHistory(core::data::DataModules &modules)
    : m_modules(modules)
    , m_companyPeriods(cursor("SkladSmStavUco", "byKodMat"))
    , m_storePeriods(cursor("SkladStavUco", "byKodMat2"))
    , m_locationPeriods(cursor("SkladStavUcoUmist", "byKodMat"))
    , m_lines(cursor("SklDokR", "byKodPol&CDokl"))
    , m_fifoSplits(cursor("SklDokRPP", "byKodMat"))
    , m_batches(cursor("SklPrijPol", "byKodMat"))
{
    addPeriodValues();
    addLineValues();
    m_batches->addCalculatedField(u"Zbyva"_s, Type::Float);
    m_batches->addCalculatedField(u"SumCenaZbyva"_s, Type::Currency);
    // What is left of a batch: 10 received plus 2 in PrijZprev, less 5 issued and 3 transferred,
    // leaves 4; at a CenaMJ of 2.50 that is worth 10.
    m_batches->events.onCalcFields += [](core::data::Dataset &batch) {
        const double left = number(batch, u"Prijato"_s) + number(batch, u"PrijZprev"_s)
            - number(batch, u"Vydano"_s) - number(batch, u"Prevedeno"_s);
        batch[u"Zbyva"_s] = left;
        batch[u"SumCenaZbyva"_s].setValue(left * money(batch, u"CenaMJ"_s));
    };
    // Reading the flags after the handlers are attached is enough, because the handlers look at
    // the members when a row is calculated, not when they are set up.
    readSettings();
}

MaterialHistory::~MaterialHistory() = default;

// Makes one detail cursor with its own name, such as tblSklDokRMat for SklDokR, so it is separate
// from the catalogue it follows. The master link supplies the material, and the index passed in
// has to suit that link.
std::unique_ptr<core::data::TableDataset> MaterialHistory::cursor(const char *table,
                                                                  const char *index)
{
    auto rows = std::make_unique<core::data::TableDataset>(
        m_modules.context().connection, m_modules.context().table(QString::fromLatin1(table)),
        u"tbl"_s + QString::fromLatin1(table) + u"Mat"_s);
    rows->setIndexName(QString::fromLatin1(index));
    rows->setFilterCompiler(m_modules.context().filterCompiler);
    rows->setMaster(&m_modules.get<core::modules::TDM2>().fftMatCis, u"KodMat"_s);
    rows->setReadOnly(true);
    return rows;
}

void MaterialHistory::readSettings()
{
    QSqlQuery param =
        m_modules.context().connection.exec(u"SELECT JeFIFO, JeUzaverka FROM Param"_s);
    // Without a Param row both flags are false: average-price valuation, and names shown.
    const bool found = param.next();
    m_fifo = found && param.value(0).toBool();
    m_closing = found && param.value(1).toBool();
}

// Adds the period values in two steps: first what the company and store cursors share, then a
// further handler on each for its own formulas. The location cursor gets no added fields.
void MaterialHistory::addPeriodValues()
{
    core::data::TableDataset &catalogue = m_modules.get<core::modules::TDMLookUp>().fftMatCisLU;
    for (core::data::TableDataset *periods : {m_companyPeriods.get(), m_storePeriods.get()}) {
        periods->addCalculatedField(u"VydejKcCalc"_s, Type::Currency);
        periods->addCalculatedField(u"KonStavCalc"_s, Type::Float);
        periods->addCalculatedField(u"KonStavKcCalc"_s, Type::Currency);
        // Names and codes stay empty while a closing runs.
        for (const auto &[name, size, source] :
             {std::tuple{u"NazevMatLookUp"_s, 100, u"NazevMat"_s},
              std::tuple{u"SpecifikaceLookUp"_s, 50, u"Specifikace"_s},
              std::tuple{u"JinyKodPolLookUp"_s, 40, u"JinyKodMat"_s}})
            periods->addLookupField(name, Type::String, size, catalogue, u"KodMat"_s, source);
        for (const auto &[name, size] :
             {std::pair{u"NazevMatCalc"_s, 100}, std::pair{u"SpecifikaceCalc"_s, 50},
              std::pair{u"JinyKodPolCalc"_s, 40}})
            periods->addCalculatedField(name, Type::String, size);
        // Handlers are added with +=, so the one attached further down for each cursor works
        // alongside this one.
        periods->events.onCalcFields += [this](core::data::Dataset &row) {
            for (const auto &[calc, looked] :
                 {std::pair{u"NazevMatCalc"_s, u"NazevMatLookUp"_s},
                  std::pair{u"SpecifikaceCalc"_s, u"SpecifikaceLookUp"_s},
                  std::pair{u"JinyKodPolCalc"_s, u"JinyKodPolLookUp"_s}})
                row[calc] = m_closing ? QVariant() : row[looked].value();
        };
    }
    m_companyPeriods->addCalculatedField(u"StorPriMiKcCalc"_s, Type::Currency);
    m_companyPeriods->addCalculatedField(u"PocCenaCalc"_s, Type::Currency);
    // Values a company period. VydejKcCalc and StorPriMiKcCalc use the average price even under
    // FIFO; only the closing value switches method.
    m_companyPeriods->events.onCalcFields += [this](core::data::Dataset &row) {
        const Money price = money(row, u"PrumCena"_s);
        const Money issued = number(row, u"Vydej"_s) * price;
        const Money returned = number(row, u"StorPriMi"_s) * price;
        row[u"VydejKcCalc"_s].setValue(issued);
        row[u"StorPriMiKcCalc"_s].setValue(returned);
        // Opening 10, receipts 5, StorVydMi 1, issues 4 and StorPriMi 2 close at 12. The rounding
        // matters for the comparison with 0 below, which a tiny remainder of floating-point
        // arithmetic would defeat.
        const double closing = core::services::roundQuantity(
            number(row, u"PocStav"_s) + number(row, u"Prijem"_s) - number(row, u"StorVydMi"_s)
            - number(row, u"Vydej"_s) + number(row, u"StorPriMi"_s));
        row[u"KonStavCalc"_s] = closing;
        // Opening value 100 plus receipts 50 less 10 for StorVydMiKc gives a base of 140. At an
        // average price of 10, less 40 issued and plus 20 returned, it closes at 120. Under FIFO
        // the stored amounts replace those two, so 38 and 19 would give 121.
        const Money base =
            money(row, u"PocStavKc"_s) + money(row, u"PrijemKc"_s) - money(row, u"StorVydMiKc"_s);
        // No quantity means no value, even if the amounts leave a few hellers over.
        row[u"KonStavKcCalc"_s].setValue(closing == 0 ? Money()
                                             : m_fifo ? base - money(row, u"VydejKcFIFO"_s)
                                                 + money(row, u"StorPriMiKcFIFO"_s)
                                                      : base - issued + returned);
        // The opening unit price needs a positive quantity to divide by: 100 over 10 gives 10. For
        // zero or negative stock the field is left empty, not 0.
        const double opening = number(row, u"PocStav"_s);
        if (opening > 0)
            row[u"PocCenaCalc"_s].setValue(
                Money::fromDouble(money(row, u"PocStavKc"_s).toDouble() / opening));
        else
            row[u"PocCenaCalc"_s].clear();
    };
    for (const QString &name : {u"PrevodPrijKcCalc"_s, u"PrevodVydKcCalc"_s})
        m_storePeriods->addCalculatedField(name, Type::Currency);
    // Values a store period, where transfers in and out take part beside receipts and issues.
    m_storePeriods->events.onCalcFields += [this](core::data::Dataset &row) {
        const Money price = money(row, u"PrumCena"_s);
        row[u"VydejKcCalc"_s].setValue(number(row, u"Vydej"_s) * price);
        row[u"PrevodPrijKcCalc"_s].setValue(number(row, u"PrevodPrij"_s) * price);
        row[u"PrevodVydKcCalc"_s].setValue(number(row, u"PrevodVyd"_s) * price);
        // Opening 10, receipts 5 and transfers in 2, less issues 4 and transfers out 3, close at
        // 10.
        const double closing = core::services::roundQuantity(
            number(row, u"PocStav"_s) + number(row, u"Prijem"_s) + number(row, u"PrevodPrij"_s)
            - number(row, u"Vydej"_s) - number(row, u"PrevodVyd"_s));
        row[u"KonStavCalc"_s] = closing;
        // Without FIFO the closing value is simply quantity times average price, 10 at 8 giving
        // 80, whereas the company period sums its amounts. With FIFO the stored amounts are added
        // up.
        row[u"KonStavKcCalc"_s].setValue(
            closing == 0 ? Money()
                : m_fifo ? money(row, u"PocStavKc"_s) + money(row, u"PrijemKc"_s)
                    + money(row, u"PrevodPrijKcFIFO"_s) - money(row, u"VydejKcFIFO"_s)
                    - money(row, u"PrevodVydKcFIFO"_s)
                         : closing * price);
    };
}

// Adds what a document line shows beyond its own columns: descriptions and stocks looked up in
// other tables, and amounts and resulting stocks that depend on the kind of movement in Zn.
void MaterialHistory::addLineValues()
{
    auto &lookUp = m_modules.get<core::modules::TDMLookUp>();
    core::data::TableDataset &lines = *m_lines;
    for (const auto &[name, type, size, source] :
         {std::tuple{u"JeDoSpotrebyLookUp"_s, Type::Boolean, 0, u"JeDoSpotreby"_s},
          std::tuple{u"NazevMatLookUp"_s, Type::String, 100, u"NazevMat"_s},
          std::tuple{u"JednotkaLookUp"_s, Type::String, 10, u"Jednotka"_s},
          std::tuple{u"SpecifikaceLookUp"_s, Type::String, 50, u"Specifikace"_s},
          std::tuple{u"JinyKodPolLookUp"_s, Type::String, 40, u"JinyKodMat"_s}})
        lines.addLookupField(name, type, size, lookUp.fftMatCisLU, u"KodPol"_s, source);
    // Both stock lookups use the same table with a two-part key: Sklad finds the line's own store,
    // SklKam the store a transfer goes to.
    lines.addLookupField(u"StavPredLookUp"_s, Type::Float, 0, lookUp.fftSkladStavLU,
                         u"KodPol;Sklad"_s, u"Mnozstvi"_s);
    lines.addLookupField(u"StavPredKamLookUp"_s, Type::Float, 0, lookUp.fftSkladStavLU,
                         u"KodPol;SklKam"_s, u"Mnozstvi"_s);
    // Despite their names, Dim1PopisCalc here and MenaCalc below are lookups, so the handler does
    // not fill them.
    lines.addLookupField(u"Dim1PopisCalc"_s, Type::String, 50, lookUp.nxCisDimenzeLU, u"Dim1"_s,
                         u"Popis"_s);
    lines.addLookupField(u"JineEvidCisloLookUp"_s, Type::String, 15, lookUp.fftStrojeLU,
                         u"IDstroje"_s, u"JineEvidCislo"_s);
    // Partner and currency belong to the document header, found through the line's CDokl.
    lines.addLookupField(u"PartnerLookUp"_s, Type::Integer, 0, lookUp.nxSklDokHLU, u"CDokl"_s,
                         u"Partner"_s);
    lines.addLookupField(u"MenaCalc"_s, Type::String, 3, lookUp.nxSklDokHLU, u"CDokl"_s, u"Mena"_s);
    for (const QString &name : {u"SumaFakCena"_s, u"SumaFakCenaCM"_s, u"SumaCenaMJ"_s,
                                u"SumCenaNakupCalc"_s, u"SumCenaNakupCMcalc"_s})
        lines.addCalculatedField(name, Type::Currency);
    for (const QString &name : {u"StavPoCalc"_s, u"StavPoKamCalc"_s})
        lines.addCalculatedField(name, Type::Float);
    lines.events.onCalcFields += [](core::data::Dataset &line) {
        const QString zn = line[u"Zn"_s].asString();
        const double received = number(line, u"Prijem"_s);
        const double issued = number(line, u"Vydej"_s);
        const double moved = number(line, u"Prevod"_s);
        line[u"SumaFakCena"_s].setValue(received * money(line, u"FakCena"_s));
        line[u"SumaFakCenaCM"_s].setValue(received * money(line, u"FakCenaCM"_s));
        const Money unit = money(line, u"CenaMJ"_s);
        const double stock = core::services::roundQuantity(number(line, u"StavPredLookUp"_s));
        // These are emptied first so that each branch fills only what applies to its movement; an
        // issue, for instance, shows no purchase amounts.
        line[u"SumaCenaMJ"_s].clear();
        line[u"SumCenaNakupCalc"_s].clear();
        line[u"SumCenaNakupCMcalc"_s].clear();
        line[u"StavPoKamCalc"_s].clear();
        // A receipt adds to the looked-up stock, 20 and 5 giving 25, and is valued at the purchase
        // prices.
        if (zn == u"P"_s) {
            line[u"StavPoCalc"_s] = stock + received;
            line[u"SumCenaNakupCalc"_s].setValue(received * money(line, u"CenaNakup"_s));
            line[u"SumCenaNakupCMcalc"_s].setValue(received * money(line, u"CenaNakupCM"_s));
        } else if (zn == u"V"_s) {
            // An issue subtracts: 20 less 5 leaves 15, and at a CenaMJ of 4 the line is worth 20.
            line[u"StavPoCalc"_s] = stock - issued;
            line[u"SumaCenaMJ"_s].setValue(issued * unit);
        } else if (zn == u"M"_s) {
            // A transfer changes two stores: moving 3 takes the source from 20 to 17 and the
            // target from 7 to 10.
            line[u"StavPoCalc"_s] = stock - moved;
            line[u"SumaCenaMJ"_s].setValue(moved * unit);
            line[u"StavPoKamCalc"_s] =
                core::services::roundQuantity(number(line, u"StavPredKamLookUp"_s)) + moved;
        } else {
            // Other values of Zn have no known effect on stock here, so the resulting stock stays
            // empty.
            line[u"StavPoCalc"_s].clear();
        }
    };
}

} // namespace stock::cardtabs
