/*
 * Checks the rules that the fftMatCis dataset of TDM2 applies while a material is typed, stored
 * and deleted, on every backend the suite is instantiated for. SetUp creates the tables, a logged
 * user and two groups, one with automatic codes and one without, and opens the dataset. The tests
 * then drive it field by field and compare field values, prompts, listing lines and the rows read
 * back with plain SQL. Questions are answered from a queue, so an answer has to be queued before
 * the call that asks.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/db/DbError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/MaterialCodeSource.h"
#include "core/services/BusyIndicator.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::Prompt;
using core::data::Abort;
using core::data::Dataset;

namespace {

// The code depends on the group alone: AUT gives AUT-0007 however often it is asked, and no
// database counter moves.
class FakeCodes : public tdm2::MaterialCodeSource
{
public:
    QString PriradIntCisMat(const QString &group) override { return group + u"-0007"_s; }
};

// Records when the program shows itself busy and what was listed by then.
class RecordedBusy : public core::services::BusyIndicator
{
public:
    explicit RecordedBusy(const core::log::VypisLog &listing)
        : m_listing(listing)
    {
    }
    // Joins the new state with the listing's length at that moment, so one string fixes the order
    // of two events: "idle after 3 lines" proves that the three lines were written before the busy
    // state ended.
    void setBusy(bool busy) override
    {
        changes.append(
            u"%1 after %2 lines"_s.arg(busy ? u"busy"_s : u"idle"_s).arg(m_listing.lines().size()));
    }
    QStringList changes;

private:
    // A reference, not a copy, because the count has to follow lines added later. The listing must
    // outlive this object.
    const core::log::VypisLog &m_listing;
};

class MaterialRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the code
        // below would go on with modules still null.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"UisParam"_s, u"MatCis"_s, u"CisSkupMat"_s,
                      u"CisDruhyMat"_s, u"SkladStav"_s, u"StupneUdrzbyMat"_s, u"UdrzbyMat"_s,
                      u"SklDokR"_s, u"MatCisDel"_s, u"JouMatCis"_s, u"Soucasti"_s});
        // Has to be stored before copyLoggedUser(5) below. The name comes back as KdoZrusil in the
        // copy of a deleted material.
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        // Both switches start off. Tests turn one on with an UPDATE, which would change nothing if
        // this row did not exist.
        insertRow(u"Param"_s, {{u"JouMatCis"_s, false}, {u"JeFIFO"_s, false}});
        // The two groups differ in JeAutomatKod, which decides whether choosing the group proposes
        // a code, and in their counters: 7 for AUT, 1 for RUC.
        insertRow(u"CisSkupMat"_s,
                  {{u"Skupina"_s, u"AUT"_s},
                   {u"Nazev"_s, u"Automatická"_s},
                   {u"DalsiIntCis"_s, 7},
                   {u"JeAutomatKod"_s, true}});
        insertRow(u"CisSkupMat"_s,
                  {{u"Skupina"_s, u"RUC"_s},
                   {u"Nazev"_s, u"Ruční"_s},
                   {u"DalsiIntCis"_s, 1},
                   {u"JeAutomatKod"_s, false}});
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        dm2 = &modules->create<TDM2>();
        // MatCis is still empty when the dataset opens, so a test that adds rows through SQL has
        // to refresh before it looks for them.
        dm2->fftMatCis.open();
    }

    // Goes around the dataset, so no rule runs: no prompt, no group counter, no check of the code.
    void addMaterial(const QString &code, const QString &name = u"Ložisko"_s)
    {
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, name}});
    }
    // The table name is put into the text because SQL cannot bind identifiers, while the code is
    // bound. It works only for tables with a KodMat column; SklDokR, for example, keeps the code
    // in KodPol.
    int count(const QString &table, const QString &code)
    {
        return scalar(u"SELECT COUNT(*) FROM %1 WHERE KodMat = ?"_s.arg(table), {code}).toInt();
    }
    int groupCounter(const QString &group)
    {
        return scalar(u"SELECT DalsiIntCis FROM CisSkupMat WHERE Skupina = ?"_s, {group}).toInt();
    }
    // Deletes the current material answering Yes to both questions.
    void deleteCurrent()
    {
        // remove() asks both questions before it returns, so both answers must be waiting.
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueAnswer(Prompt::Answer::Yes);
        dm2->fftMatCis.remove();
    }
    // Makes the database itself refuse the delete, past all rules of the module. PostgreSQL
    // triggers need a separate function, while SQLite takes the body inline. RAISE(ABORT) undoes
    // just the failing statement and keeps the transaction open, so undoing the earlier steps is
    // left to the code under test. The trigger has a fixed name, so call this once per test.
    void failOnDelete(const QString &table)
    {
        if (GetParam() == core::db::Backend::Postgres) {
            db().exec(u"CREATE FUNCTION refuse_delete() RETURNS trigger AS $$ BEGIN RAISE "
                      u"EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"_s);
            db().exec(u"CREATE TRIGGER refuse_delete BEFORE DELETE ON %1 FOR EACH ROW EXECUTE "
                      u"FUNCTION refuse_delete()"_s.arg(table));
        } else {
            db().exec(u"CREATE TRIGGER refuse_delete BEFORE DELETE ON %1 BEGIN SELECT "
                      u"RAISE(ABORT, 'refused'); END"_s.arg(table));
        }
    }

    // Both point at modules created through the fixture's container and are valid until TearDown
    // resets it.
    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

// The blanks go as soon as the field is assigned, not at post, so the value is read back right
// away. " A 12 " becomes "A 12" with its inner blank kept and a warning shown; "C 3" has nothing
// to lose and brings no warning.
TEST_P(MaterialRulesTest, TheCodeLosesOnlyItsOuterBlanks)
{
    struct Case
    {
        QString typed;
        QString stored;
        bool warned;
    };
    const Case cases[] = {
        {u" A 12 "_s, u"A 12"_s, true},
        {u"B7  "_s, u"B7"_s, true},
        {u"C 3"_s, u"C 3"_s, false},
    };
    Dataset &materials = dm2->fftMatCis;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Warnings from the first two cases would otherwise still be there when "C 3" expects
        // none.
        prompt.clear();
        materials.append();
        materials[u"KodMat"_s] = c.typed;
        EXPECT_EQ(materials[u"KodMat"_s].asString(), c.stored);
        EXPECT_EQ(!prompt.shown().isEmpty(), c.warned);
        materials.cancel();
    }
}

// The refusal comes at post and leaves the record in Insert state, so the typed values can still
// be corrected.
TEST_P(MaterialRulesTest, AnEmptyCodeOrNameIsRefused)
{
    struct Case
    {
        QString code;
        QString name;
        QString message;
    };
    // Each case leaves out exactly one of the two values, so the message shows which check
    // refused.
    const Case cases[] = {
        {QString(), u"Ložisko"_s, u"MatCis : Kód musí být zadán !"_s},
        {u"M1"_s, QString(), u"MatCis : Název musí být zadán !"_s},
    };
    Dataset &materials = dm2->fftMatCis;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        materials.append();
        materials[u"KodMat"_s] = c.code;
        materials[u"NazevMat"_s] = c.name;
        EXPECT_THROW(materials.post(), Abort);
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_EQ(materials.state(), Dataset::State::Insert);
        materials.cancel();
    }
    // Counts in the database itself: neither refused post may have written a row.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MatCis"_s).toInt(), 0);
}

// The refusal comes at the assignment of the group and ends the whole edit, not just the change of
// that field.
TEST_P(MaterialRulesTest, AnUnknownGroupCancelsThePendingChanges)
{
    addMaterial(u"M1"_s);
    Dataset &materials = dm2->fftMatCis;
    materials.refresh();
    ASSERT_TRUE(materials.findKey({u"M1"_s}));
    materials.edit();
    // Changed before the group, so that the return to the stored name shows that earlier changes
    // of the same edit are lost too.
    materials[u"NazevMat"_s] = u"Přejmenováno"_s;
    EXPECT_THROW(materials[u"ArtGrp"_s] = u"XXX"_s, Abort);
    EXPECT_EQ(prompt.lastText(), u"Skupina není v číselníku."_s);
    EXPECT_EQ(materials.state(), Dataset::State::Browse);
    EXPECT_EQ(materials[u"NazevMat"_s].asString(), u"Ložisko"_s);
}

TEST_P(MaterialRulesTest, AnAutomaticGroupProposesTheCodeAndReplacesATypedOneOnlyAfterYes)
{
    FakeCodes codes;
    // The dataset keeps using this local object, so the source is set back to null below before it
    // goes out of scope.
    dm2->setMaterialCodeSource(&codes);
    struct Case
    {
        QString typed;
        std::optional<Prompt::Answer> answer;
        QString code;
    };
    // An empty code is filled without a question. A typed one raises the question, and then Yes
    // gives AUT-0007 while No keeps VLASTNI.
    const Case cases[] = {
        {QString(), std::nullopt, u"AUT-0007"_s},
        {u"VLASTNI"_s, Prompt::Answer::Yes, u"AUT-0007"_s},
        {u"VLASTNI"_s, Prompt::Answer::No, u"VLASTNI"_s},
    };
    Dataset &materials = dm2->fftMatCis;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        prompt.clear();
        materials.append();
        if (!c.typed.isEmpty())
            materials[u"KodMat"_s] = c.typed;
        // Queued before the group is set, because the assignment itself asks the question.
        if (c.answer)
            prompt.queueAnswer(*c.answer);
        materials[u"ArtGrp"_s] = u"AUT"_s;
        EXPECT_EQ(materials[u"KodMat"_s].asString(), c.code);
        EXPECT_EQ(prompt.shown().size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(
                prompt.lastText(),
                u"Chcete přepsat ručně zadaný kód automaticky generovaným kódem AUT-0007 ?"_s);
        }
        materials.cancel();
    }
    // Without a code source nothing is proposed; a group without automatic
    // codes proposes nothing either.
    dm2->setMaterialCodeSource(nullptr);
    materials.append();
    materials[u"ArtGrp"_s] = u"AUT"_s;
    EXPECT_TRUE(materials[u"KodMat"_s].isNull());
    materials.cancel();
}

// RUC starts at 1. The first stored material raises it to 2, and both the edit and the failed
// insert must leave it at 2.
TEST_P(MaterialRulesTest, TheGroupCounterRisesOnlyWhenANewMaterialIsStored)
{
    Dataset &materials = dm2->fftMatCis;
    materials.append();
    materials[u"KodMat"_s] = u"M1"_s;
    materials[u"NazevMat"_s] = u"Ložisko"_s;
    materials[u"ArtGrp"_s] = u"RUC"_s;
    materials.post();
    EXPECT_EQ(groupCounter(u"RUC"_s), 2);

    // An edit keeps the counter.
    materials.edit();
    materials[u"NazevMat"_s] = u"Ložisko 6204"_s;
    materials.post();
    EXPECT_EQ(groupCounter(u"RUC"_s), 2);

    // A new material whose write fails (the code exists) leaves it as well.
    materials.append();
    materials[u"KodMat"_s] = u"M1"_s;
    materials[u"NazevMat"_s] = u"Duplicitní"_s;
    materials[u"ArtGrp"_s] = u"RUC"_s;
    EXPECT_ANY_THROW(materials.post());
    // The counter is read over the same connection, so a transaction left open would let the next
    // line see changes that were never committed.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(groupCounter(u"RUC"_s), 2);
    materials.cancel();
}

TEST_P(MaterialRulesTest, ANewMaterialTakesTheSingleGroupReceiptsGroup)
{
    // Leaves RUC as the only group.
    db().exec(u"DELETE FROM CisSkupMat WHERE Skupina = 'AUT'"_s);
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"MonoPrijemka"_s, true}});
    // The modules hold a pointer to shellValues, so a change made after their creation still
    // reaches them.
    shellValues.JePrijemkaSkupina = true;
    shellValues.PrijemkaSkupina = u"RUC"_s;
    Dataset &materials = dm2->fftMatCis;
    materials.append();
    EXPECT_EQ(materials[u"ArtGrp"_s].asString(), u"RUC"_s);
    EXPECT_EQ(materials[u"Jednotka"_s].asString(), u"ks"_s);
    EXPECT_TRUE(materials[u"JeTiskEtiketNaKs"_s].asBool());
    materials.cancel();

    // Turns off this one switch and leaves the group and the user's MonoPrijemka as they were, so
    // the missing defaults below are due to it alone.
    shellValues.JePrijemkaSkupina = false;
    materials.append();
    EXPECT_TRUE(materials[u"ArtGrp"_s].isNull());
    EXPECT_FALSE(materials[u"JeTiskEtiketNaKs"_s].asBool());
    materials.cancel();
}

// M9 has receipt rows although MatCis does not know it, which is how a code looks once its
// material was deleted and is created again.
TEST_P(MaterialRulesTest, ACodeCreatedAgainGetsItsLastReceiptBatchUnderFifo)
{
    db().exec(u"UPDATE Param SET JeFIFO = ?"_s, {true});
    for (const auto &[zn, batch, document] :
         {std::tuple{u"P"_s, 3, 1}, {u"P"_s, 8, 2}, {u"V"_s, 12, 3}})
        insertRow(
            u"SklDokR"_s,
            {{u"KodPol"_s, u"M9"_s}, {u"Zn"_s, zn}, {u"PrijPC"_s, batch}, {u"CDokl"_s, document}});
    Dataset &materials = dm2->fftMatCis;
    materials.append();
    materials[u"KodMat"_s] = u"M9"_s;
    materials[u"NazevMat"_s] = u"Vrácený"_s;
    materials.post();
    // Of the batches 3, 8 and 12 the last belongs to a V row and is left out. Among the P rows 8
    // is both the highest batch and the one of the later document.
    EXPECT_EQ(scalar(u"SELECT PoslPrijPC FROM MatCis WHERE KodMat = 'M9'"_s).toInt(), 8);
    EXPECT_EQ(prompt.lastText(), u"Change M9 - PoslPrijPC=8"_s);
}

// Stock of 0 on S1 is no obstacle, yet 0.001 on S2 is, so the comparison must not round. The
// checks go on after the first hit: the listing names the stock, the maintenance kind and the
// maintenance done, three lines in all.
TEST_P(MaterialRulesTest, StockAboveZeroAndUsesInMaintenanceRefuseTheDelete)
{
    addMaterial(u"M1"_s);
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"M1"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 0}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"M1"_s}, {u"CisSklad"_s, u"S2"_s}, {u"Mnozstvi"_s, 0.001}});
    insertRow(u"StupneUdrzbyMat"_s, {{u"IDprof"_s, u"REV-1"_s}, {u"KodMat"_s, u"M1"_s}});
    insertRow(u"UdrzbyMat"_s,
              {{u"IDstroje"_s, u"S-1"_s},
               {u"IDprof"_s, u"OPR-2"_s},
               {u"ProfPC"_s, 1},
               {u"KodMat"_s, u"M1"_s}});
    RecordedBusy busy(listing);
    modules->context().busy = &busy;
    Dataset &materials = dm2->fftMatCis;
    materials.refresh();
    ASSERT_TRUE(materials.findKey({u"M1"_s}));
    // Answers just the first question, whereas deleteCurrent queues two answers.
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_THROW(materials.remove(), Abort);
    // The checks run with the wait cursor, which is gone before the listing shows.
    EXPECT_EQ(busy.changes, (QStringList{u"busy after 0 lines"_s, u"idle after 3 lines"_s}));
    EXPECT_EQ(listing.lines(),
              (QStringList{
                  u"Položka skladu M1 Ložisko na místním skladu S2 je se stavem 0.001 !"_s,
                  u"Položka skladu M1 Ložisko je přiřazena jako materiál k druhu údržby REV-1 !"_s,
                  u"Položka skladu M1 Ložisko je přiřazena jako materiál k provedené údržbě "
                  u"OPR-2 !"_s}));
    EXPECT_EQ(prompt.lastText(), u"Aktuální položku nelze nyní odstranit! Obsahuje stavy."_s);
    // The refusal must leave the material and both stock rows, even the one with 0, and write no
    // copy.
    EXPECT_EQ(count(u"MatCis"_s, u"M1"_s), 1);
    EXPECT_EQ(count(u"SkladStav"_s, u"M1"_s), 2);
    EXPECT_EQ(count(u"MatCisDel"_s, u"M1"_s), 0);

    // No at the first question deletes nothing and lists nothing.
    listing.clear();
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_THROW(materials.remove(), Abort);
    EXPECT_TRUE(listing.isEmpty());
}

TEST_P(MaterialRulesTest, AFreeMaterialGoesWithItsStockRowsAndLeavesOneCopy)
{
    addMaterial(u"M1"_s, u"Těsnění"_s);
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"M1"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 0}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"M1"_s}, {u"CisSklad"_s, u"S2"_s}, {u"Mnozstvi"_s, 0}});
    // Belongs to another material and has to survive, which shows that the stock delete is limited
    // to the code M1.
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"M2"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 4}});
    // A machine part made of it does not block the delete.
    insertRow(
        u"Soucasti"_s,
        {{u"EvidCisloStroje"_s, u"S-1"_s}, {u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Těsnění"_s}});
    addMaterial(u"M2"_s);
    Dataset &materials = dm2->fftMatCis;
    materials.refresh();
    ASSERT_TRUE(materials.findKey({u"M1"_s}));
    deleteCurrent();
    EXPECT_EQ(count(u"MatCis"_s, u"M1"_s), 0);
    EXPECT_EQ(count(u"SkladStav"_s, u"M1"_s), 0);
    EXPECT_EQ(count(u"SkladStav"_s, u"M2"_s), 1);
    EXPECT_EQ(count(u"MatCisDel"_s, u"M1"_s), 1);
    EXPECT_EQ(scalar(u"SELECT NazevMat FROM MatCisDel"_s).toString(), u"Těsnění"_s);
    EXPECT_EQ(scalar(u"SELECT KdoZrusil FROM MatCisDel"_s).toString(), u"NOVAK"_s);
    // Exact equality works because the fixture's clock stands still.
    EXPECT_EQ(scalar(u"SELECT KdyZrusil FROM MatCisDel"_s).toDateTime(), clock.now());
    // One material, M2, is left, and the shell's count has to follow the delete.
    EXPECT_EQ(shellValues.PocetMatCis, u"1"_s);
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Opravdu chcete smazat vybranou větu souboru  ?"_s,
                           u"Chcete opravdu odstranit aktuální položku?"_s}));

    // Deleted again after it was created again: the first copy stays alone.
    addMaterial(u"M1"_s, u"Nové těsnění"_s);
    materials.refresh();
    ASSERT_TRUE(materials.findKey({u"M1"_s}));
    deleteCurrent();
    EXPECT_EQ(count(u"MatCisDel"_s, u"M1"_s), 1);
    // The second material was called "Nové těsnění", so the old name shows that the existing copy
    // was not overwritten.
    EXPECT_EQ(scalar(u"SELECT NazevMat FROM MatCisDel"_s).toString(), u"Těsnění"_s);
}

TEST_P(MaterialRulesTest, AFailedDeleteLeavesEveryRow)
{
    // Turns the journal on, so that its row is among those a failed delete must not leave behind.
    db().exec(u"UPDATE Param SET JouMatCis = ?"_s, {true});
    addMaterial(u"M1"_s);
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"M1"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 0}});
    failOnDelete(u"MatCis"_s);
    Dataset &materials = dm2->fftMatCis;
    materials.refresh();
    ASSERT_TRUE(materials.findKey({u"M1"_s}));
    // DbError and not Abort: the rules let the delete pass and the database refused it.
    EXPECT_THROW(deleteCurrent(), core::db::DbError);
    // The rollback has to be finished by now, otherwise the counts below would read the state
    // inside an open transaction.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(u"MatCis"_s, u"M1"_s), 1);
    EXPECT_EQ(count(u"SkladStav"_s, u"M1"_s), 1);
    EXPECT_EQ(count(u"MatCisDel"_s, u"M1"_s), 0);
    EXPECT_EQ(count(u"JouMatCis"_s, u"M1"_s), 0);
    EXPECT_EQ(materials.state(), Dataset::State::Browse);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(MaterialRulesTest);
