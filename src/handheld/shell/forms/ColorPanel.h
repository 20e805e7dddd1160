#pragma once

#include <QColor>
#include <QFrame>

class QPushButton;

namespace handheld::shell {

// ColorPanel: the menu tiles' colour picked from swatches big enough for a
// finger. A tap shows the colour on the tiles; "OK" makes the picked colour
// theirs and closes, "Default" makes the designed one theirs and stays, the
// cross closes and keeps nothing.
class ColorPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPanel(QWidget *parent = nullptr);

    QList<QPushButton *> swatches() const { return m_swatches; }
    QPushButton *btnColorOk() const { return m_ok; }
    QPushButton *btnColorDefault() const { return m_default; }
    QPushButton *btnColorClose() const { return m_close; }
    // The colour the panel opens with (the tiles' one).
    void setColor(const QColor &color) { m_picked = color; }
    const QColor &color() const { return m_picked; }

Q_SIGNALS:
    void colorPreviewed(const QColor &color);
    void colorChosen(const QColor &color);
    void defaultRequested();
    void closed();
    // A double tap: the picked colour to be said as text.
    void colorTextRequested();

protected:
    void changeEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QList<QPushButton *> m_swatches;
    QPushButton *m_default;
    QPushButton *m_ok;
    QPushButton *m_close;
    QColor m_picked;
};

} // namespace handheld::shell
