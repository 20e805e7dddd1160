/*
 * Checks the stock module against real tables, together with the plain calculation rules it rests
 * on. The first three tests call those rules directly and need no database; the others run on the
 * stock fixture, once for each backend. They mostly write rows straight to the tables, open or
 * refresh a dataset of sklad, change fields as a user would and then read the fields, the prompt's
 * messages or the tables. Parameters and shell values are set before the read or change that
 * depends on them, since the results are worked out at that moment.
 */
#include "StockFixture.h"

#include "core/data/Abort.h"
#include "core/data/BoundWrite.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdmsklad/ClosingFields.h"
#include "core/modules/tdmsklad/MaterialsToOrder.h"
#include "core/modules/tdmsklad/RequisitionRules.h"
#include "core/services/Money.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Abort;
using core::data::Dataset;
using core::services::Money;

namespace {

const QString notInCatalogue = u"Kód materiálu není v číselníku."_s;

// The levels are compared with the stock: 3 with a minimum of 5 lacks 2, and with a maximum of 20
// as well the text becomes the range "2 - 17", from 5 - 3 and 20 - 3. With only a maximum the text
// carries the "Max." prefix.
TEST(MaterialsToOrder, ShowsAndWritesWhatIsToOrder)
{
    using tdmsklad::MaterialsToOrder;
    struct Case
    {
        double stock;
        QVariant minimum, maximum;
        bool shown;
        QString toOrder;
    };
    // A null level means none is set, which is not the same as 0. At stock 4 and maximum 10 the
    // material is shown when the minimum is null, but hidden when the minimum is 0.
    const QVariant none;
    const Case cases[] = {
        {3, 5.0, none, true, u"2"_s},
        {4, none, 10.0, true, u"Max. 6"_s},
        {4, 0.0, 10.0, false, u"Max. 6"_s},
        {3, 5.0, 20.0, true, u"2 - 17"_s},
        {0, 0.0, none, true, QString()},
        {1, 0.0, none, false, QString()},
        {10, none, 10.0, false, QString()},
        {2.5, 5.0, none, true, QLocale().toString(2.5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stock);
        const MaterialsToOrder::Levels levels{c.stock, c.minimum, c.maximum};
        // Both results are checked for each case because they are independent: a hidden material
        // can still have a text, and one with stock 0 and minimum 0 is shown with an empty text.
        EXPECT_EQ(MaterialsToOrder::shown(levels), c.shown);
        EXPECT_EQ(MaterialsToOrder::toOrder(levels), c.toOrder);
    }
}

// The quantity is 10 + 5 - 12 = 3. The value starts from 100 + 60 = 160 and loses either the issue
// at the average price, 12 x 11 = 132, or the FIFO issue value 125, which leaves 28 or 35.
TEST(StockClosing, TheClosingValueIsZeroAtNoStockAndFollowsTheValuation)
{
    tdmsklad::ClosingFields::Period p;
    p.pocStav = 10;
    p.prijem = 5;
    p.vydej = 12;
    p.pocStavKc = Money::fromWhole(100);
    p.prijemKc = Money::fromWhole(60);
    p.prumCena = Money::fromWhole(11);
    p.vydejKcFIFO = Money::fromWhole(125);
    EXPECT_DOUBLE_EQ(p.closingQuantity(), 3);
    EXPECT_EQ(p.closingValue(false), Money::fromWhole(160 - 132));
    EXPECT_EQ(p.closingValue(true), Money::fromWhole(160 - 125));
    // Issuing 15 empties the stock. By the average price the value would be 160 - 165 = -5, so the
    // expected zero shows that an empty stock is given no value at all.
    p.vydej = 15;
    EXPECT_DOUBLE_EQ(p.closingQuantity(), 0);
    EXPECT_EQ(p.closingValue(false), Money());
}

// The digit count is a minimum width: 42 in five digits gives 00042, a width of 0 adds no zeros,
// and 1234 in a width of 2 is not cut.
TEST(Requisitions, ANumberIsThePrefixAndTheZeroFilledCounter)
{
    using tdmsklad::RequisitionRules;
    EXPECT_EQ(RequisitionRules::compose(u"ZAD"_s, 5, 42), u"ZAD00042"_s);
    EXPECT_EQ(RequisitionRules::compose(u"ZAD"_s, 0, 42), u"ZAD42"_s);
    EXPECT_EQ(RequisitionRules::compose(QString(), 2, 1234), u"1234"_s);
}

// Adds the two steps most tests share: reading the stores a given user sees, and starting a row
// under a given document.
class StockModuleTest : public modulestest::StockTest
{
protected:
    QStringList storesOf(int user)
    {
        // The user must be in place before the dataset is read, because the refresh or open below
        // is what picks the stores for him.
        dm->copyLoggedUser(user);
        Dataset &stores = sklad->fftCisSklad;
        stores.isActive() ? stores.refresh() : stores.open();
        QStringList shown;
        for (stores.first(); !stores.eof(); stores.next())
            shown.append(stores[u"Cislo"_s].asString());
        return shown;
    }

    // A new row of the document the header cursor stands on.
    Dataset &newRow(int document)
    {
        Dataset &headers = sklad->fftSklDokH;
        // Documents are inserted behind the dataset's back, so an open header dataset has to be
        // refreshed before a new number can be located in it.
        headers.isActive() ? headers.refresh() : headers.open();
        // A fatal assertion cannot be used in a function that returns a value, so after a failed
        // search the code goes on with the header cursor on another record.
        EXPECT_TRUE(headers.locate(u"CDokl"_s, {document}));
        Dataset &rows = sklad->fftSklDokR;
        if (!rows.isActive())
            rows.open();
        // The row is returned unsaved. The caller ends it with post or cancel, unless a refused
        // value has already thrown it away.
        rows.append();
        return rows;
    }
};

// Store "02" is given to nobody, so only the administrator lists it. User 7 has no right at all
// and gets an empty list, not every store.
TEST_P(StockModuleTest, AUserSeesExactlyTheStoresOfHisRightsAndAnAdministratorAll)
{
    addStore(u"02"_s, u"Sklad 2"_s);
    grantStore(u"03"_s, 5);
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"BEZPRAV"_s}, {u"TypUIS"_s, 2}});
    EXPECT_EQ(storesOf(1), (QStringList{u"01"_s, u"02"_s, u"03"_s}));
    EXPECT_EQ(storesOf(5), (QStringList{u"01"_s, u"03"_s}));
    EXPECT_EQ(storesOf(7), QStringList());
}

TEST_P(StockModuleTest, AtTheNamedInstallationAPanelWorkerSeesOnlyHisStores)
{
    QTemporaryDir folder;
    // The settings file lies in the temporary folder, which is declared first and therefore
    // removed only after settings is destroyed.
    QSettings settings{folder.filePath(u"velmaris.ini"_s), QSettings::IniFormat};
    modules->context().registry = &settings;
    grantStore(u"03"_s, 9);
    shellValues.PanelKodUIS = 9;
    // A panel worker alone changes nothing: until the installation is set, the administrator still
    // sees both stores.
    EXPECT_EQ(storesOf(1), (QStringList{u"01"_s, u"03"_s}));
    settings.setValue(u"Stock/PanelWorkerStoresInstallation"_s, u"K1"_s);
    // Now the stores of worker 9 replace those of the logged user. That holds for the
    // administrator, and for user 5, whose own right is to "01".
    EXPECT_EQ(storesOf(1), QStringList{u"03"_s});
    EXPECT_EQ(storesOf(5), QStringList{u"03"_s});
    // Code 0 stands for no panel worker, so the logged user's own rights count again even though
    // the installation is still set.
    shellValues.PanelKodUIS = 0;
    EXPECT_EQ(storesOf(5), QStringList{u"01"_s});
    // The context holds a plain pointer to a local object, so it has to be cleared before settings
    // goes out of scope.
    modules->context().registry = nullptr;
}

TEST_P(StockModuleTest, MovementKindsTakeOnlyTheThreeSignsAndKeepTheStockTakingKinds)
{
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"MAN"_s}});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"VYD"_s}});
    // Ties the kind "MAN" to stock-taking; "VYD" stays free and serves as the counterexample
    // below.
    setParam(u"DrPmanko"_s, u"MAN"_s);
    Dataset &kinds = sklad->fftDruhyPoh;
    kinds.open();
    kinds.append();
    // The refused sign does more than throw: the appended row is dropped as well, which the Browse
    // state below confirms.
    EXPECT_THROW(kinds[u"Zn"_s] = u"T"_s, Abort);
    EXPECT_EQ(prompt.lastText(), u"Vyberte z nabízených možností \"P\",\"V\",\"M\""_s);
    EXPECT_EQ(kinds.state(), Dataset::State::Browse);

    ASSERT_TRUE(kinds.locate(u"DrP"_s, {u"MAN"_s}));
    // Removes the message about the signs, so that the list compared below holds just the two
    // refusals.
    prompt.clear();
    EXPECT_THROW(kinds.edit(), Abort);
    EXPECT_THROW(kinds.remove(), Abort);
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Nelze! Navázáno na inventuru."_s, u"Nelze! Navázáno na inventuru."_s}));
    ASSERT_TRUE(kinds.locate(u"DrP"_s, {u"VYD"_s}));
    kinds.edit();
    kinds[u"Zn"_s] = u"P"_s;
    kinds.post();
    // The free kind can be changed and deleted, which leaves one row in the table, the protected
    // "MAN".
    kinds.remove();
    EXPECT_EQ(count(u"DruhyPoh"_s), 1);
}

TEST_P(StockModuleTest, ANewRowIsNumberedAfterTheLastAndTakesTheHeadersDefaults)
{
    setParam(u"JeUcoSkl"_s, true);
    setParam(u"AktUcoSklDokl"_s, u"202403"_s);
    const int document = addDocument(u"V"_s, u"01"_s,
                                     {{u"Dim1"_s, u"L1"_s}, {u"Dim4"_s, u"UCEL"_s},
                                      {u"IDstroje"_s, u"M1"_s}});
    // The numbers have a gap, so the expected 5 can come only from the highest number plus one;
    // counting the rows would give 4.
    for (const int number : {1, 2, 4})
        insertRow(u"SklDokR"_s, {{u"CDokl"_s, document}, {u"Zn"_s, u"V"_s}, {u"Sklad"_s, u"01"_s},
                                 {u"Por"_s, number}, {u"KodPol"_s, u"X%1"_s.arg(number)}});
    Dataset &row = newRow(document);
    EXPECT_EQ(row[u"Por"_s].asInt(), 5);
    EXPECT_EQ(row[u"Dim1"_s].asString(), u"L1"_s);
    EXPECT_EQ(row[u"Dim4"_s].asString(), u"UCEL"_s);
    EXPECT_EQ(row[u"IDstroje"_s].asString(), u"M1"_s);
    EXPECT_EQ(row[u"Uco"_s].asString(), u"202403"_s);
    row.cancel();
    {
        // While this object lives, new rows get no number and the caller has to supply Por. The
        // block ends its effect.
        const auto own = sklad->ownRowNumbers();
        Dataset &numbered = newRow(document);
        EXPECT_TRUE(numbered[u"Por"_s].isNull());
        numbered.cancel();
    }
}

// A receipt takes a location, an issue a price, and a transfer a price and the location in the
// target store. The price is that of the issuing store's stock row, 12 for "LOZ" in "01", or the
// catalogue price when there is no such row, as with "SRB" at 2.
TEST_P(StockModuleTest, AChosenMaterialFillsThePriceAndLocationItsMovementNeeds)
{
    // Location "A1" is listed for store "01" only. A receipt of "LOZ" into "03" therefore gets no
    // location, and the "B7" of that store's stock row is not used for it either; "B7" appears
    // only as the target of a transfer.
    insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, u"A1"_s}, {u"Nazev"_s, u"Regál"_s}});
    db().exec(u"UPDATE MatCis SET Umisteni = 'A1' WHERE KodMat = 'LOZ'"_s);
    db().exec(u"UPDATE SkladStav SET Umisteni = 'B7' WHERE CisSklad = '03'"_s);
    struct Case
    {
        QString zn, store, target, material;
        QString price, location, targetLocation;
    };
    const Case cases[] = {
        {u"P"_s, u"01"_s, {}, u"LOZ"_s, {}, u"A1"_s, {}},
        {u"P"_s, u"03"_s, {}, u"LOZ"_s, {}, {}, {}},
        {u"V"_s, u"01"_s, {}, u"LOZ"_s, u"12.0000"_s, {}, {}},
        {u"V"_s, u"01"_s, {}, u"SRB"_s, u"2.0000"_s, {}, {}},
        {u"M"_s, u"01"_s, u"03"_s, u"LOZ"_s, u"12.0000"_s, {}, u"B7"_s},
        {u"M"_s, u"03"_s, u"01"_s, u"SRB"_s, u"2.0000"_s, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.zn + c.store + c.material).toStdString());
        const int document = addDocument(c.zn, c.store, {{u"SklKam"_s, c.target}});
        Dataset &row = newRow(document);
        row[u"KodPol"_s] = c.material;
        EXPECT_EQ(row[u"SklUcet"_s].asString(), c.material == u"LOZ"_s ? u"112"_s : QString());
        // An empty price in a case means that the price is not checked, not that it must be empty.
        if (!c.price.isEmpty()) {
            EXPECT_EQ(row[u"CenaMJ"_s].asMoney().toString(), c.price);
        }
        EXPECT_EQ(row[u"Umisteni"_s].asString(), c.location);
        EXPECT_EQ(row[u"UmisteniKam"_s].asString(), c.targetLocation);
        // Choosing the material must leave the target store, taken over from the header, as it
        // was.
        if (c.zn == u"M"_s) {
            EXPECT_EQ(row[u"SklKam"_s].asString(), c.target);
        }
        row.cancel();
    }
    const int document = addDocument(u"V"_s, u"01"_s);
    Dataset &row = newRow(document);
    // An unknown material cancels the whole new row, so nothing is left to save and the table
    // stays empty.
    EXPECT_THROW(row[u"KodPol"_s] = u"NIC"_s, Abort);
    EXPECT_EQ(prompt.lastText(), notInCatalogue);
    EXPECT_EQ(row.state(), Dataset::State::Browse);
    EXPECT_EQ(count(u"SklDokR"_s), 0);
}

// Each row is posted before the next begins, so the next number has to take the row just saved
// into account.
TEST_P(StockModuleTest, RowsPostedOneAfterAnotherAreNumberedInTurn)
{
    const int document = addDocument(u"V"_s, u"01"_s);
    for (const int expected : {1, 2, 3}) {
        Dataset &row = newRow(document);
        EXPECT_EQ(row[u"Por"_s].asInt(), expected);
        row[u"KodPol"_s] = u"LOZ"_s;
        row[u"Vydej"_s] = 1.0;
        row.post();
    }
    EXPECT_EQ(count(u"SklDokR"_s, u"CDokl = ?"_s, {document}), 3);
}

TEST_P(StockModuleTest, LabelsAreReceivedPiecesRoundedUpOnlyWithLabelPrinting)
{
    // The material must ask for labels per piece too; the parameter switched in the loop is the
    // second condition.
    db().exec(u"UPDATE MatCis SET JeTiskEtiketNaKs = ? WHERE KodMat = 'LOZ'"_s, {true});
    const int document = addDocument(u"P"_s, u"01"_s);
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing);
        setParam(u"TiskEtiket"_s, printing);
        Dataset &row = newRow(document);
        row[u"KodPol"_s] = u"LOZ"_s;
        row[u"Prijem"_s] = 2.3;
        // 2.3 pieces need 3 labels. With printing off the field stays null instead of becoming 0.
        EXPECT_EQ(row[u"PocetEtiket"_s].value(), printing ? QVariant(3) : QVariant());
        row.cancel();
    }
}

// Without location tracking the stock before is the store's 30, and the stock after is 30 + 4.5 =
// 34.5. With tracking only the row's own location counts: "A1" has no stock record, so the figures
// are 0 and 4.5, and the 8 pieces in "A2" are left out.
TEST_P(StockModuleTest, StockBeforeAndAfterComeFromTheStoreOrItsLocation)
{
    const int document = addDocument(u"P"_s, u"01"_s);
    insertRow(u"SklDokR"_s, {{u"CDokl"_s, document}, {u"Zn"_s, u"P"_s}, {u"Sklad"_s, u"01"_s},
                             {u"Por"_s, 1}, {u"KodPol"_s, u"LOZ"_s}, {u"Prijem"_s, 4.5},
                             {u"Umisteni"_s, u"A1"_s}});
    insertRow(u"SkladStavUmist"_s, {{u"KodMat"_s, u"LOZ"_s}, {u"CisSklad"_s, u"01"_s},
                                    {u"Umisteni"_s, u"A2"_s}, {u"Mnozstvi"_s, 8.0}});
    Dataset &headers = sklad->fftSklDokH;
    headers.open();
    Dataset &rows = sklad->fftSklDokR;
    rows.open();
    EXPECT_DOUBLE_EQ(rows[u"StavPredLookUp"_s].asFloat(), 30);
    EXPECT_DOUBLE_EQ(rows[u"StavPoCalc"_s].asFloat(), 34.5);
    setParam(u"SledSkladLokace"_s, true);
    // The refresh makes the row's figures be worked out again under the changed parameter.
    rows.refresh();
    EXPECT_DOUBLE_EQ(rows[u"StavPredLookUp"_s].asFloat(), 0);
    EXPECT_DOUBLE_EQ(rows[u"StavPoCalc"_s].asFloat(), 4.5);
}

TEST_P(StockModuleTest, StockBeforeFollowsALevelWrittenMeanwhile)
{
    const int document = addDocument(u"V"_s, u"01"_s);
    Dataset &row = newRow(document);
    row[u"KodPol"_s] = u"LOZ"_s;
    // This read comes before the direct write, so the old level has already been looked up once
    // and a kept copy of it would show up below as 30.
    EXPECT_DOUBLE_EQ(row[u"StavPredLookUp"_s].asFloat(), 30);
    // A rule's statement that writes the level directly.
    core::data::boundWrite(db(), u"SkladStav"_s,
                           u"UPDATE {SkladStav} SET {Mnozstvi} = 12 WHERE {KodMat} = 'LOZ'"_s, {});
    row[u"Vydej"_s] = 2.0;
    // The next change of the row brings the new level: 12 before, and 12 - 2 = 10 after the issue.
    EXPECT_DOUBLE_EQ(row[u"StavPredLookUp"_s].asFloat(), 12);
    EXPECT_DOUBLE_EQ(row[u"StavPoCalc"_s].asFloat(), 10);
    EXPECT_TRUE(row[u"StavPredKamLookUp"_s].isNull()) << "an issue has no target store";
    row.cancel();
}

// The second document is there to show that the deletion stops at the rows of its own header.
TEST_P(StockModuleTest, DeletingAHeaderDeletesItsRowsTogether)
{
    const int document = addDocument(u"V"_s, u"01"_s);
    const int other = addDocument(u"V"_s, u"01"_s);
    for (const int number : {document, document, other})
        insertRow(u"SklDokR"_s, {{u"CDokl"_s, number}, {u"Zn"_s, u"V"_s}, {u"Sklad"_s, u"01"_s},
                                 {u"Por"_s, count(u"SklDokR"_s) + 1}, {u"KodPol"_s, u"LOZ"_s}});
    Dataset &headers = sklad->fftSklDokH;
    headers.open();
    ASSERT_TRUE(headers.locate(u"CDokl"_s, {document}));
    headers.remove();
    EXPECT_EQ(count(u"SklDokH"_s), 1);
    EXPECT_EQ(count(u"SklDokR"_s, u"CDokl = ?"_s, {document}), 0);
    EXPECT_EQ(count(u"SklDokR"_s, u"CDokl = ?"_s, {other}), 1);
    // Header and rows go in one step, and no transaction may be left open after it.
    EXPECT_FALSE(db().inTransaction());
}

// Received pieces are valued at FakCena, 4 x 2.5 = 10, while issued and moved ones use CenaMJ, 2 x
// 3 = 6 and (1 + 2) x 3 = 9. The two prices differ so that a mix-up changes the sums, and the
// hundreds in the other document would show if its row were added.
TEST_P(StockModuleTest, TheSumsQueryAddsTheValuesOfTheCurrentDocumentOnly)
{
    const int document = addDocument(u"M"_s, u"01"_s);
    const int other = addDocument(u"M"_s, u"01"_s);
    const auto row = [&](int number, int por, double received, double issued, double moved) {
        insertRow(u"SklDokR"_s, {{u"CDokl"_s, number}, {u"Zn"_s, u"M"_s}, {u"Sklad"_s, u"01"_s},
                                 {u"Por"_s, por}, {u"KodPol"_s, u"LOZ"_s}, {u"Prijem"_s, received},
                                 {u"Vydej"_s, issued}, {u"Prevod"_s, moved},
                                 {u"FakCena"_s, Money::fromString(u"2.5").toSqlValue()},
                                 {u"CenaMJ"_s, Money::fromWhole(3).toSqlValue()}});
    };
    row(document, 1, 4, 2, 1);
    row(document, 2, 0, 0, 2);
    row(other, 1, 100, 100, 100);
    sklad->fftSklDokH.open();
    // The query has no parameter set here; it follows the header the cursor stands on, so this
    // search must come before it is opened.
    ASSERT_TRUE(sklad->fftSklDokH.locate(u"CDokl"_s, {document}));
    Dataset &sums = sklad->ffqSumFak;
    sums.open();
    EXPECT_DOUBLE_EQ(sums[u"SUM(CAST)"_s].asFloat(), 10);
    EXPECT_DOUBLE_EQ(sums[u"SUM(CAST)_2"_s].asFloat(), 6);
    EXPECT_DOUBLE_EQ(sums[u"SUM(CAST)_3"_s].asFloat(), 9);
}

// 05.04.2024 is still within the limit and 06.04.2024 is just past it, while a date already gone,
// 01.03.2024, is listed too. The dates written as 2024-04-01 and 1.3.2024 are left out although
// they are earlier than the limit: only the form with two-digit day and month counts.
TEST_P(StockModuleTest, ExpiringBatchesAreThoseWhoseReceiptDateFallsWithinTenDays)
{
    const int document = addDocument(u"P"_s, u"01"_s);
    const std::pair<int, const char *> receipts[] = {
        {1, "05.04.2024"}, {2, "06.04.2024"}, {3, "2024-04-01"}, {4, "1.3.2024"}, {5, "01.03.2024"}};
    for (const auto &[batch, dim1] : receipts) {
        // The batch number also serves as row number and as part of the material code, so each
        // batch pairs with just one document row and its date.
        const QString material = u"B%1"_s.arg(batch);
        insertRow(u"SklPrijPol"_s, {{u"Uco"_s, u"202403"_s}, {u"Sklad"_s, u"01"_s},
                                    {u"KodMat"_s, material}, {u"PrijPC"_s, batch},
                                    {u"CDoklVznik"_s, document}});
        insertRow(u"SklDokR"_s, {{u"CDokl"_s, document}, {u"Zn"_s, u"P"_s}, {u"Sklad"_s, u"01"_s},
                                 {u"Por"_s, batch}, {u"KodPol"_s, material}, {u"PrijPC"_s, batch},
                                 {u"Dim1"_s, QString::fromUtf8(dim1)}});
    }
    core::data::QueryDataset &expiring = sklad->qDulvane;
    // The period has to be set before opening and must match the Uco of the batches.
    expiring.setParam(u"vUCO"_s, u"202403"_s);
    expiring.open();
    QStringList shown;
    for (expiring.first(); !expiring.eof(); expiring.next())
        shown.append(expiring[u"KodMat"_s].asString());
    EXPECT_EQ(shown, (QStringList{u"B1"_s, u"B5"_s}));
}

// The two rates overlap from 10 to 15 March. On 12 March both are told and the later one, 25.5,
// stays in the header.
TEST_P(StockModuleTest, EveryRateValidOnTheDocumentsDateIsToldAndTheLastOneKept)
{
    insertRow(u"Kurzy"_s, {{u"Mena"_s, u"EUR"_s}, {u"Od"_s, QDate(2024, 3, 1)},
                           {u"Do"_s, QDate(2024, 3, 31)}, {u"Kurz"_s, 25.0}});
    insertRow(u"Kurzy"_s, {{u"Mena"_s, u"EUR"_s}, {u"Od"_s, QDate(2024, 3, 10)},
                           {u"Do"_s, QDate(2024, 3, 15)}, {u"Kurz"_s, 25.5}});
    Dataset &headers = sklad->fftSklDokH;
    headers.open();
    struct Case
    {
        QDateTime moved;
        QStringList told;
        double rate;
    };
    // The end date counts as midnight: on 15 March at 10:00 the second rate, valid to 15 March, is
    // already over and only 25 is told. In April no rate applies, so there is no message and the
    // rate reads 0.
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 12), QTime(0, 0)),
         {u"Akt.kurz eur pro přepočet je 25"_s, u"Akt.kurz eur pro přepočet je 25.5"_s}, 25.5},
        {QDateTime(QDate(2024, 3, 15), QTime(10, 0)), {u"Akt.kurz eur pro přepočet je 25"_s}, 25},
        {QDateTime(QDate(2024, 4, 2), QTime(0, 0)), {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.moved.toString().toStdString());
        prompt.clear();
        headers.append();
        // The date goes in before the currency, so that both are known when the rate is searched.
        // The currency is typed in small letters and still finds "EUR".
        headers[u"DatumPoh"_s] = c.moved;
        headers[u"Mena"_s] = u"eur"_s;
        EXPECT_EQ(prompt.texts(), c.told);
        EXPECT_DOUBLE_EQ(headers[u"Kurz"_s].asFloat(), c.rate);
        headers.cancel();
    }
}

// The booked stock is 10. Pieces up to that number are valued at the store price 4 and a surplus
// at the entered price 5. Counting 7 gives a shortage of 3 worth 12 and a stock worth 28; counting
// 12 gives a surplus of 2 worth 10 and a stock worth 40 + 10 = 50.
TEST_P(StockModuleTest, ACountSplitsIntoShortageOrSurplusAndAChangeIsStamped)
{
    insertRow(u"InvHl"_s, {{u"PorInv"_s, 1}});
    insertRow(u"SkladStav"_s, {{u"KodMat"_s, u"SRB"_s}, {u"CisSklad"_s, u"01"_s},
                               {u"Cena"_s, Money::fromWhole(4).toSqlValue()}});
    insertRow(u"InvRd"_s, {{u"PorInv"_s, 1}, {u"Sklad"_s, u"01"_s}, {u"KodMat"_s, u"SRB"_s},
                           {u"UcStav"_s, 10.0}, {u"ZmenaKdo"_s, u"PLNENI"_s}});
    sklad->nxInvHl.open();
    Dataset &rows = sklad->nxInvRd;
    rows.open();
    struct Case
    {
        double counted;
        QVariant manko, mankoKc, prebytek, prebytekKc;
        QString invStavKc;
    };
    const QVariant none;
    const Case cases[] = {
        {7, 3.0, u"12.0000"_s, none, none, u"28.0000"_s},
        {12, none, none, 2.0, u"10.0000"_s, u"50.0000"_s},
        {10, none, none, none, none, u"40.0000"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.counted);
        rows.edit();
        // The entered price comes before the count, so the surplus can be valued at it.
        rows[u"InvCena"_s].setValue(Money::fromWhole(5));
        rows[u"InvStav"_s] = c.counted;
        // The side that does not apply must be null, not 0, and a count equal to the booked stock
        // leaves both sides null. The same row is edited for each case, so this also shows that
        // values of the previous case are cleared.
        EXPECT_EQ(rows[u"Manko"_s].value(), c.manko);
        EXPECT_EQ(rows[u"Prebytek"_s].value(), c.prebytek);
        EXPECT_EQ(rows[u"MankoKc"_s].isNull() ? QVariant() : QVariant(rows[u"MankoKc"_s].asMoney().toString()),
                  c.mankoKc);
        EXPECT_EQ(rows[u"PrebytekKc"_s].isNull()
                      ? QVariant()
                      : QVariant(rows[u"PrebytekKc"_s].asMoney().toString()),
                  c.prebytekKc);
        EXPECT_EQ(rows[u"InvStavKc"_s].asMoney().toString(), c.invStavKc);
        rows.post();
    }
    EXPECT_EQ(rows[u"ZmenaKdo"_s].asString(), u"NOVAK"_s);
    EXPECT_EQ(rows[u"ZmenaKdy"_s].asDateTime(), clock.now());

    // Puts the original mark back directly in the table, because a post would stamp the row again.
    db().exec(u"UPDATE InvRd SET ZmenaKdo = 'PLNENI', ZmenaKdy = NULL"_s);
    rows.refresh();
    {
        // While this object lives, a post leaves the mark of who changed the row and when
        // untouched.
        const auto bulk = sklad->bulkFixing();
        rows.edit();
        rows[u"InvStav"_s] = 9.0;
        rows.post();
    }
    EXPECT_EQ(rows[u"ZmenaKdo"_s].asString(), u"PLNENI"_s);
    // The bulk mode has ended by now, so the missing stamp comes from the row being new: only a
    // change of an existing row is stamped.
    rows.append();
    rows[u"Sklad"_s] = u"03"_s;
    rows[u"KodMat"_s] = u"LOZ"_s;
    rows[u"ZmenaKdo"_s] = u"PLNENI"_s;
    rows.post();
    EXPECT_EQ(rows[u"ZmenaKdo"_s].asString(), u"PLNENI"_s);
    EXPECT_TRUE(rows[u"ZmenaKdy"_s].isNull());
}

// The stock is 10 + 5 - 12 = 3. Its value is 160 - 132 = 28 by the average price and 160 - 125 =
// 35 once FIFO is on. The batch has 100 - 60 - 15 = 25 pieces left, worth 50 at a price of 2.
TEST_P(StockModuleTest, TheCompanyClosingUsesFifoValuesWhenFifoIsOnAndABatchShowsWhatIsLeft)
{
    insertRow(u"SkladSmStavUco"_s,
              {{u"UcO"_s, u"202403"_s}, {u"KodMat"_s, u"LOZ"_s}, {u"PocStav"_s, 10.0},
               {u"PocStavKc"_s, Money::fromWhole(100).toSqlValue()}, {u"Prijem"_s, 5.0},
               {u"PrijemKc"_s, Money::fromWhole(60).toSqlValue()}, {u"Vydej"_s, 12.0},
               {u"PrumCena"_s, Money::fromWhole(11).toSqlValue()},
               {u"VydejKcFIFO"_s, Money::fromWhole(125).toSqlValue()}});
    insertRow(u"SklPrijPol"_s, {{u"Uco"_s, u"202403"_s}, {u"Sklad"_s, u"01"_s},
                                {u"KodMat"_s, u"LOZ"_s}, {u"PrijPC"_s, 1}, {u"Prijato"_s, 100.0},
                                {u"PrijZprev"_s, 0.0}, {u"Vydano"_s, 60.0}, {u"Prevedeno"_s, 15.0},
                                {u"CenaMJ"_s, Money::fromWhole(2).toSqlValue()}});
    Dataset &closing = sklad->nxSkladSmStavUco;
    closing.open();
    EXPECT_DOUBLE_EQ(closing[u"KonStavCalc"_s].asFloat(), 3);
    EXPECT_EQ(closing[u"KonStavKcCalc"_s].asMoney(), Money::fromWhole(28));
    setParam(u"JeFIFO"_s, true);
    closing.refresh();
    EXPECT_EQ(closing[u"KonStavKcCalc"_s].asMoney(), Money::fromWhole(35));
    Dataset &batches = sklad->nxSklPrijPol;
    batches.open();
    EXPECT_DOUBLE_EQ(batches[u"Zbyva"_s].asFloat(), 25);
    EXPECT_EQ(batches[u"SumCenaZbyva"_s].asMoney(), Money::fromWhole(50));
}

TEST_P(StockModuleTest, ARequisitionTakesItsNumberAndAdvancesTheCounterOnlyWhenSaved)
{
    insertRow(u"ZadankyRady"_s, {{u"Rada"_s, u"Z1"_s}, {u"Prefix"_s, u"ZAD"_s},
                                 {u"PocetCislic"_s, 5}, {u"DalsiIntCis"_s, 42}});
    // Asking for a number only composes it from the series and does not use it up; an unknown
    // series gives an empty string.
    EXPECT_EQ(sklad->PriradIntCisZad(u"Z1"_s), u"ZAD00042"_s);
    EXPECT_EQ(sklad->PriradIntCisZad(u"NIC"_s), QString());
    // A new requisition takes its series from these shell values, so they have to be set before
    // the append.
    shellValues.AktRadaZad = u"Z1"_s;
    shellValues.AktTypZad = u"UDRZBA"_s;
    Dataset &requisitions = sklad->nxZadankyH;
    requisitions.open();
    requisitions.append();
    EXPECT_EQ(requisitions[u"MnemoCisZadanky"_s].asString(), u"ZAD00042"_s);
    EXPECT_EQ(requisitions[u"KdoVyst"_s].asString(), u"NOVAK"_s);
    EXPECT_EQ(requisitions[u"IDstroje"_s].asString(), u"M1"_s);
    requisitions.cancel();
    const auto counter = [this] {
        return scalar(u"SELECT DalsiIntCis FROM ZadankyRady"_s).toInt();
    };
    // The number shown on the new row was only a preview, and cancelling it must not leave a gap
    // in the series.
    EXPECT_EQ(counter(), 42);

    // Another workstation took 42 meanwhile: the save takes the next number.
    requisitions.append();
    db().exec(u"UPDATE ZadankyRady SET DalsiIntCis = 43"_s);
    requisitions.post();
    // The row showed ZAD00042 since the append, but the save reads the counter again, takes 43 and
    // moves the counter on to 44.
    EXPECT_EQ(requisitions[u"MnemoCisZadanky"_s].asString(), u"ZAD00043"_s);
    EXPECT_EQ(counter(), 44);
    EXPECT_FALSE(db().inTransaction());

    // A save that fails after the counter advanced leaves it as it was.
    const QVariant taken = requisitions[u"CisZadanky"_s].value();
    requisitions.append();
    // Reusing a stored key makes the insert fail, which is how the test gets an error inside the
    // save.
    requisitions[u"CisZadanky"_s] = taken;
    EXPECT_THROW(requisitions.post(), Abort);
    requisitions.cancel();
    // The advance of the counter is undone together with the failed insert, so 44 is still the
    // next free number.
    EXPECT_EQ(counter(), 44);
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(StockModuleTest, TheRequisitionImportStopsAtTheFirstBadLine)
{
    QTemporaryDir folder;
    // Opening for writing replaces the previous content. The file is closed when the function
    // returns, so the text is on disk before the import reads it.
    const auto write = [&](const QByteArray &content) {
        QFile file(folder.filePath(u"zadanky.txt"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    Dataset &lines = sklad->rxFeltrona;
    // An empty result means success. The import accepts a decimal comma and both kinds of line
    // ends, and it skips the blank line.
    EXPECT_EQ(sklad->importRequisitions(write("12;LOZ;2,5;01\r\n\r\n13;SRB;4;03\n")), QString());
    lines.first();
    ASSERT_EQ(lines.recordCount(), 2);
    EXPECT_EQ(lines[u"PorHlas"_s].asInt(), 12);
    EXPECT_DOUBLE_EQ(lines[u"Pocet"_s].asFloat(), 2.5);
    EXPECT_EQ(lines[u"NazevMatCalc"_s].asString(), u"Ložisko"_s);
    // The price is the catalogue's 10, not the 12 of store "01" named in the line.
    EXPECT_EQ(lines[u"CenaCalc"_s].asMoney(), Money::fromWhole(10));

    EXPECT_EQ(sklad->importRequisitions(write("12;LOZ;1;01\n13;SRB;x;03\n14;LOZ;1;01\n")),
              u"Řádek 2: počet \"x\" není číslo"_s);
    // The good line before the error stays loaded and the one after it is not read. A count of 1
    // also shows that the two lines of the first import were cleared.
    EXPECT_EQ(lines.recordCount(), 1);
    EXPECT_EQ(sklad->importRequisitions(write("12;LOZ;1\n")),
              u"Řádek 1: očekávána 4 pole oddělená středníkem"_s);
}

// A parameterized test runs only once its suite is instantiated, so without this line the TEST_P
// cases above would not run.
VELMARIS_INSTANTIATE_BACKENDS(StockModuleTest);

} // namespace
