/*
 * Builds the worker columns and events of a day or two in database passes that depend on their
 * order. The availability rows come first: an unrestricted row gives its worker a column, a
 * restricted one becomes an event. The set of workers with a column then decides which recorded
 * and planned rows are taken, so no work is shown for a worker without one. The other functions
 * settle how a span ends at midnight and which shift counts as current.
 */
#include "maintenance/planview/WorkerSchedule.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "maintenance/planview/WorkerPhoto.h"
#include "maintenance/planview/calendar/StoredDay.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::planview {

namespace {

using calendar::storedClock;
using calendar::storedDay;

// The values hold red in the lowest byte and blue in the third, the reverse of QRgb: 255 is red,
// and 65280 + 255 = 65535 is yellow. Used as a QRgb unconverted, they would swap red and blue.
constexpr qint32 silver = 12632256;
constexpr qint32 orange = 4227327;
constexpr qint32 lime = 65280;
constexpr qint32 yellow = 65535;
constexpr qint32 red = 255;

QString rowMessage(const QString &machine, const QString &kind)
{
    return machine + u" ("_s + kind + u')';
}

} // namespace

QString WorkerSchedule::noWorkersText()
{
    return tr("Žádní pracovníci v tento den!");
}

// A missing end also counts as midnight. On 5 March, 22:00 to 00:00 ends on 6 March at 00:00;
// taken literally, it would end before it starts.
QDateTime WorkerSchedule::endOf(QDate day, const Span &span)
{
    if (!span.to.isValid() || span.to == QTime(0, 0))
        return day.addDays(1).startOfDay();
    return QDateTime(day, span.to);
}

bool WorkerSchedule::isWorkTime(const Resource &resource, QTime at)
{
    if (resource.further.empty())
        return false;
    const Span &s = resource.further.front();
    // The end is exclusive, hence the second taken off: with 13:00 to 17:00, 16:59:59 is still
    // working time and 17:00 is not. QTime has no 24:00, so a midnight end becomes 23:59:59.
    const QTime to = !s.to.isValid() || s.to == QTime(0, 0) ? QTime(23, 59, 59) : s.to.addSecs(-1);
    return s.from <= at && at <= to;
}

// A running shift is returned at once, so where two rows meet at 14:00 the earlier row in the list
// wins. Otherwise dayEnd shrinks to the earliest start found so far: at 05:00 a 14:00 row sets it
// to 14:00, and a 06:00 row then replaces that one. With no shift running or to come the result is
// empty.
std::optional<WorkerSchedule::Shift> WorkerSchedule::shiftOf(const std::vector<ShiftRow> &rows,
                                                             const QDateTime &now)
{
    const QDate today = now.date();
    QDateTime dayEnd(today, QTime(23, 59, 59));
    std::optional<Shift> later;
    for (const ShiftRow &row : rows) {
        const QDateTime start(today, row.from);
        // An end not after the start falls on the next day: 22:00 to 06:00 crosses midnight, and
        // equal times make a shift of 24 hours.
        const bool crosses = row.to <= row.from;
        const QDateTime end(crosses ? today.addDays(1) : today, row.to);
        if (start <= now && now <= end)
            return Shift{row.shift, row.team, start, crosses};
        if (now < start && start < dayEnd) {
            later = Shift{row.shift, row.team, start, crosses};
            dayEnd = start;
        }
    }
    return later;
}

std::optional<WorkerSchedule::Span> WorkerSchedule::shiftTimes(core::db::Connection &connection,
                                                               int shift)
{
    // The number becomes part of the column names, which cannot be bound as parameters, so
    // anything outside Smena1 to Smena4 must stop here.
    if (shift < 1 || shift > 4)
        return std::nullopt;
    const QString n = QString::number(shift);
    const auto rows =
        connection.select(u"SELECT Smena"_s + n + u"od, Smena"_s + n + u"do FROM DefiniceSmen"_s);
    if (!rows->next())
        return std::nullopt;
    return Span{storedClock(rows->value(0)), storedClock(rows->value(1))};
}

WorkerSchedule::Day WorkerSchedule::fill(core::db::Connection &connection, const Query &query)
{
    Day day;
    const QDate first = query.day;
    const QDate last = query.twoDays ? first.addDays(1) : first;
    const QSet<quint32> allowed(query.workers.cbegin(), query.workers.cend());
    QHash<quint32, std::pair<QString, QString>> names; // name, profession
    const auto workers = connection.select(
        u"SELECT OsobniCislo, Prijmeni, Jmeno, KodProfs FROM Pracovnici ORDER BY OsobniCislo"_s);
    while (workers->next())
        names.insert(workers->value(0).toUInt(),
                     {workers->value(1).toString() + u' ' + workers->value(2).toString(),
                      workers->value(3).toString()});

    QString available = u"SELECT OsobniCislo, Datum, CasOd, CasDo, Team, Omezeni FROM PracDispCas "
                        "WHERE Datum >= ? AND Datum <= ?"_s;
    QVariantList values{first, last};
    if (query.team) {
        available += u" AND Team = ?"_s;
        values << *query.team;
    }
    // The loop below relies on this order: a worker's first unrestricted row makes his column,
    // with the earliest date and start, and later ones are appended as further spans.
    available += u" ORDER BY OsobniCislo, Datum, CasOd"_s;
    QSet<quint32> columns;
    const auto rows = connection.select(available, values);
    while (rows->next()) {
        const quint32 worker = rows->value(0).toUInt();
        if (!allowed.contains(worker))
            continue;
        const QDate date = storedDay(rows->value(1));
        const Span span{storedClock(rows->value(2)), storedClock(rows->value(3))};
        const QString restriction = rows->value(5).toString().trimmed();
        // Whether the worker gets a column is not known yet, as his unrestricted row may still
        // follow, so the event is kept for now.
        if (!restriction.isEmpty()) {
            Event e;
            e.source = Event::Source::Restriction;
            e.worker = worker;
            e.start = QDateTime(date, span.from);
            e.finish = endOf(date, span);
            e.caption = restriction + u" ("_s + span.from.toString(u"hh:mm"_s) + u" - "_s
                + span.to.toString(u"hh:mm"_s) + u')';
            e.colour = silver;
            e.readOnly = true;
            day.events.push_back(e);
            continue;
        }
        if (!columns.contains(worker)) {
            columns.insert(worker);
            day.resources.push_back({worker,
                                     names.value(worker).first,
                                     names.value(worker).second,
                                     rows->value(4).toString(),
                                     date,
                                     query.shift.value_or(span),
                                     {}});
        } else if (!query.shift) {
            // The search finds a column in every case, because columns and day.resources are
            // filled together.
            auto it = std::find_if(day.resources.begin(), day.resources.end(),
                                   [worker](const Resource &r) { return r.worker == worker; });
            it->further.push_back(span);
        }
    }
    for (Resource &resource : day.resources) {
        const auto photo = connection.select(
            u"SELECT Foto FROM Pracovnici WHERE OsobniCislo = ? AND Foto IS NOT NULL"_s,
            {resource.worker});
        if (!photo->next())
            continue;
        const QImage stored = QImage::fromData(photo->value(0).toByteArray());
        if (!stored.isNull())
            resource.photo = fittedPhoto(stored, workerPhotoBox, Qt::white);
    }
    // A worker with restrictions alone has no column, nor his restrictions.
    std::erase_if(day.events, [&columns](const Event &e) { return !columns.contains(e.worker); });
    // The sort is stable, so workers equal in team and name stay in the order of their numbers.
    std::stable_sort(day.resources.begin(), day.resources.end(),
                     [](const Resource &a, const Resource &b) {
                         return std::pair(a.team, a.name) < std::pair(b.team, b.name);
                     });

    // The upper bound is exclusive, so a Datum with a time of day still counts on the last day: 5
    // March alone gives 5 March 00:00 up to, but without, 6 March 00:00.
    const QVariantList range{first.startOfDay(), last.addDays(1).startOfDay()};
    // The left join keeps work whose kind is not in StupneUdrzby; its TypUdr is then null and the
    // caption calls it prevention.
    const auto recorded = connection.select(
        u"SELECT W.OsobniCislo, W.Datum, W.CasOd, W.CasDo, W.IDstroje, W.IDprof, W.ProfPC, "
        "U.JeNP, K.TypUdr FROM UdrzbyPrac W JOIN Udrzby U ON U.EvidCisloStroje = W.IDstroje "
        "AND U.DruhUdrzby = W.IDprof AND U.ProfPC = W.ProfPC "
        "LEFT JOIN StupneUdrzby K ON K.Nazev = W.IDprof "
        "WHERE W.Datum >= ? AND W.Datum < ? AND U.DatumZapisu IS NOT NULL"_s,
        range);
    // Returns false for a row with neither time, which both loops skip, as it has no place on the
    // axis. A single missing time is filled in: an end of 10:00 alone gives 00:00 to 10:00, a
    // start of 10:00 alone runs to the next midnight.
    const auto timed = [](const QDate &date, const QVariant &from, const QVariant &to, Event &e) {
        const Span span{storedClock(from), storedClock(to)};
        if (!span.from.isValid() && !span.to.isValid())
            return false;
        e.start = QDateTime(date, span.from.isValid() ? span.from : QTime(0, 0));
        e.finish = endOf(date, span);
        return true;
    };
    while (recorded->next()) {
        Event e;
        e.source = Event::Source::Recorded;
        e.worker = recorded->value(0).toUInt();
        if (!columns.contains(e.worker)
            || !timed(storedDay(recorded->value(1)), recorded->value(2), recorded->value(3), e))
            continue;
        e.machine = recorded->value(4).toString();
        e.kind = recorded->value(5).toString();
        e.pc = recorded->value(6).toInt();
        e.unfinished = recorded->value(7).toBool();
        const bool repair = recorded->value(8).toString() == u"Oprava"_s;
        e.caption = rowMessage(e.machine, e.kind) + u"\r\n"_s
            + (e.unfinished ? (repair ? tr("Oprava nedokončená") : tr("Prevence nedokončená"))
                            : (repair ? tr("Oprava již provedená") : tr("Prevence již provedená")));
        e.colour = e.unfinished ? orange : lime;
        e.readOnly = !e.unfinished;
        day.events.push_back(e);
    }

    // A worker row without a matching Plan item is kept; its report number reads as 0 and the
    // caption gets no report lines. MIN leaves one abbreviation per report number, as the subquery
    // may yield just one value.
    const auto planned = connection.select(
        u"SELECT W.OsobniCislo, W.Datum, W.CasOd, W.CasDo, W.IDstroje, W.IDprof, W.ProfPC, "
        "K.TypUdr, P.PorHlas, (SELECT MIN(H.ZkratkaHlas) FROM Hlaseni H "
        "WHERE H.PorHlas = P.PorHlas) FROM PlanPrac W LEFT JOIN Plan P "
        "ON P.EvidCisloStroje = W.IDstroje AND P.DruhUdrzby = W.IDprof AND P.PC = W.ProfPC "
        "LEFT JOIN StupneUdrzby K ON K.Nazev = W.IDprof WHERE W.Datum >= ? AND W.Datum < ?"_s,
        range);
    while (planned->next()) {
        Event e;
        // The source keeps its default, Planned, and readOnly stays false.
        e.worker = planned->value(0).toUInt();
        if (!columns.contains(e.worker)
            || !timed(storedDay(planned->value(1)), planned->value(2), planned->value(3), e))
            continue;
        e.machine = planned->value(4).toString();
        e.kind = planned->value(5).toString();
        e.pc = planned->value(6).toInt();
        e.report = planned->value(8).toInt();
        const bool repair = planned->value(7).toString() == u"Oprava"_s;
        e.caption = rowMessage(e.machine, e.kind);
        if (e.report != 0) {
            e.caption += u"\r\n"_s + QString::number(e.report);
            if (const QString text = planned->value(9).toString(); !text.isEmpty())
                e.caption += u"\r\n"_s + text;
        }
        e.caption += u"\r\n"_s + (repair ? tr("Oprava v plánu") : tr("Prevence v plánu"));
        e.colour = repair ? red : yellow;
        day.events.push_back(e);
    }
    return day;
}

} // namespace maintenance::planview
