/*
 * Checks that changes made to a master row by plain SQL reach its detail rows: a delete removes
 * them and a changed key is carried over to them. SetUp creates the whole set of sample tables,
 * and each test inserts masters and details itself, then touches only the masters and looks at the
 * details. The cases cover two levels of details, keys differing in letter case, null keys, and a
 * detail table shared by two master tables.
 */
#include "SchemaTestBase.h"

#include "SampleTables.h"

using namespace core::schema;
using namespace Qt::StringLiterals;

namespace {

class CascadeTest : public SchemaTestBase
{
protected:
    void SetUp() override
    {
        SchemaTestBase::SetUp();
        if (!IsSkipped())
            createAll(sampletables::all());
    }
    // Builds one maintenance record with one material, two professions and one worker for each
    // profession, so 1, 1, 2 and 2 rows. UdrzbyPrac holds the same machine and kind under the
    // column names IDstroje and IDprof, so its link to the upper level pairs columns by position
    // in the key, not by name.
    void record(const QString &machine, const QString &kind, int pc)
    {
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s},
               {machine, kind, pc});
        insert(u"UdrzbyMat"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"KodMat"_s},
               {machine, kind, pc, u"M1"_s});
        for (const QString &profession : {u"ELE"_s, u"MECH"_s}) {
            insert(u"UdrzbyProfs"_s,
                   {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"KodProfs"_s},
                   {machine, kind, pc, profession});
            insert(u"UdrzbyPrac"_s,
                   {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"KodProfs"_s, u"OsobniCislo"_s},
                   {machine, kind, pc, profession, u"100"_s});
        }
    }
    // The kind's name is the key here, and StupneUdrzbyPrac keeps it in IDprof, so a rename has to
    // reach a column with another name.
    void kind(const QString &name)
    {
        insert(u"StupneUdrzby"_s, {u"Nazev"_s}, {name});
        insert(u"StupneUdrzbyProfs"_s, {u"Nazev"_s, u"KodProfs"_s}, {name, u"ELE"_s});
        insert(u"StupneUdrzbyPrac"_s, {u"IDprof"_s, u"KodProfs"_s, u"OsobniCislo"_s},
               {name, u"ELE"_s, u"7"_s});
    }
};

TEST_P(CascadeTest, DeletingAMaintenanceRecordDeletesItsDetailsThroughTwoLevels)
{
    record(u"L12"_s, u"Mazání"_s, 7);
    // Differs from the first record in ProfPC alone, so a cascade that compared only machine and
    // kind would delete its rows too.
    record(u"L12"_s, u"Mazání"_s, 8);
    db().exec(u"DELETE FROM Udrzby WHERE ProfPC = 7"_s);
    EXPECT_EQ(count(u"UdrzbyMat"_s, u"ProfPC = 7"_s), 0);
    EXPECT_EQ(count(u"UdrzbyProfs"_s, u"ProfPC = 7"_s), 0);
    EXPECT_EQ(count(u"UdrzbyPrac"_s, u"ProfPC = 7"_s), 0);
    // The other record keeps all of its rows.
    EXPECT_EQ(count(u"UdrzbyMat"_s), 1);
    // These are ELE and MECH of record 8.
    EXPECT_EQ(count(u"UdrzbyProfs"_s), 2);
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 2);
}

TEST_P(CascadeTest, RenamingAMaintenanceKindRenamesItsDetails)
{
    kind(u"Mazání"_s);
    kind(u"Revize"_s);
    db().exec(u"UPDATE StupneUdrzby SET Nazev = ? WHERE Nazev = ?"_s,
              {u"Mazání olejem"_s, u"Mazání"_s});
    // The whole column is compared, so it also shows that the details of Revize kept their name.
    EXPECT_EQ(column(u"StupneUdrzbyProfs"_s, u"Nazev"_s),
              (QVariantList{u"Mazání olejem"_s, u"Revize"_s}));
    EXPECT_EQ(column(u"StupneUdrzbyPrac"_s, u"IDprof"_s),
              (QVariantList{u"Mazání olejem"_s, u"Revize"_s}));
}

TEST_P(CascadeTest, KeysCompareByTheDetailIndexCollation)
{
    // The kind's rows were written in another case; the index ignores case.
    insert(u"StupneUdrzby"_s, {u"Nazev"_s}, {u"Mazani"_s});
    insert(u"StupneUdrzbyProfs"_s, {u"Nazev"_s, u"KodProfs"_s}, {u"MAZANI"_s, u"ELE"_s});
    // The master says Mazani and the detail MAZANI, yet the detail must go with it.
    db().exec(u"DELETE FROM StupneUdrzby"_s);
    EXPECT_EQ(count(u"StupneUdrzbyProfs"_s), 0);
}

TEST_P(CascadeTest, NullKeyDeletesAndRenamesNothing)
{
    // The null stands in the middle of a three-part key. Master and details agree in the other two
    // parts, but a null equals nothing, so they do not belong together.
    insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s},
           {u"L12"_s, QVariant(), 1});
    insert(u"UdrzbyMat"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s},
           {u"L12"_s, QVariant(), 1});
    insert(u"UdrzbyProfs"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s},
           {u"L12"_s, QVariant(), 1});
    db().exec(u"UPDATE Udrzby SET ProfPC = 2"_s);
    // Had the rename cascaded, this row would now have ProfPC 2.
    EXPECT_EQ(count(u"UdrzbyMat"_s, u"ProfPC = 1"_s), 1);
    db().exec(u"DELETE FROM Udrzby"_s);
    EXPECT_EQ(count(u"UdrzbyMat"_s), 1);
    EXPECT_EQ(count(u"UdrzbyProfs"_s), 1);
}

TEST_P(CascadeTest, MaterialCascadesByItsCodeNotItsName)
{
    insert(u"MatCis"_s, {u"KodMat"_s, u"NazevMat"_s}, {u"M1"_s, u"Ložisko"_s});
    // Both materials bear the same name, so a cascade that went by name would catch the part of M2
    // as well.
    insert(u"MatCis"_s, {u"KodMat"_s, u"NazevMat"_s}, {u"M2"_s, u"Ložisko"_s});
    insert(u"Soucasti"_s, {u"EvidCisloStroje"_s, u"EvidCislo"_s, u"Nazev"_s},
           {u"L12"_s, u"M1"_s, u"Ložisko"_s});
    insert(u"Soucasti"_s, {u"EvidCisloStroje"_s, u"EvidCislo"_s, u"Nazev"_s},
           {u"L12"_s, u"M2"_s, u"Ložisko"_s});

    // Code and name change in one statement; only the part with code M1 may follow, to M1A.
    db().exec(u"UPDATE MatCis SET KodMat = 'M1A', NazevMat = 'Ložisko 6204' WHERE KodMat = 'M1'"_s);
    EXPECT_EQ(column(u"Soucasti"_s, u"EvidCislo"_s), (QVariantList{u"M1A"_s, u"M2"_s}));
    db().exec(u"DELETE FROM MatCis WHERE KodMat = 'M1A'"_s);
    EXPECT_EQ(column(u"Soucasti"_s, u"EvidCislo"_s), (QVariantList{u"M2"_s}));
}

TEST_P(CascadeTest, NotificationRulesOfOneKindLeaveTheOtherKindsRecipients)
{
    insert(u"FiltrPager"_s, {u"PorFP"_s, u"Nazev"_s}, {1, u"Poruchy"_s});
    insert(u"FiltrPager"_s, {u"PorFP"_s, u"Nazev"_s}, {2, u"Havárie"_s});
    insert(u"FiltrDenikDg"_s, {u"Por"_s, u"Nazev"_s}, {1, u"Vibrace"_s});
    insert(u"SznPager"_s, {u"CisPager"_s, u"PorFP"_s}, {u"A"_s, 1});
    insert(u"SznPager"_s, {u"CisPager"_s, u"PorFP"_s}, {u"B"_s, 2});

    // Number 1 is held by both kinds: neither may take its recipients away.
    db().exec(u"DELETE FROM FiltrPager WHERE PorFP = 1"_s);
    db().exec(u"UPDATE FiltrDenikDg SET Por = 5 WHERE Por = 1"_s);
    // Recipient A survived the delete, since the other table still held number 1. That table was
    // its sole holder by the time of the update, so A moved on to 5. With both rules still present
    // the rename would have had to leave it at 1.
    EXPECT_EQ(column(u"SznPager"_s, u"PorFP"_s).value(0).toInt(), 5);
    // Number 2 belongs to one rule alone: its recipients follow it.
    db().exec(u"UPDATE FiltrPager SET PorFP = 3 WHERE PorFP = 2"_s);
    EXPECT_EQ(column(u"SznPager"_s, u"PorFP"_s).value(1).toInt(), 3);
    db().exec(u"DELETE FROM FiltrPager WHERE PorFP = 3"_s);
    // Only B, which had followed its rule from 2 to 3, is deleted; A remains with number 5.
    EXPECT_EQ(count(u"SznPager"_s), 1);
}

TEST_P(CascadeTest, SharedNumberKeepsRecipientsWhileTheOtherRuleHoldsIt)
{
    insert(u"FiltrPager"_s, {u"PorFP"_s}, {1});
    insert(u"FiltrDenikDg"_s, {u"Por"_s}, {1});
    insert(u"SznPager"_s, {u"CisPager"_s, u"PorFP"_s}, {u"A"_s, 1});
    // The tables are emptied in the opposite order to the test above, so the protection has to
    // work from either side. The recipient goes only with the last rule that holds its number.
    db().exec(u"DELETE FROM FiltrDenikDg"_s);
    EXPECT_EQ(count(u"SznPager"_s), 1);
    db().exec(u"DELETE FROM FiltrPager"_s);
    EXPECT_EQ(count(u"SznPager"_s), 0);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(CascadeTest);
