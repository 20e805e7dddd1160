#pragma once

#include "core/app/Prompt.h"
#include "core/connection/ConnectionSettings.h"
#include "core/connection/DatabaseLocator.h"
#include "core/db/Connection.h"

#include <QCoreApplication>
#include <QSettings>

#include <optional>

namespace core::startup {

// Shows the server-finding dialog when the database cannot be opened. The
// search runs before the warning, the dialog after it.
class ServerChooser
{
public:
    virtual ~ServerChooser() = default;
    virtual void detect(const core::connection::ConnectionSettings &current) = 0;
    // The chosen settings, or none when the dialog was cancelled.
    virtual std::optional<core::connection::ConnectionSettings> choose() = 0;
};

// Opens the one database connection with the stored settings and the program
// argument; when that fails, offers the databases it can find, stores the new
// choice and tries again until it connects or the user gives up.
class DatabaseConnector
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    DatabaseConnector(core::db::Connection &connection, QSettings &store, Prompt &prompt,
                      ServerChooser &chooser);

    // True when connected; false after the user cancelled the dialog (the
    // error has been shown). The settings that connected are stored unless
    // the argument named them (a database given for this start alone); a
    // choice in the dialog is always stored. A missing embedded database is made only on a workstation
    // that has no working database yet (or after createMissingDatabase()):
    // anywhere else it counts as unreachable and the dialog is offered.
    bool PripojDatabazi(const QString &argument);
    // The database named is to be made when it does not exist (the creation
    // of a first administrator on a new database).
    void createMissingDatabase() { m_createMissing = true; }
    // Closes the connection and connects again (keeping one opened ahead on
    // the same database).
    bool CheckDb(const QString &argument);
    // Starts opening, on a worker thread, the embedded database the stored
    // settings and the argument name (Connection::openAhead); the first
    // CheckDb() then takes it. Servers are connected by CheckDb() alone.
    static void openAhead(core::db::Connection &connection, QSettings &store,
                          const QString &argument);

    const core::connection::ConnectionSettings &settings() const { return m_settings; }

    // The choice of the working database before the start (--select-database):
    // a choice is stored; true when the start may go on, that is, after a
    // choice or when a working database was stored before. Cancelling on a
    // workstation without one ends the start instead of making a new database.
    static bool chooseBeforeStart(ServerChooser &chooser, QSettings &store);
    // Whether the store names a working database already.
    static bool hasWorkingDatabase(const QSettings &store);

private:
    core::db::Connection &m_connection;
    QSettings &m_store;
    Prompt &m_prompt;
    ServerChooser &m_chooser;
    core::connection::DatabaseLocator m_locator;
    core::connection::ConnectionSettings m_settings;
    bool m_createMissing = false;
};

} // namespace core::startup
