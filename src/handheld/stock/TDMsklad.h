#pragma once

#include "core/data/MemDataset.h"
#include "handheld/remote/StockDocument.h"

#include <QCoreApplication>
#include <QList>

namespace handheld::stock {

using remote::DocumentHeader;
using remote::DocumentRow;

// The stock document being entered on the device: its header (memSklDokH)
// and rows (memSklDokR, ordered by material). It lives as long as the app,
// so a document under way survives screen changes and failed writes.
class TDMsklad
{
    Q_DECLARE_TR_FUNCTIONS(TDMsklad)

public:
    TDMsklad();

    core::data::MemDataset memSklDokH{QStringLiteral("memSklDokH")};
    core::data::MemDataset memSklDokR{QStringLiteral("memSklDokR")};

    // LabelDoklad: the kind letter of the document on the document screen.
    QString kind;

    // A document is under way while it has rows.
    bool hasRows();
    // One more piece of a material (a scan or a pick): its row's quantity
    // grows by one, or a row of one piece is added.
    void addPiece(const QString &kodMat, const QString &nazevMat, const QString &mj);
    // The rows in their order, for the writer.
    QList<DocumentRow> rows();
    // Positions the rows on a material's row.
    bool locate(const QString &kodMat);
    // The header of the document to write (one row of memSklDokH).
    void setHeader(const DocumentHeader &header, const QString &zapsal);
    DocumentHeader header();
    // After a successful write: both tables emptied and closed.
    void finish();
    // A refused document of a maintenance record: its rows are dropped.
    void clearRows();

private:
    void openRows();
};

} // namespace handheld::stock
