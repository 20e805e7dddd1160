#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}
namespace core::services {
class SmtpSender;
}

namespace stock {

// The mail of the materials an issue left below their minimum.
class UnderLimitMail
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    UnderLimitMail(core::db::Connection &connection, const core::Clock &clock, core::Prompt &prompt,
                   core::services::SmtpSender &sender, QString caFile);

    // The settings that name its recipients for an issue from the store.
    struct Addresses
    {
        QString storeMail;
        int podlimitMail = 0;
        QString podlimitMails;
    };
    static Addresses addressesFor(const core::db::Connection &connection, const QString &store);

    // After a fix has been committed: the mail of the lines to whoever the
    // settings name for the store and the user of that address; a failure
    // is told, the document stays fixed.
    void afterFix(qint64 number, const QString &store, const QString &userMail,
                  const QStringList &lines);

    // Who gets it: the store's address, else by Param.PodlimitMail (1) the
    // user's own address or (2) the list; empty, after "Mail není zadán!"
    // when the setting names an empty address, when nobody is to get it.
    QString recipients(const QString &storeMail, int podlimitMail, const QString &userMail,
                       const QString &podlimitMails) const;

    // Sends it over SMTP or queues it, as the mail settings say; nothing when
    // mail does not go through an SMTP server. Throws std::runtime_error when
    // it could not be sent or queued.
    void MailPodlimit(const QString &recipients, qint64 number, const QStringList &lines);

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    core::services::SmtpSender &m_sender;
    QString m_caFile;
};

} // namespace stock
