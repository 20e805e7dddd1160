#pragma once

#include <QColor>
#include <QToolButton>

namespace machines {

// A colour field: shows its colour; a click opens the colour dialog with it
// and takes the chosen colour.
class ColorSwatch : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorSwatch(const QColor &color, QWidget *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

private:
    QColor m_color;
};

} // namespace machines
