/*
 * Adds the order, supplier and batch bookkeeping to the posting of a receipt. attach() hands two
 * callbacks to the posting: line() updates the material, the supplier and the order's row for one
 * posted line, and document() finishes what needs the whole document. Under FIFO line() only
 * collects the lines in m_batched, and document() numbers and writes them together. The settings
 * decide which of the steps do any work. m_batched and m_laboratory carry state from line to line,
 * and attach() empties them.
 */
#include "stock/ReceiptBooking.h"

#include "core/schema/tables/IndexKeys.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"
#include "stock/closing/BatchWrite.h"

#include <QHash>

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

namespace {

// The condition takes one bound value, the material code, so each query below must bind the code
// at the place where this text is inserted among its placeholders.
const QString &materialKey()
{
    static const QString key = core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    return key;
}

// The document line of the posted line, by its final number.
QString lineOf(const PostedLine &line, QVariantList &values)
{
    using core::schema::keyEquals;
    // Appended in the order of the placeholders built below; a query using the returned text must
    // bind them in that order.
    values << line.number << line.zn << line.sklad << line.kodPol;
    // In the collation of the document's index, so only the line is read.
    const QString keys = u"CDokl = ? AND "_s + keyEquals(u"SklDokR"_s, u"byCDokl"_s, 1) + u" AND "_s
        + keyEquals(u"SklDokR"_s, u"byCDokl"_s, 2) + u" AND "_s
        + keyEquals(u"SklDokR"_s, u"byCDokl"_s, 4);
    // In SQL "Por = NULL" matches no row, so a line without a number needs IS NULL, and then no
    // fifth value is bound.
    if (line.por.isNull())
        return keys + u" AND Por IS NULL"_s;
    values << line.por;
    return keys + u" AND Por = ?"_s;
}

} // namespace

ReceiptBooking::ReceiptBooking(const core::db::Connection &connection, Settings settings)
    : m_connection(connection)
    , m_settings(std::move(settings))
{
}

void ReceiptBooking::attach(StockPosting &posting)
{
    // Lines and names left from an earlier posting would otherwise be written or listed again with
    // this one.
    m_batched.clear();
    m_laboratory.clear();
    // Both callbacks hold this, so the booking must stay alive for as long as the posting may call
    // them.
    posting.setLineExtra(
        [this](const PostedLine &posted, const StockPosting::Step &step) { line(posted, step); });
    posting.setDocumentExtra(
        [this](qint64 number, const StockPosting::Step &step) { document(number, step); });
}

void ReceiptBooking::line(const PostedLine &posted, const StockPosting::Step &step)
{
    step(17);
    // A finished order leaves the material's card alone unless the user picked that code;
    // orderRow() below runs in either case.
    if (m_settings.order
        && (!m_settings.orderFinished || m_settings.updateCardAnyway.contains(posted.kodPol)))
        materialOrderData(posted);
    materialNotes(posted);
    step(18);
    if (!m_settings.partner.isNull())
        supplier(posted);
    step(19);
    if (m_settings.fifo)
        m_batched.append(posted);
    step(20);
    if (m_settings.order)
        orderRow(posted);
}

void ReceiptBooking::document(qint64 number, const StockPosting::Step &step)
{
    // Stands before the return below, so batches are also written for a receipt without an order
    // and for a cancellation.
    if (!m_batched.isEmpty()) {
        step(19);
        writeBatches();
    }
    step(21);
    if (!m_settings.order || m_settings.reversal)
        return;
    // The order's last receipt is this one.
    const QDate received =
        m_connection.scalar(u"SELECT DatumPoh FROM SklDokH WHERE CDokl = ?"_s, {number})
            .toDateTime()
            .date();
    m_connection.exec(u"UPDATE ObjH SET SklDokH = ?, DatumPrij = ? WHERE CisObj = ?"_s,
                      {number, received, m_settings.order});
    // The totals come out right only when orderRow() has already updated the order's rows, so
    // line() must have run for the whole document by now.
    if (m_settings.recomputeOrder)
        m_settings.recomputeOrder(m_settings.order);
}

void ReceiptBooking::materialOrderData(const PostedLine &posted) const
{
    // Subtracting a cancellation's negative quantity adds it back: 5 on order and a quantity of -3
    // give 8.
    if (m_settings.reversal) {
        m_connection.exec(u"UPDATE MatCis SET ObjMnoz = COALESCE(ObjMnoz, 0) - ?, Termin = ? "
                          "WHERE "_s
                              + materialKey(),
                          {posted.quantity, posted.date, posted.kodPol});
        m_connection.exec(u"UPDATE MatCis SET Termin = NULL, CisObj = NULL WHERE "_s + materialKey()
                              + u" AND ObjMnoz <= 0"_s,
                          {posted.kodPol});
        return;
    }
    // A line of a finished order, here only through updateCardAnyway, skips this branch and takes
    // the plain subtraction at the end, which has no floor.
    if (m_settings.orderedFloor && !m_settings.orderFinished) {
        // Never below nothing on order; the expected date only moves forward,
        // and goes with the order once nothing more is expected.
        m_connection.exec(u"UPDATE MatCis SET ObjMnoz = CASE WHEN ? > COALESCE(ObjMnoz, 0) THEN 0 "
                          "ELSE COALESCE(ObjMnoz, 0) - ? END WHERE "_s
                              + materialKey(),
                          {posted.quantity, posted.quantity, posted.kodPol});
        m_connection.exec(u"UPDATE MatCis SET Termin = ?, CisObj = ?, DatObj = ? WHERE "_s
                              + materialKey() + u" AND (Termin IS NULL OR Termin < ?)"_s,
                          {posted.date, m_settings.order, posted.date, posted.kodPol, posted.date});
        // Must come last: it tests the quantity left by the first update and takes back the date
        // and order the second may just have set. With 10 on order, receiving 12 leaves 0 and
        // clears both, while receiving 4 leaves 6 and keeps them.
        m_connection.exec(u"UPDATE MatCis SET Termin = NULL, CisObj = NULL WHERE "_s + materialKey()
                              + u" AND COALESCE(ObjMnoz, 0) <= 0"_s,
                          {posted.kodPol});
        return;
    }
    // The material is no longer on order for what came in; its last order is this one.
    m_connection.exec(u"UPDATE MatCis SET ObjMnoz = COALESCE(ObjMnoz, 0) - ?, Termin = ?, "
                      "DatObj = ?, CisObj = ? WHERE "_s
                          + materialKey(),
                      {posted.quantity, posted.date, posted.date, m_settings.order, posted.kodPol});
}

void ReceiptBooking::materialNotes(const PostedLine &posted)
{
    if (m_settings.reversal)
        return;
    // Asked for each line, so a new material received on two lines is listed twice.
    if (m_settings.laboratory) {
        QSqlQuery material = m_connection.exec(u"SELECT KodMat, NazevMat FROM MatCis WHERE "_s
                                                   + materialKey() + u" AND JeNew = ?"_s,
                                               {posted.kodPol, true});
        if (material.next())
            m_laboratory.append(u'[' + material.value(0).toString() + u"] "_s
                                + material.value(1).toString());
    }
    // A missing limit or stock counts as 0. With a limit of 10 the notes go at a stock of 10 and
    // stay at 9. The test for non-empty notes keeps cards without any from being rewritten.
    if (m_settings.notesCleared)
        m_connection.exec(u"UPDATE MatCis SET StrM01 = NULL, StrM02 = NULL, StrM03 = NULL WHERE "_s
                              + materialKey()
                              + u" AND (COALESCE(StrM01, '') <> '' OR COALESCE(StrM02, '') <> '' "
                                "OR COALESCE(StrM03, '') <> '') AND COALESCE(MinLimit, 0) <= "
                                "COALESCE(Mnozstvi, 0)"_s,
                          {posted.kodPol});
}

// The key takes the material code and then the supplier. An UPDATE adds no row, so a pair missing
// from MatDod gets no statistics. PocPri grows by one per posted line, not per receipt.
void ReceiptBooking::supplier(const PostedLine &posted) const
{
    m_connection.exec(u"UPDATE MatDod SET DatPoslPrij = ?, MnozPrij = COALESCE(MnozPrij, 0) + ?, "
                      "KcPrij = COALESCE(KcPrij, 0) + ?, PocPri = COALESCE(PocPri, 0) + 1 "
                      "WHERE "_s
                          + core::schema::keyCondition(u"MatDod"_s, u"byKodMat"_s),
                      {posted.date, posted.quantity, posted.value.toSqlValue(), posted.kodPol,
                       m_settings.partner});
}

void ReceiptBooking::writeBatches()
{
    using closing::BatchType;
    using core::schema::sqlnames::rowId;
    // The batch a line opens is the material's last one + 1, in the lines'
    // order; a material the catalogue lacks gives batch 1.
    struct Material
    {
        int last = 0;
        // True once the card has a DatPocPrij of its own or a line of this document has supplied
        // one.
        bool dated = false;
        bool changed = false;
        QDateTime firstReceipt;
    };
    QList<QVariantList> codes;
    for (const PostedLine &posted : std::as_const(m_batched))
        codes.append({posted.kodPol});
    // The row id of each line's material, by the line's index in m_batched; 0 means no catalogue
    // row was found.
    QList<qint64> materialOf(m_batched.size(), 0);
    QHash<qint64, Material> materials;
    closing::selectByKeys(
        m_connection, u"MatCis"_s, u"byKodMat"_s, {BatchType::Text},
        u"t.%1, t.PoslPrijPC, t.DatPocPrij"_s.arg(rowId), codes, closing::RowsRead::ForUpdate,
        [&](qsizetype line, const core::db::ResultRows &row) {
            const qint64 seq = row.value(1).toLongLong();
            materialOf[line] = seq;
            // A material on several lines may be inserted again with the same values. Nothing is
            // lost, because numbering starts only after this read is complete.
            materials.insert(seq, {row.value(2).toInt(), !row.value(3).isNull(), false, {}});
        });
    QList<QVariantList> lines;
    for (qsizetype i = 0; i < m_batched.size(); ++i) {
        const PostedLine &posted = m_batched[i];
        if (!materialOf[i]) {
            lines.append({posted.rowSeq, 1});
            continue;
        }
        Material &material = materials[materialOf[i]];
        // The counter belongs to the row id, so lines of one material share it. With a last batch
        // of 7, two lines get 8 and 9, and only the 9 goes back to the card.
        lines.append({posted.rowSeq, ++material.last});
        material.changed = true;
        if (!material.dated) {
            material.dated = true;
            material.firstReceipt = posted.date;
        }
    }
    closing::updateByKey(m_connection, u"SklDokR"_s, rowId, {{u"PrijPC"_s, BatchType::Integer}},
                         lines);
    QList<QVariantList> batches, firstReceipts;
    for (auto material = materials.cbegin(); material != materials.cend(); ++material) {
        // Should the read report several rows for one line, materialOf keeps the last; a row no
        // line points to got no batch and is not written.
        if (!material->changed)
            continue;
        batches.append({material.key(), material->last});
        // Kept in a list of its own, because only cards that had no first receipt date may have it
        // written.
        if (material->firstReceipt.isValid())
            firstReceipts.append({material.key(), material->firstReceipt});
    }
    closing::updateByKey(m_connection, u"MatCis"_s, rowId, {{u"PoslPrijPC"_s, BatchType::Integer}},
                         batches);
    closing::updateByKey(m_connection, u"MatCis"_s, rowId,
                         {{u"DatPocPrij"_s, BatchType::Timestamp}}, firstReceipts);
    // A further call of document() then finds no batches to write.
    m_batched.clear();
}

// Adds the line's quantity and value to the order's row. The foreign amount is the quantity times
// the FakCenaCM stored on the document line, so 4 pieces at 2.50 add 10.00.
void ReceiptBooking::orderRow(const PostedLine &posted) const
{
    QVariantList values;
    const QString where = lineOf(posted, values);
    const Money foreign =
        Money::product(posted.quantity,
                       Money::fromSqlValue(m_connection.scalar(
                           u"SELECT FakCenaCM FROM SklDokR WHERE "_s + where, values)));
    QSqlQuery row = m_connection.exec(u"SELECT Por FROM ObjR WHERE CisObj = ? AND "_s
                                          + core::schema::keyCondition(u"ObjR"_s, u"byKodMat"_s)
                                          + u" ORDER BY Por"_s,
                                      {m_settings.order, posted.kodPol});
    // A material the order does not list has no row to update; the rest of the booking still
    // stands.
    if (!row.next())
        return;
    m_connection.exec(u"UPDATE ObjR SET MnozPrij = COALESCE(MnozPrij, 0) + ?, "
                      "KcPrij = COALESCE(KcPrij, 0) + ?, CMPrij = COALESCE(CMPrij, 0) + ?, "
                      "DatPrij = ?, CDokl = ? WHERE CisObj = ? AND Por = ?"_s,
                      {posted.quantity, posted.value.toSqlValue(), foreign.toSqlValue(),
                       posted.date, posted.number, m_settings.order, row.value(0)});
}

} // namespace stock
