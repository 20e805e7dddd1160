/*
 * Brings ERP store cards into the table MatCis with direct SQL. Each action logs on, fetches its
 * cards and only then opens a save scope, so neither the ERP nor a question to the user holds up
 * the transaction. importAll() and pickOne() share write(), which updates or inserts a row, while
 * refresh() touches quantities alone. The material code is compared through materialKey()
 * throughout, so all of them find the same row for a code.
 */
#include "stock/erp/AbraStoreCards.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/erp/AbraClient.h"
#include "stock/erp/AbraSession.h"
#include "stock/erp/ErpCommon.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::erp {

AbraStoreCards::AbraStoreCards(core::db::Connection &connection, AbraSession &session)
    : m_connection(connection)
    , m_session(session)
{
}

bool AbraStoreCards::importAll()
{
    if (!m_session.logOn())
        return false;
    const std::optional<QString> item = m_session.client().pick(AbraClient::Roll::StoreMenuItems);
    if (!item)
        return false;
    core::Prompt &prompt = m_session.prompt();
    try {
        // The fetch is inside the try block, so an ERP failure gives the same message as a failed
        // write, and it comes before any transaction exists.
        const std::vector<AbraStoreCard> cards =
            m_session.client().storeCards(AbraClient::Scope::MenuItem, *item);
        core::db::SaveScope scope(m_connection);
        for (const AbraStoreCard &card : cards)
            write(card);
        scope.commit();
    } catch (const std::exception &) {
        prompt.message(tr("Import neproběhl v pořádku. Zkuste znovu."), core::Prompt::Icon::Warning,
                       QString());
        return false;
    }
    prompt.message(tr("Import proběhl v pořádku."), core::Prompt::Icon::Information, QString());
    return true;
}

bool AbraStoreCards::pickOne()
{
    if (!m_session.logOn())
        return false;
    const std::optional<QString> id = m_session.client().pick(AbraClient::Roll::StoreCards);
    if (!id)
        return false;
    const std::vector<AbraStoreCard> cards =
        m_session.client().storeCards(AbraClient::Scope::Card, *id);
    if (cards.empty())
        return false;
    // The questions come before the transaction opens.
    const AbraStoreCard card = answered(cards.front());
    core::db::SaveScope scope(m_connection);
    write(card);
    scope.commit();
    return true;
}

bool AbraStoreCards::refresh()
{
    if (!m_session.logOn())
        return false;
    core::Prompt &prompt = m_session.prompt();
    try {
        const std::vector<AbraStoreCard> cards =
            m_session.client().storeCards(AbraClient::Scope::All);
        core::db::SaveScope scope(m_connection);
        // A code the catalogue lacks matches no row, so its update changes nothing and the loop
        // goes on; no row is ever added here.
        for (const AbraStoreCard &card : cards)
            m_connection.exec(u"UPDATE MatCis SET Mnozstvi = ? WHERE "_s + materialKey(),
                              {card.quantity, card.code});
        scope.commit();
    } catch (const std::exception &) {
        prompt.warning(tr("Refresh neproběhl v pořádku. Zkuste znovu."));
        return false;
    }
    prompt.message(tr("Refresh proběhl v pořádku."));
    return true;
}

// Settles the questions by changing the card, not by passing flags: a refused value is replaced by
// the stored one, and write() can then set every column. With "ks" stored and "kg" from the ERP, a
// no puts "ks" into the result and the update writes "ks" back. The quantity is taken over without
// asking.
AbraStoreCard AbraStoreCards::answered(const AbraStoreCard &card)
{
    QSqlQuery stored = m_connection.exec(
        u"SELECT NazevMat, Jednotka FROM MatCis WHERE "_s + materialKey(), {card.code});
    // A new code has nothing to compare with, so the card goes on unchanged.
    if (!stored.next())
        return card;
    AbraStoreCard result = card;
    const QString name = stored.value(0).toString();
    const QString unit = stored.value(1).toString();
    // Both values are copied out by now; finishing the query keeps no result set open while the
    // user is thinking.
    stored.finish();
    if (name != card.name
        && !askOverwrite(m_session.prompt(), tr("Odlišné hodnoty v údaji NÁZEV"), name, card.name))
        result.name = name;
    if (unit != card.unit
        && !askOverwrite(m_session.prompt(), tr("Odlišné hodnoty v údaji JEDNOTKA"), unit,
                         card.unit))
        result.unit = unit;
    return result;
}

void AbraStoreCards::write(const AbraStoreCard &card)
{
    // One list serves both statements, because the code comes last in each: as the key of the
    // update's WHERE and as the last column of the insert. A change of order must be made in all
    // three places.
    const QVariantList values{card.quantity, card.name, card.unit, card.code};
    if (m_connection.scalar(u"SELECT 1 FROM MatCis WHERE "_s + materialKey(), {card.code})
            .isValid())
        m_connection.exec(u"UPDATE MatCis SET Mnozstvi = ?, NazevMat = ?, Jednotka = ? WHERE "_s
                              + materialKey(),
                          values);
    else
        m_connection.exec(
            u"INSERT INTO MatCis (Mnozstvi, NazevMat, Jednotka, KodMat) VALUES (?, ?, ?, ?)"_s,
            values);
}

} // namespace stock::erp
