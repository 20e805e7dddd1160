/*
 * Sets, cancels and reads back a user's marks in the Plan table, and walks the marked rows for a
 * bulk write-off. markListed and cancelListed hand overListed a callback that writes the rows
 * matching one condition; overListed decides whether that is the list's own condition or one row's
 * key, and commits after the last call. userMarks reads the whole table, not just the list, so
 * writeOffAll asks locate about a row before handing it over.
 */
#include "maintenance/planview/QuickMarks.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planview {

namespace {

// Unmarked, or marked by the user: the only rows a marking may write.
const QString mayWrite = u"(RZapUIS = ? OR RZap IS NULL OR RZap = '')"_s;

} // namespace

QuickMarks::QuickMarks(core::db::Connection &connection, int user)
    : m_connection(connection)
    , m_user(user)
{
}

// Calls write with a condition and the values for its placeholders, and sums the row counts it
// answers. The list's condition goes in brackets because the callbacks append AND terms: without
// them, "a OR b AND c" would let rows matching a escape the later checks. An empty condition
// becomes 1 = 1 so that the WHERE clause stays valid.
template<typename Write>
int QuickMarks::overListed(core::data::TableDataset &list, const Write &write)
{
    core::db::SaveScope scope(m_connection);
    int touched = 0;
    if (const auto shown = list.shownCondition()) {
        touched =
            write(shown->sql.isEmpty() ? u"1 = 1"_s : u'(' + shown->sql + u')', shown->values);
    } else {
        // A record filter decides in memory: the rows as the list holds them.
        for (list.first(); !list.eof(); list.next())
            touched += write(u"(EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ?)"_s,
                             QVariantList{list[u"EvidCisloStroje"_s].value(),
                                          list[u"DruhUdrzby"_s].value(), list[u"PC"_s].value()});
    }
    scope.commit();
    return touched;
}

QuickMarks::Marking QuickMarks::markListed(core::data::TableDataset &list, const QString &mark,
                                           const QString &message)
{
    Marking result;
    const bool withMessage = mark == u"N"_s;
    result.marked = overListed(list, [&](const QString &where, const QVariantList &values) {
        // Values are bound by position, so they follow the statement: for "N" that is mark, user,
        // message, the condition's values, true, user. For other marks the message is left out
        // together with its placeholder.
        QVariantList bound{mark, m_user};
        if (withMessage)
            bound.append(message);
        bound.append(values);
        bound.append(true);
        bound.append(m_user);
        QSqlQuery update =
            m_connection.exec(u"UPDATE Plan SET RZap = ?, RZapUIS = ?"_s
                                  + (withMessage ? u", Message = ?"_s : QString()) + u" WHERE "_s
                                  + where + u" AND RZapDrUdr = ? AND "_s + mayWrite,
                              bound);
        // The callback may run once per row, hence the sum. A row of a permitted kind that carries
        // another user's mark appears in neither number.
        QVariantList counted = values;
        counted.append(true);
        result.notAllowed += m_connection
                                 .scalar(u"SELECT COUNT(*) FROM Plan WHERE "_s + where
                                             + u" AND (RZapDrUdr IS NULL OR RZapDrUdr <> ?)"_s,
                                         counted)
                                 .toInt();
        return update.numRowsAffected();
    });
    return result;
}

// Once RZap is null again, mayWrite accepts the row for other users too.
int QuickMarks::cancelListed(core::data::TableDataset &list)
{
    return overListed(list, [&](const QString &where, const QVariantList &values) {
        QVariantList bound = values;
        bound.append(m_user);
        return m_connection
            .exec(u"UPDATE Plan SET RZap = NULL, RZapUIS = NULL WHERE "_s + where
                      + u" AND RZapUIS = ? AND RZap IS NOT NULL AND RZap <> ''"_s,
                  bound)
            .numRowsAffected();
    });
}

std::vector<QuickMarks::MarkedRow> QuickMarks::userMarks() const
{
    std::vector<MarkedRow> marks;
    const auto rows = m_connection.select(
        u"SELECT EvidCisloStroje, DruhUdrzby, PC, RZap, TypUdr FROM Plan WHERE RZapUIS = ?"
        " ORDER BY EvidCisloStroje, DatumP"_s,
        {m_user});
    // The mark is trimmed because writeOffAll compares it exactly with "A" and "N".
    while (rows->next())
        marks.push_back({rows->value(0).toString(), rows->value(1).toString(),
                         rows->value(2).toInt(), rows->value(3).toString().trimmed(),
                         rows->value(4).toString().trimmed()});
    return marks;
}

QString QuickMarks::notMarked(int count)
{
    return tr("Neoznačeno vět: ") + QString::number(count) + u" !"_s;
}

QString QuickMarks::bulkQuestion(int count)
{
    return tr("Spustit pro vámi označené věty hromadný rychlý zápis údržby?") + u"\n\r"_s
        + tr("Počet vět ve výběru : ") + QString::number(count);
}

int QuickMarks::writeOffAll(const std::vector<MarkedRow> &rows,
                            const std::function<bool(const MarkedRow &)> &locate,
                            const std::function<void(const MarkedRow &)> &writeOff,
                            const std::function<void(int)> &progress)
{
    int handed = 0;
    const int total = int(rows.size());
    for (int k = 0; k < total; ++k) {
        // Skipped rows advance the progress too: three rows report 33, 67 and 100. With no rows
        // the loop does not run, so nothing is divided by zero.
        if (progress)
            progress(int(std::lround(double(k + 1) / total * 100.0)));
        const MarkedRow &row = rows[std::size_t(k)];
        if ((row.mark != u"A"_s && row.mark != u"N"_s) || !locate(row))
            continue;
        writeOff(row);
        ++handed;
    }
    return handed;
}

} // namespace maintenance::planview
