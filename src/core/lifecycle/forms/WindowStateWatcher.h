#pragma once

#include <QObject>

class QWidget;

namespace core::lifecycle {

// Tells when the main window is minimised and when it comes back, the
// moments the minimise and restore handlers run.
class WindowStateWatcher : public QObject
{
    Q_OBJECT

public:
    explicit WindowStateWatcher(QWidget &window);

Q_SIGNALS:
    void minimised();
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
};

} // namespace core::lifecycle
