#pragma once

#include "stock/closing/ClosingRun.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <vector>

namespace core::db {
class Connection;
}

namespace stock::closing {

struct MovementRow;
struct RunningStoreRow;

// The repairs of the catalogue's stock from the stores ("Kontrola
// konzistence"): the store rows whose material the catalogue lacks, and the
// sum of the store rows and of the document rows into each material.
class CatalogueSums
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // run's steps in their order: the rows read, each material summed, then
    // the store rows, document rows and catalogue rows written.
    enum Step { ReadRows = 1, SumMaterials, StoreRows, DocumentRows, CatalogueRows, Commit };

    CatalogueSums(core::db::Connection &connection, const ClosingProgress &progress);

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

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
    struct CatalogueRow;
    struct MaterialSums;
    struct Pass;

    void enter(Step step);
    void readRows(Pass &pass) const;
    // The material's store rows summed into it, or the material zeroed
    // without them; its changed rows kept for writing.
    void sumMaterial(Pass &pass, CatalogueRow &material) const;
    // Each store row rebuilt where the installation asks, valued from its
    // documents and summed.
    MaterialSums sumStores(Pass &pass, std::vector<RunningStoreRow> &stores,
                           std::vector<MovementRow> *moves) const;
    // The material takes the sums where they differ; true when it changed.
    static bool takeSums(CatalogueRow &material, const MaterialSums &sums, QStringList &log);
    void writeStoreRows(const Pass &pass);
    void writeDocumentRows(const Pass &pass);
    void writeCatalogueRows(const Pass &pass);

    core::db::Connection &m_connection;
    const ClosingProgress &m_progress;
    bool m_rebuildStoreRows = false;
    std::function<void(Step)> m_stepHook;
};

} // namespace stock::closing
