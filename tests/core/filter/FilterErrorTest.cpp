#include "core/filter/FilterBarConditions.h"
#include "core/filter/FilterError.h"
#include "core/filter/Parser.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::filter::FieldType;
using core::filter::Filter;
using core::filter::FilterError;
using core::filter::Syntax;

namespace {

const core::filter::FieldCatalogue &fields()
{
    static const core::filter::FieldCatalogue catalogue{
        {u"Nazev"_s, u"nazev"_s, FieldType::Text},
        {u"Pocet"_s, u"pocet"_s, FieldType::Integer},
        {u"Datum"_s, u"datum"_s, FieldType::Date},
        {u"Aktivni"_s, u"aktivni"_s, FieldType::Boolean},
    };
    return catalogue;
}

struct ErrorCase
{
    const char *text;
    const char *messageStart;
    int position;
};

const ErrorCase errorCases[] = {
    {"Neznama = 1", "Neznámá položka \"Neznama\"", 0},
    {"(Pocet > 1", "Chybí uzavírací závorka", 0},
    {"Pocet > (1", "Nečekané \"(\"", 8},
    {"Pocet > 1)", "Přebytečná uzavírací závorka", 9},
    {"1=1) OR (1=1", "Přebytečná uzavírací závorka", 3},
    {"Pocet > 'abc'", "Neplatná hodnota \"abc\" pro \"Pocet\"", 8},
    {"Pocet = 1.5", "Neplatná hodnota \"1.5\" pro \"Pocet\"", 8},
    {"Datum = '31.2.2024'", "Neplatná hodnota \"31.2.2024\"", 8},
    {"Aktivni = 'snad'", "Neplatná hodnota \"snad\"", 10},
    {"Nazev = 'abc", "Neukončený text", 8},
    {"[Nazev = 'abc'", "Chybí \"]\"", 0},
    {"Pocet >", "Filtr předčasně končí", 7},
    {"Pocet > 1 Nazev = 'a'", "Nečekané \"Nazev\"", 10},
    {"Datum LIKE '2024%'", "Vzor s * nebo % nelze použít pro \"Datum\"", 0},
    {"Nahrad(Nazev) = 'a'", "Neznámá funkce \"Nahrad\"", 0},
    {"Nazev = Pocet", "\"Nazev\" nelze porovnat s \"Pocet\"", 0},
    {"Pocet", "Za \"Pocet\" chybí porovnání", 0},
    {"Nazev ; drop table x", "Neznámý znak \";\"", 6},
};

TEST(FilterErrorTest, FaultyTextsAreRefusedWithAClearMessage)
{
    for (const ErrorCase &c : errorCases) {
        SCOPED_TRACE(c.text);
        try {
            Filter::parse(QString::fromUtf8(c.text), fields(), {Syntax::SqlWhere});
            ADD_FAILURE() << "accepted";
        } catch (const FilterError &error) {
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(c.messageStart)))
                << error.message().toStdString();
            EXPECT_EQ(error.position(), c.position);
        }
    }
}

TEST(FilterErrorTest, NestingPastTheLimitIsRefusedAndUpToItParses)
{
    const auto nested = [](const QString &open, const QString &inner, const QString &close,
                           int depth) -> QString {
        return open.repeated(depth) + inner + close.repeated(depth);
    };
    const int limit = core::filter::Parser::maxNesting;
    const struct
    {
        const char *name;
        QString open;
        QString inner;
        QString close;
    } kinds[] = {
        {"brackets", u"("_s, u"Pocet = 1"_s, u")"_s},
        {"NOT", u"NOT "_s, u"Aktivni"_s, QString()},
        {"functions", u"Upper("_s, u"Nazev"_s, u")"_s},
        {"brackets and NOT in turn", u"(NOT "_s, u"Aktivni"_s, u")"_s},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString suffix = kind.open.startsWith(u"Upper"_s) ? u" = 'A'"_s : QString();
        // Deep enough to overflow any stack of a recursive parser.
        const QString deep = nested(kind.open, kind.inner, kind.close, 200000) + suffix;
        try {
            Filter::parse(deep, fields(), {Syntax::SqlWhere});
            ADD_FAILURE() << "accepted";
        } catch (const FilterError &error) {
            EXPECT_EQ(error.message(), u"Filtr je vnořen příliš hluboko."_s);
        }
        const int depth =
            kind.open.contains(u"NOT"_s) && kind.open.startsWith(u'(') ? limit / 2 : limit;
        EXPECT_FALSE(Filter::parse(nested(kind.open, kind.inner, kind.close, depth) + suffix,
                                   fields(), {Syntax::SqlWhere})
                         .isEmpty());
        EXPECT_THROW(Filter::parse(nested(kind.open, kind.inner, kind.close, depth + 1) + suffix,
                                   fields(), {Syntax::SqlWhere}),
                     FilterError);
    }
}

TEST(FilterErrorTest, BlankTextIsAnEmptyFilter)
{
    EXPECT_TRUE(Filter::parse(u"  "_s, fields()).isEmpty());
}

struct BarErrorCase
{
    const char *field;
    const char *typed;
};

TEST(FilterErrorTest, FaultyBarConditionsAreRefused)
{
    const BarErrorCase cases[] = {
        {"Pocet", "5>"},         {"Pocet", "abc"},   {"Pocet", "a<=5"},    {"Datum", "32.1.2024"},
        {"Datum", "1.2.2024-x"}, {"Pocet", "TODAY"}, {"Datum", "<>2024*"},
    };
    for (const BarErrorCase &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        const auto &field = *fields().find(QString::fromUtf8(c.field));
        EXPECT_THROW(
            core::filter::FilterBarConditions::condition(field, QString::fromUtf8(c.typed), {}),
            FilterError);
    }
}

TEST(FilterErrorTest, BarShowsTypedZeroAndOneOfBooleanColumnsAsWords)
{
    const auto &flag = *fields().find(u"aktivni"_s);
    EXPECT_EQ(core::filter::FilterBarConditions::normalizedText(flag, u"1"_s), u"True"_s);
    EXPECT_EQ(core::filter::FilterBarConditions::normalizedText(flag, u"0"_s), u"False"_s);
    EXPECT_EQ(core::filter::FilterBarConditions::normalizedText(*fields().find(u"Pocet"_s), u"1"_s),
              u"1"_s);
}

TEST(FilterErrorTest, CatalogueTakesOnlyPlainColumnNames)
{
    core::filter::FieldCatalogue catalogue;
    EXPECT_THROW(catalogue.add({u"X"_s, u"x; DROP TABLE y"_s, FieldType::Text}),
                 std::invalid_argument);
    EXPECT_THROW(catalogue.add({u"X"_s, u"\"x\""_s, FieldType::Text}), std::invalid_argument);
    EXPECT_THROW(catalogue.add({u"Y"_s, u"1 OR 1"_s, FieldType::Text}), std::invalid_argument);
    catalogue.add({u"X"_s, u"t.x"_s, FieldType::Text});
    EXPECT_THROW(catalogue.add({u"x"_s, u"y"_s, FieldType::Text}), std::invalid_argument);
    // A column that starts with a digit is quoted like any other.
    catalogue.add({u"0_2"_s, u"0_2"_s, FieldType::Text});
}

} // namespace
