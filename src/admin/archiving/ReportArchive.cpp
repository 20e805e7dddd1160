/*
 * Moves failure reports with their detail rows between the live and the archive tables, and
 * deletes them on either side. Every writing method opens a SaveScope, works through ArchiveMove
 * and commits last, so an exception on the way leaves before the commit. Header and details share
 * the key column PorHlas, which lets one condition and one list of values serve all four tables.
 * The counts answered are those of the header rows; detail rows are not included.
 */
#include "admin/archiving/ReportArchive.h"

#include "admin/archiving/ArchiveMove.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/QuotedSql.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>

#include <iterator>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

struct Pair
{
    QString live;
    QString archive;
};

// Details first on the way back: their condition reads the archived header.
const Pair details[] = {
    {u"EWOhlas"_s, u"EWOhlasA"_s},
    {u"DokumentyHla"_s, u"DokumentyHlaA"_s},
    {u"HlaseniMat"_s, u"HlaseniMatA"_s},
};
const Pair header{u"Hlaseni"_s, u"HlaseniA"_s};

// Bound lists stay well below every backend's limit of parameters.
constexpr int chunkSize = 500;

// Builds one placeholder for each number: a count of 3 gives "{PorHlas} IN (?,?,?)". The count
// must be above zero, as an empty list is not valid SQL; the loop in restore never asks for one.
QString numbersIn(qsizetype count)
{
    QStringList marks(count, u"?"_s);
    return u"{PorHlas} IN ("_s + marks.join(u',') + u')';
}

} // namespace

ReportArchive::ReportArchive(core::db::Connection &connection)
    : m_connection(connection)
{
}

int ReportArchive::archive(const std::optional<Range> &range, const service::RunProgress &progress)
{
    const QString condition = range ? u"{PorHlas} >= ? AND {PorHlas} <= ?"_s : u"1 = 1"_s;
    const QVariantList values = range ? QVariantList{range->first, range->last} : QVariantList{};
    core::db::SaveScope scope(m_connection);
    ArchiveMove move(m_connection);
    // Three detail tables and the header, each copied and deleted, make eight; the bar stands at 4
    // of 8 when the deletions begin.
    const int statements = 2 * (1 + int(std::size(details)));
    int done = 0;
    progress.advance(done, statements);
    // Every copy before the first deletion, which may take dependent rows along.
    const int moved = move.copy(header.live, header.archive, condition, values);
    progress.advance(++done, statements);
    for (const Pair &pair : details) {
        move.copy(pair.live, pair.archive, condition, values);
        progress.advance(++done, statements);
    }
    for (const Pair &pair : details) {
        move.remove(pair.live, condition, values);
        progress.advance(++done, statements);
    }
    move.remove(header.live, condition, values);
    progress.advance(++done, statements);
    scope.commit();
    return moved;
}

// The details go before their header, all by the same number. A number without live rows deletes
// nothing and still commits.
void ReportArchive::removeLive(qint64 number)
{
    core::db::SaveScope scope(m_connection);
    ArchiveMove move(m_connection);
    for (const Pair &pair : details)
        move.remove(pair.live, u"{PorHlas} = ?"_s, {number});
    move.remove(header.live, u"{PorHlas} = ?"_s, {number});
    scope.commit();
}

// Works through the numbers in chunks under a single scope: 1200 numbers run as 500, 500 and 200,
// and a clash in the last chunk also undoes the first two. The numbers should be distinct: a
// repeat within a chunk does no harm, but one in a later chunk finds its report already live and
// ends the run. An empty list restores nothing and answers 0.
int ReportArchive::restore(const QList<qint64> &numbers, const service::RunProgress &progress)
{
    core::db::SaveScope scope(m_connection);
    ArchiveMove move(m_connection);
    int moved = 0;
    for (qsizetype start = 0; start < numbers.size(); start += chunkSize) {
        const QList<qint64> chunk = numbers.mid(start, chunkSize);
        QVariantList values;
        for (qint64 number : chunk)
            values.append(number);
        const QString condition = numbersIn(chunk.size());
        // The live table does not keep its numbers unique by itself: a
        // number given out again would stand twice.
        const QVariant live = m_connection.scalar(
            core::db::quotedSql(m_connection,
                                u"SELECT MIN({PorHlas}) FROM {Hlaseni} WHERE "_s + condition),
            values);
        if (!live.isNull())
            throw core::db::DbError(
                core::db::DbError::Kind::DuplicateKey,
                QCoreApplication::translate("admin::archiving::ReportArchive",
                                            "Hlášení poř. %1 již v ostrých datech je.")
                    .arg(live.toLongLong()));
        // Only rows of a report still archived go back: details left behind
        // by an earlier deletion of their report stay where they are.
        const QString ofArchived =
            condition + u" AND {PorHlas} IN (SELECT {PorHlas} FROM {HlaseniA})"_s;
        for (const Pair &pair : details)
            move.move(pair.archive, pair.live, ofArchived, values);
        moved += move.move(header.archive, header.live, condition, values);
        // With 1200 numbers the bar goes to 500, 1000 and 1200 of 1200.
        progress.advance(start + chunk.size(), numbers.size());
    }
    scope.commit();
    return moved;
}

// Strictly above: the number itself is not counted. The condition is the one purgeArchivedAbove
// deletes by, so the count foretells its answer while the archive stays unchanged.
int ReportArchive::countArchivedAbove(qint64 number) const
{
    return m_connection
        .scalar(core::db::quotedSql(m_connection,
                                    u"SELECT COUNT(*) FROM {HlaseniA} WHERE {PorHlas} > ?"_s),
                {number})
        .toInt();
}

QStringList ReportArchive::archivedEwoPersons() const
{
    const auto rows = m_connection.select(
        core::db::quotedSql(m_connection,
                            u"SELECT DISTINCT {Ana4} FROM {EWOhlasA} "
                            "WHERE {Ana4} IS NOT NULL AND {Ana4} <> '' ORDER BY {Ana4}"_s));
    QStringList names;
    while (rows->next())
        names.append(rows->value(0).toString());
    return names;
}

// Details are deleted by their own number, so those above the limit go even when their report is
// no longer archived.
int ReportArchive::purgeArchivedAbove(qint64 number)
{
    core::db::SaveScope scope(m_connection);
    ArchiveMove move(m_connection);
    for (const Pair &pair : details)
        move.remove(pair.archive, u"{PorHlas} > ?"_s, {number});
    const int removed = move.remove(header.archive, u"{PorHlas} > ?"_s, {number});
    scope.commit();
    return removed;
}

} // namespace admin::archiving
