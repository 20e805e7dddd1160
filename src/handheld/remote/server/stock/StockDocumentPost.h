#pragma once

#include "core/data/SqlRowBatch.h"
#include "handheld/remote/StockDocument.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

struct RowCalculation;
class StockLevels;
class UserAccess;
struct RemoteUser;

// Saves a receipt, issue or transfer whole, in one transaction of its own (a
// savepoint inside the device's, when it has one open): header and rows
// under the temporary number, the checks, the numbering from the counter,
// the stock per store and location, the catalogue and the counter. A refusal
// or a failed check leaves nothing behind. The user needs the stock rights
// and his stores (and, for an issue to a machine, that machine).
//
// The answer: {"cDokl", "belowMinimum": {...}, "podlimitMail", "podlimitMails"}
// when stored; {"notice": id} when a stock-taking or closing runs;
// {"failed": [{"id", "detail", "newLine"}...], "material"} for the failed
// checks of the first failing row. Ids are the device's message numbers, so
// it shows them in its own language.
class StockDocumentPost
{
public:
    // Every document is filed under this number until its checks passed;
    // two writers at once meet on its row, and the second waits.
    static constexpr qint64 temporaryNumber = 1230000000;

    StockDocumentPost(core::db::Connection &connection, const RemoteUser &user,
                      const core::Clock &clock);

    QJsonObject save(StockDocument document, const UserAccess &access);

private:
    struct Params;
    struct Posted;

    // The document's stores (their mail returned) and locations.
    QString readStores(const DocumentHeader &header);
    Params readParams();
    void removeTemporary();
    void insertHeader(const DocumentHeader &header, const Params &params);
    QJsonArray check(const DocumentHeader &header, const DocumentRow &row,
                     const RowCalculation &calc, const QList<DocumentRow> &all,
                     const Params &params) const;
    void postHeader(const DocumentHeader &header, const QList<DocumentRow> &rows, qint64 number);
    void postRow(const DocumentHeader &header, const DocumentRow &row, qint64 number,
                 const Params &params, StockLevels &levels, Posted &posted);
    void updateStock(const DocumentHeader &header, const DocumentRow &row,
                     const RowCalculation &calc, StockLevels &levels);
    void updateLocations(const DocumentHeader &header, const DocumentRow &row,
                         const RowCalculation &calc, StockLevels &levels);
    void updateCatalogue(const DocumentHeader &header, const DocumentRow &row,
                         const RowCalculation &calc, const Params &params, StockLevels &levels,
                         Posted &posted);

    core::db::Connection &m_connection;
    const RemoteUser &m_user;
    const core::Clock &m_clock;
    QSet<QString> m_stores;    // the document's stores that exist, upper case
    QSet<QString> m_locations; // "STORE\x1fLOCATION" of its stores
    core::data::SqlRowBatch m_writes; // the rows, stock and catalogue, sent once all are posted
};

} // namespace handheld::remote
