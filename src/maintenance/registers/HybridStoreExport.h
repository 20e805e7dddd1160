#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace maintenance::registers {

// "Export hybridní sklad SAP": the material rows not yet sent (no batch)
// go to "ExportQVX_SAP_<batch>.xlsx" in the store's exchange folder
// (Param.HybrPath) with KodMat, Mnozstvi, MJ, SkladSAP and Stredisko (zeros
// blank); the batch is one above the highest stored. Asked afterwards,
// exactly the rows written get the batch, by their keys, in one
// transaction: a row added meanwhile stays unsent, a failed write or No
// marks nothing. The number in the name keeps an earlier file that the
// store has not read yet.
class HybridStoreExport
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::registers::HybridStoreExport)

public:
    struct Outcome
    {
        QString file; // empty: nothing written
        int batch = 0;
        int rows = 0;
        bool marked = false;
    };

    HybridStoreExport(core::db::Connection &connection, core::Prompt &prompt);

    // The folder empty tells where to set it and writes nothing. Throws when
    // the file cannot be written.
    Outcome run(const QString &folder);

    static QString fileName(int batch);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace maintenance::registers
