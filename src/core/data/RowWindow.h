#pragma once

#include "core/data/Row.h"

#include <functional>
#include <optional>
#include <vector>

namespace core::data {

// The records a dataset has read, in order, addressed by position. They are
// kept in segments, each read after its anchor (the store row before its
// first record; none for the first segment of the store). With a reader, a
// segment far from where the dataset works is dropped and read again from its
// anchor when it is needed, so memory stays bounded whatever the size of the
// store; without one every record is kept. A segment holding a record written
// here (inserted, or changed so that it may sort elsewhere) is never dropped:
// reading it again would not put that record back in its place.
class RowWindow
{
public:
    // Reads count records after the anchor, or from it when anchorIsFirst
    // (from the start without one); a record another session deleted since
    // is given as an empty record, so the positions views know stay valid.
    using Reader = std::function<std::vector<Row>(const std::optional<Row> &anchor,
                                                  bool anchorIsFirst, int count)>;

    // At most this many records stay in memory, besides pinned segments and
    // the one in use.
    static constexpr int keptRows = 20000;

    // Fills the calculated fields of a record.
    using Preparer = std::function<void(Row &row)>;
    // A field's value as the store gave it, converted to the field's type.
    using Converter = std::function<QVariant(int field, const QVariant &stored)>;

    void setReader(Reader reader) { m_reader = std::move(reader); }
    void setPreparer(Preparer preparer) { m_preparer = std::move(preparer); }
    void setConverter(Converter converter) { m_converter = std::move(converter); }
    // The number of fields of a record, calculated ones included: a record
    // packed by the store gets them when converted.
    void setFieldCount(int fields) { m_fields = fields; }
    // Fills the calculated fields of a record that lacks them.
    void prepare(Row &row) const
    {
        if (!row.calculated && m_preparer)
            m_preparer(row);
    }

    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    void clear();

    // The record at a position in [0, size()), every value converted; reads
    // its segment again when it was dropped.
    Row &at(int position);
    // The record at a position as held: its values may still be as the store
    // gave them (Row::stored); for its identity, or to be replaced whole.
    Row &held(int position);
    // One value of the record at a position, converted alone and not kept:
    // a view asks only for the cells it paints of a record of many fields.
    QVariant value(int position, int field);
    // One value of a record held, converted alone and not kept.
    QVariant value(const Row &row, int field) const
    {
        return row.stored ? m_converter(field, row.storedValue(field))
                          : row.values[size_t(field)];
    }
    // The values of a record packed as the store gave them; null when the
    // record was converted or not packed.
    const db::StoredRow *packed(int position);
    // Converts the values of a record still held as the store gave them.
    void convert(Row &row) const;
    // The calculated fields of every record held are filled again when read.
    void uncalculateAll();

    // Records read after (append) or before (prepend) those held; anchor: the
    // store row before the first of them.
    // anchorIsFirst: the anchor is the first record itself (reading started
    // again at it).
    void append(std::vector<Row> rows, std::optional<Row> anchor, bool anchorIsFirst = false)
    {
        add(std::move(rows), std::move(anchor), true, anchorIsFirst);
    }
    void prepend(std::vector<Row> rows, std::optional<Row> anchor)
    {
        add(std::move(rows), std::move(anchor), false, false);
    }
    // A record written here, at a position in [0, size()].
    void insert(int position, Row row);
    void erase(int position);
    // The record at the position was written here: its segment stays.
    void pin(int position);

    // The position of a record held in memory with that identity; -1 when none.
    int find(const QVariantList &identity) const;

private:
    struct Segment
    {
        std::optional<Row> anchor;
        bool anchorIsFirst = false;
        int count = 0;
        std::vector<Row> rows; // empty while dropped
        bool loaded = true;
        bool pinned = false;
    };

    // The segment holding a position and the position of its first record.
    std::pair<size_t, int> locate(int position);
    void add(std::vector<Row> rows, std::optional<Row> anchor, bool atEnd, bool anchorIsFirst);
    void load(size_t segment);
    void dropFarFrom(size_t segment);

    Reader m_reader;
    Preparer m_preparer;
    Converter m_converter;
    int m_fields = 0;
    std::vector<Segment> m_segments;
    int m_size = 0;
    int m_loadedRows = 0;
    size_t m_hintSegment = 0; // where the last look-up ended
    int m_hintStart = 0;
};

} // namespace core::data
