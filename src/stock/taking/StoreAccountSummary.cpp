/*
 * Rebuilds the store-account totals of one stock-taking from scratch: the old InvSklUcet rows are
 * deleted, the InvRd rows are added up in memory by store and normalised account, and one row per
 * group is inserted. Because nothing is updated in place, it can be repeated whenever the rows
 * change.
 */
#include "stock/taking/StoreAccountSummary.h"

#include "stock/closing/BatchWrite.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/Money.h"

#include <map>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::taking {

namespace {

struct AccountSums
{
    Money ucStavKc, invStavKc, prebytekKc, mankoKc, ucStavKcUcUz, mankoKcUcUz, prebytekKcUcUz;
};

// A required text column takes an empty text, never NULL.
QString notNull(const QString &text)
{
    // Qt binds a null QString as SQL NULL, but an empty one as an empty text.
    return text.isNull() ? u""_s : text;
}

} // namespace

void refreshStoreAccounts(const core::db::Connection &connection, int porInv)
{
    connection.exec(u"DELETE FROM InvSklUcet WHERE PorInv = ?"_s, {porInv});
    const QString uco = notNull(
        connection.scalar(u"SELECT Uco FROM InvHl WHERE PorInv = ?"_s, {porInv}).toString());
    const auto rows = connection.select(
        u"SELECT Sklad, SklUcet, UcStavKc, InvStavKc, PrebytekKc, MankoKc, UcStavKcUcUz, "
        "MankoKcUcUz, PrebytekKcUcUz FROM InvRd WHERE PorInv = ?"_s,
        {porInv});
    // The account is trimmed and upper-cased, the store is taken as it stands: " 132a" and "132A"
    // fall into one group of a store, while stores "a" and "A" stay apart.
    std::map<std::pair<QString, QString>, AccountSums> groups;
    while (rows->next()) {
        AccountSums &sums = groups[{notNull(rows->value(0).toString()),
                                    notNull(rows->value(1).toString().trimmed().toUpper())}];
        // The indexes follow the SELECT list, where MankoKcUcUz (7) comes before PrebytekKcUcUz
        // (8); the insert below has these two the other way round.
        sums.ucStavKc += Money::fromSqlValue(rows->value(2));
        sums.invStavKc += Money::fromSqlValue(rows->value(3));
        sums.prebytekKc += Money::fromSqlValue(rows->value(4));
        sums.mankoKc += Money::fromSqlValue(rows->value(5));
        sums.ucStavKcUcUz += Money::fromSqlValue(rows->value(6));
        sums.mankoKcUcUz += Money::fromSqlValue(rows->value(7));
        sums.prebytekKcUcUz += Money::fromSqlValue(rows->value(8));
    }
    QList<QVariantList> inserted;
    for (const auto &[key, s] : groups) {
        // Values match the column list of insertRows by position, so both lists must change
        // together. The last value is derived, not summed from a column: book 1000, surplus 50 and
        // shortage 30 give InvStavKcUcUz 1020.
        inserted.append({porInv, uco, key.first, key.second, s.ucStavKc.toSqlValue(),
                         s.invStavKc.toSqlValue(), s.prebytekKc.toSqlValue(),
                         s.mankoKc.toSqlValue(), s.ucStavKcUcUz.toSqlValue(),
                         s.prebytekKcUcUz.toSqlValue(), s.mankoKcUcUz.toSqlValue(),
                         (s.ucStavKcUcUz + s.prebytekKcUcUz - s.mankoKcUcUz).toSqlValue()});
    }
    closing::insertRows(connection, u"InvSklUcet"_s,
                        {u"PorInv"_s, u"Uco"_s, u"Sklad"_s, u"SklUcet"_s, u"UcStavKc"_s,
                         u"InvStavKc"_s, u"PrebytkyKcInv"_s, u"MankaKcInv"_s, u"UcStavKcUcUz"_s,
                         u"PrebytekKcUcUz"_s, u"MankoKcUcUz"_s, u"InvStavKcUcUz"_s},
                        inserted);
}

} // namespace stock::taking
