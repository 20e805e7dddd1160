/*
 * Reads the failure reports not yet taken over into an in-memory dataset and writes it out as a
 * spreadsheet and an XML file. The variant picks a column table, which declare turns into fields
 * and write into spreadsheet titles, while fill finds the fields by name, so a name has to match
 * in the table and in fill. The order is declare, fill, then the writers; write goes through all
 * of it on a dataset of its own. Nothing here sets Prevzato, so a report stays in the export until
 * that changes elsewhere.
 */
#include "reporting/exports/FailureReportExport.h"

#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/db/IsoDateText.h"
#include "core/db/ResultRows.h"
#include "reporting/exports/TerminalExport.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExcelExport.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cmath>
#include <span>
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::schema::FieldType;

namespace reporting {

namespace {

// One field of the dataset. The size is set for String columns and 0 for the other types. The
// labels are only marked for translation here and translated in declare, so their context string
// has to stay that of the class; a null label leaves the field's display label unset.
struct Column
{
    const char16_t *name;
    FieldType type;
    int size;
    const char *label;
};

// The files' columns in their order, with their display labels.
const Column standardColumns[] = {
    {u"Kdy", FieldType::DateTime, 0,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kdy zapsáno")},
    {u"Nazev", FieldType::String, 50,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Název stroje")},
    {u"Kdo", FieldType::String, 30,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kdo zapsal")},
    {u"ZkratkaHlas", FieldType::String, 30,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Zkratka hlášení")},
    {u"KdoVyr", FieldType::String, 30,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kdo vyřídil")},
    {u"KdyVyr", FieldType::DateTime, 0,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kdy vyřídil")},
    {u"VyresitDo", FieldType::DateTime, 0,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Vyřešit do")},
    {u"ZbyvCas", FieldType::Float, 0,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Čas zbývající do vyřešení ")},
    {u"KontrolaDne", FieldType::DateTime, 0,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kontrola dne")},
    {u"PorHlas", FieldType::Integer, 0,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Poř.hlášení")},
    {u"KodStav", FieldType::String, 1, nullptr},
    {u"Stav", FieldType::String, 20, nullptr},
};

// The customer's files: the machine's number, the report's type, who handles
// it, its resolution type and place instead of the deadlines.
const Column customerColumns[] = {
    {u"EvidCislo", FieldType::String, 15,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Evidenční číslo")},
    {u"Kdy", FieldType::DateTime, 0,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kdy zapsáno")},
    {u"Kdo", FieldType::String, 30,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kdo zapsal")},
    {u"Nazev", FieldType::String, 50,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Název stroje")},
    {u"ZkratkaHlas", FieldType::String, 30,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Zkratka hlášení")},
    {u"TypHlas", FieldType::String, 7,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Typ hlášení")},
    {u"KdoVyr", FieldType::String, 30,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kdo vyřídil")},
    {u"KontrolaDne", FieldType::DateTime, 0,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Kontrola dne")},
    {u"RozbTyp1", FieldType::String, 7,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Vyřizuje")},
    {u"NazevTypRes", FieldType::String, 100,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Název typu řešení")},
    {u"Umisteni", FieldType::String, 25,
     QT_TRANSLATE_NOOP("reporting::FailureReportExport", "Umístění")},
    {u"KodStav", FieldType::String, 1, nullptr},
    {u"Stav", FieldType::String, 20, nullptr},
};

// The span views one of the static tables above, so it stays valid after the return.
std::span<const Column> columnsOf(FailureReportExport::Variant variant)
{
    if (variant == FailureReportExport::Variant::Customer)
        return customerColumns;
    return standardColumns;
}

// Takes a date-time as it is and reads any other value as ISO text. Null gives an invalid
// QDateTime, which nullable turns back into a null, so a missing date ends up blank.
QDateTime dateTimeOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return core::db::isoDateTime(QStringView(value.toString()));
}

QVariant nullable(const QDateTime &when)
{
    return when.isValid() ? QVariant(when) : QVariant();
}

} // namespace

FailureReportExport::FailureReportExport(const core::db::Connection &connection, Variant variant)
    : m_connection(connection)
    , m_variant(variant)
{
}

// Call it before fill, which opens the rows and passes over every column that has no field.
void FailureReportExport::declare(core::data::MemDataset &rows, Variant variant)
{
    for (const Column &c : columnsOf(variant)) {
        core::data::Field &field = rows.declareField(QString::fromUtf16(c.name), c.type, c.size);
        if (c.label)
            field.setDisplayLabel(tr(c.label));
    }
}

// The rows must have been declared. A null Prevzato counts as not taken over, and the rows are
// left on the first record.
void FailureReportExport::fill(core::data::MemDataset &rows, const QDateTime &now) const
{
    rows.open();
    // Rows of an earlier fill go first, so filling the same dataset twice does not double the
    // reports.
    rows.emptyTable();
    // Names are looked up by left joins: a report whose machine, user or
    // resolution type is gone still goes out, with the name blank.
    auto found = m_connection.select(
        u"SELECT h.Kdy, s.Nazev, k.CELEJMENO, h.ZkratkaHlas, v.CELEJMENO, h.KdyVyr, "
        "h.VyresitDo, h.KontrolaDne, h.PorHlas, h.Vyrizeno, h.Odsunuto, h.EvidCislo, "
        "h.TypHlas, h.RozbTyp1, t.Nazev, h.Umisteni "
        "FROM Hlaseni h "
        "LEFT JOIN Stroje s ON s.EvidCislo = h.EvidCislo "
        "LEFT JOIN Uis k ON k.JMENOUIS = h.Kdo "
        "LEFT JOIN Uis v ON v.JMENOUIS = h.KdoVyr "
        "LEFT JOIN CisTypRes t ON t.Typ = h.TypRes "
        "WHERE h.Prevzato IS NULL OR h.Prevzato = ? "
        "ORDER BY h.Vyrizeno DESC, h.Odsunuto, h.VyresitDo, h.PorHlas"_s,
        {false});
    // Each variant has only some of the columns.
    const auto put = [&rows](const QString &name, const QVariant &value) {
        // A column the variant did not declare has no field and is passed over, so one loop serves
        // both variants: VyresitDo is dropped for the customer, EvidCislo for the standard files.
        // A misspelt name would be dropped just as silently.
        if (core::data::Field *field = rows.findField(name))
            field->setValue(value);
    };
    while (found->next()) {
        rows.append();
        // Values are read by their position in the SELECT list, so a column inserted in its middle
        // shifts the numbers below; append new ones at its end. The deadline is kept because the
        // hours left come from it too: seconds / 36, rounded, / 100 gives hours to two decimals,
        // so 5000 s becomes 138.89, then 139, then 1.39.
        const QDateTime deadline = dateTimeOf(found->value(6));
        // A null flag reads as false, so such a report counts as open.
        const bool settled = found->value(9).toBool();
        const bool postponed = found->value(10).toBool();
        put(u"Kdy"_s, nullable(dateTimeOf(found->value(0))));
        put(u"Nazev"_s, found->value(1));
        put(u"Kdo"_s, found->value(2));
        put(u"ZkratkaHlas"_s, found->value(3));
        put(u"KdoVyr"_s, found->value(4));
        put(u"KdyVyr"_s, nullable(dateTimeOf(found->value(5))));
        put(u"VyresitDo"_s, nullable(deadline));
        // Hours left to the deadline (negative past it), for open reports only.
        if (deadline.isValid() && !settled)
            put(u"ZbyvCas"_s, std::round(now.secsTo(deadline) / 36.0) / 100.0);
        put(u"KontrolaDne"_s, nullable(dateTimeOf(found->value(7))));
        // The conversion turns a null number into 0, where the other columns stay blank.
        put(u"PorHlas"_s, found->value(8).toLongLong());
        put(u"EvidCislo"_s, found->value(11));
        put(u"TypHlas"_s, found->value(12));
        put(u"RozbTyp1"_s, found->value(13));
        put(u"NazevTypRes"_s, found->value(14));
        put(u"Umisteni"_s, found->value(15));
        // Settled wins over postponed: a report with both flags gets "V". The code letter is
        // fixed, while Stav below follows the translation.
        put(u"KodStav"_s, settled ? u"V"_s : postponed ? u"O"_s : u"N"_s);
        put(u"Stav"_s, settled ? tr("Vyřízeno") : postponed ? tr("Odsunuto") : tr("Nevyřízeno"));
        rows.post();
    }
    rows.first();
}

// Walks the rows from first to last and leaves them past the end, so the caller's position is
// lost. Field names become element names and must therefore be valid in XML.
void FailureReportExport::writeXml(const QString &path, core::data::Dataset &rows,
                                   const QString &title)
{
    // Written to a temporary file that replaces the old one at commit; an exception before that
    // discards it and leaves the earlier export in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"ExportHlas"_s);
    xml.writeTextElement(u"Title"_s, title);
    for (rows.first(); !rows.eof(); rows.next()) {
        xml.writeStartElement(u"Hlaseni"_s);
        // A blank value still gets its element, with empty text, so each row has the same elements
        // in the same order. Numbers take a decimal comma, as in the terminal files: 1.5 is
        // written "1,5".
        for (int i = 0; i < rows.fieldCount(); ++i)
            xml.writeTextElement(rows.fieldAt(i).name(),
                                 TerminalExport::valueText(rows.fieldAt(i).value()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer's error is tested first, so a document that failed halfway is not committed.
    if (xml.hasError() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QStringList FailureReportExport::write(const QString &folder, const QDateTime &now) const
{
    core::data::MemDataset rows(m_variant == Variant::Customer ? u"rxHlasExpKetvar"_s
                                                               : u"rxHlasExp"_s);
    declare(rows, m_variant);
    fill(rows, now);
    const QDir dir(folder);
    ui::grid::GridExcelExport::Options options;
    options.exportBlankValues = true;
    options.fieldMask = false;
    // The titles repeat the field names instead of the display labels, so the spreadsheet's header
    // does not change with the translation.
    ui::grid::GridColumns titles;
    for (const Column &c : columnsOf(m_variant)) {
        const QString name = QString::fromUtf16(c.name);
        titles.append(name).title = name;
    }
    // The spreadsheet comes first; when the XML then fails, the exception leaves the new
    // spreadsheet beside the earlier XML.
    const QString xlsx = dir.filePath(xlsxName);
    ui::grid::GridExcelExport(options).exportDataset(xlsx, rows, titles);
    const QString xml = dir.filePath(xmlName);
    writeXml(xml, rows, tr("Hlášení"));
    return {xlsx, xml};
}

} // namespace reporting
