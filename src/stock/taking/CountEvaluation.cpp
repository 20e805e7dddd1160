/*
 * Reads stock-taking rows with their prices and writes back the differences that the count rule
 * yields. read() serves both InvRd and InvRdUmist and gives them one result layout, so that
 * callers handle the same CountedRow either way. write() and writeLocations() run each row through
 * StockCount, gather the values and update them in batches by row id, after which stampRows()
 * marks who changed the rows and when. The transaction is left to the caller.
 */
#include "stock/taking/CountEvaluation.h"

#include "stock/closing/BatchWrite.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/tdmsklad/StockCount.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::closing::BatchColumn;
using stock::closing::BatchType;

namespace stock::taking {

namespace {

// Limits the row ids in one UPDATE; with the two stamp values a statement binds at most 502
// parameters.
constexpr qsizetype keysPerStatement = 500;

QVariant quantityOrNull(const std::optional<double> &value)
{
    return value ? QVariant(core::services::roundQuantity(*value)) : QVariant();
}

QVariant moneyOrNull(const std::optional<Money> &value)
{
    // The null carries the integer type, in line with the Integer columns that the amounts are
    // written to.
    return value ? value->toSqlValue() : QVariant(QMetaType(QMetaType::LongLong));
}

// The rows by store and code in the order of the table's own index, so
// that they are read in its order and not sorted.
QString order(const QString &table)
{
    using core::schema::keyColumn;
    // Key positions count from 0. Position 0 is not named here, and the third position is added
    // only for the table kept per location.
    QString keys = keyColumn(table, u"byDefault"_s, 1, u"r"_s) + u", "_s
        + keyColumn(table, u"byDefault"_s, 2, u"r"_s);
    if (table != u"InvRd")
        keys += u", "_s + keyColumn(table, u"byDefault"_s, 3, u"r"_s);
    return keys;
}

} // namespace

CountEvaluation::CountEvaluation(const core::db::Connection &connection)
    : m_connection(connection)
{
}

QList<CountedRow> CountEvaluation::rows(int porInv, const QString &where,
                                        const QVariantList &values) const
{
    return read(u"InvRd"_s, porInv, where, values);
}

QList<CountedRow> CountEvaluation::locationRows(int porInv, const QString &where,
                                                const QVariantList &values) const
{
    return read(u"InvRdUmist"_s, porInv, where, values);
}

QList<CountedRow> CountEvaluation::read(const QString &table, int porInv, const QString &where,
                                        const QVariantList &values) const
{
    using core::schema::keyColumn;
    // The header number belongs to the first placeholder of the WHERE clause; the values of the
    // caller's condition follow it.
    QVariantList bound{porInv};
    bound += values;
    // Columns that InvRdUmist is not read for are filled with NULL, and InvRd gets an empty text
    // as its location, so positions 0 to 12 mean the same for both tables. The left join keeps
    // rows whose material has no SkladStav record in that store; their price comes from a null.
    const auto found = m_connection.select(
        u"SELECT r.%1, r.UcStav, r.InvStav, r.InvCena, s.Cena, %2, r.Sklad, r.KodMat, %4, "
        "r.Manko, r.Prebytek, %5 FROM %3 r "
        "LEFT JOIN SkladStav s ON "_s.arg(
            core::schema::sqlnames::rowId, table == u"InvRd" ? u"r.InvStavKc"_s : u"NULL"_s, table,
            table == u"InvRd" ? u"''"_s : u"r.Umisteni"_s,
            table == u"InvRd" ? u"r.MankoKc, r.PrebytekKc"_s : u"NULL, NULL"_s)
            + keyColumn(u"SkladStav"_s, u"byKodMat"_s, 0, u"s"_s) + u" = r.KodMat AND "_s
            + keyColumn(u"SkladStav"_s, u"byKodMat"_s, 1, u"s"_s)
            + u" = r.Sklad WHERE r.PorInv = ?"_s
            + (where.isEmpty() ? QString() : u" AND "_s + where) + u" ORDER BY "_s + order(table),
        bound);
    QList<CountedRow> rows;
    while (found->next()) {
        CountedRow row;
        row.rowSeq = found->value(0).toLongLong();
        row.ucStav = found->value(1).toDouble();
        // An empty count stays unset, which is not the same as a count of 0: write() skips the
        // first unless told otherwise and evaluates the second.
        if (!found->value(2).isNull())
            row.invStav = found->value(2).toDouble();
        row.invCena = Money::fromSqlValue(found->value(3));
        row.price = Money::fromSqlValue(found->value(4));
        row.invStavKc = Money::fromSqlValue(found->value(5));
        row.sklad = found->value(6).toString();
        row.kodMat = found->value(7).toString();
        row.umisteni = found->value(8).toString();
        // Keeps a stored amount apart from a null one, which invStavKc alone does not show;
        // write() needs this to tell whether the row is already complete.
        row.invStavKcStored = !found->value(5).isNull();
        const auto quantity = [&](int column) {
            return found->value(column).isNull() ? std::nullopt
                                                 : std::optional(found->value(column).toDouble());
        };
        const auto amount = [&](int column) {
            return found->value(column).isNull()
                ? std::nullopt
                : std::optional(Money::fromSqlValue(found->value(column)));
        };
        row.manko = quantity(9);
        row.prebytek = quantity(10);
        row.mankoKc = amount(11);
        row.prebytekKc = amount(12);
        rows.append(std::move(row));
    }
    return rows;
}

void CountEvaluation::write(const QList<CountedRow> &rows, const Options &options) const
{
    using core::modules::tdmsklad::StockCount;
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const CountedRow &row : rows) {
        // An uncounted row keeps its empty differences.
        if (!row.invStav && !options.emptyAsZero)
            continue;
        const double counted = row.invStav.value_or(0);
        const StockCount count = StockCount::of(row.ucStav, counted, row.invCena, row.price);
        // Neither a shortage nor a surplus: the count matches the book. With keepEqualValue such a
        // row keeps the value it was read with instead of the newly computed one.
        const bool equal = !count.manko && !count.prebytek;
        const Money invStavKc = equal && options.keepEqualValue ? row.invStavKc : count.invStavKc;
        // Differences are stored rounded, so the new ones are rounded before the comparison;
        // otherwise a tiny remainder would make an unchanged row look changed.
        const auto rounded = [](const std::optional<double> &value) {
            return value ? std::optional(core::services::roundQuantity(*value)) : std::nullopt;
        };
        // A row the rule leaves as it stands is not written again.
        if (!options.writeCount && !options.stamp && row.invStavKcStored
            && invStavKc == row.invStavKc && rounded(count.manko) == row.manko
            && rounded(count.prebytek) == row.prebytek && count.mankoKc == row.mankoKc
            && count.prebytekKc == row.prebytekKc)
            continue;
        // The row id leads as the key, and the rest must follow the order of the columns listed
        // below. The count stands last so that it can be dropped when it is not to be written.
        values.append({row.rowSeq, quantityOrNull(count.manko), moneyOrNull(count.mankoKc),
                       quantityOrNull(count.prebytek), moneyOrNull(count.prebytekKc),
                       invStavKc.toSqlValue(), counted});
    }
    QList<BatchColumn> columns{{u"Manko"_s, BatchType::Real},
                               {u"MankoKc"_s, BatchType::Integer},
                               {u"Prebytek"_s, BatchType::Real},
                               {u"PrebytekKc"_s, BatchType::Integer},
                               {u"InvStavKc"_s, BatchType::Integer}};
    if (options.writeCount) {
        columns.append({u"InvStav"_s, BatchType::Real});
    } else {
        // Each value row must be as long as the column list, so without the InvStav column the
        // trailing count goes too.
        for (QVariantList &row : values)
            row.removeLast();
    }
    closing::updateByKey(m_connection, u"InvRd"_s, core::schema::sqlnames::rowId, columns, values);
    // The stamp goes to all rows handed in, including uncounted ones passed over above.
    if (options.stamp)
        stampRows(u"InvRd"_s, rows, *options.stamp);
}

void CountEvaluation::writeLocations(const QList<CountedRow> &rows,
                                     const std::optional<Stamp> &stamp) const
{
    using core::modules::tdmsklad::StockCount;
    QList<QVariantList> values;
    for (const CountedRow &row : rows) {
        // A row without a count is evaluated as 0, yet its InvStav is written as null: with a book
        // quantity of 5 the differences are those of 0 against 5, and the row still reads as
        // uncounted.
        const StockCount count =
            StockCount::of(row.ucStav, row.invStav.value_or(0), row.invCena, row.price);
        values.append({row.rowSeq, quantityOrNull(count.manko), quantityOrNull(count.prebytek),
                       row.invStav ? QVariant(*row.invStav) : QVariant()});
    }
    closing::updateByKey(m_connection, u"InvRdUmist"_s, core::schema::sqlnames::rowId,
                         {{u"Manko"_s, BatchType::Real},
                          {u"Prebytek"_s, BatchType::Real},
                          {u"InvStav"_s, BatchType::Real}},
                         values);
    if (stamp)
        stampRows(u"InvRdUmist"_s, rows, *stamp);
}

void CountEvaluation::stampRows(const QString &table, const QList<CountedRow> &rows,
                                const Stamp &stamp) const
{
    // 1200 rows go out as 500, 500 and 200; an empty list runs no statement.
    for (qsizetype from = 0; from < rows.size(); from += keysPerStatement) {
        const qsizetype count = std::min(keysPerStatement, rows.size() - from);
        // The login and time come first because the SET clause stands before the IN list in the
        // statement.
        QVariantList values{stamp.login, stamp.when};
        for (qsizetype i = from; i < from + count; ++i)
            values.append(rows[i].rowSeq);
        QStringList marks(count, u"?"_s);
        m_connection.exec(u"UPDATE %1 SET ZmenaKdo = ?, ZmenaKdy = ? WHERE %2 IN (%3)"_s.arg(
                              table, core::schema::sqlnames::rowId, marks.join(u',')),
                          values);
    }
}

} // namespace stock::taking
