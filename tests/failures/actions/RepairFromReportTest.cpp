/*
 * Follows the writing of a repair from a failure report: the refusals, the offers that come before
 * it, the handover and the return to the list. The first fixture puts a recording command in place
 * of the machine register's repair row and lets the test choose how that command ends. The second
 * keeps the real row and checks what it writes to the database. Both start from the report
 * register's popup menu, which has to be shown once before an item is triggered, so that its
 * enabled state matches the data.
 */
#include "ReportRegisterFixture.h"

#include "app/DataLayer.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/TfrmHlaseni.h"
#include "shell/Shell.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;

namespace {

// "Zápis opravy z hlášení" from the repair button's menu; the machine
// register's repair row stands in as a command that records what it was
// handed and ends as the test says.
class RepairFromReportTest : public failuretest::ReportRegisterTest
{
protected:
    enum class Ending { Saved, Cancelled, Failed };

    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Rights SET HlasZapOpr = ?, mniUdrzba = ? WHERE TYPUIS = 1"_s,
                  {true, true});
        report(1);
        report(2);
        window->shell().screens.replace({u"TfrmStrojeOpravaZHlaseni"_s,
                                         core::ScreenKind::Command,
                                         {},
                                         {},
                                         [this](const QString &argument) {
                                             handedOver << argument;
                                             writable = context->readOnly->ReadOnlyZrusen;
                                             // The entry moves the list on its way.
                                             reports().setFilterText(u"PorHlas = 2"_s);
                                             reports().setFiltered(true);
                                             // The filter is changed before the throw, so the
                                             // caller has a moved list to put back on this ending
                                             // too.
                                             if (ending == Ending::Failed)
                                                 throw core::data::DatasetError(
                                                     u"Stroj nenalezen!"_s);
                                             return ending == Ending::Saved;
                                         }});
    }
    // Opens the register and shows its menu once, which pick() relies on. Returns null when the
    // register does not open, so callers assert the result.
    TfrmHlaseni *open()
    {
        TfrmHlaseni *r = openRegister();
        if (r) {
            r->PopupMenuStroj()->popup(QPoint());
            r->PopupMenuStroj()->close();
        }
        return r;
    }
    // Requires the item to be enabled, so a test that expects a refusal also proves that it comes
    // from the command and not from a greyed-out item. The ASSERT ends only this method.
    void pick(TfrmHlaseni &r, const QString &item = u"MenuItem2"_s)
    {
        QAction *action = r.PopupMenuStroj()->findChild<QAction *>(item);
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
    }
    // The check for an empty list is needed because last() may not be called on one.
    QString last() const { return prompt.texts().isEmpty() ? QString() : prompt.texts().last(); }

    QStringList handedOver;
    bool writable = false;
    // Read when the command runs, so a test can change it between two picks.
    Ending ending = Ending::Saved;
};

TEST_P(RepairFromReportTest, RefusedReportsAreNotHandedOver)
{
    struct Case
    {
        const char *name;
        QString setUp;
        QString message;
    };
    // The last case has no fixed message: it only asks that something is told. Its filter lets
    // through report 2, while the pick is made on report 1.
    const Case cases[] = {
        {"out of operation", u"UPDATE Stroje SET JeMimoProvoz = TRUE"_s,
         u"Tento stroj je mimo provoz. Nelze plánovat."_s},
        {"no right", u"UPDATE Rights SET HlasZapOpr = FALSE"_s,
         u"Nemáte přiděleno právo na zápis opravy z hlášení.\nPožádejte správce programu o "
         "přidělení práva."_s},
        {"outside the rights filter",
         u"UPDATE Uis SET FiltrHlas = '[PorHlas] = 2' WHERE KODUIS = 1"_s,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the earlier cases changed, so each refusal has one cause.
        db().exec(u"UPDATE Stroje SET JeMimoProvoz = FALSE"_s);
        db().exec(u"UPDATE Rights SET HlasZapOpr = TRUE"_s);
        db().exec(u"UPDATE Uis SET FiltrHlas = NULL"_s);
        db().exec(c.setUp);
        // The rights and the filter were changed by SQL, so the logged user has to be copied again
        // to carry them.
        module<core::modules::TDM>().copyLoggedUser(1);
        // Closed so that open() starts from a new register and not from one filled under the
        // earlier rights.
        window->windowHost().closeRegisters();
        prompt.clear();
        TfrmHlaseni *r = open();
        ASSERT_TRUE(r);
        pick(*r);
        EXPECT_TRUE(handedOver.isEmpty());
        if (!c.message.isEmpty())
            EXPECT_EQ(last(), c.message);
        else
            EXPECT_FALSE(prompt.texts().isEmpty()) << "the rights check tells";
    }
}

// Where the installation says so, prevention planned with the report comes
// before a repair: written instead on the report's machine, and only after a
// warning question on another machine the repair goes on.
TEST_P(RepairFromReportTest, PlannedPreventionOfTheReportComesFirstWhereTheInstallationSaysSo)
{
    QStringList prevention;
    // A second recording command, for the prevention. It gets the report number and the kind
    // separated by a tab, as in 1, tab, Mazání.
    window->shell().screens.replace({u"TfrmStrojePrevenceZHlaseni"_s,
                                     core::ScreenKind::Command,
                                     {},
                                     {},
                                     [&prevention](const QString &argument) {
                                         prevention << argument;
                                         return true;
                                     }});
    registry->setValue(u"FailureRepair/PlannedPrevention"_s, u"T1"_s);
    // PorHlas 1 ties the planned prevention to the report. Its machine is rewritten for each case
    // below.
    insertRow(u"Plan"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"Nazev"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"Mazání"_s},
               {u"PC"_s, 1},
               {u"TypUdr"_s, u"Preventivní"_s},
               {u"JeVynech"_s, false},
               {u"PorHlas"_s, 1},
               {u"DatumP"_s, QDateTime(QDate(2025, 3, 3), QTime(0, 0))}});
    const QString here = u"Existuje plánovaná prevence \"Mazání\" s tímto hlášením č.1\n"
                         "Chcete zapsat tuto prevenci?"_s;
    const QString elsewhere = u"Existuje plánovaná prevence \"Mazání\" s tímto hlášením č.1, "
                              "ale na jiný stroj č.L-2\nPrevenci nelze zapsat!\n"
                              "Chcete pokračovat v zápisu osobní opravy?"_s;
    struct Case
    {
        const char *name;
        QString installation;
        QString planMachine;
        core::Prompt::Answer answer;
        QString question;
        QStringList prevention;
        QStringList handedOver;
    };
    // On the report's own machine, P-7, Yes writes the prevention and No stops, so neither answer
    // leads to a repair. On L-2 the prevention can't be written: No stops and Yes goes on to the
    // repair, handed over as pick:1. With code T2 the setting does not apply, so the repair
    // follows without a question.
    const Case cases[] = {
        {"written on the machine",
         u"T1"_s,
         u"P-7"_s,
         core::Prompt::Answer::Yes,
         here,
         {u"1\tMazání"_s},
         {}},
        {"declined on the machine", u"T1"_s, u"P-7"_s, core::Prompt::Answer::No, here, {}, {}},
        {"another machine, stopped",
         u"T1"_s,
         u"L-2"_s,
         core::Prompt::Answer::No,
         elsewhere,
         {},
         {}},
        {"another machine, go on",
         u"T1"_s,
         u"L-2"_s,
         core::Prompt::Answer::Yes,
         elsewhere,
         {},
         {u"pick:1"_s}},
        {"another installation",
         u"T2"_s,
         u"P-7"_s,
         core::Prompt::Answer::Yes,
         {},
         {},
         {u"pick:1"_s}},
    };
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {c.installation});
        db().exec(u"UPDATE Plan SET EvidCisloStroje = ?"_s, {c.planMachine});
        prevention.clear();
        handedOver.clear();
        prompt.clear();
        // A repair handed over in an earlier case changes the filter of the list, so the cursor is
        // put on report 1 explicitly.
        reports().locate(u"PorHlas"_s, {1});
        // Queued only where a question is expected; an unused answer would otherwise be left for a
        // later prompt.
        if (!c.question.isEmpty())
            prompt.queueAnswer(c.answer);
        pick(*r);
        // An empty string stands for no prompt at all, which is what the case of the other
        // installation expects.
        EXPECT_EQ(prompt.texts().isEmpty() ? QString() : prompt.texts().first(), c.question);
        EXPECT_EQ(prevention, c.prevention);
        EXPECT_EQ(handedOver, c.handedOver);
    }
    r->close();
}

TEST_P(RepairFromReportTest, AnUnfinishedRecordIsOfferedOneAfterTheOther)
{
    // Two unfinished records of report 1, ProfPC 4 at 11:00 and ProfPC 5 at 12:00. The number
    // later tells which one was opened.
    for (int pc : {4, 5})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"P-7"_s},
                   {u"NazevStroje"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, pc},
                   {u"PorHlas"_s, 1},
                   {u"JeNP"_s, true},
                   {u"Datum"_s, QDateTime(QDate(2025, 3, 10), QTime(7 + pc, 0))}});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    // One answer for each record, in the order they are offered.
    prompt.queueAnswer(core::Prompt::Answer::No);
    prompt.queueAnswer(core::Prompt::Answer::No);
    pick(*r);
    EXPECT_EQ(prompt.texts().count(u"K hlášení existuje rozpracovaná údržba.\nChcete v ní "
                                   "pokračovat?"_s),
              2);
    EXPECT_EQ(handedOver.size(), 1) << "both declined: a new repair";

    prompt.queueAnswer(core::Prompt::Answer::No);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    pick(*r);
    // Still the one handover from the first pick, as the list is not cleared in between.
    EXPECT_EQ(handedOver.size(), 1) << "the second one continued";
    EXPECT_TRUE(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].asInt(), 5);
    // Closed again so that finding it open after the next pick proves that pick opened it.
    window->windowHost().openRegister(u"TfrmUdrzby"_s)->close();

    // Where the installation says so the first one opens without a question.
    registry->setValue(u"FailureRepair/UnfinishedWithoutQuestion"_s, u"T1"_s);
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"T1"_s});
    prompt.clear();
    pick(*r);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(handedOver.size(), 1);
    EXPECT_TRUE(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    // ProfPC 4 is the record that was offered first and declined before.
    EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].asInt(), 4);
    r->close();
}

TEST_P(RepairFromReportTest, TheListComesBackAsItWasAndReadOnlyIsSetAgainOnEveryEnding)
{
    data->readOnly.setUserReadOnly(true);
    data->readOnly.NastavReadOnly();
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    // Kept as the state to return to. The check after it makes sure it is read-only, otherwise the
    // comparison in the loop would prove nothing.
    const bool readOnly = machines.isReadOnly();
    EXPECT_TRUE(readOnly) << "a read-only user's tables";
    reports().setFilterText(u"Prevzato = false"_s);
    reports().setFiltered(true);
    reports().locate(u"PorHlas"_s, {1});
    for (Ending e : {Ending::Saved, Ending::Cancelled, Ending::Failed}) {
        ending = e;
        // Reset so that each ending has to prove for itself that the tables were writable.
        writable = false;
        prompt.clear();
        pick(*r);
        EXPECT_TRUE(writable) << int(e) << " writable while handed over";
        EXPECT_FALSE(context->readOnly->ReadOnlyZrusen) << int(e);
        EXPECT_EQ(machines.isReadOnly(), readOnly) << int(e);
        EXPECT_EQ(reports().filterText(), u"Prevzato = false"_s) << int(e);
        EXPECT_TRUE(reports().isFiltered());
        // The current record is compared only after a saved repair; the filter has to be back
        // after all three endings.
        if (e == Ending::Saved)
            EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 1);
        // The text of the exception reaches the user as a prompt, so the command catches it and
        // nothing escapes into the test.
        if (e == Ending::Failed)
            EXPECT_EQ(last(), u"Stroj nenalezen!"_s);
        reports().locate(u"PorHlas"_s, {1});
    }
    // The same argument three times: each pick started again from report 1.
    EXPECT_EQ(handedOver, (QStringList{u"pick:1"_s, u"pick:1"_s, u"pick:1"_s}));
    // Takes the read-only state off again, in the same order of setting and applying.
    data->readOnly.setUserReadOnly(false);
    data->readOnly.NastavReadOnly();
    r->close();
}

TEST_P(RepairFromReportTest, TheUsersOwnMenuOpensTheWrittenRepairUnlessTheMachineIsStopped)
{
    // Makes sure there is a row for the update that follows.
    if (count(u"UisParam"_s) == 0)
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
    db().exec(u"UPDATE UisParam SET HlasPopupMenu = ? WHERE KodUIS = 1"_s, {true});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    const auto action = [r](const QString &name) {
        return r->PopupMenuStroj()->findChild<QAction *>(name);
    };
    // HlasPopupMenu swaps the items: the two for writing a repair disappear and the one for
    // editing it shows up.
    EXPECT_FALSE(action(u"MenuItem2"_s)->isVisible());
    EXPECT_FALSE(action(u"Zkrcenzpisopravy1"_s)->isVisible());
    EXPECT_TRUE(action(u"UpravitOpravu"_s)->isVisible());
    EXPECT_FALSE(action(u"UpravitOpravu"_s)->isEnabled()) << "no record yet";

    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 6},
               {u"PorHlas"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 10), QTime(9, 0))}});
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ?"_s, {true});
    // The record was added after the menu was last shown, so it is shown again to enable the item.
    r->PopupMenuStroj()->popup(QPoint());
    r->PopupMenuStroj()->close();
    pick(*r, u"UpravitOpravu"_s);
    EXPECT_EQ(last(), u"Tento stroj je mimo provoz. Nelze plánovat."_s);
    // Null here means that the refused command did not open the maintenance register.
    EXPECT_FALSE(window->windowHost().openRegister(u"TfrmUdrzby"_s));

    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ?"_s, {false});
    pick(*r, u"UpravitOpravu"_s);
    EXPECT_TRUE(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    // The register opens on the record that belongs to the report.
    EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].asInt(), 6);
    r->close();
}

// The same command with the machine register's own repair row.
class RepairOnMachineRowTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // OpravaDoPlan goes with the outcome checked below, where the repair is left to the
        // planner.
        db().exec(u"UPDATE Rights SET HlasZapOpr = ?, OpravaDoPlan = ? WHERE TYPUIS = 1"_s,
                  {true, true});
        // The kind that the tests choose in the picker, found there by Nazev.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Výměna"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 0}});
        report(1);
    }
};

TEST_P(RepairOnMachineRowTest, APickedKindBecomesTheMachinesRepairRowOfTheReport)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->PopupMenuStroj()->popup(QPoint());
    r->PopupMenuStroj()->close();
    QAction *item = r->PopupMenuStroj()->findChild<QAction *>(u"MenuItem2"_s);
    ASSERT_TRUE(item && item->isEnabled()) << "the machine register's repair row is there";
    // The modal is the picker of kinds. Its choice is the current record of fftStupneUdrzby, so
    // the record is moved before the dialog is accepted.
    whenModalShows([this](QWidget &picker) {
        module<core::modules::TDM>().fftStupneUdrzby.locate(u"Nazev"_s, {u"Výměna"_s});
        if (auto *dialog = qobject_cast<QDialog *>(&picker))
            dialog->accept();
    });
    item->trigger();
    // PorHlas on the machine's row is the link back to the report. The row carries the picked kind
    // and takes over its type.
    const auto row = db().select(
        u"SELECT EvidCislostroje, IDstupneU, TypUdr FROM StrojeProf WHERE PorHlas = 1"_s);
    ASSERT_TRUE(row->next()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(row->value(0).toString(), u"P-7"_s);
    EXPECT_EQ(row->value(1).toString(), u"Výměna"_s);
    EXPECT_EQ(row->value(2).toString(), u"Oprava"_s);
    EXPECT_TRUE(window->windowHost().openRegister(u"TfrmStroje"_s)) << "left to the planner";
    // The list still stands on the report the repair was started from.
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 1);
}

// Where the installation says so, the report counts as repaired as soon as
// its repair row has a kind, and stays so while the repair waits in the plan;
// elsewhere the flag follows the report's repair records.
TEST_P(RepairOnMachineRowTest, TheRepairFlagIsSetByTheKindOnlyWhereTheInstallationSaysSo)
{
    registry->setValue(u"FailureRepair/RepairFlagAtKind"_s, u"T1"_s);
    for (const bool here : {false, true}) {
        SCOPED_TRACE(here ? "the installation" : "another installation");
        // Both passes use the same report and kind, so the repair row and the flag of the first
        // must not carry over.
        db().exec(u"DELETE FROM StrojeProf"_s);
        db().exec(u"UPDATE Hlaseni SET JeOpr = ?"_s, {false});
        // The setting names T1, so it applies in the second pass only.
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {here ? u"T1"_s : u"T2"_s});
        TfrmHlaseni *r = openRegister();
        ASSERT_TRUE(r);
        r->PopupMenuStroj()->popup(QPoint());
        r->PopupMenuStroj()->close();
        whenModalShows([this](QWidget &picker) {
            module<core::modules::TDM>().fftStupneUdrzby.locate(u"Nazev"_s, {u"Výměna"_s});
            if (auto *dialog = qobject_cast<QDialog *>(&picker))
                dialog->accept();
        });
        r->PopupMenuStroj()->findChild<QAction *>(u"MenuItem2"_s)->trigger();
        // Read from the table and then from the open list, since either could be out of step with
        // the other.
        EXPECT_EQ(db().scalar(u"SELECT JeOpr FROM Hlaseni WHERE PorHlas = 1"_s).toBool(), here);
        EXPECT_EQ(reports()[u"JeOpr"_s].asBool(), here) << "the list shows it";
        // The repair waits for the planner: no record of it yet.
        r->showTab(u"TabSheet7"_s);
        // Checked again after the tab is shown: with no repair record to follow, a flag set by the
        // kind must still hold.
        EXPECT_EQ(db().scalar(u"SELECT JeOpr FROM Hlaseni WHERE PorHlas = 1"_s).toBool(), here);
        // The command can leave the machine register open; it is closed so that the next pass
        // starts without it.
        if (QWidget *machines = window->windowHost().openRegister(u"TfrmStroje"_s))
            machines->close();
        r->close();
    }
}

} // namespace

// These stand outside the unnamed namespace but can still name its fixtures, as both are in the
// same source file.
VELMARIS_INSTANTIATE_BACKENDS(RepairFromReportTest);
VELMARIS_INSTANTIATE_BACKENDS(RepairOnMachineRowTest);
