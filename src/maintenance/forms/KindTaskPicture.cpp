/*
 * Draws an image in a scroll area at a percentage whose one store is the slider's value. Loading,
 * double-clicking, scrolling and dragging the slider all end in showScaled(), mostly through the
 * slider's valueChanged signal. Each redraw scales from the untouched m_image, so repeated zooming
 * does not add up losses.
 */
#include "maintenance/forms/KindTaskPicture.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

KindTaskPicture::KindTaskPicture(QWidget *parent)
    : QWidget(parent)
    , m_area(new QScrollArea(this))
    , m_view(new QLabel)
    , m_zoom(new QSlider(Qt::Horizontal, this))
{
    setObjectName(u"ATViewer"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    m_zoom->setObjectName(u"tbZoom"_s);
    m_zoom->setRange(1, 1000);
    m_zoom->setValue(100);
    bar->addWidget(m_zoom, 1);
    auto *close = new QPushButton(u"X"_s, this);
    close->setObjectName(u"lblZavritFoto"_s);
    close->setFlat(true);
    bar->addWidget(close);
    column->addLayout(bar);
    m_view->setAlignment(Qt::AlignCenter);
    m_area->setWidget(m_view);
    m_area->setAlignment(Qt::AlignCenter);
    // Both are watched because the label covers just the picture; the wheel over the empty margin
    // around it reaches the viewport instead.
    m_view->installEventFilter(this);
    m_area->viewport()->installEventFilter(this);
    column->addWidget(m_area, 1);

    connect(m_zoom, &QSlider::valueChanged, this, &KindTaskPicture::showScaled);
    connect(close, &QPushButton::clicked, this, &KindTaskPicture::closeRequested);
}

bool KindTaskPicture::load(const QByteArray &data)
{
    QImage image;
    // Decoding into a local image keeps the previous picture and zoom when the data is empty or
    // unreadable.
    if (data.isEmpty() || !image.loadFromData(data))
        return false;
    m_image = image;
    fit();
    return true;
}

void KindTaskPicture::fit()
{
    if (m_image.isNull())
        return;
    const QSize room = m_area->viewport()->size();
    // The smaller ratio makes both sides fit: an 800 x 400 picture in a 400 x 300 box gives 0.5
    // and 0.75, so the zoom becomes 50.
    const double scale = std::min(double(room.width()) / m_image.width(),
                                  double(room.height()) / m_image.height());
    setZoom(std::clamp(int(scale * 100), 1, 1000));
}

int KindTaskPicture::zoom() const
{
    return m_zoom->value();
}

void KindTaskPicture::setZoom(int percent)
{
    // QSlider signals just a changed value, so a new picture at an unchanged zoom has to be drawn
    // directly.
    if (m_zoom->value() == percent)
        showScaled(percent);
    else
        m_zoom->setValue(percent);
}

void KindTaskPicture::showScaled(int percent)
{
    if (m_image.isNull())
        return;
    const QSize size = m_image.size() * (percent / 100.0);
    m_view->setPixmap(QPixmap::fromImage(
        m_image.scaled(size.expandedTo({1, 1}), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_view->resize(m_view->pixmap().size());
}

bool KindTaskPicture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::MouseButtonDblClick)
        fit();
    // Scrolling over the picture zooms it, a tenth per step, and the slider
    // shows the new scale.
    if ((watched == m_view || watched == m_area->viewport()) && event->type() == QEvent::Wheel
        && !m_image.isNull()) {
        // A usual wheel notch is 120 units. Two notches up from 100 give 100 * 1.1 * 1.1, rounded
        // to 121.
        const int steps = static_cast<QWheelEvent *>(event)->angleDelta().y() / 120;
        if (steps != 0) {
            const double scaled = zoom() * std::pow(1.1, steps);
            setZoom(std::clamp(int(std::lround(scaled)), 1, 1000));
        }
        // Swallowed even when no full step was made, so the scroll area does not scroll as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace maintenance::forms
