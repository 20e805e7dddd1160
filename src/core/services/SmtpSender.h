#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace core::services {

// Where and as whom mail goes out. A login only ever travels over TLS; mail
// without a login also goes to a relay that offers no TLS.
struct SmtpSettings
{
    QString host;
    int port = 25;
    QString user;
    QString password;      // empty: the one ~/.netrc keeps for the host and user
    QString caFile;        // trusted certificates; empty: the system's
    int readTimeoutMs = 0; // longest wait for the server; 0: the sender's own limit
};

struct SmtpAttachment
{
    QString name; // sent as its base name: folders are left out
    QByteArray data;
};

struct SmtpMessage
{
    QString from;
    QString fromName; // shown beside the From address; may be empty
    QString sender;   // who queued it, when not the From address; may be empty
    QStringList recipients;
    QStringList blindCopies; // get the message without being named in it
    QString subject;
    QString body;
    QList<SmtpAttachment> attachments;
};

// Sends one message; returns only after the server accepted it for every
// recipient, otherwise throws std::runtime_error (the text never holds the
// password).
class SmtpSender
{
public:
    virtual ~SmtpSender() = default;
    virtual void send(const SmtpSettings &settings, const SmtpMessage &message) = 0;
};

} // namespace core::services
