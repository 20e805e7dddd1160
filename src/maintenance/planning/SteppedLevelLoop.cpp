/*
 * Plans the stepped calendar maintenance of a machine, up to five levels of which the higher
 * include the lower. run() starts at the highest level due within the horizon: top() plans its
 * next item and has stops written for the levels below, then lower() brings each of those up to
 * its stops. When a level reaches the horizon, the loop goes on below it. A lower item that a stop
 * covers is stored as skipped, and moveBundle() pulls the including item to the same date. m_dates
 * and m_numbers carry each level's position through all of this.
 */
#include "maintenance/planning/SteppedLevelLoop.h"

#include "maintenance/planning/KeptResourceShift.h"
#include "core/planitems/PlanDates.h"
#include "maintenance/planning/PlanStopWriter.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

const QString steppedType = u"Stupnovita"_s;
const QString calendar = u"KAL"_s;

// Both ends belong to the intervals: 10 to 12 and 12 to 15 meet.
bool meet(double from1, double to1, double from2, double to2)
{
    return from1 <= to2 && to1 >= from2;
}

QString key(const QString &kind, quint32 number)
{
    return PlanWork::savedKey(kind, number);
}

} // namespace

SteppedLevelLoop::SteppedLevelLoop(const StepSeries &series,
                                   const std::array<double, 5> &startTimes, PlanWork &work)
    : m_series(series)
    , m_startTimes(startTimes)
    , m_work(work)
{
    for (size_t n = 0; n < 5; ++n) {
        m_dates[n] = series.levels[n].lastDate;
        m_numbers[n] = series.levels[n].lastNumber;
        if (n < 4)
            m_starts[n] = series.levels[n].lastDate;
    }
    m_horizon = work.settings.horizon();
}

// An interval of 0 means the level is switched off. Levels count from 1, the arrays from 0.
bool SteppedLevelLoop::dueWithin(int level) const
{
    return interval(level) != 0 && m_dates[size_t(level - 1)] + interval(level) <= m_horizon;
}

SteppedLevelLoop::Occurrence SteppedLevelLoop::occurrence(int level) const
{
    const StepLevel &settings = m_series.levels[size_t(level - 1)];
    // Counted from 100.75 with an interval of 30 and a start time of 0.25, the due date is 130.75,
    // or 130.25 under CIP planning.
    double due = m_dates[size_t(level - 1)] + interval(level);
    // Under CIP planning an item starts at its kind's time of day, whatever
    // time the date it counts from had.
    if (m_work.settings.planByCip)
        due = std::floor(due) + m_startTimes[size_t(level - 1)];
    return {due, due - settings.toleranceEarlier, due + settings.toleranceLater};
}

void SteppedLevelLoop::run()
{
    if (m_series.levels[0].lastDate == 0)
        return;
    if (interval(1) == 0) {
        m_work.log.append(tr("Nulový interval 1. stupně údržby - %1: %2 [%3]")
                              .arg(m_work.machine, m_work.machineName, kind(1)));
        return;
    }
    int level = 1;
    // If no higher level is due, level 1 stays and gets at least one item, even beyond the
    // horizon.
    for (int n = 5; n >= 2; --n) {
        if (dueWithin(n)) {
            level = n;
            break;
        }
    }
    while (level != 0 && !m_stopped) {
        if (level >= 2) {
            int due = 1;
            for (int n = level; n >= 2; --n) {
                if (dueWithin(n)) {
                    due = n;
                    break;
                }
            }
            level = due;
        }
        bool end = false;
        while (!end && !m_stopped) {
            top(level);
            const double date = m_dates[size_t(level - 1)];
            // With a horizon of 400, an interval of 90 and a last date of 200, items come at 290
            // and 380; the next would be 470, so the level ends.
            end = date >= m_horizon || date + interval(level) >= m_horizon;
            // Downwards, because a level from 2 up can have stops of its own written, which the
            // levels below it must then meet.
            for (int j = level - 1; j >= 1 && !m_stopped; --j)
                lower(j);
        }
        --level;
    }
}

PlanItem SteppedLevelLoop::stepped(int level, double date, double earliest, double latest)
{
    PlanItem item = m_work.newItem(kind(level), steppedType);
    item.control = calendar;
    item.level = level;
    item.series = m_series.number;
    item.date = date;
    item.earliest = earliest;
    item.latest = latest;
    return item;
}

// Sorts the stops added since the last call into the lookup tables. It keeps indexes, as the
// vector may move its elements when it grows, and reads kind, bundle and former number just once,
// so a later change of these goes unseen.
void SteppedLevelLoop::index()
{
    for (; m_indexedStops < m_work.stops.size(); ++m_indexedStops) {
        const PlanStop &stop = m_work.stops[m_indexedStops];
        m_openByKind[stop.kind].push_back(m_indexedStops);
        m_byBundle[key(stop.byKind, stop.byNumber)].push_back(m_indexedStops);
        if (stop.formerNumber != 0)
            m_movedByKind[stop.kind].push_back(m_indexedStops);
    }
}

// Stores the item and returns a reference into work.items that holds until the next add(). A
// changed date takes precedence over the computed one. The item that reaches maxItems is still
// stored; m_stopped then ends the loops, and the message is logged once.
PlanItem &SteppedLevelLoop::add(PlanItem item)
{
    m_work.plan(item, item.changed != 0 ? item.changed : item.date);
    m_work.number(item, item.number);
    m_items.insert(key(item.kind, item.number), m_work.items.size());
    m_work.items.push_back(std::move(item));
    if (++m_count >= maxItems && !m_stopped) {
        m_stopped = true;
        m_work.log.append(tr("Plánování stupňovité údržby přerušeno po %1 položkách - %2: %3 [%4]")
                              .arg(m_count)
                              .arg(m_work.machine, m_work.machineName, kind(1)));
    }
    return m_work.items.back();
}

// Finds the stop whose former number is the level's next number. The pointer holds until stops are
// added.
PlanStop *SteppedLevelLoop::movedStop(int level, bool openOnly)
{
    index();
    const quint32 wanted = m_numbers[size_t(level - 1)] + 1;
    for (size_t i : m_movedByKind.value(kind(level))) {
        PlanStop &stop = m_work.stops[i];
        if (stop.formerNumber == wanted && (!openOnly || stop.isOpen()))
            return &stop;
    }
    return nullptr;
}

std::vector<PlanStop *> SteppedLevelLoop::openStops(const QString &kind)
{
    index();
    std::vector<size_t> &indexes = m_openByKind[kind];
    // Closed stops leave the index for good, so a stop must not open again later.
    std::erase_if(indexes, [this](size_t i) { return !m_work.stops[i].isOpen(); });
    std::vector<PlanStop *> open;
    open.reserve(indexes.size());
    for (size_t i : indexes)
        open.push_back(&m_work.stops[i]);
    // Sorted at each call because moveBundle() changes dates; stops of one date keep their order
    // in work.stops.
    std::stable_sort(open.begin(), open.end(),
                     [](const PlanStop *a, const PlanStop *b) { return a->date < b->date; });
    return open;
}

bool SteppedLevelLoop::hasOpenStop(const QString &kind)
{
    return !openStops(kind).empty();
}

PlanItem *SteppedLevelLoop::findItem(const QString &kind, quint32 number)
{
    const auto found = m_items.constFind(key(kind, number));
    return found == m_items.constEnd() ? nullptr : &m_work.items[*found];
}

// Plans the next item of the level that leads the loop. An open moved stop lends its window and
// changed date, and the next occurrence counts from that date: due 130, changed to 135, interval
// 30, next due 165.
void SteppedLevelLoop::top(int level)
{
    const size_t n = size_t(level - 1);
    const Occurrence o = occurrence(level);
    double date = o.due;
    if (PlanStop *stop = movedStop(level, true)) {
        PlanItem item = stepped(level, o.due, stop->earliest, stop->latest);
        item.changed = stop->changed;
        item.before = stop->before;
        item.number = m_numbers[n] + 1;
        stop->number = item.number;
        date = add(std::move(item)).changed;
    } else {
        PlanItem item = stepped(level, o.due, o.earliest, o.latest);
        item.number = m_numbers[n] + 1;
        const PlanItem &posted = add(std::move(item));
        if (level >= 2)
            PlanStopWriter::ZapisZarazkyNew(m_series, posted, m_starts, m_work.stops);
    }
    m_numbers[n] += 1;
    m_dates[n] = date;
}

// Plans the level's next items, at least one, until its kind has no open stop left. Each number is
// taken by a moved stop, planned in its own right, or stored as skipped because a stop covers it.
void SteppedLevelLoop::lower(int level)
{
    // A level switched off between two filled ones has nothing to plan.
    if (interval(level) == 0 || kind(level).isEmpty())
        return;
    const size_t n = size_t(level - 1);
    const QString &name = kind(level);
    do {
        const Occurrence w = occurrence(level);
        const quint32 number = m_numbers[n] + 1;
        double date = w.due;
        // The stop whose former number is due now is spared, since movedStop() takes it up below.
        if (m_work.settings.planByCip) {
            // Without the date test an open stop behind every window left
            // would keep the level running: it lapses.
            for (PlanStop *stop : openStops(name))
                if (stop->latest < w.earliest && stop->formerNumber != number)
                    stop->lapsed = true;
        }
        PlanStop *moved = movedStop(level, false);
        bool done = false;
        if (moved && moved->isOpen()) {
            const std::vector<PlanStop *> open = openStops(name);
            const bool waits = std::any_of(
                open.begin(), open.end(), [&](const PlanStop *s) { return s->date < moved->date; });
            // An open stop dated before the moved one comes first, so the number due now goes on
            // to the search below.
            if (waits) {
                KeptResourceShift::PosunPCzavisleNew(m_work.machine, name, moved->formerNumber,
                                                     m_work.stops, m_work.resources);
            } else {
                PlanItem item = stepped(level, w.due, moved->earliest, moved->latest);
                item.changed = moved->changed;
                item.before = moved->before;
                item.number = number;
                moved->number = number;
                date = add(std::move(item)).changed;
                done = true;
            }
        }
        if (!done) {
            PlanStop *absorbing = nullptr;
            bool byDate = false;
            // The stops come by date and the first match wins. Outside CIP planning a stop before
            // the due date absorbs the item whatever the windows; otherwise the windows must meet.
            for (PlanStop *stop : openStops(name)) {
                if (!m_work.settings.planByCip && stop->date < w.due) {
                    absorbing = stop;
                    byDate = true;
                    break;
                }
                if (meet(stop->earliest, stop->latest, w.earliest, w.latest)) {
                    absorbing = stop;
                    break;
                }
            }
            if (!absorbing) {
                PlanItem item = stepped(level, w.due, w.earliest, w.latest);
                item.number = number;
                const PlanItem &posted = add(std::move(item));
                if (level >= 2)
                    PlanStopWriter::ZapisZarazkyNew(m_series, posted, m_starts, m_work.stops);
            } else {
                // An item absorbed by date gets the stop's latest date as its whole window.
                // Otherwise the two windows are intersected, with 3 asking for the date, 1 for the
                // earliest and 2 for the latest.
                PlanItem item = byDate
                    ? stepped(level, absorbing->latest, absorbing->latest, absorbing->latest)
                    : stepped(level,
                              core::planitems::PlanDates::PrunikIntervalu(
                                  3, absorbing->earliest, absorbing->latest, w.earliest, w.latest),
                              core::planitems::PlanDates::PrunikIntervalu(
                                  1, absorbing->earliest, absorbing->latest, w.earliest, w.latest),
                              core::planitems::PlanDates::PrunikIntervalu(
                                  2, absorbing->earliest, absorbing->latest, w.earliest, w.latest));
                item.before = absorbing->before;
                // A skipped item still uses up its number and names the item that includes it.
                item.skipped = true;
                item.afterKind = absorbing->byKind;
                item.afterNumber = absorbing->byNumber;
                item.number = number;
                absorbing->number = number;
                // Copies, because moveBundle() changes items and stops in the vectors these come
                // from.
                const PlanStop stop = *absorbing;
                const PlanItem posted = add(std::move(item));
                // The next occurrence counts from the skipped date: absorbed at 125 instead of
                // 130, an interval of 30 leads to 155.
                date = posted.date;
                moveBundle(stop, level, posted);
            }
        }
        m_numbers[n] += 1;
        m_dates[n] = date;
    } while (hasOpenStop(name) && !m_stopped);
}

// Takes over date and window, but a changed date stays the planned one; plan() is called just when
// the planned date differs.
void SteppedLevelLoop::moveItem(PlanItem &item, const PlanItem &to)
{
    item.date = to.date;
    item.earliest = to.earliest;
    item.latest = to.latest;
    const double planned = item.changed != 0 ? item.changed : item.date;
    if (planned != item.planned)
        m_work.plan(item, planned);
}

// Aligns the rest of a bundle with the item just skipped. If that is level 2 and the including
// item level 4, the level 4 item and a level 3 item already planned move to its date, while for
// level 1, whose turn comes later, the stop is moved instead.
void SteppedLevelLoop::moveBundle(const PlanStop &stop, int level, const PlanItem &skipped)
{
    const int including = stop.byLevel;
    if (including <= level)
        return;
    if (PlanItem *item = findItem(stop.byKind, stop.byNumber))
        moveItem(*item, skipped);
    index();
    const std::vector<size_t> bundle = m_byBundle.value(key(stop.byKind, stop.byNumber));
    const auto bundleStop = [&](int k) -> PlanStop * {
        for (size_t i : bundle)
            if (m_work.stops[i].level == k)
                return &m_work.stops[i];
        return nullptr;
    };
    for (int k = including - 1; k > level; --k) {
        const PlanStop *s = bundleStop(k);
        if (!s || s->number == 0)
            continue;
        if (PlanItem *item = findItem(s->kind, s->number))
            moveItem(*item, skipped);
    }
    for (int k = level - 1; k >= 1; --k) {
        if (PlanStop *s = bundleStop(k)) {
            s->date = skipped.date;
            s->earliest = skipped.earliest;
            s->latest = skipped.latest;
        }
    }
}

} // namespace maintenance::planning
