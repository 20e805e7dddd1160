#include "stock/catalogue/MaterialCodeFormula.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::catalogue::MaterialCodeFormula;

namespace {

MaterialCodeFormula formula(int p1, int p2, int pn)
{
    MaterialCodeFormula f;
    f.withText1 = f.withText2 = f.withNumber = true;
    f.position1 = p1;
    f.position2 = p2;
    f.positionNumber = pn;
    return f;
}

TEST(MaterialCodeFormulaTest, PartsJoinInTheirPositionsAndEmptyPartsKeepTheirSeparators)
{
    MaterialCodeFormula nd = formula(1, 3, 2);
    nd.text1 = u"ND"_s;
    nd.withText2 = false;
    nd.digits = 4;
    nd.separator1 = u"-"_s;
    nd.separator2 = u"/"_s;
    EXPECT_EQ(nd.code(7, QDate(2024, 3, 1)), u"ND-0007/"_s);
    EXPECT_EQ(nd.displayText(), u"ND-nnnn/"_s);

    MaterialCodeFormula dated = formula(2, 1, 3);
    dated.text1 = u"A"_s;
    dated.text2 = u"B"_s;
    dated.withYearMonth = true;
    dated.digits = 3;
    dated.separator1 = u"."_s;
    dated.separator2 = u"-"_s;
    EXPECT_EQ(dated.code(12, QDate(2024, 3, 15)), u"B2403.A-012"_s);
    EXPECT_EQ(dated.displayText(), u"BYYMM.A-nnn"_s);

    MaterialCodeFormula wide = formula(1, 2, 3);
    wide.digits = 2;
    EXPECT_EQ(wide.code(123, QDate(2024, 3, 1)), u"123"_s) << "a longer number is not cut";
}

TEST(MaterialCodeFormulaTest, PositionsThatAreNoOrderGiveNoCodeAndEqualOnesAreRefused)
{
    struct Case
    {
        int p1, p2, pn;
        bool coded;
        bool refused;
    };
    for (const Case c :
         {Case{1, 1, 3, false, true}, Case{0, 2, 3, false, false}, Case{3, 2, 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.p1 << c.p2 << c.pn);
        MaterialCodeFormula f = formula(c.p1, c.p2, c.pn);
        f.text1 = u"X"_s;
        EXPECT_EQ(!f.code(1, QDate(2024, 1, 1)).isEmpty(), c.coded);
        EXPECT_EQ(f.refusal() == u"Stejná pořadí. Nelze uložit!"_s, c.refused);
    }
    MaterialCodeFormula longer = formula(1, 2, 3);
    longer.text1 = QString(16, u'A');
    longer.text2 = QString(16, u'B');
    longer.withYearMonth = true; // 16 + 16 + 4 + 5 = 41
    EXPECT_TRUE(longer.refusal().startsWith(u"Vzorec je na více jak 40 míst!"_s));
    longer.withYearMonth = false;
    EXPECT_TRUE(longer.refusal().isEmpty());
}

} // namespace
