#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QRectF>
#include <QString>

namespace purchasing {

// An element of a built-in purchasing print: a label's text or a field's
// name, at its place, bold when asked.
inline reporting::ReportElement printElement(reporting::ElementKind kind, const QString &name,
                                             const QString &textOrField, const QRectF &rect,
                                             bool bold = false)
{
    reporting::ReportElement e;
    e.kind = kind;
    e.name = name;
    if (kind == reporting::ElementKind::Label)
        e.text = textOrField;
    else
        e.field = textOrField;
    e.rect = rect;
    e.font.bold = bold;
    return e;
}

} // namespace purchasing
