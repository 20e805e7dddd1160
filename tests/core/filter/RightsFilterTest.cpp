#include "core/app/Clock.h"
#include "core/db/SqliteDialect.h"
#include "core/filter/FilterError.h"
#include "core/filter/MemEvaluator.h"
#include "core/filter/RightsFilter.h"
#include "core/filter/SqlEmitter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::filter::FieldInfo;
using core::filter::FieldType;
using core::filter::Filter;

namespace {

class RightsFilterTest : public ::testing::Test
{
protected:
    // Rows of (Utvar, Typ).
    std::vector<int> selected(const Filter &filter) const
    {
        const std::vector<std::pair<QString, int>> rows{
            {u"A1"_s, 1}, {u"A2"_s, 2}, {u"B1"_s, 1}, {u"B2"_s, 2}};
        const core::filter::MemEvaluator evaluator(filter, m_clock);
        std::vector<int> result;
        for (int i = 0; i < int(rows.size()); ++i) {
            const auto &row = rows[size_t(i)];
            if (evaluator.matches([&](const FieldInfo &field) {
                    return field.index == 0 ? QVariant(row.first) : QVariant(row.second);
                }))
                result.push_back(i);
        }
        return result;
    }

    Filter parse(const QString &text) const
    {
        return Filter::parse(text, m_fields, {.caseInsensitive = true});
    }

    core::filter::FieldCatalogue m_fields{{u"Utvar"_s, u"utvar"_s, FieldType::Text},
                                          {u"Typ"_s, u"typ"_s, FieldType::Integer}};
    core::FixedClock m_clock{QDateTime(QDate(2024, 3, 19), QTime(10, 0))};
};

TEST_F(RightsFilterTest, CallerAndRightsFilterMustBothHold)
{
    const Filter caller = parse(u"Typ = 1 or Typ = 2"_s);
    const Filter rights = parse(u"Utvar = 'a*'"_s);
    EXPECT_EQ(selected(withRightsFilter(caller, rights, false)), (std::vector<int>{0, 1}));
    EXPECT_EQ(selected(withRightsFilter(parse(u"Typ = 2"_s), rights, false)),
              (std::vector<int>{1}));
}

TEST_F(RightsFilterTest, AdministratorGetsTheCallersFilterOnly)
{
    const Filter caller = parse(u"Typ = 1"_s);
    EXPECT_EQ(selected(withRightsFilter(caller, parse(u"Utvar = 'a*'"_s), true)),
              (std::vector<int>{0, 2}));
}

TEST_F(RightsFilterTest, EmptyPartsRestrictNothing)
{
    const Filter rights = parse(u"Utvar = 'b*'"_s);
    EXPECT_EQ(selected(withRightsFilter(Filter(), rights, false)), (std::vector<int>{2, 3}));
    EXPECT_EQ(selected(withRightsFilter(parse(u"Typ = 2"_s), Filter(), false)),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(selected(withRightsFilter(Filter(), Filter(), false)),
              (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RightsFilterTest, CallerTextCannotBreakOutOfItsBrackets)
{
    EXPECT_THROW(parse(u"Typ = 1) OR (Typ = 2"_s), core::filter::FilterError);
    EXPECT_THROW(parse(u"Typ = 1 OR (Typ = 2"_s), core::filter::FilterError);

    // An OR in the caller's filter stays inside its group.
    const Filter combined =
        withRightsFilter(parse(u"Typ = 1 or Typ = 2"_s), parse(u"Utvar = 'b1'"_s), false);
    EXPECT_EQ(selected(combined), (std::vector<int>{2}));
    const core::db::SqliteDialect dialect;
    const auto sql = core::filter::SqlEmitter(dialect, m_clock).emit(combined);
    EXPECT_EQ(sql.sql.toStdString(),
              R"((("typ" = ? OR "typ" = ?) AND "utvar" COLLATE cz_ci_ai = ?))");
    EXPECT_EQ(sql.values, (QVariantList{1LL, 2LL, u"b1"_s}));
}

} // namespace
