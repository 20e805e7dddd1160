/*
 * Searches three transports for database servers, keeps the result as a tree of nodes plus a
 * collected error text, and turns the user's pick into the NewReg... values. The caller sets the
 * OldReg... values and the port, calls Detect() to fill the tree, then a choose method, and after
 * a true result applyChoice(). Both ways of choosing ask for confirmation and write NewReg... only
 * at the end, so a refused or failed choice leaves them as they were.
 */
#include "core/connection/ServerDetection.h"

#include "core/connection/LocalServer.h"
#include "core/db/DbError.h"

#include <QElapsedTimer>

namespace core::connection {

namespace {

QString protocolName(quint8 protocol)
{
    switch (protocol) {
    case ConnectionSettings::TcpIp: return QStringLiteral("TCP/IP");
    case ConnectionSettings::LocalSocket: return QStringLiteral("NP");
    default: return QStringLiteral("COM");
    }
}

} // namespace

ServerDetection::ServerDetection(ServerCatalogue &catalogue, Prompt &prompt)
    : m_catalogue(catalogue)
    , m_prompt(prompt)
{
}

QString ServerDetection::caption() const
{
    // Port 5433, for instance, gives "Dostupné databáze PORT : 5433"; the default port is left
    // out.
    QString text = tr("Dostupné databáze");
    if (m_port != ConnectionSettings::defaultPort)
        text += QStringLiteral(" PORT : ") + QString::number(m_port);
    return text;
}

void ServerDetection::addError(const QString &text)
{
    if (!m_errors.isEmpty())
        m_errors += u'\n';
    m_errors += text;
}

void ServerDetection::Detect()
{
    m_tree.clear();
    for (const quint8 protocol :
         {quint8(ConnectionSettings::TcpIp), quint8(ConnectionSettings::LocalSocket),
          quint8(ConnectionSettings::Embedded)}) {
        // One try per protocol, so that an unexpected exception ends only that protocol's search.
        // Database errors of single servers are already handled in searchProtocol.
        try {
            searchProtocol(protocol);
        } catch (const std::exception &e) {
            m_prompt.message(tr("Chyba při detekci NX serveru za použití protokolu %1")
                                     .arg(protocolName(protocol))
                                 + u'\n' + QString::fromUtf8(e.what()),
                             Prompt::Icon::Error);
        }
    }
}

void ServerDetection::searchProtocol(quint8 protocol)
{
    QStringList names;
    try {
        names = m_catalogue.findServers(protocol, m_port);
    } catch (const core::db::DbError &e) {
        // The search goes on with an empty list, so the local server can still be found below.
        addError(e.serverText());
    }

    if (protocol == ConnectionSettings::TcpIp) {
        const bool anyLocal = std::any_of(names.begin(), names.end(), [&](const QString &name) {
            return JeLokalniServer(protocol, name);
        });
        // A known name that holds the loopback address already stands for the local server;
        // without this test the server would be listed twice.
        if (!anyLocal && m_catalogue.localServerRuns(m_port))
            names.append(QStringLiteral("127.0.0.1"));
    } else if (protocol == ConnectionSettings::LocalSocket) {
        // The name joins socket folder and computer, for example /tmp@pc1 when the socket lies in
        // /tmp on a computer named pc1.
        if (names.isEmpty() && m_catalogue.localServerRuns(m_port))
            names.append(m_catalogue.localServerName(m_port) + u'@' + m_catalogue.computerName());
    }

    for (const QString &name : names) {
        try {
            const QStringList aliases = m_catalogue.listAliases(protocol, name, m_port, {});
            // A server that answers but offers no database gets no node, as there would be nothing
            // to choose under it.
            if (aliases.isEmpty())
                continue;
            Node server{name, ServerOk, protocol, {}};
            for (const QString &alias : aliases) {
                const bool current =
                    protocol == OldRegProtocol && name == OldRegServerName && alias == OldRegAlias;
                server.children.append({alias, current ? CurrentDatabase : OtherDatabase, 0, {}});
            }
            m_tree.append(server);
        } catch (const core::db::DbError &e) {
            // A server that fails stays visible with the error text as its only child. ErrorText
            // is not an image canChoose accepts, so that child cannot be picked.
            m_tree.append({name, ServerFailed, protocol, {{e.serverText(), ErrorText, 0, {}}}});
            addError(e.serverText());
        }
    }
}

bool ServerDetection::canChoose(Page page, const Node *selected)
{
    if (page == Page::ManualEntry)
        return true;
    return selected && (selected->image == CurrentDatabase || selected->image == OtherDatabase);
}

bool ServerDetection::chooseFromTree(const Node *server, const Node *database)
{
    // The current database passes canChoose but is turned down here with the message, as only an
    // OtherDatabase node would change anything.
    if (!server || !database || database->image != OtherDatabase) {
        m_prompt.message(tr("Vyberte databázi, kterou chcete požívat jako pracovní !"),
                         Prompt::Icon::Error);
        return false;
    }
    if (m_prompt.ask(tr("Opravdu chcete vybrat databázi  %1 jako pracovní ?").arg(database->text),
                     Prompt::Buttons::YesNoCancel)
        != Prompt::Answer::Yes)
        return false;
    // Child nodes leave their protocol at 0, so it has to come from the server node.
    NewRegProtocol = server->protocol;
    NewRegServerName = server->text;
    NewRegAlias = database->text;
    NewRegPort = ConnectionSettings::defaultPort;
    m_prompt.message(tr("Změna pracovní databáze byla provedena !"), Prompt::Icon::Information);
    return true;
}

std::optional<int> ServerDetection::checkedPort(const QString &portText)
{
    bool ok = false;
    const int port = portText.toInt(&ok);
    // toInt clears ok for empty or non-numeric text; -1 and 65536 are refused, 0 and 65535 pass.
    if (!ok || port < 0 || port > 65535) {
        m_prompt.message(tr("Neplatná hodnata portu TCP/IP, NP. Platný rozsah je 0 .. 65535."),
                         Prompt::Icon::Error);
        return std::nullopt;
    }
    return port;
}

bool ServerDetection::chooseDirect(const QString &server, const QString &database,
                                   const QString &portText, quint8 protocol)
{
    const std::optional<int> port = checkedPort(portText);
    if (!port)
        return false;
    if (server.isEmpty() || database.isEmpty()) {
        m_prompt.message(tr("Zadejte jméno serveru a databáze !"), Prompt::Icon::Error);
        return false;
    }
    if (m_prompt.ask(tr("Opravdu chcete vybrat databázi  %1 jako pracovní ?").arg(database),
                     Prompt::Buttons::YesNoCancel)
        != Prompt::Answer::Yes)
        return false;

    // Stays false both when the server fails and when its list lacks the database. The user sees
    // one message for both, and the server's own text goes to the errors.
    bool found = false;
    QString chosenAlias;
    try {
        const QStringList aliases = m_catalogue.listAliases(protocol, server, *port, database);
        const auto match = std::find_if(aliases.begin(), aliases.end(), [&](const QString &alias) {
            return alias.compare(database, Qt::CaseInsensitive) == 0;
        });
        // Typing Sklad finds sklad, and sklad is what gets stored.
        if (match != aliases.end()) {
            found = true;
            // The server's own spelling: its database names are case-sensitive.
            chosenAlias = *match;
        }
    } catch (const core::db::DbError &e) {
        addError(e.serverText());
    }
    if (!found) {
        m_prompt.message(tr("Chyba při pokusu o připojení k databázovému serveru !"),
                         Prompt::Icon::Error);
        return false;
    }
    NewRegProtocol = protocol;
    NewRegServerName = server;
    NewRegAlias = chosenAlias;
    NewRegPort = *port;
    m_prompt.message(tr("Změna pracovní databáze byla provedena !"), Prompt::Icon::Information);
    return true;
}

QString ServerDetection::testConnection(const QString &server, const QString &database,
                                        const QString &portText, quint8 protocol)
{
    const QString notConnected = tr("Nepřipojen", "IDS_9");
    if (server.isEmpty()) {
        m_prompt.message(tr("Zadejte jméno serveru a databáze !"), Prompt::Icon::Error);
        return notConnected;
    }
    const std::optional<int> port = checkedPort(portText);
    if (!port)
        return notConnected;

    QElapsedTimer timer;
    timer.start();
    try {
        const QStringList aliases = m_catalogue.listAliases(protocol, server, *port, database);
        // listAliases can succeed through the maintenance database even when the named one does
        // not exist, so success alone proves only that the server answers. The time shown covers
        // connecting and listing.
        const bool found = aliases.contains(database, Qt::CaseInsensitive);
        QString state = tr("Připojení OK / ", "IDS_11") + QString::number(timer.elapsed())
            + QStringLiteral(" ms");
        if (!found)
            state += u'\n' + tr("Neexistující databáze !", "IDS_13");
        return state;
    } catch (const core::db::DbError &e) {
        return notConnected + u'\n' + e.serverText();
    }
}

void ServerDetection::applyChoice(ConnectionSettings &settings) const
{
    // Meant to follow a successful choice: before one, these are protocol 0, empty names and port
    // 0.
    settings.Protocol = NewRegProtocol;
    settings.ServerName = NewRegServerName;
    settings.AliasName = NewRegAlias;
    settings.Port = NewRegPort;
}

} // namespace core::connection
