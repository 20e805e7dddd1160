#pragma once

#include <QImage>
#include <QMetaType>
#include <QSizeF>

#include <functional>
#include <memory>

class QPainter;
class QRectF;

namespace reporting {

// A picture a report's image element draws on the page's own painter as it
// prints, at the page's resolution. A report of a thousand charts thus keeps
// a few numbers per chart, not its pixels, and encodes nothing: a chart is
// vector paths in a PDF and pixels only on a raster device.
class Drawing
{
public:
    // Draws the picture in its own units: `units` wide and high, `unitsPerMm`
    // of them a mm (line widths and font sizes are in these units).
    using Paint = std::function<void(QPainter &, const QSizeF &units)>;

    Drawing() = default;
    Drawing(QSizeF mm, double unitsPerMm, Paint paint);

    bool isNull() const { return !m_paint; }
    QSizeF size() const { return m_mm; } // in mm

    // Draws into `target` (device units) as large as fits, keeping the
    // picture's proportions, from the target's top left corner.
    void paint(QPainter &painter, const QRectF &target) const;

    // The picture as pixels at its own resolution, a pixel a unit.
    QImage image() const;

private:
    QSizeF units() const { return m_mm * m_unitsPerMm; }

    QSizeF m_mm;
    double m_unitsPerMm = 1;
    std::shared_ptr<const Paint> m_paint; // shared: the value is copied with its element
};

} // namespace reporting

Q_DECLARE_METATYPE(reporting::Drawing)
