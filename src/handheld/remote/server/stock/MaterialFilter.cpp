/*
 * Turns the number of a stored material filter into a ready SELECT over MatCis. The condition text
 * is read from UISFiltr, compiled into SQL with its bound values, and attached to a fixed query
 * for materials not marked inactive. A missing filter and one that can't be compiled both leave as
 * RemoteError.
 */
#include "handheld/remote/server/stock/MaterialFilter.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/StoredCondition.h"

#include "core/db/Connection.h"
#include "core/filter/FilterError.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::remote {

std::optional<NamedStatements::Call> MaterialFilter::build(const QString &name,
                                                           const QJsonObject &parameters,
                                                           core::db::Connection &connection,
                                                           const core::Clock &clock)
{
    if (name != u"tblMatCisFiltr")
        return std::nullopt;
    if (!parameters.contains(u"Cis"_s))
        throw RemoteError(u"Missing parameter Cis of statement %1"_s.arg(name));
    // A number and a numeric string both work; other text converts to 0 and is then looked up as
    // filter 0.
    const int cis = parameters.value(u"Cis"_s).toVariant().toInt();
    QSqlQuery row = connection.exec(
        u"SELECT Filter FROM UISFiltr WHERE Cis = ? AND %1 = ? AND SqlWhere = ?"_s.arg(
            connection.dialect().identifier(u"File"_s)),
        {cis, u"MatCis"_s, true});
    if (!row.next())
        throw RemoteError(u"Filter error:\r\nFiltr č. %1 neexistuje"_s.arg(cis));
    core::filter::FilterOptions options;
    options.syntax = core::filter::Syntax::SqlWhere;
    options.caseInsensitive = true;
    core::filter::SqlCondition condition;
    try {
        condition =
            StoredCondition::compile(row.value(0).toString(), options,
                                     StoredCondition::fieldsOf(u"MatCis"_s), connection, clock);
    } catch (const core::filter::FilterError &error) {
        throw RemoteError(u"Filter error:\r\n"_s + error.userText());
    }
    // An empty condition narrows nothing: the whole active list.
    NamedStatements::Call call{u"SELECT KodMat, NazevMat, Jednotka, Cena, Umisteni, MinLimit, "
                               "MaxLimit, Mnozstvi, Kategorie1 FROM MatCis WHERE JeNeaktivni = ?"_s,
                               {false}};
    if (!condition.sql.isEmpty()) {
        // The parentheses keep an OR inside the stored condition from reaching past the
        // JeNeaktivni test: without them, A OR B would let in inactive materials that match B.
        call.sql += u" AND ("_s + condition.sql + u')';
        // Appended after the leading false, in the order the placeholders stand in the text.
        call.values += condition.values;
    }
    call.sql += u" ORDER BY KodMat"_s;
    return call;
}

} // namespace handheld::remote
