#pragma once

#include "core/login/ProgramUnlockUi.h"

class QWidget;

namespace core::login {

// The lock's login window on the desktop.
class DialogProgramUnlockUi final : public ProgramUnlockUi
{
public:
    explicit DialogProgramUnlockUi(QWidget *parent = nullptr);

    bool showUnlockDialog(ProgramUnlockLogic &logic) override;

private:
    QWidget *m_parent;
};

} // namespace core::login
