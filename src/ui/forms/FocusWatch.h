#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace ui::forms {

// Runs a handler when the editor it watches takes the focus, or once it has
// lost the focus and written what was typed (the handler waits for the event
// loop, after the editor's own handling).
class FocusWatch : public QObject
{
public:
    FocusWatch(QObject *owner, QEvent::Type type, std::function<void()> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace ui::forms
