/*
 * Closes orders by two routes that share closeWrites and the m_pending queue. Saving a ticked
 * order passes through beforePost, which asks, performs the extra writes inside the save scope and
 * queues the notice; afterPost then sends it. closeAll skips the dataset's save, updates ObjH and
 * ObjR itself in one transaction and sends after the commit. Both routes empty the queue before
 * they collect, so notices left from a failed attempt are not sent with the next one.
 */
#include "purchasing/followup/OrderClosing.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"
#include "purchasing/orders/OrderMailRecipients.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::followup {

namespace {

// A row still to be received, copied out so that the query is read to its end before MatCis is
// updated.
struct OpenRow
{
    QString material;
    QString name;
    double ordered = 0;
    double open = 0;
    QString unit;
};

} // namespace

OrderClosing::OrderClosing(core::data::TableDataset &orders, core::data::PostScope &scope,
                           core::Prompt &prompt, const core::Clock &clock, QString fullName,
                           FollowUpMail &mail, FollowUpInstallations installations)
    : m_orders(orders)
    , m_scope(scope)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_fullName(std::move(fullName))
    , m_mail(mail)
    , m_installations(installations)
{
    // The handlers capture this, so the object must outlive any event of the dataset. Unticking
    // JeKon leaves DatKon and KdoKon as they are.
    orders[u"JeKon"_s].onChange += [this](core::data::Field &closed) {
        if (!closed.asBool())
            return;
        m_orders[u"DatKon"_s] = QDateTime(m_clock.today(), QTime(0, 0));
        m_orders[u"KdoKon"_s] = m_fullName;
    };
    orders.events.beforePost += [this](core::data::Dataset &d) { beforePost(d); };
    orders.events.afterPost += [this](core::data::Dataset &) { sendMails(); };
}

void OrderClosing::beforePost(core::data::Dataset &orders)
{
    m_pending.clear();
    if (!orders[u"JeKon"_s].asBool())
        return;
    if (orders[u"DatKon"_s].isNull()) {
        m_prompt.warning(tr("Není vyplněno datum ukončení. Nelze uložit!"));
        orders[u"JeKon"_s] = false;
        return;
    }
    if (!m_prompt.confirm(tr("Opravdu ukončit obj.č ") + orders[u"PCisObj"_s].asString()
                          + u" ?"_s)) {
        // A refusal returns normally instead of raising an error. DatKon and KdoKon are cleared by
        // hand because the JeKon handler ignores unticking.
        orders[u"JeKon"_s] = false;
        orders[u"DatKon"_s].clear();
        orders[u"KdoKon"_s].clear();
        return;
    }
    const QVariant request = orders[u"CisPozad"_s].value();
    // Asked before the scope starts, so none of its writes waits on the user's answer.
    const bool withRequest = closeRequestAsked(request);
    const QVariant order = orders[u"CisObj"_s].value();
    m_scope.run([&] {
        const core::db::Connection &connection = m_orders.connection();
        if (std::optional<FollowUpNotice> notice = closeWrites(connection, order))
            m_pending.append(*notice);
        if (withRequest)
            closeRequest(connection, request);
    });
}

bool OrderClosing::closeRequestAsked(const QVariant &request)
{
    // A null request converts to 0 and ends here without a question. The count below has to be
    // exactly 1, so a number with no PozadH row is not offered either.
    if (!m_installations.multiPartner || request.toLongLong() <= 0)
        return false;
    if (m_orders.connection()
            .scalar(u"SELECT COUNT(*) FROM PozadH WHERE CisPozad = ?"_s, {request})
            .toInt()
        != 1)
        return false;
    return m_prompt.confirm(tr("Chcete ukončiť i Požiadavku č.") + request.toString() + u" ?"_s);
}

void OrderClosing::closeRequest(const core::db::Connection &connection, const QVariant &request)
{
    const QDateTime today(m_clock.today(), QTime(0, 0));
    for (const QString &table : {u"PozadH"_s, u"PozadR"_s})
        connection.exec(u"UPDATE "_s + table
                            + u" SET JeUkonceno = ?, UkoncenoDate = ? WHERE CisPozad = ?"_s,
                        {true, today, request});
}

std::optional<FollowUpNotice> OrderClosing::closeWrites(const core::db::Connection &connection,
                                                        const QVariant &order)
{
    // With neither setting there is nothing to write or mail, and MnozPrij keeps the quantity
    // received.
    if (!m_installations.stockRelease && !m_installations.closeMail)
        return std::nullopt;
    QSqlQuery header =
        connection.exec(u"SELECT CisObj, PCisObj, Nazev, ZapsalKodUis FROM ObjH WHERE CisObj = ?"_s
                            + connection.dialect().lockRowsSql(),
                        {order});
    if (!header.next())
        return std::nullopt;
    const QString number = header.value(0).toString();
    const QString companyNumber = header.value(1).toString();
    const QString partner = header.value(2).toString();
    const QVariant writer = header.value(3);
    QString rowsText;
    if (m_installations.stockRelease) {
        QList<OpenRow> open;
        // The difference must be read before MnozPrij is raised to Mnozstvi below, after which it
        // would be zero. With 10 ordered and 4 received, 6 come off ObjMnoz while the mail names
        // the ordered 10. Rows received in full or beyond are skipped, as are materials not in
        // MatCis, because of the inner join.
        QSqlQuery rows = connection.exec(
            u"SELECT R.KodMat, R.NazevMat, R.Mnozstvi, R.Mnozstvi - COALESCE(R.MnozPrij, 0), "
            u"R.Jednotka FROM ObjR R JOIN MatCis M ON M.KodMat = R.KodMat WHERE R.CisObj = ? "
            u"ORDER BY R.Por"_s,
            {order});
        while (rows.next())
            if (rows.value(3).toDouble() > 0)
                open.append({rows.value(0).toString(), rows.value(1).toString(),
                             rows.value(2).toDouble(), rows.value(3).toDouble(),
                             rows.value(4).toString()});
        const QLocale locale;
        for (const OpenRow &row : open) {
            connection.exec(
                u"UPDATE MatCis SET ObjMnoz = COALESCE(ObjMnoz, 0) - ? WHERE KodMat = ?"_s,
                {row.open, row.material});
            // Fifteen significant digits keep 1234567.5 whole; six, the default of QLocale, would
            // round it into exponent form.
            rowsText += u"\r\n["_s + row.material + u"]"_s + row.name + u" - "_s
                + locale.toString(row.ordered, 'g', 15) + u" "_s + row.unit;
        }
        if (!rowsText.isEmpty())
            rowsText = tr("Dodavatel: ") + partner + rowsText;
    }
    // The order counts as fully received.
    connection.exec(u"UPDATE ObjR SET MnozPrij = Mnozstvi WHERE CisObj = ?"_s, {order});
    const QString subject =
        tr("Obj.č. ") + number + u" ["_s + companyNumber + tr("] - byla ukončena");
    // Without released rows the body repeats the subject.
    return FollowUpNotice{orders::writerAndApprovers(connection, order, writer), subject,
                          rowsText.isEmpty() ? subject : rowsText};
}

bool OrderClosing::closeAll()
{
    if (!m_prompt.confirm(tr("Chcete opravdu spustit?")))
        return false;
    m_pending.clear();
    const std::optional<QList<QVariantList>> shown =
        m_orders.shownRows(u"CisObj;JeKon;CisPozad;PCisObj"_s);
    if (!shown)
        return false;
    // The questions come before the transaction.
    QList<QVariantList> closing;
    // Each entry pairs the order with its request, or with null when the request stays open; the
    // loop below tests for that null.
    for (const QVariantList &row : *shown)
        if (!row.at(1).toBool())
            closing.append({row.at(0), closeRequestAsked(row.at(2)) ? row.at(2) : QVariant()});
    core::db::Connection &connection = m_orders.connection();
    const QDateTime today(m_clock.today(), QTime(0, 0));
    {
        // The block ends the transaction before the refresh and the mails. An exception inside
        // leaves closeAll early, so no mail goes out for orders that were not closed.
        core::db::Transaction transaction(connection);
        for (const QVariantList &row : closing) {
            // Closed meanwhile by someone else: left as it is.
            if (connection
                    .scalar(u"SELECT JeKon FROM ObjH WHERE CisObj = ?"_s
                                + connection.dialect().lockRowsSql(),
                            {row.at(0)})
                    .toBool())
                continue;
            connection.exec(u"UPDATE ObjH SET JeKon = ?, DatKon = ?, KdoKon = ? WHERE CisObj = ?"_s,
                            {true, today, m_fullName, row.at(0)});
            connection.exec(u"UPDATE ObjR SET JeKon = ? WHERE CisObj = ?"_s, {true, row.at(0)});
            if (std::optional<FollowUpNotice> notice = closeWrites(connection, row.at(0)))
                m_pending.append(*notice);
            if (!row.at(1).isNull())
                closeRequest(connection, row.at(1));
        }
        transaction.commit();
    }
    // The updates went past the dataset, so it is read again to show them.
    m_orders.refresh();
    sendMails();
    m_prompt.message(u"OK"_s, core::Prompt::Icon::None);
    return true;
}

void OrderClosing::sendMails()
{
    // Empties the queue before the first send, so a send that throws or comes back here cannot
    // mail a notice twice.
    const QList<FollowUpNotice> notices = std::exchange(m_pending, {});
    for (const FollowUpNotice &notice : notices)
        m_mail.send(notice);
}

} // namespace purchasing::followup
