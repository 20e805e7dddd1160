#pragma once

#include "core/app/AppContext.h"
#include "core/startup/DatabaseConnector.h"

#include <QCoreApplication>

#include <functional>

namespace core::startup {

// What the main window does while it is being created, before any data module
// exists: the language, the connection, the base folder, the start-up lock,
// the refusal of a database newer than the program, and the login. Any step
// that ends the program makes run() answer false; nothing after it runs.
class MainWindowStart
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Steps
    {
        // The database is connected and the program lock passed: work the
        // login will need may start here and go on beside the checks.
        std::function<void()> connected;
        // False when the stored settings table has more fields than the
        // program knows (a newer program upgraded the database).
        std::function<bool()> settingsTableKnown;
        // Gives a new database its schema; false when that failed.
        std::function<bool()> prepareNewDatabase;
        // False when the users table is newer than the program; otherwise
        // brings the tables the login reads to the program's structure.
        std::function<bool()> loginTablesReady;
        // The login; false when it failed or was cancelled.
        std::function<bool()> login;
    };

    MainWindowStart(AppContext &context, ServerChooser &chooser, Steps steps);

    bool run(const QString &programFolder, const QString &argument);

    // Installation settings read here, with their shipped values.
    QString lockOverrideName() const;

private:
    void refuseNewerDatabase();

    AppContext &m_context;
    ServerChooser &m_chooser;
    Steps m_steps;
};

} // namespace core::startup
