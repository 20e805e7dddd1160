/*
 * Drives the start of the program step by step, or as a whole through run(), against a real test
 * database, with the clock, the prompt and the outside calls replaced by scripted ones. A test
 * first sets rows in Param or Uis and fills the hooks, then builds a sequence, and reads the
 * result from the returned flow or outcome, the recorded messages and the database. Step 8 runs
 * before step 43 or 46 because it deals with the logged user those later steps work on. The
 * prompt, hooks and database live as long as one test, so loops over cases put back what an
 * earlier round changed.
 */
#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/log/VypisLog.h"
#include "core/login/LoginSession.h"
#include "core/login/UserAccounts.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/session/ClientDescription.h"
#include "core/startup/StartupSchema.h"
#include "core/app/ScreenRegistry.h"
#include "core/startup/StartupSequence.h"

#include <QSettings>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::startup::StartupOutcome;
using core::startup::StartupSequence;
using Flow = StartupSequence::Flow;

namespace {

const QString alias = u"ZAVOD"_s;
// Stands alone when a step before 7 fails, and gets a line with the step number appended when a
// later one does.
const QString cannotStart = u"Chyba spuštění Velmarisu! Zkuste znovu."_s;

// Holds what a start needs: a complete schema, two users, a login session for the first of them
// and the data modules. Members that depend on the database are filled in SetUp, the others by
// their initialisers.
class StartupSequenceTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        // The context takes db(), so it is built only after the base SetUp has run; that is why
        // the member is an optional.
        context.emplace(core::AppContext{
            db(), store, texts, clock, prompt, dir.path() + u'/', {}, false, nullptr});
        ASSERT_TRUE(core::startup::StartupSchema(*context).createWhenNew());
        // User 1 is the one who logs in and user 2 is somebody else at work. Both passwords were
        // changed today, so their age is 0 days until a test moves the date back.
        db().exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, TypUIS, DatZmenHesla) "
            "VALUES (1, 'novak', 'Jan Novák', 'h1', 1, ?), (2, 'svoboda', 'Petr Svoboda', 'h2', 2, ?)"_s,
            {clock.today(), clock.today()});
        session.LoggedUser = u"NOVAK"_s; // names compare without regard to case
        // The password hash in this object is what the password tests replace to play a successful
        // change.
        session.Acces =
            std::make_unique<core::login::TAcces>(1, 1, u"h1"_s, alias, QString(), quint8(2));
        context->JeLogin = true;
        modules = std::make_unique<core::data::DataModules>(core::data::DataContext{
            db(), prompt, core::data::DatasetFilter::compiler(db().dialect(), clock),
            core::schema::findTable});
        modules->create<core::modules::TDM>();
        modules->create<core::modules::TDMLookUp>();
    }

    void TearDown() override
    {
        // The modules were built on db(), so they go before the base class takes its database
        // down.
        modules.reset();
        DatabaseTest::TearDown();
    }

    // Builds a new sequence from the current fixture state. Tests fill the hooks before they call
    // this. INST7 is the installation code that the read-only plan test matches against
    // Param.AdrKod.
    StartupSequence sequence()
    {
        return StartupSequence(
            {*context, session, *modules, screens, log, alias, nullptr, nullptr, {}, {u"INST7"_s}},
            hooks);
    }

    // Runs the steps in order as the whole sequence does; the flow of the last.
    Flow steps(StartupSequence &s, std::initializer_list<int> numbers)
    {
        // Stops at the first step that does not answer Next, so the steps after a refusal do not
        // run. The version test relies on this when it expects no lock after a failed check.
        for (int number : numbers) {
            const Flow flow = s.step(number);
            if (flow != Flow::Next)
                return flow;
        }
        return Flow::Next;
    }

    // Makes a new row object at each call, so a check after a step does not lean on an object made
    // before that step.
    core::schema::ParamRow param() { return core::schema::ParamRow(db()); }

    // Gives each code its own session number, counted from 1, so a code listed twice would be two
    // connections of one user. The alias and address are the same for each entry; only the user
    // code tells them apart.
    static core::messaging::RegisteredClientList clientsOf(const QList<int> &userCodes)
    {
        core::messaging::RegisteredClientList list;
        quint32 session = 1;
        for (int code : userCodes)
            list.append({session++,
                         core::session::ClientDescription::base(code, alias, u"10.0.0.9"_s), true});
        return list;
    }

    QTemporaryDir dir;
    QSettings store{dir.filePath(u"s.ini"_s), QSettings::IniFormat};
    core::Texts texts;
    // Day counts in the tests start from this date: a password aged 59 days was changed on 8 March
    // 2024, one aged 60 days on 7 March.
    core::FixedClock clock{QDateTime(QDate(2024, 5, 6), QTime(8, 0))};
    core::ScriptedPrompt prompt;
    std::optional<core::AppContext> context;
    core::login::LoginSession session;
    std::unique_ptr<core::data::DataModules> modules;
    core::ScreenRegistry screens;
    core::log::VypisLog log;
    StartupSequence::Hooks hooks;
};

TEST_P(StartupSequenceTest, VersionGateUpgradesAnOlderDatabaseBeforeTheLockAndRefusesANewerOne)
{
    struct Case
    {
        const char *name;
        QDate datVer;
        std::function<bool()> check; // null: the real schema check
        Flow flow;
        QStringList order;
        QString firstMessage;
    };
    const QString upgradeNotice =
        u"Verze programu je odlišná od struktury databáze.\nNyní dojde ke kontrole struktury databáze a provede se upgrade."_s;
    // The program's own version date is 26 March 2024. An equal date goes straight to the lock, an
    // older or empty one is checked first, and one a single day newer ends the start before either
    // hook is called.
    const Case cases[] = {
        {"equal", QDate(2024, 3, 26), [] { return true; }, Flow::Next, {u"lock"_s}, {}},
        {"older", QDate(2023, 1, 2), {}, Flow::Next, {u"check"_s, u"lock"_s}, upgradeNotice},
        {"empty", QDate(), [] { return true; }, Flow::Next, {u"check"_s, u"lock"_s}, upgradeNotice},
        {"newer",
         QDate(2024, 3, 27),
         [] { return true; },
         Flow::Terminate,
         {},
         u"Verze programu je starší než dosud používaná!!!\nNelze spustit."_s},
        {"check fails",
         QDate(2023, 1, 2),
         [] { return false; },
         Flow::Terminate,
         {u"check"_s},
         upgradeNotice},
        {"check throws",
         QDate(2023, 1, 2),
         []() -> bool { throw std::runtime_error("table in use"); },
         Flow::Terminate,
         {u"check"_s},
         upgradeNotice},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The first message is compared below, so those of the previous case must be gone.
        prompt.clear();
        // An invalid date is written as null, which is how the "empty" case gets a Param row
        // without a version.
        param().setValue(u"DatVer"_s,
                         c.datVer.isValid() ? QVariant(c.datVer.startOfDay()) : QVariant());
        param().setValue(u"UpgProc"_s, 7);
        QStringList order;
        // Both hooks note their call in the same list, so its order shows whether the check came
        // before the lock. They refer to locals of this round and are set anew in the next.
        hooks.checkTables = [&] {
            order << u"check"_s;
            if (c.check)
                return c.check();
            core::schema::SchemaCheck check(
                db(), core::schema::allTables(), log, prompt, clock,
                {dir.path() + u'/', {}, core::schema::programSchemaVersion()});
            return check.checkTables(false);
        };
        hooks.programLock = [&] {
            order << u"lock"_s;
            return true;
        };
        StartupSequence s = sequence();
        EXPECT_EQ(steps(s, {0, 1, 2, 3, 4, 5, 6}), c.flow);
        EXPECT_EQ(order, c.order);
        // value(0) on an empty list gives a default entry, whose empty text matches the "equal"
        // case, where nothing may be shown.
        EXPECT_EQ(prompt.shown().value(0).text, c.firstMessage);
        // The "newer" case also terminates, but with an empty order: no upgrade was tried there,
        // so its only message is the refusal.
        if (c.flow == Flow::Terminate && !c.order.isEmpty()) {
            // A failed upgrade is shown and leaves the version as it was.
            EXPECT_EQ(prompt.lastText(), cannotStart);
            EXPECT_EQ(param().value(u"DatVer"_s).toDate(), c.datVer);
        }
        if (!c.check) {
            EXPECT_EQ(param().value(u"DatVer"_s).toDate(),
                      QDate(2024, 3, 26)); // the real check stamps it
        }
    }
}

TEST_P(StartupSequenceTest, ServerClockDifferenceAboveTwoMinutesWarnsAndIsNotedInTheLoginRecord)
{
    struct Case
    {
        qint64 serverAhead;
        bool warned;
    };
    // The limit is exclusive and works in both directions: 120 seconds pass silently, 121 warn,
    // whether the server is ahead or behind.
    for (const Case c : {Case{120, false}, Case{-120, false}, Case{121, true}, Case{-121, true}}) {
        SCOPED_TRACE(c.serverAhead);
        prompt.clear();
        // Only the first row is read below, so the record of the previous round has to go.
        db().exec(u"DELETE FROM Login"_s);
        hooks.serverNow = [&] { return clock.now().addSecs(c.serverAhead); };
        StartupSequence s = sequence();
        ASSERT_EQ(steps(s, {8, 43}), Flow::Next);
        EXPECT_EQ(s.outcome().clockDiffers, c.warned);
        // Emptiness is tested first because first() must not be called on an empty list.
        EXPECT_EQ(!prompt.shown().isEmpty()
                      && prompt.shown().first().text.startsWith(
                          u"Rozdílný čas oproti serveru! Nastavte si aktuální čas."_s),
                  c.warned);
        QSqlQuery row = db().exec(u"SELECT Jmeno, Pozn FROM Login"_s);
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), u"Jan Novák"_s);
        EXPECT_EQ(
            row.value(1).toString().startsWith(u"Rozdílný čas oproti serveru! Server time: "_s),
            c.warned);
    }
}

TEST_P(StartupSequenceTest, UnknownUserStopsWithTheEmptyMenu)
{
    session.LoggedUser = u"nikdo"_s;
    bool userApplied = false;
    // Applying the user belongs to step 11, so a stop at step 8 must leave this flag false.
    hooks.applyUser = [&](int, int) { userApplied = true; };
    const StartupOutcome outcome = sequence().run();
    EXPECT_EQ(outcome.end, StartupOutcome::End::Stopped);
    EXPECT_EQ(outcome.step, 8);
    EXPECT_EQ(prompt.lastText(), u"Can not locate User! Call admin."_s);
    EXPECT_FALSE(userApplied);
}

TEST_P(StartupSequenceTest, PlanRecalculationOfAGoneUserIsClearedAndAConnectedOneAsksOnThe20thPass)
{
    param().setValue(u"JeTransPlan"_s, true);
    param().setValue(u"KdoTransPlan"_s, u"Petr Svoboda"_s);

    // The flag was set by user 2, who is not in this list, so step 7 clears it without asking
    // anything.
    hooks.clients = [] { return clientsOf({1}); }; // only this user is connected
    {
        StartupSequence s = sequence();
        EXPECT_EQ(s.step(7), Flow::Next);
        EXPECT_TRUE(prompt.shown().isEmpty());
        EXPECT_FALSE(param().value(u"JeTransPlan"_s).toBool());
    }

    param().setValue(u"JeTransPlan"_s, true);
    hooks.clients = [] { return clientsOf({2}); };
    // Nineteen waits are answered with Ok and fill messages 0 to 18. The 20th pass asks whether to
    // go on waiting (message 19), and No leads to the last question (message 20), which makes 21
    // in all.
    for (int i = 0; i < 19; ++i)
        prompt.queueAnswer(Prompt::Answer::Ok);
    prompt.queueAnswer(Prompt::Answer::No);  // keep waiting? no
    prompt.queueAnswer(Prompt::Answer::Yes); // really enter? yes
    StartupSequence s = sequence();
    EXPECT_EQ(s.step(7), Flow::Next);
    ASSERT_EQ(prompt.shown().size(), 21);
    EXPECT_TRUE(prompt.shown().at(18).text.startsWith(
        u"Je spuštěn TOTÁLNÍ PŘEPOČET PLÁNU (transakce)!\nSpustil ho uživatel:\nPetr Svoboda v "_s));
    EXPECT_EQ(
        prompt.shown().at(19).text,
        u"Chcete pokračovat v čekání na dokončení transakce?\nPOZOR!, transakce dosud není ukončena!"_s);
    EXPECT_EQ(prompt.shown().at(20).text, u"Opravdu chcete vstoupit???"_s);
    EXPECT_FALSE(param().value(u"JeTransPlan"_s).toBool());

    // Cancel at the wait ends the program and leaves the flag.
    param().setValue(u"JeTransPlan"_s, true);
    // The queued answers are used up and none is added, so the wait gets the scripted prompt's own
    // reply, which counts as the cancel.
    prompt.clear();
    StartupSequence cancelled = sequence();
    EXPECT_EQ(cancelled.step(7), Flow::Terminate);
    EXPECT_TRUE(param().value(u"JeTransPlan"_s).toBool());
}

TEST_P(StartupSequenceTest, PasswordAgeWarnsOnDay59AndDemandsAChangeFromDay60)
{
    param().setValue(u"KontrHesla"_s, true);
    struct Case
    {
        int age;
        bool changes;
        Flow flow;
        QStringList texts;
    };
    const QString demand = u"Změňte heslo pro přihlášení!"_s;
    // Day 59 only warns. From day 60 the change is demanded, and the flow depends on whether the
    // dialog really changed the hash: with a change there is one message, without it a second one
    // and the end of the program.
    const Case cases[] = {
        {58, false, Flow::Next, {}},
        {59, false, Flow::Next, {u"Jeden den do změny hesla pro přihlášení!"_s}},
        {60, true, Flow::Next, {demand}},
        {60, false, Flow::Terminate, {demand, u"Heslo nebylo změněno.\nNelze vstoupit!"_s}},
        {200, false, Flow::Terminate, {demand, u"Heslo nebylo změněno.\nNelze vstoupit!"_s}},
    };
    hooks.serverNow = [&] { return clock.now(); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.age);
        db().exec(u"UPDATE Uis SET DatZmenHesla = ? WHERE KODUIS = 1"_s,
                  {clock.today().addDays(-c.age)});
        // An earlier case may have left the new hash here, which would hide whether this round
        // changes it.
        session.Acces->setPasswordHash(u"h1"_s);
        int dialogs = 0;
        // The hook returns nothing; a change shows only in the session's password hash.
        hooks.changePassword = [&] {
            ++dialogs;
            if (c.changes)
                session.Acces->setPasswordHash(u"h-new"_s);
        };
        StartupSequence s = sequence();
        // Runs after the date was updated, and its messages are cleared so that the comparison
        // sees those of step 46 alone.
        ASSERT_EQ(s.step(8), Flow::Next);
        prompt.clear();
        EXPECT_EQ(s.step(46), c.flow);
        EXPECT_EQ(prompt.texts(), c.texts);
        EXPECT_EQ(dialogs, c.age >= 60 ? 1 : 0);
    }
}

TEST_P(StartupSequenceTest, AFirstPasswordIsReplacedAtTheFirstLoginWithoutAgeing)
{
    // The password date stays today, so the demand comes from this mark and not from age.
    db().exec(u"UPDATE Uis SET HesloKon = ? WHERE KODUIS = 1"_s,
              {core::login::UserAccounts::firstPasswordMark});
    hooks.serverNow = [&] { return clock.now(); };
    // The refused round comes first: it leaves the mark in place, so the second round is asked
    // again.
    for (const bool changes : {false, true}) {
        SCOPED_TRACE(changes);
        session.Acces->setPasswordHash(u"h1"_s);
        hooks.changePassword = [&] {
            if (changes)
                session.Acces->setPasswordHash(u"h-new"_s);
        };
        StartupSequence s = sequence();
        ASSERT_EQ(s.step(8), Flow::Next);
        prompt.clear();
        EXPECT_EQ(s.step(46), changes ? Flow::Next : Flow::Terminate);
        EXPECT_EQ(prompt.texts().value(0), u"Změňte heslo pro přihlášení!"_s);
    }
}

TEST_P(StartupSequenceTest, DoubleLoginWaitsForTheFirstCopyOnceASecondWithALimit)
{
    hooks.clients = [] { return clientsOf({1}); }; // this user works elsewhere
    struct Case
    {
        int firstCopyEndsAfter; // polls; -1 never
        int pauses;
        bool timeoutReported;
    };
    // With 3, the third pause clears DoubleUIS and the wait ends after 3 pauses. With -1 the
    // counter never matches, so the wait runs to its limit of 60 pauses of 1000 ms. The hook
    // returns at once, so no real time passes.
    for (const Case c : {Case{3, 3, false}, Case{-1, 60, true}}) {
        SCOPED_TRACE(c.firstCopyEndsAfter);
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueAnswer(Prompt::Answer::Yes);
        int pauses = 0;
        hooks.pause = [&](int ms) {
            EXPECT_EQ(ms, 1000);
            if (++pauses == c.firstCopyEndsAfter)
                db().exec(u"UPDATE Uis SET DoubleUIS = ? WHERE KODUIS = 1"_s, {false});
        };
        StartupSequence s = sequence();
        ASSERT_EQ(s.step(8), Flow::Next);
        // This start ends in both cases, even when the first copy has gone.
        EXPECT_EQ(s.step(12), Flow::Terminate);
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(prompt.lastText() == u"Předchozí přihlášení se nepodařilo ukončit."_s,
                  c.timeoutReported);
    }
}

TEST_P(StartupSequenceTest, WholeSequenceReachesTheReadyWindowAndSkipsScreensNotBuilt)
{
    hooks.serverNow = [&] { return clock.now(); };
    hooks.clients = [] { return clientsOf({2}); };
    int registered = 0;
    bool timers = false;
    QList<int> appliedUser;
    hooks.registerClient = [&](int code) { registered = code; };
    hooks.startTimers = [&] { timers = true; };
    hooks.applyUser = [&](int kod, int typ) { appliedUser = {kod, typ}; };
    QStringList conversions;
    hooks.conversionProgress = [&](const QString &conversion, int number, int total) {
        conversions << conversion + u' ' + QString::number(number) + u'/' + QString::number(total);
    };
    QStringList opened;
    // The only screen registered here; the run must still reach Ready although other screens it
    // may ask for are absent.
    screens.add({u"TfrmStroje"_s, core::ScreenKind::Command, {}, {}, [&](const QString &) {
                     opened << u"TfrmStroje"_s;
                     return true;
                 }});
    // Only Name is filled; the run is expected to copy it to Report and then set TemplateUpg.
    db().exec(u"INSERT INTO Template (Name) VALUES ('Zakázka')"_s);

    const StartupOutcome outcome = sequence().run();
    EXPECT_EQ(outcome.end, StartupOutcome::End::Ready)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(outcome.step, 46);
    // The login name comes in the spelling stored in Uis, not as the NOVAK that was typed.
    EXPECT_EQ(outcome.caption, u"VELMARIS (Jan Novák - novak)"_s);
    EXPECT_EQ(outcome.status.databaseText(), u"Databáze: ZAVOD"_s);
    EXPECT_EQ(outcome.loggedUsers, 2);
    EXPECT_EQ(outcome.userFilesFolder, dir.path() + u"/Gridy/"_s);
    EXPECT_EQ(opened, QStringList{u"TfrmStroje"_s});
    EXPECT_EQ(registered, 1);
    EXPECT_TRUE(timers);
    EXPECT_EQ(appliedUser, (QList<int>{1, 1}));
    EXPECT_EQ(db().scalar(u"SELECT Report FROM Template"_s).toString(), u"Zakázka"_s);
    EXPECT_TRUE(param().value(u"TemplateUpg"_s).toBool());
    EXPECT_TRUE(param().value(u"JazMutUpg"_s).toBool());
    EXPECT_EQ(conversions,
              (QStringList{u"JazMutUpg 0/2"_s, u"JazMutUpg2 1/2"_s, u"JazMutUpg2 2/2"_s}))
        << "the progress window follows the one-off conversions";
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 1"_s).toInt(), 1);
}

TEST_P(StartupSequenceTest, ReadOnlyUsersOfTheNamedInstallationGetTheirPlanReadOnly)
{
    struct Case
    {
        const char *installation;
        bool readOnly;
        bool planReadOnly;
    };
    // Both conditions are needed: the installation must be the one named in sequence() and the
    // user must be read-only. Each of the last two cases drops one of them.
    const Case cases[] = {
        {"INST7", true, true},
        {"INST7", false, false},
        {"INST8", true, false},
    };
    auto &dm = modules->get<core::modules::TDM>();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.installation << (c.readOnly ? " read-only" : ""));
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {QString::fromLatin1(c.installation)});
        db().exec(u"UPDATE Uis SET ReadOnly = ? WHERE KODUIS = 1"_s, {c.readOnly});
        // Copies the user row again after the update, so the module sees this round's ReadOnly
        // before step 15 uses it.
        dm.copyLoggedUser(1);
        StartupSequence s = sequence();
        ASSERT_EQ(s.step(15), Flow::Next);
        EXPECT_EQ(dm.PlanReadOnlyForScreens, c.planReadOnly);
        EXPECT_EQ(dm.fftPlan.tag(), 0) << "the tag keeps its read-only-mode meaning";
    }
}

// The customer synchronisation is asked to open its window only where the
// installation uses it; whether this workstation runs it is its own rule.
TEST_P(StartupSequenceTest, TheSynchronisationWindowIsAskedForOnlyWhereItIsSwitchedOn)
{
    hooks.serverNow = [&] { return clock.now(); };
    int asked = 0;
    // Registered once for both rounds, so only the counter is set back inside the loop.
    screens.add({u"TfrmBrentaStart"_s, core::ScreenKind::Command, {}, {}, [&](const QString &) {
                     ++asked;
                     return true;
                 }});
    for (const bool switchedOn : {false, true}) {
        SCOPED_TRACE(switchedOn);
        param().setValue(u"Brenta"_s, switchedOn);
        asked = 0;
        StartupSequence s = sequence();
        ASSERT_EQ(s.step(8), Flow::Next);
        EXPECT_EQ(s.step(46), Flow::Next);
        EXPECT_EQ(asked, switchedOn ? 1 : 0);
    }
}

TEST_P(StartupSequenceTest, AnErrorFromStep7OnNamesTheStepAndStops)
{
    hooks.serverNow = [&] { return clock.now(); };
    // The exception leaves step 11, and run() turns it into a stop instead of letting it through.
    hooks.applyUser = [](int, int) { throw std::runtime_error("damaged layout"); };
    const StartupOutcome outcome = sequence().run();
    EXPECT_EQ(outcome.end, StartupOutcome::End::Stopped);
    const QStringList texts = prompt.texts();
    // Guards the access to the last but one text: the message naming the step comes first, the
    // exception's own text after it.
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.at(texts.size() - 2), cannotStart + u"\nKód:11"_s);
    EXPECT_EQ(texts.last(), u"damaged layout"_s);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(StartupSequenceTest);
