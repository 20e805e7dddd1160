/*
 * Prints orders, enquiries and transport notes from one flat dataset. The constructor hands the
 * base class two callbacks: layout() describes the page and fill() loads the data for one document
 * number. fill() repeats the document's header values on every row, so the header and footer bands
 * can bind to the same dataset as the detail lines. The two sides meet only through field names: a
 * name used in a layout has to be declared in the column table and written by fill(). The kind
 * chosen at construction decides the tables, the texts and the layout.
 */
#include "purchasing/forms/PartnerDocumentPrint.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/IssuerSignature.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

using Kind = PartnerDocumentPrint::Kind;

// The translation context follows the screen the document belongs to. Both transport kinds fall to
// the order's context, since they are printed from an order.
const char *formContext(Kind kind)
{
    return kind == Kind::Enquiry ? "purchasing::TfrmPoptavky" : "purchasing::TfrmObjednavky";
}

// One field of the printed dataset. The order of the table below matters: its first 26 entries,
// "Cislo" to "Schval", are filled by index from the header list in fill(), while those from
// "Polozka" on are written by name. A new header field therefore needs the same position in both
// places.
struct Column
{
    QString name;
    core::data::FieldType type;
    // Length for the String fields; the table gives 0 for the types that have no declared length,
    // such as Memo, Date or Float.
    int size;
};

// The printed rows' fields: the header's, the parameters', the row's own.
const Column columns[] = {
    {u"Cislo"_s, core::data::FieldType::String, 20},
    {u"Nazev"_s, core::data::FieldType::String, 100},
    {u"Ulice"_s, core::data::FieldType::String, 100},
    {u"PSC"_s, core::data::FieldType::String, 10},
    {u"Mesto"_s, core::data::FieldType::String, 100},
    {u"PlatebPodm"_s, core::data::FieldType::String, 50},
    {u"TxtPred"_s, core::data::FieldType::Memo, 0},
    {u"TxtPo"_s, core::data::FieldType::Memo, 0},
    {u"KdoVyst"_s, core::data::FieldType::String, 50},
    {u"telVyst1"_s, core::data::FieldType::String, 20},
    {u"telVyst2"_s, core::data::FieldType::String, 20},
    {u"DatVyst"_s, core::data::FieldType::DateTime, 0},
    {u"KdoPrezkum"_s, core::data::FieldType::String, 35},
    {u"tePrezkum1"_s, core::data::FieldType::String, 20},
    {u"tePrezkum2"_s, core::data::FieldType::String, 20},
    {u"KdyPrezkum"_s, core::data::FieldType::DateTime, 0},
    {u"CisZadanky"_s, core::data::FieldType::String, 20},
    {u"DatZadanky"_s, core::data::FieldType::DateTime, 0},
    {u"Kontakt"_s, core::data::FieldType::String, 200},
    {u"Objednatel"_s, core::data::FieldType::Memo, 0},
    {u"Provozovna"_s, core::data::FieldType::Memo, 0},
    {u"Kontakty"_s, core::data::FieldType::Memo, 0},
    {u"BankovniSpojeni"_s, core::data::FieldType::String, 200},
    {u"ZapisOR"_s, core::data::FieldType::String, 200},
    {u"MistoVykladky"_s, core::data::FieldType::Memo, 0},
    {u"Schval"_s, core::data::FieldType::String, 40},
    {u"Polozka"_s, core::data::FieldType::Integer, 0},
    {u"SpecDilu"_s, core::data::FieldType::Memo, 0},
    {u"Mnozstvi"_s, core::data::FieldType::Float, 0},
    {u"Jednotka"_s, core::data::FieldType::String, 10},
    {u"Termin"_s, core::data::FieldType::Date, 0},
    {u"Vyhotoveno"_s, core::data::FieldType::Date, 0},
    {u"Podpis"_s, core::data::FieldType::GraphicBlob, 0},
};

} // namespace

// The fill callback captures this before m_kind and m_partner are set, because the base is
// constructed first. It may therefore run only once construction has finished.
PartnerDocumentPrint::PartnerDocumentPrint(core::AppContext &context, Kind kind,
                                           std::optional<int> partner)
    : DocumentPrint(
        context, key(kind), [kind] { return PartnerDocumentPrint::layout(kind); },
        [this](core::data::MemDataset &rows, qint64 number) { fill(rows, number); })
    , m_kind(kind)
    , m_partner(partner)
{
}

// The report key names the stored layout of an installation, so changing one of these strings cuts
// existing layouts off from their document.
QString PartnerDocumentPrint::key(Kind kind)
{
    switch (kind) {
    case Kind::Order: return u"Objednavka"_s;
    case Kind::Enquiry: return u"Poptavka"_s;
    case Kind::TransportOut: return u"PruvOUT"_s;
    case Kind::TransportIn: return u"PruvIN"_s;
    }
    // Reached only with a value outside the enumeration; the result is then a null string.
    return {};
}

// Example: code "A10", name "Hřídel", supplier code "77" and supplier name "Shaft" give: A10
// Hřídel ("Váš kód : 77 Shaft"). With code "TXT1", name "Doprava" and no supplier code the result
// is just: Doprava.
QString PartnerDocumentPrint::rowText(const QString &material, const QString &name,
                                      const QString &supplierCode, const QString &supplierName)
{
    // The supplier's code decides alone: a supplier name without a code is dropped. The label is
    // looked up in the order's context for enquiries too.
    const QString suffix = supplierCode.isEmpty()
        ? QString()
        : u" (\""_s + QCoreApplication::translate("purchasing::TfrmObjednavky", "Váš kód : ")
            + supplierCode + u' ' + supplierName + u"\")"_s;
    // The prefix test ignores case, so "txt5" counts as a text row as well. A text row without a
    // name falls through and prints its code, so the line does not come out blank.
    if (material.toUpper().startsWith(u"TXT"_s) && !name.isEmpty())
        return name + suffix;
    return material + u' ' + name + suffix;
}

// The tests run by priority and the first match wins. An order in approval gets the "not approved"
// answer even if it is also rejected or cancelled, and in a series without approvers that answer
// is an empty mark.
QString PartnerDocumentPrint::approvalMark(const OrderState &order)
{
    const char *const context = "purchasing::TfrmObjednavky";
    if (order.inApproval || (!order.approved && !order.rejected))
        return order.seriesHasApprovers
            ? QCoreApplication::translate(context, "Objednávka není schválena!!!")
            : QString();
    if (order.rejected)
        return QCoreApplication::translate(context, "Objednávka je zamítnuta!!!");
    // Only an order that is approved, out of approval and not rejected gets this far, so the
    // cancelled flag is read for such orders alone.
    return order.cancelled ? QCoreApplication::translate(context, "STORNO!!!") : QString();
}

// Loads one document in three steps: the header with the partner, the purchasing parameters, then
// the lines, each line becoming one dataset row. A document without lines yields no rows, and its
// header values are then not stored anywhere.
void PartnerDocumentPrint::fill(core::data::MemDataset &rows, qint64 number)
{
    // The dataset's structure comes entirely from the column table and has to be declared before
    // open().
    for (const Column &column : columns)
        rows.declareField(column.name, column.type, column.size);
    rows.open();
    const bool order = m_kind != Kind::Enquiry;
    const core::db::Connection &connection = context().connection;
    // The order keeps its partner's address as written on it; the enquiry
    // shows the partner's own.
    const QString address = order ? u"h"_s : u"p"_s;
    // The column positions in this SELECT are read by number below: 0 to 17 go straight into the
    // header list, 18 and 19 are fax and mail, and 20 to 25, present for orders only, feed the
    // approval mark. Inserting a column shifts all that follow. The LEFT JOINs keep the document
    // printable when its partner or phase is not found.
    QSqlQuery header = connection.exec(
        u"SELECT "_s + (order ? u"h.PCisObj"_s : u"h.CisPopt"_s) + u", "_s + address + u".Nazev, "_s
            + address + u".Ulice, "_s + address + u".PSC, "_s + address
            + u".Mesto, h.PlatebPodm, h.TxtPred, h.TxtPo, h.KdoVyst, h.telVyst1, h.telVyst2, "
              "h.DatVyst, h.KdoPrezkum, h.tePrezkum1, h.tePrezkum2, h.KdyPrezkum, h.CisZadanky, "
              "h.DatZadanky, p.Fax, "_s
            + (order ? u"h.Mail"_s : u"p.Mail"_s)
            + (order
                   ? u", h.JeSchvRizeni, h.JeSchvaleno, h.JeZamitnuto, h.JeStorno, "
                     "f.NazevFazeRes, (SELECT COUNT(*) FROM PostSchObj s WHERE s.IDradyObj = "
                     "h.IDradyObj) FROM ObjH h LEFT JOIN FazeReseniObj f ON f.FazeRes = "
                     "h.FazeReseniObj LEFT JOIN Partneri p ON p.Kod = h.Partner WHERE h.CisObj = ?"_s
                   : u" FROM PoptH h LEFT JOIN Partneri p ON p.Kod = h.Partner "
                     "WHERE h.CisPopt = ?"_s),
        {number});
    // An unknown number leaves the dataset open but empty.
    if (!header.next())
        return;
    // Collects the values in the order of the column table: 18 from the query, 1 joined contact
    // line, 6 parameters and 1 mark make the 26 header fields. Index 8 is "KdoVyst", which the
    // signature lookup below relies on.
    QVariantList head;
    for (int i = 0; i < 18; ++i)
        head << header.value(i);
    // Fax and mail share the one field "Kontakt". Both labels are kept when the values are
    // missing, giving "Fax: , E-mail: ".
    head << QVariant(QCoreApplication::translate(formContext(m_kind), "Fax: ")
                     + header.value(18).toString() + u", "_s
                     + QCoreApplication::translate(formContext(m_kind), "E-mail: ")
                     + header.value(19).toString());
    QSqlQuery parameters =
        connection.exec(u"SELECT Objednatel, Provozovna, Kontakty, "
                        "BankovniSpojeni, ZapisOR, MistoVykladky FROM ObjParam"_s);
    // Only the first parameter row is used. Without one, six empty values are still added, so the
    // mark after them keeps its index 25.
    const bool haveParameters = parameters.next();
    for (int i = 0; i < 6; ++i)
        head << (haveParameters ? parameters.value(i) : QVariant());
    // Stays empty for an enquiry, whose query has no columns 20 to 25, but is appended all the
    // same to complete the list. Transport notes get the mark in their data too, though their
    // built-in layout has no element for it.
    QString mark;
    if (order)
        mark = approvalMark({.inApproval = header.value(20).toBool(),
                             .approved = header.value(21).toBool(),
                             .rejected = header.value(22).toBool(),
                             .cancelled = header.value(23).toBool()
                                 || header.value(24).toString().toUpper().contains(u"STORNO"_s),
                             .seriesHasApprovers = header.value(25).toInt() > 0});
    head << mark;
    // Ends the header query; its values can't be read after this, so anything needed from it must
    // already be in the list or the mark.
    header.finish();
    // The issuer-signature installation: the picture of the user whose name
    // the order gives as its issuer; none without such a user.
    const QByteArray signature = order
            && orders::isInstallation(ui::forms::dataModules(context()).get<core::modules::TDM>(),
                                      orders::Installation::IssuerSignature)
        ? orders::IssuerSignature::pictureOf(connection, head[8].toString())
        : QByteArray();

    // Lines come from the order's or the enquiry's row table; the seven selected columns have the
    // same names in both, so the loop below serves either.
    QString sql = u"SELECT KodMat, NazevMat, DodKod, DodNazev, Mnozstvi, Jednotka, Termin FROM "_s
        + (order ? u"ObjR WHERE CisObj = ?"_s : u"PoptR WHERE CisPopt = ?"_s);
    QVariantList values{number};
    // Without a partner all lines of the document print. The value is appended after the number
    // because the placeholders are bound in the order they stand in the SQL.
    if (m_partner) {
        sql += u" AND Partner = ?"_s;
        values << *m_partner;
    }
    QSqlQuery lines = connection.exec(sql + u" ORDER BY Por"_s, values);
    // Numbers the printed lines from 1 without gaps, independent of the stored order: lines with
    // Por 10, 20 and 40 print as 1, 2 and 3. Under a partner filter the count covers that
    // partner's lines only.
    int position = 0;
    while (lines.next()) {
        rows.append();
        for (int i = 0; i < head.size(); ++i)
            rows.field(columns[i].name) = head[i];
        rows.field(u"Polozka"_s) = ++position;
        // The supplier's code is trimmed first, so a code of blanks counts as none and adds no
        // bracketed text.
        rows.field(u"SpecDilu"_s) =
            rowText(lines.value(0).toString(), lines.value(1).toString(),
                    lines.value(2).toString().trimmed(), lines.value(3).toString());
        rows.field(u"Mnozstvi"_s) = lines.value(4);
        rows.field(u"Jednotka"_s) = lines.value(5);
        rows.field(u"Termin"_s) = lines.value(6);
        // The day of printing from the application's clock, not the date of issue, which is in
        // "DatVyst".
        rows.field(u"Vyhotoveno"_s) = context().clock.today();
        // Without a picture the field is left unset instead of storing an empty one.
        if (!signature.isEmpty())
            rows.field(u"Podpis"_s).setValue(signature);
        rows.post();
    }
}

// Builds the page for an order or an enquiry, which differ in their texts, translation context and
// signature image, and passes the transport kinds on to transportLayout().
reporting::ReportLayout PartnerDocumentPrint::layout(Kind kind)
{
    if (kind == Kind::TransportOut || kind == Kind::TransportIn)
        return transportLayout(kind);
    const char *const context = formContext(kind);
    // Elements given nullptr as text are named after the dataset field they show; those with a
    // text are captions. The context is bound here so that each entry below stays short.
    const auto at = [context](const QString &name, const char *text, const QRectF &rect,
                              bool bold = false) {
        return printElement(context, name, text, rect, bold);
    };
    // For fields that may run over several lines, hence the top alignment. The "mem" prefix
    // applies to the element's name, while the field keeps its plain name.
    const auto memo = [](const QString &name, const QRectF &rect) {
        reporting::ReportElement e;
        e.kind = reporting::ElementKind::Memo;
        e.name = u"mem"_s + name;
        e.field = name;
        e.rect = rect;
        e.alignment = Qt::AlignLeft | Qt::AlignTop;
        return e;
    };
    const bool order = kind == Kind::Order;
    // The layout names given here repeat what key() returns for these two kinds; a change to one
    // needs the other.
    reporting::ReportLayout layout =
        documentLayout(order ? u"Objednavka"_s : u"Poptavka"_s,
                       QCoreApplication::translate(context, order ? "Objednávka" : "Poptávka"),
                       u"Cislo"_s, u"Doklad"_s);
    // Refers to the first group inside the layout, so the bands are filled in place.
    // documentLayout() has to supply that group.
    reporting::ReportGroup &document = layout.groups.front();
    reporting::ReportBand &head = document.header;
    // Has to cover the lowest element: the column captions start at 104 and are 5 high, so they
    // end at 109.
    head.height = 112;
    head.elements = {
        memo(u"Objednatel"_s, QRectF(0, 0, 95, 14)),
        memo(u"Provozovna"_s, QRectF(0, 15, 95, 10)),
        memo(u"Kontakty"_s, QRectF(0, 26, 95, 10)),
        at(u"Nadpis"_s, order ? "OBJEDNÁVKA" : "POPTÁVKA", QRectF(100, 0, 55, 8), true),
        at(u"Cislo"_s, nullptr, QRectF(157, 0, 40, 8), true),
        at(u"Adresa"_s, "ADRESA DODAVATELE", QRectF(100, 12, 97, 5), true),
        at(u"Nazev"_s, nullptr, QRectF(100, 18, 97, 5)),
        at(u"Ulice"_s, nullptr, QRectF(100, 23, 97, 5)),
        at(u"PSC"_s, nullptr, QRectF(100, 28, 20, 5)),
        at(u"Mesto"_s, nullptr, QRectF(121, 28, 76, 5)),
        at(u"Kontakt"_s, nullptr, QRectF(100, 34, 97, 5)),
        at(u"Podminky"_s, "PLATEBNÍ PODMÍNKY", QRectF(0, 40, 60, 5), true),
        at(u"PlatebPodm"_s, nullptr, QRectF(62, 40, 135, 5)),
        at(u"Banka"_s, "Bankovní spojení:", QRectF(0, 46, 40, 5)),
        at(u"BankovniSpojeni"_s, nullptr, QRectF(42, 46, 155, 5)),
        at(u"ZapisOR"_s, nullptr, QRectF(0, 52, 197, 5)),
        memo(u"TxtPred"_s, QRectF(0, 58, 197, 30)),
        at(u"Schval"_s, nullptr, QRectF(0, 90, 197, 6), true),
        at(u"Polozka"_s + u"Nadpis"_s, "Položka č.", QRectF(0, 104, 20, 5), true),
        at(u"SpecDilu"_s + u"Nadpis"_s, "Specifikace dílu - materiálu", QRectF(21, 104, 100, 5),
           true),
        at(u"Mnozstvi"_s + u"Nadpis"_s, "Množství", QRectF(122, 104, 22, 5), true),
        at(u"Jednotka"_s + u"Nadpis"_s, "Měrná jednotka", QRectF(145, 104, 25, 5), true),
        at(u"Termin"_s + u"Nadpis"_s, "Požadovaný termín", QRectF(171, 104, 26, 5), true),
    };
    reporting::ReportBand &foot = document.footer;
    // The text after the rows ends lowest, at 44 + 24 = 68, and so fits the band.
    foot.height = 70;
    foot.elements = {
        at(u"Vystavil"_s, "Vystavil:", QRectF(0, 4, 25, 5)),
        at(u"KdoVyst"_s, nullptr, QRectF(26, 4, 60, 5)),
        at(u"telVyst1"_s, nullptr, QRectF(87, 4, 35, 5)),
        at(u"telVyst2"_s, nullptr, QRectF(123, 4, 35, 5)),
        at(u"DatVyst"_s, nullptr, QRectF(159, 4, 38, 5)),
        at(u"Prezkoumal"_s, "Přezkoumal:", QRectF(0, 10, 25, 5)),
        at(u"KdoPrezkum"_s, nullptr, QRectF(26, 10, 60, 5)),
        at(u"tePrezkum1"_s, nullptr, QRectF(87, 10, 35, 5)),
        at(u"tePrezkum2"_s, nullptr, QRectF(123, 10, 35, 5)),
        at(u"KdyPrezkum"_s, nullptr, QRectF(159, 10, 38, 5)),
        at(u"Poznamka"_s, "POZNÁMKA :", QRectF(0, 17, 30, 5), true),
        memo(u"MistoVykladky"_s, QRectF(31, 17, 166, 10)),
        at(u"Zadanka"_s, "Číslo žádanky:", QRectF(0, 28, 30, 5)),
        at(u"CisZadanky"_s, nullptr, QRectF(31, 28, 40, 5)),
        at(u"ZeDne"_s, "Ze dne:", QRectF(75, 28, 20, 5)),
        at(u"DatZadanky"_s, nullptr, QRectF(96, 28, 40, 5)),
        at(u"Razitko"_s, "Razítko a podpis objednatele", QRectF(130, 36, 67, 5)),
        memo(u"TxtPo"_s, QRectF(0, 44, 197, 24)),
    };
    if (order) {
        // The issuer's signature beside "Vystavil:", where the installation gives one.
        reporting::ReportElement signature;
        // An image element bound to "Podpis". It is part of each order's layout, and fill()
        // decides per document whether there is a picture to show.
        signature.kind = reporting::ElementKind::Image;
        signature.name = u"imgPodpis"_s;
        signature.field = u"Podpis"_s;
        signature.rect = QRectF(87, 28, 40, 15);
        foot.elements.push_back(signature);
    }
    // Each line is 6 high and its elements end at 5.5. Their left edges and widths repeat those of
    // the header's captions (0, 21, 122, 145, 171), so moving a column means changing both bands.
    layout.detail.height = 6;
    reporting::ReportElement quantity = at(u"Mnozstvi"_s, nullptr, QRectF(122, 0.5, 22, 5));
    quantity.alignment = Qt::AlignRight | Qt::AlignVCenter;
    layout.detail.elements = {
        at(u"Polozka"_s, nullptr, QRectF(0, 0.5, 20, 5)),
        at(u"SpecDilu"_s, nullptr, QRectF(21, 0.5, 100, 5)),
        quantity,
        at(u"Jednotka"_s, nullptr, QRectF(145, 0.5, 25, 5)),
        at(u"Termin"_s, nullptr, QRectF(171, 0.5, 26, 5)),
    };
    return layout;
}

// The page for both transport notes. It reads the same dataset as the order's page but binds fewer
// fields: no payment terms, texts, reviewer or signature.
reporting::ReportLayout PartnerDocumentPrint::transportLayout(Kind kind)
{
    const char *const context = "purchasing::TfrmObjednavky";
    const auto at = [context](const QString &name, const char *text, const QRectF &rect,
                              bool bold = false) {
        return printElement(context, name, text, rect, bold);
    };
    const bool toRepair = kind == Kind::TransportOut;
    // Holds the untranslated source text because it is used twice: translated as the report's
    // title and handed with its context to printElement() as the heading.
    const char *title = toRepair
        ? QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Průvodka k odvozu zařízení do opravy")
        : QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Průvodka k převzetí zařízení z opravy");
    reporting::ReportLayout layout = documentLayout(
        key(kind), QCoreApplication::translate(context, title), u"Cislo"_s, u"Pruvodka"_s);
    reporting::ReportBand &head = layout.groups.front().header;
    // The captions of the line table end at 68 + 5 = 73, inside the band.
    head.height = 76;
    head.elements = {
        at(u"Nadpis"_s, title, QRectF(0, 0, 130, 8), true),
        at(u"CisloNadpis"_s, "číslo :", QRectF(132, 0, 20, 8)),
        at(u"Cislo"_s, nullptr, QRectF(153, 0, 44, 8), true),
        at(u"VyhotovenoNadpis"_s, "Vyhotoveno :", QRectF(132, 9, 25, 5)),
        at(u"Vyhotoveno"_s, nullptr, QRectF(158, 9, 39, 5)),
        at(u"Adresa"_s, "ADRESA FIRMY", QRectF(0, 12, 97, 5), true),
        at(u"Nazev"_s, nullptr, QRectF(0, 18, 97, 5)),
        at(u"Ulice"_s, nullptr, QRectF(0, 23, 97, 5)),
        at(u"PSC"_s, nullptr, QRectF(0, 28, 20, 5)),
        at(u"Mesto"_s, nullptr, QRectF(21, 28, 76, 5)),
        at(u"Vyrizuje"_s, "Vyřizuje / linka", QRectF(100, 18, 30, 5)),
        at(u"KdoVyst"_s, nullptr, QRectF(131, 18, 66, 5)),
        at(u"Telefon"_s, "tel.:", QRectF(100, 23, 30, 5)),
        at(u"telVyst1"_s, nullptr, QRectF(131, 23, 66, 5)),
        toRepair ? at(u"Veta"_s, "Zasíláme do opravy následující zboží podle objednávky č. ",
                      QRectF(0, 40, 110, 5))
                 : at(u"Veta"_s,
                      "Zplnomocňuji doručitele tohoto dokladu, aby u Vás převzal následující "
                      "zboží :",
                      QRectF(0, 40, 197, 5)),
        at(u"Polozka"_s + u"Nadpis"_s, "Položka č.", QRectF(0, 68, 20, 5), true),
        at(u"SpecDilu"_s + u"Nadpis"_s, "Specifikace dílu - materiálu", QRectF(21, 68, 120, 5),
           true),
        at(u"Mnozstvi"_s + u"Nadpis"_s, "Množství", QRectF(142, 68, 25, 5), true),
        at(u"Jednotka"_s + u"Nadpis"_s, "Měrná jednotka", QRectF(168, 68, 29, 5), true),
    };
    if (toRepair) {
        // The sentence ends in the order's number.
        head.elements.push_back(at(u"CisloVeta"_s, nullptr, QRectF(111, 40, 60, 5)));
        // The element's own name is no dataset field, as "Cislo" already names the number in the
        // heading, so the binding is set by hand. It starts at 111, just right of the sentence,
        // which is 110 wide in this variant; the other variant's sentence takes the full 197.
        head.elements.back().field = u"Cislo"_s;
    }
    reporting::ReportBand &foot = layout.groups.front().footer;
    foot.height = 44;
    // The four captions on the left have no field beside them: date, weight, dimensions and
    // account are not filled from the dataset.
    foot.elements = {
        at(u"Odber"_s, "Požadovaný termín odběru :", QRectF(0, 4, 60, 5)),
        at(u"Hmotnost"_s, "Hmotnost :", QRectF(0, 10, 60, 5)),
        at(u"Rozmery"_s, "Rozměry :", QRectF(0, 16, 60, 5)),
        at(u"Ucet"_s, "Účtujte k tíži NS :", QRectF(0, 22, 60, 5)),
        at(u"ObjednatelNadpis"_s, "Objednatel :", QRectF(100, 4, 30, 5)),
        at(u"Objednatel"_s, nullptr, QRectF(131, 4, 66, 5)),
        at(u"Kontakty"_s, nullptr, QRectF(100, 10, 97, 5)),
    };
    layout.detail.height = 6;
    // Made apart from the list so that its alignment can be changed: quantities line up on the
    // right, under a caption of the same left edge and width (142, 25).
    reporting::ReportElement quantity = at(u"Mnozstvi"_s, nullptr, QRectF(142, 0.5, 25, 5));
    quantity.alignment = Qt::AlignRight | Qt::AlignVCenter;
    layout.detail.elements = {
        at(u"Polozka"_s, nullptr, QRectF(0, 0.5, 20, 5)),
        at(u"SpecDilu"_s, nullptr, QRectF(21, 0.5, 120, 5)),
        quantity,
        at(u"Jednotka"_s, nullptr, QRectF(168, 0.5, 29, 5)),
    };
    return layout;
}

} // namespace purchasing
