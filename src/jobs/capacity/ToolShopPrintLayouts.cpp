/*
 * Builds three report layouts in code as plain values: bands get a name and a height and are then
 * filled with elements placed by rectangles inside the band. Small helpers make the elements, and
 * element() underlies them all, so a change there reaches all three layouts. builtIn() picks a
 * layout by its key. No data is read here: fields and sums carry just the source names that the
 * report's data must supply at print time.
 */
#include "jobs/capacity/ToolShopPrintLayouts.h"

using namespace Qt::StringLiterals;

namespace jobs::capacity {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;

// The base of the other helpers. Text stays at 8 points unless the caller changes the font
// afterwards, as months() does for its title.
ReportElement element(ElementKind kind, const QString &name, const QRectF &rect)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = rect;
    e.font.pointSize = 8;
    return e;
}

// The source is the data column to read, while the name identifies the element; the two are set
// apart, as in ppDBPrac, which reads PracCalc.
ReportElement field(const QString &name, const QString &source, const QRectF &rect)
{
    ReportElement e = element(ElementKind::Field, name, rect);
    e.field = source;
    return e;
}

ReportElement label(const QString &name, const QString &text, const QRectF &rect)
{
    ReportElement e = element(ElementKind::Label, name, rect);
    e.text = text;
    e.font.bold = true;
    return e;
}

// A line is a rectangle with one thin side: 53 × 0.2 runs across, 0.2 × 28 runs down.
ReportElement line(const QString &name, const QRectF &rect)
{
    return element(ElementKind::Line, name, rect);
}

// Replaces the footer's elements, so anything put there before the call is lost. The page count
// ends at 150 + 47 = 197, the same right edge as the last column of workers() (162 + 35).
void pageFooter(reporting::ReportLayout &layout)
{
    layout.pageFooter.name = u"ppFooterBand1"_s;
    layout.pageFooter.height = 6;
    ReportElement printed =
        element(ElementKind::Variable, u"ppSystemVariable1"_s, QRectF(0, 0, 60, 5));
    printed.variable = reporting::VariableKind::PrintDateTime;
    ReportElement page =
        element(ElementKind::Variable, u"ppSystemVariable2"_s, QRectF(150, 0, 47, 5));
    page.variable = reporting::VariableKind::PageNumberOfCount;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    layout.pageFooter.elements = {printed, page};
}

} // namespace

// A key that is neither labelsKey nor monthsKey falls through to the workers' list, so an unknown
// key gets that layout and no error.
reporting::ReportLayout ToolShopPrintLayouts::builtIn(const QString &key)
{
    if (key == labelsKey)
        return labels();
    return key == monthsKey ? months() : workers();
}

reporting::ReportLayout ToolShopPrintLayouts::labels()
{
    reporting::ReportLayout l;
    l.name = labelsKey;
    l.caption = tr("Etikety");
    l.detail.name = u"ppDetailBand1"_s;
    // The band is 8 mm taller than the 28 mm frame, which leaves a gap before the next label.
    l.detail.height = 36;
    // The code covers x 33 to 51 and y 2 to 20. The texts beside it therefore end at 1 + 31 = 32,
    // while the worker's name starts at y 23, below the code, and can be 50 mm wide.
    ReportElement code = element(ElementKind::QrCode, u"ppQRcode"_s, QRectF(33, 2, 18, 18));
    code.field = u"QRcode"_s;
    l.detail.elements = {line(u"ppLineTop"_s, QRectF(0, 0, 53, 0.2)),
                         line(u"ppLineBottom"_s, QRectF(0, 28, 53, 0.2)),
                         line(u"ppLineLeft"_s, QRectF(0, 0, 0.2, 28)),
                         line(u"ppLineRight"_s, QRectF(53, 0, 0.2, 28)),
                         field(u"ppDBIDstroje"_s, u"IDstroje"_s, QRectF(1, 1, 31, 4)),
                         field(u"ppDBNazevStroje"_s, u"NazevStrojeCalc"_s, QRectF(1, 5, 31, 4)),
                         field(u"ppDBTypOp"_s, u"TypOp"_s, QRectF(1, 10, 31, 4)),
                         field(u"ppDBTypOpNazev"_s, u"TypOpNazevCalc"_s, QRectF(1, 14, 31, 4)),
                         field(u"ppDBOsobniCislo"_s, u"OsobniCislo"_s, QRectF(1, 19, 31, 4)),
                         field(u"ppDBPrac"_s, u"PracCalc"_s, QRectF(1, 23, 50, 4)),
                         code};
    return l;
}

reporting::ReportLayout ToolShopPrintLayouts::workers()
{
    reporting::ReportLayout l;
    l.name = workersKey;
    l.caption = tr("Seznam dle pracovníků");
    reporting::ReportGroup worker;
    worker.name = u"ppGroupOsobniCislo"_s;
    worker.field = u"OsobniCislo"_s;
    worker.newPage = true;
    worker.restartPageNumbers = true;
    worker.header.name = u"ppGroupHeaderBand1"_s;
    worker.header.height = 13;
    // The captions at y 7 share their x positions with the detail fields further down (0, 20, 72,
    // 94, 162), so a column has to be moved in both places.
    worker.header.elements = {
        field(u"ppDBOsobniCislo"_s, u"OsobniCislo"_s, QRectF(0, 0, 20, 5)),
        field(u"ppDBPrac"_s, u"PracCalc"_s, QRectF(22, 0, 80, 5)),
        label(u"ppLabelOp"_s, tr("Operace"), QRectF(0, 7, 18, 5)),
        label(u"ppLabelNazevOp"_s, tr("Název operace"), QRectF(20, 7, 50, 5)),
        label(u"ppLabelStroj"_s, tr("Stroj"), QRectF(72, 7, 20, 5)),
        label(u"ppLabelNazevStroje"_s, tr("Název stroje"), QRectF(94, 7, 50, 5)),
        label(u"ppLabelPlatny"_s, tr("Platný?"), QRectF(146, 7, 14, 5)),
        label(u"ppLabelPozn"_s, tr("Poznámka"), QRectF(162, 7, 35, 5))};
    worker.footer.name = u"ppGroupFooterBand1"_s;
    worker.footer.height = 6;
    ReportElement count = element(ElementKind::Aggregate, u"ppDBCalcPocet"_s, QRectF(20, 0, 20, 5));
    count.aggregate = reporting::AggregateKind::Count;
    count.field = u"TypOp"_s;
    // The count starts again with each worker because it refers to the group by name; taking
    // worker.name keeps the two equal if the group is renamed.
    count.resetGroup = worker.name;
    worker.footer.elements = {label(u"ppLabelCelkem"_s, tr("celkem:"), QRectF(0, 0, 18, 5)), count};
    // The group is copied into the layout here, so its header and footer have to be complete
    // before this line.
    l.groups = {worker};

    l.detail.name = u"ppDetailBand1"_s;
    l.detail.height = 5;
    // The box is 4 mm wide and set in at 150, under the caption that spans 146 to 160.
    ReportElement valid = element(ElementKind::CheckBox, u"ppDBPlatny"_s, QRectF(150, 0.5, 4, 4));
    valid.field = u"JePlatny"_s;
    l.detail.elements = {field(u"ppDBTypOp"_s, u"TypOp"_s, QRectF(0, 0, 18, 5)),
                         field(u"ppDBTypOpNazev"_s, u"TypOpNazevCalc"_s, QRectF(20, 0, 50, 5)),
                         field(u"ppDBIDstroje"_s, u"IDstroje"_s, QRectF(72, 0, 20, 5)),
                         field(u"ppDBNazevStroje"_s, u"NazevStrojeCalc"_s, QRectF(94, 0, 50, 5)),
                         valid,
                         field(u"ppDBPozn"_s, u"Poznamka"_s, QRectF(162, 0, 35, 5))};
    pageFooter(l);
    return l;
}

reporting::ReportLayout ToolShopPrintLayouts::months()
{
    reporting::ReportLayout l;
    l.name = monthsKey;
    l.caption = tr("OperMes");
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 9;
    l.title.elements = {label(u"ppLabelTitle"_s, tr("OperMes"), QRectF(0, 0, 80, 7))};
    l.title.elements.back().font.pointSize = 12;
    // Entry i here belongs to entry i of widths, and the loop runs by the number of columns: a
    // column added without its width would read past the array. The first text is the data field
    // and also ends the element names, the second is the caption.
    const std::vector<std::pair<QString, QString>> columns{
        {u"Uco"_s, tr("Uco")},
        {u"TypOp"_s, tr("TypOp")},
        {u"NazevOpCalc"_s, tr("Název")},
        {u"RealHodin"_s, tr("RealHodin")},
        {u"ZbyloDispHodinCalc"_s, tr("ZbyloDispHodin")},
        {u"StrDispHodin"_s, tr("StrDispHodin")},
        {u"MaxPlanHodin"_s, tr("MaxPlanHodin")}};
    const double widths[] = {16, 16, 60, 26, 26, 26, 26};
    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 6;
    l.detail.name = u"ppDetailBand1"_s;
    l.detail.height = 5;
    double x = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto &[source, title] = columns[i];
        // One millimetre stays free between columns: after widths 16 and 16 the third column
        // starts at 32 and is 59 wide.
        const QRectF rect(x, 0, widths[i] - 1, 5);
        l.pageHeader.elements.push_back(label(u"ppLabel"_s + source, title, rect));
        ReportElement value = field(u"ppDB"_s + source, source, rect);
        // The first three columns are texts; from index 3 on they hold hours, shown with two
        // decimals and aligned right.
        if (i >= 3) {
            value.displayFormat = u"0.00"_s;
            value.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        l.detail.elements.push_back(value);
        x += widths[i];
    }
    l.summary.name = u"ppSummaryBand1"_s;
    l.summary.height = 24;
    const auto sum = [](const QString &source, double y) {
        ReportElement e =
            element(ElementKind::Aggregate, u"ppDBCalcSum"_s + source, QRectF(60, y, 30, 5));
        e.field = source;
        e.displayFormat = u"0.00"_s;
        e.alignment = Qt::AlignRight | Qt::AlignVCenter;
        return e;
    };
    // These elements have no field. Their value comes from a callback, with the element known by
    // its name, so renaming one here would cut it off from its value.
    const auto difference = [](const QString &name, double y) {
        ReportElement e = element(ElementKind::Variable, name, QRectF(60, y, 30, 5));
        e.variable = reporting::VariableKind::Callback;
        e.alignment = Qt::AlignRight | Qt::AlignVCenter;
        return e;
    };
    // PlanHodin is summed although no detail column shows it, so the data must supply that field
    // besides the printed ones.
    l.summary.elements = {label(u"ppLabelSumDisp"_s, tr("StrDispHodin :"), QRectF(0, 0, 58, 5)),
                          sum(u"StrDispHodin"_s, 0),
                          label(u"ppLabelSumReal"_s, tr("RealHodin :"), QRectF(0, 5, 58, 5)),
                          sum(u"RealHodin"_s, 5),
                          label(u"ppLabelSumPlan"_s, tr("PlanHodin :"), QRectF(0, 10, 58, 5)),
                          sum(u"PlanHodin"_s, 10),
                          label(u"ppLabelPlanReal"_s, tr("Plan - Real :"), QRectF(0, 15, 58, 5)),
                          difference(u"ppvPlanReal"_s, 15),
                          label(u"ppLabelDispReal"_s, tr("Disp - Real :"), QRectF(0, 20, 58, 5)),
                          difference(u"ppvDispReal"_s, 20)};
    pageFooter(l);
    return l;
}

} // namespace jobs::capacity
