#include "shell/forms/TfrmMain.h"

#include "core/app/Texts.h"
#include "core/db/Connection.h"

#include <QLabel>
#include <QStatusBar>

namespace shell {

TfrmMain::TfrmMain(core::AppContext &context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
{
    setWindowTitle(QStringLiteral("VELMARIS"));
    setCentralWidget(new QWidget(this));
    resize(1024, 700);
    connect(&m_context.texts, &core::Texts::languageChanged, this, &TfrmMain::UpdateStrings);
    UpdateStrings();
}

void TfrmMain::UpdateStrings()
{
    const auto &params = m_context.connection.params();
    statusBar()->showMessage(tr("Databáze: %1").arg(params.database));
}

} // namespace shell
