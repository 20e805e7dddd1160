#pragma once

#include "reporting/engine/ReportLayout.h"

namespace reporting {

// Elements of built-in layouts, written in code: the common settings in one
// call so a layout reads as its list of elements.
namespace elements {

constexpr Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignVCenter;

ReportElement label(const QString &name, const QString &text, const QRectF &rect, bool bold = false,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
ReportElement field(const QString &name, const QString &source, const QRectF &rect,
                    bool bold = false);
// A field right-aligned in a display format ("0.00", "dd.mm.yy").
ReportElement formatted(const QString &name, const QString &source, const QRectF &rect,
                        const QString &format, Qt::Alignment alignment = rightAligned);
// A sum or count (no format), maximum or average ("0.00") of a field,
// restarted by resetGroup (empty: over the whole report).
ReportElement aggregate(const QString &name, AggregateKind kind, const QString &source,
                        const QString &resetGroup, const QRectF &rect, bool bold = false);
// A value a callback of the report gives, right-aligned and bold.
ReportElement variable(const QString &name, const QRectF &rect, const QString &format = {});
ReportElement horizontalRule(double y, double width = 190);
// The column captions of a page header (labels named lblSloupec...) in a
// smaller type, so long captions fit narrow number columns.
void smallCaptions(ReportBand &pageHeader, double pointSize = 7);

} // namespace elements
} // namespace reporting
