/*
 * Exchanges notices of written tables with other workstations through the messaging session.
 * Outgoing, the gathering object reports this database's committed tables and send() broadcasts
 * them as text; incoming, handleMessage() filters the relayed messages and announces the named
 * tables to this copy's caches and screens. The object registers itself as a handler for its whole
 * lifetime, so the session must outlive it.
 */
#include "core/session/TableChangeNotices.h"

#include "core/data/TableWrites.h"
#include "core/data/WrittenTables.h"
#include "core/db/CommittedWrites.h"
#include "core/db/Connection.h"
#include "core/messaging/MessageCodec.h"
#include "core/messaging/MessagingClient.h"
#include "core/session/MessagingSession.h"

#include <utility>

namespace core::session {

TableChangeNotices::TableChangeNotices(db::Connection &connection, MessagingSession &session,
                                       QString alias, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_session(session)
    , m_alias(std::move(alias))
    , m_gathering([this](const QString &location) {
        // Commits of this process to any other database get an empty alias list, which makes the
        // gathering drop them.
        return location == db::CommittedWrites::location(m_connection.params())
            ? QStringList{m_alias}
            : QStringList{};
    })
{
    connect(&m_gathering, &TableChangeGathering::gathered, this,
            [this](const QString &, const QStringList &tables) { send(tables); });
    m_session.registerMessageProc(this);
}

TableChangeNotices::~TableChangeNotices()
{
    m_session.unRegisterMessageProc(this);
}

QByteArray TableChangeNotices::encode(const QString &alias, const QStringList &tables)
{
    // The alias comes first and the tables follow, one per line: alias "DB" with Uis and Param
    // becomes "DB\nUis\nParam". handleMessage() relies on this order.
    return (QStringList{alias} + tables).join(u'\n').toUtf8();
}

void TableChangeNotices::send(const QStringList &tables)
{
    messaging::MessagingClient &client = m_session.client();
    // While disconnected the notice is dropped, not queued for later.
    if (client.isConnected())
        client.broadcastDataMessage(encode(m_alias, tables), 0, messageId);
}

bool TableChangeNotices::handleMessage(const messaging::RelayedMessage &message)
{
    // False leaves a message of another kind to other handlers; the returns of true below claim
    // the notice even when there is nothing to do for it.
    if (message.messageId != messageId)
        return false;
    // Every desktop copy hears all messages, its own among them.
    if (message.sessionId == m_session.client().sessionId())
        return true;
    // Splitting keeps empty parts, so even an empty message yields one element and takeFirst()
    // below has something to take.
    QStringList tables = QString::fromUtf8(message.data).split(u'\n');
    // The messaging server names the databases of its handheld service in
    // upper case.
    if (tables.takeFirst().compare(m_alias, Qt::CaseInsensitive) != 0)
        return true;
    tables.removeAll(QString());
    if (tables.isEmpty())
        return true;
    // Cursors and look-up answers of these tables are out of date.
    for (const QString &table : std::as_const(tables))
        data::TableWrites::of(m_connection, table).announce(nullptr);
    // Emitted once for the whole list and after the loop, so a screen that reloads on this signal
    // does so when all the tables have been announced.
    Q_EMIT data::WrittenTables::of(m_connection).writtenElsewhere(tables);
    return true;
}

} // namespace core::session
