#pragma once

#include "purchasing/orders/OrderMailVariant.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}
namespace core::services {
class SmtpSender;
}

namespace purchasing::orders {

// "Mail" of the order form without an attachment: the current order to its
// partner's address, the way the mail settings (Eparam.SMTPtype) send it.
// Over SMTP the mail goes to the purchasing parameters' further addresses
// too and is queued (one workstation sends for all) or sent at once; any
// other channel hands a letter to the user's mail program.
class OrderMail
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    enum class Channel { Smtp, Mapi, MailProgram };

    // What the user's mail program gets.
    struct Letter
    {
        QStringList recipients;
        QString subject;
        QString body;
        QString blindCopy; // a mailbox that gets the letter unnamed; none when empty
    };

    // A mail of a purchasing document over SMTP.
    struct Outgoing
    {
        QStringList recipients;
        QString subject;
        QString body;
        QString attachment; // the full path of a file to attach; none when empty
        QStringList files;  // further files attached when sent at once (a queued mail holds one)
        QString from; // a sender without a name in place of SMTPmail, SMTPname; those when empty
        QStringList blindCopies;       // when sent at once; the queue's sender adds its own
        bool subjectAsWritten = false; // kept with its diacritics whatever the settings say
        QString signature;             // after the body, line by line, as it is written
    };

    OrderMail(core::db::Connection &connection, const core::Clock &clock, core::Prompt &prompt,
              core::services::SmtpSender &sender, QString caFile);

    // The installation's variant of the order mail; none until set.
    void setVariant(OrderMailVariant variant) { m_variant = std::move(variant); }

    Channel channel() const;
    // Queues or sends the order's mail and tells the user what happened.
    // A refused transfer is reported, not thrown. True when the mail was
    // handed over: queued, or taken by the server. user: who mails it (the
    // Larmet installation's sender).
    bool sendBySmtp(const core::data::Dataset &order, int user, const QString &attachment = {},
                    const QStringList &files = {});
    // The mail sendBySmtp sends.
    Outgoing smtpMail(const core::data::Dataset &order, int user) const;
    // The notice that the order waits for approval, to its approvers: the
    // text is subject and body, the installation's sender, signature and
    // blind copy as in the order mail; the subject stays the notice's.
    Outgoing noticeMail(const core::data::Dataset &order, int user, const QStringList &approvers,
                        const QString &text) const;
    // Whether a mail is queued for the sending workstation rather than sent.
    bool queued() const;
    // Whose attached files a mail offers.
    enum class FilesOf { Order, Enquiry };
    // The files of the document's rows (DokumentyObj, DokumentyPopt) a mail
    // can carry: every one with a path but the web links.
    QStringList documentFiles(qint64 number, FilesOf of = FilesOf::Order) const;
    // "Chcete k mailu přiložit i připojené soubory objednávky?" (enquiries:
    // "poptávky?") with their number; the files on yes, none on no.
    QStringList askForDocumentFiles(qint64 number, FilesOf of = FilesOf::Order) const;
    // Any document's mail the same way: subject and body without diacritics
    // when the settings say so, queued with its attachment (one workstation
    // sends for all) or sent at once with the answer shown; true when handed
    // over.
    bool send(const Outgoing &mail);
    // ObjParam.Mail1 and Mail2, those set.
    QStringList furtherAddresses() const;
    // The address as the channel takes it: "SMTP:" first for Simple MAPI
    // when Eparam.MAPIprefix is set.
    QString channelAddress(const QString &address, Channel channel) const;
    // The letter for Simple MAPI (addresses "SMTP:" first when MAPIprefix is
    // set) or for the mail program; user: whose settings add the subject to
    // the body (UisParam.JeCisObjDoTextuMailu).
    Letter letter(const core::data::Dataset &order, int user, Channel channel) const;
    // ObjParam.MailText, with "\r\n" and the subject after it when the
    // user's settings add it (UisParam.JeCisObjDoTextuMailu).
    QString bodyFor(const QString &subject, int user) const;
    // "mailto:" with every part percent-encoded, so that a "&" or "?" of a
    // text cannot start another part of the link.
    static QUrl mailtoLink(const Letter &letter);
    // The close-mail installation: a mailed order counts as sent, unless it
    // already was. The order is stored.
    static void markSent(core::data::Dataset &order, const QString &who, QDate today);

private:
    QString subjectOf(const core::data::Dataset &order) const;
    // What the installation's variant changes in every order mail but the subject.
    void addVariant(Outgoing &mail, const core::data::Dataset &order, int user) const;
    QString ownAddress(int user) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    core::services::SmtpSender &m_sender;
    QString m_caFile;
    OrderMailVariant m_variant;
};

} // namespace purchasing::orders
