/*
 * Paints a one-line caption turned about its top-left corner, with a second copy one pixel away as
 * its shadow when the style asks for one. The setters store a value and request a repaint only
 * when it differs from the current one. paintEvent reads angle, style, colours, font and text
 * afresh, and takes the position from captionStart, so a caller of captionStart gets the very
 * point the painter uses.
 */
#include "ui/widgets/TAngleLabel.h"

#include "ui/widgets/AnglePlacement.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace ui::widgets {

TAngleLabel::TAngleLabel(QWidget *parent)
    : QLabel(parent)
    , m_shadow(palette().color(QPalette::HighlightedText))
{
    QFont arial = font();
    arial.setFamily(u"Arial"_s);
    setFont(arial);
}

void TAngleLabel::setAngle(int angle)
{
    // Normalised before the comparison, so 400 on a label already at 0 counts as no change and
    // causes no repaint.
    angle = AnglePlacement::normalAngle(angle);
    if (angle == m_angle)
        return;
    m_angle = angle;
    update();
}

void TAngleLabel::setStyle(TStyleLabel style)
{
    if (style == m_style)
        return;
    m_style = style;
    update();
}

void TAngleLabel::setShadowColor(const QColor &color)
{
    if (color == m_shadow)
        return;
    m_shadow = color;
    update();
}

QPoint TAngleLabel::captionStart() const
{
    const QFontMetrics metrics(font());
    // The size of the unturned caption; the angle goes to the placement separately.
    const QSize caption(metrics.horizontalAdvance(text()), metrics.height());
    return AnglePlacement::start(m_angle, caption, size(), alignment());
}

void TAngleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (autoFillBackground())
        painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setFont(font());
    const QPoint start = captionStart();
    // The caption is drawn as it stands: an ampersand is no accelerator here.
    const auto draw = [&](QPoint at, const QColor &colour) {
        painter.save();
        painter.translate(at);
        // QPainter turns clockwise for positive angles, hence the minus sign for a
        // counter-clockwise label.
        painter.rotate(-m_angle);
        painter.setPen(colour);
        painter.drawText(QRect(QPoint(0, 0), QSize(QFontMetrics(font()).horizontalAdvance(text()) + 2,
                                                    QFontMetrics(font()).height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
        painter.restore();
    };
    const QColor fontColour = palette().color(QPalette::WindowText);
    if (!isEnabled()) {
        draw(start + QPoint(1, 1), palette().color(QPalette::Light));
        draw(start, palette().color(QPalette::Dark));
    } else if (m_style == TStyleLabel::slRaised) {
        // The shadow goes first so that the caption covers it. With a start of (10, 5) a raised
        // label has its shadow at (9, 4), a lowered one at (11, 6).
        draw(start - QPoint(1, 1), m_shadow);
        draw(start, fontColour);
    } else if (m_style == TStyleLabel::slLowered) {
        draw(start + QPoint(1, 1), m_shadow);
        draw(start, fontColour);
    } else {
        draw(start, fontColour);
    }
}

} // namespace ui::widgets
