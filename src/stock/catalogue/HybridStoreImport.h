#pragma once

#include "core/services/Money.h"
#include "core/services/xlsx/XlsxLimits.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock::catalogue {

// "Import hybridní sklad SAP": the stock figures of the worksheet
// "ImportSAP_QVX.xls" in the hybrid store's folder replace the store levels
// of the materials it lists and their totals; materials and store rows it
// names are created. No stock document is written. The whole import is one
// transaction without a question inside: any failure leaves nothing.
class HybridStoreImport
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    static inline const QString fileName = QStringLiteral("ImportSAP_QVX.xls");

    // One stock figure of the file.
    struct Row
    {
        QString material; // KodMat
        QString name;     // NazevMat, new materials only
        QString store;    // Sklad
        double quantity = 0;
        QString unit; // MJ, new materials only
        core::services::Money price;
        QString location; // Pozice; empty keeps the row's own
        QString kind;     // Druh, new materials only
        QString specifikace;
    };

    HybridStoreImport(core::db::Connection &connection, core::Prompt &prompt,
                      core::services::XlsxLimits limits = {});

    // Told the percentage done, as it changes.
    void setProgress(std::function<void(int percent)> progress)
    {
        m_progress = std::move(progress);
    }

    // Reads the file of the folder and writes it; true after IDS_141.
    bool run(const QString &folder);

    // The rows of the file; throws std::runtime_error for a row it cannot read.
    std::vector<Row> read(const QString &path) const;
    // Writes the rows in one transaction; throws when a write fails.
    void write(std::vector<Row> rows);

    // Codes in the order of the import: letter case ignored, and codes that
    // differ only in case each kept together.
    static bool before(const QString &a, const QString &b);

private:
    void writeMaterial(const std::vector<Row> &rows, std::size_t from, std::size_t to);
    void writeStoreRow(const Row &row);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::services::XlsxLimits m_limits;
    std::function<void(int)> m_progress;
};

} // namespace stock::catalogue
