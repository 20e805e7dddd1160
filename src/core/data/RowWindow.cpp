/*
 * Keeps a long run of records addressable by position while only some of them are in memory. Every
 * access goes through locate(), which turns a position into a segment and its starting position,
 * and then loads that segment if its rows were dropped. Loading or adding rows raises m_loadedRows
 * and ends in dropFarFrom(), which empties distant segments but leaves their counts, so positions
 * do not shift. Values stay as the store gave them until convert() runs on a record.
 */
#include "core/data/RowWindow.h"

#include <cstdlib>

namespace core::data {

void RowWindow::clear()
{
    m_segments.clear();
    m_size = 0;
    m_loadedRows = 0;
    m_hintSegment = 0;
    m_hintStart = 0;
}

std::pair<size_t, int> RowWindow::locate(int position)
{
    // Walk from the last hit: access is nearly always close to it.
    size_t segment = m_hintSegment < m_segments.size() ? m_hintSegment : 0;
    // A hint past the last segment is ignored and the walk starts at segment 0, position 0.
    int start = segment == m_hintSegment ? m_hintStart : 0;
    while (position < start && segment > 0) {
        --segment;
        start -= m_segments[segment].count;
    }
    // With counts 100, 50 and 30 and the hint at 0, position 120 moves on once and gives {1, 100},
    // so the record is at index 20 of that segment. The last segment is never walked past.
    while (segment + 1 < m_segments.size() && position >= start + m_segments[segment].count) {
        start += m_segments[segment].count;
        ++segment;
    }
    m_hintSegment = segment;
    m_hintStart = start;
    return {segment, start};
}

Row &RowWindow::held(int position)
{
    const auto [segment, start] = locate(position);
    if (!m_segments[segment].loaded)
        load(segment);
    return m_segments[segment].rows[size_t(position - start)];
}

Row &RowWindow::at(int position)
{
    Row &row = held(position);
    convert(row);
    return row;
}

QVariant RowWindow::value(int position, int field)
{
    return value(held(position), field);
}

const db::StoredRow *RowWindow::packed(int position)
{
    const Row &row = held(position);
    // The pointer leads into the segment's own rows: converting the record or dropping its segment
    // ends its use.
    return row.stored && !row.packed.isEmpty() ? &row.packed : nullptr;
}

void RowWindow::convert(Row &row) const
{
    if (!row.stored)
        return;
    // A null as the store gave it may carry a type (read as 0 or ""): the
    // converter makes every null plain. Calculated fields keep their values.
    if (!row.packed.isEmpty()) {
        row.values.resize(size_t(m_fields));
        for (int i = 0; i < m_fields; ++i)
            row.values[size_t(i)] = m_converter(i, row.storedValue(i));
        row.packed = {};
    } else {
        for (size_t i = 0; i < row.values.size(); ++i)
            row.values[i] = m_converter(int(i), row.values[i]);
    }
    row.stored = false;
}

void RowWindow::uncalculateAll()
{
    for (Segment &segment : m_segments)
        for (Row &row : segment.rows) {
            // Only the flags are reset here; prepare() fills the fields when the record is next
            // asked for. Dropped segments have no rows to visit.
            row.calculated = false;
            row.lookedUp = 0;
        }
}

void RowWindow::load(size_t segment)
{
    Segment &s = m_segments[segment];
    s.rows = m_reader(s.anchor, s.anchorIsFirst, s.count);
    s.loaded = true;
    m_loadedRows += s.count;
    dropFarFrom(segment);
}

void RowWindow::dropFarFrom(size_t segment)
{
    if (!m_reader)
        return;
    while (m_loadedRows > keptRows) {
        // Starting from the segment in use, at distance 0, means any other loaded, unpinned one
        // beats it. If none does, nothing can be dropped and the total may stay above keptRows.
        size_t farthest = segment;
        for (size_t i = 0; i < m_segments.size(); ++i) {
            const Segment &s = m_segments[i];
            if (i != segment && s.loaded && !s.pinned && s.count > 0
                && std::abs(long(i) - long(segment)) > std::abs(long(farthest) - long(segment)))
                farthest = i;
        }
        if (farthest == segment)
            return;
        Segment &s = m_segments[farthest];
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<Row>().swap(s.rows);
        s.loaded = false;
        m_loadedRows -= s.count;
    }
}

void RowWindow::add(std::vector<Row> rows, std::optional<Row> anchor, bool atEnd,
                    bool anchorIsFirst)
{
    if (rows.empty())
        return;
    Segment s;
    s.anchor = std::move(anchor);
    s.anchorIsFirst = anchorIsFirst;
    // Taken before the rows are moved away.
    s.count = int(rows.size());
    s.rows = std::move(rows);
    m_size += s.count;
    m_loadedRows += s.count;
    m_segments.insert(atEnd ? m_segments.end() : m_segments.begin(), std::move(s));
    // A segment put in front shifts the index and start of all others; segment 0 at position 0 is
    // right in either case.
    m_hintSegment = 0;
    m_hintStart = 0;
    dropFarFrom(atEnd ? m_segments.size() - 1 : 0);
}

void RowWindow::insert(int position, Row row)
{
    if (m_segments.empty()) {
        append({std::move(row)}, std::nullopt);
        m_segments.back().pinned = true;
        return;
    }
    // At the end: the last segment takes it.
    const auto [segment, start] = position >= m_size
        ? std::pair{m_segments.size() - 1, m_size - m_segments.back().count}
        : locate(position);
    Segment &s = m_segments[segment];
    if (!s.loaded)
        load(segment);
    s.rows.insert(s.rows.begin() + (position - start), std::move(row));
    ++s.count;
    s.pinned = true;
    ++m_size;
    ++m_loadedRows;
    m_hintSegment = 0;
    m_hintStart = 0;
}

void RowWindow::erase(int position)
{
    const auto [segment, start] = locate(position);
    Segment &s = m_segments[segment];
    if (!s.loaded)
        load(segment);
    s.rows.erase(s.rows.begin() + (position - start));
    --s.count;
    --m_size;
    --m_loadedRows;
    if (s.count == 0)
        m_segments.erase(m_segments.begin() + long(segment));
    m_hintSegment = 0;
    m_hintStart = 0;
}

void RowWindow::pin(int position)
{
    const auto [segment, start] = locate(position);
    Q_UNUSED(start);
    m_segments[segment].pinned = true;
}

int RowWindow::find(const QVariantList &identity) const
{
    int start = 0;
    for (const Segment &s : m_segments) {
        if (s.loaded)
            for (size_t i = 0; i < s.rows.size(); ++i)
                if (s.rows[i].identity == identity)
                    return start + int(i);
        // Dropped segments are not searched but still count, so the position returned is one of
        // the whole window.
        start += s.count;
    }
    return -1;
}

} // namespace core::data
