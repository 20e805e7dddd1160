/*
 * Builds the layouts of the permit and the work order in code, as bands filled with positioned
 * elements. Small helpers make one element each, heading() makes the top line both prints share,
 * and table() makes a subreport from a list of columns. tables() puts the three subreports
 * together anew on each call; permit() hangs them under its detail band, workOrder() under its
 * title band. Nothing is read from the database here: elements and subreports only name the fields
 * and sources that the print has to supply.
 */
#include "failures/permits/PermitPrintLayouts.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using reporting::ElementKind;
using reporting::ReportElement;
using reporting::ReportLayout;

namespace failures::permits {

namespace {

constexpr double pageMargin = 3.5; // mm
// The least height of a text element, and the height of a table row unless the caller gives
// another.
constexpr double rowHeight = 5;

ReportElement element(ElementKind kind, const QString &name, double x, double y, double width,
                      double height = rowHeight)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = QRectF(x, y, width, height);
    return e;
}

// A label's text or a field's value in a font of this size.
ReportElement text(ElementKind kind, const QString &name, const QString &textOrField, double x,
                   double y, double width, double pointSize, bool bold)
{
    // Height grows with the font but never falls below a row: 9 pt gives 4.5 and so becomes 5, 16
    // pt gives 8.
    ReportElement e = element(kind, name, x, y, width, std::max(rowHeight, pointSize * 0.5));
    (kind == ElementKind::Label ? e.text : e.field) = textOrField;
    e.font.pointSize = pointSize;
    e.font.bold = bold;
    return e;
}

ReportElement label(const QString &name, const QString &caption, double x, double y, double width,
                    double pointSize = 9, bool bold = false)
{
    return text(ElementKind::Label, name, caption, x, y, width, pointSize, bold);
}

ReportElement field(const QString &name, const QString &fieldName, double x, double y, double width,
                    double pointSize = 9, bool bold = false)
{
    return text(ElementKind::Field, name, fieldName, x, y, width, pointSize, bold);
}

ReportElement printDate(const QString &name, const QString &format, double x, double y,
                        double width)
{
    ReportElement e = element(ElementKind::Variable, name, x, y, width);
    e.variable = reporting::VariableKind::PrintDate;
    e.displayFormat = format;
    return e;
}

ReportElement underline(const QString &name, double y, double width)
{
    // Starts at the left edge with no height, so the width alone gives the line's length.
    return element(ElementKind::Line, name, 0, y, width, 0);
}

// The permit's number with its heading and the unfixed label beside it.
std::vector<ReportElement> heading(const QString &title, const QString &unfixedLabel)
{
    // Always part of the layout; the caller picks its name so that the print can find it and show
    // or hide it. A free function has no tr(), so the context is spelled out.
    ReportElement unfixed =
        label(unfixedLabel, QCoreApplication::translate("failures::TfrmPovolenky", "nefixováno!"),
              110, 0, 90, 16, true);
    unfixed.color = Qt::red;
    // Set against the number whatever the heading's length.
    ReportElement caption = label(u"lblTitulek"_s, title, 0, 0, 75, 16, true);
    // The caption's box ends at 75 and the number starts at 76, which leaves a gap of 1.
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return {caption, field(u"ppDBCisPovolenky"_s, u"CisPovolenky"_s, 76, 0, 30, 16, true), unfixed};
}

// A table: its caption (when given), the column titles and one row per record.
struct Column
{
    QString title;
    QString field; // empty: a column left to write in by hand
    double width;
    ElementKind kind = ElementKind::Field;
};

// Titles, caption and underline go into the subreport's title band, the values into its detail
// band, which repeats for each record. Element names are built from the source, so the three
// tables don't clash within one print.
std::shared_ptr<reporting::SubreportSpec> table(const QString &source, const QString &caption,
                                                const std::vector<Column> &columns,
                                                double detailHeight = rowHeight)
{
    auto sub = std::make_shared<reporting::SubreportSpec>();
    sub->source = source;
    // Rows are matched to the permit by this column, so a source's query must select CisPovolenky
    // even though no table shows it.
    sub->masterFields = u"CisPovolenky"_s;
    sub->detailFields = u"CisPovolenky"_s;
    sub->printWhenEmpty = true; // the form's tables show even without rows
    sub->layout = std::make_shared<ReportLayout>();
    ReportLayout &l = *sub->layout;
    l.title.name = u"ppTitle"_s + source;
    l.detail.name = u"ppDetail"_s + source;
    // Top of the column titles: 3 without a caption, 10 with one. The band height below follows
    // from it, 9.5 or 16.5.
    double top = 3;
    if (!caption.isEmpty()) {
        l.title.elements.push_back(label(u"ppl"_s + source, caption, 0, top, 80, 10, true));
        top += 7;
    }
    // Left edge of the current column. Widths of 26, 56 and 30 put the columns at 0, 26 and 82,
    // and each element is 1 narrower than its column to keep a gap.
    double x = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column &c = columns[i];
        // Numbered from 1 by position. A column without a field still uses up its number and its
        // width, so inserting a column renames those to its right.
        const QString suffix = source + QString::number(i + 1);
        l.title.elements.push_back(
            label(u"pplSloupec"_s + suffix, c.title, x, top, c.width - 1, 8));
        if (!c.field.isEmpty()) {
            ReportElement value =
                element(c.kind, u"ppDB"_s + suffix, x, 0, c.width - 1,
                        c.kind == ElementKind::QrCode ? detailHeight - 1 : rowHeight);
            // The code has to be square: a detail height of 11 makes it 10 by 10, whatever the
            // column's width.
            if (c.kind == ElementKind::QrCode)
                value.rect.setWidth(value.rect.height());
            value.field = c.field;
            l.detail.elements.push_back(value);
        }
        x += c.width;
    }
    // x now holds the sum of the widths, so the line spans the whole table, 201 for the reports.
    // The band ends 1 below the line.
    l.title.elements.push_back(underline(u"ln"_s + source, top + rowHeight + 0.5, x));
    l.title.height = top + rowHeight + 1.5;
    l.detail.height = detailHeight;
    return sub;
}

} // namespace

std::vector<std::shared_ptr<reporting::SubreportSpec>> PermitPrintLayouts::tables()
{
    // The order here is the order of printing. The reports' table has no caption, and its rows are
    // 11 high to give the QR code room; the other two keep the default height.
    return {table(u"PovolenkaHlas"_s, {},
                  {{tr("číslo hlášení"), u"PorHlas"_s, 26},
                   {tr("Popis práce "), u"ZkratkaHlas"_s, 56},
                   {tr("Evid. číslo aparátu"), u"EvidCislo"_s, 30},
                   {tr("Název aparátu"), u"Nazev"_s, 45},
                   {tr("Čárový kód hlášení"), u"PorHlas"_s, 30, ElementKind::QrCode},
                   {tr("příloha"), {}, 14}},
                  11),
            table(u"PovolenkaHlasPrac"_s, tr("Práci provádí :"),
                  {{tr("Jméno"), u"CeleJmenoCalc"_s, 70},
                   {tr("Osobní číslo"), u"OsobniCislo"_s, 30},
                   {tr("Profese"), u"KodProfsCalc"_s, 30}}),
            table(u"PovolenkaHlasPartneri"_s, tr("Partneřií :"),
                  {{tr("Název"), u"NazevCalc"_s, 90},
                   {tr("Kód"), u"Dodavatel"_s, 20},
                   {tr("počet pracovníků"), u"PocPrac"_s, 30}})};
}

ReportLayout PermitPrintLayouts::permit(const QString &key, const QString &unfixedLabel)
{
    ReportLayout l;
    l.name = key;
    l.caption = tr("Povolenka");
    // Margins come before printableHeight() is asked, because the height left for printing depends
    // on them.
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = pageMargin;
    const double page = l.page.printableHeight();

    // The first page of the paper form.
    l.title.name = u"ppTitleBand1"_s;
    // A title as high as the printable page pushes the detail band onto the second page.
    l.title.height = page;
    // This assignment replaces the element list, so it has to come before the loop that appends
    // the rest.
    l.title.elements = heading(tr("Povolenka č."), unfixedLabel);
    for (ReportElement e :
         {label(u"pplVystavil"_s, tr("Vystavil :"), 0, 14, 30),
          field(u"ppDBCeleJmeno"_s, u"CELEJMENO"_s, 31, 14, 80),
          label(u"pplDne"_s, tr("Dne :"), 120, 14, 15), printDate(u"ppDatum1"_s, {}, 136, 14, 30),
          label(u"pplPlati"_s, tr("Platí dne :"), 0, 21, 30),
          printDate(u"ppDatum2"_s, u"dd.mm."_s, 31, 21, 14),
          printDate(u"ppDatum3"_s, u"yyyy"_s, 45, 21, 14),
          label(u"pplPopis"_s, tr("Popis práce :"), 0, 28, 30),
          label(u"pplViz"_s, tr("viz příloha"), 31, 28, 60)})
        l.title.elements.push_back(e);

    // Its second page, stretched over the sheet, with the tables after it.
    l.detail.name = u"ppDetailBand1"_s;
    // Again a full page, so the tables that hang on this band start after the second page.
    l.detail.height = page;
    l.detail.elements = {label(u"pplStrana2"_s, tr("Povolenka č."), 0, 0, 25),
                         field(u"ppDBCisPovolenky2"_s, u"CisPovolenky"_s, 26, 0, 30)};
    l.detail.subreports = tables();
    return l;
}

ReportLayout PermitPrintLayouts::workOrder(const QString &key, const QString &unfixedLabel)
{
    ReportLayout l;
    l.name = key;
    l.caption = tr("Pracovní příkaz .");
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = pageMargin;
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 10;
    l.title.elements = heading(tr("Pracovní příkaz ."), unfixedLabel);
    // On the title band, since this print has no detail content of its own; the heading's 8 fits
    // within the band's 10.
    l.title.subreports = tables();
    return l;
}

} // namespace failures::permits
