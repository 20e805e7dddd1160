#pragma once

#include "core/messaging/MessageHandler.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace core::db {
class Connection;
}

namespace core::session {

class MessagingSession;

// Tells the other workstations of one database which tables this copy wrote,
// and tells this copy's screens (core::data::WrittenTables::writtenElsewhere)
// which tables another workstation wrote, through the messaging server. The
// tables written are told together once the writing transaction has ended, so
// that a workstation reading on the notice reads what was committed; nothing
// is sent while the server is away (a save must not wait for it).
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
    void written(const QString &table);
    void send();

    db::Connection &m_connection;
    MessagingSession &m_session;
    QString m_alias;
    QStringList m_pending;
    QTimer m_sending;
    // Set while another workstation's tables are told here: not sent back.
    bool m_telling = false;
};

} // namespace core::session
