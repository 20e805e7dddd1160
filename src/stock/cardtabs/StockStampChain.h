#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// The stock before and after of the document lines (SklDokR.StavPred,
// StavPo) repaired for every material of the catalogue and every store it
// has a stock row in, the lines of a store taken in document order (its
// receipts and issues, transfers out of and into it):
//  - Rechain: each store's chain starts from its first line's stamp and runs
//    forwards;
//  - LastLineAlignment (one installation): only each store's last line
//    (before a document still under entry) is aligned with the store's stock.
// A stamp is written only when it differs at four decimals (halves to even),
// so a second run writes nothing. Nothing else is touched. The whole run is
// one save scope (a transaction, or a savepoint in the caller's): a failure
// or a stop leaves every stamp as it was.
class StockStampChain
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    enum class Variant { Rechain, LastLineAlignment };
    struct Result
    {
        QStringList log;
        int written = 0; // lines rewritten
        bool stopped = false;
    };
    using Progress = std::function<bool(int percent)>;

    explicit StockStampChain(core::db::Connection &connection);

    // logDifferences: the re-chain also lists each store whose stock differs
    // from its last line (the alignment always does).
    Result run(Variant variant, bool logDifferences = false, const Progress &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
