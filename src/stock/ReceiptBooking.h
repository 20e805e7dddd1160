#pragma once

#include "stock/StockPosting.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock {

// What a receipt's fix writes beside the stock, inside its transaction: for a
// receipt from an order the material's ordered quantity and order data, the
// order's head and first row of the material, then the order's totals; the
// supplier's receipt statistics; the FIFO receipt batch of the material
// (the lines' batches numbered in their order and written with the document,
// a few hundred to a statement).
class ReceiptBooking
{
public:
    struct Settings
    {
        bool fifo = false; // Param.JeFIFO
        qint64 order = 0;  // the order the lines came from; 0 none
        bool orderFinished = false;
        // Materials of a finished order whose card the user still wants updated.
        QSet<QString> updateCardAnyway;
        QVariant partner; // the head's supplier
        // The order's totals recomputed from its rows (inside the transaction).
        std::function<void(qint64 order)> recomputeOrder;
        // A cancellation: the material's order data grows back (cleared when
        // nothing is on order), and the order's head keeps its last receipt.
        bool reversal = false;
        // Installations: new materials listed for the laboratory; a
        // material's notes cleared once its stock reaches its minimum; the
        // ordered quantity kept at zero at least and the expected date
        // moved only forward.
        bool laboratory = false;
        bool notesCleared = false;
        bool orderedFloor = false;
    };

    ReceiptBooking(const core::db::Connection &connection, Settings settings);

    // Plugs the booking into the posting of the receipt.
    void attach(StockPosting &posting);

    // Labels: 17 the material's order data, 18 the supplier, 19 the batch,
    // 20 the order's row; 21 the order's head and totals (19 again for the
    // batches written).
    void line(const PostedLine &line, const StockPosting::Step &step);
    void document(qint64 number, const StockPosting::Step &step);

    // "[code] name" of each new material received, in the lines' order.
    const QStringList &laboratoryList() const { return m_laboratory; }

private:
    void materialOrderData(const PostedLine &line) const;
    void materialNotes(const PostedLine &line);
    void supplier(const PostedLine &line) const;
    void writeBatches();
    void orderRow(const PostedLine &line) const;

    const core::db::Connection &m_connection;
    Settings m_settings;
    QList<PostedLine> m_batched; // lines whose batch is written with the document
    QStringList m_laboratory;
};

} // namespace stock
