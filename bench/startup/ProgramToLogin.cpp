// The desktop program's own start (the composition root the velmaris
// executable runs) on the database named by the first argument, ended the
// moment its login dialog shows. bench_startup times this process whole.
#include "app/DesktopProgram.h"
#include "core/app/LocalTimeZone.h"
#include "core/lifecycle/forms/GuardedApplication.h"

#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>

namespace {

class EndAtLoginDialog final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("core::login::TRxnxLoginForm")) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    core::pinLocalTimeZone();
    core::lifecycle::GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmaris"));
    QApplication::setApplicationName(QStringLiteral("Velmaris"));
    EndAtLoginDialog end;
    app.installEventFilter(&end);
    app::ProgramOptions options;
    options.database = QApplication::arguments().value(1);
    options.loginDialog = true;
    app::runDesktopProgram(app, options);
    // The start ended before its login dialog.
    return 2;
}
