/*
 * Checks at compile time that a const Dataset gives out read-only fields, and at run time that
 * RowWindow drops rows beyond its limit and fetches them back when asked. NumberedStore stands in
 * for the database: a row's identity is its own number, so the tests can compare what the window
 * returns with the position asked for. Its count of reads shows when the window had to go back to
 * the store.
 */
#include "core/data/Dataset.h"
#include "core/data/RowWindow.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace core::data;

namespace {

// A const dataset hands out read-only fields only.
template<typename T>
constexpr bool isReadOnly =
    std::is_const_v<std::remove_reference_t<T>> || std::is_const_v<std::remove_pointer_t<T>>;
static_assert(isReadOnly<decltype(std::declval<const Dataset &>().field(QString()))>);
static_assert(isReadOnly<decltype(std::declval<const Dataset &>()[QString()])>);
static_assert(isReadOnly<decltype(std::declval<const Dataset &>().fieldAt(0))>);
static_assert(isReadOnly<decltype(std::declval<const Dataset &>().findField(QString()))>);
// The counter-check: a field() that was const for every caller would pass the checks above and
// fail here.
static_assert(!isReadOnly<decltype(std::declval<Dataset &>().field(QString()))>);
static_assert(isReadOnly<decltype(std::declval<const Field &>().dataset())>);

// A store of numbered rows 0..n-1; the anchor of a segment is the row before it.
struct NumberedStore
{
    int reads = 0;
    RowWindow::Reader reader()
    {
        return [this](const std::optional<Row> &anchor, bool anchorIsFirst, int count) {
            ++reads;
            // The anchor is the row before the wanted ones, or itself the first of them when
            // anchorIsFirst is set. Anchor 999 with count 1000 gives 1000 to 1999, or 999 to 1998
            // with the flag; no anchor starts at row 0.
            const int from =
                anchor ? anchor->identity.value(0).toInt() + (anchorIsFirst ? 0 : 1) : 0;
            std::vector<Row> rows;
            for (int i = from; i < from + count; ++i)
                rows.push_back(row(i));
            return rows;
        };
    }
    static Row row(int number) { return Row{{QVariant(number)}, {number}, true, false}; }
    static std::vector<Row> rows(int from, int count)
    {
        std::vector<Row> out;
        for (int i = from; i < from + count; ++i)
            out.push_back(row(i));
        return out;
    }
};

TEST(RowWindow, DropsFarSegmentsAndReadsThemAgainFromTheirAnchor)
{
    NumberedStore store;
    RowWindow window;
    window.setReader(store.reader());
    constexpr int segment = 1000;
    // Integer division loses less than one segment, so the five extra ones put the total more than
    // 4000 rows over keptRows.
    const int segments = RowWindow::keptRows / segment + 5;
    for (int s = 0; s < segments; ++s)
        window.append(NumberedStore::rows(s * segment, segment),
                      s == 0 ? std::nullopt
                             : std::optional<Row>(NumberedStore::row(s * segment - 1)));
    // Dropped rows still count in the size, and find() answers -1 for them without reading.
    EXPECT_EQ(window.size(), segments * segment);
    EXPECT_EQ(window.find({3}), -1) << "the first segments were dropped";
    EXPECT_EQ(store.reads, 0);

    // The reads are cumulative. Position 4 costs nothing after 3 because it comes with the same
    // segment; the last position costs a second read, so going back to the start had dropped the
    // far end.
    const struct
    {
        int position;
        int reads;
    } cases[] = {{3, 1}, {4, 1}, {segments * segment - 1, 2}, {1500, 3}, {1501, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(window.at(c.position).identity.value(0).toInt(), c.position);
        EXPECT_EQ(store.reads, c.reads);
    }
}

TEST(RowWindow, KeepsSegmentsHoldingRecordsWrittenHere)
{
    NumberedStore store;
    RowWindow window;
    window.setReader(store.reader());
    window.append(NumberedStore::rows(0, 10), std::nullopt);
    // The new row goes in at position 5, and erasing position 0 moves it to 4 and brings row 1 to
    // the front. The segments appended next exceed keptRows, which would otherwise push this first
    // segment out.
    window.insert(5, NumberedStore::row(-1));
    window.erase(0);
    for (int s = 1; s <= RowWindow::keptRows / 1000 + 2; ++s)
        window.append(NumberedStore::rows(s * 1000, 1000), NumberedStore::row(s * 1000 - 1));
    EXPECT_EQ(window.find({-1}), 4) << "the record written here stays in its place";
    EXPECT_EQ(window.at(0).identity.value(0).toInt(), 1);
    EXPECT_EQ(store.reads, 0);
}

} // namespace
