/*
 * Composes the mails of one kind of document, with the kind fixed at construction and the number
 * given per call. Every mail starts from subject; recipients start from partnerAddress, whose
 * empty answer for a request is what leaves its mails unaddressed. The methods only read the
 * database and fill in a structure for the caller to send.
 */
#include "purchasing/requests/DocumentMail.h"

#include "core/db/Connection.h"
#include "core/services/AttachmentName.h"
#include "core/text/StoredText.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

// Only a reference to the connection is kept, so the connection must outlive this object.
DocumentMail::DocumentMail(const core::db::Connection &connection, Document document)
    : m_connection(connection)
    , m_document(document)
{
}

QString DocumentMail::subject(qint64 number) const
{
    return (m_document == Document::Request
                ? QCoreApplication::translate("purchasing::TfrmPozadavky", "Požadavek č. ")
                : QCoreApplication::translate("purchasing::TfrmPoptavky", "Poptávka č. "))
        + QString::number(number);
}

QString DocumentMail::partnerAddress(qint64 number) const
{
    if (m_document == Document::Request)
        return {};
    // The inner join gives no row when the enquiry or its partner is missing, so that case and a
    // blank address both end as an empty text.
    return m_connection
        .scalar(u"SELECT p.Mail FROM PoptH h JOIN Partneri p ON p.Kod = h.Partner "
                "WHERE h.CisPopt = ?"_s,
                {number})
        .toString()
        .trimmed();
}

QString DocumentMail::pdfName(qint64 number) const
{
    if (m_document == Document::Request)
        return pdfName(QString::number(number), {});
    // Enquiry 12 of a partner with Zkratka "ABC" becomes "12 ABC.pdf"; with an empty Zkratka it is
    // "12.pdf", as for a request.
    return pdfName(QString::number(number),
                   m_connection
                       .scalar(u"SELECT p.Zkratka FROM PoptH h JOIN Partneri p ON p.Kod = "
                               "h.Partner WHERE h.CisPopt = ?"_s,
                               {number})
                       .toString());
}

QString DocumentMail::pdfName(const QString &number, const QString &partner)
{
    // Nothing of the number or the name may lead out of the folder or make a
    // name the file system refuses: "2024/5" becomes "2024-5".
    return core::services::plainFileName(partner.isEmpty() ? number : number + u' ' + partner, u'-')
        + u".pdf"_s;
}

orders::OrderMail::Outgoing DocumentMail::smtp(qint64 number, const orders::OrderMail &mail,
                                               bool larmet) const
{
    orders::OrderMail::Outgoing outgoing{.subject = subject(number)};
    if (m_document == Document::Enquiry) {
        if (larmet)
            outgoing.body = core::text::plainTextOf(
                m_connection.scalar(u"SELECT TxtPred FROM PoptH WHERE CisPopt = ?"_s, {number})
                    .toString());
        // An empty address is left out here, while letter puts an empty recipient in its list.
        if (const QString address = partnerAddress(number); !address.isEmpty())
            outgoing.recipients << address;
        // Added whether or not the partner has an address, so an enquiry can go to these alone.
        outgoing.recipients += mail.furtherAddresses();
    }
    return outgoing;
}

orders::OrderMail::Letter DocumentMail::letter(qint64 number, const orders::OrderMail &mail,
                                               orders::OrderMail::Channel channel) const
{
    orders::OrderMail::Letter letter;
    letter.subject = subject(number);
    letter.body = letter.subject;
    const QString address = partnerAddress(number);
    // The list gets exactly one entry in either case. An empty address skips channelAddress, which
    // would otherwise have nothing to convert.
    letter.recipients << (address.isEmpty() ? QString() : mail.channelAddress(address, channel));
    return letter;
}

orders::OrderMail::Letter DocumentMail::clientLetter(qint64 number, const orders::OrderMail &mail,
                                                     int user, const QString &placeholder) const
{
    orders::OrderMail::Letter letter;
    letter.subject = subject(number);
    // The subject has to be set first, as the body is built from it.
    letter.body = mail.bodyFor(letter.subject, user);
    const QString address = partnerAddress(number);
    // The placeholder takes the same way through channelAddress as a real address, so the
    // recipient has the Mapi form in both cases.
    letter.recipients << mail.channelAddress(address.isEmpty() ? placeholder : address,
                                             orders::OrderMail::Channel::Mapi);
    return letter;
}

} // namespace purchasing::requests
