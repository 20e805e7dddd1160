/*
 * Checks the smaller stock rules one at a time. Marker texts, currency conversion, worker
 * dimensions and the choice of a store are exercised as plain calls, while the parameterised tests
 * seed tables and run against the instantiated backends. Table-driven tests loop over local cases
 * and name the current one with SCOPED_TRACE, so a failure tells which row broke. Questions and
 * messages go to a scripted prompt that gives out queued answers and keeps the texts, which lets a
 * test assert both the decision and what the user was told.
 */
#include "StockDatabase.h"

#include "core/messaging/RegisteredClientList.h"
#include "core/services/SmtpSender.h"
#include "stock/CurrencyCopy.h"
#include "stock/DocumentDimensions.h"
#include "stock/FixGuard.h"
#include "stock/FixingWorkstations.h"
#include "stock/StockEntry.h"
#include "stock/StockMenuState.h"
#include "stock/UnderLimitMail.h"

#include "stock/catalogue/DescriptionMarker.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

// The text between the first [[ and its ]] is the marker, and removal takes out each copy of it
// together with the brackets. The spaces around it stay, so "ok [[staré]] díl [[staré]]" becomes
// "ok", two spaces, "díl" and a trailing space. A pair holding another text is left in place.
TEST(DescriptionMarkerTest, TheFirstMarkerGoesEveryTimeItStandsAndNothingElse)
{
    struct Case
    {
        QString description, marker, without;
    };
    // The last four rows expect no marker: no brackets, nothing between them, a ]] standing ahead
    // of the first [[ (even though a whole pair follows), and a pair that is never closed.
    const Case cases[] = {
        {u"ok [[staré]] díl [[staré]]"_s, u"staré"_s, u"ok  díl "_s},
        {u"a [[x]] b [[y]]"_s, u"x"_s, u"a  b [[y]]"_s},
        {u"no marker"_s, {}, {}},
        {u"empty [[]] one"_s, {}, {}},
        {u"x]] then [[y]]"_s, {}, {}},
        {u"open [[ only"_s, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        const QString marker = stock::catalogue::descriptionMarker(c.description);
        EXPECT_EQ(marker, c.marker);
        // Rows without a marker leave the expected remainder empty, so removal is checked only
        // where a marker was found.
        if (!marker.isEmpty())
            EXPECT_EQ(stock::catalogue::withoutMarker(c.description, marker), c.without);
    }
}

// A rate of 25 multiplies or divides depending on toEuro, and a zero amount is treated differently
// in each direction. Multiplying skips it, so customs keeps its 7; dividing writes it, so customs
// becomes 0. The other amounts give 100 * 25 = 2500 and 4 * 25 = 100, or 100 / 25 = 4 and 4 / 25 =
// 0.16. A zero rate returns false and touches no field.
TEST(CurrencyCopyTest, ConvertsByTheRateAsTheSettingSays)
{
    struct Case
    {
        const char *name;
        double rate;
        bool toEuro;
        stock::CurrencyAmounts typed;
        bool converted;
        QString invoice, customs, other;
    };
    const Case cases[] = {
        {"times the rate, a zero amount keeps its field",
         25,
         false,
         {100, 0, 4},
         true,
         u"2500.0000"_s,
         u"7.0000"_s,
         u"100.0000"_s},
        {"in euros every field is divided",
         25,
         true,
         {100, 0, 4},
         true,
         u"4.0000"_s,
         u"0.0000"_s,
         u"0.1600"_s},
        {"no rate, nothing", 0, false, {100, 1, 1}, false, u"1.0000"_s, u"7.0000"_s, u"3.0000"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Three different starting values, none of them zero, make an untouched field
        // distinguishable from a written one. They are rebuilt for each case because the
        // conversion changes them in place.
        stock::CurrencyFields fields{Money::fromWhole(1), Money::fromWhole(7), Money::fromWhole(3)};
        EXPECT_EQ(stock::convertCurrency(c.rate, c.toEuro, c.typed, fields), c.converted);
        EXPECT_EQ(fields.opisCenaF.toString(), c.invoice);
        EXPECT_EQ(fields.cloNakl.toString(), c.customs);
        EXPECT_EQ(fields.ostNakl.toString(), c.other);
    }
}

TEST(CurrencyCopyTest, AClearedAmountKeepsTheRememberedOne)
{
    stock::CurrencyAmounts remembered{10, 20, 30};
    // Only a positive amount replaces the remembered one, rounded to four decimals: 12.345678
    // becomes 12.3457, while 0 and -1 leave 20 and 30 standing.
    stock::rememberAmounts({12.345678, 0, -1}, remembered);
    EXPECT_DOUBLE_EQ(remembered.invoice, 12.3457);
    EXPECT_DOUBLE_EQ(remembered.customs, 20);
    EXPECT_DOUBLE_EQ(remembered.other, 30);
}

TEST(DocumentDimensionsTest, AWorkersDimensionIsTheSurnameAndTheInitialInTenLetters)
{
    EXPECT_EQ(stock::DocumentDimensions::workerDimension(u"Abc"_s, u"Def"_s), u"AbcD"_s);
    // The surname already fills the ten letters, so the initial K is cut off.
    EXPECT_EQ(stock::DocumentDimensions::workerDimension(u"Abcdefghij"_s, u"Karel"_s),
              u"Abcdefghij"_s);
}

TEST(StockEntryTest, OneStoreOrTheUsersOwnIsTakenWithoutThePicker)
{
    struct Case
    {
        const char *name;
        QStringList stores;
        bool ownStore;
        QString transferStore;
        bool picks; // the picker's answer
        stock::StockEntry::Choice result;
        QString chosen;
        int pickerShown;
    };
    // The picker is needed only when several stores exist and the user is not bound to one. The
    // third row names store 03 as well, but with ownStore false that name is ignored and the
    // picker decides. With no store at all the picker is not opened, since it would have nothing
    // to offer.
    const Case cases[] = {
        {"one store", {u"01"_s}, false, {}, true, stock::StockEntry::OneStore, u"01"_s, 0},
        {"two stores, his own named",
         {u"01"_s, u"03"_s},
         true,
         u"03"_s,
         true,
         stock::StockEntry::OneStore,
         u"03"_s,
         0},
        {"two stores, not bound to his own",
         {u"01"_s, u"03"_s},
         false,
         u"03"_s,
         true,
         stock::StockEntry::OneStore,
         u"PICKED"_s,
         1},
        {"cancelled", {u"01"_s, u"03"_s}, false, {}, false, stock::StockEntry::Nothing, {}, 1},
        {"no store yet", {}, false, {}, true, stock::StockEntry::Nothing, {}, 0},
    };
    // The prompt outlives the loop, and the check after it reads the last text. A case added
    // behind "no store yet" that also prompts would hide that message.
    core::ScriptedPrompt prompt;
    // StockEntry needs a connection to be constructed; this one is never opened here, so the paths
    // tested must not query it.
    core::db::Connection unused(u"unused"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        stock::StockEntry entry(unused, prompt);
        stock::StockEntry::Stores stores{c.stores, false, c.ownStore, c.transferStore};
        int shown = 0;
        QString chosen;
        // The picker writes a store even when it reports a cancel, which is why the chosen store
        // is compared only for a OneStore result.
        const auto pick = [&](QString &store) {
            ++shown;
            store = u"PICKED"_s;
            return c.picks;
        };
        EXPECT_EQ(entry.VyberSklad(stores, pick, chosen), c.result);
        EXPECT_EQ(shown, c.pickerShown);
        if (c.result == stock::StockEntry::OneStore) {
            EXPECT_EQ(chosen, c.chosen);
        }
    }
    // No store yet: said so, with where stores are made, not as a missing right.
    EXPECT_TRUE(prompt.lastText().startsWith(u"Zatím není zadán žádný sklad."_s))
        << prompt.lastText().toStdString();
    stock::StockEntry entry(unused, prompt);
    // A user bound to store 03 is refused store 01 with a message and allowed his own.
    EXPECT_FALSE(entry.mayIssueFrom(u"01"_s, {{}, false, true, u"03"_s}));
    EXPECT_EQ(prompt.lastText(), u"Z tohoto skladu nemůžete vydávat!"_s);
    EXPECT_TRUE(entry.mayIssueFrom(u"03"_s, {{}, false, true, u"03"_s}));
}

class StockDataRulesTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // Returning from the base SetUp does not end this one. Without the check, a skipped or
        // failed set-up would go on to create tables on a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"Rights"_s});
    }
};

// A filled right decides by itself, even for a read-only user. An empty one means no for a
// read-only user and otherwise yields nullopt, leaving the decision to the menu rights.
TEST_P(StockDataRulesTest, TheDocumentEntriesFollowTheRolesStockRight)
{
    struct Case
    {
        const char *name;
        QVariant right;
        bool readOnly;
        std::optional<bool> entries;
    };
    const Case cases[] = {
        {"set", true, true, true},
        {"cleared", false, false, false},
        {"empty, a read-only user", QVariant(), true, false},
        {"empty, as the menu rights say", QVariant(), false, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Rights"_s);
        // The empty right is bound as a null that still carries the bool type, because a default
        // QVariant would give the driver no type for the parameter.
        db().exec(u"INSERT INTO Rights (TYPUIS, VystSklDokl, MUZ) VALUES (2, ?, ?)"_s,
                  {c.right.isNull() ? QVariant(QMetaType::fromType<bool>()) : c.right, true});
        const auto state = stock::StockMenuState::read(db(), 2, c.readOnly);
        EXPECT_EQ(state.documentEntries, c.entries);
    }
    setParam(u"JeUcoSkl"_s, true);
    setParam(u"AktUcoSkl"_s, u"202403"_s);
    EXPECT_TRUE(stock::StockMenuState::read(db(), 2, false).closing);
    // The closing parameters set above stay as they are, so the stock count alone turns the
    // closing off.
    setParam(u"JeInventuraSK"_s, true);
    EXPECT_FALSE(stock::StockMenuState::read(db(), 2, false).closing) << "while stock is counted";
}

TEST_P(StockDataRulesTest, EntryIsRefusedWhileStockIsCountedOrClosed)
{
    stock::StockEntry entry(db(), prompt);
    EXPECT_TRUE(entry.mayEnterDocuments());
    setParam(u"JeUzaverka"_s, true);
    EXPECT_FALSE(entry.mayEnterDocuments());
    // The closing flag is still set here, yet the text is the one about the count: counting takes
    // precedence when both apply. The allowed first call leaves no text.
    setParam(u"JeInventura"_s, true);
    EXPECT_FALSE(entry.mayEnterDocuments());
    EXPECT_EQ(prompt.texts(),
              QStringList({u"Probíhá uzávěrka. Nelze!"_s, u"Probíhá inventura. Nelze!"_s}));
}

TEST_P(StockDataRulesTest, TheGuardAsksAboutConsistencyWhenTheNextNumberIsTakenByNobodyListed)
{
    int checks = 0;
    int waits = 0;
    QStringList listed;
    // The three callbacks give the listed workstations, show the waiting window and run the
    // consistency check. The counters tell which of them the guard reached.
    stock::FixGuard guard(db(), prompt,
                          {[&] { return listed; },
                           [&] {
                               ++waits;
                               return false;
                           },
                           [&] { ++checks; }});
    EXPECT_FALSE(guard.JePorizovanSklDokl());
    insertRow(u"SklDokH"_s, {{u"CDokl"_s, 500}, {u"Zn"_s, u"V"_s}, {u"Sklad"_s, u"01"_s}});
    // Both answers keep the entry blocked, but only Yes starts the check, hence one check after
    // two rounds.
    for (const auto answer : {core::Prompt::Answer::No, core::Prompt::Answer::Yes}) {
        prompt.queueAnswer(answer);
        EXPECT_TRUE(guard.JePorizovanSklDokl()) << "whatever the answer";
    }
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(prompt.lastText().endsWith(u"Chcete spustit kontrolu konzistence?"_s));
    // Someone listed: the waiting window decides.
    listed = {u"Od : 9:00:00  Jan Novák (Kód:5) tel.: 123 IP=[10.0.0.5]"_s};
    // With a workstation listed, the false from the waiting window becomes the guard's result,
    // although document 500 still exists.
    EXPECT_FALSE(guard.JePorizovanSklDokl());
    EXPECT_EQ(waits, 1);
}

TEST_P(StockDataRulesTest, OnlyThisDatabasesKnownUsersWithTheMarkerAreListed)
{
    core::messaging::RegisteredClientList clients;
    // Only the first and last entries pass. The second belongs to another database, the third
    // lacks the SKLAD marker and the fourth has a user code that is not known. The database name
    // is compared without regard to case, so DATA matches Data.
    for (const QString &description :
         {u"5/Data[10.0.0.5]SKLAD9:00:00"_s, u"5/Jina[10.0.0.6]SKLAD9:00:00"_s,
          u"5/data[10.0.0.7]"_s, u"77/Data[10.0.0.8]SKLAD9:01:00"_s,
          u"1/DATA[10.0.0.1]SKLAD10:15:30"_s})
        clients.append({0, description, true});
    EXPECT_EQ(stock::FixingWorkstations::list(clients, db(), u"Data"_s),
              QStringList({u"Od : 9:00:00  Jan Novák (Kód:5) tel.: 123 IP=[10.0.0.5]"_s,
                           u"Od : 10:15:30  Správce (Kód:1) tel.:  IP=[10.0.0.1]"_s}));
}

TEST_P(StockDataRulesTest, TheUnderLimitMailGoesToTheStoreElseAsTheSettingSays)
{
    class Unused : public core::services::SmtpSender
    {
        void send(const core::services::SmtpSettings &,
                  const core::services::SmtpMessage &) override
        {
        }
    } sender;
    stock::UnderLimitMail mail(db(), clock, prompt, sender, {});
    // The store's own addresses win over the setting. Without them, 1 picks the user's address, 2
    // the common list and 0 nobody, and none of these says anything; only a missing user address
    // under 1 brings a message.
    EXPECT_EQ(mail.recipients(u"a@x.cz,b@y.cz"_s, 2, u"me@x.cz"_s, u"list@x.cz"_s),
              u"a@x.cz,b@y.cz"_s);
    EXPECT_EQ(mail.recipients({}, 1, u"me@x.cz"_s, u"list@x.cz"_s), u"me@x.cz"_s);
    EXPECT_EQ(mail.recipients({}, 2, u"me@x.cz"_s, u"list@x.cz"_s), u"list@x.cz"_s);
    EXPECT_EQ(mail.recipients({}, 0, u"me@x.cz"_s, u"list@x.cz"_s), QString());
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(mail.recipients({}, 1, {}, u"list@x.cz"_s), QString());
    EXPECT_EQ(prompt.lastText(), u"Mail není zadán!"_s);
    // Queued for the sending workstation when the settings say so.
    db().exec(
        u"INSERT INTO Eparam (SMTPtype, SMTPfrom1PC, SMTPmail) VALUES (2, ?, 'udrzba@x.cz')"_s,
        {true});
    // The queued row separates recipients by semicolons instead of commas, puts each material on
    // its own CRLF line and takes its sender from SMTPmail. The queries have no WHERE, so they
    // rely on this being the only mail.
    mail.MailPodlimit(u"a@x.cz,b@y.cz"_s, 500, {u"LOZ - Ložisko"_s, u"SRB - Šroub"_s});
    EXPECT_EQ(value(u"SELECT Recipients FROM Mail"_s).toString(), u"a@x.cz;b@y.cz"_s);
    EXPECT_EQ(value(u"SELECT Subject FROM Mail"_s).toString(),
              u"Podlimitní množství výdejka č.500"_s);
    EXPECT_EQ(value(u"SELECT Body FROM Mail"_s).toString(), u"LOZ - Ložisko\r\nSRB - Šroub"_s);
    EXPECT_EQ(value(u"SELECT Sender FROM Mail"_s).toString(), u"udrzba@x.cz"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(StockDataRulesTest);

} // namespace
