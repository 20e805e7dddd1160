/*
 * Builds the elements that the tool-shop print layouts are put together from; nothing is drawn
 * here. printElement sets kind, name, rectangle and font size, and the other functions start from
 * it, directly or through printLabel, then add a text, field or variable. They hand their elements
 * back for the caller to place, except addColumns, which writes into the layout's page header and
 * detail itself.
 */
#include "machines/toolshop/PrintElements.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

reporting::ReportElement printElement(reporting::ElementKind kind, const QString &name,
                                      const QRectF &rect, int pointSize)
{
    reporting::ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = rect;
    e.font.pointSize = pointSize;
    return e;
}

reporting::ReportElement printLabel(const QString &name, const QString &text, const QRectF &rect,
                                    int pointSize)
{
    reporting::ReportElement e = printElement(reporting::ElementKind::Label, name, rect, pointSize);
    e.text = text;
    e.font.bold = true;
    return e;
}

void addColumns(reporting::ReportLayout &layout, const std::vector<PrintColumn> &columns,
                double headTop, int pointSize,
                const std::function<QString(const char *)> &translate)
{
    layout.detail.name = u"ppDetailBand1"_s;
    layout.detail.height = pointSize < 8 ? 4 : 5;
    // Head and value share x and width, so each value stands under its head: widths 11, 15 and 7
    // put the columns at 0, 11 and 26.
    double x = 0;
    for (const PrintColumn &c : columns) {
        layout.pageHeader.elements.push_back(printLabel(u"ppLabel"_s + c.field, translate(c.head),
                                                        QRectF(x, headTop, c.width, 6), pointSize));
        // A yes/no value is a label still without text; the print finds it by this name.
        reporting::ReportElement value = printElement(
            c.yesNo ? reporting::ElementKind::Label : reporting::ElementKind::Field,
            u"ppDB"_s + c.field, QRectF(x, 0, c.width, layout.detail.height), pointSize);
        value.field = c.field;
        layout.detail.elements.push_back(value);
        x += c.width;
    }
}

reporting::ReportElement pageNumber(int pointSize)
{
    reporting::ReportElement page = printElement(reporting::ElementKind::Variable, u"ppStrana"_s,
                                                 QRectF(150, 0, 47, 4), pointSize);
    page.variable = reporting::VariableKind::PageNumberOfCount;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return page;
}

std::vector<reporting::ReportElement> titleLine(const QString &caption, const QString &made,
                                                int pointSize)
{
    // The caption is five points larger than the rest: 12 when pointSize is 7.
    reporting::ReportElement title =
        printLabel(u"ppLabelTitul"_s, caption, QRectF(0, 0, 120, 7), pointSize + 5);
    // Starts at 160, where its label ends (138 + 22), and ends at 197 like the page number.
    reporting::ReportElement date = printElement(
        reporting::ElementKind::Variable, u"ppVyhotoveno"_s, QRectF(160, 0, 37, 5), pointSize);
    date.variable = reporting::VariableKind::PrintDate;
    return {title, printLabel(u"ppLabelVyhotoveno"_s, made, QRectF(138, 0, 22, 5), pointSize),
            date};
}

} // namespace machines::toolshop
