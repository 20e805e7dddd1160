#include "maintenance/registers/DowntimeUnification.h"

#include "core/data/MemDataset.h"

#include <QLocale>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

namespace {

using Span = std::pair<QTime, QTime>;

// [from, to) less every span of `covered` (sorted, not overlapping).
std::vector<Span> uncovered(const Span &span, const std::vector<Span> &covered)
{
    std::vector<Span> left;
    QTime start = span.first;
    for (const Span &c : covered) {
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
    if (start < span.second)
        left.emplace_back(start, span.second);
    return left;
}

// The union of the stretches' spans, sorted.
std::vector<Span> unionOf(const std::vector<const UnifiedStretch *> &stretches)
{
    std::vector<Span> spans;
    for (const UnifiedStretch *s : stretches)
        if (s->from <= s->to)
            spans.emplace_back(s->from, s->to);
    std::sort(spans.begin(), spans.end());
    std::vector<Span> joined;
    for (const Span &span : spans) {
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
    for (const QString &machine : machines)
        m_machines.insert(machine.toCaseFolded());
}

std::vector<UnifiedStretch> DowntimeUnification::run(const std::vector<DowntimeRow> &rows,
                                                     QStringList &reported) const
{
    std::vector<UnifiedStretch> collected;
    const QLocale locale;
    for (const DowntimeRow &row : rows) {
        if (row.to < row.from)
            reported << u"!!! Stroj : "_s + row.machine + u" - "_s
                    + locale.toString(row.day, QLocale::ShortFormat) + u" od:"_s
                    + row.from.toString(u"HH:mm"_s) + u" do:"_s + row.to.toString(u"HH:mm"_s);
        if (!m_machines.contains(row.machine.toCaseFolded()))
            continue;
        collected.push_back({m_selection, row.day, row.from, row.to, std::max(row.priority, 0),
                             row.type, row.typeName});
    }
    return unify(std::move(collected));
}

std::vector<UnifiedStretch> DowntimeUnification::unify(std::vector<UnifiedStretch> collected)
{
    // Day, then the more important first, then the earlier.
    std::stable_sort(collected.begin(), collected.end(), [](const auto &a, const auto &b) {
        return std::tie(a.day, a.priority, a.from) < std::tie(b.day, b.priority, b.from);
    });
    std::vector<UnifiedStretch> result;
    std::map<QDate, std::vector<size_t>> ofDay; // result rows of each day
    for (const UnifiedStretch &n : collected) {
        std::vector<size_t> &day = ofDay[n.day];
        if (n.to < n.from) {
            // Told already; kept whole so its length shows as it was entered.
            day.push_back(result.size());
            result.push_back(n);
            continue;
        }
        std::vector<const UnifiedStretch *> moreImportant;
        for (size_t i : day)
            if (result[i].priority < n.priority)
                moreImportant.push_back(&result[i]);
        for (const Span &piece : uncovered({n.from, n.to}, unionOf(moreImportant))) {
            UnifiedStretch joined = n;
            joined.from = piece.first;
            joined.to = piece.second;
            // Stretches of the same priority it touches or overlaps join it:
            // the first keeps its type, the others go.
            std::optional<size_t> keeper;
            for (auto it = day.begin(); it != day.end();) {
                UnifiedStretch &e = result[*it];
                if (e.priority != n.priority || e.to < e.from || e.to < joined.from
                    || joined.to < e.from) {
                    ++it;
                    continue;
                }
                if (!keeper) {
                    keeper = *it;
                    e.from = std::min(e.from, joined.from);
                    e.to = std::max(e.to, joined.to);
                    joined = e;
                    ++it;
                } else {
                    UnifiedStretch &kept = result[*keeper];
                    kept.from = std::min(kept.from, e.from);
                    kept.to = std::max(kept.to, e.to);
                    joined = kept;
                    e.day = QDate(); // dropped below
                    it = day.erase(it);
                }
            }
            if (!keeper) {
                day.push_back(result.size());
                result.push_back(joined);
            }
        }
    }
    std::erase_if(result, [](const UnifiedStretch &s) { return !s.day.isValid(); });
    std::stable_sort(result.begin(), result.end(), [](const auto &a, const auto &b) {
        return std::tie(a.day, a.from, a.priority) < std::tie(b.day, b.from, b.priority);
    });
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
        table[u"Minuty"_s] = s.minutes();
        table.post();
    }
}

} // namespace maintenance::registers
