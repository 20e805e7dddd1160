#pragma once

#include <QFrame>

class QPushButton;

namespace handheld::shell {

// ColorPanel: the menu tiles' colour picked from swatches big enough for a
// finger; a tap applies the colour at once, "OK" closes the panel.
class ColorPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPanel(QWidget *parent = nullptr);

    QList<QPushButton *> swatches() const { return m_swatches; }
    QPushButton *btnColorOk() const { return m_ok; }

Q_SIGNALS:
    void colorChosen(const QColor &color);
    void closed();

private:
    QList<QPushButton *> m_swatches;
    QPushButton *m_ok;
};

} // namespace handheld::shell
