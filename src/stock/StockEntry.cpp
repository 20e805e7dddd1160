#include "stock/StockEntry.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

StockEntry::StockEntry(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

bool StockEntry::mayEnterDocuments()
{
    QSqlQuery param =
        m_connection.exec(u"SELECT JeInventura, JeInventuraSK, JeUzaverka FROM Param"_s);
    if (!param.next())
        return true;
    if (param.value(0).toBool() || param.value(1).toBool()) {
        m_prompt.message(tr("Probíhá inventura. Nelze!", "IDS_165"));
        return false;
    }
    if (param.value(2).toBool()) {
        m_prompt.message(tr("Probíhá uzávěrka. Nelze!", "IDS_166"));
        return false;
    }
    return true;
}

StockEntry::Choice StockEntry::VyberSklad(const Stores &stores,
                                          const std::function<bool(QString &)> &pick,
                                          QString &chosen) const
{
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
    if (stores.ownStore && !stores.transferStore.trimmed().isEmpty()
        && stores.transferStore.trimmed().compare(store, Qt::CaseInsensitive) != 0) {
        m_prompt.warning(tr("Z tohoto skladu nemůžete vydávat!", "IDS_173"));
        return false;
    }
    return true;
}

} // namespace stock
