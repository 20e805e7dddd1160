#pragma once

#include <QImage>
#include <QWidget>

namespace handheld::scanning {

// A picture of a screen (a report's photo, a machine's, a task's): a double
// click or a double tap turns it, a pinch sizes it around its centre.
class PhotoView : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent = nullptr);

    void setPhoto(const QImage &photo);
    const QImage &photo() const { return m_photo; }
    // The picture's place inside the view.
    const QRect &place() const { return m_place; }

    // The pinch gesture's step: the finger distance now; the first and last
    // events only remember it.
    void pinch(qreal distance, bool running);
    void turn();

Q_SIGNALS:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QImage m_photo;
    QRect m_place;
    qreal m_distance = 0; // the finger distance of the previous zoom event
    qreal m_pinchBase = 0;
};

} // namespace handheld::scanning
