/*
 * Offers a user's rows of UISFiltr for one list as menu entries and leads from a caption back to
 * the stored filter. The number in square brackets is the link: entries writes it, numberOf reads
 * it and find looks the row up by it. find and input share the query in first and differ in its
 * last condition.
 */
#include "failures/list/UserListFilters.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace failures {

std::vector<UserListFilters::Entry> UserListFilters::entries(const core::db::Connection &connection,
                                                             int koduis, const QString &file)
{
    std::vector<Entry> entries;
    // User is a reserved word in SQL, so the dialect supplies the form in which these column names
    // go into the statement.
    const QString user = connection.dialect().identifier(u"User"_s);
    const QString fileColumn = connection.dialect().identifier(u"File"_s);
    // Without a personal order a row is not offered; the rest in that order,
    // as the stored filters' own list shows them.
    auto rows = connection.select(
        u"SELECT Cis, Popis, Filter FROM UISFiltr WHERE "_s + fileColumn + u" = ? AND "_s + user
            + u" = ? AND OsobniPor IS NOT NULL ORDER BY OsobniPor, Popis, Cis"_s,
        {file, koduis});
    // The limit is applied while reading, not in the SQL. The size is tested first, so no row is
    // fetched once three entries are held.
    while (int(entries.size()) < offered && rows->next()) {
        QString name = rows->value(1).toString();
        if (name.isEmpty())
            name = rows->value(2).toString().left(50);
        entries.push_back({rows->value(0).toInt(), u"[%1] "_s.arg(rows->value(0).toInt()) + name});
    }
    return entries;
}

int UserListFilters::numberOf(QString caption)
{
    // "[&12] Mine" becomes "[12] Mine"; the bracket is then found at 3 and mid(1, 2) gives 12.
    // Text that is no number ends as 0 through toInt.
    caption.remove(u'&');
    const qsizetype end = caption.indexOf(u']');
    if (end < 1)
        return 0;
    return caption.mid(1, end - 1).trimmed().toInt();
}

std::optional<UserListFilters::Stored> UserListFilters::find(const core::db::Connection &connection,
                                                             int koduis, const QString &file,
                                                             int cis)
{
    return first(connection, u"Cis = ?"_s, {koduis, file, cis});
}

std::optional<UserListFilters::Stored>
UserListFilters::input(const core::db::Connection &connection, int koduis, const QString &file)
{
    // The values follow the order of the placeholders: user, list, then this condition. As first
    // reads a single row, the lowest Cis wins when several are marked as input.
    return first(connection, u"JeVstupni = ? ORDER BY Cis"_s, {koduis, file, true});
}

std::optional<UserListFilters::Stored>
UserListFilters::first(const core::db::Connection &connection, const QString &condition,
                       const QVariantList &values)
{
    const QString user = connection.dialect().identifier(u"User"_s);
    const QString fileColumn = connection.dialect().identifier(u"File"_s);
    auto rows =
        connection.select(u"SELECT "_s + connection.dialect().identifier(u"Filter"_s)
                              + u", CaseInsensitive, NoPartialCompare FROM UISFiltr WHERE "_s + user
                              + u" = ? AND "_s + fileColumn + u" = ? AND "_s + condition,
                          values);
    if (!rows->next())
        return std::nullopt;
    Stored stored;
    stored.filter = rows->value(0).toString();
    stored.options.caseInsensitive = rows->value(1).toBool();
    stored.options.noPartialCompare = rows->value(2).toBool();
    return stored;
}

} // namespace failures
