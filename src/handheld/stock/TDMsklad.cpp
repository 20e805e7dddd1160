/*
 * Keeps the document being entered in two in-memory tables, one for the header and one for the
 * rows. Scans and picks go through addPiece(), which opens the row table on first use; for
 * writing, setHeader() stores the header, while header() and rows() hand both parts out as plain
 * structures. finish() then empties and closes the tables. Since rows alone decide whether a
 * document is under way, dropping them is what frees the device for the next one.
 */
#include "handheld/stock/TDMsklad.h"

#include "core/data/Field.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;
using core::data::FieldType;
using core::services::Money;

namespace handheld::stock {

TDMsklad::TDMsklad()
{
    memSklDokR.declareField(u"KodMat"_s, FieldType::String, 40).setDisplayLabel(tr("Kód"));
    memSklDokR.declareField(u"NazevMat"_s, FieldType::String, 100).setDisplayLabel(tr("Název"));
    memSklDokR.declareField(u"Mnozstvi"_s, FieldType::Float).setDisplayLabel(tr("Množství"));
    memSklDokR.declareField(u"CenaMJ"_s, FieldType::Currency).setDisplayLabel(tr("Cena/MJ"));
    memSklDokR.declareField(u"MJ"_s, FieldType::String, 10).setDisplayLabel(u"MJ"_s);
    memSklDokR.declareField(u"DrP"_s, FieldType::String, 6);
    memSklDokR.declareField(u"DatumPoh"_s, FieldType::DateTime);
    memSklDokR.declareField(u"NaklStred"_s, FieldType::String, 10);
    memSklDokR.declareField(u"VS"_s, FieldType::String, 10);
    memSklDokR.declareField(u"Umisteni"_s, FieldType::String, 20).setDisplayLabel(tr("Umístění"));
    memSklDokR.declareField(u"UmisteniKam"_s, FieldType::String, 20)
        .setDisplayLabel(tr("UmístěníKam"));
    // Celkem is never entered: the handler below computes it from Mnozstvi and CenaMJ, so 3 pieces
    // at 2.50 give 7.50.
    memSklDokR.addCalculatedField(u"Celkem"_s, FieldType::Currency).setDisplayLabel(tr("Celkem"));
    // addPiece() and locate() pass findKey() a single value, the material code, so KodMat has to
    // be the index field. It also sets the order in which rows() delivers.
    memSklDokR.setIndexFieldNames(u"KodMat"_s);
    memSklDokR.events.onCalcFields += [](core::data::Dataset &d) {
        d[u"Celkem"_s].setValue(Money::product(d[u"Mnozstvi"_s].asFloat(), d[u"CenaMJ"_s].asMoney()));
    };

    // The header has the fields of the document headers themselves.
    for (const auto &field : core::schema::findTable(u"SklDokH"_s)->fields)
        memSklDokH.declareField(field.name, field.type, field.size);
}

void TDMsklad::openRows()
{
    if (!memSklDokR.isActive())
        memSklDokR.open();
}

bool TDMsklad::hasRows()
{
    // The row table is closed until the first piece and again after finish(), and a closed table
    // counts as no document.
    return memSklDokR.isActive() && !memSklDokR.isEmpty();
}

void TDMsklad::addPiece(const QString &kodMat, const QString &nazevMat, const QString &mj)
{
    openRows();
    memSklDokR.checkBrowseMode();
    // One row per material: the first scan of "M1" adds a row with quantity 1, the second finds it
    // and makes it 2. The name and unit passed with a later scan are ignored.
    if (memSklDokR.findKey({kodMat})) {
        memSklDokR.edit();
        memSklDokR[u"Mnozstvi"_s] = memSklDokR[u"Mnozstvi"_s].asFloat() + 1;
    } else {
        // The price is not filled in here, nor are the locations; a new row starts without them.
        memSklDokR.append();
        memSklDokR[u"KodMat"_s] = kodMat;
        memSklDokR[u"NazevMat"_s] = nazevMat;
        memSklDokR[u"Mnozstvi"_s] = 1.0;
        memSklDokR[u"MJ"_s] = mj;
    }
    memSklDokR.post();
}

QList<DocumentRow> TDMsklad::rows()
{
    QList<DocumentRow> rows;
    if (!memSklDokR.isActive())
        return rows;
    memSklDokR.checkBrowseMode();
    // The loop moves the current row, so the position is remembered and restored for the screen
    // that shows the same table.
    const auto bookmark = memSklDokR.bookmark();
    for (memSklDokR.first(); !memSklDokR.eof(); memSklDokR.next()) {
        DocumentRow row;
        row.kodPol = memSklDokR[u"KodMat"_s].asString();
        row.nazevMat = memSklDokR[u"NazevMat"_s].asString();
        row.quantity = memSklDokR[u"Mnozstvi"_s].asFloat();
        row.cenaMJ = memSklDokR[u"CenaMJ"_s].asMoney();
        // The invoice price has no column of its own and repeats the unit price.
        row.fakCena = row.cenaMJ;
        row.umisteni = memSklDokR[u"Umisteni"_s].asString().trimmed();
        row.umisteniKam = memSklDokR[u"UmisteniKam"_s].asString().trimmed();
        rows << row;
    }
    memSklDokR.gotoBookmark(bookmark);
    return rows;
}

void TDMsklad::setHeader(const DocumentHeader &h, const QString &zapsal)
{
    if (!memSklDokH.isActive())
        memSklDokH.open();
    memSklDokH.checkBrowseMode();
    // Emptying first leaves exactly one header row, even when a failed write is tried again.
    memSklDokH.emptyTable();
    memSklDokH.append();
    memSklDokH[u"Zn"_s] = h.zn;
    memSklDokH[u"DrP"_s] = h.drP;
    memSklDokH[u"Sklad"_s] = h.sklad;
    if (!h.sklKam.isEmpty())
        memSklDokH[u"SklKam"_s] = h.sklKam;
    // The column holds a date with time, so the day is stored as its start; header() takes just
    // the date back.
    memSklDokH[u"DatumPoh"_s] = h.datumPoh.startOfDay();
    memSklDokH[u"Zapsal"_s] = zapsal;
    // Empty values are skipped, so such a column stays unset instead of holding an empty string.
    const auto setIfAny = [this](const QString &field, const QVariant &value) {
        if (!value.toString().isEmpty())
            memSklDokH[field] = value;
    };
    setIfAny(u"NaklStred"_s, h.naklStred);
    setIfAny(u"VS"_s, h.vs);
    setIfAny(u"Dim1"_s, h.dim1);
    setIfAny(u"IDstroje"_s, h.idStroje);
    setIfAny(u"IDprof"_s, h.idProf);
    // Zero stands for no value and is left unset as well.
    if (h.profPC != 0)
        memSklDokH[u"ProfPC"_s] = h.profPC;
    memSklDokH.post();
}

DocumentHeader TDMsklad::header()
{
    DocumentHeader h;
    // Without a stored header the caller gets a default DocumentHeader. Zapsal is stored but not
    // handed back, as the structure is not filled with it.
    if (!memSklDokH.isActive() || memSklDokH.isEmpty())
        return h;
    memSklDokH.first();
    h.zn = memSklDokH[u"Zn"_s].asString();
    h.drP = memSklDokH[u"DrP"_s].asString();
    h.sklad = memSklDokH[u"Sklad"_s].asString();
    h.sklKam = memSklDokH[u"SklKam"_s].asString();
    h.datumPoh = memSklDokH[u"DatumPoh"_s].asDateTime().date();
    h.naklStred = memSklDokH[u"NaklStred"_s].asString();
    h.vs = memSklDokH[u"VS"_s].asString();
    h.dim1 = memSklDokH[u"Dim1"_s].asString();
    h.idStroje = memSklDokH[u"IDstroje"_s].asString();
    h.idProf = memSklDokH[u"IDprof"_s].asString();
    h.profPC = memSklDokH[u"ProfPC"_s].asLargeInt();
    return h;
}

bool TDMsklad::locate(const QString &kodMat)
{
    return memSklDokR.isActive() && memSklDokR.findKey({kodMat});
}

// The rows are emptied before closing because clearRows() does nothing on a closed table. The kind
// letter stays, but without rows it no longer blocks another document.
void TDMsklad::finish()
{
    clearRows();
    memSklDokR.close();
    if (memSklDokH.isActive()) {
        memSklDokH.emptyTable();
        memSklDokH.close();
    }
}

// The table stays open and the header is not touched, yet hasRows() is false from here on.
void TDMsklad::clearRows()
{
    if (memSklDokR.isActive()) {
        memSklDokR.checkBrowseMode();
        memSklDokR.emptyTable();
    }
}

} // namespace handheld::stock
