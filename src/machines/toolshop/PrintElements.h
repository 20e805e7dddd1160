#pragma once

#include "reporting/engine/ReportLayout.h"

#include <functional>
#include <vector>

namespace machines::toolshop {

// The elements the tool-shop report layouts are made of, in their font size.
reporting::ReportElement printElement(reporting::ElementKind kind, const QString &name,
                                      const QRectF &rect, int pointSize);
// A bold caption.
reporting::ReportElement printLabel(const QString &name, const QString &text, const QRectF &rect,
                                    int pointSize);

// A column of a row list: its head, its field and width (mm). A yes/no column
// is a text the print writes out ("Yes", "No") into the element "ppDB" + field.
struct PrintColumn
{
    const char *head;
    QString field;
    double width;
    bool yesNo = false;
};

// The heads into the page header at headTop and the fields into the detail,
// left to right; translate gives a head's text.
void addColumns(reporting::ReportLayout &layout, const std::vector<PrintColumn> &columns,
                double headTop, int pointSize,
                const std::function<QString(const char *)> &translate);
// The page number "n z N" at the page header's right edge.
reporting::ReportElement pageNumber(int pointSize);
// The title's caption at the left, "Vyhotoveno :" with the printing date at
// the right.
std::vector<reporting::ReportElement> titleLine(const QString &caption, const QString &made,
                                                int pointSize);

} // namespace machines::toolshop
