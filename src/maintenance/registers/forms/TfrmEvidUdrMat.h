#pragma once

#include "ui/forms/RegisterWindow.h"

namespace maintenance {

// ":registers:Evidence provedených údržeb - MATERIÁL": the register piece's window over the declared frame.
class TfrmEvidUdrMat : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using RegisterWindow::RegisterWindow;
};

} // namespace maintenance
