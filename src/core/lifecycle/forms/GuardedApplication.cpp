#include "core/lifecycle/forms/GuardedApplication.h"

#include <stdexcept>

namespace core::lifecycle {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        if (!m_handler)
            throw;
        m_handler(error);
    } catch (...) {
        if (!m_handler)
            throw;
        m_handler(std::runtime_error("Unknown error"));
    }
    return false;
}

} // namespace core::lifecycle
