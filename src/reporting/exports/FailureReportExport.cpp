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
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::schema::FieldType;

namespace reporting {

namespace {

struct Column
{
    const char16_t *name;
    FieldType type;
    int size;
    const char *label;
};

// The files' columns in their order, with their display labels.
const Column columns[] = {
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

FailureReportExport::FailureReportExport(const core::db::Connection &connection)
    : m_connection(connection)
{
}

void FailureReportExport::declare(core::data::MemDataset &rows)
{
    for (const Column &c : columns) {
        core::data::Field &field = rows.declareField(QString::fromUtf16(c.name), c.type, c.size);
        if (c.label)
            field.setDisplayLabel(tr(c.label));
    }
}

void FailureReportExport::fill(core::data::MemDataset &rows, const QDateTime &now) const
{
    rows.open();
    rows.emptyTable();
    // Names are looked up by left joins: a report whose machine or user is
    // gone still goes out, with the name blank.
    auto found = m_connection.select(
        u"SELECT h.Kdy, s.Nazev, k.CELEJMENO, h.ZkratkaHlas, v.CELEJMENO, h.KdyVyr, "
        "h.VyresitDo, h.KontrolaDne, h.PorHlas, h.Vyrizeno, h.Odsunuto "
        "FROM Hlaseni h "
        "LEFT JOIN Stroje s ON s.EvidCislo = h.EvidCislo "
        "LEFT JOIN Uis k ON k.JMENOUIS = h.Kdo "
        "LEFT JOIN Uis v ON v.JMENOUIS = h.KdoVyr "
        "WHERE h.Prevzato IS NULL OR h.Prevzato = ? "
        "ORDER BY h.Vyrizeno DESC, h.Odsunuto, h.VyresitDo, h.PorHlas"_s,
        {false});
    while (found->next()) {
        rows.append();
        const QDateTime deadline = dateTimeOf(found->value(6));
        const bool settled = found->value(9).toBool();
        const bool postponed = found->value(10).toBool();
        rows.field(u"Kdy"_s).setValue(nullable(dateTimeOf(found->value(0))));
        rows.field(u"Nazev"_s).setValue(found->value(1));
        rows.field(u"Kdo"_s).setValue(found->value(2));
        rows.field(u"ZkratkaHlas"_s).setValue(found->value(3));
        rows.field(u"KdoVyr"_s).setValue(found->value(4));
        rows.field(u"KdyVyr"_s).setValue(nullable(dateTimeOf(found->value(5))));
        rows.field(u"VyresitDo"_s).setValue(nullable(deadline));
        // Hours left to the deadline (negative past it), for open reports only.
        if (deadline.isValid() && !settled)
            rows.field(u"ZbyvCas"_s).setValue(std::round(now.secsTo(deadline) / 36.0) / 100.0);
        rows.field(u"KontrolaDne"_s).setValue(nullable(dateTimeOf(found->value(7))));
        rows.field(u"PorHlas"_s).setValue(found->value(8).toLongLong());
        rows.field(u"KodStav"_s).setValue(settled ? u"V"_s : postponed ? u"O"_s : u"N"_s);
        rows.field(u"Stav"_s).setValue(settled         ? tr("Vyřízeno")
                                           : postponed ? tr("Odsunuto")
                                                       : tr("Nevyřízeno"));
        rows.post();
    }
    rows.first();
}

void FailureReportExport::writeXml(const QString &path, core::data::Dataset &rows,
                                   const QString &title)
{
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
        for (const Column &c : columns) {
            const QString name = QString::fromUtf16(c.name);
            xml.writeTextElement(name, TerminalExport::valueText(rows.field(name).value()));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QStringList FailureReportExport::write(const QString &folder, const QDateTime &now) const
{
    core::data::MemDataset rows(u"rxHlasExp"_s);
    declare(rows);
    fill(rows, now);
    const QDir dir(folder);
    ui::grid::GridExcelExport::Options options;
    options.exportBlankValues = true;
    options.fieldMask = false;
    ui::grid::GridColumns titles;
    for (const Column &c : columns) {
        const QString name = QString::fromUtf16(c.name);
        titles.append(name).title = name;
    }
    const QString xlsx = dir.filePath(xlsxName);
    ui::grid::GridExcelExport(options).exportDataset(xlsx, rows, titles);
    const QString xml = dir.filePath(xmlName);
    writeXml(xml, rows, tr("Hlášení"));
    return {xlsx, xml};
}

} // namespace reporting
