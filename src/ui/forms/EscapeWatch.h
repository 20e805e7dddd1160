#pragma once

#include <QObject>

namespace ui::forms {

// Notes an Escape key pressed anywhere in the program while a long walk runs
// (the walk lets pending events through now and then), so the walk can stop.
// The key goes no further while the watch lives.
class EscapeWatch : public QObject
{
public:
    EscapeWatch();
    ~EscapeWatch() override;

    // True once Escape was pressed (for a walk that lets the events through
    // at its own pace).
    bool pressed() const { return m_pressed; }
    // Lets pending events through first.
    bool poll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace ui::forms
