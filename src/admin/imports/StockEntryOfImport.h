#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::modules {
class TDM2;
class TDMsklad;
} // namespace core::modules

namespace admin::imports {

// Enters a material just added by an import into stock at a location of the
// maintenance store, as the first filling of stock from a register kept
// elsewhere: the material's receipt totals from its quantity and price, the
// store and location found or created, and one stock row at that location
// unless it has one. No stock document is written. Stores are looked up in
// the whole table, not in those the user may see: the first one by its code,
// or "UDRZBA" made when the table has none.
class StockEntryOfImport
{
    Q_DECLARE_TR_FUNCTIONS(admin::imports::StockEntryOfImport)

public:
    StockEntryOfImport(core::modules::TDM2 &materials, core::modules::TDMsklad &stock);

    // The shared material dataset stands on the material, posted.
    void enter(const QString &location);
    // The store the last entry used.
    const QString &store() const { return m_store; }

private:
    QString storeToUse();
    void ensureLocation(const QString &store, const QString &location);

    core::modules::TDM2 &m_materials;
    core::modules::TDMsklad &m_stock;
    QString m_store;
};

} // namespace admin::imports
