/*
 * Builds the two report layouts in plain code, reading no data. Small helpers turn a kind, a name
 * and a rectangle into an element, and the two public methods place those elements in bands and
 * return the finished layout by value. Fields are bound by name as text, so a renamed column or
 * calculated field is not noticed when compiling. Positions are relative to the band that holds
 * the element.
 */
#include "jobs/capacity/CombinationPrintLayouts.h"

using namespace Qt::StringLiterals;

namespace jobs::capacity {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;

// The shared start of the elements below: 8 point text, with the remaining properties left at
// their defaults for the caller to fill in.
ReportElement element(ElementKind kind, const QString &name, const QRectF &rect)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = rect;
    e.font.pointSize = 8;
    return e;
}

ReportElement field(const QString &name, const QString &source, const QRectF &rect)
{
    ReportElement e = element(ElementKind::Field, name, rect);
    e.field = source;
    return e;
}

// Bold sets the fixed captions apart from the data printed by field().
ReportElement label(const QString &name, const QString &text, const QRectF &rect)
{
    ReportElement e = element(ElementKind::Label, name, rect);
    e.text = text;
    e.font.bold = true;
    return e;
}

// The rectangle itself is the line: 0.2 high for a horizontal one, 0.2 wide for a vertical one.
ReportElement line(const QString &name, const QRectF &rect)
{
    return element(ElementKind::Line, name, rect);
}

// Replaces the footer's elements as a whole, so anything a layout wants to add there must be added
// after this call.
void pageFooter(reporting::ReportLayout &layout)
{
    layout.pageFooter.name = u"ppFooterBand1"_s;
    layout.pageFooter.height = 6;
    ReportElement printed =
        element(ElementKind::Variable, u"ppSystemVariable1"_s, QRectF(0, 0, 60, 5));
    printed.variable = reporting::VariableKind::PrintDateTime;
    // Starts at 150 and is 47 wide, so it ends at 197, the same right edge as the note column (162
    // + 35) of the worker list.
    ReportElement page =
        element(ElementKind::Variable, u"ppSystemVariable2"_s, QRectF(150, 0, 47, 5));
    page.variable = reporting::VariableKind::PageNumberOfCount;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    layout.pageFooter.elements = {printed, page};
}

} // namespace

reporting::ReportLayout CombinationPrintLayouts::labels()
{
    reporting::ReportLayout l;
    l.name = labelsKey;
    l.caption = tr("Etikety");
    l.detail.name = u"ppDetailBand1"_s;
    // The frame ends at 28, so 8 of the 36 stay empty as the gap to the next label.
    l.detail.height = 36;
    // The code covers 33 to 51 across and 2 to 20 down. The texts beside it end at 32 (1 + 31),
    // and the worker's name, which is 50 wide, starts at 23, below the code. A larger code would
    // run into one or the other.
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

reporting::ReportLayout CombinationPrintLayouts::workers()
{
    reporting::ReportLayout l;
    l.name = workersKey;
    l.caption = tr("Seznam dle pracovníků");
    reporting::ReportGroup worker;
    worker.name = u"ppGroupOsobniCislo"_s;
    worker.field = u"OsobniCislo"_s;
    // Each worker starts a page of his own with the numbering at 1, so his sheets can be handed
    // out separately.
    worker.newPage = true;
    worker.restartPageNumbers = true;
    worker.header.name = u"ppGroupHeaderBand1"_s;
    worker.header.height = 13;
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
    // Counts the rows of the group by their operation type.
    ReportElement count = element(ElementKind::Aggregate, u"ppDBCalcPocet"_s, QRectF(20, 0, 20, 5));
    count.aggregate = reporting::AggregateKind::Count;
    count.field = u"TypOp"_s;
    // Ties the count to this group, so it starts again with each worker. The group's name must be
    // set before this line.
    count.resetGroup = worker.name;
    worker.footer.elements = {label(u"ppLabelCelkem"_s, tr("celkem:"), QRectF(0, 0, 18, 5)), count};
    // The group is copied into the layout here, so later changes to the local one would have no
    // effect.
    l.groups = {worker};

    l.detail.name = u"ppDetailBand1"_s;
    l.detail.height = 5;
    // The box is 4 wide and stands at 150, inside the column of its caption (146 to 160). The
    // other detail fields repeat the left edges and widths of their captions, so a column must be
    // moved in both bands.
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

} // namespace jobs::capacity
