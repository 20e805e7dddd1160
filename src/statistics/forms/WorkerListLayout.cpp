/*
 * Describes the built-in print layout of a worker's list: outer columns, a nested report of the
 * day's time rows, a period line in the title and a summary band. builtIn starts from the generic
 * list layout and then adds to its title and replaces its summary, while dayRowsReport assembles
 * the nested layout by hand. The small helpers fix row height, alignment and font so the bands
 * look alike. Texts filled in during printing are found by element name, so the names are part of
 * the contract with the printing code.
 */
#include "statistics/forms/WorkerListLayout.h"

#include "reporting/engine/ListLayout.h"

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;

constexpr double rowHeight = 5;
// Shared by the number columns and their sums, so that the figures line up at the right edge.
const auto right = Qt::AlignRight | Qt::AlignVCenter;

// Every element gets the height of one row; callers choose just the position and the width.
ReportElement element(ElementKind kind, const QString &name, double x, double y, double width,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = QRectF(x, y, width, rowHeight);
    e.alignment = alignment;
    return e;
}

ReportElement label(const QString &name, const QString &text, double x, double y, double width,
                    bool bold = false)
{
    ReportElement e = element(ElementKind::Label, name, x, y, width);
    e.text = text;
    e.font.bold = bold;
    return e;
}

// Sums sit 0.5 below the top of their band, level with the labels placed beside them.
ReportElement sum(const QString &name, const QString &field, double x, double width,
                  const QString &format)
{
    ReportElement e = element(ElementKind::Aggregate, name, x, 0.5, width, right);
    e.field = field;
    e.aggregate = reporting::AggregateKind::Sum;
    e.displayFormat = format;
    e.font.bold = true;
    return e;
}

// One entry describes a column of the nested report; its title, its value and, for some fields,
// its sum are all made from it and so share position and width.
struct Column
{
    QString field;
    QString title;
    double width;
    QString format = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The time rows of the line's day, indented under it.
std::shared_ptr<reporting::SubreportSpec> dayRowsReport()
{
    auto sub = std::make_shared<reporting::SubreportSpec>();
    sub->source = WorkerListLayout::dayRows;
    sub->masterFields = u"Datum"_s;
    sub->detailFields = u"Datum"_s;
    sub->layout = std::make_shared<reporting::ReportLayout>();
    // A reference into the shared layout: the changes below land in the report that is returned.
    reporting::ReportLayout &l = *sub->layout;
    l.title.name = u"TitleDen"_s;
    l.detail.name = u"DetailDen"_s;
    l.summary.name = u"SummaryDen"_s;
    const std::vector<Column> columns{
        {u"IDstroje"_s, WorkerListLayout::tr("Evid.č."), 25},
        {u"NazevLookUp"_s, WorkerListLayout::tr("Název"), 50},
        {u"IDprof"_s, WorkerListLayout::tr("Druh údržby"), 25},
        {u"StredLookUp"_s, WorkerListLayout::tr("Středisko"), 20},
        {u"Hodiny"_s, WorkerListLayout::tr("Hodin"), 20, u"0.00"_s, right},
        {u"IntNaklCalc"_s, WorkerListLayout::tr("Int.náklady"), 25, u"0.00"_s, right},
    };
    // Starts 10 in from the left to indent the rows. The widths add up to 165, so the last column
    // ends at 175; a wider column pushes all those after it to the right.
    double x = 10;
    for (const Column &c : columns) {
        // One unit of the column's width is left free as a gap to the next column. The "Den" in
        // the element names keeps them apart from the outer list's, so fldDenHodiny is not matched
        // by fldHodiny in blankWhenZero.
        ReportElement title = label(u"lblDen"_s + c.field, c.title, x, 0, c.width - 1);
        title.alignment = c.alignment;
        title.font.italic = true;
        l.title.elements.push_back(title);
        ReportElement value =
            element(ElementKind::Field, u"fldDen"_s + c.field, x, 0, c.width - 1, c.alignment);
        value.field = c.field;
        value.displayFormat = c.format;
        l.detail.elements.push_back(value);
        // Only hours and internal cost are summed. The word for the total goes under the cost
        // centre, the column just left of the hours: it starts at 110 and the hours at 130.
        if (c.field == u"Hodiny" || c.field == u"IntNaklCalc")
            l.summary.elements.push_back(
                sum(u"sumDen"_s + c.field, c.field, x, c.width - 1, c.format));
        else if (c.field == u"StredLookUp")
            l.summary.elements.push_back(
                label(u"lblDenCelkem"_s, WorkerListLayout::tr("celkem"), x, 0.5, c.width - 1));
        // Must come last in the loop, since title, value and sum of a column all use the same x.
        x += c.width;
    }
    l.title.height = rowHeight + 0.5;
    l.detail.height = rowHeight;
    l.summary.height = rowHeight + 2;
    return sub;
}

} // namespace

// The elements here are placed by hand in the units of the layout, so a changed width or height
// has to be carried over to the neighbours.
reporting::ReportLayout WorkerListLayout::builtIn()
{
    reporting::ReportLayout layout =
        reporting::ListLayout::build(key, tr("Seznam"),
                                     {{u"CalcDen"_s, QString(), 10, {}},
                                      {u"Datum"_s, tr("Datum"), 25, u"dd.MM.yyyy"_s},
                                      {u"Tyden"_s, tr("Týden"), 25, {}},
                                      {u"Mesic"_s, tr("Měsíc"), 25, {}},
                                      {u"Hodiny"_s, tr("Hodiny"), 25, u"0.00"_s, right},
                                      {u"PocAkci"_s, tr("Počet akcí"), 25, {}, right}});
    // The nested report hangs on the detail band, so it follows each line; its link by Datum
    // decides which rows appear there.
    layout.detail.subreports = {dayRowsReport()};
    // Placed before the title grows, overlapping the old band by 1. For a title 12 high the line
    // covers 11 to 16 and the band becomes 18, which leaves 2 free. Its text is empty here because
    // the period is known only when printing.
    ReportElement period =
        label(periodLine, {}, 0, layout.title.height - 1, layout.page.printableWidth());
    period.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    period.font.pointSize = 11;
    period.font.bold = true;
    layout.title.elements.push_back(period);
    layout.title.height += rowHeight + 1;

    reporting::ReportBand &summary = layout.summary;
    summary.name = u"Summary"_s;
    summary.height = rowHeight + 2;
    // Replaces whatever the generic layout put in the summary. Each label ends where its figure
    // starts: hours 20 to 35 and then 35 to 55, actions 60 to 72 and then 72 to 87.
    summary.elements = {
        label(u"lblCelkem"_s, tr("celkem"), 0, 0.5, 20, true),
        label(u"lblHodin"_s, tr("hodin:"), 20, 0.5, 15, true),
        sum(u"sumHodiny"_s, u"Hodiny"_s, 35, 20, u"0.00"_s),
        label(u"lblAkci"_s, tr("akcí:"), 60, 0.5, 12, true),
        sum(u"sumPocAkci"_s, u"PocAkci"_s, 72, 15, {}),
        label(u"lblIntNaklady"_s, tr("int.náklady:"), 95, 0.5, 25, true),
    };
    // None of the outer columns holds the internal cost, so this total is no aggregate like the
    // two sums before it. It is a callback variable whose value has to be supplied under the name
    // internalCost.
    ReportElement cost = element(ElementKind::Variable, internalCost, 120, 0.5, 25, right);
    cost.variable = reporting::VariableKind::Callback;
    cost.displayFormat = u"0.00"_s;
    cost.font.bold = true;
    summary.elements.push_back(cost);
    return layout;
}

} // namespace statistics
