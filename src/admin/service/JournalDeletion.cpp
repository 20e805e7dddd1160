/*
 * Counts and deletes the rows a journal dataset currently shows. Both statements take their WHERE
 * text and bound values from shown(), so the number reported and the rows removed follow one
 * filter. run() counts, deletes, records the deletion and commits inside one save scope, and only
 * then reloads the dataset.
 */
#include "admin/service/JournalDeletion.h"

#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

// The journal's rows as filtered: its condition with the values bound.
core::filter::SqlCondition shown(const core::data::TableDataset &journal)
{
    // A filter with no SQL form must stop the operation here, since going on without a condition
    // would reach rows the user does not see.
    std::optional<core::filter::SqlCondition> condition = journal.shownCondition();
    if (!condition)
        throw core::data::DatasetError(
            u"%1: the filter cannot be applied to the table"_s.arg(journal.name()));
    return *condition;
}

QString tableOf(const core::data::TableDataset &journal)
{
    return journal.connection().dialect().identifier(journal.table().name);
}

} // namespace

JournalDeletion::JournalDeletion(ServiceActor actor)
    : m_actor(std::move(actor))
{
}

int JournalDeletion::count(const core::data::TableDataset &journal)
{
    const core::filter::SqlCondition condition = shown(journal);
    return journal.connection()
        .scalar(u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(tableOf(journal), condition.sql),
                condition.values)
        .toInt();
}

int JournalDeletion::run(core::data::TableDataset &journal) const
{
    const core::filter::SqlCondition condition = shown(journal);
    core::db::Connection &connection = journal.connection();
    core::db::SaveScope scope(connection);
    // Counted before the DELETE, because the same query would no longer find these rows
    // afterwards.
    const int deleted = count(journal);
    connection.exec(u"DELETE FROM %1 WHERE %2"_s.arg(tableOf(journal), condition.sql),
                    condition.values);
    const QString filter = journal.isFiltered() ? journal.filterText() : QString();
    ServiceAudit::record(connection, m_actor, ServiceAudit::journalDeletion, journal.table().name,
                         filter, deleted);
    scope.commit();
    // Reloaded after the commit, so the dataset shows what the table finally holds.
    journal.refresh();
    return deleted;
}

} // namespace admin::service
