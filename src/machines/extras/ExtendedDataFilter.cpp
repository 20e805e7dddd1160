/*
 * Marks machines by testing their extended data rows against a stored filter, then builds the
 * filter text that shows the marked ones. Both steps read the filter through stored(), which tells
 * a missing filter from one with empty text. The marks live in the Stroje table, so mark() has to
 * run before the result of machineFilter() shows the right machines.
 */
#include "machines/extras/ExtendedDataFilter.h"

#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;

namespace machines::extras {

ExtendedDataFilter::ExtendedDataFilter(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

std::optional<ExtendedDataFilter::Stored> ExtendedDataFilter::stored(int cis) const
{
    // Numbers of zero or below mean no filter and cost no query.
    if (cis <= 0)
        return std::nullopt;
    auto row = m_connection.select(
        u"SELECT Filter, CaseInsensitive, NoPartialCompare, JePokroc, SqlWhere FROM UISFiltr WHERE Cis = ?"_s,
        {cis});
    if (!row->next())
        return std::nullopt;
    Stored found;
    found.text = row->value(0).toString();
    found.options.caseInsensitive = row->value(1).toBool();
    found.options.noPartialCompare = row->value(2).toBool();
    // Raw SQL mode needs both JePokroc and SqlWhere; either flag alone leaves it off.
    found.options.sqlWhere = row->value(3).toBool() && row->value(4).toBool();
    return found;
}

std::optional<int> ExtendedDataFilter::mark(int filterExt)
{
    const std::optional<Stored> filter = stored(filterExt);
    core::db::SaveScope scope(m_connection);
    m_connection.exec(u"UPDATE Stroje SET JeFiltr = ? WHERE JeFiltr = ?"_s, {false, true});
    int marked = 0;
    if (filter) {
        // The stored text is compiled over the value rows' own fields, its
        // values bound.
        const core::data::TableDataset values(m_connection,
                                              *core::schema::findTable(u"StrExUd"_s));
        const core::data::DatasetFilter condition(filter->text, values, filter->options,
                                                  m_connection.dialect(), m_clock);
        // A filter without a condition drops the WHERE, so each machine with at least one value
        // row gets marked.
        const QString where = condition.sql().isEmpty() ? QString() : u" WHERE "_s + condition.sql();
        // The order follows the placeholders: true for SET comes first, then the values of the
        // subquery's condition.
        QVariantList bound{true};
        bound += condition.values();
        m_connection.exec(
            u"UPDATE Stroje SET JeFiltr = ? WHERE EvidCislo IN (SELECT EvidCisStroje FROM StrExUd"_s
                + where + u')',
            bound);
        marked =
            m_connection.scalar(u"SELECT COUNT(*) FROM Stroje WHERE JeFiltr = ?"_s, {true}).toInt();
    }
    scope.commit();
    // The clearing is committed by now, so an empty answer still means the old marks are gone,
    // while 0 means the filter exists but matched nothing.
    if (!filter)
        return std::nullopt;
    return marked;
}

ExtendedDataFilter::MachineFilter ExtendedDataFilter::machineFilter(int filterStr) const
{
    const std::optional<Stored> filter = stored(filterStr);
    if (!filter || filter->text.trimmed().isEmpty())
        return {marked, filter ? filter->options : core::data::FilterOptions{}};
    // Bracketed, so an "or" of the stored text cannot reach past the marks.
    return {u'(' + filter->text + u") AND "_s + marked, filter->options};
}

} // namespace machines::extras
