#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace core::lifecycle {

// The desktop application object: an exception that leaves an event handler
// (a screen's slot, a timer job) goes to the error handler instead of ending
// the program.
class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    using ErrorHandler = std::function<void(const std::exception &)>;

    GuardedApplication(int &argc, char **argv);

    void setErrorHandler(ErrorHandler handler) { m_handler = std::move(handler); }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    ErrorHandler m_handler;
};

} // namespace core::lifecycle
