#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QDateTime>
#include <QVariant>

#include <vector>

namespace reporting {

class ReportData;

// What one element prints this time: the layout's settings, which callbacks
// may change for this print only.
struct ElementPrint
{
    const ReportElement *layout = nullptr;
    bool visible = true;
    QString text;
    QVariant value; // the field's or variable's value
    FontSpec font;
    QColor color;
    QColor background;
    double height = 0; // mm; a memo's grows with its text
};

// Where the print stands: page number and count (of the group when page
// numbers restart per group; the count is 0 while pages are being counted).
struct PrintInfo
{
    int page = 0;
    int pageCount = 0;
    QDateTime printed;
};

// One print of a band: its elements, its data row and the page it goes on.
// Band callbacks run first, then the callbacks of its elements.
class BandPrint
{
public:
    BandPrint(const ReportBand &band, ReportData *data, const PrintInfo &info);

    const ReportBand &band() const { return *m_band; }
    const PrintInfo &info() const { return *m_info; }
    bool visible = true;
    std::vector<ElementPrint> elements;

    // The element by name; throws std::out_of_range when the band has none.
    ElementPrint &element(const QString &name);
    // A field of the band's current row; null without data.
    QVariant value(const QString &field) const;
    // The band's height with its stretched memos.
    double height() const;

private:
    const ReportBand *m_band;
    ReportData *m_data;
    const PrintInfo *m_info;
};

} // namespace reporting
