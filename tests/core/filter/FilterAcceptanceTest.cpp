// One table of filters, each run as SQL on the backend and in memory over the
// same rows; both must select exactly the expected rows.

#include "core/app/Clock.h"
#include "core/filter/FilterBarConditions.h"
#include "core/filter/FilterError.h"
#include "core/filter/MemEvaluator.h"
#include "core/filter/SqlEmitter.h"
#include "core/filter/TodayMacros.h"
#include "core/services/Money.h"

#include "DatabaseTest.h"

#include <QSqlQuery>

#include <set>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;
using core::filter::FieldInfo;
using core::filter::FieldType;
using core::filter::Filter;
using core::filter::FilterBarConditions;
using core::filter::FilterOptions;
using core::filter::Syntax;
using Collation = core::db::Collation;

namespace {

const QDateTime now(QDate(2024, 3, 19), QTime(10, 0));

const core::filter::FieldCatalogue &fields()
{
    static const core::filter::FieldCatalogue catalogue{
        {u"Nazev"_s, u"nazev"_s, FieldType::Text, Collation::CzechAccentInsensitive},
        {u"Kod"_s, u"kod"_s, FieldType::Text, Collation::CzechCaseSensitive},
        {u"Pocet"_s, u"pocet"_s, FieldType::Integer, {}, {-2147483648LL, 2147483647LL}},
        {u"Cena"_s, u"cena"_s, FieldType::Money},
        {u"Vaha"_s, u"vaha"_s, FieldType::Float},
        {u"Aktivni"_s, u"aktivni"_s, FieldType::Boolean},
        {u"Datum"_s, u"datum"_s, FieldType::Date},
        {u"Kdy"_s, u"kdy"_s, FieldType::DateTime},
    };
    return catalogue;
}

QVariant null(QMetaType type)
{
    return QVariant(type);
}

QVariant text(const char *value)
{
    return value ? QVariant(QString::fromUtf8(value)) : null(QMetaType::fromType<QString>());
}

QVariant integer(std::optional<int> value)
{
    return value ? QVariant(*value) : null(QMetaType::fromType<int>());
}

QVariant money(const char *value)
{
    return value ? core::services::Money::fromString(QString::fromUtf8(value)).toSqlValue()
                 : null(QMetaType::fromType<QString>());
}

QVariant real(std::optional<double> value)
{
    return value ? QVariant(*value) : null(QMetaType::fromType<double>());
}

QVariant flag(std::optional<bool> value)
{
    return value ? QVariant(*value) : null(QMetaType::fromType<bool>());
}

QVariant day(int y, int m, int d)
{
    return y ? QVariant(QDate(y, m, d)) : null(QMetaType::fromType<QDate>());
}

QVariant moment(int y, int m, int d, int h, int min)
{
    return y ? QVariant(QDateTime(QDate(y, m, d), QTime(h, min)))
             : null(QMetaType::fromType<QDateTime>());
}

// Czech texts with and without accents and case, "ch", a quote, '%' and '_',
// nulls in every column, days around February 2024 and today.
const std::vector<QVariantList> &rows()
{
    static const std::vector<QVariantList> all{
        {1, text("Lis 5"), text("AB1"), integer(3), money("10.5"), real(1.5), flag(true),
         day(2024, 2, 1), moment(2024, 2, 1, 8, 30)},
        {2, text("lisovna"), text("ab2"), integer(7), money("100"), real(2.25), flag(false),
         day(2024, 2, 29), moment(2024, 2, 29, 23, 59)},
        {3, text("Čerpadlo"), text("Čp"), integer({}), money("0.0001"), real({}), flag(true),
         day(2024, 3, 1), moment(2024, 3, 1, 0, 0)},
        {4, text("čerpadlo"), text("ČP"), integer(10), money(nullptr), real(3.0), flag({}),
         day(2024, 1, 31), moment(0, 0, 0, 0, 0)},
        {5, text("Šroubovák O'Neil"), text("X_1"), integer(5), money("5"), real(5.0), flag(true),
         day(0, 0, 0), moment(2024, 3, 19, 12, 0)},
        {6, text(nullptr), text(nullptr), integer(0), money("2.5"), real(0.5), flag(false),
         day(2024, 3, 19), moment(2024, 3, 18, 10, 0)},
        {7, text("Řezačka 50%"), text("x%1"), integer(-2), money("12.3456"), real(7.75), flag(true),
         day(2024, 3, 12), moment(2024, 3, 12, 6, 0)},
        {8, text("Lís"), text("ab1"), integer(5), money("1000"), real(1.0), flag(false),
         day(2024, 2, 15), moment(2024, 2, 15, 12, 0)},
        {9, text("Chladič"), text("ch"), integer(1), money("1"), real(1.0), flag(true),
         day(2024, 2, 10), moment(2024, 2, 10, 10, 0)},
    };
    return all;
}

struct TextCase
{
    std::string_view text;
    Syntax syntax;
    bool caseInsensitive;
    bool noPartialCompare;
    std::set<int> expected;
    bool refused = false; // a FilterError before anything runs
};

constexpr Syntax simple = Syntax::Simple;
constexpr Syntax sql = Syntax::SqlWhere;
constexpr bool refused = true;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

const TextCase textCases[] = {
    {"Pocet > 5", simple, false, false, {2, 4}},
    {"Pocet <> 5", simple, false, false, {1, 2, 3, 4, 6, 7, 9}},
    {"Pocet <> 5", sql, false, false, {1, 2, 4, 6, 7, 9}},
    {"Nazev = 'lis*'", simple, false, false, {1, 2, 8}},
    {"Nazev = 'lis*'", simple, false, true, {}},
    {"Kod = 'ab*'", simple, false, false, {2, 8}},
    {"Kod = 'ab*'", simple, true, false, {1, 2, 8}},
    {"[Nazev] <> 'čerp*'", simple, false, false, {1, 2, 5, 6, 7, 8, 9}},
    {"Nazev = 'ČERPADLO'", simple, false, false, {3, 4}},
    {"Kod = 'čp'", simple, false, false, {}},
    {"Kod = 'čp'", simple, true, false, {3, 4}},
    {"Nazev = 'Šroubovák O''Neil'", sql, false, false, {5}},
    {"Kod LIKE 'x_1'", sql, false, false, {7}},
    {"Kod LIKE 'x_1' IGNORE CASE", sql, false, false, {5, 7}},
    {"Kod NOT LIKE 'x%' IGNORE CASE", sql, false, false, {1, 2, 3, 4, 8, 9}},
    {"Kod = 'x%*'", simple, false, false, {7}},
    {"Datum >= '1.2.2024' and Datum <= '29.2.2024'", simple, false, false, {1, 2, 8, 9}},
    {"CAST(Kdy AS DATE) = DATE'2024-02-29'", sql, false, false, {2}},
    {"Kdy >= '29.2.2024'", sql, false, false, {2, 3, 5, 6, 7}},
    {"Cena >= 12.3456", sql, false, false, {2, 7, 8}},
    {"Cena < '2,5'", sql, false, false, {3, 9}},
    {"Vaha < 2", sql, false, false, {1, 6, 8, 9}},
    {"Cena = Pocet", sql, false, false, {5, 9}},
    {"Vaha >= Cena", sql, false, false, {5, 9}},
    {"Aktivni = True", simple, false, false, {1, 3, 5, 7, 9}},
    {"Aktivni", sql, false, false, {1, 3, 5, 7, 9}},
    {"NOT Aktivni", sql, false, false, {2, 6, 8}},
    {"Nazev IS NULL", sql, false, false, {6}},
    {"Kod is not null", simple, false, false, {1, 2, 3, 4, 5, 7, 8, 9}},
    {"Upper(Kod) = 'AB1'", sql, false, false, {1, 8}},
    {"Upper(Nazev) LIKE 'ČER%'", sql, false, false, {3, 4}},
    {"(Pocet > 5 or Aktivni = true) and not (Nazev = 'čerpadlo')",
     simple,
     false,
     false,
     {1, 2, 5, 7, 9}},
    {"Nazev < 'M'", sql, false, false, {1, 2, 3, 4, 8, 9}},
    {"Nazev > 'Hz'", sql, false, false, {1, 2, 5, 7, 8, 9}},
    {"Pocet LIKE '1%'", sql, false, false, {4, 9}},
    {"Datum = CURRENT_DATE", sql, false, false, {6}},
    // Conditions every backend and the evaluator run alike, or none does.
    {"'a' = 'a'", sql, false, false, {}, refused},
    {"1 = 1", simple, false, false, {}, refused},
    {"CURRENT_DATE = DATE'2024-03-19'", sql, false, false, {}, refused},
    {"Pocet = 3000000000", sql, false, false, {}, refused},
    {"Pocet > -2147483649", sql, false, false, {}, refused},
    {"Pocet < 2147483647", sql, false, false, {1, 2, 4, 5, 6, 7, 8, 9}},
    {"Upper(Nazev) = Nazev", sql, false, false, {}, refused},
    {"Nazev = Lower(Nazev)", sql, false, false, {}, refused},
    {"Nazev = Upper(Kod)", sql, false, false, {}, refused},
    {"Upper(Kod) = Kod", simple, true, false, {}, refused},
    {"Upper(Kod) = Kod", sql, false, false, {1, 4, 5}},
    {"Kod = Upper(Kod)", sql, false, false, {1, 4, 5}},
    {"Upper(Nazev) = 'LIS 5'", sql, false, false, {1}},
    {"Nazev = 'Lis\0 5'"sv, sql, false, false, {}, refused},
    {"Nazev LIKE 'Lis\0%'"sv, sql, false, false, {}, refused},
    {"Upper('\0') = Nazev"sv, sql, false, false, {}, refused},
};

struct BarCase
{
    const char *field;
    std::string_view typed;
    bool caseInsensitive;
    std::set<int> expected;
    bool refused = false;
};

const BarCase barCases[] = {
    {"Nazev", "lis", true, {8}},
    {"Nazev", "lis*", true, {1, 2, 8}},
    {"Nazev", "<>lis*", true, {3, 4, 5, 6, 7, 9}},
    {"Nazev", "Šroubovák O'Neil", true, {5}},
    {"Kod", "=ab1", true, {1, 8}},
    {"Kod", "=ab1", false, {8}},
    {"Kod", "ab1", false, {8}},
    {"Kod", "<>ab1", true, {2, 3, 4, 5, 6, 7, 9}},
    {"Kod", ">=''", true, {1, 2, 3, 4, 5, 7, 8, 9}},
    {"Kod", "<>\"\"", true, {1, 2, 3, 4, 5, 7, 8, 9}},
    {"Kod", "x%1", true, {5, 7}},
    {"Kod", "x?1", false, {7}},
    {"Kod", "<c", false, {1, 2, 6, 8}},
    {"Pocet", ">5", true, {2, 4}},
    {"Pocet", "<5", true, {1, 3, 6, 7, 9}},
    {"Pocet", "<>5", true, {1, 2, 3, 4, 6, 7, 9}},
    {"Pocet", "5", true, {5, 8}},
    {"Cena", "<=2.5", true, {3, 4, 6, 9}},
    {"Datum", "TODAY", true, {6}},
    {"Kdy", "today", true, {5}},
    {"Datum", "1.2.2024-29.2.2024", true, {1, 2, 8, 9}},
    {"Datum", "1.2.2024", true, {1}},
    {"Datum", ">=1.3.2024", true, {3, 6, 7}},
    {"Kdy", "1.2.2024 - 29.2.2024", true, {1, 2, 8, 9}},
    {"Aktivni", "1", true, {1, 3, 5, 7, 9}},
    {"Aktivni", "False", true, {2, 6, 8}},
    {"Pocet", ">=3000000000", true, {}, refused},
    {"Pocet", "2147483647", true, {}},
    {"Nazev", "Lis\0 5"sv, false, {}, refused},
    {"Nazev", "Lis\0*"sv, true, {}, refused},
};

class FilterAcceptanceTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(
            u"CREATE TABLE fx (id INTEGER, nazev VARCHAR(40), kod VARCHAR(10), pocet INTEGER, "
            u"cena BIGINT, vaha DOUBLE PRECISION, aktivni BOOLEAN, datum DATE, kdy TIMESTAMP)"_s);
        for (const QVariantList &row : rows())
            db().exec(u"INSERT INTO fx VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s, row);
        QSqlQuery query =
            db().exec(u"SELECT nazev, kod, pocet, cena, vaha, aktivni, datum, kdy, id FROM fx"_s);
        while (query.next()) {
            QVariantList stored;
            for (int i = 0; i < 9; ++i)
                stored.append(query.value(i));
            m_stored.push_back(stored);
        }
    }

    std::set<int> sqlRows(const Filter &filter)
    {
        const core::filter::SqlCondition condition =
            core::filter::SqlEmitter(db().dialect(), m_clock).emit(filter);
        QString select = u"SELECT id FROM fx"_s;
        if (!condition.sql.isEmpty())
            select += u" WHERE "_s + condition.sql;
        std::set<int> ids;
        QSqlQuery query = db().exec(select, condition.values);
        while (query.next())
            ids.insert(query.value(0).toInt());
        return ids;
    }

    // Over the values as the backend returns them.
    std::set<int> memoryRows(const Filter &filter)
    {
        const core::filter::MemEvaluator evaluator(filter, m_clock);
        std::set<int> ids;
        for (const QVariantList &row : m_stored)
            if (evaluator.matches([&](const FieldInfo &field) { return row.at(field.index); }))
                ids.insert(row.at(8).toInt());
        return ids;
    }

    void expectRows(const Filter &filter, const std::set<int> &expected)
    {
        EXPECT_EQ(sqlRows(filter), expected)
            << "SQL: "
            << core::filter::SqlEmitter(db().dialect(), m_clock).emit(filter).sql.toStdString();
        EXPECT_EQ(memoryRows(filter), expected) << "in memory";
    }

    core::FixedClock m_clock{now};
    std::vector<QVariantList> m_stored;
};

TEST_P(FilterAcceptanceTest, FilterTextsSelectTheSameRowsInSqlAndInMemory)
{
    for (const TextCase &c : textCases) {
        SCOPED_TRACE(std::string(c.text));
        const FilterOptions options{c.syntax, c.caseInsensitive, c.noPartialCompare};
        if (c.refused)
            EXPECT_THROW(Filter::parse(fromUtf8(c.text), fields(), options),
                         core::filter::FilterError);
        else
            expectRows(Filter::parse(fromUtf8(c.text), fields(), options), c.expected);
    }
}

TEST_P(FilterAcceptanceTest, FilterBarConditionsSelectTheSameRowsInSqlAndInMemory)
{
    for (const BarCase &c : barCases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::string(c.typed));
        const FieldInfo &field = *fields().find(QString::fromUtf8(c.field));
        const auto condition = [&] {
            return FilterBarConditions::condition(field, fromUtf8(c.typed),
                                                  {c.caseInsensitive, false});
        };
        if (c.refused)
            EXPECT_THROW(condition(), core::filter::FilterError);
        else
            expectRows(Filter(condition()), c.expected);
    }
}

TEST_P(FilterAcceptanceTest, BarConditionsOfTwoColumnsAndTheFormFilterAllHold)
{
    const Filter bar = FilterBarConditions::expression(
        {{*fields().find(u"Nazev"_s), u"lis*"_s}, {*fields().find(u"Pocet"_s), u"<5"_s}}, {});
    expectRows(bar, {1});
    const Filter form = Filter::parse(u"Aktivni = false"_s, fields());
    expectRows(Filter::allOf({bar, form}), {});
    expectRows(
        Filter::allOf(
            {FilterBarConditions::expression({{*fields().find(u"Nazev"_s), u"lis*"_s}}, {}), form}),
        {2, 8});
}

TEST_P(FilterAcceptanceTest, TodayMacrosSelectDaysRelativeToTheClock)
{
    const QString text = core::filter::TodayMacros::resolve(
        u"Datum >= '(TODAY-7)' and Datum <= '(today)'"_s, m_clock.today());
    expectRows(Filter::parse(text, fields()), {6, 7});
    m_clock.set(now.addDays(-7));
    const QString weekAgo =
        core::filter::TodayMacros::resolve(u"Datum = '(Today)'"_s, m_clock.today());
    expectRows(Filter::parse(weekAgo, fields()), {7});
}

TEST_P(FilterAcceptanceTest, ValuesNeverBecomeSql)
{
    const Filter filter =
        Filter::parse(u"Nazev = ''' OR 1=1 --' or Kod = 'a'')--'"_s, fields(), {Syntax::SqlWhere});
    const auto condition = core::filter::SqlEmitter(db().dialect(), m_clock).emit(filter);
    EXPECT_FALSE(condition.sql.contains(u"1=1"_s));
    EXPECT_EQ(condition.values, (QVariantList{u"' OR 1=1 --"_s, u"a')--"_s}));
    expectRows(filter, {});
}

VELMARIS_INSTANTIATE_BACKENDS(FilterAcceptanceTest);

} // namespace
