#pragma once

#include "ui/forms/RegisterWindow.h"

namespace maintenance {

// ":registers:Evidence provedených údržeb - PROSTOJE": the register piece's window over the declared frame.
class TfrmEvidUdrProstoj : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using RegisterWindow::RegisterWindow;
};

} // namespace maintenance
