#include "RealTablesTest.h"

#include "core/schema/upgrade/OneOffUpgrade.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/schema/upgrade/TextReplacements.h"

using namespace core::schema;
using namespace Qt::StringLiterals;

namespace {

TEST(TextReplacementsTest, LongerTokensGoFirstAndCaseIsIgnored)
{
    const std::vector<std::pair<QString, QString>> tokens{{u"Stupňovitá"_s, u"Stupnovita"_s},
                                                          {u"Nestupňovitá"_s, u"Nestupnovita"_s},
                                                          {u"po opravě"_s, u"Po oprave"_s}};
    EXPECT_EQ(replaceTokens(u"[TypUdr] = 'Nestupňovitá' or [TypUdr] = 'STUPŇOVITÁ'"_s, tokens),
              u"[TypUdr] = 'Nestupnovita' or [TypUdr] = 'Stupnovita'"_s);
    EXPECT_EQ(replaceTokens(u"[Stav] = 'Po opravě'"_s, tokens), u"[Stav] = 'Po oprave'"_s);
}

class OneOffUpgradeTest : public RealTablesTest
{
protected:
    void SetUp() override
    {
        RealTablesTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Stroje"_s, u"Plan"_s, u"Udrzby"_s, u"UdrzbyA"_s,
                      u"StupneUdrzby"_s, u"StupneUdrzbyA"_s, u"StrojeProf"_s, u"DenikDg"_s,
                      u"DenikDgDav"_s, u"PohNastr"_s, u"CisDrPnastr"_s, u"UISFiltr"_s,
                      u"StupneUdrzbyProfs"_s, u"StupneUdrzbyPrac"_s, u"UdrzbyProfs"_s,
                      u"UdrzbyPrac"_s});
        add(u"Param"_s, {});
    }
    QVariant param(const QString &field) { return ParamRow(db()).value(field); }
};

TEST_P(OneOffUpgradeTest, AnUnknownSettingIsAnErrorNotItsOwnName)
{
    EXPECT_THROW(param(u"NoSuchSetting"_s), core::db::DbError);
}

TEST_P(OneOffUpgradeTest, ValuesWithDiacriticsBecomePlain)
{
    add(u"Stroje"_s,
        {{u"EvidCislo"_s, u"L1"_s}, {u"Stav"_s, u"Po opravě"_s}, {u"TypOdectu"_s, u"Nápočtový"_s}});
    add(u"Stroje"_s, {{u"EvidCislo"_s, u"L2"_s}, {u"Stav"_s, u"po opravě"_s}});
    add(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Mazání"_s}, {u"TypUdr"_s, u"Stupňovitá"_s}});
    add(u"UISFiltr"_s, {{u"Filter"_s, u"[TypUdr] = 'Nestupňovitá' and [Stav] = 'po opravě'"_s}});

    ASSERT_TRUE(OneOffUpgrade(db(), m_log, m_prompt).start());
    EXPECT_EQ(column(u"Stroje"_s, u"Stav"_s), (QVariantList{u"Po oprave"_s, u"po opravě"_s}));
    EXPECT_EQ(column(u"Stroje"_s, u"TypOdectu"_s).value(0).toString(), u"Napocet"_s);
    EXPECT_EQ(column(u"StupneUdrzby"_s, u"TypUdr"_s).value(0).toString(), u"Stupnovita"_s);
    EXPECT_EQ(column(u"UISFiltr"_s, u"Filter"_s).value(0).toString(),
              u"[TypUdr] = 'Nestupnovita' and [Stav] = 'Po oprave'"_s);
    EXPECT_TRUE(column(u"UISFiltr"_s, u"Podminka"_s).value(0).isNull());
    EXPECT_TRUE(param(u"JazMutUpg"_s).toBool());
}

TEST_P(OneOffUpgradeTest, FailedConversionChangesNothing)
{
    add(u"Stroje"_s, {{u"EvidCislo"_s, u"L1"_s}, {u"Stav"_s, u"Výroba"_s}});
    db().exec(u"DROP TABLE UISFiltr"_s);
    EXPECT_FALSE(OneOffUpgrade(db(), m_log, m_prompt).start());
    EXPECT_EQ(m_prompt.lastText(), u"Error merge. Try again or call servis!"_s);
    EXPECT_EQ(column(u"Stroje"_s, u"Stav"_s).value(0).toString(), u"Výroba"_s);
    EXPECT_FALSE(param(u"JazMutUpg"_s).toBool());
}

TEST_P(OneOffUpgradeTest, HoursBecomeMinutesWhileTheyFit)
{
    add(u"StupneUdrzby"_s,
        {{u"Nazev"_s, u"Dlouhá"_s}, {u"ImplHodin"_s, 1092.25}, {u"Prostoj"_s, 0.5}});
    add(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Krátká"_s}, {u"ImplHodin"_s, 1092.24}});
    add(u"StupneUdrzbyProfs"_s,
        {{u"IDprof"_s, u"Krátká"_s}, {u"KodProfs"_s, u"ELE"_s}, {u"Hodiny"_s, 0.125}});
    add(u"StupneUdrzbyPrac"_s,
        {{u"IDprof"_s, u"Krátká"_s}, {u"KodProfs"_s, u"ELE"_s}, {u"Hodiny"_s, 2.0}});
    add(u"Udrzby"_s,
        {{u"EvidCisloStroje"_s, u"L12"_s},
         {u"DruhUdrzby"_s, u"Krátká"_s},
         {u"ProfPC"_s, 1},
         {u"Trvani"_s, 1.5},
         {u"Prostoj"_s, 0.0}});
    add(u"UdrzbyProfs"_s,
        {{u"IDstroje"_s, u"L12"_s},
         {u"IDprof"_s, u"Krátká"_s},
         {u"ProfPC"_s, 1},
         {u"KodProfs"_s, u"ELE"_s},
         {u"Hodiny"_s, 0.75}});
    add(u"UdrzbyPrac"_s,
        {{u"IDstroje"_s, u"L12"_s},
         {u"IDprof"_s, u"Krátká"_s},
         {u"ProfPC"_s, 1},
         {u"KodProfs"_s, u"ELE"_s},
         {u"Hodiny"_s, 0.25}});
    add(u"UdrzbyPrac"_s,
        {{u"IDstroje"_s, u"L12"_s},
         {u"IDprof"_s, u"Krátká"_s},
         {u"ProfPC"_s, 1},
         {u"KodProfs"_s, u"ELE"_s},
         {u"OsobniCislo"_s, 2},
         {u"Hodiny"_s, 0.375}});

    OneOffUpgrade(db(), m_log, m_prompt).start2();
    EXPECT_TRUE(column(u"StupneUdrzby"_s, u"TrvaniMin"_s).value(0).isNull());
    EXPECT_EQ(column(u"StupneUdrzby"_s, u"TrvaniMin"_s).value(1).toInt(), 65534);
    EXPECT_EQ(column(u"StupneUdrzby"_s, u"ProstojMin"_s).value(0).toInt(), 30);
    EXPECT_EQ(column(u"StupneUdrzbyProfs"_s, u"Minuty"_s).value(0).toInt(), 8); // 7.5 to even
    EXPECT_EQ(column(u"StupneUdrzbyPrac"_s, u"Minuty"_s).value(0).toInt(), 120);
    EXPECT_EQ(column(u"Udrzby"_s, u"TrvaniMin"_s).value(0).toInt(), 90);
    EXPECT_EQ(column(u"UdrzbyProfs"_s, u"Minuty"_s).value(0).toInt(), 45);
    EXPECT_EQ(column(u"UdrzbyPrac"_s, u"Minuty"_s).value(0).toInt(), 15);
    EXPECT_EQ(column(u"UdrzbyPrac"_s, u"Minuty"_s).value(1).toInt(), 22); // 22.5 to even
    EXPECT_EQ(m_log.lines(), (QStringList{u"Druh údržby : Dlouhá - Trvani > 1092,25!!!"_s}));
    EXPECT_TRUE(param(u"JazMutUpg2"_s).toBool());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(OneOffUpgradeTest);
