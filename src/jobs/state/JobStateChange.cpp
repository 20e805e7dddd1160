/*
 * Carries a job's newly chosen state over to its failure report and to its machine. apply() reads
 * all it needs first, then asks about the movement, and opens the write scope only afterwards, so
 * no transaction waits for the user's answer. The two effects are decided apart: either can happen
 * alone, and with neither the method returns before the scope is opened. The result tells only of
 * the movement, so a changed report alone also gives an empty string.
 */
#include "jobs/state/JobStateChange.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/db/QuotedSql.h"
#include "failures/entry/ReportToolMovement.h"

#include <QSqlQuery>

#include <optional>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// The journal's lines are joined by a line feed and a carriage return.
const QString lineBreak = u"\n\r"_s;

} // namespace

JobStateChange::JobStateChange(core::modules::TDMzak &dm, core::Prompt &prompt, QString login,
                               QString journalLine)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_login(std::move(login))
    , m_journalLine(std::move(journalLine))
{
}

QString JobStateChange::apply()
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    if (!jobs.isActive() || jobs.isEmpty())
        return {};
    // The post happens before the scope below is opened, so the stored state is not part of that
    // transaction.
    if (jobs.isEditing())
        jobs.post();
    core::db::Connection &connection = m_dm.context().connection;
    const auto sql = [&connection](const QString &text) {
        return core::db::quotedSql(connection, text);
    };
    const QString job = jobs[u"CisZak"_s].asString();
    const QVariant report = jobs[u"PorHlas"_s].value();
    const QString machine = jobs[u"EvidCislo"_s].asString();
    QSqlQuery state =
        connection.exec(sql(u"SELECT {TypResHlas}, {KodStav} FROM {CisStavZak} WHERE {Stav} = ?"_s),
                        {jobs[u"StavZak"_s].asString()});
    if (!state.next())
        return {};
    const QString resolution = state.value(0).toString().trimmed();
    const QString code = state.value(1).toString().trimmed();
    // Both values are copied out by now, so the statement is released before further queries run
    // on the same connection.
    state.finish();

    // Stays unset when the job has no report (null counts as 0), the state has no resolution type
    // or the report row is not found; the update is then skipped as a whole. The old text is kept
    // in front: "A" becomes "A", the journal line and the sentence about the new type, each on its
    // own line.
    std::optional<QString> note;
    if (report.toInt() != 0 && !resolution.isEmpty()) {
        QSqlQuery found =
            connection.exec(sql(u"SELECT {Popis} FROM {Hlaseni} WHERE {PorHlas} = ?"_s), {report});
        if (found.next())
            note = found.value(0).toString() + lineBreak + m_journalLine + lineBreak
                + tr(" Změna typu řešení na typ : ") + resolution + tr(" podle stavu zakázky č. : ")
                + job + lineBreak;
    }

    bool move = false;
    if (!code.isEmpty() && !machine.isEmpty()) {
        // The machine's present state is read to avoid a needless question: a machine already in
        // the wanted state, or one not found, gives no movement.
        QSqlQuery current = connection.exec(
            sql(u"SELECT {KodStav} FROM {Stroje} WHERE {EvidCislo} = ?"_s), {machine});
        QSqlQuery kind = connection.exec(
            sql(u"SELECT {KodStav}, {Stav} FROM {CisDrPnastr} WHERE {KodStav} = ?"_s), {code});
        // A kind removed from the code list since gives no movement.
        if (current.next() && kind.next() && current.value(0).toString() != code)
            move = m_prompt.confirm(tr("Chcete zapsat změnu pohybu na : ")
                                    + kind.value(0).toString() + u" ("_s + kind.value(1).toString()
                                    + u')' + lineBreak + tr("u nástroje : ") + machine + u" ?"_s);
    }
    if (!note && !move)
        return {};

    QString moved;
    {
        core::db::SaveScope scope(connection);
        if (note)
            connection.exec(
                sql(u"UPDATE {Hlaseni} SET {TypRes} = ?, {Popis} = ? WHERE {PorHlas} = ?"_s),
                {resolution, *note, report});
        if (move) {
            // One reading of the clock serves both time arguments, so they cannot differ.
            const QDateTime now = m_dm.context().now();
            moved = failures::entry::ReportToolMovement::moveTo(
                connection, machine, code, tr("Navozen zakázkou č.") + job, now, now, m_login);
        }
        scope.commit();
    }
    // Told only after the commit, so the user never hears of a movement that was rolled back.
    if (!moved.isEmpty())
        m_prompt.message(tr("Zapsán automatický pohyb nástroje do stavu ") + moved + u" !"_s);
    return moved;
}

} // namespace jobs
