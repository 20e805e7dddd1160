/*
 * Tests which repair types TDM2 offers at levels two and three. The parent stored in a type's own
 * row gives the name shown beside it, while the link tables TypOpr1v2 and TypOpr1v2v3 decide what
 * is offered once the switch JeTypOprVazby is on. The tests set the switch, turn the cursor's
 * filter on, narrow it and read the codes that remain.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class RepairTypeRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"TypOpr1"_s, u"TypOpr2"_s, u"TypOpr3"_s, u"TypOpr1v2"_s,
                      u"TypOpr1v2v3"_s});
        insertRow(u"Param"_s, {{u"JeTypOprVazby"_s, false}});
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"M"_s}, {u"Nazev"_s, u"Mechanika"_s}});
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"E"_s}, {u"Nazev"_s, u"Elektro"_s}});
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"X"_s}, {u"Nazev"_s, u"Bez vazeb"_s}});
        // MOT has the parent E but gets no row in TypOpr1v2, which lets the tests tell a parent
        // from a link.
        for (const auto &[code, parent] :
             {std::pair{u"LOZ"_s, u"M"_s}, {u"MOT"_s, u"E"_s}, {u"KAB"_s, u"E"_s}})
            insertRow(u"TypOpr2"_s,
                      {{u"Typ2"_s, code}, {u"Nazev"_s, code.toLower()}, {u"TypOpr1"_s, parent}});
        insertRow(u"TypOpr3"_s,
                  {{u"Typ3"_s, u"VYM"_s}, {u"Nazev"_s, u"výměna"_s}, {u"TypOpr2"_s, u"LOZ"_s}});
        // There is no level two type ZRUS, so the parent of this row cannot be found.
        insertRow(u"TypOpr3"_s,
                  {{u"Typ3"_s, u"SIR"_s}, {u"Nazev"_s, u"sirotek"_s}, {u"TypOpr2"_s, u"ZRUS"_s}});
        insertRow(u"TypOpr1v2"_s, {{u"TypOpr1"_s, u"M"_s}, {u"TypOpr2"_s, u"LOZ"_s}});
        insertRow(u"TypOpr1v2"_s, {{u"TypOpr1"_s, u"E"_s}, {u"TypOpr2"_s, u"KAB"_s}});
        insertRow(u"TypOpr1v2v3"_s,
                  {{u"TypOpr1"_s, u"M"_s}, {u"TypOpr2"_s, u"LOZ"_s}, {u"TypOpr3"_s, u"VYM"_s}});
        modules->create<TDM>();
        dm2 = &modules->create<TDM2>();
    }

    // Reads the field in cursor order and leaves the cursor at its end, so a caller that needs a
    // row afterwards has to move to it first.
    static QStringList codes(core::data::TableDataset &types, const QString &field)
    {
        QStringList found;
        for (types.first(); !types.eof(); types.next())
            found.append(types[field].asString());
        return found;
    }

    TDM2 *dm2 = nullptr;
};

TEST_P(RepairTypeRulesTest, LinkedLevelTwoTypesFollowTheSwitchAndTheChosenLevelOne)
{
    struct Case
    {
        bool links;
        QString typ1;
        QStringList offered;
    };
    // With the switch off, M is offered even the types of E. With it on, E gets KAB but not the
    // unlinked MOT, and X, which has no links, gets nothing.
    const Case cases[] = {
        {false, u"M"_s, {u"KAB"_s, u"LOZ"_s, u"MOT"_s}},
        {true, u"M"_s, {u"LOZ"_s}},
        {true, u"E"_s, {u"KAB"_s}},
        {true, u"X"_s, {}},
        {true, u"M' OR '1'='1"_s, {}}, // a code is a value, never filter text
    };
    auto &level2 = dm2->fftTypOpr2;
    level2.open();
    level2.setFiltered(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typ1.toStdString());
        // Changed in the table itself while level2 stays open, so narrowLevel2 has to act on the
        // value stored at the time of the call.
        db().exec(u"UPDATE Param SET JeTypOprVazby = %1"_s.arg(c.links ? u"TRUE"_s : u"FALSE"_s));
        dm2->narrowLevel2(c.typ1);
        EXPECT_EQ(codes(level2, u"Typ2"_s), c.offered);
    }
}

TEST_P(RepairTypeRulesTest, LevelThreeOffersTheLinkedTriplesAndEveryRowNamesItsParent)
{
    db().exec(u"UPDATE Param SET JeTypOprVazby = TRUE"_s);
    auto &level3 = dm2->fftTypOpr3;
    level3.open();
    EXPECT_EQ(codes(level3, u"Typ3"_s), (QStringList{u"SIR"_s, u"VYM"_s})); // not filtered: all
    level3.first();
    EXPECT_EQ(level3[u"TypOpr2calc"_s].asString(), QString()); // parent ZRUS is missing
    level3.next();
    EXPECT_EQ(level3[u"TypOpr2calc"_s].asString(), u"loz"_s);

    level3.setFiltered(true);
    dm2->narrowLevel3(u"M"_s, u"LOZ"_s);
    EXPECT_EQ(codes(level3, u"Typ3"_s), QStringList{u"VYM"_s});
    // The one stored triple is M, LOZ, VYM, so a matching level two is not enough when level one
    // is E.
    dm2->narrowLevel3(u"E"_s, u"LOZ"_s);
    EXPECT_EQ(codes(level3, u"Typ3"_s), QStringList());

    auto &level2 = dm2->fftTypOpr2;
    level2.open();
    EXPECT_EQ(level2[u"TypOpr1calc"_s].asString(), u"Elektro"_s); // KAB under E
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(RepairTypeRulesTest);
