/*
 * Turns stored settings and a program argument into an open connection, looping through the server
 * dialog after each failure. The settings are loaded once, located and opened; a DbError leads to
 * a search, a warning and a choice, which is stored and used for the next round. The static
 * helpers cover the time before that: choosing a database up front and opening one ahead on the
 * same connection.
 */
#include "core/startup/DatabaseConnector.h"

#include "core/db/EmbeddedFile.h"
#include "core/db/LinkRestore.h"

namespace core::startup {

using core::connection::ConnectionSettings;

DatabaseConnector::DatabaseConnector(core::db::Connection &connection, QSettings &store,
                                     Prompt &prompt, ServerChooser &chooser)
    : m_connection(connection)
    , m_store(store)
    , m_prompt(prompt)
    , m_chooser(chooser)
    , m_locator(store)
{
}

bool DatabaseConnector::CheckDb(const QString &argument)
{
    // Connection::open() closes the connection first, unless it keeps the
    // one the start opened ahead on the same database.
    return PripojDatabazi(argument);
}

namespace {

// The server asked for a password the workstation does not have: libpq found
// no line for it in the password file, or the line's password is wrong.
bool passwordMissing(const QString &failure)
{
    // A match only adds the password hint to the warning; the retry is the same for every failure.
    return failure.contains(QStringLiteral("no password supplied"))
        || failure.contains(QStringLiteral("password authentication failed"));
}

} // namespace

bool DatabaseConnector::hasWorkingDatabase(const QSettings &store)
{
    return store.contains(QStringLiteral("AliasName"));
}

bool DatabaseConnector::chooseBeforeStart(ServerChooser &chooser, QSettings &store)
{
    // No settings have been loaded at this point, so the search starts from default ones.
    chooser.detect({});
    if (const std::optional<ConnectionSettings> choice = chooser.choose()) {
        core::connection::UlozNastaveniSpojeni(*choice, store);
        return true;
    }
    return hasWorkingDatabase(store);
}

void DatabaseConnector::openAhead(core::db::Connection &connection, QSettings &store,
                                  const QString &argument)
{
    ConnectionSettings settings;
    core::connection::NactiNastaveniSpojeni(settings, store, argument);
    const core::db::ConnectionParams params =
        core::connection::DatabaseLocator(store).locate(settings);
    // With a working database stored but its file gone, nothing is opened ahead; the later regular
    // connect then reports the missing file and offers the dialog.
    if (hasWorkingDatabase(store) && core::db::embeddedFileMissing(params))
        return;
    connection.openAhead(params);
}

bool DatabaseConnector::PripojDatabazi(const QString &argument)
{
    // Read once, outside the loop, so that the argument does not override a choice made in the
    // dialog on later rounds.
    core::connection::NactiNastaveniSpojeni(m_settings, m_store, argument);
    // Decided before the loop because storing a dialog choice gives the store a working database:
    // on a first start, testing again in the second round would refuse to create the database just
    // chosen.
    const bool createMissing = m_createMissing || !hasWorkingDatabase(m_store);
    for (;;) {
        QString failure;
        try {
            const core::db::ConnectionParams params = m_locator.locate(m_settings);
            // Thrown into the catch below so that a missing file takes the same warning and dialog
            // path as a server that does not answer.
            if (!createMissing && core::db::embeddedFileMissing(params))
                throw core::db::DbError(core::db::DbError::Kind::ConnectionFailed,
                                        tr("Databáze %1 neexistuje.").arg(params.database));
            m_connection.open(params);
            m_connection.setTag(m_settings.Protocol);
            // Set after open() and on every successful round, since the wait is recorded under the
            // name of this connection.
            core::db::linkrestore::setWait(m_connection.name(), m_locator.reconnectSeconds());
            // A database named on the command line serves this start alone;
            // the store's own values are kept (on a first start, they become
            // the working database).
            if (argument.isEmpty())
                core::connection::UlozNastaveniSpojeni(m_settings, m_store);
            return true;
        } catch (const core::db::DbError &e) {
            // Kept outside the try block because the text is needed twice later: for the password
            // hint and for the final error if the dialog is cancelled.
            failure = e.serverText();
        }

        m_chooser.detect(m_settings);
        QString warning = tr("Pracovní databáze není dostupná !");
        if (passwordMissing(failure))
            warning += u'\n'
                + tr("Databázový server žádá heslo uživatele %1, které tato stanice nezná: "
                     "zapište ho do souboru ~/.pgpass.")
                      .arg(m_locator.sessionUser());
        m_prompt.message(warning + u'\n'
                             + tr("V seznamu budou nabídnuty všechny momentálně dostupné databáze.")
                             + u'\n' + tr("Vyberte novou pracovní databázi !"),
                         Prompt::Icon::Warning);
        const std::optional<ConnectionSettings> choice = m_chooser.choose();
        // Cancelling ends the loop with the failure of the latest attempt, not of the first one.
        if (!choice) {
            m_prompt.message(
                QCoreApplication::translate("TfrmDetectNX",
                                            "Chyba při pokusu o připojení k databázovému serveru !")
                    + u'\n' + failure,
                Prompt::Icon::Error);
            return false;
        }
        // Only these four values are taken from the dialog; the other loaded settings stay as they
        // were.
        m_settings.Protocol = choice->Protocol;
        m_settings.ServerName = choice->ServerName;
        m_settings.AliasName = choice->AliasName;
        m_settings.Port = choice->Port;
        // Stored before the new attempt, so the choice remains in the store even if connecting to
        // it fails and the dialog is then cancelled.
        core::connection::UlozNastaveniSpojeni(m_settings, m_store);
    }
}

} // namespace core::startup
