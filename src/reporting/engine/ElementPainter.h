#pragma once

#include "reporting/engine/BandPrint.h"

#include <QFont>
#include <QImage>

#include <deque>

class QPainter;

namespace reporting {

// Paints elements in millimetres on a page of any resolution, and measures
// memo text the same way whatever the device, so counting pages and painting
// them break the pages alike.
class ElementPainter
{
public:
    ElementPainter();

    // The height in mm a memo's text needs at its width.
    double memoHeight(const ElementPrint &element);

    // Starts painting on a page whose printable area begins at origin (mm).
    void begin(QPainter &painter, QPointF origin);
    void paint(const ElementPrint &element, double bandTop);

private:
    const QFont &font(const FontSpec &spec);
    void use(const ElementPrint &element);
    QRectF toDevice(const QRectF &mm) const;

    QImage m_measure; // a fixed resolution for measuring
    QPainter *m_painter = nullptr;
    double m_scaleX = 1; // device units per mm
    double m_scaleY = 1;
    QPointF m_origin;
    std::deque<std::pair<FontSpec, QFont>> m_fonts; // stable addresses
    const QFont *m_currentFont = nullptr;
    QColor m_currentColor;
    bool m_penSet = false;
};

} // namespace reporting
