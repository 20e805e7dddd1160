#include "core/startup/DatabaseConnector.h"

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

void DatabaseConnector::openAhead(core::db::Connection &connection, QSettings &store,
                                  const QString &argument)
{
    ConnectionSettings settings;
    core::connection::NactiNastaveniSpojeni(settings, store, argument);
    connection.openAhead(core::connection::DatabaseLocator(store).locate(settings));
}

bool DatabaseConnector::PripojDatabazi(const QString &argument)
{
    core::connection::NactiNastaveniSpojeni(m_settings, m_store, argument);
    for (;;) {
        QString failure;
        try {
            m_connection.open(m_locator.locate(m_settings));
            m_connection.setTag(m_settings.Protocol);
            return true;
        } catch (const core::db::DbError &e) {
            failure = e.serverText();
        }

        m_chooser.detect(m_settings);
        m_prompt.message(tr("Pracovní databáze není dostupná !") + u'\n'
                             + tr("V seznamu budou nabídnuty všechny momentálně dostupné databáze.")
                             + u'\n' + tr("Vyberte novou pracovní databázi !"),
                         Prompt::Icon::Warning);
        const std::optional<ConnectionSettings> choice = m_chooser.choose();
        if (!choice) {
            m_prompt.message(
                QCoreApplication::translate("TfrmDetectNX",
                                            "Chyba při pokusu o připojení k databázovému serveru !")
                    + u'\n' + failure,
                Prompt::Icon::Error);
            return false;
        }
        m_settings.Protocol = choice->Protocol;
        m_settings.ServerName = choice->ServerName;
        m_settings.AliasName = choice->AliasName;
        m_settings.Port = choice->Port;
        core::connection::UlozNastaveniSpojeni(m_settings, m_store);
    }
}

} // namespace core::startup
