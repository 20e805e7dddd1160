#pragma once

#include "ui/forms/RegisterWindow.h"

namespace machines {

// ":registers:Evidence Oprav a Nestupňovitých údržeb": the register piece's window over the declared frame.
class TfrmEvidStrojeProf : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using RegisterWindow::RegisterWindow;
};

} // namespace machines
