/*
 * Generates random plants from a seed, runs the planner on them and compares its plan with the one
 * a reference computes from the same data. Fixture holds a plant in memory; store() writes it into
 * the tables the planner reads, while the reference gets the structures directly. engine() then
 * reads the planner's result back into the reference's own row types, so that both plans can be
 * sorted and subtracted from each other. The maintenance kinds are stored once, with the first
 * seed, and stay for the later ones; the rest of a plant is deleted before the next is stored.
 */
#include "PlanningFixture.h"
#include "reference/PlanReference.h"

#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMplan.h"
#include "maintenance/planning/PlanningRun.h"

#include <QDateTime>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;
namespace ref = planreference;

namespace {

// The reference gets this date as an argument while the planner goes by the fixture's clock, so
// the two must stay the same day.
const QDate today(2024, 3, 26); // the fixture's clock
constexpr int horizon = 120;

QDateTime midnight(long julian)
{
    return QDateTime(QDate::fromJulianDay(julian), QTime(0, 0));
}

// Gives the day number and drops the time of day. A null or invalid date becomes 0, which the rows
// use for "no date": a before of 0 means the item was not moved.
long julian(const QVariant &value)
{
    const QDateTime at = value.toDateTime();
    return at.isValid() ? long(at.date().toJulianDay()) : 0;
}

// One line per row for the failure messages. A before of 0 prints as nothing instead of as a date.
std::string describe(const ref::Row &r)
{
    return QStringLiteral("%1 %2 #%3 L%4 R%5 P%6 before %7 notice %8 %9 %10/%11")
        .arg(r.machine, r.kind)
        .arg(r.number)
        .arg(r.level)
        .arg(r.series)
        .arg(QDate::fromJulianDay(r.planned).toString(Qt::ISODate))
        .arg(r.before ? QDate::fromJulianDay(r.before).toString(Qt::ISODate) : QString())
        .arg(QDate::fromJulianDay(r.notice).toString(Qt::ISODate))
        .arg(r.skipped ? u"skipped"_s : QString(), r.afterKind)
        .arg(r.afterNumber)
        .toStdString();
}

// Generated plants: machines with one to three levels of their own, some
// with a further series, at one of two shutdown points or none, kinds with
// notice days and downtimes, single-level kinds that keep off the exception
// days of the calendar.
struct Fixture
{
    std::vector<ref::Machine> machines;
    std::vector<ref::Kind> kinds;
    QSet<long> exceptions;
    QHash<QString, std::vector<ref::Period>> periods;

    // The same seed gives the same plant, so a failing seed can be run again alone. The order of
    // the draws is part of that: an added or removed draw changes everything generated after it.
    explicit Fixture(quint32 seed)
    {
        QRandomGenerator random(seed);
        const auto pick = [&](std::initializer_list<int> values) {
            return *(values.begin() + random.bounded(int(values.size())));
        };
        // The kinds are the same in every plant: the register keeps them.
        const int daysBefore[] = {2, 0, 3, 1, 0, 2, 1, 0, 2, 0, 1, 1, 0, 2};
        const double downtimes[] = {2, 5, 0, 2, 0, 5, 3, 0, 2, 0, 5, 0, 2, 0};
        const QString frequencies[] = {
            {}, {}, {}, {}, {}, {}, u"mesicne"_s, {}, u"tydne"_s, u"ctvrtletne"_s, {}, {}, {}, {}};
        int i = 0;
        for (const QString &name :
             {u"A1"_s, u"A2"_s, u"A3"_s, u"F1"_s, u"F2"_s, u"E1"_s, u"C1"_s, u"C2"_s, u"C3"_s,
              u"C4"_s, u"R1"_s, u"D1"_s, u"D2"_s, u"D3"_s}) {
            ref::Kind k;
            k.name = name;
            k.daysBefore = daysBefore[i];
            k.downtime = downtimes[i];
            // The index moves on here, in the last of the three array reads; a further array has
            // to be read above this line.
            k.frequency = frequencies[i++];
            k.keepsOffExceptionDays =
                name == u"E1"_s || name == u"C2"_s || name == u"C3"_s || name == u"D3"_s;
            k.limit = name == u"D2"_s;
            k.intoShutdowns = name == u"C1"_s || name == u"C4"_s;
            kinds.push_back(k);
        }
        const long start = long(today.toJulianDay());
        // The days fall from tomorrow to 150 days ahead, 30 past the horizon, so an item near the
        // end can still meet one. Days drawn twice count once in the set, so there may be fewer
        // than 25.
        for (int d = 0; d < 25; ++d)
            exceptions.insert(start + 1 + random.bounded(horizon + 30));
        for (const QString &point : {u"B1"_s, u"B2"_s}) {
            std::vector<ref::Period> &lines = periods[point];
            for (int n = 0; n < 3; ++n) {
                // A period starts within the horizon and ends zero to three days after its start.
                // Nothing keeps the three of a point apart, so they may overlap.
                const long from = start + random.bounded(horizon);
                lines.push_back({from, from + random.bounded(4)});
            }
            std::sort(lines.begin(), lines.end(),
                      [](const ref::Period &a, const ref::Period &b) { return a.from < b.from; });
        }
        for (int m = 0; m < 6; ++m) {
            ref::Machine machine;
            machine.number = u"M%1"_s.arg(m + 1);
            machine.point = QList<QString>{QString(), u"B1"_s, u"B2"_s}.at(random.bounded(3));
            ref::Series own;
            const int levels = 1 + random.bounded(3);
            // Every higher level's interval is two or three times the one below, so its dates
            // coincide with dates of the lower level. Starting at 7 with factors 2 and 3, the
            // levels get 7, 14 and 42 days.
            int interval = pick({7, 10, 14, 30});
            // The last date lies at most one day less than the interval back, so the first level's
            // next date, last plus interval, falls tomorrow at the earliest. The levels of a
            // series share this one date.
            own.last = start - random.bounded(interval);
            for (int k = 1; k <= levels; ++k) {
                // E1, which keeps off exception days, stands in for A1 in about half of the
                // one-level series. The second draw is made just for those, as the && stops before
                // it otherwise.
                const QString kind =
                    levels == 1 && random.bounded(2) == 0 ? u"E1"_s : u"A%1"_s.arg(k);
                own.levels.push_back({kind, interval, int(random.bounded(5))});
                interval *= pick({2, 3});
            }
            machine.series.push_back(own);
            if (random.bounded(3) == 0) {
                ref::Series further;
                further.number = 1;
                int step = pick({10, 20});
                further.last = start - random.bounded(step);
                // The bound is drawn again at each check. The first check passes with either
                // value, the second passes half the time and the third fails with both, so the
                // series gets one or two levels.
                for (int k = 1; k <= 1 + random.bounded(2); ++k) {
                    further.levels.push_back({u"F%1"_s.arg(k), step, int(random.bounded(3))});
                    step *= 2;
                }
                machine.series.push_back(further);
            }
            // Calendar kinds of their own, some starting on a month's last
            // day, and now and then a repair to plan once.
            QStringList calendarKinds{u"C1"_s, u"C2"_s, u"C3"_s, u"C4"_s};
            for (int c = random.bounded(3); c > 0; --c) {
                ref::CalendarKind row;
                // Taking the kind out of the list keeps a machine from having the same calendar
                // kind twice.
                row.kind = calendarKinds.takeAt(random.bounded(int(calendarKinds.size())));
                row.interval = pick({2, 5, 9, 14});
                // One row in three starts on the last day of the previous month, 29 February 2024
                // with the clock used here. The other branch reaches back to 7 March at most, so
                // the month ends the test counts come from this one.
                row.last = random.bounded(3) == 0
                    ? QDate(today.year(), today.month(), 1).addDays(-1).toJulianDay()
                    : start - random.bounded(20);
                row.lastNumber = int(random.bounded(4));
                row.tolerance = pick({0, 2, 5});
                machine.calendar.push_back(row);
            }
            if (random.bounded(4) == 0)
                machine.calendar.push_back({u"R1"_s, start - random.bounded(10), pick({3, 10}),
                                            int(random.bounded(2)) * 4, true});
            // Kinds that follow the machine's own reading: by its periods, as a
            // limit, or against a calendar step (one period at most there).
            machine.reading = pick({1440, 1460, 1700, 1960, 2600});
            machine.readingDay = start - random.bounded(5);
            QStringList readingKinds{u"D1"_s, u"D2"_s};
            // D3 is offered for readings of 1440, 1460 and 1700 but not for 1960 and 2600. The
            // bound is the last state plus two periods less the tolerance from the rows below:
            // 1000 + 2 * 500 - 50 = 1950. Whoever changes one of those values has to move it too.
            if (machine.reading < 1950)
                readingKinds.append(u"D3"_s);
            for (int c = random.bounded(3); c > 0; --c) {
                ref::ReadingKind row;
                // At most two rows are drawn and the list starts with at least two kinds, so it
                // cannot run empty here.
                row.kind = readingKinds.takeAt(random.bounded(int(readingKinds.size())));
                row.orCalendar = row.kind == u"D3"_s;
                row.last = start - random.bounded(10);
                row.lastState = 1000;
                row.period = 500;
                row.tolerance = 50;
                row.daysPerPeriod = 50;
                row.dailyIncrease = pick({0, 8, 12});
                row.interval = pick({20, 40, 90});
                row.lastNumber = int(random.bounded(4));
                machine.readings.push_back(row);
            }
            machines.push_back(machine);
        }
    }
};

// Connects the generated plants with the database: store() and engine() must name the same things
// by the same columns as the planner does, or a difference shows that is not one of planning.
class PlanningReferenceTest : public planningtest::PlanningTest
{
protected:
    void SetUp() override
    {
        // This comes before the base SetUp, which writes the value into Param. Set afterwards, the
        // planner would work with 365 days and the reference with 120.
        horizonDays = horizon;
        PlanningTest::SetUp();
    }

    // withKinds is true for the first seed only, because the test does not empty StupneUdrzby
    // between seeds and a second insert would double the kinds.
    void store(const Fixture &f, bool withKinds)
    {
        for (const ref::Kind &k : withKinds ? f.kinds : std::vector<ref::Kind>())
            insertRow(u"StupneUdrzby"_s,
                      {{u"Nazev"_s, k.name},
                       {u"Interval"_s, 30},
                       {u"RidU"_s, u"KAL"_s},
                       {u"DniPred"_s, k.daysBefore},
                       {u"Prostoj"_s, k.downtime},
                       {u"KalVyj"_s, k.keepsOffExceptionDays},
                       {u"Frekvence"_s, k.frequency},
                       {u"JePlanOdstavek"_s, k.intoShutdowns},
                       {u"JeLimit"_s, k.limit}});
        db().exec(u"UPDATE Param SET JePlanOdstavek = ?"_s, {true});
        for (auto lines = f.periods.begin(); lines != f.periods.end(); ++lines)
            for (const ref::Period &period : lines.value())
                insertRow(u"PlanOdstavLin"_s,
                          {{u"BodOdstavky"_s, lines.key()},
                           {u"DatumOd"_s, midnight(period.from)},
                           {u"DatumDo"_s, midnight(period.to)}});
        for (long day : f.exceptions)
            insertRow(u"KalVyj"_s, {{u"Datum"_s, midnight(day)}});
        for (const ref::Machine &m : f.machines) {
            for (const ref::Series &s : m.series) {
                QVariantMap row;
                // Level k goes into the columns numbered k + 1: the second level of a series fills
                // NazevUdrzba2, DatumUdrzba2, Interval2 and PCUdrzba2. Levels a series lacks get
                // no value.
                for (size_t k = 0; k < s.levels.size(); ++k) {
                    const QString n = QString::number(k + 1);
                    row.insert(u"NazevUdrzba"_s + n, s.levels[k].kind);
                    row.insert(u"DatumUdrzba"_s + n, midnight(s.last));
                    row.insert(u"Interval"_s + n, s.levels[k].interval);
                    row.insert(u"PCUdrzba"_s + n, s.levels[k].lastNumber);
                }
                row.insert(u"EvidCislo"_s, m.number);
                // Series 0 is part of the machine's own row, together with its shutdown point and
                // its reading. A further series is a row in StrojeRadyStup, tied to the machine by
                // EvidCislo and told apart by Rada.
                if (s.number == 0) {
                    row.insert(u"Nazev"_s, QString(u"Stroj "_s + m.number));
                    row.insert(u"BodOdstavky"_s, m.point);
                    row.insert(u"Diagnostika"_s, u"H"_s);
                    row.insert(u"StavDg"_s, m.reading);
                    row.insert(u"DatCasOdectu"_s, midnight(m.readingDay));
                    insertRow(u"Stroje"_s, row);
                } else {
                    row.insert(u"Rada"_s, s.number);
                    insertRow(u"StrojeRadyStup"_s, row);
                }
            }
            for (const ref::CalendarKind &c : m.calendar)
                insertRow(u"StrojeProf"_s,
                          {{u"EvidCislostroje"_s, m.number},
                           {u"IDstupneU"_s, c.kind},
                           {u"PoslUdrzba"_s, midnight(c.last)},
                           {u"TypUdr"_s, c.repair ? u"Oprava"_s : u"Nestupnovita"_s},
                           {u"RidU"_s, u"KAL"_s},
                           {u"Interval"_s, c.interval},
                           {u"PoslPC"_s, c.lastNumber},
                           {u"Te"_s, c.tolerance},
                           {u"PocPlan"_s, 0}});
            // These share the table with the calendar kinds above. RidU separates them: KAL for
            // the calendar, DG for the reading, DGK for the reading or a calendar step.
            for (const ref::ReadingKind &r : m.readings)
                insertRow(u"StrojeProf"_s,
                          {{u"EvidCislostroje"_s, m.number},
                           {u"IDstupneU"_s, r.kind},
                           {u"PoslUdrzba"_s, midnight(r.last)},
                           {u"TypUdr"_s, u"Nestupnovita"_s},
                           {u"RidU"_s, r.orCalendar ? u"DGK"_s : u"DG"_s},
                           {u"Interval"_s, r.interval},
                           {u"PoslPC"_s, r.lastNumber},
                           {u"PoslStavDg"_s, r.lastState},
                           {u"PerDg"_s, r.period},
                           {u"TolDg"_s, r.tolerance},
                           {u"DnuPerDg"_s, r.daysPerPeriod},
                           {u"PrDenNapoc"_s, r.dailyIncrease},
                           {u"PocPlan"_s, 0}});
        }
    }

    // The values are taken by position, so the order of the SELECT and the numbers below belong
    // together. Both lists are sorted at the end, because the database returns rows in no promised
    // order and the comparison needs one.
    ref::Plan engine()
    {
        ref::Plan plan;
        auto rows = db().select(
            u"SELECT EvidCisloStroje, DruhUdrzby, PC, Stupen, RadaStup, DatumP, DatumPuv,"
            " DatumHlasit, JeVynech, DleUdrzby, DlePC FROM Plan"_s);
        while (rows->next()) {
            ref::Row r;
            r.machine = rows->value(0).toString();
            r.kind = rows->value(1).toString();
            r.number = rows->value(2).toInt();
            r.level = rows->value(3).toInt();
            r.series = rows->value(4).toInt();
            r.planned = julian(rows->value(5));
            r.before = julian(rows->value(6));
            r.notice = julian(rows->value(7));
            r.skipped = rows->value(8).toBool();
            r.afterKind = rows->value(9).toString();
            r.afterNumber = rows->value(10).toInt();
            plan.rows.push_back(r);
        }
        std::sort(plan.rows.begin(), plan.rows.end());
        auto shutdowns = db().select(u"SELECT Datum, BodOdstavky, Prostoj FROM PlanOdstavky"_s);
        while (shutdowns->next())
            plan.shutdowns.push_back({julian(shutdowns->value(0)), shutdowns->value(1).toString(),
                                      shutdowns->value(2).toDouble()});
        std::sort(plan.shutdowns.begin(), plan.shutdowns.end());
        return plan;
    }
};

TEST_P(PlanningReferenceTest, TheRunAgreesWithTheReferenceOnGeneratedPlants)
{
    // What the plants exercised, so that agreement means something.
    int skipped = 0, moved = 0, further = 0, shutdowns = 0, calendar = 0, monthEnds = 0,
        repairs = 0, readings = 0;
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // StupneUdrzby and Param are left out on purpose: they hold the kinds of the first seed
        // and the horizon. A row left in one of the other tables would reach the planner but not
        // the reference.
        for (const QString &table : {u"Plan"_s, u"PlanOdstavky"_s, u"Stroje"_s, u"StrojeRadyStup"_s,
                                     u"StrojeProf"_s, u"KalVyj"_s, u"PlanOdstavLin"_s})
            db().exec(u"DELETE FROM "_s + table);
        const Fixture fixture(seed);
        store(fixture, seed == 1);
        maintenance::planning::PlanningRun run(*modules);
        maintenance::planning::PlanningRun::Request request;
        const auto outcome = run.run(request);
        ASSERT_EQ(outcome.result, maintenance::planning::PlanningRun::Result::Done)
            << outcome.error.toStdString();
        const ref::Plan expected =
            ref::plan(fixture.machines, fixture.kinds, long(today.toJulianDay()), horizon,
                      fixture.exceptions, fixture.periods);
        const ref::Plan got = engine();
        // The counts come from the expected plan and the generated plant, not from the planner's
        // output, so they tell what was asked for even where the planner is wrong.
        for (const ref::Row &r : expected.rows) {
            skipped += r.skipped;
            moved += r.before != 0;
            further += r.series != 0;
        }
        shutdowns += int(expected.shutdowns.size());
        for (const ref::Machine &m : fixture.machines)
            for (const ref::CalendarKind &c : m.calendar) {
                ++calendar;
                const QDate last = QDate::fromJulianDay(c.last);
                monthEnds += last.day() == last.daysInMonth();
                repairs += c.repair;
            }
        for (const ref::Machine &m : fixture.machines)
            readings += int(m.readings.size());
        // set_difference needs both sides sorted by the same operator<. It also respects repeats:
        // a row planned twice but expected once is reported once as extra.
        std::vector<ref::Row> missing, extra;
        std::set_difference(expected.rows.begin(), expected.rows.end(), got.rows.begin(),
                            got.rows.end(), std::back_inserter(missing));
        std::set_difference(got.rows.begin(), got.rows.end(), expected.rows.begin(),
                            expected.rows.end(), std::back_inserter(extra));
        for (const ref::Row &r : missing)
            ADD_FAILURE() << "expected, not planned: " << describe(r);
        for (const ref::Row &r : extra)
            ADD_FAILURE() << "planned, not expected: " << describe(r);
        EXPECT_EQ(got.shutdowns.size(), expected.shutdowns.size());
        EXPECT_TRUE(got.shutdowns == expected.shutdowns) << "the shutdown plan";
        // One plant's differences are enough to read. The totals below then cover just the seeds
        // run so far and may fail as a consequence.
        if (HasFailure())
            break;
    }
    // The totals span the seeds together; a single plant may well lack a repair or a further
    // series.
    EXPECT_GT(skipped, 0);
    EXPECT_GT(moved, 0);
    EXPECT_GT(further, 0);
    EXPECT_GT(shutdowns, 0);
    EXPECT_GT(calendar, 0);
    EXPECT_GT(monthEnds, 0);
    EXPECT_GT(repairs, 0);
    EXPECT_GT(readings, 0);
}

VELMARIS_INSTANTIATE_BACKENDS(PlanningReferenceTest);

} // namespace
