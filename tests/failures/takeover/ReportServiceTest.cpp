/*
 * Drives the failure register form through its menu actions, buttons and field editors, then
 * compares the stored rows with what the repair should have left behind. A test seeds machines,
 * reports and related rows, queues answers for the questions it expects, opens the register and
 * triggers an action by its object name. Prompt, clock, database and the register's dataset come
 * from the base fixture and are shared within a test, so answers must be queued before the action
 * that asks and in the order of the questions. Rows are read back with SQL or stored(), which
 * shows what reached the database rather than what the form displays.
 */
#include "ReportRegisterFixture.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "core/text/CodePage1250.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/takeover/ReportCorrections.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"
#include "ui/overrides/DesignOverlay.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;
using failuretest::when;

namespace {

// The year is fixed, so expected stamps and deadlines agree with the clock that SetUp() sets:
// at(3, 12, 6, 30) is 12 March 2025, 06:30.
QDateTime at(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, month, day), QTime(hour, minute));
}

// The repairs of stored reports from the register's menus, as an
// administrator (MASTER) or another user (JINY) meets them.
class ReportServiceTest : public failuretest::ReportRegisterTest
{
protected:
    // Adds what these tests need on top of the base fixture: a second user for the checks of
    // rights, a fixed time for the journal stamps and a default short text for seeded reports.
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from that function, so it has
        // to be tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) "
                  "VALUES (2, 'JINY', 'Petr Jiný', 2)"_s);
        clock.set(at(3, 12, 6, 30));
        reportDefaults.insert(u"ZkratkaHlas"_s, u"Pila"_s);
    }
    // A maintenance record of P-7 naming the report.
    void record(int porHlas, int step)
    {
        // The machine, the kind and ProfPC identify the record; the messages show them joined, so
        // record(1, 4) appears as P-7/Oprava/4. PorHlas is the link to the report that deletion
        // and the change of machine have to deal with.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"P-7"_s},
                   {u"NazevStroje"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, step},
                   {u"PorHlas"_s, porHlas}});
    }
    // Replaces the logged-in user in the shared data module. The tests call it before
    // openRegister(), so the form is built for that user.
    void logIn(int user) { module<core::modules::TDM>().copyLoggedUser(user); }
    // Finds an action by its object name and returns null, with a recorded failure, when there is
    // none. A caller that dereferences the result directly relies on the name being right.
    QAction *item(TfrmHlaseni &r, const QString &name)
    {
        auto *action = r.findChild<QAction *>(name);
        EXPECT_TRUE(action) << name.toStdString();
        return action;
    }
    // The list's pop-up as it opens, then its item chosen.
    void choose(TfrmHlaseni &r, const QString &name)
    {
        QAction *action = item(r, name);
        ASSERT_TRUE(action);
        if (auto *menu = qobject_cast<QMenu *>(action->parent()))
            Q_EMIT menu->aboutToShow();
        action->trigger();
    }
    // The heading the register writes above a journal entry by MASTER. It reads the fixture's
    // clock, so it matches only while the clock stands where it stood when the entry was written.
    QString stampLine()
    {
        return u"------------------- "_s + when(clock.now())
            + u", MASTER(Jan Mistr) -------------------\r\n"_s;
    }
    ui::forms::FieldEditor *editor(TfrmHlaseni &r, const QString &name)
    {
        return r.findChild<ui::forms::FieldEditor *>(name);
    }
    // The detail's "Vyřešit do" of the register shown on its detail, enabled.
    QDateTimeEdit *detailDeadline(TfrmHlaseni &r)
    {
        r.show();
        r.showTab(u"TabSheet4"_s);
        ui::forms::FieldEditor *deadline = editor(r, u"cxDBDateEdit8"_s);
        if (!deadline)
            return nullptr;
        deadline->setEnabled(true);
        return qobject_cast<QDateTimeEdit *>(deadline->editor());
    }
};

// Deletion has to clean up in three places: the report's documents, its EWO sheet and the STOP
// flag of the machine. Report 2 has a sheet of its own, which shows that the cleaning is limited
// to the deleted number.
TEST_P(ReportServiceTest, DeletingTheLastStopReportClearsTheMachinesStopAndTakesItsRows)
{
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = 'P-7'"_s, {true});
    report(1, {{u"JeStop"_s, true}});
    report(2);
    insertRow(u"DokumentyHla"_s, {{u"PorHlas"_s, 1}, {u"FileName"_s, u"foto.jpg"_s}});
    insertRow(u"EWOhlas"_s, {{u"PorHlas"_s, 1}, {u"EvidCisloStroje"_s, u"P-7"_s}});
    insertRow(u"EWOhlas"_s, {{u"PorHlas"_s, 2}, {u"EvidCisloStroje"_s, u"P-7"_s}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);

    // A single answer is enough here, since a refusal at the first question ends the action before
    // the service gate asks.
    prompt.queueAnswer(core::Prompt::Answer::No);
    choose(*r, u"DeleteHlas"_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 2) << "declined";

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes); // the service gate
    choose(*r, u"DeleteHlas"_s);
    EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
    EXPECT_FALSE(stored(u"PorHlas"_s).isValid());
    EXPECT_EQ(count(u"DokumentyHla"_s), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM EWOhlas WHERE PorHlas = 1"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM EWOhlas WHERE PorHlas = 2"_s).toInt(), 1);
    // Report 2 is still there but holds no STOP, so nothing keeps the machine stopped and the flag
    // falls.
    EXPECT_FALSE(db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'P-7'"_s).toBool());

    // A resolved STOP report goes without touching the STOP another one holds.
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = 'P-7'"_s, {true});
    // Report 3 is a STOP report already resolved, while 4 is an open one for the same machine.
    // Deleting 3 must leave the flag up on account of 4.
    report(3, {{u"JeStop"_s, true}, {u"Vyrizeno"_s, true}});
    report(4, {{u"JeStop"_s, true}});
    // Reports 3 and 4 were added while the register was open, so the dataset is read again before
    // the cursor can be placed on 3.
    reports().refresh();
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {3}));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    choose(*r, u"DeleteHlas"_s);
    EXPECT_FALSE(stored(u"PorHlas"_s, 3).isValid());
    EXPECT_TRUE(db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'P-7'"_s).toBool());
    r->close();
}

// Deleting a report that a maintenance record names brings a third question after the confirmation
// and the service gate. "No" to it keeps the report; "Yes" deletes the report and clears the
// record's PorHlas, while the record itself stays.
TEST_P(ReportServiceTest, AReportARecordNamesIsKeptUnlessTheUserUnlinksIt)
{
    report(1);
    record(1, 4);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::No);
    choose(*r, u"DeleteHlas"_s);
    EXPECT_TRUE(prompt.lastText().contains(u"údržby: P-7/Oprava/4"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(count(u"Hlaseni"_s), 1);

    // Puts the cursor back on the report explicitly, so the second attempt doesn't depend on where
    // the refused one left it.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    for (int answer = 0; answer < 3; ++answer)
        prompt.queueAnswer(core::Prompt::Answer::Yes);
    choose(*r, u"DeleteHlas"_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_TRUE(db().scalar(u"SELECT PorHlas FROM Udrzby"_s).isNull()) << "unlinked";
    EXPECT_EQ(count(u"Udrzby"_s), 1);
    r->close();
}

// The items are triggered as well as checked for being hidden, so the test also covers an action
// reached without the menu: no question may appear and no data may change.
TEST_P(ReportServiceTest, TheServiceItemsAreForAdministratorsOnly)
{
    // Taken over and postponed at once is the very state the consistency procedure repairs.
    // Odsunuto still being true at the end therefore shows that KontrolProc didn't run.
    report(1, {{u"Prevzato"_s, true}, {u"Odsunuto"_s, true}});
    logIn(2);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    for (const QString &name :
         {u"DeleteHlas"_s, u"KontrolProc"_s, u"OdstranitWhiteSpaceszeZkratkyhlen1"_s,
          u"Zptnnaplnnuloenchdajostroji1"_s}) {
        choose(*r, name);
        EXPECT_FALSE(item(*r, name)->isVisible()) << name.toStdString();
    }
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    r->close();
}

// Runs the procedure twice: first on a database with nothing to repair, where the listing must
// stay closed, then with one contradictory report. That report ends resolved and no longer
// postponed, with one line in the listing.
TEST_P(ReportServiceTest, TheConsistencyProcedureResolvesReportsTakenOverAndPostponed)
{
    core::log::VypisLog listing;
    int shown = 0;
    QObject::connect(&listing, &core::log::VypisLog::showRequested, [&shown] { ++shown; });
    // The procedure writes its findings to the listing held by the module context, so a local one
    // is put there to catch the lines and count the requests to show it.
    ui::forms::dataModules(*context).context().listing = &listing;
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    choose(*r, u"KontrolProc"_s);
    EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
    EXPECT_EQ(shown, 0) << "nothing to list on a clean database";
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());

    report(2, {{u"Prevzato"_s, true}, {u"Odsunuto"_s, true}});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    choose(*r, u"KontrolProc"_s);
    // Only report 2 is listed; report 1, neither taken over nor postponed, adds no line in either
    // run.
    EXPECT_EQ(listing.lines(), QStringList{u"Změna u hlášení č. 2 - Odsunuto=false"_s});
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
    EXPECT_FALSE(stored(u"Odsunuto"_s, 2).toBool());
    EXPECT_TRUE(stored(u"Prevzato"_s, 2).toBool());
    // The context holds a plain pointer to a local object, so it's reset before the listing goes
    // out of scope.
    ui::forms::dataModules(*context).context().listing = nullptr;
    r->close();
}

// The right to correct the text depends on both the author and the state of the report: user 1 may
// do it while the report is open, but not once it's resolved or postponed, and user 2 may not even
// when it's open.
TEST_P(ReportServiceTest, OnlyTheAuthorCorrectsTheTextOfAnOpenReport)
{
    struct Case
    {
        const char *what;
        int user;
        QVariantMap report;
        bool allowed;
    };
    const Case cases[] = {
        {"the author, open", 1, {}, true},
        {"the author, resolved", 1, {{u"Vyrizeno"_s, true}}, false},
        {"the author, postponed", 1, {{u"Odsunuto"_s, true}}, false},
        {"another user, open", 2, {}, false},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cases use report numbers 1 to 4 in turn within one database, and the register is opened
        // on the number just added, so earlier cases don't disturb later ones.
        report(++number, c.report);
        logIn(c.user);
        TfrmHlaseni *r = openRegister(number);
        ASSERT_TRUE(r);
        r->showTab(u"TabSheet4"_s);
        ui::forms::FieldEditor *text = editor(*r, u"edtPopis"_s);
        ASSERT_TRUE(text);
        // Starting from a disabled field makes the outcome visible: if it's enabled afterwards,
        // the menu action did it.
        text->setEnabled(false); // as a user without the right to edit sees it
        // Clearing the prompt ties the message checked below to this case and not to the one
        // before.
        prompt.clear();
        item(*r, u"Opravatextuhlenpouzetenkdozapsalanavyzenhlen1"_s)->trigger();
        EXPECT_EQ(text->isEnabled(), c.allowed);
        if (c.allowed) {
            EXPECT_TRUE(prompt.shown().isEmpty());
        } else {
            EXPECT_EQ(prompt.lastText(), u"Nemáte právo opravit zapsaný text hlášení!"_s);
        }
        r->close();
    }
}

// Follows one correction from start to end: the menu action enables the field, losing the focus
// stores the text without a separate save, and the field then locks again with the dataset out of
// edit mode.
TEST_P(ReportServiceTest, ACorrectedShortTextIsStoredOnLeavingItsEdit)
{
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->show();
    r->showTab(u"TabSheet4"_s);
    ui::forms::FieldEditor *shortText = editor(*r, u"edtZkratkaHlas"_s);
    ASSERT_TRUE(shortText);
    shortText->setEnabled(false);
    item(*r, u"Opravazkratkyhlenpouzetenkdozapsaludosudnevyzenchhlen1"_s)->trigger();
    ASSERT_TRUE(shortText->isEnabled());
    auto *line = qobject_cast<QLineEdit *>(shortText->editor());
    ASSERT_TRUE(line);
    line->setFocus();
    line->selectAll();
    // insert() replaces the selected text as typing over it would, so the editor sees a user's
    // change rather than a value loaded from the dataset.
    line->insert(u"Pila bez řemene"_s);
    // The focus loss is sent as an event, which doesn't depend on the window system really moving
    // the focus. Pending events are then processed so that any queued follow-up is done before the
    // database is read.
    QFocusEvent focus(QEvent::FocusOut);
    QCoreApplication::sendEvent(line, &focus);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(u"ZkratkaHlas"_s).toString(), u"Pila bez řemene"_s);
    EXPECT_FALSE(shortText->isEnabled()) << "read-only again";
    EXPECT_FALSE(reports().isEditing());
    r->close();
}

// Carriage returns and line feeds are taken out with nothing put in their place: "Pila\r\nstojí  "
// becomes "Pilastojí  ", joined in the middle and with its two trailing blanks kept. A lone \n
// goes as well, and a double blank inside a text is left alone.
TEST_P(ReportServiceTest, LineBreaksLeaveTheShortTextsInOneTransaction)
{
    report(1, {{u"ZkratkaHlas"_s, u"Pila\r\nstojí  "_s}});
    report(2, {{u"ZkratkaHlas"_s, u"Vrtačka\n"_s}});
    report(3, {{u"ZkratkaHlas"_s, u"Lis  stojí"_s}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    choose(*r, u"OdstranitWhiteSpaceszeZkratkyhlen1"_s);
    EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
    EXPECT_EQ(stored(u"ZkratkaHlas"_s, 1).toString(), u"Pilastojí  "_s);
    EXPECT_EQ(stored(u"ZkratkaHlas"_s, 2).toString(), u"Vrtačka"_s);
    EXPECT_EQ(stored(u"ZkratkaHlas"_s, 3).toString(), u"Lis  stojí"_s) << "blanks stay";
    r->close();
}

// Covers what the back-fill copies into reports, which values it keeps when the source has none,
// and that a failure part of the way undoes the reports already written.
TEST_P(ReportServiceTest, TheBackFillCopiesMachineModuleAndTeamAndRollsBackWhole)
{
    // ZodOsobaStroj is 0 and ZodOsobaSafety 17 to set the two cases side by side: 0 counts as no
    // person, so the report keeps its own 5, while 17 is copied over.
    db().exec(u"UPDATE Stroje SET BodOdstavky = ?, Umisteni = ?, ZodOsobaStroj = ?, "
              "ZodOsobaSafety = ? WHERE EvidCislo = 'P-7'"_s,
              {u"B1"_s, u"Hala 2"_s, 0, 17});
    insertRow(u"Moduly"_s, {{u"KodModul"_s, u"M1"_s}, {u"NazevModul"_s, u"Motor"_s}});
    insertRow(u"RozbTyp2"_s, {{u"Typ"_s, u"EL"_s}, {u"Team"_s, u"T-E"_s}});
    report(1,
           {{u"Vyrizeno"_s, true},
            {u"KdyVyr"_s, at(3, 10, 18)},
            {u"ZodOsobaStroj"_s, 5},
            {u"KodModul"_s, u"M1"_s},
            {u"RozbTyp2"_s, u"EL"_s}});
    // The machine is gone: its copies stay, module and team still refresh.
    report(2, {{u"EvidCislo"_s, u"X-1"_s}, {u"Umisteni"_s, u"Sklad"_s}, {u"RozbTyp2"_s, u"EL"_s}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    choose(*r, u"Zptnnaplnnuloenchdajostroji1"_s);
    EXPECT_EQ(prompt.lastText(), u"Hotovo"_s) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(stored(u"BodOdstavky"_s).toString(), u"B1"_s);
    EXPECT_EQ(stored(u"Umisteni"_s).toString(), u"Hala 2"_s);
    EXPECT_EQ(stored(u"ZodOsobaStroj"_s).toInt(), 5) << "the machine names nobody";
    EXPECT_EQ(stored(u"ZodOsobaSafety"_s).toInt(), 17);
    EXPECT_DOUBLE_EQ(stored(u"ReDoba"_s).toDouble(), 12.0);
    EXPECT_EQ(stored(u"NazevModul"_s).toString(), u"Motor"_s);
    EXPECT_EQ(stored(u"Team"_s).toString(), u"T-E"_s);
    EXPECT_EQ(stored(u"Umisteni"_s, 2).toString(), u"Sklad"_s);
    EXPECT_EQ(stored(u"Team"_s, 2).toString(), u"T-E"_s);

    // A failure on the second report leaves the first as it was too.
    db().exec(u"UPDATE Hlaseni SET Umisteni = ?, Team = NULL"_s, {u"Staré"_s});
    // Report 2 now names an existing machine, so it's due for an update of its machine data like
    // the first.
    db().exec(u"UPDATE Hlaseni SET EvidCislo = 'P-7' WHERE PorHlas = 2"_s);
    // The trigger refuses only report 2, which leaves report 1 to be written before the failure.
    // It's created after the two updates above, since they touch report 2 and would be refused
    // themselves. PostgreSQL needs a separate function for it; in SQLite the body stands in the
    // trigger, and RAISE(ABORT) undoes only the failing statement, so undoing report 1 takes a
    // rollback of the transaction.
    if (GetParam() == core::db::Backend::Postgres) {
        db().exec(u"CREATE FUNCTION refuse_second() RETURNS trigger AS $$ BEGIN IF NEW.PorHlas "
                  u"= 2 THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ "
                  u"LANGUAGE plpgsql"_s);
        db().exec(u"CREATE TRIGGER refuse_second BEFORE UPDATE ON Hlaseni FOR EACH ROW "
                  u"EXECUTE FUNCTION refuse_second()"_s);
    } else {
        db().exec(u"CREATE TRIGGER refuse_second BEFORE UPDATE ON Hlaseni WHEN NEW.PorHlas = 2 "
                  u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    }
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    choose(*r, u"Zptnnaplnnuloenchdajostroji1"_s);
    // The error text is looked for among all the messages shown, so the check holds even if
    // another one follows it.
    EXPECT_TRUE(prompt.texts().contains(u"Chyba! Zkuste znovu."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(stored(u"Umisteni"_s).toString(), u"Staré"_s);
    EXPECT_TRUE(stored(u"Team"_s).isNull());
    r->close();
}

// backFill() needs a transaction of its own and throws DbError when one is already running,
// instead of joining it. Had it written and committed under the outer one, Umisteni would read
// "Hala 2" after the rollback.
TEST_P(ReportServiceTest, WithATransactionRunningTheBackFillChangesNothing)
{
    report(1, {{u"Umisteni"_s, u"Staré"_s}});
    // Done before the transaction begins, so the rollback doesn't take the machine's new location
    // back.
    db().exec(u"UPDATE Stroje SET Umisteni = ? WHERE EvidCislo = 'P-7'"_s, {u"Hala 2"_s});
    db().beginTransaction();
    EXPECT_THROW(failures::takeover::ReportCorrections(db()).backFill(), core::db::DbError);
    db().rollback();
    EXPECT_EQ(stored(u"Umisteni"_s).toString(), u"Staré"_s);
}

// On the detail tab a changed deadline is posted as soon as the editor is left, together with a
// journal entry in Popis that gives the old and the new value. An empty old value is written as
// NULL.
TEST_P(ReportServiceTest, TheDetailsDeadlineEditorJournalsAndPostsAtOnce)
{
    report(1);
    report(2, {{u"VyresitDo"_s, at(3, 14, 12)}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    QDateTimeEdit *date = detailDeadline(*r);
    ASSERT_TRUE(date);
    // Imitates one use of the editor: gaining the focus, changing the value, finishing. Inside
    // this test the lambda hides the fixture's choose(), which works on menu items.
    const auto choose = [&](const QDateTime &moment) {
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(date, &focus);
        date->setDateTime(moment);
        Q_EMIT date->editingFinished();
    };
    choose(at(3, 20, 10));
    EXPECT_EQ(stored(u"VyresitDo"_s).toDateTime(), at(3, 20, 10))
        << prompt.texts().join(u" | "_s).toStdString();
    // The journal is appended to the existing text: stamp line, change line, then an empty line
    // that sets it off from the next entry.
    EXPECT_EQ(stored(u"Popis"_s).toString(),
              u"Pila stojí\r\n"_s + stampLine() + u"Změna \"Vyřešit do\" z NULL na "_s
                  + when(at(3, 20, 10)) + u"\r\n\r\n"_s);
    EXPECT_FALSE(reports().isEditing());

    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    // The cursor has moved to report 2, so the field is refreshed before a new date is entered;
    // the entry must name report 2's own 14 March 12:00 as the old value.
    editor(*r, u"cxDBDateEdit8"_s)->refresh();
    choose(at(3, 15, 8));
    EXPECT_TRUE(stored(u"Popis"_s, 2)
                    .toString()
                    .endsWith(u"Změna \"Vyřešit do\" z "_s + when(at(3, 14, 12)) + u" na "_s
                              + when(at(3, 15, 8)) + u"\r\n\r\n"_s));
    const QString journal = stored(u"Popis"_s, 2).toString();
    // Finishing without a change must add no entry, or merely passing through the field would
    // lengthen the journal.
    Q_EMIT date->editingFinished(); // left again without a change
    EXPECT_EQ(stored(u"Popis"_s, 2).toString(), journal);
    r->close();
}

// The pop-up calendar doesn't exist until the editor gains the focus, so its click can't be
// connected when the form is built. The test checks that it's connected once it appears.
TEST_P(ReportServiceTest, ADeadlinePickedFromTheCalendarIsJournalledThoughTheCalendarIsMadeLate)
{
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    QDateTimeEdit *date = detailDeadline(*r);
    ASSERT_TRUE(date);
    EXPECT_FALSE(date->findChild<QCalendarWidget *>()) << "made only when the editor is used";
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(date, &focus);
    QCalendarWidget *calendar = date->findChild<QCalendarWidget *>();
    ASSERT_TRUE(calendar);
    // The pop-up sets the editor's date, then tells of the click.
    date->setDateTime(at(3, 20, 10));
    // No editingFinished is emitted in this test, so storing and journalling hang on the
    // calendar's click alone.
    Q_EMIT calendar->clicked(at(3, 20, 10).date());
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(u"VyresitDo"_s).toDateTime(), at(3, 20, 10))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(
        stored(u"Popis"_s)
            .toString()
            .endsWith(u"Změna \"Vyřešit do\" z NULL na "_s + when(at(3, 20, 10)) + u"\r\n\r\n"_s));
    r->close();
}

// On the resolve tab the deadline belongs to the resolve as a whole: the change and its journal
// entry stay in the dataset until the resolve is saved, and cancelling drops them. The field opens
// only when the registry setting and the user's VratitHlas are both there.
TEST_P(ReportServiceTest, TheResolveTabsDeadlineIsEditableForItsInstallationAndWaitsForTheSave)
{
    db().exec(u"UPDATE Rights SET VyriditHlas = ? WHERE TYPUIS = 1"_s, {true});
    registry->setValue(u"FailureResolve/DeadlineEditable"_s, u"T1"_s);
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->show();
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    ui::forms::FieldEditor *deadline = editor(*r, u"cxDBDateEdit9"_s);
    ASSERT_TRUE(deadline);
    // The setting is in place but the user lacks VratitHlas, so the field stays locked. The
    // resolve is then cancelled to leave the tab for a second try.
    EXPECT_FALSE(deadline->isEnabled()) << "only who may step reports back";
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"LMDButton5"_s)->click();

    // The right is granted in the database with the register still open; the next click on
    // btnVyridit must take it into account.
    db().exec(u"UPDATE Uis SET VratitHlas = ? WHERE KODUIS = 1"_s, {true});
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    ASSERT_TRUE(deadline->isEnabled());
    auto *date = qobject_cast<QDateTimeEdit *>(deadline->editor());
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(date, &focus);
    date->setDateTime(at(3, 20, 10));
    Q_EMIT date->editingFinished();
    // The same steps as on the detail tab end differently here: the dataset is still in edit mode,
    // the stored deadline is still NULL, and the entry is found only in the dataset's Popis.
    EXPECT_TRUE(reports().isEditing()) << "left for the resolve's save";
    EXPECT_TRUE(stored(u"VyresitDo"_s).isNull());
    EXPECT_TRUE(reports()[u"Popis"_s].asString().endsWith(u"Změna \"Vyřešit do\" z NULL na "_s
                                                          + when(at(3, 20, 10)) + u"\r\n\r\n"_s));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"LMDButton5"_s)->click();
    EXPECT_EQ(stored(u"Popis"_s).toString(), u"Pila stojí\r\n"_s) << "cancelled with the resolve";
    r->close();
}

// Changing the machine of a report rewrites its machine data, clears its module, adds a journal
// entry and carries the EWO sheet along. Picking the same machine is no change, and a resolved
// report with a maintenance record can't be changed at all.
TEST_P(ReportServiceTest, TheMachineChangedAfterwardsJournalsAndMovesTheEwoSheet)
{
    insertRow(
        u"Stroje"_s,
        {{u"EvidCislo"_s, u"V-2"_s}, {u"Nazev"_s, u"Vrtačka"_s}, {u"BodOdstavky"_s, u"B7"_s}});
    report(1, {{u"KodModul"_s, u"M1"_s}});
    report(2, {{u"Vyrizeno"_s, true}});
    insertRow(u"EWOhlas"_s, {{u"PorHlas"_s, 1}, {u"EvidCisloStroje"_s, u"P-7"_s}});
    record(2, 1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // The handler is set before the item is chosen because the picker is modal: choose() doesn't
    // return until the dialog closes. The handler places the machine list on the wanted row and
    // accepts in the user's stead.
    const auto pick = [&](const QString &machine) {
        whenModalShows([this, machine](QWidget &modal) {
            EXPECT_EQ(modal.objectName(), u"TfrmVyberNastroj"_s);
            ASSERT_TRUE(
                module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {machine}));
            qobject_cast<QDialog *>(&modal)->accept();
        });
        choose(*r, u"Zptnzmnit1"_s);
    };
    prompt.clear();
    pick(u"P-7"_s);
    EXPECT_TRUE(prompt.shown().isEmpty()) << "the same machine: nothing written, nothing said";
    EXPECT_EQ(stored(u"Popis"_s).toString(), u"Pila stojí\r\n"_s);

    pick(u"V-2"_s);
    EXPECT_EQ(prompt.lastText(), u"Změna proběhla OK."_s);
    EXPECT_EQ(stored(u"EvidCislo"_s).toString(), u"V-2"_s);
    EXPECT_EQ(stored(u"Nazev"_s).toString(), u"Vrtačka"_s);
    EXPECT_TRUE(stored(u"KodModul"_s).toString().isEmpty());
    EXPECT_EQ(stored(u"Popis"_s).toString(),
              u"Pila stojí\r\n"_s + stampLine()
                  + u"Zpětně změněn stroj z Evid.č. : P-7 na: V-2\r\n\r\n"_s);
    // Only one sheet exists, so the query needs no condition. Its name and BodOdstavky must come
    // from V-2, as the seeded sheet had neither.
    QSqlQuery sheet = db().exec(u"SELECT EvidCisloStroje, NazevStroje, BodOdstavky FROM EWOhlas"_s);
    ASSERT_TRUE(sheet.next());
    EXPECT_EQ(sheet.value(0).toString(), u"V-2"_s);
    EXPECT_EQ(sheet.value(1).toString(), u"Vrtačka"_s);
    EXPECT_EQ(sheet.value(2).toString(), u"B7"_s);

    // Resolved with a maintenance record: not offered.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    // No modal handler is set this time, since the disabled item must open no picker.
    choose(*r, u"Zptnzmnit1"_s);
    EXPECT_FALSE(item(*r, u"Zptnzmnit1"_s)->isEnabled());
    EXPECT_EQ(stored(u"EvidCislo"_s, 2).toString(), u"P-7"_s);
    r->close();
}

// An open report whose repair is written: the machine corrected afterwards
// takes the record along, with its rows, the next number of its kind on the
// new machine and a log entry; "No" to the move changes nothing at all.
TEST_P(ReportServiceTest, TheMachineChangedAfterwardsTakesTheReportsRecordAlong)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"V-2"_s},
               {u"Nazev"_s, u"Vrtačka"_s},
               {u"NaklStredisko"_s, u"S9"_s},
               {u"Utvar"_s, u"U9"_s},
               {u"Typ1"_s, u"T1"_s}});
    report(1, {});
    // The moved record gets the highest number of its kind on the target plus one: V-2 already has
    // an "Oprava" with 7, so P-7's number 3 becomes 8.
    record(1, 3);
    // A record of the kind on the target numbers the moved one after it.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"V-2"_s},
               {u"NazevStroje"_s, u"Vrtačka"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 7}});
    const QVariantMap key{{u"IDstroje"_s, u"P-7"_s}, {u"IDprof"_s, u"Oprava"_s}, {u"ProfPC"_s, 3}};
    // Adds the record's key to a row of a dependent table. These rows refer to their record by
    // machine, kind and ProfPC, so all of them have to follow when it gets a new number.
    const auto keyed = [&](QVariantMap row) {
        row.insert(key);
        return row;
    };
    insertRow(u"UdrzbyProfs"_s, keyed({{u"KodProfs"_s, u"EL"_s}}));
    insertRow(u"UdrzbyPrac"_s,
              keyed({{u"KodProfs"_s, u"EL"_s},
                     {u"OsobniCislo"_s, 11},
                     {u"Datum"_s, at(3, 12, 0)},
                     {u"NaklStredisko"_s, u"S1"_s}}));
    // Material A has two rows that differ in their module, and B has one. The move empties the
    // module in the first row of a material only, which leaves M2 as the single module kept out of
    // three.
    for (const auto &[material, module] :
         {std::pair{u"A"_s, u"M1"_s}, std::pair{u"A"_s, u"M2"_s}, std::pair{u"B"_s, u"M3"_s}})
        insertRow(u"UdrzbyMat"_s,
                  keyed({{u"KodMat"_s, material}, {u"KodModul"_s, module}, {u"Mnozstvi"_s, 1.0}}));
    insertRow(
        u"UkonyUdrzby"_s,
        keyed({{u"KodUkon"_s, u"K1"_s}, {u"NazevUkon"_s, u"Mazání"_s}, {u"Format"_s, u"Bool"_s}}));
    // This table calls its machine field EvidCisStroje instead of IDstroje, which is why
    // movedRows() below takes the field name as an argument.
    insertRow(u"StrSledPro"_s,
              {{u"EvidCisStroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"Oprava"_s},
               {u"ProfPC"_s, 3},
               {u"VyrDat"_s, at(3, 12, 0)},
               {u"CasProstOd"_s, QTime(6, 0)},
               {u"CasProstDo"_s, QTime(7, 0)},
               {u"TypProstoje"_s, u"POR"_s}});
    const QString log = QDir(context->baseFolder).filePath(u"Gridy/MaintChange.txt"_s);
    // Entries left by an earlier run would shift the lines, and the checks below read the first
    // ones by their index.
    QFile::remove(log);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    const auto pick = [&](const QString &machine) {
        whenModalShows([this, machine](QWidget &modal) {
            ASSERT_TRUE(
                module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {machine}));
            qobject_cast<QDialog *>(&modal)->accept();
        });
        choose(*r, u"Zptnzmnit1"_s);
    };
    const auto rows = [&](const QString &table, const QString &where) {
        return db().scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + where).toInt();
    };
    const auto movedRows = [&](const QString &table, const QString &machineField) {
        return db()
            .scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + machineField
                    + u" = 'V-2' AND ProfPC = 8"_s)
            .toInt();
    };

    // "No" to moving the record cancels the change of machine altogether: the report stays on P-7
    // and the record keeps its number 3.
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    pick(u"V-2"_s);
    // Has to be fatal, because first() must not be called on an empty list.
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_TRUE(
        prompt.shown().first().text.startsWith(u"Chcete opravdu přesunout opravu Oprava ("_s))
        << prompt.shown().first().text.toStdString();
    // The question breaks its lines with \n\r, in that order, and the expected text has to do the
    // same.
    EXPECT_TRUE(prompt.shown().first().text.endsWith(
        u"\n\rze stroje: P-7 - Pila\n\rna stroj: V-2 - Vrtačka"_s));
    EXPECT_EQ(stored(u"EvidCislo"_s).toString(), u"P-7"_s) << "No: nothing changes";
    EXPECT_EQ(rows(u"Udrzby"_s, u"EvidCisloStroje = 'P-7' AND ProfPC = 3"_s), 1);

    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    pick(u"V-2"_s);
    EXPECT_EQ(prompt.lastText(), u"Změna proběhla OK."_s);
    EXPECT_EQ(stored(u"EvidCislo"_s).toString(), u"V-2"_s);
    // Besides the new key, the record takes over the name, cost centre and type of V-2, while
    // PorHlas still leads back to report 1.
    QSqlQuery moved = db().exec(u"SELECT NazevStroje, NaklStredisko, Typ1S, PorHlas FROM Udrzby "
                                "WHERE EvidCisloStroje = 'V-2' AND ProfPC = 8"_s);
    ASSERT_TRUE(moved.next()) << "the record took the next number of its kind there";
    EXPECT_EQ(moved.value(0).toString(), u"Vrtačka"_s);
    EXPECT_EQ(moved.value(1).toString(), u"S9"_s);
    EXPECT_EQ(moved.value(2).toString(), u"T1"_s);
    EXPECT_EQ(moved.value(3).toInt(), 1);
    EXPECT_EQ(rows(u"Udrzby"_s, u"EvidCisloStroje = 'P-7'"_s), 0);
    EXPECT_EQ(movedRows(u"UdrzbyProfs"_s, u"IDstroje"_s), 1);
    EXPECT_EQ(movedRows(u"UdrzbyPrac"_s, u"IDstroje"_s), 1);
    // The worker's row was seeded without Utvar, so U9 can only have come from the target machine.
    EXPECT_EQ(db().scalar(u"SELECT Utvar FROM UdrzbyPrac"_s).toString(), u"U9"_s);
    EXPECT_EQ(movedRows(u"UdrzbyMat"_s, u"IDstroje"_s), 3);
    // The first row of each material loses its module.
    EXPECT_EQ(rows(u"UdrzbyMat"_s, u"KodModul IS NULL OR KodModul = ''"_s), 2);
    EXPECT_EQ(rows(u"UdrzbyMat"_s, u"KodModul = 'M2'"_s), 1);
    EXPECT_EQ(movedRows(u"UkonyUdrzby"_s, u"IDstroje"_s), 1);
    EXPECT_EQ(movedRows(u"StrSledPro"_s, u"EvidCisStroje"_s), 1);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The log is stored in code page 1250 with CRLF line ends, so it's decoded before splitting;
    // read as UTF-8, the Czech letters wouldn't match.
    const QStringList lines = core::text::decodeCp1250(file.readAll()).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 13);
    EXPECT_TRUE(lines[0].endsWith(u" (1) Jan Mistr"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"Přesun opravy Oprava ("_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(u") PC:3"_s));
    EXPECT_EQ(lines[3], u"na stroj: V-2 - Vrtačka"_s);
    EXPECT_EQ(lines[4], u"Nové PC:8"_s);
    EXPECT_TRUE(lines.contains(u"UdrzbyMat - A"_s));
    EXPECT_TRUE(lines.contains(u"UdrzbyPrac - 11"_s));
    EXPECT_TRUE(lines.contains(u"StrSledPro - POR"_s));
    EXPECT_TRUE(lines.contains(QString(48, u'=')));
    r->close();
}

// The designer starts with Insert for an administrator, and only on the list tab. While it runs
// the form keeps a fixed size, and toggling Visible is written to the FormEditor table at once.
TEST_P(ReportServiceTest, InsertOnTheListStartsTheDesignerForAnAdministratorAndVisibleFollows)
{
    // Both switches are turned on for the user without the rights too, so the refusal below comes
    // from the user and not from the settings.
    db().exec(u"UPDATE Param SET FormEditor = ?, feHlaseni = ?"_s, {true, true});
    insertRow(u"FormEditor"_s,
              {{u"Lang"_s, 1},
               {u"Form"_s, u"frmHlaseni"_s},
               {u"Index"_s, 1},
               {u"Name"_s, u"LMDButton15"_s},
               {u"Button"_s, u"Najít"_s},
               {u"Visible"_s, true}});
    report(1);
    // A missing overlay counts as not designing, so the helper can be called before the designer
    // has ever started.
    const auto designing = [&](TfrmHlaseni &r) {
        auto *overlay = r.findChild<ui::overrides::DesignOverlay *>();
        return overlay && overlay->isActive();
    };
    // As the user presses it with the list in the focus of the active window.
    const auto pressInsert = [](TfrmHlaseni &r) {
        r.show();
        r.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&r));
        r.SMDBGrid8()->setFocus();
        QTest::keyClick(r.SMDBGrid8(), Qt::Key_Insert);
    };

    logIn(2);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    pressInsert(*r);
    EXPECT_FALSE(designing(*r)) << "not an administrator";
    r->close();

    logIn(1);
    r = openRegister();
    r->show();
    // A size other than the designer's is set first, so the 983 by 566 found later must come from
    // starting the designer.
    r->resize(1200, 800);
    r->showTab(u"TabSheet4"_s);
    // Calls the handler directly from the detail tab, which shows that the handler itself checks
    // the tab and doesn't leave it to the key.
    r->FormEditor1Click();
    EXPECT_FALSE(designing(*r)) << "only on the list";
    r->showTab(u"TabSheet2"_s);
    pressInsert(*r);
    ASSERT_TRUE(designing(*r));
    EXPECT_EQ(r->size(), QSize(983, 566));
    r->resize(1100, 700);
    EXPECT_EQ(r->size(), QSize(983, 566)) << "not resized while designing";

    auto *items = r->findChild<ui::forms::VisibilityDesignerMenu *>();
    ASSERT_TRUE(items);
    // prepare() is given the name of the chosen control and sets the item's tick from its stored
    // Visible, here true. Triggering the item then reverses it, so the row must read false.
    items->prepare({u"LMDButton15"_s});
    ASSERT_TRUE(items->visibleItem()->isVisible());
    EXPECT_TRUE(items->visibleItem()->isChecked());
    items->visibleItem()->trigger();
    EXPECT_FALSE(db().scalar(u"SELECT Visible FROM FormEditor WHERE Form = 'frmHlaseni' "
                             "AND Name = 'LMDButton15'"_s)
                     .toBool());
    // Once the overlay is switched off the size is free again, so the resize refused a moment ago
    // must now succeed.
    r->findChild<ui::overrides::DesignOverlay *>()->setActive(false);
    r->resize(1100, 700);
    EXPECT_EQ(r->size(), QSize(1100, 700));
    r->close();
}

// The tests are parameterised by database backend, and GetParam() tells them which one is in use.
// GoogleTest runs no TEST_P without an instantiation, so this line is what makes them run.
VELMARIS_INSTANTIATE_BACKENDS(ReportServiceTest);

} // namespace
