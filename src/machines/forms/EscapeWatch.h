#pragma once

#include <QObject>

namespace machines {

// Notes an Escape key pressed anywhere in the program while a long walk runs
// (the walk lets pending events through at each row), so the walk can stop.
class EscapeWatch : public QObject
{
public:
    EscapeWatch();
    ~EscapeWatch() override;

    // Lets pending events through; true once Escape was pressed.
    bool pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace machines
