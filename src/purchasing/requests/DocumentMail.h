#pragma once

#include "purchasing/orders/OrderMail.h"

#include <QString>

namespace core::db {
class Connection;
}

namespace purchasing::requests {

// What a request's or an enquiry's mail says and whom it goes to; the order
// form's mail sends it. A request has no addressee: the user names one in
// the mail program. An enquiry goes to its partner (and, over SMTP, to the
// purchasing parameters' further addresses).
class DocumentMail
{
public:
    enum class Document { Request, Enquiry };

    DocumentMail(const core::db::Connection &connection, Document document);

    bool isEnquiry() const { return m_document == Document::Enquiry; }

    // "Požadavek č. " or "Poptávka č. " and the number.
    QString subject(qint64 number) const;
    // The enquiry's partner's address, trimmed; none for a request.
    QString partnerAddress(qint64 number) const;
    // The attached print's file: the number, for an enquiry a space and the
    // partner's short name, ".pdf"; a "/" becomes "-".
    QString pdfName(qint64 number) const;
    // The number and the partner's short name (when given) as a PDF's name,
    // every character a file name cannot hold ("/" first of all) as "-".
    static QString pdfName(const QString &number, const QString &partner);
    // Over SMTP: no body (the Larmet installation's enquiry: the plain text
    // of its TxtPred); none to send to for a request.
    orders::OrderMail::Outgoing smtp(qint64 number, const orders::OrderMail &mail,
                                     bool larmet = false) const;
    // For Simple MAPI or the mail program: the subject as the body.
    orders::OrderMail::Letter letter(qint64 number, const orders::OrderMail &mail,
                                     orders::OrderMail::Channel channel) const;
    // "Mail klient" of an enquiry: the partner (or, without an address, the
    // placeholder the user overwrites), the purchasing parameters' text.
    orders::OrderMail::Letter clientLetter(qint64 number, const orders::OrderMail &mail, int user,
                                           const QString &placeholder) const;

private:
    const core::db::Connection &m_connection;
    Document m_document;
};

} // namespace purchasing::requests
