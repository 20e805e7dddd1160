#pragma once

#include <QObject>

class QWidget;

namespace core::lifecycle {

class PasswordLock;

// The main window's side of the password lock. While the program is locked a
// restore or maximise of the minimised window is held back: the window goes
// down again at once, so nothing of it shows, and the unlock dialog runs; when
// it lets the request through, the window takes the state that was asked for.
// Install it after the window's other watchers so that they see only what passes.
class PasswordLockFilter : public QObject
{
    Q_OBJECT

public:
    PasswordLockFilter(QWidget &window, PasswordLock &lock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void unlock(Qt::WindowStates wanted);

    QWidget &m_window;
    PasswordLock &m_lock;
    bool m_queued = false;
};

} // namespace core::lifecycle
