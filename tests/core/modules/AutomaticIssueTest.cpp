#include "StockFixture.h"

#include "core/data/Abort.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/IssueForm.h"
#include "core/modules/tdm2/StorePicker.h"
#include "core/services/Money.h"

#include <gtest/gtest.h>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Abort;
using core::data::Dataset;
using core::services::Money;

namespace {

// Expected both for raising an issued quantity and for taking it below zero.
const QString tiedToIssue = u"Nelze změnit, navázáno na výdejku!"_s;

// Stands for the store picker: confirms the store it is told, or cancels.
class ScriptedPicker : public tdm2::StorePicker
{
public:
    QString store; // empty: cancel
    int shown = 0;
    bool pick(core::data::TableDataset &stores) override
    {
        // Counted before the answer, so a cancelled picker counts as shown too.
        ++shown;
        // locate() leaves the cursor on the chosen store, and that cursor position is how the
        // choice reaches the caller.
        return !store.isEmpty() && stores.locate(u"Cislo"_s, {store});
    }
};

// Stands for the issue form: files one real issue document of the record's
// material rows not yet issued (in store mode only those of the store) from
// the chosen store, in the caller's transaction, through the stock module's
// cursors; then confirms or cancels as told.
class IssueWriter : public tdm2::IssueForm
{
public:
    IssueWriter(core::db::Connection &connection, TDMsklad &sklad)
        : m_connection(connection)
        , m_sklad(sklad)
    {
    }

    bool confirm = true;
    int runs = 0;

    bool run() override
    {
        // Counted first, so a test can tell a form that was cancelled (1) from one that was never
        // run (0).
        ++runs;
        const core::ShellValues &shell = m_sklad.shared();
        // The store comes from the cursor's current row, so it has to be chosen before the form
        // runs.
        const QString store = m_sklad.fftCisSklad[u"Cislo"_s].asString();
        // An empty SklDokH gives document 1.
        const int document =
            m_connection.scalar(u"SELECT COALESCE(MAX(CDokl), 0) + 1 FROM SklDokH"_s).toInt();
        Dataset &headers = m_sklad.fftSklDokH;
        // The cursor may still be open from an earlier run; it is then refreshed instead of opened
        // again.
        headers.isActive() ? headers.refresh() : headers.open();
        headers.append();
        headers[u"CDokl"_s] = document;
        headers[u"Zn"_s] = u"V"_s;
        headers[u"Sklad"_s] = store;
        headers[u"Dim4"_s] = u"D4"_s;
        headers.post();
        // There is no filter on the record: a test that added material to a second record would
        // have it issued here as well.
        const auto unissued = m_connection.select(
            u"SELECT KodMat, Mnozstvi, Sklad FROM UdrzbyMat WHERE CisVyd IS NULL ORDER BY KodMat"_s);
        Dataset &rows = m_sklad.fftSklDokR;
        if (!rows.isActive())
            rows.open();
        while (unissued->next()) {
            // With VydejSklad at 01, a row of store 03 is passed over and keeps its empty CisVyd.
            if (shell.JeVydejSklad && unissued->value(2).toString() != shell.VydejSklad)
                continue;
            // The header's number is not set here, yet the tests count the rows under it, so that
            // link is made outside this class.
            rows.append();
            rows[u"KodPol"_s] = unissued->value(0);
            rows[u"Vydej"_s] = unissued->value(1).toDouble();
            rows.post();
        }
        rows.first();
        // The document is already written when this returns false. The cancelled case can
        // therefore find empty tables only if the caller takes the writes back.
        return confirm;
    }

private:
    core::db::Connection &m_connection;
    TDMsklad &m_sklad;
};

class AutomaticIssueTest : public modulestest::StockTest
{
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be asked for here before
        // the modules are used.
        if (IsSkipped())
            return;
        setParam(u"AutoVydej"_s, true);
        setUserParam(u"SkladKamPrevod"_s, u"01"_s);
        setUserParam(u"OsSklad"_s, false);
        dm2->setMaintenanceScreens(&screen);
        dm2->setStorePicker(&picker);
        // Needs the connection and the stock module, so it is made after the base SetUp and not as
        // a plain member.
        writer = std::make_unique<IssueWriter>(db(), *sklad);
        dm2->setIssueForm(writer.get());
        dm2->fftUdrzbyMat.open();
    }
    void TearDown() override
    {
        // dm2 belongs to the base and outlives screen, picker and writer, so it must let go of
        // them first. It can be null when the set-up was skipped.
        if (dm2) {
            dm2->setMaintenanceScreens(nullptr);
            dm2->setStorePicker(nullptr);
            dm2->setIssueForm(nullptr);
        }
        StockTest::TearDown();
    }

    // A material row of the record without a quantity, as the register stores it.
    void addMaterial(const QString &code, const QVariantMap &more = {})
    {
        QVariantMap row{{u"KodMat"_s, code}};
        // A value in `more` replaces one already in the row under the same key.
        row.insert(more);
        insertRow(u"UdrzbyMat"_s, recordRow(row));
        // The row was written past the cursor, which sees it only after a refresh.
        dm2->fftUdrzbyMat.refresh();
    }

    Dataset &onMaterial(const QString &code)
    {
        Dataset &material = dm2->fftUdrzbyMat;
        // A missing row fails the test but does not end it; the caller then works on whatever row
        // the cursor is on.
        EXPECT_TRUE(material.locate(u"KodMat"_s, {code}));
        return material;
    }

    // Types a quantity on the material row, as the register's grid does.
    void typeQuantity(const QString &code, double quantity)
    {
        Dataset &material = onMaterial(code);
        material.edit();
        material[u"Mnozstvi"_s] = quantity;
        // The assignment may already have posted the row, as a confirmed reduction does, and then
        // no edit is open any more.
        if (material.isEditing())
            material.post();
    }

    QVariant stored(const QString &table, const QString &field, const QString &where,
                    const QVariantList &values = {})
    {
        // `where` goes into the text as it stands, so values belong in `values`, bound to its
        // question marks.
        return scalar(u"SELECT %1 FROM %2 WHERE %3"_s.arg(column(field), table, where), values);
    }

    modulestest::ActiveRegister screen;
    ScriptedPicker picker;
    std::unique_ptr<IssueWriter> writer;
};

TEST_P(AutomaticIssueTest, TheStoreIsTakenWithoutThePickerWhereItIsPlain)
{
    // The second store of the "two stores" cases; the cases start with store 01 as the user's own.
    grantStore(u"03"_s, 5);
    struct Case
    {
        const char *name;
        QStringList extraStores;
        bool ownOnly;
        QString preset;
        QString picked;
        bool answer;
        int pickerShown;
        QString store;
    };
    // The own store is taken silently between two stores, but with a third one the picker is shown
    // even to a user bound to 01. Picking 03 then answers false although the cursor stays on 03. A
    // cancelled picker also answers false, with the cursor on 01.
    const Case cases[] = {
        {"two stores, own store bound", {}, true, {}, {}, true, 0, u"01"_s},
        {"two stores, preset", {}, false, u"03"_s, {}, true, 0, u"03"_s},
        {"two stores, picked", {}, false, {}, u"03"_s, true, 1, u"03"_s},
        {"three stores, own bound, picked another", {u"05"_s}, true, {}, u"03"_s, false, 1, u"03"_s},
        {"cancelled", {}, false, {}, {}, false, 1, u"01"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Added for this case and deleted at its end, so that the next case finds two stores
        // again.
        for (const QString &store : c.extraStores) {
            addStore(store, store);
            grantStore(store, 5);
        }
        setUserParam(u"OsSklad"_s, c.ownOnly);
        // Stores and rights were changed by SQL, so an open cursor has to read them again.
        sklad->fftCisSklad.isActive() ? sklad->fftCisSklad.refresh() : sklad->fftCisSklad.open();
        shellValues.VybranySklad = c.preset;
        picker.store = c.picked;
        picker.shown = 0;
        EXPECT_EQ(dm2->VyberSklad(), c.answer);
        EXPECT_EQ(picker.shown, c.pickerShown);
        EXPECT_EQ(sklad->fftCisSklad[u"Cislo"_s].asString(), c.store);
        // A preset serves one choice: it must be used up afterwards, or the next issue would take
        // the same store unasked.
        EXPECT_TRUE(shellValues.VybranySklad.isEmpty());
        for (const QString &store : c.extraStores)
            db().exec(u"DELETE FROM CisSklad WHERE Cislo = ?"_s, {store});
    }
    // A user with a right to one store only: that store, no picker.
    db().exec(u"DELETE FROM SkladRights WHERE CisSklad = '03'"_s);
    sklad->fftSkladRightsAll.refresh();
    sklad->fftCisSklad.refresh();
    // The picker is still told to cancel by the last case, so the true answer below has to come
    // without it.
    picker.shown = 0;
    EXPECT_TRUE(dm2->VyberSklad());
    EXPECT_EQ(picker.shown, 0);
}

TEST_P(AutomaticIssueTest, AFirstQuantityIssuesTheRecordsMaterialInOneTransaction)
{
    // LOZ has no quantity yet and SRB already has its 4, but neither is issued. Typing on LOZ must
    // put both on one document.
    addMaterial(u"LOZ"_s);
    addMaterial(u"SRB"_s, {{u"Mnozstvi"_s, 4.0}});
    typeQuantity(u"LOZ"_s, 3);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(writer->runs, 1);
    const int document = scalar(u"SELECT CDokl FROM SklDokH"_s).toInt();
    EXPECT_EQ(count(u"SklDokR"_s, u"CDokl = ?"_s, {document}), 2);
    for (const QString &code : {u"LOZ"_s, u"SRB"_s}) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(stored(u"UdrzbyMat"_s, u"CisVyd"_s, u"KodMat = ?"_s, {code}).toInt(), document);
        EXPECT_EQ(stored(u"UdrzbyMat"_s, u"Dim4"_s, u"KodMat = ?"_s, {code}).toString(), u"D4"_s);
    }
    EXPECT_EQ(money(u"UdrzbyMat"_s, u"CenaMJ"_s, u"KodMat = 'LOZ'"_s), u"12.0000"_s);
    EXPECT_EQ(money(u"UdrzbyMat"_s, u"CenaMJ"_s, u"KodMat = 'SRB'"_s), u"2.0000"_s);
    EXPECT_EQ(scalar(u"SELECT SklDokl FROM Udrzby"_s).toInt(), document);
    // 3 LOZ at 12 and 4 SRB at 2: 36 + 8 = 44.
    EXPECT_EQ(money(u"Udrzby"_s, u"MatNaklady"_s), u"44.0000"_s);
    // Issuing goes through the other rows too, so the cursor must be back on the row where the
    // user typed.
    EXPECT_EQ(dm2->fftUdrzbyMat[u"KodMat"_s].asString(), u"LOZ"_s);
}

TEST_P(AutomaticIssueTest, TheStoreVariantIssuesOnlyThatStoresRowsAndRowsOfOneMaterialTogether)
{
    // Two rows of one material, told apart by KodModul: the document number has to reach both, not
    // just the first one found.
    addMaterial(u"LOZ"_s, {{u"Mnozstvi"_s, 1.0}, {u"Sklad"_s, u"01"_s}, {u"KodModul"_s, u"A"_s}});
    addMaterial(u"LOZ"_s, {{u"Mnozstvi"_s, 2.0}, {u"Sklad"_s, u"01"_s}, {u"KodModul"_s, u"B"_s}});
    addMaterial(u"SRB"_s, {{u"Mnozstvi"_s, 4.0}, {u"Sklad"_s, u"03"_s}});
    shellValues.JeVydejSklad = true;
    shellValues.VydejSklad = u"01"_s;
    // Puts the stock module's cursor on the store that the form writes into the header. The picker
    // has been told no store, so it would cancel if shown.
    ASSERT_TRUE(dm2->VyberSklad());
    {
        // Here the caller holds the transaction and commits after the call, whereas a quantity
        // typed inside a running transaction is refused.
        core::db::SaveScope caller(db());
        EXPECT_TRUE(dm2->VydejkaPriZapisuUdrSklad(u"01"_s));
        caller.commit();
    }
    const int document = scalar(u"SELECT CDokl FROM SklDokH"_s).toInt();
    EXPECT_EQ(count(u"UdrzbyMat"_s, u"KodMat = 'LOZ' AND CisVyd = ?"_s, {document}), 2);
    EXPECT_TRUE(stored(u"UdrzbyMat"_s, u"CisVyd"_s, u"KodMat = 'SRB'"_s).isNull());
    // The cost counts every row at its price; the one not issued has none yet.
    EXPECT_EQ(money(u"Udrzby"_s, u"MatNaklady"_s), u"36.0000"_s);
}

TEST_P(AutomaticIssueTest, ACancelledOrImpossibleIssueLeavesTheRowsUnissued)
{
    addMaterial(u"LOZ"_s);
    struct Case
    {
        const char *name;
        QString param;
        bool confirm;
        bool storeChosen;
        QString message;
        int runs;
    };
    // Four of the cases go without a message and without an exception; only the missing store
    // aborts the assignment. The form runs just in the first case, since the others stop before
    // it.
    const Case cases[] = {
        {"cancelled", {}, false, true, {}, 1},
        {"stock-taking", u"JeInventura"_s, true, true, {}, 0},
        {"store-taking of a store", u"JeInventuraSK"_s, true, true, {}, 0},
        {"closing", u"JeUzaverka"_s, true, true, {}, 0},
        {"no store", {}, true, false, u"Sklad musí být vybrán! Zápis údržby je přerušen."_s, 0},
    };
    addStore(u"05"_s, u"Další"_s);
    dm->copyLoggedUser(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.param.isEmpty())
            setParam(c.param, true);
        writer->confirm = c.confirm;
        writer->runs = 0;
        // An empty store makes the picker cancel, which is how the last case ends up without one.
        picker.store = c.storeChosen ? u"01"_s : QString();
        prompt.clear();
        Dataset &material = onMaterial(u"LOZ"_s);
        material.edit();
        if (c.message.isEmpty()) {
            material[u"Mnozstvi"_s] = 3.0;
        } else {
            EXPECT_THROW(material[u"Mnozstvi"_s] = 3.0, Abort);
            EXPECT_EQ(prompt.lastText(), c.message);
        }
        // Drops the typed 3, which no issue has taken over, so the checks below see the row as it
        // was stored before.
        material.cancel();
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(writer->runs, c.runs);
        EXPECT_EQ(count(u"SklDokH"_s), 0);
        EXPECT_EQ(count(u"SklDokR"_s), 0);
        EXPECT_TRUE(stored(u"UdrzbyMat"_s, u"CisVyd"_s, u"KodMat = 'LOZ'"_s).isNull());
        EXPECT_TRUE(stored(u"UdrzbyMat"_s, u"Mnozstvi"_s, u"KodMat = 'LOZ'"_s).isNull());
        EXPECT_TRUE(scalar(u"SELECT SklDokl FROM Udrzby"_s).isNull());
        // Switched off again so that the next case is stopped by its own parameter and not by this
        // one.
        if (!c.param.isEmpty())
            setParam(c.param, false);
    }
}

TEST_P(AutomaticIssueTest, AnIssueInsideARunningTransactionIsRefused)
{
    addMaterial(u"LOZ"_s);
    Dataset &material = onMaterial(u"LOZ"_s);
    material.edit();
    // Opened by the test after the edit began, so the issue meets a transaction that is not its
    // own.
    db().beginTransaction();
    material[u"Mnozstvi"_s] = 3.0;
    EXPECT_EQ(prompt.lastText(), u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    // The refusal does not throw: it shows the message and puts the quantity back to empty while
    // the row stays in edit.
    EXPECT_TRUE(material[u"Mnozstvi"_s].isNull());
    EXPECT_EQ(writer->runs, 0);
    material.cancel();
    // The refused issue must leave the transaction open, so ending it is up to the test.
    db().rollback();
}

class IssuedRowTest : public AutomaticIssueTest
{
protected:
    void SetUp() override
    {
        AutomaticIssueTest::SetUp();
        if (IsSkipped())
            return;
        // The tables must agree on one issue of 5 at 12, worth 60: the catalogue and the store
        // both carry 5 issued for 60, with 45 and 25 left in stock. The document row below repeats
        // the 5 and the store's 25.
        db().exec(u"UPDATE MatCis SET Mnozstvi = 45, Vydej = 5, VydejKc = ? WHERE KodMat = 'LOZ'"_s,
                  {Money::fromWhole(60).toSqlValue()});
        db().exec(u"UPDATE SkladStav SET Mnozstvi = 25, Vydej = 5, VydejKc = ? "
                  u"WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s,
                  {Money::fromWhole(60).toSqlValue()});
        document = addDocument(u"V"_s, u"01"_s,
                               {{u"SumCenaMJ"_s, Money::fromWhole(60).toSqlValue()}});
        insertRow(u"SklDokR"_s, {{u"CDokl"_s, document}, {u"Zn"_s, u"V"_s}, {u"Sklad"_s, u"01"_s},
                                 {u"Por"_s, 1}, {u"KodPol"_s, u"LOZ"_s}, {u"Vydej"_s, 5.0},
                                 {u"StavPo"_s, 25.0}, {u"Uco"_s, u"202403"_s},
                                 {u"CenaMJ"_s, Money::fromWhole(12).toSqlValue()}});
        addMaterial(u"LOZ"_s, {{u"Mnozstvi"_s, 5.0},
                               {u"CisVyd"_s, document},
                               {u"Sklad"_s, u"01"_s},
                               {u"CenaMJ"_s, Money::fromWhole(12).toSqlValue()}});
    }

    // The issue row's quantity and stock after, the catalogue's and the store's
    // issued quantity, value and stock, and the material row's quantity.
    QStringList state()
    {
        // Compared as a whole and by position, so a figure added here also needs its place in the
        // list that the reduction test expects.
        return {stored(u"SklDokR"_s, u"Vydej"_s, u"CDokl = ?"_s, {document}).toString(),
                stored(u"SklDokR"_s, u"StavPo"_s, u"CDokl = ?"_s, {document}).toString(),
                stored(u"MatCis"_s, u"Vydej"_s, u"KodMat = 'LOZ'"_s).toString(),
                money(u"MatCis"_s, u"VydejKc"_s, u"KodMat = 'LOZ'"_s),
                stored(u"MatCis"_s, u"Mnozstvi"_s, u"KodMat = 'LOZ'"_s).toString(),
                stored(u"SkladStav"_s, u"Vydej"_s, u"CisSklad = '01' AND KodMat = 'LOZ'"_s).toString(),
                money(u"SkladStav"_s, u"VydejKc"_s, u"CisSklad = '01' AND KodMat = 'LOZ'"_s),
                stored(u"SkladStav"_s, u"Mnozstvi"_s, u"CisSklad = '01' AND KodMat = 'LOZ'"_s)
                    .toString(),
                stored(u"UdrzbyMat"_s, u"Mnozstvi"_s, u"KodMat = 'LOZ'"_s).toString()};
    }

    int document = 0;
};

TEST_P(IssuedRowTest, AnIssuedQuantityCanOnlyBeLoweredInAnOpenPeriodOfALiveIssue)
{
    const QStringList before = state();
    struct Case
    {
        const char *name;
        double quantity;
        QString setUp;
        QString message;
    };
    // Lowering to 3 is allowed in itself, so the last two cases fail by their set-up alone: the
    // issue row lies in period 202403, before the 202404 set as current, or carries a StornDokl
    // number.
    const Case cases[] = {
        {"raised", 6, {}, tiedToIssue},
        {"below zero", -1, {}, tiedToIssue},
        {"closed period", 3, u"UPDATE Param SET AktUcoSkl = '202404'"_s,
         u"Nelze změnit, uzavřené období!"_s},
        {"cancelled issue", 3, u"UPDATE SklDokR SET StornDokl = 7"_s,
         u"Nelze změnit, navázáno na stornovanou výdejku!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both marks are cleared each time, or the closed period would still hold when the
        // cancelled issue is tried.
        db().exec(u"UPDATE Param SET AktUcoSkl = NULL"_s);
        db().exec(u"UPDATE SklDokR SET StornDokl = NULL"_s);
        if (!c.setUp.isEmpty())
            db().exec(c.setUp);
        // The period was changed by SQL, so the parameter cursor has to read it again before the
        // quantity is typed.
        dm->fftParam.isActive() ? dm->fftParam.refresh() : dm->fftParam.open();
        prompt.clear();
        Dataset &material = onMaterial(u"LOZ"_s);
        material.edit();
        EXPECT_THROW(material[u"Mnozstvi"_s] = c.quantity, Abort);
        EXPECT_EQ(prompt.lastText(), c.message);
        // The abort must restore the field in the cursor as well, not just leave the tables alone.
        EXPECT_DOUBLE_EQ(material[u"Mnozstvi"_s].asFloat(), 5);
        EXPECT_EQ(state(), before);
    }
    // No to the question changes nothing either.
    db().exec(u"UPDATE SklDokR SET StornDokl = NULL"_s);
    // Nothing forbids the reduction now, so the question is reached and the No alone stops it.
    prompt.queueAnswer(core::Prompt::Answer::No);
    Dataset &material = onMaterial(u"LOZ"_s);
    material.edit();
    EXPECT_THROW(material[u"Mnozstvi"_s] = 3.0, Abort);
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(IssuedRowTest, ALoweredQuantityGoesBackToTheIssueCatalogueAndStoreTogether)
{
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    Dataset &material = onMaterial(u"LOZ"_s);
    material.edit();
    material[u"Mnozstvi"_s] = 3.0;
    // A confirmed reduction posts the row itself; the test never calls post().
    EXPECT_FALSE(material.isEditing());
    EXPECT_FALSE(db().inTransaction());
    // Two units go back: issued 5 to 3, the store's stock 25 to 27, the catalogue's 45 to 47, and
    // the value 60 - 2 * 12 = 36.
    EXPECT_EQ(state(), (QStringList{u"3"_s, u"27"_s, u"3"_s, u"36.0000"_s, u"47"_s, u"3"_s,
                                    u"36.0000"_s, u"27"_s, u"3"_s}));
    EXPECT_EQ(money(u"SklDokH"_s, u"SumCenaMJ"_s), u"36.0000"_s);
    // The lines are checked by position: the issue row comes first, then catalogue and store, and
    // the header's total last. A line added in between shifts the indexes.
    EXPECT_EQ(listing.lines().size(), 9);
    EXPECT_EQ(listing.lines().first(), u"Výdejka č.%1 změna Výdeje (LOZ) z 5 na 3"_s.arg(document));
    EXPECT_EQ(listing.lines().at(3), u"MatCis (LOZ) změna VýdejeKč z 60,00 Kč na 36,00 Kč"_s);
    EXPECT_EQ(listing.lines().at(7), u"SkladStav 01 změna Množství (LOZ) z 25 na 27"_s);
    EXPECT_EQ(listing.lines().last(),
              u"Výdejka č.%1 změna SklDokH.SumCenaMJ na 36"_s.arg(document));
}

TEST_P(IssuedRowTest, AFailedReductionKeepsEverythingAndTheOldQuantity)
{
    const QStringList before = state();
    // The issue header's total cannot be written: the whole reduction goes.
    db().exec(u"DROP TABLE SklDokH"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    Dataset &material = onMaterial(u"LOZ"_s);
    material.edit();
    EXPECT_THROW(material[u"Mnozstvi"_s] = 3.0, Abort);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Množství na výdejce nebylo sníženo."_s));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_DOUBLE_EQ(material[u"Mnozstvi"_s].asFloat(), 5);
    // state() does not read SklDokH, so it still works with that table gone.
    EXPECT_EQ(state(), before);
    // The listing must not report changes that were taken back.
    EXPECT_TRUE(listing.isEmpty());
}

// A TEST_P suite runs only where it is instantiated, and IssuedRowTest needs its own line although
// it derives from AutomaticIssueTest.
VELMARIS_INSTANTIATE_BACKENDS(AutomaticIssueTest);
VELMARIS_INSTANTIATE_BACKENDS(IssuedRowTest);

} // namespace
