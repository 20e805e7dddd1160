/*
 * Prints one request: its header data and texts once, and its lines in a table between them. The
 * constructor gives the base class a layout and a fill function; fill loads the request joined
 * with its lines into a memory dataset, and the layout's elements find their values there by field
 * name. Names in the layout, in the declared fields and in the query order therefore have to
 * change together. Each row repeats the header data, which the group's header and footer bands
 * show.
 */
#include "purchasing/forms/RequestPrint.h"

#include "core/app/AppContext.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <tuple>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The texts are translated under the context of the request form, not under one of this print.
const char *const formContext = "purchasing::TfrmPozadavky";

// With a text the element is a label and the name merely identifies it; with a null text the name
// is also the field whose value is printed.
reporting::ReportElement at(const QString &name, const char *text, const QRectF &rect,
                            bool bold = false)
{
    return printElement(formContext, name, text, rect, bold);
}

// A text of the request, rich as its editor stores it, growing with its lines.
reporting::ReportElement textAt(const QString &name, const QRectF &rect)
{
    // Starts as a field element, so the name is bound to its field, and is then switched to a
    // memo.
    reporting::ReportElement e = at(name, nullptr, rect);
    e.kind = reporting::ElementKind::Memo;
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    return e;
}

} // namespace

// The fill function captures this, so the object must stay alive and at its address as long as the
// base may call it.
RequestPrint::RequestPrint(core::AppContext &context)
    : DocumentPrint(context, u"Pozadavek"_s, &RequestPrint::layout,
                    [this](core::data::MemDataset &rows, qint64 request) { fill(rows, request); })
{
}

reporting::ReportLayout RequestPrint::layout()
{
    reporting::ReportLayout layout =
        documentLayout(u"Pozadavek"_s, QCoreApplication::translate(formContext, "Požadavek"),
                       u"CisPozad"_s, u"Pozadavek"_s);
    // The reference edits the group inside the layout. It relies on documentLayout having created
    // at least one group, since front() of an empty list is undefined.
    reporting::ReportGroup &request = layout.groups.front();
    reporting::ReportBand &head = request.header;
    // The heading row lies at 55 and is 5 high, so it ends at 60 inside the band. Each heading has
    // the same left edge and width as its detail column, for example 114 and 20 for Mnozstvi, and
    // the suffix keeps its name apart from that column's.
    head.height = 62;
    head.elements = {
        at(u"Nadpis"_s, "Požadavek", QRectF(0, 0, 60, 8), true),
        at(u"CisloPozad"_s, "Č.požadavku :", QRectF(0, 10, 30, 5)),
        at(u"CisPozad"_s, nullptr, QRectF(32, 10, 30, 5), true),
        at(u"Datum"_s, "Datum :", QRectF(70, 10, 20, 5)),
        at(u"DatVyst"_s, nullptr, QRectF(92, 10, 30, 5)),
        at(u"Vystavil"_s, "Vystavil :", QRectF(125, 10, 20, 5)),
        at(u"KdoVyst"_s, nullptr, QRectF(147, 10, 50, 5)),
        at(u"Typ"_s, "Typ obj. :", QRectF(0, 16, 30, 5)),
        at(u"TypObj"_s, nullptr, QRectF(32, 16, 30, 5)),
        at(u"TerminDo"_s, "Termín do :", QRectF(70, 16, 20, 5)),
        at(u"Termin"_s, nullptr, QRectF(92, 16, 30, 5)),
        at(u"OdpovedDo"_s, "Odpověď do:", QRectF(125, 16, 20, 5)),
        at(u"DoKdyOdp"_s, nullptr, QRectF(147, 16, 30, 5)),
        at(u"ZkratkaPopisu"_s, "Zkratka :", QRectF(0, 22, 30, 5)),
        at(u"Zkratka"_s, nullptr, QRectF(32, 22, 120, 5)),
        at(u"Ukonceno"_s, "Ukončeno?", QRectF(160, 22, 20, 5)),
        at(u"JeUkonceno"_s, nullptr, QRectF(182, 22, 15, 5)),
        at(u"Operace"_s, "Typ operace:", QRectF(0, 28, 30, 5)),
        at(u"TypOperace"_s, nullptr, QRectF(32, 28, 25, 5)),
        at(u"Zabezpeceni"_s, nullptr, QRectF(60, 28, 137, 5)),
        at(u"Pred"_s, "Text před", QRectF(0, 35, 30, 5)),
        textAt(u"TxtPred"_s, QRectF(32, 35, 165, 15)),
        at(u"Por"_s + u"Nadpis"_s, "Poř.", QRectF(0, 55, 10, 5), true),
        at(u"KodMat"_s + u"Nadpis"_s, "Kód materiálu", QRectF(11, 55, 30, 5), true),
        at(u"NazevMat"_s + u"Nadpis"_s, "Název", QRectF(42, 55, 60, 5), true),
        at(u"Jednotka"_s + u"Nadpis"_s, "MJ", QRectF(103, 55, 10, 5), true),
        at(u"Mnozstvi"_s + u"Nadpis"_s, "Množství", QRectF(114, 55, 20, 5), true),
        at(u"TerminR"_s + u"Nadpis"_s, "Termín", QRectF(135, 55, 20, 5), true),
        at(u"JeNeskl"_s + u"Nadpis"_s, "Je neskladová", QRectF(156, 55, 20, 5), true),
        at(u"Cena"_s + u"Nadpis"_s, "Pr.cena", QRectF(177, 55, 20, 5), true),
    };
    reporting::ReportBand &foot = request.footer;
    // The second memo starts at 20 and is 15 high, ending at 35; the first ends at 17, clear of
    // it.
    foot.height = 40;
    foot.elements = {
        at(u"Po"_s, "Text po", QRectF(0, 2, 30, 5)),
        textAt(u"TxtPo"_s, QRectF(32, 2, 165, 15)),
        at(u"Zvl"_s, "Zvl.text", QRectF(0, 20, 30, 5)),
        textAt(u"ZvlPozn"_s, QRectF(32, 20, 165, 15)),
    };
    layout.detail.height = 6;
    // Quantity and price are built apart from the list because their alignment is changed before
    // they go in; numbers line up on the right.
    reporting::ReportElement quantity = at(u"Mnozstvi"_s, nullptr, QRectF(114, 0.5, 20, 5));
    quantity.alignment = Qt::AlignRight | Qt::AlignVCenter;
    reporting::ReportElement price = at(u"Cena"_s, nullptr, QRectF(177, 0.5, 20, 5));
    price.alignment = Qt::AlignRight | Qt::AlignVCenter;
    layout.detail.elements = {
        at(u"Por"_s, nullptr, QRectF(0, 0.5, 10, 5)),
        at(u"KodMat"_s, nullptr, QRectF(11, 0.5, 30, 5)),
        at(u"NazevMat"_s, nullptr, QRectF(42, 0.5, 60, 5)),
        at(u"Jednotka"_s, nullptr, QRectF(103, 0.5, 10, 5)),
        quantity,
        at(u"TerminR"_s, nullptr, QRectF(135, 0.5, 20, 5)),
        at(u"JeNeskl"_s, nullptr, QRectF(156, 0.5, 20, 5)),
        price,
    };
    return layout;
}

void RequestPrint::fill(core::data::MemDataset &rows, qint64 request)
{
    using core::data::FieldType;
    // The order is binding: the loop below reads column i of the query into entry i. Entry 18 is
    // TerminR and receives r.Termin, renamed because entry 4 already holds the request's own
    // Termin.
    const std::tuple<QString, FieldType, int> fields[] = {
        {u"CisPozad"_s, FieldType::Integer, 0},   {u"DatVyst"_s, FieldType::DateTime, 0},
        {u"KdoVyst"_s, FieldType::String, 50},    {u"TypObj"_s, FieldType::String, 10},
        {u"Termin"_s, FieldType::Date, 0},        {u"DoKdyOdp"_s, FieldType::Date, 0},
        {u"Zkratka"_s, FieldType::String, 100},   {u"JeUkonceno"_s, FieldType::Boolean, 0},
        {u"TypOperace"_s, FieldType::String, 20}, {u"Zabezpeceni"_s, FieldType::Memo, 0},
        {u"TxtPred"_s, FieldType::Memo, 0},       {u"TxtPo"_s, FieldType::Memo, 0},
        {u"ZvlPozn"_s, FieldType::Memo, 0},       {u"Por"_s, FieldType::Integer, 0},
        {u"KodMat"_s, FieldType::String, 40},     {u"NazevMat"_s, FieldType::String, 100},
        {u"Jednotka"_s, FieldType::String, 10},   {u"Mnozstvi"_s, FieldType::Float, 0},
        {u"TerminR"_s, FieldType::Date, 0},       {u"JeNeskl"_s, FieldType::Boolean, 0},
        {u"Cena"_s, FieldType::Currency, 0}};
    // Fields are declared before the dataset opens, because its rows are built from them.
    for (const auto &[name, type, size] : fields)
        rows.declareField(name, type, size);
    rows.open();
    // The inner join gives one row per line, so a request without lines yields no rows. The left
    // join keeps lines whose material is not in MatCis, with a null price. The collation is that
    // of the first key of the byKodMat index, so codes compare as that index orders them.
    QSqlQuery lines = context().connection.exec(
        u"SELECT h.CisPozad, h.DatVyst, h.KdoVyst, h.TypObj, h.Termin, h.DoKdyOdp, h.Zkratka, "
        "h.JeUkonceno, h.TypOperace, h.Zabezpeceni, h.TxtPred, h.TxtPo, h.ZvlPozn, r.Por, "
        "r.KodMat, r.NazevMat, r.Jednotka, r.Mnozstvi, r.Termin, r.JeNeskl, m.Cena "
        "FROM PozadH h JOIN PozadR r ON r.CisPozad = h.CisPozad "
        "LEFT JOIN MatCis m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = r.KodMat WHERE h.CisPozad = ? ORDER BY r.Por"_s,
        {request});
    while (lines.next()) {
        rows.append();
        for (int i = 0; i < int(std::size(fields)); ++i) {
            const QString &name = std::get<0>(fields[i]);
            // The price goes through Money, the type for currency amounts, while the other values
            // are assigned as the driver returns them.
            if (name == u"Cena"_s)
                rows.field(name).setValue(core::services::Money::fromSqlValue(lines.value(i)));
            else
                rows.field(name) = lines.value(i);
        }
        rows.post();
    }
}

} // namespace purchasing
