/*
 * Writes the material rows that have no batch number to a numbered spreadsheet and, once the user
 * agrees, stamps those rows with the number. The row ids gathered while the sheet is filled tie
 * the two steps together: the update goes by them instead of repeating the query. The file comes
 * first, so an exception while writing leaves the database as it was.
 */
#include "maintenance/registers/HybridStoreExport.h"

#include "core/app/Prompt.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExcelExport.h"

#include <QDir>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

HybridStoreExport::HybridStoreExport(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

// Batch 7 gives "ExportQVX_SAP_7.xlsx".
QString HybridStoreExport::fileName(int batch)
{
    return u"ExportQVX_SAP_"_s + QString::number(batch) + u".xlsx"_s;
}

HybridStoreExport::Outcome HybridStoreExport::run(const QString &folder)
{
    if (folder.trimmed().isEmpty()) {
        m_prompt.message(tr("Zadejte adresář pro import a export v glob.parametrech -> Sklad"));
        return {};
    }
    using core::schema::keyCollation;
    const QString id = core::schema::sqlnames::rowId;
    Outcome outcome;
    // COALESCE turns the NULL of a table without batches into 0, so the first batch is 1.
    outcome.batch =
        m_connection.scalar(u"SELECT COALESCE(MAX(DavkaHybrSklad), 0) FROM UdrzbyMat"_s).toInt()
        + 1;
    // Picks the lowest id among the maintenance records that match machine, kind and number.
    // Joining on that single id keeps a material row from appearing twice in the sheet when
    // several records match.
    const QString record = u"(SELECT MIN(x."_s + id + u") FROM Udrzby x WHERE x.EvidCisloStroje"_s
        + keyCollation(u"Udrzby"_s, u"byMDplan"_s, 0) + u" = m.IDstroje AND x.DruhUdrzby"_s
        + keyCollation(u"Udrzby"_s, u"byMDplan"_s, 1) + u" = m.IDprof AND x.ProfPC = m.ProfPC)"_s;
    // The left join keeps material rows without a maintenance record; their Stredisko is empty.
    // LIMIT 1 holds the unit to one value, as a scalar subquery needs.
    QSqlQuery rows = m_connection.exec(
        u"SELECT m."_s + id
        + u", m.KodMat, m.Mnozstvi, (SELECT c.Jednotka FROM MatCis c WHERE c.KodMat"_s
        + keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
        + u" = m.KodMat LIMIT 1), m.HybridSklad, u.NaklStredisko FROM UdrzbyMat m "
          u"LEFT JOIN Udrzby u ON u."_s
        + id + u" = "_s + record + u" WHERE m.DavkaHybrSklad IS NULL ORDER BY m.KodMat"_s
        + keyCollation(u"UdrzbyMat"_s, u"byKodMat&Datum"_s, 0) + u", m.Datum, m."_s + id);
    using core::data::FieldType;
    core::data::MemDataset sheet(u"rxHybrSklad"_s);
    sheet.declareField(u"KodMat"_s, FieldType::String, 40);
    sheet.declareField(u"Mnozstvi"_s, FieldType::Float);
    sheet.declareField(u"MJ"_s, FieldType::String, 10);
    sheet.declareField(u"SkladSAP"_s, FieldType::String, 10);
    sheet.declareField(u"Stredisko"_s, FieldType::String, 10);
    sheet.open();
    QVariantList written;
    while (rows.next()) {
        // Collected for every row that goes to the sheet; its size is also the row count reported.
        written << rows.value(0);
        sheet.append();
        sheet[u"KodMat"_s] = rows.value(1).toString();
        // Zeros stay blank.
        if (const double quantity = rows.value(2).toDouble(); quantity != 0)
            sheet[u"Mnozstvi"_s] = quantity;
        sheet[u"MJ"_s] = rows.value(3).toString();
        sheet[u"SkladSAP"_s] = rows.value(4).toString();
        sheet[u"Stredisko"_s] = rows.value(5).toString();
        sheet.post();
    }
    // Releases the finished result before the file is written and the same table updated.
    rows.finish();
    ui::grid::GridColumns columns;
    // The headings are the plain field names, not translated, in this order.
    for (const QString &field :
         {u"KodMat"_s, u"Mnozstvi"_s, u"MJ"_s, u"SkladSAP"_s, u"Stredisko"_s})
        columns.append(field).title = field;
    const QString path = QDir(folder).filePath(fileName(outcome.batch));
    ui::grid::GridExcelExport({.fieldMask = false}).exportDataset(path, sheet, columns);
    outcome.file = path;
    outcome.rows = int(written.size());
    // On No the outcome still names the file and its rows, with marked left false. The rows keep
    // their empty batch and are picked up by the next export.
    if (!m_prompt.confirm(tr("Označit exportované věty dávkou č.") + QString::number(outcome.batch)
                          + u" ?"_s))
        return outcome;
    core::db::SaveScope scope(m_connection);
    // The NULL test protects a row that received a batch while the question was open: it keeps
    // that number.
    for (const QVariant &row : written)
        m_connection.exec(u"UPDATE UdrzbyMat SET DavkaHybrSklad = ? WHERE "_s + id
                              + u" = ? AND DavkaHybrSklad IS NULL"_s,
                          {outcome.batch, row});
    scope.commit();
    // Set after the commit, so true means that the batch numbers are stored.
    outcome.marked = true;
    return outcome;
}

} // namespace maintenance::registers
