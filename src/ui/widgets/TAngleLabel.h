#pragma once

#include <QLabel>

namespace ui::widgets {

// A label drawing its caption at any angle (degrees counter-clockwise), with a
// one-pixel shadow that makes it look raised or lowered.
class TAngleLabel : public QLabel
{
    Q_OBJECT

public:
    enum class TStyleLabel { slNormal, slLowered, slRaised };

    explicit TAngleLabel(QWidget *parent = nullptr);

    int Angle() const { return m_angle; }
    void setAngle(int angle); // outside 0 to 359: 0
    TStyleLabel Style() const { return m_style; }
    void setStyle(TStyleLabel style);
    QColor ShadowColor() const { return m_shadow; }
    void setShadowColor(const QColor &color);

    // The start of the caption's baseline box, as painted.
    QPoint captionStart() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    TStyleLabel m_style = TStyleLabel::slRaised;
    QColor m_shadow;
};

} // namespace ui::widgets
