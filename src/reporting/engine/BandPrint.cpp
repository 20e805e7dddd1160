/*
 * Holds the state of one band print, so callbacks can change its elements without touching the
 * layout. The constructor leaves the elements empty for the caller to fill.
 */
#include "reporting/engine/BandPrint.h"

#include "reporting/engine/ReportData.h"

#include <algorithm>
#include <stdexcept>

namespace reporting {

BandPrint::BandPrint(const ReportBand &band, ReportData *data, const PrintInfo &info)
    : visible(band.visible)
    , m_band(&band)
    , m_data(data)
    , m_info(&info)
{
}

// The reference points into the vector and is lost if elements are added afterwards.
ElementPrint &BandPrint::element(const QString &name)
{
    for (ElementPrint &e : elements)
        if (e.layout->name == name)
            return e;
    throw std::out_of_range("band " + m_band->name.toStdString() + " has no element "
                            + name.toStdString());
}

QVariant BandPrint::value(const QString &field) const
{
    return m_data && !field.isEmpty() ? m_data->value(field) : QVariant();
}

// A band of 10 mm with a visible memo at 4 mm that has grown to 9 mm gives 13. It never falls
// below the layout height.
double BandPrint::height() const
{
    double h = m_band->height;
    for (const ElementPrint &e : elements)
        if (e.visible && e.layout->kind == ElementKind::Memo)
            h = std::max(h, e.layout->rect.top() + e.height);
    return h;
}

} // namespace reporting
