#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock::sap {

class SapRfc;

// "Refresh stavu akt.materiálu" and the ERP dialog's "Refresh stavů": the
// stock of materials per store as the ERP system answers it
// ("Z_VELMARIS_ZASOBA", asked in batches of codes), written into their store rows, and
// each material's quantity and average price rebuilt from its store rows.
// Every answer is fetched before anything is written, and all of them are
// written in one transaction: a failed call or a failed write leaves the
// database as it was.
class SapStockRefresh
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    static inline const QString functionName = QStringLiteral("Z_VELMARIS_ZASOBA");
    // The most material codes one call asks for.
    static constexpr qsizetype batchSize = 2000;

    SapStockRefresh(core::db::Connection &connection, core::Prompt &prompt, SapRfc &rfc);

    // True when the store rows and totals of every material were written.
    bool run(const QStringList &materials);

    // One answered row: material, store, quantity and the value of it.
    struct StoreStock
    {
        QString material;
        QString store;
        double quantity = 0;
        QString value;
    };

private:
    // False after showing the function's exception text.
    bool fetch(const QStringList &materials, std::vector<StoreStock> &rows);
    void write(const QStringList &materials, const std::vector<StoreStock> &rows);
    void rebuildTotals(const QString &material);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    SapRfc &m_rfc;
};

} // namespace stock::sap
