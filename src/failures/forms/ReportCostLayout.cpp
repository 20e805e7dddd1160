/*
 * Builds the cost report's layout from the built-in layout of the failure report by giving its
 * detail band three subreports, one per data source. table() makes each of them: a title band with
 * the caption and column titles, and a detail band with one field per column, their rectangles
 * coming from cell(). Columns are placed from left to right by their widths alone.
 */
#include "failures/forms/ReportCostLayout.h"

#include "failures/notify/ReportPdf.h"

using namespace Qt::StringLiterals;

namespace failures {

namespace {

constexpr double rowHeight = 5;

// The width is the full step to the next column; the printed cell is one unit narrower, which
// leaves a gap. An empty format sets no display format.
struct Column
{
    QString title;
    QString field;
    double width;
    QString format = {};
};

reporting::ReportElement cell(reporting::ElementKind kind, const QString &name, double x, double y,
                              double width)
{
    reporting::ReportElement element;
    element.kind = kind;
    element.name = name;
    element.rect = QRectF(x, y, width, rowHeight);
    return element;
}

// A table of a source's rows: caption, column titles, a row per record.
std::shared_ptr<reporting::SubreportSpec> table(const QString &source, const QString &caption,
                                                const std::vector<Column> &columns)
{
    auto sub = std::make_shared<reporting::SubreportSpec>();
    sub->source = source;
    sub->printWhenEmpty = true;
    sub->layout = std::make_shared<reporting::ReportLayout>();
    reporting::ReportLayout &l = *sub->layout;
    // Names include the source to keep the tables' elements apart, such as fldHlasPracHodiny for
    // the workers' hours.
    l.title.name = u"Title"_s + source;
    l.detail.name = u"Detail"_s + source;
    reporting::ReportElement heading =
        cell(reporting::ElementKind::Label, u"lbl"_s + source, 0, 3, 100);
    heading.text = caption;
    heading.font.bold = true;
    l.title.elements.push_back(heading);
    // For the workers, widths 25, 45, 35 and 20 put the columns at 0, 25, 70 and 105, and the last
    // cell is 19 wide.
    double x = 0;
    for (const Column &c : columns) {
        reporting::ReportElement title =
            cell(reporting::ElementKind::Label, u"lbl"_s + source + c.field, x, 3 + rowHeight,
                 c.width - 1);
        title.text = c.title;
        l.title.elements.push_back(title);
        reporting::ReportElement value =
            cell(reporting::ElementKind::Field, u"fld"_s + source + c.field, x, 0, c.width - 1);
        value.field = c.field;
        value.displayFormat = c.format;
        l.detail.elements.push_back(value);
        x += c.width;
    }
    // The caption takes 3 to 8 and the column titles 8 to 13; one unit below them makes the height
    // 14.
    l.title.height = 3 + 2 * rowHeight + 1;
    l.detail.height = rowHeight;
    return sub;
}

} // namespace

reporting::ReportLayout ReportCostLayout::builtIn()
{
    reporting::ReportLayout layout = notify::ReportPdf::builtInLayout();
    layout.name = key;
    layout.caption = tr("Hlášení poruchy - náklady");
    // The title is found by its element name; if the base layout has none, only the caption
    // changes.
    if (reporting::ReportElement *title = layout.element(u"lblTitulek"_s))
        title->text = layout.caption;
    // The assignment replaces any subreports the base detail band brought along.
    layout.detail.subreports = {
        table(workers, tr("Pracovníci"),
              {{tr("Osobní č."), u"OsobniCislo"_s, 25},
               {tr("Příjmení"), u"PrijmeniCalc"_s, 45},
               {tr("Jméno"), u"JmenoCalc"_s, 35},
               {tr("Hodiny"), u"Hodiny"_s, 20, u"0.00"_s}}),
        table(material, tr("Materiál"),
              {{tr("Kód materiálu"), u"KodMat"_s, 35},
               {tr("Název"), u"NazevMatCalc"_s, 70},
               {tr("Množství"), u"Mnozstvi"_s, 20},
               {tr("MJ"), u"JednotkaCalc"_s, 15},
               {tr("Cena celkem"), u"CenaCelkemCalc"_s, 30}}),
        table(invoices, tr("Externí faktury"),
              {{tr("Číslo faktury"), u"ICF"_s, 40},
               {tr("Datum"), u"Datum"_s, 30, u"dd.MM.yyyy"_s},
               {tr("Částka"), u"Castka"_s, 30}}),
    };
    return layout;
}

} // namespace failures
