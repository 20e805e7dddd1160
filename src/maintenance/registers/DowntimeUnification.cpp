/*
 * Flattens the overlapping downtimes of selected machines into one timeline per day, in which the
 * more important downtime wins. run() filters the rows and reports reversed ones, unify() does the
 * work, and fill() writes the result to a table. unify() takes each day's stretches from the most
 * important down, cuts away what more important ones already cover, and merges the remaining
 * pieces with stretches of equal priority. That order is essential: a stretch is cut just against
 * what has been placed before it.
 */
#include "maintenance/registers/DowntimeUnification.h"

#include "core/data/MemDataset.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

namespace {

using Span = std::pair<QTime, QTime>;

// [from, to) less every span of `covered` (sorted, not overlapping).
std::vector<Span> uncovered(const Span &span, const std::vector<Span> &covered)
{
    // Walks the gaps from left to right, with start as the first moment not yet dealt with. A span
    // of 08:00 to 12:00 less 09:00 to 10:00 gives 08:00 to 09:00 and 10:00 to 12:00.
    std::vector<Span> left;
    QTime start = span.first;
    for (const Span &c : covered) {
        // Spans are half open, so one that ends exactly at start covers nothing of the rest.
        if (c.second <= start)
            continue;
        if (c.first >= span.second)
            break;
        if (c.first > start)
            left.emplace_back(start, c.first);
        start = std::max(start, c.second);
        if (start >= span.second)
            return left;
    }
    // The tail after the last covering span. A span of zero length yields no piece.
    if (start < span.second)
        left.emplace_back(start, span.second);
    return left;
}

// The union of the spans, sorted.
std::vector<Span> joined(std::vector<Span> spans)
{
    // After sorting by start, a span can meet just the last one collected, so one pass is enough.
    std::sort(spans.begin(), spans.end());
    std::vector<Span> joined;
    for (const Span &span : spans) {
        // Touching spans merge too: 08:00 to 09:00 and 09:00 to 10:00 become 08:00 to 10:00. The
        // maximum keeps a longer span that contains the new one.
        if (!joined.empty() && span.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    return joined;
}

} // namespace

DowntimeUnification::DowntimeUnification(QSet<QString> machines, QString selection)
    : m_selection(std::move(selection))
{
    // Stored case-folded; run() has to fold the row's machine in the same way before looking it
    // up.
    for (const QString &machine : machines)
        m_machines.insert(machine.toCaseFolded());
}

std::vector<UnifiedStretch> DowntimeUnification::run(const std::vector<DowntimeRow> &rows,
                                                     QStringList &reported) const
{
    std::vector<UnifiedStretch> collected;
    const QLocale locale;
    // The rows come machine by machine: each machine is looked up once.
    QString machine;
    bool selected = false;
    for (const DowntimeRow &row : rows) {
        // Tested before the selection, so a reversed downtime is reported whichever machine it
        // belongs to.
        if (row.to < row.from)
            reported << u"!!! Stroj : "_s + row.machine + u" - "_s
                    + locale.toString(row.day, QLocale::ShortFormat) + u" od:"_s
                    + row.from.toString(u"HH:mm"_s) + u" do:"_s + row.to.toString(u"HH:mm"_s);
        // The test for an empty result forces a lookup for the first row, even if its machine is
        // empty like the initial text.
        if (collected.empty() || row.machine != machine) {
            machine = row.machine;
            selected = m_machines.contains(machine.toCaseFolded());
        }
        // Priorities below 0 are raised to 0, the most important level. All stretches carry the
        // selection's name, as machines are no longer told apart after this.
        if (selected)
            collected.push_back({m_selection, row.day, row.from, row.to, std::max(row.priority, 0),
                                 row.type, row.typeName});
    }
    return unify(std::move(collected));
}

std::vector<UnifiedStretch> DowntimeUnification::unify(std::vector<UnifiedStretch> collected)
{
    // Day, then the more important first, then the earlier.
    std::sort(collected.begin(), collected.end(), [](const auto &a, const auto &b) {
        // Guarantees that everything able to cut a stretch is already in the day's result when the
        // stretch comes up.
        return std::tie(a.day, a.priority, a.from) < std::tie(b.day, b.priority, b.from);
    });
    std::vector<UnifiedStretch> result;
    std::vector<UnifiedStretch> day; // the result of the day being unified
    // Drops the stretches merged into others, puts the day in time order and appends it to the
    // result. On an empty day it does nothing, which covers the call made for the first stretch.
    const auto endDay = [&] {
        std::erase_if(day, [](const UnifiedStretch &s) { return !s.day.isValid(); });
        std::sort(day.begin(), day.end(), [](const auto &a, const auto &b) {
            return std::tie(a.from, a.priority) < std::tie(b.from, b.priority);
        });
        result.insert(result.end(), day.begin(), day.end());
        day.clear();
    };
    std::vector<Span> moreImportant;
    QDate current;
    for (const UnifiedStretch &n : collected) {
        if (n.day != current)
            endDay();
        current = n.day;
        if (n.to < n.from) {
            // Told already; kept whole so its length shows as it was entered.
            day.push_back(n);
            continue;
        }
        moreImportant.clear();
        // Equal priorities are left out, as they merge below instead of cutting. Reversed
        // stretches have no usable extent and cut nothing.
        for (const UnifiedStretch &e : day)
            if (e.priority < n.priority && e.day.isValid() && e.from <= e.to)
                moreImportant.emplace_back(e.from, e.to);
        // With priority 0 from 09:00 to 10:00, a priority 1 downtime from 08:00 to 12:00 leaves
        // two pieces, 60 and 120 minutes; with the 60 of the first, the day totals 240.
        for (const Span &piece : uncovered({n.from, n.to}, joined(moreImportant))) {
            UnifiedStretch piecewise = n;
            piecewise.from = piece.first;
            piecewise.to = piece.second;
            // Stretches of the same priority it touches or overlaps join it:
            // the first keeps its type, the others go.
            UnifiedStretch *keeper = nullptr;
            for (UnifiedStretch &e : day) {
                // Strict comparisons let stretches that merely touch the piece count as meeting
                // it.
                if (!e.day.isValid() || e.priority != n.priority || e.to < e.from
                    || e.to < piecewise.from || piecewise.to < e.from)
                    continue;
                if (!keeper) {
                    // The pointer stays valid because nothing is added to the day's vector while
                    // this loop runs.
                    keeper = &e;
                } else {
                    e.day = QDate(); // joined into the keeper, dropped at the day's end
                }
                // The piece grows along with the keeper, so the stretches still to come are
                // compared with the merged extent. A piece that bridges 08:00 to 09:00 and 10:00
                // to 11:00 leaves one stretch, 08:00 to 11:00.
                keeper->from = std::min({keeper->from, e.from, piecewise.from});
                keeper->to = std::max({keeper->to, e.to, piecewise.to});
                piecewise.from = keeper->from;
                piecewise.to = keeper->to;
            }
            if (!keeper)
                day.push_back(piecewise);
        }
    }
    // The last day has no following day to close it.
    endDay();
    return result;
}

void DowntimeUnification::fill(core::data::MemDataset &table,
                               const std::vector<UnifiedStretch> &stretches)
{
    using core::data::FieldType;
    table.close();
    table.declareField(u"Vyber"_s, FieldType::String, 255);
    table.declareField(u"Datum"_s, FieldType::Date);
    table.declareField(u"Od"_s, FieldType::Time);
    table.declareField(u"Do"_s, FieldType::Time);
    table.declareField(u"Priorita"_s, FieldType::Integer);
    table.declareField(u"Typ"_s, FieldType::String, 5);
    table.declareField(u"Popis"_s, FieldType::String, 255);
    table.declareField(u"Minuty"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    table.open();
    for (const UnifiedStretch &s : stretches) {
        table.append();
        table[u"Vyber"_s] = s.selection;
        table[u"Datum"_s] = s.day;
        table[u"Od"_s] = s.from;
        table[u"Do"_s] = s.to;
        table[u"Priorita"_s] = s.priority;
        table[u"Typ"_s] = s.type;
        table[u"Popis"_s] = s.typeName;
        // Negative for a reversed downtime: 10:00 to 09:30 shows -30.
        table[u"Minuty"_s] = s.minutes();
        table.post();
    }
}

} // namespace maintenance::registers
