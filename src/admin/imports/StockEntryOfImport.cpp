/*
 * Puts the material the shared dataset stands on into stock: enter() first writes the receipt
 * totals into the material itself, then settles the store and the location, and last appends the
 * stock row. Stores and locations are looked up and inserted by direct statements, while the
 * material and the stock row go through the shared datasets.
 */
#include "admin/imports/StockEntryOfImport.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWriter.h"
#include "core/db/Connection.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;

namespace admin::imports {

StockEntryOfImport::StockEntryOfImport(core::modules::TDM2 &materials,
                                       core::modules::TDMsklad &stock)
    : m_materials(materials)
    , m_stock(stock)
{
}

QString StockEntryOfImport::storeToUse()
{
    core::db::Connection &connection = m_stock.fftCisSklad.connection();
    // MIN over an empty table yields a null, which is how a missing store is told from a found
    // one.
    const QVariant first = connection.scalar(u"SELECT MIN(Cislo) FROM CisSklad"_s);
    if (!first.isNull())
        return first.toString();
    const QString store = u"UDRZBA"_s;
    core::data::TableWriter(connection, m_stock.fftCisSklad.table())
        .insert({u"Cislo"_s, u"Nazev"_s}, {store, QString(tr("Hlavní sklad údržby"))});
    // The insert went past the dataset, so an open store list would not show the new row until it
    // is read again.
    if (m_stock.fftCisSklad.isActive())
        m_stock.fftCisSklad.refresh();
    return store;
}

void StockEntryOfImport::ensureLocation(const QString &store, const QString &location)
{
    core::db::Connection &connection = m_stock.fftCisSklUmist.connection();
    if (connection
            .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                    {store, location})
            .toInt()
        > 0)
        return;
    core::data::TableWriter(connection, m_stock.fftCisSklUmist.table())
        .insert({u"Sklad"_s, u"Kod"_s, u"Nazev"_s},
                {store, location, QString(tr("Umístění") + u' ' + location)});
}

void StockEntryOfImport::enter(const QString &location)
{
    using core::services::Money;
    core::data::TableDataset &material = m_materials.fftMatCis;
    // Quantity and price are read once, so the material's totals and the stock row carry the same
    // figures: 12.5 pieces at 4.00 give a receipt value of 50.00 in both.
    const double quantity = material[u"Mnozstvi"_s].value().toDouble();
    const Money price = material[u"Cena"_s].asMoney();
    const Money value = Money::product(quantity, price);
    material.edit();
    material[u"Prijem"_s] = quantity;
    material[u"PrijemKc"_s].setValue(value);
    material.post();

    // Set before the check for an existing row, so store() names the store even when no row is
    // added.
    m_store = storeToUse();
    ensureLocation(m_store, location);

    const QString code = material[u"KodMat"_s].value().toString();
    core::db::Connection &connection = material.connection();
    if (connection
            .scalar(u"SELECT COUNT(*) FROM SkladStav WHERE KodMat = ? AND CisSklad = ? "
                    "AND Umisteni = ?"_s,
                    {code, m_store, location})
            .toInt()
        > 0)
        return;
    // The dataset is shared and may not have been opened yet; it is left open afterwards.
    core::data::TableDataset &rows = m_stock.fftSkladStav;
    if (!rows.isActive())
        rows.open();
    rows.append();
    rows[u"KodMat"_s] = code;
    rows[u"CisSklad"_s] = m_store;
    rows[u"Umisteni"_s] = location;
    rows[u"Cena"_s].setValue(price);
    rows[u"Mnozstvi"_s] = quantity;
    rows[u"JinyKodMat"_s] = material[u"JinyKodMat"_s].value();
    rows[u"Specifikace"_s] = material[u"Specifikace"_s].value();
    rows[u"Prijem"_s] = quantity;
    rows[u"PrijemKc"_s].setValue(value);
    rows.post();
}

} // namespace admin::imports
