#pragma once

#include "core/messaging/MessageHandler.h"
#include "core/session/TableChangeGathering.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace core::session {

class MessagingSession;

// Tells the other workstations of one database which tables this copy wrote,
// and tells this copy's screens (core::data::WrittenTables::writtenElsewhere)
// which tables another workstation wrote, through the messaging server. The
// tables committed (db::CommittedWrites) by any connection of this copy to the
// database, its background jobs' too, are told together within a moment;
// nothing is sent while the server is away (a save must not wait for it).
// The messaging server tells the writes of the handheld service it hosts in
// the same notices, as its own (sender 0).
class TableChangeNotices : public QObject, public messaging::MessageHandler
{
    Q_OBJECT

public:
    // The relayed messages of this kind, beside the text messages.
    static constexpr quint32 messageId = 1001;

    TableChangeNotices(db::Connection &connection, MessagingSession &session, QString alias,
                       QObject *parent = nullptr);
    ~TableChangeNotices() override;

    bool handleMessage(const messaging::RelayedMessage &message) override;

    // The notice of these tables of the database named alias, as relayed.
    static QByteArray encode(const QString &alias, const QStringList &tables);

private:
    void send(const QStringList &tables);

    db::Connection &m_connection;
    MessagingSession &m_session;
    QString m_alias;
    TableChangeGathering m_gathering;
};

} // namespace core::session
