#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace apptest {

// Runs check on the next modal window of type T, once the windows shown
// before it have gone, then closes it (unless check closed it).
template<typename T>
void whenShown(std::function<void(T &)> check)
{
    QTimer::singleShot(0, [check = std::move(check)] {
        auto *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!modal) {
            whenShown<T>(check);
            return;
        }
        QPointer<T> alive(modal);
        check(*modal);
        if (alive && alive->isVisible())
            alive->close();
    });
}

} // namespace apptest
