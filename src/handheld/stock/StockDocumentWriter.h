#pragma once

#include "handheld/stock/BelowMinimum.h"
#include "handheld/stock/DocumentRow.h"
#include "handheld/stock/RowCalculation.h"
#include "handheld/stock/StockParams.h"

#include <QCoreApplication>
#include <QList>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::stock {

// The writers of receipts, issues and transfers: header, rows, stock per
// store and location, catalogue totals and the document counter. They run
// inside the caller's transaction and never end it; a database error
// propagates as RemoteError and the caller rolls back.
class StockDocumentWriter
{
    Q_DECLARE_TR_FUNCTIONS(StockDocumentWriter)

public:
    // Every writer files its document under this number until the checks
    // passed; all devices use it, so two writes at once meet on its row.
    static constexpr qint64 temporaryNumber = 1230000000;

    struct Result
    {
        bool written = false;
        qint64 cDokl = 0;        // the new document's number
        QString chybaSkladu;     // the failed checks of the first failing row
        QString failedMaterial;  // that row's material
        BelowMinimum belowMinimum;
    };

    StockDocumentWriter(remote::RemoteDatabase &database, core::Prompt &prompt,
                        const core::Clock &clock, QString loginName);

    // Steps done and their total (two per row).
    std::function<void(int value, int maximum)> progress;

    Result write(const DocumentHeader &header, QList<DocumentRow> rows);

private:
    struct CheckedRow
    {
        DocumentRow row;
        StockLookups lookups;
        RowCalculation calc;
    };

    void removeTemporary();
    void insertHeader(const DocumentHeader &header, const StockParams &params);
    void insertRow(const DocumentHeader &header, const DocumentRow &row, const StockParams &params);
    QString check(const DocumentHeader &header, const CheckedRow &checked,
                  const QList<CheckedRow> &all, const StockParams &params);
    bool storeExists(const QString &sklad);
    bool locationExists(const QString &sklad, const QString &umisteni);
    void renumber(const DocumentHeader &header, const QList<DocumentRow> &rows, qint64 number);
    void postHeader(const DocumentHeader &header, const QList<CheckedRow> &rows, qint64 number);
    void postRow(const DocumentHeader &header, const DocumentRow &row, qint64 number,
                 const StockParams &params, Result &result);
    void updateStock(const DocumentHeader &header, const DocumentRow &row,
                     const StockLookups &lookups, const RowCalculation &calc);
    void updateLocations(const DocumentHeader &header, const DocumentRow &row,
                         const StockLookups &lookups, const RowCalculation &calc);
    void updateCatalogue(const DocumentHeader &header, const DocumentRow &row, qint64 number,
                         const StockLookups &lookups, const RowCalculation &calc,
                         const StockParams &params, Result &result);
    void step();

    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    QString m_loginName;
    int m_step = 0;
    int m_steps = 0;
};

} // namespace handheld::stock
