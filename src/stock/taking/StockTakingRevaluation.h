#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace stock::taking {

// The re-valuation of ended stock-takings at a closing of their period: the
// surpluses and shortages as their documents are valued now, the book value
// at the start rolled back from the period's closing value, the re-valued
// columns (…UcUz) of the rows, the document list and the header, and the
// store-account summary. Runs inside the caller's transaction (a savepoint
// of its own) and shows nothing; the closing tells its notes afterwards.
class StockTakingRevaluation
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmInventura)

public:
    explicit StockTakingRevaluation(core::db::Connection &connection);

    // PrepocetInventury: every ended stock-taking of the period, in order.
    void PrepocetInventury(const QString &period);
    // One stock-taking.
    void revalue(int porInv);

    // "Naplnit Uco": the period of the document the stock-taking started at.
    void fillPeriod(int porInv);
    // "Naplnit InvDokl": the surplus and shortage documents after the start,
    // one row per store; only while the stock-taking has none.
    void fillDocuments(int porInv);

    // "Přepočet uzávěrkových položek inventury č.…" per stock-taking done.
    const QStringList &notes() const { return m_notes; }

private:
    void revalueDocuments(int porInv);
    void revalueBook(int porInv, const QString &uco, qint64 startDokl);

    core::db::Connection &m_connection;
    QStringList m_notes;
};

} // namespace stock::taking
