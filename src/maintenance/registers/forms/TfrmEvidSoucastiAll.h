#pragma once

#include "ui/forms/RegisterWindow.h"

namespace maintenance {

// ":registers:Evidence Stroje - Díly": the register piece's window over the declared frame.
class TfrmEvidSoucastiAll : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using RegisterWindow::RegisterWindow;
};

} // namespace maintenance
