/*
 * Moves finished jobs and the capacity rows of the same periods out of the live tables into their
 * archive twins. A caller can first ask periodRefusal whether a period may be archived and count
 * how many jobs it would take; archive then does the work under one SaveScope. The order there
 * matters: the job details are chosen through the live ZakH rows, so ZakH itself goes last. All
 * conditions bind the same single value, the period.
 */
#include "admin/archiving/JobArchive.h"

#include "admin/archiving/ArchiveMove.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/SaveScope.h"

#include <QCoreApplication>
#include <QVariantList>

#include <iterator>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

// A job without an end period is never finished.
const QString finishedJobs = u"{UcoEnd} <= ? AND {UcoEnd} IS NOT NULL AND {UcoEnd} <> ''"_s;
// Periods are compared as text, which gives calendar order because the form is yyyyMM: "202312"
// sorts before "202401".
const QString capacityRows = u"{Uco} <= ? AND {Uco} IS NOT NULL AND {Uco} <> ''"_s;
const QString ofFinishedJobs =
    u"{CisZak} IN (SELECT {CisZak} FROM {ZakH} WHERE {UcoEnd} <= ? AND {UcoEnd} IS NOT NULL "
    "AND {UcoEnd} <> '')"_s;

struct Pair
{
    QString live;
    QString archive;
};

const Pair jobDetails[] = {{u"ZakR"_s, u"ZakRA"_s},
                           {u"ZakOp"_s, u"ZakOpA"_s},
                           {u"ZakVyk"_s, u"ZakVykA"_s},
                           {u"ZakMat"_s, u"ZakMatA"_s}};
const Pair capacity[] = {{u"OperDny"_s, u"OperDnyA"_s}, {u"OperMes"_s, u"OperMesA"_s}};

} // namespace

JobArchive::JobArchive(core::db::Connection &connection)
    : m_connection(connection)
{
}

// The period must sort strictly before the open one: with "202405" open, "202404" passes and
// "202405" itself is refused. An empty open period refuses everything, since no text sorts before
// an empty one.
std::optional<QString> JobArchive::periodRefusal(const QString &period) const
{
    const QString open =
        m_connection.scalar(core::db::quotedSql(m_connection, u"SELECT {ZakUco} FROM {Param}"_s))
            .toString()
            .trimmed();
    if (period < open)
        return std::nullopt;
    return QCoreApplication::translate("admin::archiving::JobArchive",
                                       "Zadané Uco archivace musí být < PARAM.ZakUco! (")
        + open + u')';
}

int JobArchive::count(const QString &period) const
{
    return m_connection
        .scalar(core::db::quotedSql(m_connection,
                                    u"SELECT COUNT(*) FROM {ZakH} WHERE "_s + finishedJobs),
                {period})
        .toInt();
}

int JobArchive::archive(const QString &period, const service::RunProgress &progress)
{
    const QVariantList values{period};
    core::db::SaveScope scope(m_connection);
    // Leaving without a commit loses nothing here, as only a count has been read so far.
    if (count(period) == 0)
        return 0;
    ArchiveMove move(m_connection);
    // The step callback may be empty, so it is tested first; the bar then starts again at 0 of 1
    // for the new step.
    const auto step = [&progress](const QString &label) {
        if (progress.step)
            progress.step(label);
        progress.advance(0, 1);
    };
    // The jobs' rows first, while their jobs are live (the condition reads
    // them); every copy before the first deletion, which may take dependent
    // rows along.
    step(u"1/7"_s);
    // Four tables, each copied and later deleted, make eight statements. The counter runs on
    // through both loops: 4 of 8 after the copies, 8 of 8 after the deletions.
    constexpr int detailStatements = 2 * int(std::size(jobDetails));
    int done = 0;
    for (const Pair &detail : jobDetails) {
        move.copy(detail.live, detail.archive, ofFinishedJobs, values);
        progress.advance(++done, detailStatements);
    }
    for (const Pair &detail : jobDetails) {
        move.remove(detail.live, ofFinishedJobs, values);
        progress.advance(++done, detailStatements);
    }
    // The labels count on from here: OperDny takes 2/7 and 3/7, OperMes 4/7 and 5/7. The fixed 6/7
    // and 7/7 below fit only while capacity holds two pairs.
    int number = 2;
    for (const Pair &rows : capacity) {
        step(u"%1/7"_s.arg(number++));
        move.copy(rows.live, rows.archive, capacityRows, values);
        progress.advance(1, 1);
        step(u"%1/7"_s.arg(number++));
        move.remove(rows.live, capacityRows, values);
        progress.advance(1, 1);
    }
    step(u"6/7"_s);
    const int moved = move.copy(u"ZakH"_s, u"ZakHA"_s, finishedJobs, values);
    progress.advance(1, 1);
    step(u"7/7"_s);
    move.remove(u"ZakH"_s, finishedJobs, values);
    progress.advance(1, 1);
    scope.commit();
    return moved;
}

} // namespace admin::archiving
