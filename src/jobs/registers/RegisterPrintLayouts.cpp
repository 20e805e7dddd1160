/*
 * Builds the print layouts of four registers. Three of them hand a table of columns to
 * ListLayout::build(), and the material layout then adds a sum per code and a row count. The work
 * reports are laid out by hand: headings, values and sums each walk workReportColumns() and add up
 * the widths in the same way, which keeps the three aligned. Positions and sizes are in
 * millimetres.
 */
#include "jobs/registers/RegisterPrintLayouts.h"

#include "reporting/engine/ListLayout.h"

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;

const QString hoursFormat = u"0.00"_s;
// Shared by the group and by the sums that restart with it, which refer to it by name.
const QString workerGroup = u"grpOsobniCislo"_s;

constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// The work reports' columns: heading, field and width (mm); the hours right.
struct Column
{
    QString heading;
    QString field;
    double width;
    bool hours = false;
};

// The widths add up to 263 mm. Each column starts where the widths before it end, so Hodin begins
// at 22 + 18 = 40, and widening one column shifts all those to its right.
std::vector<Column> workReportColumns()
{
    return {{RegisterPrintLayouts::tr("Datum"), u"Datum"_s, 22},
            {RegisterPrintLayouts::tr("Osobní č."), u"OsobniCislo"_s, 18},
            {RegisterPrintLayouts::tr("Hodin"), u"Hodin"_s, 18, true},
            {RegisterPrintLayouts::tr("PlanHodin"), u"PlanHodin"_s, 20, true},
            {RegisterPrintLayouts::tr("Jméno"), u"JmenoLookUp"_s, 50},
            {RegisterPrintLayouts::tr("Č.výkresu"), u"CisVykres"_s, 35},
            {RegisterPrintLayouts::tr("Název podsestavy"), u"NazevPodsestavyLookUp"_s, 60},
            {RegisterPrintLayouts::tr("Rozdíl"), u"RozdilHodinCalc"_s, 18, true},
            {RegisterPrintLayouts::tr("%"), u"PlneniCalc"_s, 22}};
}

// The element is 1 mm narrower than its column, leaving a gap to the next: a 22 mm column gets 21
// mm. The top is 0 until the caller moves it.
ReportElement element(ElementKind kind, const QString &name, double x, double width)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = QRectF(x, 0, width - 1, 5);
    return e;
}

// The sums of the hours under their columns and the fulfilment under "%":
// per worker (reset by the worker's group) or for the whole list.
reporting::ReportBand sums(const QString &band, const QString &resetGroup,
                           const QString &fulfilment)
{
    reporting::ReportBand b;
    b.name = band;
    b.height = 8;
    // The position advances for columns without a sum too; otherwise the sums would slide left,
    // away from their values.
    double x = 0;
    double width = 0;
    for (const Column &c : workReportColumns()) {
        if (c.hours) {
            ReportElement sum =
                element(ElementKind::Aggregate, u"agg"_s + band + c.field, x, c.width);
            // Puts the text below the line drawn at 1 mm.
            sum.rect.moveTop(1.5);
            sum.field = c.field;
            sum.resetGroup = resetGroup;
            sum.displayFormat = hoursFormat;
            sum.alignment = right;
            sum.font.bold = true;
            b.elements.push_back(sum);
        }
        // The fulfilment is not added up from the rows but left to a callback; the element's name
        // tells whether the worker's or the whole list's figure is meant.
        if (c.field == u"PlneniCalc"_s) {
            ReportElement percent = element(ElementKind::Variable, fulfilment, x, c.width);
            percent.rect.moveTop(1.5);
            percent.variable = reporting::VariableKind::Callback;
            percent.alignment = right;
            percent.font.bold = true;
            b.elements.push_back(percent);
        }
        x += c.width;
        width = x;
    }
    // The line spans all columns, so it can be made only once the loop has the full width; it is
    // then inserted ahead of the sums.
    ReportElement line;
    line.kind = ElementKind::Line;
    line.name = u"ln"_s + band;
    line.rect = QRectF(0, 1, width, 0);
    b.elements.insert(b.elements.begin(), line);
    return b;
}

} // namespace

reporting::ReportLayout RegisterPrintLayouts::operations()
{
    // These widths come to 274 mm. A landscape A4 sheet, 297 mm wide, has 284.3 mm left between
    // the margins set below.
    const std::vector<reporting::ListColumn> columns = {
        {u"CisZak"_s, tr("č."), 14, {}, right},
        {u"Por"_s, tr("Poř."), 10, {}, right},
        {u"CisVykres"_s, tr("Č.výkresu"), 30, {}},
        {u"TypOp"_s, tr("Typ op."), 16, {}},
        {u"NazevOp"_s, tr("Název operace"), 50, {}},
        {u"PlanHodin"_s, tr("Plán.hod"), 18, hoursFormat, right},
        {u"RealHodin"_s, tr("Skut.hod"), 18, hoursFormat, right},
        {u"PlanHodinSumCalc"_s, tr("Plán celkem"), 20, hoursFormat, right},
        {u"NadPlan"_s, tr("Nad plán"), 18, hoursFormat, right},
        {u"PodPlan"_s, tr("Pod plán"), 18, hoursFormat, right},
        {u"AktTermin"_s, tr("Termín"), 22, u"dd.MM.yyyy"_s},
        {u"Zadavatel"_s, tr("Zadavatel"), 40, {}}};
    reporting::ReportLayout l = reporting::ListLayout::build(
        operationsKey, tr("Evidence operací"), columns, {QPageLayout::Landscape, false, true});
    // Set on the finished layout, since build() returns a whole new one.
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = 6.35;
    return l;
}

reporting::ReportLayout RegisterPrintLayouts::workReports()
{
    reporting::ReportLayout l;
    l.name = workReportsKey;
    l.caption = tr("Evidence výkazů");
    reporting::ListLayout::addFrame(l, {QPageLayout::Landscape, false, true});
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = 6.35;

    // The column headings go into this group's header rather than the page's, so they come again
    // with each worker.
    reporting::ReportGroup worker;
    worker.name = workerGroup;
    worker.field = u"OsobniCislo"_s;
    worker.keepTogether = true;
    worker.header.name = u"grpOsobniCisloHeader"_s;
    worker.header.height = 7;
    // Only a name and a field are set for the day; headings and sums belong to the worker's group.
    reporting::ReportGroup day;
    day.name = u"grpDatum"_s;
    day.field = u"Datum"_s;

    l.detail.name = u"Detail"_s;
    l.detail.height = 5;
    double x = 0;
    for (const Column &c : workReportColumns()) {
        ReportElement heading = element(ElementKind::Label, u"lblSloupec_"_s + c.field, x, c.width);
        heading.rect.moveTop(1);
        heading.text = c.heading;
        heading.font.bold = true;
        // The worker's name gets a fixed element name of its own; the others are named after their
        // field, such as fldDatum.
        ReportElement value =
            element(ElementKind::Field,
                    c.field == u"JmenoLookUp"_s ? workerName : u"fld"_s + c.field, x, c.width);
        value.field = c.field;
        if (c.hours) {
            heading.alignment = value.alignment = right;
            value.displayFormat = hoursFormat;
        } else if (c.field == u"Datum"_s) {
            value.displayFormat = u"dd.MM.yyyy"_s;
        } else if (c.field == u"PlneniCalc"_s) {
            // The percentage is aligned like the hours but is not marked as hours, which keeps it
            // out of the summing in sums().
            heading.alignment = value.alignment = right;
        }
        // The elements are copied into the bands here, so changes to them must come before this
        // point.
        worker.header.elements.push_back(heading);
        l.detail.elements.push_back(value);
        x += c.width;
    }
    // The same columns are summed twice, restarting per worker here and over the whole list in the
    // summary. The band's name is part of each sum's name, which keeps the two sets distinct.
    worker.footer = sums(u"grpOsobniCisloFooter"_s, workerGroup, workerFulfilment);
    l.groups = {worker, day};
    l.summary = sums(u"Summary"_s, {}, totalFulfilment);
    return l;
}

reporting::ReportLayout RegisterPrintLayouts::subAssemblies()
{
    // The widths come to 268 mm. The piece count's format drops needless decimals: 4 prints as 4
    // and 2.5 as 2.5.
    const std::vector<reporting::ListColumn> columns = {
        {u"CisZak"_s, tr("č."), 14, {}, right},
        {u"Por"_s, tr("Poř."), 10, {}, right},
        {u"CisVykres"_s, tr("Č.výkresu"), 30, {}},
        {u"NazevR"_s, tr("Název"), 50, {}},
        {u"PocetKs"_s, tr("Počet ks"), 16, u"0.##"_s, right},
        {u"PlanHodin"_s, tr("Plán.hod"), 18, hoursFormat, right},
        {u"RealHodin"_s, tr("Skut.hod"), 18, hoursFormat, right},
        {u"AktTermin"_s, tr("Termín"), 22, u"dd.MM.yyyy"_s},
        {u"NazevZakLookUp"_s, tr("Zakázka"), 50, {}},
        {u"Zadavatel"_s, tr("Zadavatel"), 40, {}}};
    reporting::ReportLayout l = reporting::ListLayout::build(
        subAssembliesKey, tr("Evidence podsestav"), columns, {QPageLayout::Landscape, false, true});
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = 6.35;
    return l;
}

reporting::ReportLayout RegisterPrintLayouts::material()
{
    const std::vector<reporting::ListColumn> columns = {
        {u"KodMat"_s, tr("Kód mat."), 40, {}},
        {u"NazevLookUp"_s, tr("Název mat."), 60, {}},
        {u"CisZak"_s, tr("č."), 14, {}, right},
        {u"CisVykres"_s, tr("Č.výkresu"), 30, {}},
        {u"Mnozstvi"_s, tr("Množství"), 20, u"0.###"_s, right},
        {u"JednotkaLookUp"_s, tr("Jednotka"), 14, {}},
        {u"Jakost"_s, tr("Jakost"), 14, {}},
        {u"Rozmer"_s, tr("Rozměr"), 20, {}}};
    reporting::ReportLayout l = reporting::ListLayout::build(
        materialKey, tr("Materiál podsestav"), columns, {QPageLayout::Portrait, false, true});
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = 6.35;
    // The quantity under each code, below the code's columns.
    constexpr double quantityAt = 40 + 60 + 14 + 30;
    reporting::ReportGroup code;
    code.name = u"grpKodMat"_s;
    code.field = u"KodMat"_s;
    code.footer.name = u"grpKodMatFooter"_s;
    code.footer.height = 6;
    // The position repeats the widths of the four columns before Mnozstvi, 144 mm in all, and must
    // follow any change to them or to their order.
    ReportElement sum = element(ElementKind::Aggregate, u"aggMnozstvi"_s, quantityAt, 20);
    sum.field = u"Mnozstvi"_s;
    sum.resetGroup = code.name;
    sum.displayFormat = u"0.###"_s;
    sum.alignment = right;
    sum.font.bold = true;
    code.footer.elements.push_back(sum);
    // The group is copied in, so its footer has to be complete by now.
    l.groups.push_back(code);
    l.summary.name = u"Summary"_s;
    l.summary.height = 7;
    ReportElement rows = element(ElementKind::Label, u"lblCelkemVet"_s, 0, 30);
    rows.text = tr("Celkem vět :");
    rows.font.bold = true;
    // Starts at 30 mm, where the label before it ends.
    ReportElement counted = element(ElementKind::Aggregate, u"aggPocetVet"_s, 30, 20);
    counted.field = u"KodMat"_s;
    // Rows are counted here instead of summed; the sums in these layouts leave the aggregate kind
    // at its default.
    counted.aggregate = reporting::AggregateKind::Count;
    counted.alignment = right;
    counted.font.bold = true;
    l.summary.elements.push_back(rows);
    l.summary.elements.push_back(counted);
    return l;
}

} // namespace jobs
