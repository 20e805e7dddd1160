/*
 * Works in two passes inside one `SaveScope`: the first reads the period's monthly rows with the
 * sums of their store states and notes those that differ, the second writes each noted row, logs
 * it and brings the catalogue into line. The catalogue is touched only for materials whose opening
 * quantity differed.
 */
#include "stock/closing/OpeningStateAlignment.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

namespace {

QString shown(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

OpeningStateAlignment::OpeningStateAlignment(core::db::Connection &connection)
    : m_connection(connection)
{
}

OpeningStateAlignment::Result OpeningStateAlignment::run(const QString &period)
{
    Result result;
    core::db::SaveScope scope(m_connection);
    QSqlQuery rows = m_connection.exec(
        u"SELECT m.KodMat, COALESCE(m.PocStav, 0), m.PrumCena, COALESCE(m.Prijem, 0), "
        u"COALESCE(m.StorVydMi, 0), COALESCE(m.Vydej, 0), COALESCE(m.StorPriMi, 0), "
        u"(SELECT COALESCE(SUM(s.PocStav), 0) FROM SkladStavUco s WHERE s.UcO = m.UcO "
        u"AND s.KodMat = m.KodMat) FROM SkladSmStavUco m WHERE m.UcO = ? ORDER BY m.KodMat"_s,
        {period});
    struct Change
    {
        QString material;
        double stored, sum, closing;
        Money price;
    };
    QList<Change> changes;
    while (rows.next()) {
        const double stored = rows.value(1).toDouble();
        const double sum = rows.value(7).toDouble();
        // Compared as whole hundredths: 10.001 and 10.004 both give 1000 and are passed over,
        // while 10.00 and 10.25 give 1000 and 1025 and are aligned.
        if (std::round(stored * 100) == std::round(sum * 100))
            continue;
        // The closing starts from the new opening sum, not the stored one: sum 10, `Prijem` 5,
        // `StorVydMi` 1, `Vydej` 4 and `StorPriMi` 2 give 12.
        const double closing =
            core::services::roundQuantity(sum + rows.value(3).toDouble() - rows.value(4).toDouble()
                                          - rows.value(5).toDouble() + rows.value(6).toDouble());
        changes.append(
            {rows.value(0).toString(), stored, sum, closing, Money::fromSqlValue(rows.value(2))});
    }
    // Reading ends before the updates start on the same connection; what they need is already
    // copied into `changes`.
    rows.finish();
    const QString material = core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    for (const Change &c : std::as_const(changes)) {
        result.log << c.material + u" - PocStav "_s + shown(c.stored) + u" x "_s + shown(c.sum);
        m_connection.exec(u"UPDATE SkladSmStavUco SET PocStav = ?, PocStavKc = ? WHERE UcO = ? "
                          u"AND KodMat = ?"_s,
                          {c.sum, Money::product(c.sum, c.price).toSqlValue(), period, c.material});
        // The difference is signed: 10 raised to 12.5 at price 4 adds 10, and a lowered opening
        // takes away.
        result.difference += Money::product(c.sum - c.stored, c.price);
        const QVariant before =
            m_connection.scalar(u"SELECT Mnozstvi FROM MatCis WHERE "_s + material, {c.material});
        // With no valid stored quantity the catalogue is left alone. Otherwise the comparison is
        // exact, not at two decimals as for the opening.
        if (before.isValid() && before.toDouble() != c.closing) {
            result.log << c.material + u" - změna množství v MatCis z "_s + shown(before.toDouble())
                    + u" na "_s + shown(c.closing);
            m_connection.exec(u"UPDATE MatCis SET Mnozstvi = ? WHERE "_s + material,
                              {c.closing, c.material});
        }
    }
    scope.commit();
    return result;
}

} // namespace stock::closing
