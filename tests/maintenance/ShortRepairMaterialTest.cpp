/*
 * Checks how material entered with a short repair is looked up, issued from a store and written to
 * the database. ShortRepairIssue::prepare asks its questions and settles the entry's store before
 * the transaction; ShortRepairSave then writes the repair, its material rows, new catalogue items
 * and the stock movement together. Results are read back with plain SQL, so the tests see stored
 * rows and not objects. The tests share the fixture's seed rows, parameters, prompt and clock, and
 * a loop over cases resets the switches it turned on.
 */
#include "StockDatabase.h"

#include "core/db/Connection.h"
#include "maintenance/shortrepair/ShortRepairIssue.h"
#include "maintenance/shortrepair/ShortRepairMaterial.h"
#include "maintenance/shortrepair/ShortRepairSave.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::services::Money;
using maintenance::shortrepair::ShortRepairEntry;
using maintenance::shortrepair::ShortRepairIssue;
using maintenance::shortrepair::ShortRepairMaterial;
using maintenance::shortrepair::ShortRepairSave;

namespace {

// The stock database with machine M1 (bearing LOZ as its part in module
// MOD-A), the repair kind OPR, the material group ND numbering "ND-0007"
// next, and the automatic issue on with issue kind V1.
class ShortRepairMaterialTest : public stocktest::StockDatabaseTest
{
protected:
    // A skip or failure in the base fixture does not end this override by itself, so the flags are
    // looked at before any table is touched. The base has to run first: Stroje and MatCis are used
    // below but not created here.
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"StupneUdrzby"_s, u"StupneUdrzbyProfs"_s, u"StupneUdrzbyPrac"_s,
                      u"StupneUdrzbyMat"_s, u"TypOpr1"_s, u"Plan"_s, u"Udrzby"_s, u"UdrzbyProfs"_s,
                      u"UdrzbyPrac"_s, u"UdrzbyMat"_s, u"PracPriplatky"_s, u"CisSkupMat"_s});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"EvidCislo"_s, u"LOZ"_s},
                   {u"Nazev"_s, u"Ložisko"_s},
                   {u"KodModul"_s, u"MOD-A"_s},
                   {u"SkMod"_s, u"SK1"_s}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"OPR"_s}, {u"TypUdr"_s, u"Oprava"_s}, {u"Interval"_s, 0}});
        // The parts of a code are put in order by PorText1 (1) and PorCislo (2), joined by a
        // hyphen and padded to four digits, so the next number 7 gives ND-0007.
        insertRow(u"CisSkupMat"_s,
                  {{u"Skupina"_s, u"ND"_s},
                   {u"Nazev"_s, u"Náhradní díly"_s},
                   {u"Vzorec"_s, u"ND-nnnn"_s},
                   {u"JeAutomatKod"_s, true},
                   {u"JeText1"_s, true},
                   {u"VzorText1"_s, u"ND"_s},
                   {u"JeCislo"_s, true},
                   {u"Oddelovac1"_s, u"-"_s},
                   {u"Oddelovac2"_s, u""_s},
                   {u"PorText1"_s, 1},
                   {u"PorText2"_s, 3},
                   {u"PorCislo"_s, 2},
                   {u"PocetMistCisla"_s, 4},
                   {u"DalsiIntCis"_s, 7}});
        // RUC has a next number but no pattern or automatic code, which makes the save fail when
        // new material is put into it.
        insertRow(u"CisSkupMat"_s,
                  {{u"Skupina"_s, u"RUC"_s}, {u"Nazev"_s, u"Ruční"_s}, {u"DalsiIntCis"_s, 1}});
        db().exec(u"UPDATE MatCis SET Cena = ? WHERE KodMat = 'LOZ'"_s,
                  {Money::fromWhole(45).toSqlValue()});
        setParam(u"AutoVydej"_s, true);
        setParam(u"ImplDruhPohybu"_s, u"V1"_s);
    }

    // A two-hour repair with two pieces of LOZ at 45 and three pieces of new material at 5. The
    // new material sits in the second slot with the first left empty, so a save that stopped at
    // the first gap would lose it. The store stays unset until prepare fills it.
    static ShortRepairEntry repair()
    {
        ShortRepairEntry e;
        e.machine = u"M1"_s;
        e.kind = u"OPR"_s;
        e.start = QDateTime(QDate(2024, 3, 25), QTime(8, 0));
        e.end = QDateTime(QDate(2024, 3, 25), QTime(10, 0));
        e.description = u"výměna ložiska"_s;
        e.existing[0] = {u"LOZ"_s, 2, 45, u"MOD-A"_s, u"SK1"_s, {}};
        e.fresh[1] = {u"ND"_s, u"Těsnění"_s, 3, 5};
        return e;
    }

    // The questions before the transaction, with the given store picked.
    bool prepare(ShortRepairEntry &e, const QString &picked = u"01"_s)
    {
        // The callback plays the user picking a store. For an empty pick it returns false, which
        // makes prepare return false as well.
        return ShortRepairIssue(db(), clock)
            .prepare(
                e.existing, prompt,
                [&](QString &store) {
                    store = picked;
                    return !picked.isEmpty();
                },
                e.store);
    }

    // The issuing user has to be known before save() starts, because the stock issue is written
    // inside it. Exceptions pass through, so a test can expect them.
    void save(const ShortRepairEntry &e)
    {
        ShortRepairSave saving(db(), u"NOVAK"_s, clock.now());
        saving.setIssuingUser(5, u"NOVAK"_s);
        saving.save(e);
    }

    double stock(const QString &material)
    {
        return value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = ? AND CisSklad = '01'"_s,
                     {material})
            .toDouble();
    }
    int records() { return value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(); }
};

TEST_P(ShortRepairMaterialTest, ATypedCodeBringsTheCataloguesItemAndTheMachinesModule)
{
    const ShortRepairMaterial material(db());
    // The blanks around the typed code must not prevent the match, and the returned code comes
    // without them.
    const auto bearing = material.item(u"M1"_s, u" LOZ "_s);
    ASSERT_TRUE(bearing);
    EXPECT_EQ(bearing->code, u"LOZ"_s);
    EXPECT_EQ(bearing->name, u"Ložisko"_s);
    EXPECT_DOUBLE_EQ(bearing->price, 45);
    EXPECT_EQ(bearing->module + u'/' + bearing->moduleGroup, u"MOD-A/SK1"_s);

    // A catalogue item that is no part of M1 still comes back, with an empty module; an unknown
    // code gives no item at all.
    const auto screw = material.item(u"M1"_s, u"SRB"_s);
    ASSERT_TRUE(screw);
    EXPECT_TRUE(screw->module.isEmpty()) << "the machine has no such part";
    EXPECT_FALSE(material.item(u"M1"_s, u"XX"_s)) << "unknown to the catalogue";
}

TEST_P(ShortRepairMaterialTest, TheMaterialIsIssuedAndNewMaterialJoinsTheCatalogueInTheSave)
{
    ShortRepairEntry e = repair();
    // A second row of the same material, without a module: 2 + 1 pieces leave the store under one
    // document.
    e.existing[2] = {u"LOZ"_s, 1, 45, {}, {}, {}};
    ASSERT_TRUE(prepare(e)) << prompt.texts().join(u" | "_s).toStdString();
    ASSERT_EQ(e.store, u"01"_s);
    save(e);

    EXPECT_EQ(value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'ND-0007'"_s).toString(),
              u"Těsnění"_s);
    EXPECT_EQ(value(u"SELECT DalsiIntCis FROM CisSkupMat WHERE Skupina = 'ND'"_s).toInt(), 8);
    // Ordering by quantity as well fixes the order of the two LOZ rows, 1 piece before 2.
    QSqlQuery rows = db().exec(u"SELECT KodMat, Mnozstvi, CenaMJ, CisVyd, KodModul, SkMod FROM "
                               "UdrzbyMat ORDER BY KodMat, Mnozstvi"_s);
    ASSERT_TRUE(rows.next());
    // Both rows of the bearing carry the one document line's number and the
    // store's price.
    EXPECT_EQ(rows.value(0).toString(), u"LOZ"_s);
    EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 1);
    EXPECT_EQ(Money::fromSqlValue(rows.value(2)), Money::fromWhole(12)) << "the store's price";
    EXPECT_EQ(rows.value(3).toInt(), 500);
    EXPECT_TRUE(rows.value(4).isNull());
    ASSERT_TRUE(rows.next());
    EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 2);
    EXPECT_EQ(rows.value(3).toInt(), 500);
    EXPECT_EQ(rows.value(4).toString() + rows.value(5).toString(), u"MOD-ASK1"_s);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toString(), u"ND-0007"_s);
    EXPECT_EQ(Money::fromSqlValue(rows.value(2)), Money::fromWhole(5));
    EXPECT_TRUE(rows.value(3).isNull()) << "new material has no stock to leave";
    EXPECT_FALSE(rows.next());

    EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 27);
    EXPECT_EQ(value(u"SELECT SUM(Vydej) FROM SklDokR WHERE CDokl = 500"_s).toDouble(), 3);
    QSqlQuery record = db().exec(u"SELECT SklDokl, MatNaklady FROM Udrzby"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toInt(), 500);
    // Issued pieces count at the store's price and new ones at the entered price: 36 + 15 = 51.
    EXPECT_EQ(Money::fromSqlValue(record.value(1)), Money::fromWhole(3 * 12 + 3 * 5));
}

TEST_P(ShortRepairMaterialTest, WithoutTheAutomaticIssueTheRowsStayInTheStoreAtTheirPrices)
{
    setParam(u"AutoVydej"_s, false);
    ShortRepairEntry e = repair();
    e.existing[1] = {u"SRB"_s, 4, 0, {}, {}, {}}; // priced by the catalogue: 2
    bool asked = false;
    // With the issue off, prepare has to succeed without picking a store. The callback's
    // assignment both records that it was called and returns true.
    ASSERT_TRUE(ShortRepairIssue(db(), clock)
                    .prepare(
                        e.existing, prompt, [&](QString &) { return asked = true; }, e.store));
    EXPECT_FALSE(asked) << "no store is asked for";
    save(e);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyMat WHERE CisVyd IS NULL"_s).toInt(), 3);
    EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 30);
    QSqlQuery record = db().exec(u"SELECT SklDokl, MatNaklady FROM Udrzby"_s);
    ASSERT_TRUE(record.next());
    EXPECT_TRUE(record.value(0).isNull());
    // LOZ keeps its entered 45, and SRB, entered with 0, takes the catalogue's 2: 90 + 8 + 15 =
    // 113.
    EXPECT_EQ(Money::fromSqlValue(record.value(1)), Money::fromWhole(2 * 45 + 4 * 2 + 3 * 5));
}

// What stops the issue before the transaction: nothing is written, the
// entry stays for another try.
TEST_P(ShortRepairMaterialTest, TheIssueIsRefusedBeforeTheTransaction)
{
    struct Case
    {
        const char *name;
        QString param;
        QString picked;
        QString said;
    };
    const std::vector<Case> cases{
        {"stock-taking", u"JeInventura"_s, u"01"_s, u"Probíhá inventura. Nelze!"_s},
        {"closing", u"JeUzaverka"_s, u"01"_s, u"Probíhá uzávěrka. Nelze!"_s},
        {"no store", {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without the clearing, a message left from the previous case could satisfy this one.
        prompt.clear();
        if (!c.param.isEmpty())
            setParam(c.param, true);
        ShortRepairEntry e = repair();
        EXPECT_FALSE(prepare(e, c.picked));
        if (!c.said.isEmpty())
            EXPECT_TRUE(prompt.texts().join(u" "_s).contains(c.said))
                << prompt.texts().join(u" | "_s).toStdString();
        // The switch goes back off, or the next case would be refused for this reason and not its
        // own.
        if (!c.param.isEmpty())
            setParam(c.param, false);
    }
    EXPECT_EQ(records(), 0);
}

// A failure inside the save undoes the record, its material, the new
// catalogue row, the group's counter and the stock movement together.
TEST_P(ShortRepairMaterialTest, AFailureInTheSaveLeavesNoMaterialCatalogueRowOrStockMovement)
{
    struct Case
    {
        const char *name;
        std::function<void(ShortRepairEntry &)> spoil;
    };
    const std::vector<Case> cases{
        {"a closing started after the questions",
         [this](ShortRepairEntry &) { setParam(u"JeUzaverka"_s, true); }},
        {"a group that numbers no code",
         [](ShortRepairEntry &e) {
             e.fresh[2] = {u"RUC"_s, u"Klín"_s, 1, 1};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShortRepairEntry e = repair();
        ASSERT_TRUE(prepare(e));
        // The entry is spoiled after prepare has agreed, so the save has to find the trouble on
        // its own.
        c.spoil(e);
        EXPECT_THROW(save(e), std::exception);
        // Cleared after either case, so that the next round's prepare is not refused.
        setParam(u"JeUzaverka"_s, false);
        EXPECT_EQ(records(), 0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyMat"_s).toInt(), 0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM MatCis WHERE KodMat = 'ND-0007'"_s).toInt(), 0);
        // Still 7: the number taken for ND-0007 has to be free for another try.
        EXPECT_EQ(value(u"SELECT DalsiIntCis FROM CisSkupMat WHERE Skupina = 'ND'"_s).toInt(), 7);
        EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 30);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH"_s).toInt(), 0);
    }
}

TEST_P(ShortRepairMaterialTest, AKindsPlannedMaterialFillsTheFirstFourLines)
{
    // Six planned rows go in, these five and LOZ, but only four lines come back and the rest are
    // dropped without an error. Each line pairs an item with its planned quantity.
    for (const QString &code : {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s})
        insertRow(u"StupneUdrzbyMat"_s,
                  {{u"IDprof"_s, u"OPR"_s}, {u"KodMat"_s, code}, {u"Mnozstvi"_s, 2}});
    insertRow(u"StupneUdrzbyMat"_s,
              {{u"IDprof"_s, u"OPR"_s}, {u"KodMat"_s, u"LOZ"_s}, {u"Mnozstvi"_s, 3}});
    const auto lines = ShortRepairMaterial(db()).planned(u"OPR"_s);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].first.code, u"A1"_s);
    EXPECT_EQ(lines[3].first.code, u"A4"_s);
    EXPECT_DOUBLE_EQ(lines[0].second, 2);
}

VELMARIS_INSTANTIATE_BACKENDS(ShortRepairMaterialTest);

} // namespace
