/*
 * Reads a document's rows as labels, repeated by their label count, and cuts a list of labels into
 * the rows of a sheet.
 */
#include "stock/labels/StockLabels.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::labels {

StockLabels::StockLabels(core::db::Connection &connection)
    : m_connection(connection)
{
}

// The left join keeps a row whose material is not in MatCis; its labels then carry the code alone.
QList<Label> StockLabels::ofDocument(const registers::DocumentKey &document) const
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT r.KodPol, m.NazevMat, m.Umisteni, r.PocetEtiket FROM SklDokR r "
        "LEFT JOIN MatCis m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = r.KodPol WHERE r.CDokl = ? AND r.Zn = ? AND r.Sklad = ? ORDER BY r.Por"_s,
        {document.cdokl, document.zn, document.sklad});
    QList<Label> labels;
    while (rows.next()) {
        const Label label{rows.value(0).toString(), rows.value(1).toString(),
                          rows.value(2).toString()};
        // A count that is null, zero or negative gives no label.
        for (int copy = rows.value(3).toInt(); copy > 0; --copy)
            labels.append(label);
    }
    return labels;
}

QList<QList<Label>> StockLabels::sheetRows(const QList<Label> &labels)
{
    QList<QList<Label>> rows;
    // mid() stops at the end of the list, so 7 labels give rows of 3, 3 and 1, and an empty list
    // gives no rows.
    for (qsizetype first = 0; first < labels.size(); first += across)
        rows.append(labels.mid(first, across));
    return rows;
}

} // namespace stock::labels
