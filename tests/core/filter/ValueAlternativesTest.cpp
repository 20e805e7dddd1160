/*
 * Parses filter texts against a catalogue of three fields and checks whether ValueAlternatives can
 * split them into a list of values and a remaining SQL condition. A table pairs each text with its
 * expected values and rest; one loop runs them through the same emitter, so the SQL is in SQLite's
 * form. A very long OR chain at the end checks that the number of values is bounded.
 */
#include "core/app/Clock.h"
#include "core/db/SqliteDialect.h"
#include "core/filter/SqlEmitter.h"
#include "core/filter/ValueAlternatives.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::filter::FieldType;
using core::filter::Filter;
using core::filter::ValueAlternatives;

namespace {

// Which filters a reader may take value by value, and what it must still
// test beside the values.
TEST(ValueAlternativesTest, OnlyEqualitiesOfOneTextFieldUnderOneCollation)
{
    struct Case
    {
        const char16_t *text;
        bool caseInsensitive;
        std::optional<QStringList> values; // none: not read by value
        // SQL expected for what stands beside the values, with ? in place of its constants; empty
        // when the values say it all. It is compared just for the cases that have values.
        const char16_t *rest;
    };
    // The values keep the order and spelling of the text: 'S7' and 's7' both stay, even where case
    // is ignored. One branch of another field, a pattern, a range or a negation is enough to
    // refuse the whole OR.
    const Case cases[] = {
        {u"Stredisko = 'S7' OR Stredisko = 'S8'", true, QStringList{u"S7"_s, u"S8"_s}, u""},
        {u"Stredisko = 'S7' OR Stredisko = 's7' OR Stredisko = 'S8'", true,
         QStringList{u"S7"_s, u"s7"_s, u"S8"_s}, u""},
        {u"Typ = 1 AND (Stredisko = 'S7' OR Stredisko = 'S8')", true, QStringList{u"S7"_s, u"S8"_s},
         u"\"Typ\" = ?"},
        {u"Typ = 1 AND Utvar = 'U1' AND (Stredisko = 'S7' OR Stredisko = 'S8')", false,
         QStringList{u"S7"_s, u"S8"_s}, u"(\"Typ\" = ? AND \"Utvar\" COLLATE cz_cs = ?)"},
        // One value alone is a plain range of the index already.
        {u"Stredisko = 'S7'", true, std::nullopt, u""},
        {u"Stredisko = 'S7' OR Utvar = 'U1'", true, std::nullopt, u""},
        {u"Stredisko = 'S7' OR Stredisko = 'S8*'", true, std::nullopt, u""},
        {u"Stredisko = 'S7' OR Stredisko > 'S8'", true, std::nullopt, u""},
        {u"Stredisko = 'S7' OR NOT (Stredisko = 'S8')", true, std::nullopt, u""},
        {u"Typ = 1 OR Typ = 2", true, std::nullopt, u""},
        // A case-sensitive field's values, read under its own collation.
        {u"Utvar = 'U1' OR Utvar = 'U2'", false, QStringList{u"U1"_s, u"U2"_s}, u""},
        {u"Typ = 1 OR (Stredisko = 'S7' OR Stredisko = 'S8')", true, std::nullopt, u""},
    };
    // Utvar carries a collation of its own, which is why it appears with COLLATE cz_cs in an
    // expected rest, and Typ is there as a field that is not text.
    const core::filter::FieldCatalogue fields{
        {u"Stredisko"_s, u"Stredisko"_s, FieldType::Text},
        {u"Utvar"_s, u"Utvar"_s, FieldType::Text, core::db::Collation::CzechCaseSensitive},
        {u"Typ"_s, u"Typ"_s, FieldType::Integer}};
    const core::db::SqliteDialect dialect;
    const core::FixedClock clock{QDateTime(QDate(2024, 3, 19), QTime(10, 0))};
    const core::filter::SqlEmitter emitter(dialect, clock);
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(qPrintable(text));
        const Filter filter = Filter::parse(text, fields, {.caseInsensitive = c.caseInsensitive});
        const std::optional<ValueAlternatives> found = ValueAlternatives::of(filter, emitter);
        // Has to be an ASSERT: it leaves the test on a mismatch, so c.values surely holds a list
        // when it is dereferenced below.
        ASSERT_EQ(found.has_value(), c.values.has_value());
        if (!found)
            continue;
        QStringList values;
        for (const QVariant &value : found->values)
            values.append(value.toString());
        EXPECT_EQ(values, *c.values);
        EXPECT_EQ(found->rest.sql, QString::fromUtf16(c.rest));
    }

    // More values than a compound SELECT should hold are read at once.
    QStringList many;
    // The 600 values S0 to S599 are all equalities of one text field, a shape accepted above for
    // two values, so the refusal comes from their number.
    for (int i = 0; i < 600; ++i)
        many.append(u"Stredisko = 'S%1'"_s.arg(i));
    EXPECT_FALSE(ValueAlternatives::of(Filter::parse(many.join(u" OR "_s), fields), emitter));
}

} // namespace
