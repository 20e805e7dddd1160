#pragma once

#include "DatabaseTest.h"

#include "app/Areas.h"
#include "app/DataLayer.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PdfOutput.h"
#include "reporting/reports/PrintState.h"
#include "shell/forms/TfrmMain.h"
#include "ui/filters/FilterServices.h"

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace apptest {

// The program's data as its logic meets it: every table of the schema
// (copied from a database made once per run), an administrator logged in and
// the data modules of every area over a real database; no window. Logic
// classes are tested on it without the screens that use them.
class ProgramTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void insertRow(const QString &table, const QVariantMap &values);
    // An order series with the administrator's rights row (issuing or not);
    // answers its ID. With exactly one the order form opens at once.
    int addOrderSeries(const QString &name, bool issues = true, bool inactive = false);
    int count(const QString &table);
    template<typename M>
    M &module() const
    {
        return context->modules->get<M>();
    }

    QTemporaryDir folder;
    core::FixedClock clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};
    core::ScriptedPrompt prompt;
    core::Texts texts;
    std::unique_ptr<QSettings> registry;
    std::unique_ptr<core::AppContext> context;
    std::unique_ptr<app::DataLayer> data;
};

// The program as a user meets it: the data above and the main window with
// every screen and command the program registers, offscreen.
class ScreenTest : public ProgramTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // What the registration gets from the program; the program's own commands
    // only note that they ran (commandsRun). A test that watches another
    // service fills it here.
    virtual app::ProgramServices programServices();

    // Runs check on the modal screen the next event loop shows, then closes it
    // (unless check closed it).
    static void whenModalShows(std::function<void(QWidget &)> check);
    // Opens a main-menu item as a user does and runs check on the modal
    // screen it shows.
    void openFromMenu(const QString &item, std::function<void(QWidget &)> check);
    // The settings and ten calendar days from today that give the job
    // planning a horizon of five working days, entered through the
    // working-day calendar and the global parameters.
    void addJobPlanningCalendar();
    // The workstation named as the installation whose own menu lines show
    // (the terminal events), and the user logged in again to see them.
    void showInstallationMenus();
    // Opens the register (a non-modal screen) of a main-menu item as a user
    // does and runs check on it while it shows; the register is closed and
    // freed afterwards, as the user's closing does.
    void openRegisterFromMenu(const QString &item, std::function<void(QWidget &)> check);
    // The same for any register: from its menu item, or, without one, by its
    // form name as the screens that open it do.
    void openRegisterOf(const core::Screen &screen, std::function<void(QWidget &)> check);

    // The program's commands run so far, by menu item.
    QStringList commandsRun;
    ui::filters::FilterServices filterServices;
    std::unique_ptr<shell::TfrmMain> window;
    // Prints go to this PDF file instead of the preview.
    QString printFile;
    reporting::PrintState printState;
    reporting::FilterCaptions filterCaptions;
    std::unique_ptr<reporting::PdfOutput> pdf;
    std::unique_ptr<reporting::ReportingServices> prints;
};

} // namespace apptest
