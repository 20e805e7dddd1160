/*
 * Exports approved orders as two workbooks, one of order headers and one of order rows, and marks
 * the exported orders with a batch number. run() leads the steps, which share one Batch: the
 * settings give the folder and file names, a filtered dataset picks the orders, their rows are
 * gathered in memory, and both sets go to the writer. The database is changed only in stamp(),
 * after both files exist, so an export that stops earlier leaves its orders to be picked up again.
 * The column lists serve twice, as the layout of the workbooks and, for the rows, as the field
 * list of the memory dataset.
 */
#include "purchasing/followup/ApprovedOrderExport.h"

#include "core/app/Prompt.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/filter/LiteralReader.h"
#include "core/schema/tables/SchemaTables.h"
#include "purchasing/followup/OrderLookUps.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExcelExport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSqlQuery>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::schema::FieldType;
using core::services::Money;

namespace purchasing::followup {

namespace {

using Columns = ApprovedOrderExport::Columns;

// The writer in use until setWriter() replaces it. It has no use for the caption and answers the
// path it was given, which write() takes as success; an exception from the grid export passes
// through to write().
QString writeWorkbook(const QString &path, const QString &, core::data::Dataset &rows,
                      const Columns &columns)
{
    ui::grid::GridExcelExport({}).exportDataset(path, rows,
                                                ApprovedOrderExport::gridColumns(columns));
    return path;
}

} // namespace

ApprovedOrderExport::ApprovedOrderExport(core::db::Connection &connection,
                                         core::data::FilterCompiler compiler,
                                         core::modules::TDMLookUp &lookUp, core::Prompt &prompt)
    : m_connection(connection)
    , m_compiler(std::move(compiler))
    , m_lookUp(lookUp)
    , m_prompt(prompt)
    , m_writer(writeWorkbook)
{
}

ui::grid::GridColumns ApprovedOrderExport::gridColumns(const Columns &columns)
{
    ui::grid::GridColumns grid;
    // The grid keeps the order of the list, so moving a pair in headerColumns() or rowColumns()
    // moves the column in the workbook.
    for (const auto &[title, field] : columns)
        grid.append(field).title = title;
    return grid;
}

const Columns &ApprovedOrderExport::headerColumns()
{
    // Built at the first call and then shared, so the returned reference stays valid. Each field
    // named here has to exist in the dataset that openOrders() opens; DopravaLookUp, for one, is
    // there only because that method adds it.
    static const Columns columns = {
        {u"č."_s, u"CisObj"_s},
        {u"Příjemka č."_s, u"SklDokH"_s},
        {u"Podnik.č"_s, u"PCisObj"_s},
        {u"č.poptávky"_s, u"CisPopt"_s},
        {u"č.požadavku"_s, u"CisPozad"_s},
        {u"Partner"_s, u"Partner"_s},
        {u"Partner název"_s, u"Nazev"_s},
        {u"Ulice"_s, u"Ulice"_s},
        {u"Město"_s, u"Mesto"_s},
        {u"PSČ"_s, u"PSC"_s},
        {u"Země"_s, u"Zeme"_s},
        {u"ICO"_s, u"ICO"_s},
        {u"Tel"_s, u"Tel"_s},
        {u"Mail"_s, u"Mail"_s},
        {u"Plateb.podmínky"_s, u"PlatebPodm"_s},
        {u"č.žádanky"_s, u"CisZadanky"_s},
        {u"Datum žádanky"_s, u"DatZadanky"_s},
        {u"Vystavil"_s, u"KdoVyst"_s},
        {u"Datum vystavení"_s, u"DatVyst"_s},
        {u"telVyst1"_s, u"telVyst1"_s},
        {u"telVyst2"_s, u"telVyst2"_s},
        {u"Přezkoumal"_s, u"KdoPrezkum"_s},
        {u"KdyPřezkum"_s, u"KdyPrezkum"_s},
        {u"tePřezkum1"_s, u"tePrezkum1"_s},
        {u"tePřezkum2"_s, u"tePrezkum2"_s},
        {u"Odesláno"_s, u"DatOdesl"_s},
        {u"Forma odeslání"_s, u"FormOdesl"_s},
        {u"PlnitOd"_s, u"PlnitOd"_s},
        {u"PlnitDo"_s, u"PlnitDo"_s},
        {u"TxtPřed"_s, u"TxtPred"_s},
        {u"TxtPo"_s, u"TxtPo"_s},
        {u"Zvl.pozn"_s, u"ZvlPozn"_s},
        {u"Ukončena"_s, u"JeKon"_s},
        {u"Datum konce"_s, u"DatKon"_s},
        {u"Typ.obj."_s, u"TypObj"_s},
        {u"Termín"_s, u"Termin"_s},
        {u"KcPrum"_s, u"KcPrum"_s},
        {u"KcNab"_s, u"KcNab"_s},
        {u"CMnab"_s, u"CMnab"_s},
        {u"JeCenaCM"_s, u"JeCenaCM"_s},
        {u"Měna"_s, u"Mena"_s},
        {u"Nab.kurz"_s, u"NabKurz"_s},
        {u"Příjem Kč"_s, u"KcPrij"_s},
        {u"Příjem CM"_s, u"CMprijm"_s},
        {u"Zapsal"_s, u"Zapsal"_s},
        {u"Zkratka"_s, u"Zkratka"_s},
        {u"FaxLookUp"_s, u"FaxLookUp"_s},
        {u"ZkratkaPartnerLookUp"_s, u"ZkratkaPartnerLookUp"_s},
        {u"KontOsoba"_s, u"KontOsoba"_s},
        {u"ZkratkaHlasLookUp"_s, u"ZkratkaHlasLookUp"_s},
        {u"PorHlas"_s, u"PorHlas"_s},
        {u"StrojLookUp"_s, u"StrojLookUp"_s},
        {u"StrediskoLokUp"_s, u"StrediskoLokUp"_s},
        {u"EvidCislo"_s, u"EvidCislo"_s},
        {u"NaklStred"_s, u"NaklStred"_s},
        {u"ZapsalKodUis"_s, u"ZapsalKodUis"_s},
        {u"JeSchvRizeni"_s, u"JeSchvRizeni"_s},
        {u"JeSchvaleno"_s, u"JeSchvaleno"_s},
        {u"IDradyObj"_s, u"IDradyObj"_s},
        {u"JeZamitnuto"_s, u"JeZamitnuto"_s},
        {u"SchvalitDo"_s, u"SchvalitDo"_s},
        {u"SchvalenoKc"_s, u"SchvalenoKc"_s},
        {u"JeOdeslano"_s, u"JeOdeslano"_s},
        {u"MailVyst"_s, u"MailVyst"_s},
        {u"VlKodPartnerLookUp"_s, u"VlKodPartnerLookUp"_s},
        {u"PorPoh"_s, u"PorPoh"_s},
        {u"JeFakt"_s, u"JeFakt"_s},
        {u"Doprava"_s, u"Doprava"_s},
        {u"Smlouva"_s, u"Smlouva"_s},
        {u"DopravaLookUp"_s, u"DopravaLookUp"_s},
        {u"CisDavkyE"_s, u"CisDavkyE"_s},
        {u"JeStorno"_s, u"JeStorno"_s},
        {u"FilePath"_s, u"FilePath"_s},
    };
    return columns;
}

const Columns &ApprovedOrderExport::rowColumns()
{
    // collectRows() also declares its memory dataset from this list. A field that ObjR doesn't
    // store becomes Currency there, PCisObj excepted, so a new computed column of another type
    // needs its own branch in that method.
    static const Columns columns = {
        {u"č."_s, u"CisObj"_s},
        {u"Por"_s, u"Por"_s},
        {u"Je neskladová"_s, u"JeNeskl"_s},
        {u"Kód materiálu"_s, u"KodMat"_s},
        {u"Název"_s, u"NazevMat"_s},
        {u"Dod.kód"_s, u"DodKod"_s},
        {u"Dod.název"_s, u"DodNazev"_s},
        {u"MJ"_s, u"Jednotka"_s},
        {u"Množství"_s, u"Mnozstvi"_s},
        {u"Nab.cena Kč"_s, u"NabCenaKc"_s},
        {u"Nab.cena CM"_s, u"NabCenaCM"_s},
        {u"Termín"_s, u"Termin"_s},
        {u"Přij.množství"_s, u"MnozPrij"_s},
        {u"Příjem Kč"_s, u"KcPrij"_s},
        {u"Příjem CM"_s, u"CMPrij"_s},
        {u"Datum příjmu"_s, u"DatPrij"_s},
        {u"Č.příjemky"_s, u"CDokl"_s},
        {u"SumCenaKcCalc"_s, u"SumCenaKcCalc"_s},
        {u"SumCenaCMCalc"_s, u"SumCenaCMCalc"_s},
        {u"CenaMatLookUp"_s, u"CenaMatLookUp"_s},
        {u"SumCenaMatKcCalc"_s, u"SumCenaMatKcCalc"_s},
        {u"Popis"_s, u"Popis"_s},
        {u"PCisObj"_s, u"PCisObj"_s},
    };
    return columns;
}

int ApprovedOrderExport::nextBatch() const
{
    // Only reads the counter and reserves nothing. readSettings() reads it again when the export
    // runs, and stamp() moves it on.
    return m_connection.scalar(u"SELECT NewCisDavkyObj FROM Param"_s).toInt();
}

QString ApprovedOrderExport::fileName(const QString &stem, int batch, bool withBatch)
{
    // With the stem ObjHl and batch 42 this gives ObjHl00042.xlsx, or ObjHl.xlsx without the
    // batch. A number longer than five digits isn't cut: 123456 gives ObjHl123456.xlsx.
    return stem + (withBatch ? QString::number(batch).rightJustified(5, u'0') : QString())
        + u".xlsx"_s;
}

// What the steps of one export hand on. The transports outlive the headers
// that look them up.
struct ApprovedOrderExport::Batch
{
    QString folder;
    bool withBatch = false;
    // The batch chosen by the user for a repeated export, otherwise the counter as readSettings()
    // found it.
    int number = 0;
    // Declared before the headers because members are destroyed in reverse order, so the headers
    // go first.
    std::unique_ptr<core::data::TableDataset> transports;
    std::unique_ptr<core::data::TableDataset> headers;
    core::data::MemDataset rows{u"memObjR"_s};
    // The numbers of the orders that went into the files. stamp() works from this list and doesn't
    // run the filter again, so an order approved in the meantime isn't marked without having been
    // exported.
    QVariantList exported;
    QString headersFile;
    QString rowsFile;
    // The paths as the writer answered them, which may differ from headersFile and rowsFile when a
    // replaced writer chooses another name.
    QStringList written;
};

void ApprovedOrderExport::enter(Step step)
{
    // The hook may throw. The exception then leaves run() like a failure of the step itself, with
    // the same clean-up of files already written.
    if (m_stepHook)
        m_stepHook(step);
}

bool ApprovedOrderExport::run(const Choice &choice)
{
    // Cleared before anything can fail, so writtenFiles() is empty after an unsuccessful run and
    // doesn't show the files of an earlier one.
    m_written.clear();
    // A repeated export skips the question. The month is padded to two digits, so March 2024 is
    // asked about as 03/2024.
    if (!choice.repeated
        && !m_prompt.confirm(tr("Chcete opravdu spustit export za období ")
                             + QString::number(choice.month).rightJustified(2, u'0') + u"/"_s
                             + QString::number(choice.year) + u" ?"_s))
        return false;
    Batch batch;
    enter(Settings);
    if (!readSettings(choice, batch))
        return false;
    enter(Orders);
    if (!openOrders(choice, batch))
        return false;
    enter(Rows);
    collectRows(batch);
    // This has to come before the guard and the first write: from here on, a file found under
    // either name was made by this run and may be deleted.
    if (!namesFree(batch))
        return false;
    // What was written goes again when a later step fails or is given up.
    auto removeWritten = qScopeGuard([&batch] {
        // The guard holds a reference to the batch, which is declared earlier and so still exists
        // when the guard runs. It reads the list at that moment, so it covers no file, the first
        // one or both.
        for (const QString &file : std::as_const(batch.written))
            QFile::remove(file);
    });
    enter(HeadersFile);
    if (!write(batch, batch.headersFile, tr("Export objednávek - hlavičky (ObjHl.XLS)"),
               *batch.headers, headerColumns()))
        return false;
    enter(RowsFile);
    if (!write(batch, batch.rowsFile, tr("Export objednávek - řádky (ObjRd.XLS)"), batch.rows,
               rowColumns()))
        return false;
    // The orders of a repeated export already carry their batch number, and the counter must not
    // move for them.
    if (!choice.repeated)
        stamp(batch);
    // Only after stamp() has returned: if an update or the commit throws, the guard is still armed
    // and takes both files away.
    removeWritten.dismiss();
    m_written = batch.written;
    m_prompt.message(tr("Export proběhl OK!"), core::Prompt::Icon::Information);
    return true;
}

// The folder, the files' naming and the batch; false without a folder.
bool ApprovedOrderExport::readSettings(const Choice &choice, Batch &batch)
{
    QSqlQuery settings =
        m_connection.exec(u"SELECT CestaExpObj, NazevExpObj, NewCisDavkyObj FROM Param"_s);
    const bool hasSettings = settings.next();
    // A Param table without a row is treated like an empty path. The early return below also
    // ensures that the other two values are read only from an existing row.
    batch.folder = hasSettings ? settings.value(0).toString().trimmed() : QString();
    if (batch.folder.isEmpty()) {
        m_prompt.warning(tr("Není zadaná cesta pro uložení souborů!"));
        return false;
    }
    batch.withBatch = settings.value(1).toBool();
    batch.number = choice.repeated ? choice.batch : settings.value(2).toInt();
    const QDir target(batch.folder);
    // Without the batch in the name, each export produces the same ObjHl.xlsx and ObjRd.xlsx.
    // namesFree() then refuses the next export until the earlier files have been moved out of the
    // folder.
    batch.headersFile = target.filePath(fileName(u"ObjHl"_s, batch.number, batch.withBatch));
    batch.rowsFile = target.filePath(fileName(u"ObjRd"_s, batch.number, batch.withBatch));
    return true;
}

// The orders of the export; false when there are none.
bool ApprovedOrderExport::openOrders(const Choice &choice, Batch &batch)
{
    // The transport's name, from its code list.
    batch.transports = std::make_unique<core::data::TableDataset>(
        m_connection, *core::schema::findTable(u"CisDoprava"_s), u"tblCisDopravaExp"_s);
    core::data::TableDataset &transports = *batch.transports;
    transports.setIndexName(u"byTyp"_s);
    transports.setReadOnly(true);
    // Opened before the headers, whose DopravaLookUp field takes its value from this dataset.
    transports.open();
    // The orders: by day, so an order issued during the month's last day
    // belongs to that month.
    batch.headers = std::make_unique<core::data::TableDataset>(
        m_connection, *core::schema::findTable(u"ObjH"_s), u"tblObjHexp"_s);
    core::data::TableDataset &headers = *batch.headers;
    headers.setIndexName(u"byDefault"_s);
    headers.setFilterCompiler(m_compiler);
    headers.setReadOnly(true);
    // A batch is found again by the number stamped on its orders, so month and year play no part
    // here. The restriction to cancelled orders exists only for this case.
    if (choice.repeated) {
        headers.setFilterText(u"CisDavkyE = "_s + QString::number(batch.number)
                              + (choice.onlyCancelled ? u" AND JeStorno = true"_s : QString()));
    } else {
        // The first day of the following month, as an exclusive limit: for month 12 of 2024 it is
        // 1 January 2025. There is no lower limit, so an order issued in October but approved in
        // December still goes into the December export. CisDavkyE = 0 keeps out orders that
        // already belong to a batch.
        const QDate next = QDate(choice.year, choice.month, 1).addMonths(1);
        headers.setFilterText(u"DatVyst < '"_s + core::filter::LiteralReader::dayText(next)
                              + u"' AND CisDavkyE = 0 AND JeSchvaleno = true"_s);
    }
    headers.setFiltered(true);
    // The lookup fields are added before open(), as headerColumns() names them among the exported
    // fields.
    addOrderLookUps(headers, m_lookUp);
    headers.addLookupField(u"DopravaLookUp"_s, FieldType::String, 50, transports, u"Doprava"_s,
                           u"Nazev"_s);
    headers.open();
    // Stopping here means that an empty selection makes no files and uses up no batch number.
    if (headers.isEmpty()) {
        m_prompt.warning(tr("Žádné objednávky pro export!"));
        return false;
    }
    return true;
}

// The rows of every order, in the rows' order by order.
void ApprovedOrderExport::collectRows(Batch &batch)
{
    const core::schema::TableDef &rowTable = *core::schema::findTable(u"ObjR"_s);
    core::data::MemDataset &rows = batch.rows;
    // Stored fields take their type and size from the schema, so copied values fit. The rest are
    // computed below: PCisObj is text taken from the header, the others are amounts.
    for (const auto &[title, field] : rowColumns()) {
        if (const core::schema::FieldDef *stored = rowTable.field(field))
            rows.declareField(field, stored->type, stored->size);
        else if (field == u"PCisObj"_s)
            rows.declareField(field, FieldType::String, 20);
        else
            rows.declareField(field, FieldType::Currency);
    }
    rows.open();
    // One dataset serves all orders; the loop below only moves its range.
    core::data::TableDataset source(m_connection, rowTable, u"tblObjRexp"_s);
    source.setIndexName(u"byDefault"_s);
    source.setReadOnly(true);
    QHash<QString, QVariant> prices; // MatCis.Cena by material
    // Asks the database once per material code, however many rows use it. A missing price is
    // remembered too, as a null value, so a material unknown to MatCis isn't queried again for
    // each row.
    const auto price = [&](const QVariant &material) {
        const QString code = material.toString();
        if (const auto known = prices.constFind(code); known != prices.cend())
            return *known;
        const QVariant cena =
            m_connection.scalar(u"SELECT Cena FROM MatCis WHERE KodMat = ?"_s, {material});
        prices.insert(code, cena);
        return cena;
    };
    core::data::TableDataset &headers = *batch.headers;
    for (headers.first(); !headers.eof(); headers.next()) {
        const QVariant order = headers[u"CisObj"_s].value();
        // Noted before the rows are read, so an order without rows is still stamped along with the
        // others.
        batch.exported.append(order);
        // Equal lower and upper bounds leave just the rows of this order. The first pass opens the
        // dataset with the range already set, and later passes refresh it for the new one.
        source.setRange({order}, {order});
        source.isActive() ? source.refresh() : source.open();
        for (source.first(); !source.eof(); source.next()) {
            rows.append();
            // Only fields stored in ObjR are copied. The computed ones don't exist in the source
            // and are filled in further down.
            for (const auto &[title, field] : rowColumns())
                if (rowTable.field(field))
                    rows[field].setValue(source[field].value());
            // These lines must follow the copying loop, since they replace the full texts it has
            // just set with ones cut to 40, 50 and 1000 characters.
            rows[u"NazevMat"_s] = source[u"NazevMat"_s].asString().left(40);
            rows[u"DodNazev"_s] = source[u"DodNazev"_s].asString().left(50);
            rows[u"Popis"_s] = source[u"Popis"_s].asString().left(1000);
            rows[u"PCisObj"_s] = headers[u"PCisObj"_s].value();
            const double quantity = source[u"Mnozstvi"_s].asFloat();
            // Line totals from the offered prices: a quantity of 3 at 12.50 gives 37.50.
            rows[u"SumCenaKcCalc"_s].setValue(quantity * source[u"NabCenaKc"_s].asMoney());
            rows[u"SumCenaCMCalc"_s].setValue(quantity * source[u"NabCenaCM"_s].asMoney());
            // Without a catalogue price both fields stay unset, which keeps a material with no
            // known price apart from one priced at zero.
            if (const QVariant catalogue = price(source[u"KodMat"_s].value());
                !catalogue.isNull()) {
                const Money cena = Money::fromSqlValue(catalogue);
                rows[u"CenaMatLookUp"_s].setValue(cena);
                rows[u"SumCenaMatKcCalc"_s].setValue(quantity * cena);
            }
            rows.post();
        }
    }
}

// Nothing is overwritten, nothing half written: both names are free before
// the first file is made, and a failed second file takes the first one away
// again.
bool ApprovedOrderExport::namesFree(const Batch &batch)
{
    // The headers file is checked first, and the first name found taken ends the check, so the
    // user is told of one file at a time.
    for (const QString &file : {batch.headersFile, batch.rowsFile})
        if (QFile::exists(file)) {
            m_prompt.warning(tr("Soubor ") + QDir::toNativeSeparators(file)
                             + tr(" již existuje! Nelze přepsat."));
            return false;
        }
    return true;
}

// One file through the writer; false when it was given up or failed.
bool ApprovedOrderExport::write(Batch &batch, const QString &path, const QString &caption,
                                core::data::Dataset &data, const Columns &columns)
{
    try {
        const QString file = m_writer(path, caption, data, columns);
        // Recorded at once, so that the guard in run() can remove this file if a later step fails.
        // An empty answer means the user gave up, and nothing is recorded.
        if (!file.isEmpty())
            batch.written.append(file);
        return !file.isEmpty();
    } catch (const std::runtime_error &) {
        // A failed writer may leave part of a file, and its path isn't in the written list, so it
        // is removed here. Exceptions of other types aren't caught and pass on to the caller of
        // run().
        QFile::remove(path);
        m_prompt.warning(tr("Soubor ") + QDir::toNativeSeparators(path) + tr(" nelze zapsat."));
        return false;
    }
}

// The orders stamped with the batch and the counter moved on, together.
// Files of a batch that was not stamped would block the next export.
void ApprovedOrderExport::stamp(const Batch &batch)
{
    core::db::Transaction transaction(m_connection);
    enter(Stamp);
    // The condition on CisDavkyE leaves alone an order that has received a batch number since it
    // was read, so an existing stamp is not replaced.
    for (const QVariant &order : batch.exported)
        m_connection.exec(u"UPDATE ObjH SET CisDavkyE = ? WHERE CisObj = ? AND CisDavkyE = 0"_s,
                          {batch.number, order});
    enter(Counter);
    // The batch just used plus one: after batch 42 the counter stands at 43.
    m_connection.exec(u"UPDATE Param SET NewCisDavkyObj = ?"_s, {batch.number + 1});
    enter(Commit);
    transaction.commit();
}

} // namespace purchasing::followup
