#pragma once

#include "core/login/UnlockDialogLogic.h"
#include "core/login/UnlockUi.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace lifecycletest {

// The unlock dialog, scripted: each dialog presses OK with the next password,
// or is cancelled where the script holds no password.
class ScriptedUnlockUi : public core::login::UnlockUi
{
public:
    std::vector<std::optional<QString>> passwords;
    QStringList shownFor; // the user name of each dialog
    int raised = 0;
    std::function<void()> whileOpen;

    bool showUnlockDialog(core::login::UnlockDialogLogic &logic, const QString &loggedUser) override
    {
        const std::optional<QString> password = passwords.at(shownFor.size());
        shownFor << loggedUser;
        if (whileOpen)
            whileOpen();
        return password && logic.pressOk(*password);
    }
    void raiseUnlockDialog() override { ++raised; }
};

} // namespace lifecycletest
