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

namespace {

// A save's tables go out as one notice; a workstation hears of it this soon.
constexpr int gatherMs = 100;

} // namespace

TableChangeNotices::TableChangeNotices(db::Connection &connection, MessagingSession &session,
                                       QString alias, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_session(session)
    , m_alias(std::move(alias))
{
    m_sending.setSingleShot(true);
    m_sending.setInterval(gatherMs);
    connect(&m_sending, &QTimer::timeout, this, &TableChangeNotices::send);
    // Queued from a background job's thread.
    connect(&db::CommittedWrites::instance(), &db::CommittedWrites::committed, this,
            &TableChangeNotices::committed);
    m_session.registerMessageProc(this);
}

TableChangeNotices::~TableChangeNotices()
{
    m_session.unRegisterMessageProc(this);
}

QByteArray TableChangeNotices::encode(const QString &alias, const QStringList &tables)
{
    return (QStringList{alias} + tables).join(u'\n').toUtf8();
}

void TableChangeNotices::committed(const QString &location, const QStringList &tables)
{
    if (location != db::CommittedWrites::location(m_connection.params()))
        return;
    for (const QString &table : tables) {
        // The program's own lock rows (SysRowLock) are no list's.
        if (table.startsWith(u"Sys", Qt::CaseInsensitive)
            || m_pending.contains(table, Qt::CaseInsensitive))
            continue;
        m_pending.append(table);
    }
    if (!m_pending.isEmpty() && !m_sending.isActive())
        m_sending.start();
}

void TableChangeNotices::send()
{
    const QStringList tables = std::exchange(m_pending, {});
    messaging::MessagingClient &client = m_session.client();
    if (client.isConnected())
        client.broadcastDataMessage(encode(m_alias, tables), 0, messageId);
}

bool TableChangeNotices::handleMessage(const messaging::RelayedMessage &message)
{
    if (message.messageId != messageId)
        return false;
    // Every desktop copy hears all messages, its own among them.
    if (message.sessionId == m_session.client().sessionId())
        return true;
    QStringList tables = QString::fromUtf8(message.data).split(u'\n');
    if (tables.takeFirst() != m_alias)
        return true;
    tables.removeAll(QString());
    if (tables.isEmpty())
        return true;
    // Cursors and look-up answers of these tables are out of date.
    for (const QString &table : std::as_const(tables))
        data::TableWrites::of(m_connection, table).announce(nullptr);
    Q_EMIT data::WrittenTables::of(m_connection).writtenElsewhere(tables);
    return true;
}

} // namespace core::session
