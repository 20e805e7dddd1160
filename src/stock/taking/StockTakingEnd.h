#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock::taking {

struct TakingSettings;

// KONEC of the newest stock-taking. With documents: the refusals first, in
// their order (the program lock with at most one connection, the movement
// kinds, a surplus without price, an empty count, a negative count), each
// writing nothing; then in one transaction the rows' differences, the
// locations taken over, per store one surplus receipt and one shortage issue
// (lines 1..n; a store without differences gets none), with accounting
// periods their valuation, and the header ended with the totals. Without
// documents only the rows and the header, an uncounted row a full shortage.
class StockTakingEnd
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmInventura)

public:
    struct Hooks
    {
        // The preliminary closing of the current period, silent; false when
        // it did not complete. Inside the end's transaction it runs as a
        // savepoint.
        std::function<bool()> preliminaryClosing;
        // Connections to the database now (the application server left out).
        std::function<int()> connectedClients;
        // Whether the user may fix receipts with a zero price.
        bool zeroPricesAllowed = false;
    };

    // Where the refusal of a surplus without price stands.
    struct RowKey
    {
        QString sklad;
        QString kodMat;
    };

    StockTakingEnd(core::db::Connection &connection, core::Prompt &prompt, const core::Clock &clock,
                   Hooks hooks);

    // Told the store before its documents are written (tests make one fail).
    void setStoreHook(std::function<void(const QString &store)> hook)
    {
        m_storeHook = std::move(hook);
    }

    // "ukončení inventury s vystavením dokladů (přebytky a manka)"
    bool withDocuments(int kodUis, const QString &loginName);
    // "ukončení inventury bez vystavení dokladů"
    bool withoutDocuments(const QString &loginName);

    // The work of an end after its checks and questions, inside the caller's
    // transaction (a savepoint of its own); throws. Answers whether the
    // preliminary closing after the documents failed.
    bool close(int porInv, int kodUis, const QString &loginName, bool documents);

    // The row the zero-price refusal named.
    const RowKey &refusedRow() const { return m_refused; }
    // The numbers of the documents written, in their order.
    const QList<qint64> &documents() const { return m_documents; }

private:
    struct DifferenceLine;
    struct StoreDifferences;

    bool refused(const TakingSettings &settings, int porInv);
    bool finish(int porInv, int kodUis, const QString &loginName, bool documents);
    void writeDocuments(int porInv, int kodUis, const QString &loginName,
                        const TakingSettings &settings);
    QList<StoreDifferences> storesWithDifferences(int porInv, const TakingSettings &settings) const;
    QList<DifferenceLine> documentLines(int porInv, const TakingSettings &settings,
                                        const StoreDifferences &differences, bool receipt) const;
    qint64 writeDocument(int kodUis, const QString &loginName, const TakingSettings &settings,
                         const QString &store, bool receipt,
                         const QList<DifferenceLine> &differences);
    void takePeriodValues(int porInv, const TakingSettings &settings);
    void takeLocations(int porInv);
    void valueByDocuments(int porInv);
    int newestOpen() const;

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    Hooks m_hooks;
    std::function<void(const QString &)> m_storeHook;
    RowKey m_refused;
    QList<qint64> m_documents;
};

} // namespace stock::taking
