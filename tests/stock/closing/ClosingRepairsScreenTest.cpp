/*
 * Runs the stock repairs from their menu items and checks the questions asked, the lines logged
 * and the rows left in the database. The fixture puts its own listing into the modules' context
 * and collects each appended line in logged, while logShown counts the requests to show the log. A
 * test seeds materials and stores, queues the answers and then clicks, because the questions come
 * up during the click. Collected lines and prompts pile up over several clicks, so a test clears
 * them between steps where it compares whole lists.
 */
#include "ScreenFixture.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/services/Money.h"
#include "stock/forms/TfrmEvidPohybu.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;

namespace {

// The stock repairs from "Sklad › Speciální procedury › Kontrola konzistence",
// "Objednávky" and "Servis › Programátorský servis", as the administrator
// clicks them; the log window's lines are read as they are listed.
class ClosingRepairsScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"INSERT INTO Param (Nazev) VALUES ('Závod')"_s);
        // The modules get a plain pointer to a member of the fixture, which TearDown has to take
        // back.
        context->modules->context().listing = &listing;
        QObject::connect(&listing, &core::log::VypisLog::lineAppended, &listing,
                         [this](const QString &line) { logged.append(line); });
        // Takes the place of the log window: the request is counted and the listing emptied, while
        // the lines already copied to logged remain.
        QObject::connect(&listing, &core::log::VypisLog::showRequested, &listing, [this] {
            ++logShown;
            listing.clear();
        });
    }

    void TearDown() override
    {
        // The pointer is reset before the base's TearDown, while the context is still there to be
        // reached. The context may be missing when SetUp was skipped.
        if (context && context->modules)
            context->modules->context().listing = nullptr;
        ScreenTest::TearDown();
    }

    // The receipts equal the quantity, so a seeded material's state is fully explained by what it
    // received.
    void addMaterial(const QString &code, double quantity, double price)
    {
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, code},
                   {u"NazevMat"_s, code},
                   {u"Mnozstvi"_s, quantity},
                   {u"Prijem"_s, quantity},
                   {u"Cena"_s, Money::fromDouble(price).toSqlValue()}});
    }
    void addStore(const QString &code, const QString &store, double quantity, double price)
    {
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, code},
                   {u"CisSklad"_s, store},
                   {u"Mnozstvi"_s, quantity},
                   {u"Prijem"_s, quantity},
                   {u"Cena"_s, Money::fromDouble(price).toSqlValue()},
                   {u"Umisteni"_s, u"R1"_s}});
    }

    // The menu item as the user clicks it.
    void click(const QString &item)
    {
        QAction *action = window->menuAction(item);
        // A failed assertion returns from this helper only; the calling test continues with its
        // next line.
        ASSERT_TRUE(action) << item.toStdString();
        ASSERT_TRUE(action->isEnabled()) << item.toStdString();
        action->trigger();
    }

    QVariant value(const QString &sql) { return db().scalar(sql); }

    core::log::VypisLog listing;
    QStringList logged;
    int logShown = 0;
};

TEST_P(ClosingRepairsScreenTest, TheCatalogueIsCheckedAndSummedFromTheStores)
{
    addMaterial(u"LOZ"_s, 5, 12);
    addStore(u"LOZ"_s, u"01"_s, 3, 12);
    // The stores hold 3 + 4 = 7 while the catalogue says 5. The first check still passes, since it
    // looks for store rows without a catalogue row and does not compare quantities.
    addStore(u"LOZ"_s, u"03"_s, 4, 11);

    prompt.queueAnswer(Prompt::Answer::Yes);
    click(u"kontrolaexistenceMatCisprovechnypolokySkladStav1"_s);
    EXPECT_EQ(prompt.lastText(), u"V pořádku."_s);
    EXPECT_EQ(logShown, 0);

    addStore(u"XYZ"_s, u"01"_s, 2, 1);
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    click(u"kontrolaexistenceMatCisprovechnypolokySkladStav1"_s);
    EXPECT_EQ(logged,
              QStringList{u"Položka XYZ na místním skladu 01 se stavem 2 na umístění R1 "
                          u"nemá větu v hlavním číselníku. Doplňte!"_s});
    EXPECT_EQ(logShown, 1);

    // No to the sum's question changes nothing.
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::No);
    click(u"SumacestavuzSkladStavdoMAtCis1"_s);
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Před provedením doporučujeme zazálohovat aktuální "
                          u"data.\n\rChcete opravdu spustit?"_s});
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(), 5);

    // The line about XYZ from the check would otherwise stand before the sum's line. logShown is
    // not reset and so rises from 1 to 2.
    logged.clear();
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    click(u"SumacestavuzSkladStavdoMAtCis1"_s);
    // XYZ has a store row but no catalogue row to correct, so LOZ alone is logged.
    EXPECT_EQ(logged,
              QStringList{u"U položky LOZ změněno množství z : 5 na : 7 dle stavu v SkladStav"_s});
    EXPECT_EQ(logShown, 2);
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(), 7);
    // The price is the stores' average weighted by quantity: (3 × 12 + 4 × 11) / 7 = 80 / 7,
    // rounded to 11.4286.
    EXPECT_EQ(Money::fromSqlValue(value(u"SELECT Cena FROM MatCis WHERE KodMat = 'LOZ'"_s)),
              Money::fromDouble(11.4286));

    // Nothing left to correct.
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    click(u"SumacestavuzSkladStavdoMAtCis1"_s);
    EXPECT_EQ(prompt.lastText(), u"V pořádku."_s);
}

TEST_P(ClosingRepairsScreenTest, TheLastOrderDatesComeFromTheOrdersMenu)
{
    addMaterial(u"LOZ"_s, 0, 0);
    insertRow(u"Partneri"_s, {{u"Kod"_s, 1}, {u"Nazev"_s, u"Dodavatel"_s}});
    int number = 0;
    // The later date belongs to the order with the lower number. Taking the last order entered
    // would give 3 March, so the expected 5 May shows that the dates themselves are compared.
    for (const QDate &issued : {QDate(2024, 5, 5), QDate(2024, 3, 3)}) {
        ++number;
        insertRow(
            u"ObjH"_s,
            {{u"CisObj"_s, number}, {u"Partner"_s, 1}, {u"DatVyst"_s, QDateTime(issued, {})}});
        insertRow(
            u"ObjR"_s,
            {{u"CisObj"_s, number}, {u"Por"_s, 1}, {u"KodMat"_s, u"LOZ"_s}, {u"Mnozstvi"_s, 1.0}});
    }
    prompt.queueAnswer(Prompt::Answer::Yes);
    click(u"Naplnitdatumposlobjednvkyapoptvkydosmaterilu1"_s);
    EXPECT_EQ(prompt.texts(), (QStringList{u"Chcete opravdu spustit?"_s, u"Hotovo"_s}));
    EXPECT_EQ(value(u"SELECT DatObj FROM MatCis WHERE KodMat = 'LOZ'"_s).toDateTime(),
              QDateTime(QDate(2024, 5, 5), {}));
}

TEST_P(ClosingRepairsScreenTest, TheCleanUpAndTheZeroingNeedTheServiceMode)
{
    addMaterial(u"LOZ"_s, 5, 12);
    addStore(u"LOZ"_s, u"01"_s, 5, 12);
    // A document begun under a final number by a user who is not logged in.
    insertRow(u"SklDokH"_s,
              {{u"CDokl"_s, 123},
               {u"Zn"_s, u"V"_s},
               {u"Sklad"_s, u"01"_s},
               {u"CreateUIS"_s, u"NIKDO"_s}});
    insertRow(u"SklDokR"_s,
              {{u"CDokl"_s, 123}, {u"Zn"_s, u"V"_s}, {u"KodPol"_s, u"LOZ"_s}, {u"Vydej"_s, 1.0}});

    // The dialog is replaced by its result, here a refused code. The items stay enabled, as click
    // asserts, so the refusal takes effect when they are triggered and comes before any question.
    window->shell().gates.serviceCodeDialog = [] { return false; };
    for (const QString &item :
         {u"Kontrolakonzistenceskladovchdoklad1"_s, u"VynulovnmnostvmateriluvMATCIS1"_s})
        click(item);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis"_s).toDouble(), 5);

    window->shell().gates.serviceCodeDialog = [] { return true; };
    // Two questions follow one click, so two answers are queued in that order; the repair's own
    // question is therefore the text at index 1.
    prompt.queueAnswer(Prompt::Answer::Yes); // the service action's warning
    prompt.queueAnswer(Prompt::Answer::Yes);
    click(u"Kontrolakonzistenceskladovchdoklad1"_s);
    EXPECT_EQ(prompt.texts().value(1), u"Chcete opravdu provést?"_s);
    EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
    EXPECT_EQ(logged, QStringList{u"Vymazán nedofixovaný doklad č.123 -  [NIKDO]"_s});
    EXPECT_EQ(logShown, 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR"_s).toInt(), 0);

    prompt.clear();
    // One answer is enough now: the exact list below shows that the service warning is not
    // repeated for the second action.
    prompt.queueAnswer(Prompt::Answer::Yes);
    click(u"VynulovnmnostvmateriluvMATCIS1"_s);
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Nevratná akce! Chcete opravdu provést?"_s, u"Hotovo"_s}));
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis"_s).toDouble(), 0);
    EXPECT_EQ(value(u"SELECT Cena FROM MatCis"_s).toLongLong(), 0);
    // The zeroing touches the catalogue only; the store keeps its 5.
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM SkladStav"_s).toDouble(), 5);
}

TEST_P(ClosingRepairsScreenTest, ThePeriodChangesOfferFourteenPeriodsFromTheCurrentOne)
{
    db().exec(u"UPDATE Param SET AktUcoSkl = '202401', JeUcoSkl = ?"_s, {true});
    // The menu follows the settings at the next login.
    window->login(1, 1);
    QStringList offered;
    QString caption;
    // The caption and the periods are copied out while the modal window is open, because the
    // checks run after it has closed.
    openFromMenu(u"N112Zmnyetnchobdobnaskladovchdokladech1"_s, [&](QWidget &modal) {
        auto &documents = dynamic_cast<stock::TfrmEvidPohybu &>(modal);
        caption = documents.windowTitle();
        for (QAction *action : documents.periodMenu()->actions())
            offered.append(action->text());
    });
    EXPECT_EQ(caption, u"Změny účetních období 01/2024"_s);
    // The size is asserted first because at() must not be given an index past the end. The list
    // may be longer than the periods checked here.
    ASSERT_GE(offered.size(), 14);
    EXPECT_EQ(offered.first(), u"202401"_s);
    EXPECT_EQ(offered.at(11), u"202412"_s);
    // Counting from 202401 at index 0, December is at 11 and the year turns at 12, so index 13 is
    // February 2025.
    EXPECT_EQ(offered.at(13), u"202502"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(ClosingRepairsScreenTest);

} // namespace
