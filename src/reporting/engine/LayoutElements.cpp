/*
 * Fills in ReportElement values for layouts written in code; what a function does not set keeps
 * the ReportElement default. Names matter beyond labelling, as smallCaptions picks its labels by
 * their prefix.
 */
#include "reporting/engine/LayoutElements.h"

namespace reporting::elements {

using namespace Qt::StringLiterals;

ReportElement label(const QString &name, const QString &text, const QRectF &rect, bool bold,
                    Qt::Alignment alignment)
{
    ReportElement e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.text = text;
    e.rect = rect;
    e.font.bold = bold;
    e.alignment = alignment;
    return e;
}

ReportElement field(const QString &name, const QString &source, const QRectF &rect, bool bold)
{
    ReportElement e;
    e.kind = ElementKind::Field;
    e.name = name;
    e.field = source;
    e.rect = rect;
    e.font.bold = bold;
    return e;
}

ReportElement formatted(const QString &name, const QString &source, const QRectF &rect,
                        const QString &format, Qt::Alignment alignment)
{
    ReportElement e = field(name, source, rect);
    e.displayFormat = format;
    e.alignment = alignment;
    return e;
}

ReportElement aggregate(const QString &name, AggregateKind kind, const QString &source,
                        const QString &resetGroup, const QRectF &rect, bool bold)
{
    ReportElement e;
    e.kind = ElementKind::Aggregate;
    e.name = name;
    e.aggregate = kind;
    e.field = source;
    e.resetGroup = resetGroup;
    // Counts are whole numbers and print without a format; every other kind gets two decimals.
    e.displayFormat = kind == AggregateKind::Count ? QString() : u"0.00"_s;
    e.rect = rect;
    e.font.bold = bold;
    e.alignment = rightAligned;
    return e;
}

ReportElement variable(const QString &name, const QRectF &rect, const QString &format)
{
    ReportElement e;
    e.kind = ElementKind::Variable;
    // No field is set: the value is to come from the report's callback.
    e.variable = VariableKind::Callback;
    e.name = name;
    e.rect = rect;
    e.displayFormat = format;
    e.font.bold = true;
    e.alignment = rightAligned;
    return e;
}

ReportElement horizontalRule(double y, double width)
{
    ReportElement e;
    e.kind = ElementKind::Line;
    // Wider than high, so ElementPainter draws it as a horizontal line along the top edge; the
    // thickness comes from lineWidth, not from the 0.2.
    e.rect = QRectF(0, y, width, 0.2);
    return e;
}

void smallCaptions(ReportBand &pageHeader, double pointSize)
{
    // Only labels whose name starts with this prefix change, so the header's other labels keep
    // their size, and the call must follow the adding of the captions.
    for (ReportElement &e : pageHeader.elements)
        if (e.kind == ElementKind::Label && e.name.startsWith(u"lblSloupec"_s))
            e.font.pointSize = pointSize;
}

} // namespace reporting::elements
