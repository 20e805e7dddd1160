/*
 * Follows changes of materials and partners into their journal tables, JouMatCis and JouPartneri.
 * The tests change rows through the datasets of TDM2 and then read the journal back by plain SQL,
 * so what is compared is what the database holds. An edit gives an Old and a New row, an insert or
 * a delete gives one. Flags in shellValues decide whether edits and inserts are journaled, while a
 * material's delete is journaled with its flag off too. A failed post must leave neither a journal
 * row nor an open transaction.
 */
#include "ModuleFixture.h"

#include "core/db/DbError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/Money.h"

#include <QSqlQuery>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::Prompt;
using core::data::Dataset;
using core::services::Money;

namespace {

class ChangeJournalTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"UisParam"_s, u"MatCis"_s, u"CisSkupMat"_s,
                      u"SkladStav"_s, u"StupneUdrzbyMat"_s, u"UdrzbyMat"_s, u"SklDokR"_s,
                      u"MatCisDel"_s, u"JouMatCis"_s, u"Partneri"_s, u"JouPartneri"_s,
                      u"Soucasti"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        insertRow(u"Param"_s, {{u"JouMatCis"_s, true}, {u"JouPartneri"_s, true}});
        // Stored by SQL before the modules exist, so M1 itself leaves no journal row. Its price
        // and picture help to show which fields the journal copies.
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"M1"_s},
                   {u"NazevMat"_s, u"Ložisko"_s},
                   {u"Cena"_s, Money::fromWhole(120).toSqlValue()},
                   {u"Foto"_s, QByteArray("picture")}});
        // Both flags start raised, because posted edits and inserts leave no journal row without
        // them; single tests lower them later.
        shellValues.JeOtevrenCisMat = true;
        shellValues.JeOtevrenPartneri = true;
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        dm2 = &modules->create<TDM2>();
        dm2->fftMatCis.open();
    }

    struct JournalRow
    {
        QString state;
        QString stav;
        QVariant key;
        // Key, name and price are kept as variants so that a null column can be told from an empty
        // or zero one.
        QVariant name;
        QVariant price;
        // Tells just whether Foto was filled; for partners the query reads a literal NULL and this
        // is false.
        bool hasPicture;
        QString who;
        int userCode;
        QDateTime when;
    };

    // Reads a journal in the order of ID, so an edit's Old row comes before its New row. The names
    // are pasted into the statement, and the picture column is Foto for JouMatCis and a literal
    // NULL for the other journal, which keeps the value indexes the same.
    std::vector<JournalRow> journal(const QString &table, const QString &key, const QString &name,
                                    const QString &price)
    {
        std::vector<JournalRow> rows;
        QSqlQuery query = db().exec(
            u"SELECT State, Stav, %1, %2, %3, %4, Kdo, KodUIS, Kdy FROM "
            u"%5 ORDER BY ID"_s.arg(key, name, price,
                                    table == u"JouMatCis"_s ? u"Foto"_s : u"NULL"_s, table));
        while (query.next())
            rows.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2),
                            query.value(3), query.value(4), !query.value(5).isNull(),
                            query.value(6).toString(), query.value(7).toInt(),
                            query.value(8).toDateTime()});
        return rows;
    }
    std::vector<JournalRow> materialJournal()
    {
        return journal(u"JouMatCis"_s, u"KodMat"_s, u"NazevMat"_s, u"Cena"_s);
    }
    int materialJournalColumnsFilled(const QString &column)
    {
        // COUNT of a column skips nulls, so 0 means the field is empty in every journal row.
        return scalar(u"SELECT COUNT(%1) FROM JouMatCis"_s.arg(column)).toInt();
    }
    void positionOnM1()
    {
        // The refresh rereads the table before the search by key. A failed ASSERT leaves just this
        // helper, not the calling test.
        dm2->fftMatCis.refresh();
        ASSERT_TRUE(dm2->fftMatCis.findKey({u"M1"_s}));
    }

    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

TEST_P(ChangeJournalTest, AnEditWritesTheChangedFieldBeforeAndAfterWithOneTime)
{
    positionOnM1();
    Dataset &materials = dm2->fftMatCis;
    materials.edit();
    materials[u"Cena"_s].setValue(Money::fromWhole(135));
    materials.post();
    // Both rows are compared with this one reading of the fixture's clock.
    const QDateTime now = clock.now();
    // Only Cena changes, from 120 to 135, so the name is expected as null although M1 has one; the
    // key is written in both rows.
    const std::vector<JournalRow> expected{
        {u"Edit"_s, u"Old"_s, u"M1"_s, QVariant(), 120, false, u"NOVAK"_s, 5, now},
        {u"Edit"_s, u"New"_s, u"M1"_s, QVariant(), 135, false, u"NOVAK"_s, 5, now},
    };
    const std::vector<JournalRow> rows = materialJournal();
    // Stops here on a wrong count, since the loop indexes expected by the rows found.
    ASSERT_EQ(rows.size(), 2u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].state, expected[i].state);
        EXPECT_EQ(rows[i].stav, expected[i].stav);
        EXPECT_EQ(rows[i].key.toString(), u"M1"_s);
        EXPECT_TRUE(rows[i].name.isNull());
        // Compared as Money on both sides, so the check does not hang on the type in which the
        // database returns the price.
        EXPECT_EQ(Money::fromSqlValue(rows[i].price), Money::fromWhole(expected[i].price.toInt()));
        EXPECT_EQ(rows[i].who, u"NOVAK"_s);
        EXPECT_EQ(rows[i].userCode, 5);
        EXPECT_EQ(rows[i].when, now);
    }
    // Columns with stored defaults stay empty too.
    EXPECT_EQ(materialJournalColumnsFilled(u"Mnozstvi"_s), 0);
    EXPECT_EQ(materialJournalColumnsFilled(u"JeNeskl"_s), 0);
}

TEST_P(ChangeJournalTest, InsertsAndDeletesWriteOneRow)
{
    Dataset &partners = dm2->fftPartneri;
    partners.open();
    partners.append();
    partners[u"Nazev"_s] = u"Servis Brno"_s;
    partners.post();
    // The test sets no Kod; it is read back after the post and serves to find the partner later.
    const int kod = partners[u"Kod"_s].asInt();
    ASSERT_GT(kod, 0);
    // Zkratka just fills the price slot of the shared helper and is not checked.
    const auto partnerRows = journal(u"JouPartneri"_s, u"Kod"_s, u"Nazev"_s, u"Zkratka"_s);
    ASSERT_EQ(partnerRows.size(), 1u);
    EXPECT_EQ(partnerRows[0].state, u"Insert"_s);
    EXPECT_TRUE(partnerRows[0].stav.isEmpty());
    EXPECT_EQ(partnerRows[0].key.toInt(), kod);
    EXPECT_EQ(partnerRows[0].name.toString(), u"Servis Brno"_s);

    positionOnM1();
    // The answers have to be waiting before remove is called, because the questions come up inside
    // it.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    dm2->fftMatCis.remove();
    const auto materialRows = materialJournal();
    ASSERT_EQ(materialRows.size(), 1u);
    EXPECT_EQ(materialRows[0].state, u"Delete"_s);
    EXPECT_TRUE(materialRows[0].stav.isEmpty());
    EXPECT_EQ(materialRows[0].name.toString(), u"Ložisko"_s);
    // The delete copies the name but leaves the picture out, although M1 has one.
    EXPECT_FALSE(materialRows[0].hasPicture);
    EXPECT_EQ(materialRows[0].when, clock.now());

    partners.refresh();
    ASSERT_TRUE(partners.locate(u"Kod"_s, {kod}));
    partners.remove();
    const auto afterDelete = journal(u"JouPartneri"_s, u"Kod"_s, u"Nazev"_s, u"Zkratka"_s);
    // Rows come in ID order: index 0 is the earlier insert, index 1 the delete.
    ASSERT_EQ(afterDelete.size(), 2u);
    EXPECT_EQ(afterDelete[1].state, u"Delete"_s);
    EXPECT_EQ(afterDelete[1].key.toInt(), kod);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Partneri"_s).toInt(), 0);
}

TEST_P(ChangeJournalTest, WithTheCatalogueClosedOnlyDeletesAreJournaled)
{
    // Lowered after the modules were made, so the flag has to be read at the time of the change.
    shellValues.JeOtevrenCisMat = false;
    positionOnM1();
    Dataset &materials = dm2->fftMatCis;
    materials.edit();
    materials[u"NazevMat"_s] = u"Ložisko 6204"_s;
    materials.post();
    materials.append();
    materials[u"KodMat"_s] = u"M2"_s;
    materials[u"NazevMat"_s] = u"Těsnění"_s;
    materials.post();
    // One edit and one insert were posted by now, and neither left a row.
    EXPECT_TRUE(materialJournal().empty());

    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    materials.remove();
    ASSERT_EQ(materialJournal().size(), 1u);
    EXPECT_EQ(materialJournal()[0].state, u"Delete"_s);
}

TEST_P(ChangeJournalTest, AFailedPostLeavesNoJournalRow)
{
    Dataset &materials = dm2->fftMatCis;
    materials.append();
    materials[u"KodMat"_s] = u"M1"_s; // the code exists
    materials[u"NazevMat"_s] = u"Duplicitní"_s;
    EXPECT_ANY_THROW(materials.post());
    // The failure must leave no transaction open, or later changes would hang on its outcome.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(materialJournal().empty());
    // The refused row is still pending in the dataset and has to be dropped before the next use.
    materials.cancel();

    // A partner refused for its missing name leaves no row either, and a
    // later partner stored with the register closed leaves the journal alone.
    Dataset &partners = dm2->fftPartneri;
    partners.open();
    partners.append();
    EXPECT_ANY_THROW(partners.post());
    EXPECT_FALSE(db().inTransaction());
    partners.cancel();
    shellValues.JeOtevrenPartneri = false;
    partners.append();
    partners[u"Nazev"_s] = u"Servis Brno"_s;
    partners.post();
    // Zero covers both the refused partner and the one stored with the flag down.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM JouPartneri"_s).toInt(), 0);

    // The journal comes back to work after the failure.
    positionOnM1();
    materials.edit();
    materials[u"NazevMat"_s] = u"Ložisko 6204"_s;
    materials.post();
    // Two rows, the Old and New of this edit, so nothing from the refused insert turns up late.
    EXPECT_EQ(materialJournal().size(), 2u);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ChangeJournalTest);
