#include "shell/forms/TfrmMain.h"

namespace shell {

TfrmMain::TfrmMain(core::AppContext &context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
{
    setWindowTitle(QStringLiteral("VELMARIS"));
    setCentralWidget(new QWidget(this));
    resize(1024, 700);
}

} // namespace shell
