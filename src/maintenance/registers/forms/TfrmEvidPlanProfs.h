#pragma once

#include "ui/forms/RegisterWindow.h"

namespace maintenance {

// ":registers:Evidence plánování - PROFESE": the register piece's window over the declared frame.
class TfrmEvidPlanProfs : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using RegisterWindow::RegisterWindow;
};

} // namespace maintenance
