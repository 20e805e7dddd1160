/*
 * Copies the newest document texts of one material from the database into a memory dataset.
 * declare() must run once before fill(), which can then be repeated for other materials.
 */
#include "stock/catalogue/DocumentNotes.h"

#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::catalogue {

void DocumentNotes::declare(core::data::MemDataset &rows)
{
    using core::schema::FieldType;
    rows.declareField(u"DatumPoh"_s, FieldType::DateTime);
    rows.declareField(u"PopisCalc"_s, FieldType::String, beginning);
    rows.declareField(u"Popis"_s, FieldType::Memo);
    rows.open();
}

void DocumentNotes::fill(core::db::Connection &connection, const QString &material,
                         core::data::MemDataset &rows)
{
    rows.emptyTable();
    // EXISTS keeps a document with several lines of the material to one row, and CDokl settles the
    // order within the same date.
    QSqlQuery notes = connection.exec(
        u"SELECT h.DatumPoh, h.Popis FROM SklDokH h WHERE h.Popis IS NOT NULL AND h.Popis <> '' "
        u"AND EXISTS (SELECT 1 FROM SklDokR r WHERE r.CDokl = h.CDokl AND r.KodPol = ?) "
        u"ORDER BY h.DatumPoh DESC, h.CDokl DESC LIMIT ?"_s,
        {material, shown});
    while (notes.next()) {
        const QString text = notes.value(1).toString();
        rows.append();
        rows[u"DatumPoh"_s] = notes.value(0);
        rows[u"PopisCalc"_s] = text.left(beginning);
        rows[u"Popis"_s] = text;
        rows.post();
    }
    // Appending leaves the cursor on the oldest text; the newest should be current.
    rows.first();
}

} // namespace stock::catalogue
