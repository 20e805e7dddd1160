/*
 * Prints requisitions by flattening them into an in-memory dataset and running that through a
 * stored report. fill() writes one row per requisition line, with the header's values repeated on
 * each, and layout() places those columns by name. The column names are therefore the contract
 * between the two: a field renamed in one must be renamed in the other. Printing, editing and
 * resetting the template all go through stored(), so they work on the same stored layout.
 */
#include "stock/forms/RequisitionPrint.h"

#include "core/app/AppContext.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/StoredReport.h"

#include <QCoreApplication>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;

// The report of the print catalogue, its layouts stored under "Zadanka".
const QString reportName = u"rZadanka"_s;
const QString reportKey = u"Zadanka"_s;
// Translation context of the texts here, needed because they are translated through
// QCoreApplication and not through a QObject's tr().
const char *const formContext = "stock::RequisitionPrint";

ReportElement element(ElementKind kind, const QString &name, const QRectF &rect)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = rect;
    return e;
}

// The text is looked up in the translations when the layout is built, so a layout carries the
// language of that moment.
ReportElement label(const QString &name, const char *text, const QRectF &rect, bool bold = false)
{
    ReportElement e = element(ElementKind::Label, name, rect);
    e.text = QCoreApplication::translate(formContext, text);
    e.font.bold = bold;
    return e;
}

// The element's name is the column's with "fld" before it: KodMat gives fldKodMat, bound to the
// column KodMat.
ReportElement field(const QString &name, const QRectF &rect, bool bold = false)
{
    ReportElement e = element(ElementKind::Field, u"fld"_s + name, rect);
    e.field = name;
    e.font.bold = bold;
    return e;
}

// Name and source are separate because one column can appear both as text and as a code: KodMat is
// printed by fldKodMat and by qrKodMat.
ReportElement qr(const QString &name, const QString &source, const QRectF &rect)
{
    ReportElement e = element(ElementKind::QrCode, name, rect);
    e.field = source;
    return e;
}

} // namespace

RequisitionPrint::RequisitionPrint(core::AppContext &context)
    : m_context(context)
{
}

reporting::ReportLayout RequisitionPrint::layout()
{
    reporting::ReportLayout layout;
    layout.name = reportKey;
    layout.caption = QCoreApplication::translate(formContext, "Žádanka č.");
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    reporting::ListLayout::addFrame(layout, options);

    // Grouping is by requisition number, each group on a new page. This relies on the rows of one
    // requisition standing together, as fill() writes them.
    reporting::ReportGroup requisition;
    requisition.name = u"grpZadanka"_s;
    requisition.field = u"CisZadanky"_s;
    requisition.newPage = true;
    reporting::ReportBand &head = requisition.header;
    head.name = u"ZadankaHeader"_s;
    // The column titles stand at 33 to 38 within these 40, and their left edges (0, 42, 144, 171)
    // repeat those of the detail fields below, so a column has to be moved in both places.
    head.height = 40;
    head.elements = {
        label(u"lblCislo"_s, "Žádanka č.", QRectF(0, 0, 30, 7), true),
        field(u"MnemoCisZadanky"_s, QRectF(30, 0, 50, 7), true),
        label(u"lblVystaveno"_s, "Vystaveno", QRectF(0, 8, 30, 5)),
        field(u"DatVyst"_s, QRectF(30, 8, 40, 5)),
        field(u"KdoVyst"_s, QRectF(75, 8, 40, 5)),
        label(u"lblZakazka"_s, "Zakázka", QRectF(0, 14, 30, 5)),
        field(u"TypOpr5"_s, QRectF(30, 14, 40, 5)),
        qr(u"qrCisZadanky"_s, u"CisZadanky"_s, QRectF(180, 0, 26, 26)),
        qr(u"qrTypOpr5_1"_s, u"TypOpr5calc1"_s, QRectF(210, 0, 26, 26)),
        qr(u"qrTypOpr5_2"_s, u"TypOpr5calc2"_s, QRectF(240, 0, 26, 26)),
        label(u"lblKodMat"_s, "Kód materiálu", QRectF(0, 33, 40, 5), true),
        label(u"lblNazev"_s, "Název", QRectF(42, 33, 100, 5), true),
        label(u"lblMnozstvi"_s, "Množství", QRectF(144, 33, 25, 5), true),
        label(u"lblMJ"_s, "MJ", QRectF(171, 33, 12, 5), true),
    };
    layout.groups.push_back(requisition);

    layout.detail.name = u"Detail"_s;
    // Leaves room for the material's QR code, which starts at 1 and is 16 high, so it ends at 17.
    layout.detail.height = 18;
    // Built apart from the list because its alignment is set afterwards, to line the numbers up on
    // the right.
    ReportElement quantity = field(u"ZadanyPocet"_s, QRectF(144, 1, 25, 5));
    quantity.alignment = Qt::AlignRight | Qt::AlignVCenter;
    layout.detail.elements = {
        field(u"KodMat"_s, QRectF(0, 1, 40, 5)),
        field(u"NazevMat"_s, QRectF(42, 1, 100, 5)),
        quantity,
        field(u"MJ"_s, QRectF(171, 1, 12, 5)),
        qr(u"qrKodMat"_s, u"KodMat"_s, QRectF(186, 1, 16, 16)),
    };
    return layout;
}

void RequisitionPrint::fill(core::data::MemDataset &rows, const QList<qlonglong> &numbers)
{
    using core::data::FieldType;
    // The columns are declared before the dataset is opened. The sizes of the two job parts, 4 and
    // 6, add up to the 10 of the whole job.
    for (const auto &[name, type, size] : {std::tuple{u"CisZadanky"_s, FieldType::String, 12},
                                           std::tuple{u"MnemoCisZadanky"_s, FieldType::String, 14},
                                           std::tuple{u"DatVyst"_s, FieldType::DateTime, 0},
                                           std::tuple{u"KdoVyst"_s, FieldType::String, 15},
                                           std::tuple{u"TypOpr5"_s, FieldType::String, 10},
                                           std::tuple{u"TypOpr5calc1"_s, FieldType::String, 4},
                                           std::tuple{u"TypOpr5calc2"_s, FieldType::String, 6},
                                           std::tuple{u"KodMat"_s, FieldType::String, 40},
                                           std::tuple{u"NazevMat"_s, FieldType::String, 100},
                                           std::tuple{u"MJ"_s, FieldType::String, 10},
                                           std::tuple{u"ZadanyPocet"_s, FieldType::Float, 0}})
        rows.declareField(name, type, size);
    rows.open();
    // One query per number keeps the caller's order of requisitions; a single query over all of
    // them would need that order restored.
    for (const qlonglong number : numbers) {
        // The inner join means a requisition without lines adds no rows. The left join keeps a
        // line whose material is not in MatCis, its unit then being null. The text from
        // keyCollation() has to stand directly after m.KodMat, before the equals sign. The values
        // below are read by their position in this select list.
        QSqlQuery lines = m_context.connection.exec(
            u"SELECT h.CisZadanky, h.MnemoCisZadanky, h.DatVyst, h.KdoVyst, h.TypOpr5, r.KodMat, "
            "r.NazevMat, m.Jednotka, r.ZadanyPocet FROM ZadankyH h "
            "JOIN ZadankyR r ON r.CisZadanky = h.CisZadanky "
            "LEFT JOIN MatCis m ON m.KodMat"_s
                + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
                + u" = r.KodMat WHERE h.CisZadanky = ? ORDER BY r.KodMat"_s,
            {number});
        while (lines.next()) {
            rows.append();
            const QString job = lines.value(4).toString();
            rows.field(u"CisZadanky"_s) = lines.value(0).toString();
            rows.field(u"MnemoCisZadanky"_s) = lines.value(1);
            rows.field(u"DatVyst"_s) = lines.value(2);
            rows.field(u"KdoVyst"_s) = lines.value(3);
            rows.field(u"TypOpr5"_s) = job;
            // The job is split for two QR codes: "ABCD123456" gives "ABCD" here and "123456" in
            // the next field. A job of four characters or fewer leaves the second part empty.
            rows.field(u"TypOpr5calc1"_s) = job.left(4);
            rows.field(u"TypOpr5calc2"_s) = job.mid(4, 6);
            rows.field(u"KodMat"_s) = lines.value(5);
            rows.field(u"NazevMat"_s) = lines.value(6);
            rows.field(u"MJ"_s) = lines.value(7);
            rows.field(u"ZadanyPocet"_s) = lines.value(8);
            rows.post();
        }
    }
}

bool RequisitionPrint::print(qlonglong number)
{
    return print(QList<qlonglong>{number});
}

bool RequisitionPrint::print(const QList<qlonglong> &numbers)
{
    // No prints available means nothing is queried and the answer is false.
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return false;
    core::data::MemDataset rows(u"ZadankyR"_s);
    fill(rows, numbers);
    // Checked after filling, so an unknown number or a requisition without lines ends here instead
    // of producing an empty report.
    if (rows.isEmpty())
        return false;
    stored(*prints).print(rows);
    return true;
}

// Joins the storage key, the built-in layout and the report's catalogue name. layout() is passed
// as a function, to be called when the built-in layout is wanted.
reporting::StoredReport RequisitionPrint::stored(reporting::ReportingServices &prints)
{
    return {prints, reportKey, &RequisitionPrint::layout, reportName};
}

void RequisitionPrint::editTemplate()
{
    // Without prints the request is dropped silently; the same holds for the reset below.
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        stored(*prints).editTemplate();
}

void RequisitionPrint::resetTemplate()
{
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        stored(*prints).resetTemplate();
}

} // namespace stock
