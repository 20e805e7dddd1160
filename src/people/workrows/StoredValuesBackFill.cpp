/*
 * Refreshes the copied columns of UdrzbyPrac with three UPDATE statements inside one SaveScope and
 * returns how many rows each one changed. The first two come from copyStatement, which builds the
 * SQL from a source table, a match condition and column pairs; the hourly rate has its own
 * statement because it fills only gaps. One row can be counted in more than one figure.
 */
#include "people/workrows/StoredValuesBackFill.h"

#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace people::workrows {

namespace {

// "SET a = (SELECT b FROM source WHERE key)" for each pair, and the condition
// that the source row exists and differs in one of them (an empty text and
// none are the same value).
QString copyStatement(const QString &source, const QString &match,
                      const QList<std::pair<QString, QString>> &fields)
{
    QStringList sets;
    QStringList differs;
    for (const auto &[to, from] : fields) {
        // Each pair is target first, source second: RizikoS, Riziko gives {RizikoS} = (SELECT
        // s.{Riziko} FROM {Stroje} s WHERE ...).
        sets << u"{%1} = (SELECT s.{%2} FROM {%3} s WHERE %4)"_s.arg(to, from, source, match);
        differs << u"COALESCE(s.{%1}, '') <> COALESCE({UdrzbyPrac}.{%2}, '')"_s.arg(from, to);
    }
    // Without the EXISTS a row with no source row would have its columns set to NULL, as the
    // subqueries would find nothing. One differing pair is enough to rewrite all the columns of
    // the row.
    return u"UPDATE {UdrzbyPrac} SET %1 WHERE EXISTS (SELECT 1 FROM {%2} s WHERE %3 AND (%4))"_s
        .arg(sets.join(u", "_s), source, match, differs.join(u" OR "_s));
}

int changedBy(core::db::Connection &connection, const QString &sql)
{
    return connection.exec(core::db::quotedSql(connection, sql)).numRowsAffected();
}

} // namespace

StoredValuesBackFill::Result StoredValuesBackFill::run(core::db::Connection &connection)
{
    core::db::SaveScope scope(connection);
    Result result;
    result.fromMachines =
        changedBy(connection,
                  copyStatement(u"Stroje"_s, u"s.{EvidCislo} = {UdrzbyPrac}.{IDstroje}"_s,
                                {{u"NaklStredisko"_s, u"NaklStredisko"_s},
                                 {u"Utvar"_s, u"Utvar"_s},
                                 {u"RizikoS"_s, u"Riziko"_s}}));
    QList<std::pair<QString, QString>> levels;
    for (int level = 1; level <= 6; ++level)
        levels.push_back({u"TypOpr%1"_s.arg(level), u"TypOpr%1"_s.arg(level)});
    result.fromRecords =
        changedBy(connection,
                  copyStatement(u"Udrzby"_s,
                                u"s.{EvidCisloStroje} = {UdrzbyPrac}.{IDstroje} AND "
                                u"s.{DruhUdrzby} = {UdrzbyPrac}.{IDprof} AND "
                                u"s.{ProfPC} = {UdrzbyPrac}.{ProfPC}"_s,
                                levels));
    // A rate other than 0 stays even if the worker's differs. A missing or zero rate is replaced
    // only by one above 0.
    result.hourlyRates =
        changedBy(connection,
                  u"UPDATE {UdrzbyPrac} SET {HodSazba} = (SELECT p.{HodSazba} FROM {Pracovnici} p "
                  u"WHERE p.{OsobniCislo} = {UdrzbyPrac}.{OsobniCislo}) "
                  u"WHERE COALESCE({HodSazba}, 0) = 0 AND EXISTS (SELECT 1 FROM {Pracovnici} p "
                  u"WHERE p.{OsobniCislo} = {UdrzbyPrac}.{OsobniCislo} AND p.{HodSazba} > 0)"_s);
    scope.commit();
    return result;
}

} // namespace people::workrows
