/*
 * Shows a picture that can be turned and zoomed inside its widget. The image and the rectangle it
 * is drawn into are kept apart: a pinch changes only the rectangle, while turning replaces the
 * image. A new photo, a turn and a resize all go through fit(), which centres the picture at full
 * fit and so drops any zoom.
 */
#include "handheld/scanning/forms/PhotoView.h"

#include "handheld/scanning/PictureGestures.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>

#include <cmath>

namespace handheld::scanning {

PhotoView::PhotoView(QWidget *parent)
    : QWidget(parent)
{
    grabGesture(Qt::PinchGesture);
    setMinimumSize(PictureGestures::smallest, PictureGestures::smallest);
}

void PhotoView::setPhoto(const QImage &photo)
{
    m_photo = photo;
    // A null photo hides the whole widget, not just the picture.
    setVisible(!photo.isNull());
    fit();
}

void PhotoView::fit()
{
    if (m_photo.isNull()) {
        m_place = {};
    } else {
        const QSize size = m_photo.size().scaled(this->size(), Qt::KeepAspectRatio);
        m_place = QRect(QPoint(), size);
        m_place.moveCenter(rect().center());
    }
    update();
}

void PhotoView::turn()
{
    if (m_photo.isNull())
        return;
    m_photo = PictureGestures::turned(m_photo);
    fit();
}

void PhotoView::pinch(qreal distance, bool running)
{
    // Only the change since the last event is applied. With a start width of 200, a scale going
    // from 1.0 to 1.1 moves the distance from 200 to 220, a zoom by 20.
    if (running)
        m_place = PictureGestures::zoomed(m_place, int(std::lround(distance - m_distance)));
    m_distance = distance;
    update();
}

bool PhotoView::event(QEvent *event)
{
    if (event->type() != QEvent::Gesture)
        return QWidget::event(event);
    auto *gestures = static_cast<QGestureEvent *>(event);
    if (auto *gesture = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
        // The fingers' distance, measured in the picture's width at the start.
        if (gesture->state() == Qt::GestureStarted)
            m_pinchBase = m_place.width();
        const qreal distance = gesture->totalScaleFactor() * m_pinchBase;
        pinch(distance, gesture->state() == Qt::GestureUpdated);
        gestures->accept(gesture);
    }
    return true;
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent *)
{
    turn();
}

void PhotoView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void PhotoView::paintEvent(QPaintEvent *)
{
    if (m_photo.isNull())
        return;
    QPainter painter(this);
    // The image is scaled while drawing, so repeated zooming costs it no detail.
    painter.drawImage(m_place, m_photo);
}

void PhotoView::resizeEvent(QResizeEvent *)
{
    fit();
}

} // namespace handheld::scanning
