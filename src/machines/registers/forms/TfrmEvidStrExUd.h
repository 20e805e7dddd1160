#pragma once

#include "ui/forms/RegisterWindow.h"

namespace machines {

// ":registers:Evidence údajů u jednotlivých strojů": the register piece's window over the declared frame.
class TfrmEvidStrExUd : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using RegisterWindow::RegisterWindow;
};

} // namespace machines
