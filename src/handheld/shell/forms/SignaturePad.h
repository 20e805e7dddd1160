#pragma once

#include <QImage>
#include <QList>
#include <QPolygon>
#include <QWidget>

namespace handheld::shell {

// Podpis ("Podpis(y)"): the finger's strokes, kept as points so the repair
// can tell an empty pad from a signature and store it as a picture.
class SignaturePad : public QWidget
{
    Q_OBJECT

public:
    explicit SignaturePad(QWidget *parent = nullptr);

    int pointCount() const;
    void clear();
    // The strokes in black on white, the pad's size.
    QImage picture() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintStrokes(QPainter &painter) const;

    QList<QPolygon> m_strokes;
};

} // namespace handheld::shell
