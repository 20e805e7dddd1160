/*
 * Replaces supplier numbers in FEXTNH by partner keys with one UPDATE, which uses the same
 * subquery as the new value and as the row condition.
 */
#include "costs/invoices/SupplierFill.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace costs::invoices {

int fillSuppliers(core::db::Connection &connection)
{
    // Dodavatel 1234 looks for KodABRA '01234'.
    const QString partner = u"(SELECT MIN(P.Kod) FROM Partneri P "
                            u"WHERE P.KodABRA = '0' || CAST(FEXTNH.Dodavatel AS VARCHAR(20)))"_s;
    core::db::Transaction transaction(connection);
    // The second %1 skips invoices without a matching partner, whose Dodavatel would otherwise
    // become NULL.
    QSqlQuery done = connection.exec(u"UPDATE FEXTNH SET Dodavatel = %1 WHERE Dodavatel IS NOT "
                                     u"NULL AND %1 IS NOT NULL"_s.arg(partner));
    const int changed = done.numRowsAffected();
    transaction.commit();
    return changed;
}

} // namespace costs::invoices
