/*
 * Carries a saved maintenance record over to the failure report it answers and to the machine's
 * downtime journal. The report method updates an unresolved Hlaseni row and, once the row is
 * really resolved, lets clearMachineFlags lower the machine's flags. The writeDowntime method maps
 * the record to the shared downtime rule and runs it in a nested scope, turning a failure into
 * text instead of an exception. Database errors in the report step are not caught here and reach
 * the caller's transaction.
 */
#include "handheld/maintenance/save/LinkedReportAndDowntime.h"

#include "core/data/DisplayFormat.h"
#include "handheld/remote/ServiceErrorText.h"
#include "core/data/SqlRow.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// The date 1899-12-30 is the zero day of OLE dates, so a moment on that day or before it counts as
// empty, just as an invalid one does.
bool isSet(const QDateTime &moment)
{
    return moment.isValid() && moment.date() > QDate(1899, 12, 30);
}

// The result is not rounded: 08:00 to 09:30 gives 1.5. It is negative when the second moment is
// earlier, and 0 when either is invalid, as msecsTo then returns 0.
double hoursBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 3'600'000.0;
}

} // namespace

LinkedReportAndDowntime::LinkedReportAndDowntime(core::db::Connection &connection, Author author,
                                                 QDateTime now)
    : m_connection(connection)
    , m_author(std::move(author))
    , m_now(std::move(now))
{
}

// An empty string means the report exists but names no machine; only a missing report gives
// nullopt.
std::optional<QString> LinkedReportAndDowntime::reportMachine(core::db::Connection &connection,
                                                              qint64 porHlas)
{
    QSqlQuery query =
        connection.exec(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s, {porHlas});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

// The block starts and ends with a line break, so repeated answers stack up under the existing
// text without running into it.
QString LinkedReportAndDowntime::journal(const QString &note, bool postpone) const
{
    return u"\n------------------- "_s + core::data::formatDateTime(m_now) + u", "_s
        + m_author.loginName + u'(' + m_author.fullName + u") -------------------\n"_s + note
        + u"\nHlášení "_s + (postpone ? u"odsunuto"_s : u"vyřízeno"_s) + u" zápisem údržby\n"_s;
}

// A missing or already resolved report gives an outcome with both marks false, and nothing is
// written.
LinkedReportAndDowntime::ReportOutcome
LinkedReportAndDowntime::report(qint64 porHlas, bool postpone, const QString &note)
{
    ReportOutcome outcome;
    QSqlQuery query = m_connection.exec(
        u"SELECT Vyrizeno, Kdy, KdyVyr, Dat1Reakce, Popis, EvidCislo, JeStop, JeVystraha "
        "FROM Hlaseni WHERE PorHlas = ?"_s,
        {porHlas});
    if (!query.next() || query.value(0).toBool())
        return outcome;
    const QDateTime kdy = query.value(1).toDateTime();
    // KdyVyr is written on a postponement too, so an empty one means nobody has answered the
    // report yet.
    const bool firstAnswer = !isSet(query.value(2).toDateTime());
    QDateTime dat1Reakce = query.value(3).toDateTime();
    const QString popis = query.value(4).toString();
    const QString machine = query.value(5).toString();
    const bool stop = query.value(6).toBool();
    const bool warning = query.value(7).toBool();

    core::data::SqlRow write(u"Hlaseni"_s);
    write.set(u"Vyrizeno"_s, !postpone)
        .set(u"Odsunuto"_s, postpone)
        .set(u"KdyVyr"_s, m_now)
        .set(u"KdoVyr"_s, m_author.loginName.left(15));
    // The reaction time is fixed by the first answer. A report of 08:00 postponed at 09:30 gets
    // ReDoba 1.5; when it is resolved at 14:00, KdyVyr moves to 14:00 but Dat1Reakce and ReDoba
    // stay, and DobaStart comes out as 1.5 again.
    if (firstAnswer) {
        dat1Reakce = m_now;
        write.set(u"Dat1Reakce"_s, m_now).set(u"ReDoba"_s, hoursBetween(kdy, m_now));
    }
    if (isSet(dat1Reakce))
        write.set(u"DobaStart"_s, hoursBetween(kdy, dat1Reakce));
    // The whole text is written back, so the journal block has to be joined to the Popis read
    // above.
    write.set(u"Popis"_s, QString(popis + journal(note, postpone)));
    // Resolved meanwhile by someone else: left as it is.
    write.key(u"PorHlas"_s, porHlas).key(u"Vyrizeno"_s, false);
    if (write.update(m_connection) == 0)
        return outcome;
    outcome.updated = true;
    outcome.resolved = !postpone;
    // Either mark has both of the machine's flags looked at again.
    if (outcome.resolved && (stop || warning))
        clearMachineFlags(machine);
    return outcome;
}

// Has to run after the report's own update, or that report would still keep the flags up. The two
// flags are judged apart: an open report marked only JeVystraha keeps the warning while JeStop is
// cleared.
void LinkedReportAndDowntime::clearMachineFlags(const QString &machine)
{
    // The report just resolved no longer counts as open here.
    const auto openReports = [this, &machine](const QString &flag) {
        // The column name is joined into the statement because a name cannot be bound as a value;
        // the callers below pass only the two literals.
        return m_connection
                   .scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE EvidCislo = ? AND "_s + flag
                               + u" = ? AND Vyrizeno = ?"_s,
                           {machine, true, false})
                   .toInt()
            > 0;
    };
    if (!openReports(u"JeStop"_s))
        m_connection.exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = ?"_s, {false, machine});
    // A machine with DatumOdstaveni filled keeps its warning flag even when no open report asks
    // for it.
    if (!openReports(u"JeVystraha"_s))
        m_connection.exec(
            u"UPDATE Stroje SET JeVystraha = ? WHERE EvidCislo = ? AND DatumOdstaveni IS NULL"_s,
            {false, machine});
}

QString LinkedReportAndDowntime::writeDowntime(const RecordKey &record, qint64 porHlas,
                                               const Downtime &downtime)
{
    using Rule = machines::mtbf::DowntimeFromMaintenance;
    Rule::Record r;
    r.kind = record.kind;
    r.step = quint32(record.profPC);
    r.startDay = downtime.startDay.startOfDay();
    r.start = downtime.start;
    // A downtime without an end day passes an invalid moment on, not the start of some day.
    r.endDay = downtime.endDay.isValid() ? downtime.endDay.startOfDay() : QDateTime();
    r.end = downtime.end;
    r.hours = downtime.hours;
    r.type = downtime.type;
    // The rule takes an unsigned report number, so a negative one becomes 0 instead of wrapping to
    // a huge value.
    r.report = quint32(std::max<qint64>(porHlas, 0));
    // A failure here leaves the record: its own savepoint takes back only
    // the journal's rows.
    try {
        core::db::SaveScope scope(m_connection);
        Rule(m_connection).writeNew(record.machine, r, downtime.failure);
        scope.commit();
        return {};
    } catch (const core::db::DbError &error) {
        // Database errors get their text from serviceErrorText, other exceptions give their own
        // message. Either way the scope was left without its commit, and the caller's transaction
        // can go on.
        return handheld::remote::serviceErrorText(error);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace handheld::maintenance
