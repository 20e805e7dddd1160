#pragma once

#include "stock/closing/ClosingRun.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace stock::closing {

// The repairs of the catalogue's stock from the stores ("Kontrola
// konzistence"): the store rows whose material the catalogue lacks, and the
// sum of the store rows and of the document rows into each material.
class CatalogueSums
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    CatalogueSums(core::db::Connection &connection, const ClosingProgress &progress);

    // One installation rebuilds each store row from its documents first.
    void setRebuildStoreRows(bool rebuild) { m_rebuildStoreRows = rebuild; }

    // A line per store row whose material is not in the catalogue.
    QStringList missingMaterials() const;

    // The sum of stock in one transaction: each store row's receipt and issue
    // values without transfers, each material's quantity, movements, values
    // and price where they differ, a material without store rows zeroed when
    // it still holds stock or a price. Answers the log of every change;
    // throws (nothing written) on a failure or Esc.
    QStringList run();

private:
    core::db::Connection &m_connection;
    const ClosingProgress &m_progress;
    bool m_rebuildStoreRows = false;
};

} // namespace stock::closing
