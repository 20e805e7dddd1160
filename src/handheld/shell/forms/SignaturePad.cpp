/*
 * Collects strokes drawn with the pointer as lists of points and paints them, on the widget or
 * into an image, through the same paintStrokes(). A press starts a stroke, moves extend the last
 * one, and clear() drops them all.
 */
#include "handheld/shell/forms/SignaturePad.h"

#include <QMouseEvent>
#include <QPainter>

namespace handheld::shell {

SignaturePad::SignaturePad(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Podpis"));
    setWindowTitle(tr("Podpis(y)"));
    setAttribute(Qt::WA_StaticContents);
    setMinimumSize(200, 100);
}

int SignaturePad::pointCount() const
{
    int count = 0;
    for (const QPolygon &stroke : m_strokes)
        count += int(stroke.size());
    return count;
}

void SignaturePad::clear()
{
    m_strokes.clear();
    update();
}

QImage SignaturePad::picture() const
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintStrokes(painter);
    return image;
}

void SignaturePad::mousePressEvent(QMouseEvent *event)
{
    m_strokes.append(QPolygon{event->position().toPoint()});
    update();
}

void SignaturePad::mouseMoveEvent(QMouseEvent *event)
{
    // Without this check a move before the first press would reach for the last stroke of an empty
    // list.
    if (!(event->buttons() & Qt::LeftButton) || m_strokes.isEmpty())
        return;
    m_strokes.last() << event->position().toPoint();
    update();
}

void SignaturePad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintStrokes(painter);
}

void SignaturePad::paintStrokes(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygon &stroke : m_strokes) {
        // A polyline of one point draws nothing, so a mere tap is painted as a dot.
        if (stroke.size() == 1)
            painter.drawPoint(stroke.first());
        else
            painter.drawPolyline(stroke);
    }
}

} // namespace handheld::shell
