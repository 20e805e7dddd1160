#include "handheld/maintenance/forms/RemoteCall.h"

#include "handheld/remote/RemoteError.h"

#include "core/app/Prompt.h"

#include <QApplication>
#include <QLabel>

namespace handheld::maintenance {

bool runRemote(core::Prompt &prompt, const std::function<void()> &call)
{
    try {
        call();
        return true;
    } catch (const remote::RemoteError &error) {
        prompt.error(error.text());
        return false;
    }
}

void showWait(QLabel &wait)
{
    wait.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace handheld::maintenance
