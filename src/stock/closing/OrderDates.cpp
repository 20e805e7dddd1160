/*
 * Builds two lookups of latest issue dates, one from orders and one from enquiries, then walks the
 * whole catalogue once and compares each material's two stored dates with them. Materials that
 * gain a later date are gathered and written in one batch by row id. Lookups and catalogue meet
 * through `codeKey`, so both sides must go on using it.
 */
#include "stock/closing/OrderDates.h"

#include "stock/closing/BatchWrite.h"
#include "stock/closing/CodeKey.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"

#include <QDateTime>
#include <QHash>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;

namespace stock::closing {

namespace {

// The latest issue date per material of the heads whose rows list it, by the
// code as the catalogue's key compares it.
QHash<QString, QDateTime> latestIssues(const core::db::Connection &connection, const QString &heads,
                                       const QString &rows, const QString &number)
{
    QHash<QString, QDateTime> latest;
    // The three arguments are table and column names put straight into the SQL text, not bound
    // values, so they must be fixed names from the code.
    const auto found = connection.select(
        u"SELECT r.KodMat, MAX(h.DatVyst) FROM %2 r JOIN %1 h ON h.%3 = r.%3 "
        u"WHERE h.DatVyst IS NOT NULL GROUP BY r.KodMat"_s.arg(heads, rows, number));
    while (found->next()) {
        const QDateTime issued = found->value(1).toDateTime();
        // The database may return two spellings of a code as separate groups that share one key;
        // the later date wins. A new key starts with an invalid date, which the first one found
        // replaces.
        QDateTime &kept = latest[codeKey(found->value(0).toString())];
        if (!kept.isValid() || kept < issued)
            kept = issued;
    }
    return latest;
}

} // namespace

OrderDates::OrderDates(core::db::Connection &connection)
    : m_connection(connection)
{
}

int OrderDates::run()
{
    core::db::SaveScope scope(m_connection);
    const auto orders = latestIssues(m_connection, u"ObjH"_s, u"ObjR"_s, u"CisObj"_s);
    const auto enquiries = latestIssues(m_connection, u"PoptH"_s, u"PoptR"_s, u"CisPopt"_s);
    QList<QVariantList> updates;
    {
        // The enclosing block ends this read of `MatCis` before the batch update writes to the
        // same table.
        const auto materials =
            m_connection.select(u"SELECT %1, KodMat, DatObj, DatPopt FROM MatCis"_s.arg(rowId));
        while (materials->next()) {
            const QString key = codeKey(materials->value(1).toString());
            // An empty date counts as earlier than any.
            const auto later = [&key](const QHash<QString, QDateTime> &latest,
                                      const QVariant &kept) {
                // A material without orders or enquiries yields an invalid date here and keeps its
                // own. Stored 5 March becomes 9 March for an issue on 9 March, but stays for one
                // on 1 March.
                const QDateTime issued = latest.value(key);
                const QDateTime current = kept.toDateTime();
                return issued.isValid() && (!current.isValid() || current < issued) ? issued
                                                                                    : current;
            };
            const QDateTime order = later(orders, materials->value(2));
            const QDateTime enquiry = later(enquiries, materials->value(3));
            // One changed date is enough for an update; the other is then written back as it was,
            // or as null when it is empty.
            if (order != materials->value(2).toDateTime()
                || enquiry != materials->value(3).toDateTime())
                updates.append({materials->value(0), order.isValid() ? QVariant(order) : QVariant(),
                                enquiry.isValid() ? QVariant(enquiry) : QVariant()});
        }
    }
    updateByKey(m_connection, u"MatCis"_s, rowId,
                {{u"DatObj"_s, BatchType::Timestamp}, {u"DatPopt"_s, BatchType::Timestamp}},
                updates);
    scope.commit();
    return int(updates.size());
}

} // namespace stock::closing
