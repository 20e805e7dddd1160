/*
 * Checks the rules that hold for rows of StupneUdrzby: how a default kind gets its name and
 * values, how the short description is filled, when a description is too big to print, how two
 * diagnostic kinds are linked, and which kinds a picker offers. The tests insert their kinds
 * first, then open the shared cursors and call one helper on the current row. Results are read
 * from the cursor, from the table or from the texts the prompt collected, so both an unposted edit
 * and the stored value can be checked.
 */
#include "KindFixture.h"

#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "maintenance/kinds/DefaultKinds.h"
#include "maintenance/kinds/KindDescription.h"
#include "maintenance/kinds/KindPickerScope.h"
#include "maintenance/kinds/LinkedKinds.h"

using namespace core::modules;
using namespace maintenance::kinds;
using namespace Qt::StringLiterals;

namespace {

// M1 is the one machine here. The default names expected below start with LIS, its Zkratka.
class KindRulesOfTheRegisterTest : public kindstest::KindTest
{
protected:
    void SetUp() override
    {
        KindTest::SetUp();
        // A skip in the base SetUp leaves just that function, so it has to be asked for here
        // before a row is inserted.
        if (IsSkipped())
            return;
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"Zkratka"_s, u"LIS"_s}});
    }

    // Hides the base helper to give it defaults: a call with a name alone makes a repair kind
    // under KAL.
    void addKind(const QString &name, const QString &type = u"Oprava"_s,
                 const QString &control = u"KAL"_s, const QVariantMap &more = {})
    {
        KindTest::addKind(name, type, control, more);
    }

    // To be called after the rows are inserted. The default name needs both cursors: the machine
    // for the prefix and the kinds for the numbers already taken.
    void openMachineAndKinds()
    {
        dm->fftStroje.open();
        dm->fftStupneUdrzby.open();
    }

    int storedKinds() { return scalar(u"SELECT COUNT(*) FROM StupneUdrzby"_s).toInt(); }
};

TEST_P(KindRulesOfTheRegisterTest, DefaultRepairTakesTheFirstFreeNumberOfTheMachine)
{
    struct Case
    {
        QStringList existing;
        QString expected;
    };
    // The first gap counts, not the highest number plus one: with LISR02 and LISE01 present the
    // result is LISR01, as LISE names belong to another numbering. After nine taken names the
    // two-digit number goes on to 10.
    const Case cases[] = {
        {{}, u"LISR01"_s},
        {{u"LISR01"_s, u"LISR02"_s}, u"LISR03"_s},
        {{u"LISR01"_s, u"LISR02"_s, u"LISR03"_s, u"LISR04"_s, u"LISR05"_s, u"LISR06"_s, u"LISR07"_s,
          u"LISR08"_s, u"LISR09"_s},
         u"LISR10"_s},
        {{u"LISR02"_s, u"LISE01"_s}, u"LISR01"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The cases share one table, so it is emptied here. The cursor is closed at the end of the
        // round, so that the next open reads the new rows.
        db().exec(u"DELETE FROM StupneUdrzby"_s);
        for (const QString &name : c.existing)
            addKind(name);
        openMachineAndKinds();
        ASSERT_TRUE(DefaultKinds(*dm).add(DefaultKinds::Kind::Repair));
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), c.expected);
        EXPECT_EQ(
            scalar(u"SELECT TypUdr FROM StupneUdrzby WHERE Nazev = ?"_s, {c.expected}).toString(),
            u"Oprava"_s);
        EXPECT_EQ(
            scalar(u"SELECT Interval FROM StupneUdrzby WHERE Nazev = ?"_s, {c.expected}).toInt(),
            0);
        kinds().close();
    }
}

TEST_P(KindRulesOfTheRegisterTest, DefaultNonSteppedKindHasIntervalOne)
{
    // Non-stepped kinds are numbered under LISE, so with LISE01 taken the next one is LISE02.
    addKind(u"LISE01"_s, u"Nestupnovita"_s);
    openMachineAndKinds();
    ASSERT_TRUE(DefaultKinds(*dm).add(DefaultKinds::Kind::NonStepped));
    EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"LISE02"_s);
    EXPECT_EQ(scalar(u"SELECT TypUdr FROM StupneUdrzby WHERE Nazev = 'LISE02'"_s).toString(),
              u"Nestupnovita"_s);
    EXPECT_EQ(scalar(u"SELECT Interval FROM StupneUdrzby WHERE Nazev = 'LISE02'"_s).toInt(), 1);
}

TEST_P(KindRulesOfTheRegisterTest, NoDefaultRepairWhenAllNinetyNineAreTaken)
{
    // Pads the number to two digits, giving LISR01 to LISR99, which uses up the range.
    for (int n = 1; n <= 99; ++n)
        addKind(u"LISR%1"_s.arg(n, 2, 10, QChar(u'0')));
    openMachineAndKinds();
    EXPECT_FALSE(DefaultKinds(*dm).add(DefaultKinds::Kind::Repair));
    // A refusal must neither store a row nor leave the cursor in the middle of an append.
    EXPECT_EQ(storedKinds(), 99);
    EXPECT_FALSE(kinds().isEditing());
}

TEST_P(KindRulesOfTheRegisterTest, ShortDescriptionComesFromTheFirstLineWhenEmpty)
{
    const QString longLine(50, u'x');
    struct Case
    {
        QString plainText;
        QString expected;
    };
    // The first line ends at a line feed, at a carriage return with line feed (neither is kept) or
    // at Qt's paragraph separator. A line of 50 characters is cut to 40, and an empty text stays
    // empty.
    const Case cases[] = {
        {u"Mazání ložisek\nvšech os"_s, u"Mazání ložisek"_s},
        {u"Kontrola\r\nřemenů"_s, u"Kontrola"_s},
        {u"První odstavec"_s + QChar(QChar::ParagraphSeparator) + u"druhý"_s, u"První odstavec"_s},
        {longLine, QString(40, u'x')},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KindDescription::popis40(c.plainText), c.expected);

    addKind(u"Mazani"_s, u"Nestupnovita"_s);
    // This kind already has a short description, which the new text must not replace.
    addKind(u"Cisteni"_s, u"Nestupnovita"_s, u"KAL"_s, {{u"Popis40"_s, u"Vlastní"_s}});
    kinds().open();
    for (const QString &kind : {u"Mazani"_s, u"Cisteni"_s}) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {kind}));
        kinds().edit();
        // The row has to be in edit state here: the short text goes into the open row, and the
        // post below stores it.
        KindDescription::afterEditing(kinds(), u"Promazat vodítka\ndenně"_s, prompt);
        kinds().post();
    }
    EXPECT_EQ(scalar(u"SELECT Popis40 FROM StupneUdrzby WHERE Nazev = 'Mazani'"_s).toString(),
              u"Promazat vodítka"_s);
    EXPECT_EQ(scalar(u"SELECT Popis40 FROM StupneUdrzby WHERE Nazev = 'Cisteni'"_s).toString(),
              u"Vlastní"_s);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(KindRulesOfTheRegisterTest, DescriptionAboveThePrintLimitIsWarnedAbout)
{
    addKind(u"Mazani"_s, u"Nestupnovita"_s);
    kinds().open();
    kinds().edit();
    // Exactly at the limit, with one byte per letter, there is no warning yet. The size is taken
    // from the Popis field, not from the one-letter text passed along.
    kinds()[u"Popis"_s] = QString(KindDescription::printLimit, u'a');
    KindDescription::afterEditing(kinds(), u"a"_s, prompt);
    EXPECT_TRUE(prompt.texts().isEmpty());
    // The size counts bytes, not letters: č takes two bytes in UTF-8, so 100000 / 2 + 1 = 50001
    // letters make 100002 bytes.
    kinds()[u"Popis"_s] = QString(KindDescription::printLimit / 2 + 1, u'č');
    KindDescription::afterEditing(kinds(), u"č"_s, prompt);
    EXPECT_EQ(prompt.lastText(),
              u"POZOR, aktuální velikost popisu údržby [Mazani] = 100002 B je větší než "
              "max.akceptovatelná (100.000 B) pro tisk!"_s);
    kinds().cancel();
}

TEST_P(KindRulesOfTheRegisterTest, LinkedDiagnosticKindIsCheckedAgainstItsMainKind)
{
    addKind(u"Vibrace"_s, u"Stupnovita"_s, u"DG"_s, {{u"PeriodaDg"_s, 100}, {u"TolerDg"_s, 10}});
    addKind(u"Vibrace P1"_s, u"Stupnovita"_s, u"DGP"_s,
            {{u"PeriodaDg"_s, 100}, {u"TolerDg"_s, 10}, {u"SpojenyDruhUdrzby"_s, u"Vibrace"_s}});
    addKind(u"Vibrace P2"_s, u"Stupnovita"_s, u"DGP"_s, {{u"PeriodaDg"_s, 100}, {u"TolerDg"_s, 5}});
    // The quotes in this name check that the lookup of a linked kind copes with them.
    addKind(u"Teplota 'x'"_s, u"Stupnovita"_s, u"DG"_s, {{u"PeriodaDg"_s, 200}, {u"TolerDg"_s, 5}});
    EXPECT_EQ(LinkedKinds::partnerControl(u"DG"_s), u"DGP"_s);
    EXPECT_EQ(LinkedKinds::partnerControl(u"DGP"_s), u"DG"_s);
    EXPECT_EQ(LinkedKinds::partnerControl(u"KAL"_s), QString());

    LinkedKinds links(dm->context().connection, prompt);
    kinds().open();
    ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Vibrace P2"_s}));
    kinds().edit();
    kinds()[u"SpojenyDruhUdrzby"_s] = u"Vibrace"_s;
    // Vibrace P1 already holds Vibrace, so the link is emptied. The tolerances differ as well (5
    // against 10), but a taken partner is the one thing reported.
    links.check(kinds(), u"Vibrace"_s);
    EXPECT_EQ(prompt.texts(), QStringList{u"Vibrace už je spojený s druhem Vibrace P1"_s});
    EXPECT_TRUE(kinds()[u"SpojenyDruhUdrzby"_s].isNull());

    prompt.clear();
    kinds()[u"SpojenyDruhUdrzby"_s] = u"Teplota 'x'"_s;
    // The periods differ (100 against 200) while both tolerances are 5, hence one message. A
    // difference is just a warning, and the link stays.
    links.check(kinds(), u"Teplota 'x'"_s);
    EXPECT_EQ(prompt.texts(), (QStringList{u"Rozdílná PeriodaDg!"_s}));
    EXPECT_EQ(kinds()[u"SpojenyDruhUdrzby"_s].asString(), u"Teplota 'x'"_s);
    kinds().cancel();

    prompt.clear();
    ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Vibrace P1"_s}));
    kinds().edit();
    // The row that holds the link is the one being checked, so it does not count as taken by
    // another kind.
    links.check(kinds(), u"Vibrace"_s);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(kinds()[u"SpojenyDruhUdrzby"_s].asString(), u"Vibrace"_s);
    kinds().cancel();
}

TEST_P(KindRulesOfTheRegisterTest, PickerOffersItsRangeAndSetsTheKindsBackWhenClosed)
{
    addKind(u"Stupen A"_s, u"Stupnovita"_s, u"KAL"_s);
    addKind(u"Stupen B"_s, u"Stupnovita"_s, u"KAL"_s);
    addKind(u"Stupen DG"_s, u"Stupnovita"_s, u"DG"_s);
    addKind(u"Oprava X"_s);
    kinds().open();
    {
        core::requests::KindPickerRequest request;
        request.type = u"Stupnovita"_s;
        request.control = u"KAL"_s;
        request.current = u"Stupen B"_s;
        request.newType = u"Stupnovita"_s;
        // The scope narrows the cursor while it lives and restores it in its destructor, so the
        // inner braces must close before the restored state is checked.
        const KindPickerScope scope(*dm, request);
        EXPECT_EQ(kinds().recordCount(), 2);
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Stupen B"_s);
        EXPECT_EQ(dm->NovyTypUdr, u"Stupnovita"_s);
    }
    EXPECT_EQ(kinds().recordCount(), 4);
    EXPECT_EQ(kinds().indexName(), u"byNazevAsc"_s);
    EXPECT_TRUE(dm->NovyTypUdr.isEmpty());
    {
        core::requests::KindPickerRequest request;
        request.filter = u"TypUdr = 'Oprava'"_s;
        // No kind has this name, so the cursor has to end up on a row that the filter lets
        // through.
        request.current = u"Neni"_s;
        const KindPickerScope scope(*dm, request);
        EXPECT_EQ(kinds().recordCount(), 1);
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Oprava X"_s);
    }
    EXPECT_EQ(kinds().recordCount(), 4);
    EXPECT_FALSE(kinds().isFiltered());
}

VELMARIS_INSTANTIATE_BACKENDS(KindRulesOfTheRegisterTest);

} // namespace
