#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QScrollArea;
class QSlider;

namespace maintenance::forms {

// The picture of a task: fitted to the box when loaded, zoomed by a slider
// (1 to 1000 per cent) or by scrolling over it (the slider follows), fitted
// again by a double-click, closed by "X".
class KindTaskPicture : public QWidget
{
    Q_OBJECT

public:
    explicit KindTaskPicture(QWidget *parent = nullptr);

    // Shows the picture fitted to the box; false when it cannot be read.
    bool load(const QByteArray &data);
    void fit();
    int zoom() const;
    void setZoom(int percent);

Q_SIGNALS:
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showScaled(int percent);

    QImage m_image;
    QScrollArea *m_area;
    QLabel *m_view;
    QSlider *m_zoom;
};

} // namespace maintenance::forms
