/*
 * Adds up maintenance costs in two ways: costSum over the fields of one row, costTotalsSelect in
 * SQL over many records. The SQL names its sums after costFields, so its result row can be passed
 * to costSum in turn.
 */
#include "core/modules/tdm/CostSum.h"

#include "core/data/Dataset.h"
#include "core/db/Dialect.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;

const QStringList &costFields()
{
    static const QStringList fields{u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
                                    u"ProstojNaklady"_s};
    return fields;
}

services::Money costSum(const data::Dataset &row, const QStringList &fields)
{
    services::Money total;
    for (const QString &name : fields)
        total += row[name].asMoney();
    return total;
}

QString costTotalsSelect(const db::Dialect &dialect)
{
    QStringList sums;
    // Money sums stay whole ten-thousandths (PostgreSQL sums BIGINT as NUMERIC).
    for (const QString &name : costFields())
        sums.append(u"CAST(SUM(%1) AS BIGINT) AS %1"_s.arg(dialect.identifier(name)));
    for (const QString &name : {u"Prostoj"_s, u"Trvani"_s})
        sums.append(u"SUM(%1) AS %1"_s.arg(dialect.identifier(name)));
    sums.append(u"COUNT(*) AS %1"_s.arg(dialect.identifier(u"Pocet"_s)));
    // Without GROUP BY the query gives one row even when no record matches, with Pocet 0.
    return u"SELECT %1 FROM %2"_s.arg(sums.join(u", "_s), dialect.identifier(u"Udrzby"_s));
}

} // namespace core::modules::tdm
