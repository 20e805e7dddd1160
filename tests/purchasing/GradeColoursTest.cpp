/*
 * Checks the lookup and text rules around partners: which colour an average grade gets, how a
 * typed filter joins the active-partners condition, how names are tidied and which links are
 * built. Literal values go into one class per test and the answers are compared, without a
 * database or a window. AresPages gets its settings already filled and answers an empty URL where
 * it has nothing to open.
 */
#include "purchasing/partners/AresPages.h"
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
    // Rules are tried in order: 1.5 meets "<" 2.0 and is red, 2.0 fails that and falls to "<="
    // 3.0, so it is yellow, and 3.5 meets neither. 4.5 stays without a colour although it is above
    // 4.0, so a ">" rule colours nothing. 0.0 counts as no grade, not as one below 2.0.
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
    // The parentheses matter because "and" binds tighter than "or": without them the active
    // condition would limit only Zlín and inactive partners of Brno would show.
    EXPECT_EQ(PartnerListFilter::joined(u"Mesto = 'Brno' or Mesto = 'Zlín'"_s),
              u"(Mesto = 'Brno' or Mesto = 'Zlín') and (JeNeaktivni=false)"_s);
}

TEST(NameWhitespaceFixTest, NamesLoseOuterBlanksAndEveryLineBreak)
{
    using purchasing::partners::NameWhitespaceFix;
    EXPECT_EQ(NameWhitespaceFix::cleaned(u"Alfa  "_s), u"Alfa"_s);
    // A line break is dropped, not turned into a blank; the one blank left is the one that stood
    // before "s.r.o.".
    EXPECT_EQ(NameWhitespaceFix::cleaned(u"\r\nBeta\r\n s.r.o."_s), u"Beta s.r.o."_s);
    EXPECT_EQ(NameWhitespaceFix::cleaned(u"Gama a.s."_s), u"Gama a.s."_s);
}

} // namespace

namespace {

using purchasing::partners::AresPages;
using purchasing::partners::AresSettings;

TEST(AresPagesTest, PagesTakeTheirValueEncodedAndNeedOneWhereThePageDoes)
{
    AresSettings settings;
    // This base ends in a slash and the next one does not; both must give addresses with a single
    // slash before the path.
    settings.webBase = u"https://web.test/"_s;
    settings.tradeRegisterBase = u"https://rzp.test"_s;
    settings.mapSearch = u"https://map.test/search"_s;
    const AresPages pages(settings);
    EXPECT_EQ(pages.companyRecord(u"123 45"_s).toEncoded(),
              QByteArray("https://web.test/ekonomicke-subjekty?ico=123%2045"));
    EXPECT_EQ(
        pages.tradeLicences(u"27074358"_s).toString(),
        u"https://rzp.test/verejne-udaje/cs/udaje/vyber-subjektu;ico=27074358;roleSubjektu=P"_s);
    EXPECT_TRUE(pages.tradeLicences(u" "_s).isEmpty());
    EXPECT_TRUE(pages.insolvency({}).isEmpty());
    EXPECT_TRUE(pages.vatPayer({}).isEmpty());
    EXPECT_TRUE(pages.byName({}).isEmpty());
    // A name with an ampersand stays one value.
    EXPECT_EQ(pages.byName(u"A&B"_s).toEncoded(),
              QByteArray("https://web.test/ekonomicke-subjekty?obchodniJmeno=A%26B"));
    EXPECT_EQ(pages.map(u"Dlouhá 5"_s, u"Praha"_s).toEncoded(),
              QByteArray("https://map.test/search?q=Dlouh%C3%A1%205%2CPraha"));
    EXPECT_TRUE(pages.map({}, {}).isEmpty());
}

TEST(AresPagesTest, WebAddressesOpenOnlyAsHttpAndMailGoesToSupportWithoutOne)
{
    AresSettings settings;
    settings.productWeb = u"https://product.test"_s;
    settings.supportMail = u"help@product.test"_s;
    const AresPages pages(settings);
    // An address without a scheme gets https, an existing http is kept and an empty one falls back
    // to the product's web. Other schemes give an empty URL.
    EXPECT_EQ(pages.web(u"www.firma.cz"_s).toString(), u"https://www.firma.cz"_s);
    EXPECT_EQ(pages.web(u"http://firma.cz/a"_s).toString(), u"http://firma.cz/a"_s);
    EXPECT_EQ(pages.web({}).toString(), u"https://product.test"_s);
    EXPECT_TRUE(pages.web(u"file:///etc/passwd"_s).isEmpty());
    EXPECT_TRUE(pages.web(u"javascript://alert(1)"_s).isEmpty());
    EXPECT_EQ(pages.mail({}).toString(), u"mailto:help@product.test"_s);
    EXPECT_EQ(pages.mail(u"obchod@firma.cz"_s).toString(), u"mailto:obchod@firma.cz"_s);
}

} // namespace
