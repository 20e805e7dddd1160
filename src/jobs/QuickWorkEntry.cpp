/*
 * Checks typed paper lines against the job data and writes them as work reports or material rows.
 * The goTo methods move the shared cursors of the jobs module one level at a time, job,
 * sub-assembly, operation, so a search depends on where the level above stands. The two write
 * methods repeat the moves they need, look for a duplicate, check the user's right in the job's
 * series and look for the duplicate again with the job's row locked. A refusal shows a message and
 * returns false or nothing.
 */
#include "jobs/QuickWorkEntry.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/CursorUse.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// Midnight of the day. Datum is both stored and searched through this value, so the equality in
// reportExists can match a line written earlier.
QDateTime dayOf(const QDate &date)
{
    return QDateTime(date, QTime(0, 0));
}

} // namespace

QuickWorkEntry::QuickWorkEntry(core::modules::TDMzak &dm, core::Prompt &prompt, int user)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_user(user)
{
}

// Job 0 counts as not found without a search. Success leaves fftZakH on the job, which
// goToSubAssembly and goToDrawing then build on.
bool QuickWorkEntry::goToJob(int job)
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    core::modules::tdm2::ensureOpen(jobs);
    jobs.checkBrowseMode();
    if (job != 0 && jobs.locate(u"CisZak"_s, {job}))
        return true;
    m_prompt.warning(tr("Int.č.zakázky nenalezeno!"));
    return false;
}

// Only orders above 0 are searched; others get the same message as an order not found. The drawing
// returned is the other way to name the same row, as the order is in goToDrawing.
std::optional<QString> QuickWorkEntry::goToSubAssembly(int order)
{
    core::data::TableDataset &rows = m_dm.fftZakR;
    core::modules::tdm2::ensureOpen(rows);
    rows.checkBrowseMode();
    if (order > 0 && rows.locate(u"Por"_s, {order}))
        return rows[u"CisVykres"_s].asString();
    m_prompt.warning(tr("Pořadí podsestavy nenalezeno!"));
    return std::nullopt;
}

std::optional<int> QuickWorkEntry::goToDrawing(const QString &drawing)
{
    core::data::TableDataset &rows = m_dm.fftZakR;
    core::modules::tdm2::ensureOpen(rows);
    rows.checkBrowseMode();
    if (!drawing.isEmpty() && rows.locate(u"CisVykres"_s, {drawing}))
        return rows[u"Por"_s].asInt();
    m_prompt.warning(tr("Výkres nenalezen!"));
    return std::nullopt;
}

// The sub-assembly has to be current first, as the same order can stand for another operation
// under another drawing.
std::optional<QString> QuickWorkEntry::goToOperation(int order)
{
    core::data::TableDataset &operations = m_dm.fftZakOp;
    core::modules::tdm2::ensureOpen(operations);
    operations.checkBrowseMode();
    if (order > 0 && operations.locate(u"Por"_s, {order}))
        return operations[u"NazevOp"_s].asString();
    m_prompt.warning(tr("Pořadí operace nenalezeno!"));
    return std::nullopt;
}

// Counts the code in MatCis directly and moves no cursor. An empty code gets the message without a
// query.
bool QuickWorkEntry::materialExists(const QString &code)
{
    core::db::Connection &connection = m_dm.context().connection;
    if (!code.isEmpty()
        && connection
                .scalar(core::db::quotedSql(connection,
                                            u"SELECT COUNT(*) FROM {MatCis} WHERE {KodMat} = ?"_s),
                        {code})
                .toInt()
            > 0)
        return true;
    m_prompt.warning(tr("Kód materiálu nenalezen!"));
    return false;
}

// Takes the series from the current row of fftZakH, so the job must be located before the call. A
// user's row with JeVyst false gives no right, the same as no row.
bool QuickWorkEntry::mayIssue()
{
    core::db::Connection &connection = m_dm.context().connection;
    const bool may =
        connection
            .scalar(core::db::quotedSql(connection,
                                        u"SELECT COUNT(*) FROM {UisRadyZak} WHERE {IDradyZak} = ? "
                                        u"AND {Uzivatel} = ? AND {JeVyst} = ?"_s),
                    {m_dm.fftZakH[u"IDradyZak"_s].value(), m_user, true})
            .toInt()
        > 0;
    if (!may)
        m_prompt.warning(tr("Nemáte právo na zápis do zakázek této řady!"));
    return may;
}

// A duplicate agrees in all six values, hours included: with 8 hours stored, the same worker, day
// and operation with 7.5 hours is a new line. The drawing must be filled in beforehand, since the
// sub-assembly's order is not compared.
bool QuickWorkEntry::reportExists(const WorkReport &line) const
{
    core::db::Connection &connection = m_dm.context().connection;
    return connection
               .scalar(
                   core::db::quotedSql(
                       connection,
                       u"SELECT COUNT(*) FROM {ZakVyk} WHERE {CisZak} = ? AND {CisVykres} = ? "
                       u"AND {PorOp} = ? AND {OsobniCislo} = ? AND {Datum} = ? AND {Hodin} = ?"_s),
                   {line.place.job, line.place.drawing, line.operation, line.worker,
                    dayOf(line.date), line.hours})
               .toInt()
        > 0;
}

// Quantity, quality and size are not compared: a second line of the same code under the same
// drawing is a duplicate even with another quantity.
bool QuickWorkEntry::materialRowExists(const Material &line) const
{
    core::db::Connection &connection = m_dm.context().connection;
    return connection
               .scalar(core::db::quotedSql(connection,
                                           u"SELECT COUNT(*) FROM {ZakMat} WHERE {CisZak} = ? AND "
                                           u"{CisVykres} = ? AND {KodMat} = ?"_s),
                       {line.place.job, line.place.drawing, line.code})
               .toInt()
        > 0;
}

bool QuickWorkEntry::writeReport(const WorkReport &typed)
{
    // A copy, because the drawing may be filled in from the order below and the duplicate check
    // needs it.
    WorkReport line = typed;
    if (line.place.job == 0 || (line.place.drawing.isEmpty() && line.place.subAssembly == 0)
        || line.operation == 0 || line.worker == 0 || !line.date.isValid()) {
        m_prompt.warning(tr("Nejsou vyplněny všechny údaje!"));
        return false;
    }
    core::data::TableDataset &jobs = m_dm.fftZakH;
    core::modules::tdm2::ensureOpen(jobs);
    jobs.checkBrowseMode();
    if (!jobs.locate(u"CisZak"_s, {line.place.job})) {
        m_prompt.warning(tr("Zakázka nenalezena!"));
        return false;
    }
    core::data::TableDataset &rows = m_dm.fftZakR;
    core::modules::tdm2::ensureOpen(rows);
    // A typed drawing wins here: the order is looked up only without one. writeMaterial prefers
    // the order.
    if (line.place.drawing.isEmpty()) {
        if (!rows.locate(u"Por"_s, {line.place.subAssembly})) {
            m_prompt.warning(tr("Výkres nenalezen!"));
            return false;
        }
        line.place.drawing = rows[u"CisVykres"_s].asString();
    }
    if (reportExists(line)) {
        m_prompt.warning(tr("Zápis již existuje!"));
        return false;
    }
    // Needed for a typed drawing, for which the cursor has not been moved yet; the operation below
    // is searched under this row.
    if (!rows.locate(u"CisVykres"_s, {line.place.drawing})) {
        m_prompt.warning(tr("Výkres nenalezen!"));
        return false;
    }
    core::data::TableDataset &operations = m_dm.fftZakOp;
    core::modules::tdm2::ensureOpen(operations);
    if (!operations.locate(u"Por"_s, {line.operation})) {
        m_prompt.warning(tr("Pořadí operace nenalezeno!"));
        return false;
    }
    if (!mayIssue())
        return false;
    core::data::TableDataset &reports = m_dm.fftZakVyk;
    core::modules::tdm2::ensureOpen(reports);
    reports.checkBrowseMode();
    core::db::Connection &connection = m_dm.context().connection;
    bool written = false;
    {
        core::db::SaveScope scope(connection,
                                  core::data::rereadCursors({&jobs, &rows, &operations, &reports}));
        // Two typists of one paper: the second finds the first one's line.
        connection.exec(
            core::db::quotedSql(connection, u"SELECT {CisZak} FROM {ZakH} WHERE {CisZak} = ?"_s)
                + connection.dialect().lockRowsSql(),
            {line.place.job});
        if (!reportExists(line)) {
            reports.append();
            // Only worker, day and hours are set here. Job, drawing and operation are left to the
            // jobs module, so the cursors must still stand where the searches above put them.
            reports[u"OsobniCislo"_s] = line.worker;
            reports[u"Datum"_s] = dayOf(line.date);
            reports[u"Hodin"_s] = line.hours;
            reports.post();
            written = true;
        }
        // Reached also when the line was found, so the scope ends the same way with nothing
        // appended.
        scope.commit();
    }
    // Told after the commit, so the scope is not kept open while the message waits for the user.
    if (!written)
        m_prompt.warning(tr("Zápis již existuje!"));
    return written;
}

bool QuickWorkEntry::writeMaterial(Material line)
{
    if (line.place.job == 0 || (line.place.drawing.isEmpty() && line.place.subAssembly == 0)
        || line.code.isEmpty() || line.quantity == 0) {
        m_prompt.warning(tr("Nejsou vyplněny všechny údaje!"));
        return false;
    }
    core::data::TableDataset &jobs = m_dm.fftZakH;
    core::modules::tdm2::ensureOpen(jobs);
    jobs.checkBrowseMode();
    // Remembered but not acted on yet: the duplicate check comes first, and its message goes
    // before the one for a missing job.
    const bool jobFound = jobs.locate(u"CisZak"_s, {line.place.job});
    core::data::TableDataset &rows = m_dm.fftZakR;
    core::modules::tdm2::ensureOpen(rows);
    // The order wins over a typed drawing: with order 2 and drawing A, the drawing of row 2 is
    // used. An order not found leaves the typed drawing to be searched below.
    if (jobFound && line.place.subAssembly > 0 && rows.locate(u"Por"_s, {line.place.subAssembly}))
        line.place.drawing = rows[u"CisVykres"_s].asString();
    if (materialRowExists(line)) {
        m_prompt.warning(tr("Zápis již existuje!"));
        return false;
    }
    if (!jobFound) {
        m_prompt.warning(tr("Zakázka nenalezena!"));
        return false;
    }
    if (line.place.drawing.isEmpty() || !rows.locate(u"CisVykres"_s, {line.place.drawing})) {
        m_prompt.warning(tr("Výkres nenalezen!"));
        return false;
    }
    if (!mayIssue())
        return false;
    core::data::TableDataset &material = m_dm.nxZakMat;
    core::modules::tdm2::ensureOpen(material);
    material.checkBrowseMode();
    core::db::Connection &connection = m_dm.context().connection;
    bool written = false;
    {
        core::db::SaveScope scope(connection, core::data::rereadCursors({&jobs, &rows, &material}));
        // The same row is locked as in writeReport, so entries for one job check and write one
        // after the other.
        connection.exec(
            core::db::quotedSql(connection, u"SELECT {CisZak} FROM {ZakH} WHERE {CisZak} = ?"_s)
                + connection.dialect().lockRowsSql(),
            {line.place.job});
        if (!materialRowExists(line)) {
            material.append();
            material[u"KodMat"_s] = line.code;
            material[u"Mnozstvi"_s] = line.quantity;
            material[u"Jakost"_s] = line.quality;
            material[u"Rozmer"_s] = line.size;
            material.post();
            written = true;
        }
        scope.commit();
    }
    if (!written)
        m_prompt.warning(tr("Zápis již existuje!"));
    return written;
}

} // namespace jobs
