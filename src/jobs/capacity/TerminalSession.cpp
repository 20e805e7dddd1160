/*
 * Leads a worker at the terminal from the login scan to starting or ending work on a machine.
 * login() finds his combination and tells the next step; for a start, traveller() then remembers
 * the job and drawing that start() writes with the logged combination. end() closes a running
 * combination, turns its time into work reports and renews the operation's hours. The logged
 * combination, job and drawing are kept between calls, so login() must come before traveller(),
 * and a startable traveller before start(). The running state itself lives in ZakOpPracStr.
 */
#include "jobs/capacity/TerminalSession.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "jobs/capacity/CapacityValues.h"
#include "jobs/capacity/TerminalCodes.h"
#include "jobs/capacity/WorkSpans.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace jobs::capacity {

namespace {

// combinationOf() reads these by position, so the order here and there must change together.
const QString combinationColumns =
    u"TypOp, IDstroje, OsobniCislo, JePlatny, JeStart, DatCasStart, CisZak, CisVykres"_s;

TerminalSession::Combination combinationOf(const core::db::ResultRows &row)
{
    return {row.value(0).toString(),   row.value(1).toString(), row.value(2).toLongLong(),
            row.value(3).toBool(),     row.value(4).toBool(),   dateTimeOf(row.value(5)),
            row.value(6).toLongLong(), row.value(7).toString()};
}

QString invalidCode(const QString &code, const QString &why)
{
    return TerminalSession::tr("Chyba - neplatný QR kód ") + u'"' + code + u'"' + u"\n\r"_s + why;
}

} // namespace

// The connection is held by reference and must outlive the session. The roll-up may be left empty.
TerminalSession::TerminalSession(core::db::Connection &connection,
                                 std::function<void(qint64 job)> rollUp)
    : m_connection(connection)
    , m_rollUp(std::move(rollUp))
{
}

QString TerminalSession::labelled(const QString &code, const QString &name)
{
    return u'[' + code + u"] "_s + name;
}

// A missing row and an empty name both give an empty text, so this cannot tell whether the key
// exists.
QString TerminalSession::name(const QString &sql, const QVariant &key) const
{
    return m_connection.scalar(sql, {key}).toString();
}

std::optional<TerminalSession::Combination>
TerminalSession::find(const QString &type, qint64 worker, const QString &machine) const
{
    const auto rows = m_connection.select(u"SELECT "_s + combinationColumns
                                              + u" FROM ZakOpPracStr WHERE TypOp = ? AND "
                                                u"OsobniCislo = ? AND IDstroje = ?"_s,
                                          {type, worker, machine});
    if (!rows->next())
        return std::nullopt;
    return combinationOf(*rows);
}

// The fixed order by type and machine makes the first entry the same at each call, which login()
// relies on when it takes the front one.
std::vector<TerminalSession::Combination> TerminalSession::runningOf(qint64 worker,
                                                                     bool validOnly) const
{
    std::vector<Combination> running;
    const auto rows = m_connection.select(
        u"SELECT "_s + combinationColumns
            + u" FROM ZakOpPracStr WHERE OsobniCislo = ? AND JeStart = ? ORDER BY TypOp, IDstroje"_s,
        {worker, true});
    while (rows->next()) {
        Combination c = combinationOf(*rows);
        if (!validOnly || c.valid)
            running.push_back(c);
    }
    return running;
}

// On an error the result still carries the names found so far, so the screen can show what was
// scanned. The step is set only once a valid combination has been found.
TerminalSession::Login TerminalSession::login(const QString &scanned)
{
    Login result;
    const QString code = cleanScan(scanned);
    const std::optional<LoginCode> parsed = LoginCode::parse(code);
    if (!parsed) {
        result.error = invalidCode(code, tr("Kód nemá tvar přihlašovacího kódu."));
        return result;
    }
    result.typeName = name(u"SELECT Nazev FROM TypyOperaci WHERE Typ = ?"_s, parsed->type);
    result.machineName = name(u"SELECT Nazev FROM Stroje WHERE EvidCislo = ?"_s, parsed->machine);
    // Asked separately from the name, because a type or machine may exist with an empty name.
    result.typeKnown =
        m_connection.scalar(u"SELECT 1 FROM TypyOperaci WHERE Typ = ?"_s, {parsed->type}).isValid();
    result.machineKnown =
        m_connection.scalar(u"SELECT 1 FROM Stroje WHERE EvidCislo = ?"_s, {parsed->machine})
            .isValid();
    const auto worker = m_connection.select(
        u"SELECT Prijmeni, Jmeno FROM Pracovnici WHERE OsobniCislo = ?"_s, {parsed->worker});
    if (worker->next()) {
        result.workerKnown = true;
        result.workerName = (worker->value(0).toString() + u' ' + worker->value(1).toString());
    }
    const std::optional<Combination> found = find(parsed->type, parsed->worker, parsed->machine);
    if (!found) {
        // No stored combination to show, so only the three scanned values are passed on.
        result.scanned = {parsed->type, parsed->machine, parsed->worker};
        result.error = tr("Chyba - přihlášení neexistuje!");
        return result;
    }
    result.scanned = *found;
    if (!found->valid) {
        result.error = tr("Chyba - přihlášení není platné!");
        return result;
    }
    // From here on the login counts. The job and drawing of an earlier traveller are dropped so
    // that start() cannot book them for this worker.
    m_logged = *found;
    m_job = 0;
    m_drawing.clear();
    // Two or more valid running combinations leave it open which one is meant, so the worker has
    // to choose.
    result.choices = runningOf(found->worker, true);
    if (result.choices.size() >= 2) {
        result.step = Step::Choose;
        return result;
    }
    // The list is meant for the choosing step; a single entry is handled below.
    result.choices.clear();
    if (found->started) {
        result.step = Step::End;
        result.running = *found;
        return result;
    }
    // Something else of the worker is running, so that comes up for ending before a new start.
    // This time combinations no longer valid count too, otherwise work begun before the tick was
    // removed could not be ended here. Logging in on M1 while M2 runs gives the end step for M2.
    if (const std::vector<Combination> any = runningOf(found->worker, false); !any.empty()) {
        result.step = Step::End;
        result.running = any.front();
        return result;
    }
    result.step = Step::Start;
    return result;
}

// Checks the scanned job and drawing against the operation type of the logged combination. Without
// a matching operation it reports which of the parts are missing.
TerminalSession::Traveller TerminalSession::traveller(const QString &scanned)
{
    Traveller result;
    const QString code = cleanScan(scanned);
    const std::optional<TravellerCode> parsed = TravellerCode::parse(code);
    if (!parsed) {
        result.error = invalidCode(code, u'[' + tr("Kód nemá tvar kódu průvodky.") + u']');
        return result;
    }
    // When the type occurs more than once in the drawing, the lowest position is taken, and end()
    // picks the same way. The left join keeps an operation whose ZakR row is missing; its name is
    // then empty and its pieces are 0.
    const auto operation = m_connection.select(
        u"SELECT O.JeKon, H.PCisZak, H.NazevZak, R.NazevR, R.PocetKs, R.Zmetky, O.NazevOp "
        u"FROM ZakOp O "
        u"JOIN ZakH H ON H.CisZak = O.CisZak LEFT JOIN ZakR R ON R.CisZak = O.CisZak "
        u"AND R.CisVykres = O.CisVykres WHERE O.CisZak = ? AND O.CisVykres = ? AND O.TypOp = ? "
        u"ORDER BY O.Por LIMIT 1"_s,
        {parsed->job, parsed->drawing, m_logged.type});
    if (operation->next()) {
        const double pieces = operation->value(4).toDouble();
        const double scrap = operation->value(5).toDouble();
        // Filled before the check for a finished operation, so a refused traveller is still
        // described. The real count is pieces less scrap: 100 and 3 give 97.
        result.summary = {
            tr("Pracovník ") + workerLabel(m_logged.worker),
            tr("Operace ") + labelled(m_logged.type, operation->value(6).toString()),
            tr("Stroj ") + machineLabel(m_logged.machine),
            tr("Zakázka č.") + QString::number(parsed->job) + u" ["_s
                + operation->value(1).toString() + u"] "_s + operation->value(2).toString(),
            tr("Podsestava [") + parsed->drawing + u"] "_s + operation->value(3).toString(),
            tr("Počet ks = ") + QString::number(pieces) + tr(" zmetky ks = ")
                + QString::number(scrap) + tr(" reálný počet ks = ")
                + QString::number(pieces - scrap)};
        if (operation->value(0).toBool()) {
            result.error = tr("Chyba - operace je již ukončená!");
            return result;
        }
        // Remembered only for an operation that is still open; start() writes these two values.
        m_job = parsed->job;
        m_drawing = parsed->drawing;
        result.startable = true;
        return result;
    }
    // The job and the drawing are checked one by one so that each gets a line of its own. The line
    // about the operation is added in any case, because this point is reached only when none was
    // found: an unknown job gives all three lines.
    QStringList errors;
    if (!m_connection.scalar(u"SELECT 1 FROM ZakH WHERE CisZak = ?"_s, {parsed->job}).isValid())
        errors << tr("Chyba - nenašla se zakázka č.") + QString::number(parsed->job);
    if (!m_connection
             .scalar(u"SELECT 1 FROM ZakR WHERE CisZak = ? AND CisVykres = ?"_s,
                     {parsed->job, parsed->drawing})
             .isValid())
        errors << tr("Chyba - nenašla se podsestava č.") + parsed->drawing;
    errors << tr("Chyba - nenašla se operace ") + m_logged.type;
    result.error = errors.join(u"\n\r"_s);
    // What was found, with whom and where.
    result.summary = {tr("Pracovník ") + workerLabel(m_logged.worker),
                      tr("Operace ") + typeLabel(m_logged.type),
                      tr("Stroj ") + machineLabel(m_logged.machine)};
    const auto job = m_connection.select(u"SELECT PCisZak, NazevZak FROM ZakH WHERE CisZak = ?"_s,
                                         {parsed->job});
    if (job->next())
        result.summary << tr("Zakázka č.: ") + QString::number(parsed->job) + u" ["_s
                + job->value(0).toString() + u"] "_s + job->value(1).toString();
    const auto row =
        m_connection.select(u"SELECT NazevR FROM ZakR WHERE CisZak = ? AND CisVykres = ?"_s,
                            {parsed->job, parsed->drawing});
    if (row->next())
        result.summary << tr("Podsestava [") + parsed->drawing + u"] "_s + row->value(0).toString();
    return result;
}

// Needs a login and a startable traveller before it. The chosen start time and the moment of
// recording are stored apart, since the start may be set back, for example to the beginning of the
// shift.
void TerminalSession::start(const QDateTime &at, const QDateTime &now)
{
    core::db::Transaction transaction(m_connection);
    m_connection.exec(
        u"UPDATE ZakOpPracStr SET CisZak = ?, CisVykres = ?, JeStart = ?, "
        u"DatCasZapis = ?, DatCasStart = ? WHERE TypOp = ? AND OsobniCislo = ? "
        u"AND IDstroje = ?"_s,
        {m_job, m_drawing, true, now, at, m_logged.type, m_logged.worker, m_logged.machine});
    transaction.commit();
}

std::optional<std::pair<QTime, QTime>> TerminalSession::shiftAround(qint64 worker,
                                                                    const QDateTime &at) const
{
    // Turns hours with decimals into a time of day: 6.5 × 3600000 = 23400000 ms, which is 06:30.
    // Rounding keeps a value stored slightly below the exact one from losing a millisecond.
    const auto timeOf = [](const QVariant &value) {
        return QTime::fromMSecsSinceStartOfDay(int(std::lround(hoursOf(value) * 3600000.0)));
    };
    const auto shifts = m_connection.select(
        u"SELECT CasOd, CasDo FROM PracDispCas WHERE OsobniCislo = ? AND Datum = ?"_s,
        {worker, at.date()});
    while (shifts->next()) {
        const QTime from = timeOf(shifts->value(0));
        const QTime to = timeOf(shifts->value(1));
        // Both ends belong to the shift, so work begun exactly at its start or end still finds it.
        if (from <= at.time() && at.time() <= to)
            return std::pair{from, to};
    }
    return std::nullopt;
}

// The start of the logged worker's shift around the given time, on the same day; nothing when he
// has no shift then.
std::optional<QDateTime> TerminalSession::shiftStart(const QDateTime &at) const
{
    const auto shift = shiftAround(m_logged.worker, at);
    return shift ? std::optional(QDateTime(at.date(), shift->first)) : std::nullopt;
}

// Looks for the shift around the start of the work, not around the present time, so forgotten work
// from an earlier day gets the shift end of that day.
std::optional<QDateTime> TerminalSession::shiftEnd(const Combination &running) const
{
    const auto shift = shiftAround(running.worker, running.start);
    return shift ? std::optional(QDateTime(running.start.date(), shift->second)) : std::nullopt;
}

// Returns the reason for a refusal, or an empty text when the work was ended. The switch-off, the
// reports and the sums share one transaction, and a refusal returns before the commit.
QString TerminalSession::end(const Combination &running, const QDateTime &endAt, double pieces,
                             double scrap, bool finished, const QDateTime &now)
{
    // An end equal to the start is accepted.
    if (endAt < running.start)
        return tr("Nelze! Datum a čas konce je dřívější než začátek.") + u"\n\r"_s
            + endAt.toString(u"dd.MM.yyyy hh:mm"_s) + u" < "_s
            + running.start.toString(u"dd.MM.yyyy hh:mm"_s);
    core::db::Transaction transaction(m_connection);
    const QVariant position = m_connection.scalar(
        u"SELECT Por FROM ZakOp WHERE CisZak = ? AND CisVykres = ? AND TypOp = ? ORDER BY Por "
        u"LIMIT 1"_s,
        {running.job, running.drawing, running.type});
    if (!position.isValid())
        return tr("Nenašla se podsestava zakázky!");
    // The condition on JeStart makes this the test as well as the change: if the combination was
    // already ended elsewhere, no row is touched and the method returns before writing any report,
    // so the same work is not reported twice.
    QSqlQuery ended = m_connection.exec(
        u"UPDATE ZakOpPracStr SET JeStart = ? WHERE TypOp = ? AND OsobniCislo = ? "
        u"AND IDstroje = ? AND JeStart = ?"_s,
        {false, running.type, running.worker, running.machine, true});
    if (ended.numRowsAffected() == 0)
        return tr("Chyba - operace je již ukončená!");
    // In the order of the placeholders in the sum below: job, drawing, position.
    const QVariantList operation{running.job, running.drawing, position};
    if (finished)
        m_connection.exec(
            u"UPDATE ZakOp SET JeKon = ? WHERE CisZak = ? AND CisVykres = ? AND Por = ?"_s,
            {true, running.job, running.drawing, position});
    // The pieces and scrap go to the first report alone. With 10 pieces over two spans the reports
    // hold 10 and 0, so their sum stays 10.
    bool first = true;
    for (const WorkSpan &span : workSpans(running.start, endAt)) {
        // Each report takes its period from the date of its own span, so work running over the end
        // of a month is booked in both periods.
        m_connection.exec(
            u"INSERT INTO ZakVyk (CisZak, CisVykres, PorOp, TypOp, OsobniCislo, Datum, CasStart, "
            u"CasKon, Hodin, DatCasZapis, PocetKs, Zmetky, Uco, IDstroje) VALUES "
            u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {running.job, running.drawing, position, running.type, running.worker,
             QDateTime(span.date, QTime(0, 0)), span.start, span.end, span.hours, now,
             first ? pieces : 0.0, first ? scrap : 0.0, periodOf(span.date), running.machine});
        first = false;
    }
    // The hours are summed anew from all reports of the operation instead of being added up, so
    // this must follow the inserts. The three values are passed twice, once for the inner sum and
    // once for the row to update.
    m_connection.exec(u"UPDATE ZakOp SET RealHodin = (SELECT COALESCE(SUM(V.Hodin), 0) FROM ZakVyk "
                      u"V WHERE V.CisZak = ? AND V.CisVykres = ? AND V.PorOp = ?) WHERE CisZak = ? "
                      u"AND CisVykres = ? AND Por = ?"_s,
                      operation + operation);
    // Called before the commit, so an exception from it leaves the ending uncommitted.
    if (m_rollUp)
        m_rollUp(running.job);
    transaction.commit();
    return {};
}

// Ends the worker's other valid running combinations, each in a transaction of its own, so one
// that is refused does not hold back the rest. Refusals come back labelled with type and machine.
QStringList TerminalSession::endOthers(const Combination &chosen, const QDateTime &now)
{
    QStringList refusals;
    for (const Combination &other : runningOf(chosen.worker, true)) {
        if (other.type == chosen.type && other.machine == chosen.machine)
            continue;
        // Nobody has counted the pieces of these, so they end now with 0 pieces and 0 scrap, and
        // their operation stays open.
        if (const QString refused = end(other, now, 0, 0, false, now); !refused.isEmpty())
            refusals << labelled(other.type, other.machine) + u": "_s + refused;
    }
    return refusals;
}

QString TerminalSession::typeLabel(const QString &type) const
{
    return labelled(type, name(u"SELECT Nazev FROM TypyOperaci WHERE Typ = ?"_s, type));
}

QString TerminalSession::workerLabel(qint64 worker) const
{
    const auto row = m_connection.select(
        u"SELECT Prijmeni, Jmeno FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker});
    // The row is read only after next() succeeded; an unknown worker shows as his number in
    // brackets with no name.
    return labelled(QString::number(worker),
                    row->next() ? row->value(0).toString() + u' ' + row->value(1).toString()
                                : QString());
}

QString TerminalSession::machineLabel(const QString &machine) const
{
    return labelled(machine, name(u"SELECT Nazev FROM Stroje WHERE EvidCislo = ?"_s, machine));
}

// The lines that describe a running combination to its worker. Values that are not found stay
// empty or 0, so the summary comes out complete even when the job is gone.
QStringList TerminalSession::runningSummary(const Combination &running) const
{
    QString worker;
    {
        const auto row = m_connection.select(
            u"SELECT Prijmeni, Jmeno FROM Pracovnici WHERE OsobniCislo = ?"_s, {running.worker});
        if (row->next())
            worker = row->value(0).toString() + u' ' + row->value(1).toString();
    }
    QString jobNumber, jobName, rowName;
    double pieces = 0, scrap = 0;
    {
        // The drawing is bound first because its placeholder stands in the join, ahead of the one
        // for the job.
        const auto job = m_connection.select(
            u"SELECT H.PCisZak, H.NazevZak, R.NazevR, R.PocetKs, R.Zmetky FROM ZakH H LEFT JOIN "
            u"ZakR R ON R.CisZak = H.CisZak AND R.CisVykres = ? WHERE H.CisZak = ?"_s,
            {running.drawing, running.job});
        if (job->next()) {
            jobNumber = job->value(0).toString();
            jobName = job->value(1).toString();
            rowName = job->value(2).toString();
            pieces = job->value(3).toDouble();
            scrap = job->value(4).toDouble();
        }
    }
    return {running.start.toString(u"dd.MM.yyyy hh:mm"_s) + tr(" byla vámi [") + worker
                + tr(") odstartována:"),
            tr("operace ") + typeLabel(running.type),
            tr("na stroji ") + machineLabel(running.machine),
            tr("pro zakázku č.") + QString::number(running.job) + u" ["_s + jobNumber + u"] "_s
                + jobName,
            tr("podsestava ") + labelled(running.drawing, rowName),
            tr("počet ks = ") + QString::number(pieces) + tr(" zmetky ks = ")
                + QString::number(scrap) + tr(" reálný počet ks = ")
                + QString::number(pieces - scrap)};
}

// Takes a start back without writing a work report, unlike end(). Job and drawing stay in the row
// until the next start() overwrites them; the times are emptied.
void TerminalSession::cancel(const Combination &running)
{
    core::db::Transaction transaction(m_connection);
    m_connection.exec(
        u"UPDATE ZakOpPracStr SET JeStart = ?, DatCasStart = NULL, DatCasZapis = NULL "
        u"WHERE TypOp = ? AND OsobniCislo = ? AND IDstroje = ?"_s,
        {false, running.type, running.worker, running.machine});
    transaction.commit();
}

} // namespace jobs::capacity
