#pragma once

#include "ui/forms/RegisterWindow.h"

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace machines {

// "Evidence Deníku pohybů": the register piece's window over the declared
// frame of every tool movement (tools::MovementRegister).
class TfrmEvidDenikPoh : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using RegisterWindow::RegisterWindow;
};

void registerMovementRegister(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace machines
