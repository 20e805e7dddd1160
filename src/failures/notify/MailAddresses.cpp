/*
 * Turns one recipient row into a list of addresses, each with the text for its delivery line. The
 * kind of the row picks the source: a database lookup, a person named in the report, or the
 * address in the row itself. Blank addresses are dropped on every path, so an empty list means
 * there is nobody to write to.
 */
#include "failures/notify/MailAddresses.h"

#include "core/data/Dataset.h"
#include "core/db/Connection.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace failures::notify {

MailAddresses::MailAddresses(const core::db::Connection &connection,
                             const core::data::Dataset &report)
    : m_connection(connection)
    , m_report(report)
{
}

// Rows of (address, delivery-line text); those without an address are left out.
std::vector<MailAddresses::Address> MailAddresses::query(const QString &sql,
                                                         const QVariantList &values) const
{
    std::vector<Address> result;
    QSqlQuery rows = m_connection.exec(sql, values);
    while (rows.next()) {
        // Trimming serves only the test for blank; the address is handed on as stored.
        const QString address = rows.value(0).toString();
        if (!address.trimmed().isEmpty())
            result.push_back({address, rows.value(1).toString()});
    }
    return result;
}

std::vector<MailAddresses::Address> MailAddresses::of(const NotificationRecipient &recipient) const
{
    const QString &kind = recipient.TypAdr;
    if (kind == u"UIS"_s)
        return query(u"SELECT Mail, Mail FROM UisParam WHERE KodUIS = ?"_s, {recipient.KodUIS});
    if (kind == u"POSITION"_s) {
        // The position's first row, as the position list finds it.
        QSqlQuery position = m_connection.exec(
            u"SELECT p.Mail, u.Mail FROM UISposition p LEFT JOIN UisParam u ON u.KodUIS = p.KodUIS "
            u"WHERE p.Pozice = ? ORDER BY p.KodUIS"_s,
            {recipient.Pozice});
        // Only the first row counts: if its address is blank, later rows of the same position are
        // not tried. The LEFT JOIN keeps a position without a user, whose line text is then empty.
        if (!position.next() || position.value(0).toString().trimmed().isEmpty())
            return {};
        return {{position.value(0).toString(), position.value(1).toString()}};
    }
    // The address comes from the membership row and the line text from the user, so a member
    // without a user row still gets mail.
    if (kind == u"GROUP"_s)
        return query(
            u"SELECT r.Mail, u.Mail FROM UISgroupR r LEFT JOIN UisParam u ON u.KodUIS = r.KodUIS "
            u"WHERE r.UISgr = ? ORDER BY r.Pozice, r.KodUIS"_s,
            {recipient.UISgr});
    if (kind == u"AutorHlaseni"_s) {
        const QString author = m_report[u"Kdo"_s].asString();
        // Names are compared here and not in SQL, so ignoring case does not depend on the
        // database's collation. The first match by KODUIS decides, even when its address is blank.
        QSqlQuery users = m_connection.exec(
            u"SELECT u.JMENOUIS, p.Mail FROM Uis u JOIN UisParam p ON p.KodUIS = u.KODUIS ORDER BY u.KODUIS"_s);
        while (users.next()) {
            if (users.value(0).toString().compare(author, Qt::CaseInsensitive) != 0)
                continue;
            const QString mail = users.value(1).toString();
            if (mail.trimmed().isEmpty())
                return {};
            return {{mail, mail}};
        }
        return {};
    }
    if (kind == u"StrojSafety"_s || kind == u"StrojZodpos"_s) {
        const QVariant worker =
            m_report[kind == u"StrojSafety"_s ? u"ZodOsobaSafety"_s : u"ZodOsobaStroj"_s].value();
        // Without a person entered in the report there is nothing to look up.
        if (worker.isNull())
            return {};
        return query(u"SELECT Mail, Mail FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker});
    }
    // Every kind not handled above, an empty one included, ends here with the row's own address.
    if (recipient.Adresa.trimmed().isEmpty())
        return {};
    return {{recipient.Adresa, recipient.Adresa}};
}

} // namespace failures::notify
