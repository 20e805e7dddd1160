/*
 * Values the surplus and shortage documents of a stock-taking and stores the sums in its InvDokl
 * rows. The document numbers are collected first; then each document's lines are priced, offered
 * to the caller's `take` and, if accepted, added to one of two sums. No transaction is opened
 * here, so the updates belong to whatever scope the caller holds.
 */
#include "stock/taking/DocumentValues.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"

#include <tuple>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;
using core::services::Money;

namespace stock::taking {

// The separator keeps "A" with "BC" apart from "AB" with "C", and folding makes "s1" and "S1"
// equal. The store comes first.
QString rowKey(const QString &sklad, const QString &kodMat)
{
    return sklad.toCaseFolded() + u'\x1f' + kodMat.toCaseFolded();
}

void valueDocuments(const core::db::Connection &connection, int porInv, bool asAtEnd,
                    const std::function<bool(const DocumentLine &)> &take)
{
    // Reading the list to its end closes the query before the loop updates the same table.
    QList<std::tuple<qint64, qint64, qint64>> documents;
    {
        const auto found = connection.select(
            u"SELECT %1, CDoklPrebytek, CDoklManko FROM InvDokl WHERE PorInv = ?"_s.arg(rowId),
            {porInv});
        while (found->next())
            documents.append({found->value(0).toLongLong(), found->value(1).toLongLong(),
                              found->value(2).toLongLong()});
    }
    for (const auto &[seq, receipt, issue] : documents) {
        Money surplus;
        Money shortage;
        for (const bool isReceipt : {true, false}) {
            const qint64 number = isReceipt ? receipt : issue;
            // A NULL number also reads as 0, so both mean there is no such document. Its sum stays
            // 0 and is still written.
            if (number == 0)
                continue;
            const auto lines = connection.select(
                isReceipt ? u"SELECT Sklad, KodPol, Prijem, FakCena FROM SklDokR WHERE CDokl = ?"_s
                          : u"SELECT Sklad, KodPol, Vydej, CenaMJ FROM SklDokR WHERE CDokl = ?"_s,
                {number});
            while (lines->next()) {
                DocumentLine line;
                line.sklad = lines->value(0).toString();
                line.kodPol = lines->value(1).toString();
                line.receipt = isReceipt;
                line.price = Money::fromSqlValue(lines->value(3));
                // Quantity times unit price: 3 pieces at 12.50 give 37.50. The line is complete
                // before `take` sees it, so the callback can use the value of lines it refuses
                // too.
                line.value = Money::product(lines->value(2).toDouble(), line.price);
                if (!take(line))
                    continue;
                (isReceipt ? surplus : shortage) += line.value;
            }
        }
        // At the end both pairs of columns get the same figures. Later calls without asAtEnd
        // change just the second pair, so the values at the end stay for comparison.
        if (asAtEnd)
            connection.exec(
                u"UPDATE InvDokl SET MankoKcInv = ?, PrebytekKcInv = ? WHERE %1 = ?"_s.arg(rowId),
                {shortage.toSqlValue(), surplus.toSqlValue(), seq});
        connection.exec(
            u"UPDATE InvDokl SET MankoKcUcUz = ?, PrebytekKcUcUz = ? WHERE %1 = ?"_s.arg(rowId),
            {shortage.toSqlValue(), surplus.toSqlValue(), seq});
    }
}

} // namespace stock::taking
