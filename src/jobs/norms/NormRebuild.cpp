/*
 * Turns the actual hours of finished jobs into norms in two passes under one SaveScope. takeJob
 * first links each listed job to the norm named by its drawing number, calling makeNorm when the
 * code is new; averageNorm then overwrites the figures of the norms with the means of their jobs.
 * The order matters, because averageNorm finds its jobs by the TypZak that takeJob writes. Both
 * passes read stored rows with SQL and write bound statements instead of moving the module's
 * cursors. Jobs refused for want of pieces collect in m_noPieces, which run reports after the
 * commit.
 */
#include "jobs/norms/NormRebuild.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/data/BoundWrite.h"
#include "jobs/JobEdits.h"
#include "jobs/norms/NormRecords.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace jobs {

using norms::at;
using norms::countOf;
using norms::insertInto;
using norms::readRows;

namespace {

// Drawing numbers of work that is no product of its own.
bool takesNoNorm(const QString &drawing)
{
    // The comparison is exact, case included. A null CisVykres arrives here as an empty string, so
    // it is covered by the first test.
    return drawing.isEmpty() || drawing == u"oprava"_s || drawing == u"opravy"_s
        || drawing == u"náčrt"_s;
}

// Rounds to the nearest whole percent: 1 of 3 gives 33, 2 of 3 gives 67. An empty phase counts as
// complete, which also avoids dividing by zero.
int percent(qsizetype done, qsizetype count)
{
    return count > 0 ? int(std::lround(double(done) / double(count) * 100.0)) : 100;
}

} // namespace

NormRebuild::NormRebuild(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

bool NormRebuild::run(const std::function<void(int)> &progress)
{
    // Asked before anything is posted or opened, so a No leaves pending edits as they are.
    if (!m_prompt.confirm(tr("Chcete opravdu spustit?")))
        return false;
    // Has to precede the reads below: they query the tables, where a value still being edited in a
    // cursor is not yet present.
    postJobEdits(m_dm);
    core::data::TableDataset &jobs = m_dm.fftZakH;
    if (!jobs.isActive())
        jobs.open();
    // The job numbers are collected in full before the first write, so updates to ZakH cannot
    // disturb the walk. shownValues may give no list; then the cursor itself is walked.
    QVariantList listed;
    if (const std::optional<QVariantList> shown = jobs.shownValues(u"CisZak"_s)) {
        listed = *shown;
    } else {
        // The loop leaves the cursor at the end, so the user's place is kept here and restored
        // afterwards.
        const core::data::Bookmark stood = jobs.bookmark();
        for (jobs.first(); !jobs.eof(); jobs.next())
            listed.append(jobs[u"CisZak"_s].value());
        jobs.gotoBookmark(stood);
    }
    core::db::Connection &connection = m_dm.context().connection;
    // The list is a member and would otherwise still name the jobs of an earlier run.
    m_noPieces.clear();
    core::db::SaveScope scope(connection);
    // Progress restarts for the second phase: with four jobs it reports 25, 50, 75, 100 and then
    // counts up again over the norms.
    for (qsizetype i = 0; i < listed.size(); ++i) {
        takeJob(listed.at(i));
        if (progress)
            progress(percent(i + 1, listed.size()));
    }
    // Read only now, so that norms made by the first pass are averaged too.
    const std::vector<QVariantMap> codes =
        readRows(connection, u"SELECT {TypZak} FROM {TypyZak} ORDER BY {TypZak}"_s, {});
    for (std::size_t i = 0; i < codes.size(); ++i) {
        averageNorm(at(codes[i], u"TypZak"_s).toString());
        if (progress)
            progress(percent(qsizetype(i + 1), qsizetype(codes.size())));
    }
    // Committed before the warning and the closing message, so the transaction does not stay open
    // while a dialog waits for the user.
    scope.commit();
    if (!m_noPieces.isEmpty())
        m_prompt.warning(tr("Zakázky bez počtu kusů nedaly normu ani průměr operací:") + u' '
                         + m_noPieces.join(u", "_s));
    m_prompt.message(tr("OK!"));
    return true;
}

void NormRebuild::takeJob(const QVariant &number)
{
    core::db::Connection &connection = m_dm.context().connection;
    const std::vector<QVariantMap> found = readRows(
        connection,
        u"SELECT {CisZak}, {PCisZak}, {JeKon}, {CisVykres}, {TypZak}, {NazevZak}, {RealHodinSum}, "
        u"{PocetKs}, {Pozn} FROM {ZakH} WHERE {CisZak} = ?"_s,
        {number});
    // A listed number without a stored row is passed over silently.
    if (found.empty())
        return;
    const QVariantMap &job = found.front();
    const QString drawing = at(job, u"CisVykres"_s).toString();
    if (!at(job, u"JeKon"_s).toBool() || takesNoNorm(drawing))
        return;
    // With two finished jobs of one drawing number, the first makes the norm and the second finds
    // it here; averageNorm later counts both.
    const bool exists = countOf(connection, u"TypyZak"_s, u"{TypZak} = ?"_s, {drawing}) > 0;
    // Pieces matter here only when a norm must be made, since makeNorm divides by them. A job of
    // no pieces is still linked to a norm that exists; otherwise it returns before the update and
    // keeps its old TypZak.
    if (!exists && at(job, u"PocetKs"_s).toDouble() <= 0) {
        m_noPieces.append(at(job, u"PCisZak"_s).toString());
        return;
    }
    // A finished job is written past its lock: the statement bypasses the
    // module's cursors, as the internal change does.
    if (at(job, u"TypZak"_s).toString() != drawing)
        core::data::boundWrite(connection, u"ZakH"_s,
                               u"UPDATE {ZakH} SET {TypZak} = ? WHERE {CisZak} = ?"_s,
                               {drawing, number});
    if (!exists)
        makeNorm(drawing, job);
}

// Needs a job with more than zero pieces, which takeJob has checked, and a code not yet in
// TypyZak. For 10 pieces and 50 actual hours the header gets 5 hours per piece, 50 planned hours
// and 10 pieces.
void NormRebuild::makeNorm(const QString &code, const QVariantMap &job)
{
    core::db::Connection &connection = m_dm.context().connection;
    const double pieces = at(job, u"PocetKs"_s).toDouble();
    const double hours = at(job, u"RealHodinSum"_s).toDouble();
    // The name is required: a job without one lends its drawing number.
    QString name = at(job, u"NazevZak"_s).toString().left(40);
    if (name.isEmpty())
        name = code;
    insertInto(connection, u"TypyZak"_s,
               {{u"TypZak"_s, code},
                {u"NazevTypZak"_s, name},
                {u"PrumHodinKs"_s, hours / pieces},
                {u"PlanHodinSum"_s, hours},
                {u"PocetKs"_s, pieces},
                {u"Pozn"_s, at(job, u"Pozn"_s)}});
    const QVariant number = at(job, u"CisZak"_s);
    for (const QVariantMap &row : readRows(
             connection, u"SELECT * FROM {ZakR} WHERE {CisZak} = ? ORDER BY {Por}"_s, {number})) {
        const QVariant drawing = at(row, u"CisVykres"_s);
        // The row's hours are taken over whole, while its pieces are divided by the job's: 20
        // pieces in a job of 10 become 2.
        insertInto(connection, u"TypyZakR"_s,
                   {{u"TypZak"_s, code},
                    {u"Por"_s, at(row, u"Por"_s)},
                    {u"CisVykres"_s, drawing},
                    {u"PlanHodin"_s, at(row, u"RealHodin"_s)},
                    {u"SumKc"_s, at(row, u"SumKc"_s)},
                    {u"PocetKs"_s, at(row, u"PocetKs"_s).toDouble() / pieces},
                    {u"Pozn"_s, at(row, u"Pozn"_s)},
                    {u"NazevR"_s, at(row, u"NazevR"_s)},
                    {u"Material"_s, at(row, u"Material"_s)},
                    {u"Typ"_s, at(row, u"Typ"_s)}});
        for (const QVariantMap &operation : readRows(
                 connection,
                 u"SELECT * FROM {ZakOp} WHERE {CisZak} = ? AND {CisVykres} = ? ORDER BY {Por}"_s,
                 {number, drawing})) {
            // Operations are looked up by drawing number, so a second ZakR row with the same
            // number finds them again. This check keeps one operation per norm, drawing number and
            // position; the first one stays.
            if (countOf(connection, u"TypyZakOp"_s,
                        u"{TypZak} = ? AND {CisVykres} = ? AND {Por} = ?"_s,
                        {code, drawing, at(operation, u"Por"_s)})
                > 0)
                continue;
            insertInto(connection, u"TypyZakOp"_s,
                       {{u"TypZak"_s, code},
                        {u"CisVykres"_s, drawing},
                        {u"Por"_s, at(operation, u"Por"_s)},
                        {u"TypOp"_s, at(operation, u"TypOp"_s)},
                        {u"NazevOp"_s, at(operation, u"NazevOp"_s)},
                        {u"PlanHodin"_s, at(operation, u"RealHodin"_s).toDouble() / pieces},
                        {u"Pozn"_s, at(operation, u"Pozn"_s)},
                        {u"JeSpotrMat"_s, at(operation, u"JeSpotrMat"_s)},
                        {u"RelPredstih"_s, at(operation, u"RelPredstih"_s)}});
        }
        norms::copyMaterialIntoNorm(connection, number, drawing, code);
    }
}

// Replaces the norm's figures with means over its finished jobs. Operations and materials are
// matched by TypOp and KodMat without the drawing number, so one mean goes to every sub-assembly
// of the norm that uses that type or code.
void NormRebuild::averageNorm(const QString &norm)
{
    core::db::Connection &connection = m_dm.context().connection;
    const auto write = [&connection](const QString &table, const QString &sql,
                                     const QVariantList &values) {
        core::data::boundWrite(connection, table, sql, values);
    };
    // Bound to all four queries below, so each must ask for TypZak first and JeKon second.
    const QVariantList finished{norm, true};
    const std::vector<QVariantMap> jobs = readRows(
        connection,
        u"SELECT {CisVykres}, {RealHodinSum}, {PocetKs} FROM {ZakH} WHERE {TypZak} = ? AND "
        u"{JeKon} = ? ORDER BY {CisZak}"_s,
        finished);
    // A norm without finished jobs keeps its values, and count below cannot be zero. Of several
    // jobs, the one with the highest CisZak decides by its drawing number whether the norm is
    // averaged.
    if (jobs.empty() || takesNoNorm(at(jobs.back(), u"CisVykres"_s).toString()))
        return;
    double perPiece = 0;
    double hours = 0;
    double pieces = 0;
    // The hours per piece are a mean of each job's own ratio, not total hours over total pieces:
    // 20 hours for 10 pieces and 30 hours for 5 give (2 + 6) / 2 = 4, while the other header
    // fields become 25 hours and 7.5 pieces.
    for (const QVariantMap &job : jobs) {
        const double jobPieces = at(job, u"PocetKs"_s).toDouble();
        const double jobHours = at(job, u"RealHodinSum"_s).toDouble();
        if (jobPieces > 0)
            perPiece += jobHours / jobPieces;
        hours += jobHours;
        pieces += jobPieces;
    }
    const double count = double(jobs.size());
    write(u"TypyZak"_s,
          u"UPDATE {TypyZak} SET {PrumHodinKs} = ?, {PlanHodinSum} = ?, {PocetKs} = ? WHERE "
          u"{TypZak} = ?"_s,
          {perPiece / count, hours / count, pieces / count, norm});

    // The shared join of finished jobs to one of their child tables; arg puts the table's name in
    // place of %1.
    const QString ofJobs = u" FROM {ZakH} H JOIN {%1} R ON R.{CisZak} = H.{CisZak} WHERE "
                           u"H.{TypZak} = ? AND H.{JeKon} = ?"_s;
    for (const QVariantMap &group :
         readRows(connection,
                  u"SELECT R.{CisVykres} AS d, SUM(R.{RealHodin}) AS h, SUM(R.{SumKc}) AS kc, "
                  u"SUM(R.{PocetKs}) AS ks, COUNT(*) AS n"_s
                      + ofJobs.arg(u"ZakR"_s) + u" GROUP BY R.{CisVykres}"_s,
                  finished)) {
        // Counts the rows found, not the norm's jobs, so a job without this sub-assembly does not
        // lower the mean: 6 and 10 hours in two of three jobs give 8. A group has at least one
        // row, so n is never zero. SumKc is rounded to a whole number.
        const double n = at(group, u"n"_s).toDouble();
        write(u"TypyZakR"_s,
              u"UPDATE {TypyZakR} SET {PlanHodin} = ?, {SumKc} = ?, {PocetKs} = ? WHERE "
              u"{TypZak} = ? AND {CisVykres} = ?"_s,
              {at(group, u"h"_s).toDouble() / n,
               qint64(std::llround(at(group, u"kc"_s).toDouble() / n)),
               at(group, u"ks"_s).toDouble() / n, norm, at(group, u"d"_s)});
    }
    // Per piece of the job: a job of no pieces counts for no operation.
    for (const QVariantMap &group :
         readRows(connection,
                  u"SELECT R.{TypOp} AS t, SUM(R.{RealHodin} / H.{PocetKs}) AS h, COUNT(*) AS n"_s
                      + ofJobs.arg(u"ZakOp"_s) + u" AND H.{PocetKs} > 0 GROUP BY R.{TypOp}"_s,
                  finished))
        write(
            u"TypyZakOp"_s,
            u"UPDATE {TypyZakOp} SET {PlanHodin} = ? WHERE {TypZak} = ? AND {TypOp} = ?"_s,
            {at(group, u"h"_s).toDouble() / at(group, u"n"_s).toDouble(), norm, at(group, u"t"_s)});
    // Here too the divisor is the number of rows: quantities 4 and 6 of one code give 5, wherever
    // in the jobs they stand.
    for (const QVariantMap &group :
         readRows(connection,
                  u"SELECT R.{KodMat} AS m, SUM(R.{Mnozstvi}) AS q, COUNT(*) AS n"_s
                      + ofJobs.arg(u"ZakMat"_s) + u" GROUP BY R.{KodMat}"_s,
                  finished))
        write(
            u"TypyZakMat"_s,
            u"UPDATE {TypyZakMat} SET {Mnozstvi} = ? WHERE {TypZak} = ? AND {KodMat} = ?"_s,
            {at(group, u"q"_s).toDouble() / at(group, u"n"_s).toDouble(), norm, at(group, u"m"_s)});
}

} // namespace jobs
