/*
 * Keeps one colour and paints the button with it; the starting, assigned and picked colours all
 * pass through setColor.
 */
#include "machines/forms/ColorSwatch.h"

#include <QColorDialog>

using namespace Qt::StringLiterals;

namespace machines {

ColorSwatch::ColorSwatch(const QColor &color, QWidget *parent)
    : QToolButton(parent)
{
    setMinimumWidth(48);
    setColor(color);
    connect(this, &QToolButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(m_color, this);
        // A cancelled dialog returns an invalid colour, which setColor would turn into white.
        if (chosen.isValid())
            setColor(chosen);
    });
}

void ColorSwatch::setColor(const QColor &color)
{
    // Thus color() is valid even after an invalid argument.
    m_color = color.isValid() ? color : QColor(Qt::white);
    setStyleSheet(u"background-color: %1"_s.arg(m_color.name()));
}

} // namespace machines
