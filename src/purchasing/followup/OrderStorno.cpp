/*
 * Cancels an order and gives back the quantities it still held on order. StornoClick is the way
 * in: it checks the right, asks, and then runs the database work in one transaction. Whether to
 * offer the action at all is a separate query, which StornoClick does not repeat.
 */
#include "purchasing/followup/OrderStorno.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::followup {

OrderStorno::OrderStorno(core::db::Connection &connection, const core::Clock &clock,
                         core::Prompt &prompt, User user, bool stockRelease)
    : m_connection(connection)
    , m_clock(clock)
    , m_prompt(prompt)
    , m_user(std::move(user))
    , m_stockRelease(stockRelease)
{
}

// An order that does not exist is not offered. In approval means JeSchvRizeni set and JeSchvaleno
// not set: 1 and 0 blocks the action, while 1 and 1 or 0 and 0 does not.
bool OrderStorno::offered(qint64 order) const
{
    QSqlQuery row = m_connection.exec(
        u"SELECT JeZamitnuto, JeSchvRizeni, JeSchvaleno, JeStorno FROM ObjH WHERE CisObj = ?"_s,
        {order});
    if (!row.next())
        return false;
    const bool inApproval = row.value(1).toBool() && !row.value(2).toBool();
    return !row.value(0).toBool() && !inApproval && !row.value(3).toBool();
}

// An administrator passes without a query. Anyone else needs a UisRadyObj row for the order's
// series with JeStorno set; merely belonging to the series is not enough.
bool OrderStorno::allowed(qint64 order) const
{
    if (m_user.administrator)
        return true;
    return !m_connection
                .scalar(u"SELECT 1 FROM UisRadyObj U JOIN ObjH H ON H.IDradyObj = U.IDradyObj "
                        u"WHERE H.CisObj = ? AND U.Uzivatel = ? AND U.JeStorno = ? LIMIT 1"_s,
                        {order, m_user.code, true})
                .isNull();
}

bool OrderStorno::StornoClick(qint64 order)
{
    // The right is checked before the question, so a user without it is never asked to confirm.
    if (!allowed(order)) {
        m_prompt.warning(tr("Nemáte právo!"));
        return false;
    }
    if (!m_prompt.confirm(tr("Chcete opravdu stornovat aktuální objednávku?")))
        return false;
    cancel(order);
    return true;
}

void OrderStorno::cancel(qint64 order)
{
    core::db::Transaction transaction(m_connection);
    // The state is read again here, with the dialect's row-locking clause, because the order may
    // have changed while the question stood open. Without this check a second cancel would
    // subtract the same quantities twice.
    QSqlQuery header = m_connection.exec(u"SELECT JeStorno, ZvlPozn, TypObj FROM ObjH WHERE "
                                         u"CisObj = ?"_s
                                             + m_connection.dialect().lockRowsSql(),
                                         {order});
    // Gone or cancelled meanwhile: nothing to do.
    if (!header.next() || header.value(0).toBool())
        return;
    const QString note = header.value(1).toString();
    const bool repairOrder = header.value(2).toString() == u"002"_s;
    const QDateTime now = m_clock.now();
    // Appended to the existing note, so earlier text is kept; a null note reads as empty and
    // leaves just this line.
    const QString line = u"\n\r"_s + u"STORNO"_s + u" - "_s + core::data::formatDateTime(now)
        + u" "_s + m_user.fullName;
    m_connection.exec(
        u"UPDATE ObjH SET JeStorno = ?, KdoStorno = ?, ZvlPozn = ? WHERE CisObj = ?"_s,
        {true, m_user.fullName, QString(note + line), order});
    m_connection.exec(u"UPDATE ObjR SET JeStorno = ? WHERE CisObj = ?"_s, {true, order});
    struct Release
    {
        QString material;
        double open;
    };
    // The rows are read to the end before the first update, since the updates below change MatCis,
    // which this query joins.
    QList<Release> releases;
    // The join leaves out rows whose material is not in the catalogue. What is open is ordered
    // less received, with a null receipt taken as 0: 10 ordered and 4 received gives 6 to release.
    // A material on two rows yields two releases, each with its own amount.
    QSqlQuery rows = m_connection.exec(
        u"SELECT R.KodMat, R.Mnozstvi - COALESCE(R.MnozPrij, 0) FROM ObjR R "
        u"JOIN MatCis M ON M.KodMat = R.KodMat WHERE R.CisObj = ? ORDER BY R.Por"_s,
        {order});
    while (rows.next())
        releases.append({rows.value(0).toString(), rows.value(1).toDouble()});
    for (const Release &release : releases) {
        m_connection.exec(
            u"UPDATE MatCis SET ObjMnoz = COALESCE(ObjMnoz, 0) - ? WHERE KodMat = ?"_s,
            {release.open, release.material});
        // Must follow the subtraction, as it tests the new quantity. Releasing 6 from 6 leaves 0
        // and clears the date and order number; releasing 6 from 10 leaves 4, and both stay for
        // the remaining orders.
        m_connection.exec(u"UPDATE MatCis SET Termin = NULL, CisObj = NULL WHERE KodMat = ? AND "
                          u"COALESCE(ObjMnoz, 0) <= 0"_s,
                          {release.material});
        // The category is compared in the WHERE, so a material that carries another one by now
        // keeps it.
        if (m_stockRelease && repairOrder)
            m_connection.exec(u"UPDATE MatCis SET Kategorie2 = NULL WHERE KodMat = ? AND "
                              u"Kategorie2 = ?"_s,
                              {release.material, u"Oprava"_s});
    }
    transaction.commit();
}

} // namespace purchasing::followup
