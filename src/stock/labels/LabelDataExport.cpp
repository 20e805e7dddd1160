/*
 * Turns the rows of stock documents into label records: fields() gives the layout for the
 * DbaseTable, and write() reads each document by SQL and appends its rows to the table the caller
 * opened.
 */
#include "stock/labels/LabelDataExport.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::labels {

// The order is shared with write(), which passes its values by position; a column added or moved
// here must be changed there as well.
const QList<DbaseField> &LabelDataExport::fields()
{
    static const QList<DbaseField> all{
        {u"Cislo"_s, 'C', 10},     {u"DL"_s, 'C', 15},    {u"Dodavatel"_s, 'C', 10},
        {u"NazevDod"_s, 'C', 80},  {u"Datum"_s, 'D', 8},  {u"Material"_s, 'C', 40},
        {u"NazevMat"_s, 'C', 100}, {u"MJ"_s, 'C', 10},    {u"Pozice"_s, 'C', 10},
        {u"Pozn1"_s, 'C', 13},     {u"Pozn2"_s, 'C', 13}, {u"Pozn3"_s, 'C', 13}};
    return all;
}

LabelDataExport::LabelDataExport(core::db::Connection &connection)
    : m_connection(connection)
{
}

// Trimming makes a path of nothing but blanks count as not set.
QString LabelDataExport::folder(int kodUis) const
{
    return m_connection.scalar(u"SELECT PrintToFilePath FROM UisParam WHERE KodUIS = ?"_s, {kodUis})
        .toString()
        .trimmed();
}

// Left joins keep a row whose partner, material or stock record is missing, with those columns
// blank. The table is not emptied first, so records already in it stay ahead of the new ones.
void LabelDataExport::write(DbaseTable &table, const QList<registers::DocumentKey> &documents) const
{
    // The position is the material's location in the document's store.
    const QString rows =
        u"SELECT h.UcDokl, h.Partner, p.Nazev, r.DatumPoh, r.KodPol, m.NazevMat, m.Jednotka, "
        "s.Umisteni, r.Dim4 FROM SklDokR r JOIN SklDokH h ON h.CDokl = r.CDokl "
        "LEFT JOIN Partneri p ON p.Kod = h.Partner LEFT JOIN MatCis m ON m.KodMat"_s
        + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
        + u" = r.KodPol LEFT JOIN SkladStav s ON s.KodMat"_s
        + core::schema::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 0)
        + u" = r.KodPol AND s.CisSklad"_s
        + core::schema::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 1)
        + u" = r.Sklad WHERE r.CDokl = ? AND r.Zn = ? AND r.Sklad = ? ORDER BY r.Por"_s;
    for (const registers::DocumentKey &document : documents) {
        QSqlQuery row = m_connection.exec(rows, {document.cdokl, document.zn, document.sklad});
        // Twelve values for twelve fields: the document number comes from the key, Dim4 goes to
        // Pozn2, and Pozn1 and Pozn3 are left blank.
        while (row.next())
            table.append({QString::number(document.cdokl), row.value(0), row.value(1), row.value(2),
                          row.value(3).toDate(), row.value(4), row.value(5), row.value(6),
                          row.value(7), QString(), row.value(8), QString()});
    }
}

} // namespace stock::labels
