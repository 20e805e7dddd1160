/*
 * Hooks the stock document header cursor fftSklDokH up to its order, lookups, sums and event
 * handlers. The constructor does this once; afterwards control comes in through the cursor's
 * events: a new record, a changed currency or dimension, a delete. Changes that reach the
 * document's rows go through the shared cursor tblSklDokRall, narrowed to one document by a range
 * and written inside a SaveScope. Once the scope is committed, the visible rows in fftSklDokR are
 * shown again as stored.
 */
#include "core/modules/tdmsklad/DocumentHeaderRules.h"

#include "core/data/AfterRollback.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/modules/tdmsklad/WorkerOfDimension.h"

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;
using data::Dataset;

// m_header is a second cursor on SklDokH with a position of its own, so the delete can find and
// remove a header without moving fftSklDokH. The handlers registered below capture this, so the
// object has to live as long as the cursor can raise events.
DocumentHeaderRules::DocumentHeaderRules(TDMsklad &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_lookUps(lookUps)
    , m_header(dm.context().connection, dm.context().table(u"SklDokH"_s), u"tblSklDokHdel"_s)
{
    data::TableDataset &headers = dm.fftSklDokH;
    headers.setIndexName(u"byCDokl"_s);
    headers.setIdentificationFields(u"CDokl"_s);
    m_header.setIndexName(u"byCDokl"_s);
    dm.nxDokumentySklDok.setIndexName(u"byCSklDok"_s);
    dm.nxDokumentySklDok.setMaster(&headers, u"CDokl"_s);
    dm.fftExUctSkl.setIndexName(u"byDefault"_s);
    dm.fftSklStavDavka.setIndexName(u"bySklUcet"_s);
    addFields(headers, lookUps);
    setUpSums();

    headers.events.onNewRecord += [this](Dataset &header) { newHeader(header); };
    headers[u"Mena"_s].onChange += [this](data::Field &f) { currencyChanged(f.dataset()); };
    // Only Dim1 and Dim2 are handed down on a change here; Dim4 reaches a row when
    // DocumentRowRules::newRow() copies it.
    headers[u"Dim1"_s].onChange +=
        [this](data::Field &f) { dimensionChanged(f.dataset(), u"Dim1"_s); };
    headers[u"Dim2"_s].onChange +=
        [this](data::Field &f) { dimensionChanged(f.dataset(), u"Dim2"_s); };
    headers.events.beforeDelete += [this](Dataset &header) { deleteWithRows(header); };
}

void DocumentHeaderRules::addFields(data::TableDataset &headers, tdm::LookupSources &lookUps)
{
    // An entry reads: new field, source table, its index, the header's key field, the field
    // fetched. CisSklad is read twice, by Sklad for the document's store and by SklKam for the
    // target store.
    lookUps.addLookups(
        headers,
        {{u"SkladNazevLookUp"_s, u"CisSklad"_s, u"byCislo"_s, u"Sklad"_s, u"Nazev"_s},
         {u"JednaLokaceCisSklCalc"_s, u"CisSklad"_s, u"byCislo"_s, u"Sklad"_s,
          u"JednaLokaceCisSkl"_s},
         {u"MailCalc"_s, u"CisSklad"_s, u"byCislo"_s, u"Sklad"_s, u"Mail"_s},
         {u"SkladKamNazevLookUp"_s, u"CisSklad"_s, u"byCislo"_s, u"SklKam"_s, u"Nazev"_s},
         {u"JednaLokaceCisSklKamCalc"_s, u"CisSklad"_s, u"byCislo"_s, u"SklKam"_s,
          u"JednaLokaceCisSkl"_s},
         {u"PartnerLookUp"_s, u"Partneri"_s, u"byKod"_s, u"Partner"_s, u"Nazev"_s}});
    headers.addCalculatedField(u"PracovnikCalc"_s, data::FieldType::String, 40);
    headers.events.onCalcFields += [this](Dataset &header) {
        header[u"PracovnikCalc"_s] = workerOfDimension(m_main, m_lookUps, header[u"Dim4"_s]);
    };
}

void DocumentHeaderRules::setUpSums()
{
    data::QueryDataset &sums = m_dm.ffqSumFak;
    const db::Dialect &dialect = m_dm.context().connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    // Money is stored in ten-thousandths.
    const auto sum = [&](const QString &price, const QString &quantity) {
        // The cast makes the product floating before it is summed, and the scale is taken off
        // once, after the sum: a price of 12.50 is stored as 125000, times 3 gives 375000, divided
        // by 10000.0 gives 37.5.
        return u"SUM(CAST(%1 AS DOUBLE PRECISION) * %2) / 10000.0"_s.arg(id(price), id(quantity));
    };
    for (const QString &name : {u"SUM(CAST)"_s, u"SUM(CAST)_2"_s, u"SUM(CAST)_3"_s})
        sums.declareField(name, data::FieldType::Float);
    sums.setSql(u"SELECT %1 AS S1, %2 AS S2, %3 AS S3 FROM %4 WHERE %5 = :CDokl"_s.arg(
        sum(u"FakCena"_s, u"Prijem"_s), sum(u"CenaMJ"_s, u"Vydej"_s), sum(u"CenaMJ"_s, u"Prevod"_s),
        id(u"SklDokR"_s), id(u"CDokl"_s)));
    sums.setMaster(&m_dm.fftSklDokH, u"CDokl"_s);
}

void DocumentHeaderRules::newHeader(Dataset &header)
{
    // DocumentRowRules::newRow() reads the same two settings, so header and rows get the same Uco
    // as long as the settings stay unchanged. With JeUcoSkl off the field is left alone.
    if (tdm2::setting(m_main, u"JeUcoSkl"_s).toBool())
        header[u"Uco"_s] = tdm2::setting(m_main, u"AktUcoSklDokl"_s);
    header[u"CreateUIS"_s] = m_main.loggedUserName();
    header[u"DatCasCreate"_s] = m_dm.context().now();
}

// Every rate row valid on the document's date tells its rate, and the last one stays.
void DocumentHeaderRules::currencyChanged(Dataset &header)
{
    // The purchasing module is created after this one.
    TDMobj *purchasing = m_dm.modules().find<TDMobj>();
    if (!purchasing)
        return;
    data::TableDataset &rates = purchasing->nxKurzy;
    tdm2::ensureOpen(rates);
    const QString currency = header[u"Mena"_s].asString();
    const QDateTime moved = header[u"DatumPoh"_s].asDateTime();
    // The whole table is scanned, currency codes compared without regard to case. If no row fits,
    // Kurz keeps its value and no message appears.
    for (rates.first(); !rates.eof(); rates.next()) {
        if (rates[u"Mena"_s].asString().compare(currency, Qt::CaseInsensitive) != 0)
            continue;
        const QDateTime from(rates[u"Od"_s].asDate(), QTime(0, 0));
        const QDateTime to(rates[u"Do"_s].asDate(), QTime(0, 0));
        if (moved < from || moved > to)
            continue;
        m_dm.context().prompt.message(TDMsklad::tr("Akt.kurz ") + currency
                                          + TDMsklad::tr(" pro přepočet je ")
                                          + rates[u"Kurz"_s].asString(),
                                      Prompt::Icon::None);
        header[u"Kurz"_s] = rates[u"Kurz"_s].value();
    }
}

// The rows take the header's new dimension at once, all or none.
void DocumentHeaderRules::dimensionChanged(Dataset &header, const QString &dimension)
{
    // A cursor apart from the visible fftSklDokR, which is linked by CDokl, Zn and Sklad; here a
    // range on CDokl alone takes in the document's rows whatever their Zn or Sklad. It relies on
    // the index set in DocumentRowRules::setUpOrders().
    data::TableDataset &rows = m_dm.tblSklDokRall;
    tdm2::ensureOpen(rows);
    const QVariant document = header[u"CDokl"_s].value();
    if (document.isNull())
        return;
    // If a post fails, the range must still come off the shared cursor, and its rows be read
    // again, since they may hold values the database has rolled back.
    db::SaveScope write(m_dm.context().connection, [&rows] {
        rows.cancelRange();
        data::rereadAfterRollback({&rows});
    });
    rows.setRange({document}, {document});
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        rows[dimension] = header[dimension].value();
        rows.post();
    }
    rows.cancelRange();
    write.commit();
    tdm2::showStored(m_dm.fftSklDokR);
}

// Rows go first and the header last, in one scope, so a failure part way keeps both. The header is
// removed through m_header, which has no beforeDelete handler here, so this method is not entered
// again.
void DocumentHeaderRules::deleteWithRows(const Dataset &header)
{
    const QVariant document = header[u"CDokl"_s].value();
    data::TableDataset &rows = m_dm.tblSklDokRall;
    tdm2::ensureOpen(rows);
    db::SaveScope write(m_dm.context().connection, [this, &rows] {
        rows.cancelRange();
        data::rereadAfterRollback({&rows, &m_dm.fftSklDokR});
    });
    rows.setRange({document}, {document});
    // Takes the first row until the range is empty instead of stepping on, because a removal
    // shifts the rows under the cursor: three rows take three passes.
    while (!rows.isEmpty()) {
        rows.first();
        rows.remove();
    }
    rows.cancelRange();
    tdm2::ensureOpen(m_header);
    // A header not found in the table is no error; the removal of the rows is still committed.
    if (m_header.findKey({document}))
        m_header.remove();
    write.commit();
    tdm2::showStored(m_dm.fftSklDokR);
}

} // namespace core::modules::tdmsklad
