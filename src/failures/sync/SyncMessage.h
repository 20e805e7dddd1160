#pragma once

#include <QDateTime>
#include <QString>

#include <array>

namespace core::db {
class Connection;
}

namespace failures::sync {

// The internal message of a run with problems: one message from the logged
// user, delivered to each of the chosen recipients with the sender tag of
// the mode; none when nobody is chosen.
class SyncMessage
{
public:
    struct Text
    {
        QString subject;
        QString body;
        QString tag; // shown as the sender of the delivery
    };

    SyncMessage(core::db::Connection &connection, int author);

    // Answers the message's number, 0 when nothing was sent.
    int send(const std::array<int, 3> &recipients, const Text &text, const QDateTime &now) const;

private:
    core::db::Connection &m_connection;
    int m_author;
};

} // namespace failures::sync
