#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QSettings;

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace shell::mail {

struct MailUser
{
    int code = 0;
    QString loginName;
    QString fullName;
};

// A recipient group of its owner; members are user codes.
struct MailGroup
{
    QString group;
    QString popis;
    QList<int> members;
};

struct MailAttachment
{
    QString name;
    QByteArray data;
};

struct InboxItem
{
    int msgId = 0;
    QDateTime created;
    QString from; // the sender's tag, or the author's full name
    QString subject;
    QDateTime answerBy;
    bool read = false;
};

struct SentItem
{
    struct Delivery
    {
        int code = 0;
        QString name;
        bool read = false;
    };
    int msgId = 0;
    QDateTime created;
    QString subject;
    QString recipients;
    QList<Delivery> deliveries;
};

struct MessageView
{
    int msgId = 0;
    int author = 0;
    QString from;
    QString subject;
    QString text;
    QString recipients;
    QDateTime created;
    QDateTime answerBy;
    bool isPrivate = false;
    QStringList attachments; // names, in their slots' order
};

// A message to write: recipients are users and the author's groups (each user
// gets it once); a reply names the message it answers.
struct Draft
{
    QString subject;
    QString text;
    QList<int> users;
    QStringList groups;
    QDateTime answerBy; // invalid: no answer asked for
    bool isPrivate = false;
    QList<MailAttachment> attachments;
    int replyTo = 0;
};

// The internal mail of one user: his inbox, his sent messages with who read
// them, writing and answering, and his recipient groups. Messages other parts
// of the program insert (a sender tag, subject, text, time) read like any
// other. Refusals throw core::data::DatasetError with the user's text.
class InternalMail
{
    Q_DECLARE_TR_FUNCTIONS(TfrmZpravy)

public:
    static constexpr int maxAttachments = 5;
    static constexpr int maxAttachmentName = 25;
    static constexpr qint64 defaultMaxAttachmentBytes = 10 * 1024 * 1024;

    InternalMail(core::db::Connection &connection, const core::Clock &clock, int userCode,
                 qint64 maxAttachmentBytes = defaultMaxAttachmentBytes);

    // The size limit of one attachment from the workstation's settings
    // ("InternalMail/MaxAttachmentMiB"); the default when unset or not positive.
    static qint64 maxAttachmentBytesIn(const QSettings &registry);

    int userCode() const { return m_user; }
    const core::Clock &clock() const { return m_clock; }
    qint64 maxAttachmentBytes() const { return m_maxAttachmentBytes; }
    // Refuses an attachment over the size limit, so a screen can tell the user
    // before it reads the file.
    void checkAttachmentSize(const QString &name, qint64 bytes) const;

    // Users who can receive mail (not blocked), by full name.
    QList<MailUser> users() const;

    QList<InboxItem> inbox() const;
    QList<SentItem> sent() const;
    int unreadCount() const;

    // The message as its recipient reads it; opening it marks it read.
    MessageView open(int msgId);
    // An attachment by its slot (0 to 4), for the message's author and its
    // recipients only; empty when the message or the slot holds none.
    MailAttachment attachment(int msgId, int slot) const;

    // Stores the message and its deliveries in one transaction; returns its MsgID.
    int send(const Draft &draft);
    // Takes the message out of the user's inbox; the message itself stays
    // for its author and its other recipients.
    void removeFromInbox(int msgId);

    QList<MailGroup> groups() const;
    // Stores the group with exactly these members (one transaction).
    void saveGroup(const MailGroup &group);
    void removeGroup(const QString &group);

    // The lists as SQL (see MailBoxes): the inbox of the user "?" (MsgID,
    // MsgCreateTime, Od, MsgObject, MsgAnswReqTime, IsRead), his sent
    // messages (MsgID, MsgCreateTime, MsgObject, MsgRcp) and the deliveries of
    // the message ":MsgID" (MsgID, Prijemce, IsRead).
    static QString inboxSql();
    static QString sentSql();
    static QString deliveriesSql();

private:
    QList<int> recipientsOf(const Draft &draft) const;
    bool isRecipient(int msgId) const;
    QString fullName(int code) const;
    void deleteGroup(const QString &group);
    // Open lists of these tables read them again.
    void announce(std::initializer_list<QString> tables) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    int m_user;
    qint64 m_maxAttachmentBytes;
};

} // namespace shell::mail
