#pragma once

#include "core/app/AppContext.h"

#include <QMainWindow>

namespace shell {

// The desktop program's main window.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(core::AppContext &context, QWidget *parent = nullptr);

private:
    core::AppContext &m_context;
};

} // namespace shell
