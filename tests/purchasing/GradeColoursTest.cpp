#include "purchasing/partners/GradeColours.h"
#include "purchasing/partners/NameWhitespaceFix.h"
#include "purchasing/partners/PartnerListFilter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using purchasing::partners::GradeColours;

namespace {

constexpr qint32 red = 0x0000FF;
constexpr qint32 yellow = 0x00FFFF;

TEST(GradeColoursTest, TheFirstRuleThatHoldsColoursTheAverage)
{
    const GradeColours colours({{u"<"_s, 2.0, red}, {u"<="_s, 3.0, yellow}, {u">"_s, 4.0, 7}});
    const struct
    {
        std::optional<double> average;
        std::optional<qint32> colour;
    } cases[] = {{1.5, red},          {2.0, yellow},
                 {2.5, yellow},       {3.0, yellow},
                 {3.5, std::nullopt}, {4.5, std::nullopt},
                 {0.0, std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.average ? *c.average : -1.0);
        EXPECT_EQ(colours.colourOf(c.average), c.colour);
    }
}

TEST(GradeColoursTest, AnEqualityRuleHoldsOnlyForItsGrade)
{
    const GradeColours colours({{u"="_s, 1.0, red}});
    EXPECT_EQ(colours.colourOf(1.0), red);
    EXPECT_EQ(colours.colourOf(1.01), std::nullopt);
}

TEST(PartnerListFilterTest, AUserFilterJoinsTheActivePartnersCondition)
{
    using purchasing::partners::PartnerListFilter;
    EXPECT_EQ(PartnerListFilter::joined({}), u"JeNeaktivni=false"_s);
    EXPECT_EQ(PartnerListFilter::joined(u"  "_s), u"JeNeaktivni=false"_s);
    EXPECT_EQ(PartnerListFilter::joined(u"Mesto = 'Brno' or Mesto = 'Zlín'"_s),
              u"(Mesto = 'Brno' or Mesto = 'Zlín') and (JeNeaktivni=false)"_s);
}

TEST(NameWhitespaceFixTest, NamesLoseOuterBlanksAndEveryLineBreak)
{
    using purchasing::partners::NameWhitespaceFix;
    EXPECT_EQ(NameWhitespaceFix::cleaned(u"Alfa  "_s), u"Alfa"_s);
    EXPECT_EQ(NameWhitespaceFix::cleaned(u"\r\nBeta\r\n s.r.o."_s), u"Beta s.r.o."_s);
    EXPECT_EQ(NameWhitespaceFix::cleaned(u"Gama a.s."_s), u"Gama a.s."_s);
}

} // namespace
