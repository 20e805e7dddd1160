/*
 * Decides whether a stock document may be entered, fixed or issued and which store it works with,
 * telling the user through the prompt about most refusals. The work marks are read anew at each
 * call, so an answer holds only for that moment. The store checks use just the Stores value they
 * are given.
 */
#include "stock/StockEntry.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/services/StockWorkMarks.h"

using namespace Qt::StringLiterals;

namespace stock {

StockEntry::StockEntry(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

bool StockEntry::mayEnterDocuments()
{
    const core::services::StockWorkMarks marks = core::services::StockWorkMarks::read(m_connection);
    if (marks.stockTaking) {
        m_prompt.message(tr("Probíhá inventura. Nelze!", "IDS_165"));
        return false;
    }
    if (marks.closing) {
        m_prompt.message(tr("Probíhá uzávěrka. Nelze!", "IDS_166"));
        return false;
    }
    return true;
}

bool StockEntry::mayFixDocuments()
{
    if (!core::services::StockWorkMarks::read(m_connection).closing)
        return true;
    m_prompt.message(tr("Probíhá uzávěrka. Nelze!", "IDS_166"));
    return false;
}

StockEntry::Choice StockEntry::VyberSklad(const Stores &stores,
                                          const std::function<bool(QString &)> &pick,
                                          QString &chosen) const
{
    // Ends without a message, unlike the empty list below.
    if (stores.planRecalculationRunning)
        return Nothing;
    if (stores.codes.isEmpty()) {
        // An empty list to pick from would end in a word about rights.
        m_prompt.warning(tr("Zatím není zadán žádný sklad. Sklady se zadávají v menu Sklad › "
                            "Číselník místních skladů."));
        return Nothing;
    }
    if (stores.codes.size() == 1) {
        chosen = stores.codes.first();
        return OneStore;
    }
    // With codes "01" and "02" and transferStore "02", "02" is taken unasked, in the spelling of
    // the setting and not of the list.
    if (stores.codes.size() == 2 && stores.ownStore
        && stores.codes.contains(stores.transferStore, Qt::CaseInsensitive)) {
        chosen = stores.transferStore;
        return OneStore;
    }
    if (!pick)
        return Nothing;
    return pick(chosen) ? OneStore : Nothing;
}

bool StockEntry::mayIssueFrom(const QString &store, const Stores &stores)
{
    // A blank transferStore binds the user to nothing. With "02 " set, store "02" passes, as the
    // setting is trimmed, and "01" is refused.
    if (stores.ownStore && !stores.transferStore.trimmed().isEmpty()
        && stores.transferStore.trimmed().compare(store, Qt::CaseInsensitive) != 0) {
        m_prompt.warning(tr("Z tohoto skladu nemůžete vydávat!", "IDS_173"));
        return false;
    }
    return true;
}

} // namespace stock
