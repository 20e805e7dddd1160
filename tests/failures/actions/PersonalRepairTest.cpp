/*
 * Drives the personal repair from the toolbar button, through the machine picker and the refusals,
 * to the command that receives a tab-separated argument. The fixture seeds one installation code,
 * one personal kind and one worker tied to the logged user, so each test changes only what it is
 * about. Tests that call standIn() look at the argument handed over, while two others let the real
 * machine register run and look at the rows and the entry it produces. Two more call
 * PersonalRepair directly, without the toolbar. Answers and modal handlers have to be queued
 * before the button is pressed, because the whole run happens inside the trigger.
 */
#include "ReportRegisterFixture.h"

#include "core/data/DataModules.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "app/DataLayer.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/personal/PersonalRepair.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QDialog>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// The toolbar's "Osobní oprava" on the machine P-7 picked in the machine
// picker; the machine register's repair row stands in as a command that
// records what it was handed.
class PersonalRepairTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Registry settings name installations by this code: a test that sets a setting to X1
        // switches it on for this database.
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
        context->modules->context().registry = registry.get();
        db().exec(u"UPDATE Rights SET mniUdrzba = ? WHERE TYPUIS = 1"_s, {true});
        // The personal kind is an ordinary maintenance kind of type Oprava. UisParam.ImplOsOpr
        // below refers to it by Nazev, so both texts must stay the same.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"OSOBNI"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 0}});
        // Removed first so that user 1 ends up with exactly one parameter row, the one inserted
        // next.
        db().exec(u"DELETE FROM UisParam WHERE KodUIS = 1"_s);
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}, {u"ImplOsOpr"_s, u"OSOBNI"_s}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 100}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Novák"_s}});
        // Ties the logged user to worker 100. The work rows in later tests carry the same number,
        // which is what makes them this user's own unfinished work.
        db().exec(u"UPDATE Uis SET OsCis = 100 WHERE KODUIS = 1"_s);
        registry->setValue(u"PersonalRepairHelp"_s,
                           u"https://help.example/napoveda/osobni-oprava/"_s);
    }
    void standIn()
    {
        // Replaces the registered screen under the same name, so the code under test runs
        // unchanged up to the handover. Returning true reports the repair as written.
        window->shell().screens.replace({u"TfrmStrojeOsobniOprava"_s,
                                         core::ScreenKind::Command,
                                         {},
                                         {},
                                         [this](const QString &argument) {
                                             handedOver << argument;
                                             // Sampled inside the call, because the flag is
                                             // already back to false when press() returns.
                                             writable = context->readOnly->ReadOnlyZrusen;
                                             return true;
                                         }});
    }
    // The toolbar button pressed, P-7 picked.
    void press()
    {
        // Registered before the trigger: the picker is modal, so the handler has to act while
        // trigger() is still running. The ASSERTs in it leave only the lambda, and a failed one
        // means the picker is not accepted.
        whenModalShows([this](QWidget &modal) {
            auto *picker = qobject_cast<QDialog *>(&modal);
            ASSERT_TRUE(picker);
            EXPECT_EQ(picker->windowTitle(), u"Výběr stroje"_s);
            // The choice is the current record of this dataset, so moving it to P-7 before
            // accept() is what picks the machine.
            ASSERT_TRUE(
                module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {u"P-7"_s}));
            picker->accept();
        });
        QAction *button = window->findChild<QAction *>(u"tbOsobniOprava"_s);
        // These ASSERTs end press() but not the calling test, which goes on to its own checks with
        // nothing newly handed over.
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled());
        button->trigger();
    }

    // Arguments in the order they were handed over. The list grows over several presses until a
    // test clears it, and it stays empty when a run is refused.
    QStringList handedOver;
    bool writable = false;
};

TEST_P(PersonalRepairTest, TheRepairRowOfThePersonalKindIsHandedToTheMachineRegister)
{
    standIn();
    prompt.clear();
    press();
    // Two fields, machine and kind, separated by a tab. No installation setting is on here, so
    // there is no third field.
    EXPECT_EQ(handedOver, QStringList{u"P-7\tOSOBNI"_s}) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(PersonalRepairTest, RefusalsStopBeforeTheRepairRow)
{
    standIn();
    struct Case
    {
        const char *name;
        QString setUp;
        QString message;
    };
    const Case cases[] = {
        {"unknown kind", u"UPDATE UisParam SET ImplOsOpr = 'NEZNAMY'"_s,
         u"Osobní kód opravy \"NEZNAMY\" není v druzích údržby. Opravte!"_s},
        {"empty kind", u"UPDATE UisParam SET ImplOsOpr = ''"_s,
         u"Osobní kód opravy \"\" není v druzích údržby. Opravte!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With the machine in service, only the kind can be the reason for the refusal.
        db().exec(u"UPDATE Stroje SET JeMimoProvoz = FALSE"_s);
        db().exec(u"UPDATE UisParam SET ImplOsOpr = 'NEZNAMY'"_s);
        db().exec(c.setUp);
        prompt.clear();
        press();
        // Comparing the whole list also proves that a refusal gives one message and no follow-up
        // question.
        EXPECT_EQ(prompt.texts(), QStringList{c.message});
        // Not cleared between the cases, since no case may add to it.
        EXPECT_TRUE(handedOver.isEmpty());
    }
}

// The picker lets nobody pick a machine out of service; a machine put out of
// service meanwhile is refused before the kind is looked at.
TEST_P(PersonalRepairTest, AMachineOutOfServiceIsRefusedBeforeTheKind)
{
    // Both reasons to refuse hold at once, so the single message tells which check comes first.
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = TRUE"_s);
    db().exec(u"UPDATE UisParam SET ImplOsOpr = 'NEZNAMY'"_s);
    prompt.clear();
    // check() is called directly with empty hooks, as the toolbar way would need the picker to
    // offer this machine.
    EXPECT_FALSE(maintenance::personal::PersonalRepair(*context, {}).check(u"P-7"_s));
    EXPECT_EQ(prompt.texts(), QStringList{u"Tento stroj je mimo provoz. Nelze plánovat."_s});
}

// The job runs from 22:00 on 9 March to 07:30:40 on 10 March and is split at midnight. The first
// row gets 22:00 to 24:00, which is 2 hours; a second row dated 10 March gets 00:00 to 07:30,
// which is 7.5 hours or 450 minutes. The 40 seconds are dropped, otherwise the hours would not be
// exactly 7.5.
TEST_P(PersonalRepairTest, TheRunningJobIsClosedAtTheCurrentMinuteWhereTheInstallationSaysSo)
{
    standIn();
    // Equals the AdrKod from SetUp, which turns the settling on for this installation.
    registry->setValue(u"PersonalRepair/TimeSettling"_s, u"X1"_s);
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"OSOBNI"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 9), QTime(0, 0))}});
    // CasDo is left out and so stays NULL, which is what marks the work as still running. Machine,
    // kind and ProfPC point to the Udrzby row above and come back in the question as P-7/OSOBNI/1.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"OSOBNI"_s},
               {u"ProfPC"_s, 1},
               {u"OsobniCislo"_s, 100},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 9), QTime(0, 0))},
               {u"CasOd"_s, QTime(22, 0)}});
    clock.set(QDateTime(QDate(2025, 3, 10), QTime(7, 30, 40)));
    prompt.clear();
    // Declining comes first, while the job is still open, so the same row can serve the accepted
    // run afterwards.
    prompt.queueAnswer(Answer::No);
    press();
    EXPECT_TRUE(handedOver.isEmpty()) << "declined: nothing changes";
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE CasDo IS NULL"_s).toInt(), 1);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    press();
    // value(0) gives an empty string when nothing was asked, so a missing question fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(prompt.texts().value(0),
              u"Máte započatou jinou nedokončenou práci.\r\nOprava: "
              "P-7/OSOBNI/1\r\nČas od: 22:00:00\r\nChcete přerušit tuto "
              "vaší předchozí práci?"_s);
    EXPECT_EQ(handedOver, QStringList{u"P-7\tOSOBNI\tosobni"_s}) << "marked as the personal repair";
    // Found by its start time: the original row keeps CasOd and only gets its end and hours.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Hodiny FROM UdrzbyPrac WHERE CasOd = ?"_s, {QTime(22, 0)}).toDouble(),
        2.0);
    // Only the row for the part after midnight has a date from 10 March on.
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodiny FROM UdrzbyPrac WHERE Datum >= ?"_s,
                                 {QDateTime(QDate(2025, 3, 10), QTime(0, 0))})
                         .toDouble(),
                     7.5);
    EXPECT_EQ(db().scalar(u"SELECT Minuty FROM UdrzbyPrac WHERE Datum >= ?"_s,
                          {QDateTime(QDate(2025, 3, 10), QTime(0, 0))})
                  .toInt(),
              450);
}

TEST_P(PersonalRepairTest, AReadOnlyUserWritesOnlyWhileTheRepairIsWritten)
{
    standIn();
    data->readOnly.setUserReadOnly(true);
    // The user's flag is set first and then applied to the tables by this call; the order matters.
    data->readOnly.NastavReadOnly();
    press();
    // Proves the command ran at all; without it the value of writable would say nothing.
    EXPECT_EQ(handedOver.size(), 1);
    EXPECT_TRUE(writable);
    EXPECT_FALSE(context->readOnly->ReadOnlyZrusen);
    EXPECT_TRUE(module<core::modules::TDM>().fftStroje.isReadOnly()) << "read-only again";
}

// Without a stand-in: the machine register, made hidden, writes the row of
// the kind on its repairs tab and opens the record's entry.
TEST_P(PersonalRepairTest, TheMachineRegisterWritesTheRepairRow)
{
    QString entry;
    whenModalShows([&entry](QWidget &modal) { entry = modal.objectName(); });
    prompt.clear();
    // The argument goes straight to the screen, so the picker and the check of the kind play no
    // part here.
    window->shell().screens.open(u"TfrmStrojeOsobniOprava"_s, u"P-7\tOSOBNI"_s);
    EXPECT_FALSE(entry.isEmpty()) << "the record's entry opened";
    // Exactly one row: the kind is added to the machine once.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE EvidCislostroje = 'P-7' AND "
                          "IDstupneU = 'OSOBNI'"_s)
                  .toInt(),
              1)
        << prompt.texts().join(u'|').toStdString();
}

// Without machines there is nothing to pick: the picker does not open.
TEST_P(PersonalRepairTest, WithoutMachinesThePickerDoesNotOpen)
{
    // The pass with machines has to come first, because the other one empties the table.
    for (const bool machines : {true, false}) {
        SCOPED_TRACE(machines);
        if (!machines)
            db().exec(u"DELETE FROM Stroje"_s);
        int asked = 0;
        maintenance::personal::PersonalRepair::Hooks hooks;
        // Takes the place of the picker dialog. An empty optional means nothing was picked, so
        // run() returns false in both passes and only the counter tells them apart.
        hooks.pickMachine = [&](const QString &) -> std::optional<QString> {
            ++asked;
            return std::nullopt;
        };
        EXPECT_FALSE(maintenance::personal::PersonalRepair(*context, std::move(hooks)).run());
        EXPECT_EQ(asked, machines ? 1 : 0);
    }
}

// The installation whose write-off refuses unfinished work and the one that
// settles the time hand the repair over marked as the personal repair.
TEST_P(PersonalRepairTest, TheInstallationsMarkThePersonalRepair)
{
    standIn();
    struct Case
    {
        const char *name;
        QString setting;
        QString argument;
    };
    const Case cases[] = {
        {"no installation", QString(), u"P-7\tOSOBNI"_s},
        {"unfinished work refused", u"WriteOffUnfinishedWorkInstallations"_s,
         u"P-7\tOSOBNI\tosobni"_s},
        {"time settled", u"PersonalRepair/TimeSettling"_s, u"P-7\tOSOBNI\tosobni"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are removed before each case, so the third field can only come from the
        // one set below.
        registry->remove(u"WriteOffUnfinishedWorkInstallations"_s);
        registry->remove(u"PersonalRepair/TimeSettling"_s);
        if (!c.setting.isEmpty())
            registry->setValue(c.setting, u"X1"_s);
        // press() appends, so the argument of the case before has to go.
        handedOver.clear();
        press();
        EXPECT_EQ(handedOver, QStringList{c.argument}) << prompt.texts().join(u'|').toStdString();
    }
}

// The marked repair passes the write-off of a worker with unfinished work
// and opens the entry as the personal repair; unmarked it is refused.
TEST_P(PersonalRepairTest, TheMarkedRepairPassesTheWriteOffAndStartsThePersonalEntry)
{
    // On for both cases, so only the mark in the argument decides whether the write-off lets the
    // worker through.
    registry->setValue(u"WriteOffUnfinishedWorkInstallations"_s, u"X1"_s);
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"OSOBNI"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 9), QTime(0, 0))}});
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"OSOBNI"_s},
               {u"ProfPC"_s, 1},
               {u"OsobniCislo"_s, 100},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 9), QTime(0, 0))},
               {u"CasOd"_s, QTime(22, 0)}});
    // SetUp changed the user's worker number by plain SQL, so the module's record of the logged
    // user is refreshed before the write-off looks for that worker's work.
    module<core::modules::TDM>().refreshLoggedUser();
    struct Case
    {
        const char *name;
        QString argument;
        bool entered;
    };
    const Case cases[] = {
        {"unmarked", u"P-7\tOSOBNI"_s, false},
        {"marked", u"P-7\tOSOBNI\tosobni"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rows left by one case must not be found by the next, which uses the same machine and
        // kind.
        db().exec(u"DELETE FROM StrojeProf"_s);
        db().exec(u"DELETE FROM Plan"_s);
        // Three states: empty when no maintenance entry appeared, false for an ordinary entry,
        // true for a personal one. The two checks below separate opening the entry from opening it
        // as personal.
        std::optional<bool> personal;
        if (c.entered)
            whenModalShows([&personal](QWidget &modal) {
                if (auto *entry = qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(&modal))
                    personal = entry->state().isPersonalRepair();
            });
        prompt.clear();
        window->shell().screens.open(u"TfrmStrojeOsobniOprava"_s, c.argument);
        EXPECT_EQ(personal.has_value(), c.entered) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(personal.value_or(false), c.entered);
        // The refusal has to appear in the unmarked case and must be absent in the marked one.
        EXPECT_EQ(prompt.texts().join(u'|').contains(
                      u"Máte započatou jinou nedokončenou práci. Nelze."_s),
                  !c.entered)
            << prompt.texts().join(u'|').toStdString();
    }
}

// The TEST_P bodies above run only through this instantiation.
VELMARIS_INSTANTIATE_BACKENDS(PersonalRepairTest);

} // namespace
