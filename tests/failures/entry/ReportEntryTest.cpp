/*
 * Drives the writing of a failure report through the register window: menu items, button clicks
 * and modal pickers go in, and the outcome is read from the report dataset, the prompts shown and
 * the database tables. The fixture seeds the machines, report types and login row, and its helpers
 * open the register, answer the type picker and save. Answers are given in advance: a queued
 * prompt answer or a whenModalShows callback must be in place before the click that opens the box,
 * because the click runs through the box before it returns. A test that ends with an unsaved
 * report cancels it before closing, since closing during an entry only offers the cancel.
 */
#include "NotifyFixture.h"
#include "ReportRegisterFixture.h"
#include "PdfText.h"
#include "ScreenFixture.h"
#include "TestServers.h"

#include "core/data/TableDataset.h"
#include "core/login/PasswordHash.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "failures/entry/ResolutionTypeRules.h"
#include "failures/forms/ReportEntry.h"
#include "failures/forms/TfrmCisZak.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/register/ReportRegisterDeclaration.h"
#include "people/forms/TfrmCisPrac.h"
#include "shell/Shell.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FilterButtons.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QUuid>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;
using Mark = failures::entry::ReportEntryMarks::Mark;

namespace {

// A new failure report as a user writes one: the register opened from
// "Hlášení", "Nové" pressed, the pickers answered, the report saved.
class ReportEntryTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal assertion in the base only returns from the base's own SetUp, so it
        // has to be asked for here, before the seeding touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The UPDATEs of Param here and in the tests have no WHERE and change only rows that
        // exist. With an empty table they would do nothing and raise no error, so one row is made
        // sure of first.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The login notes, the required-field rules and the EWOhlas rows checked below are
        // expected with these three switched on. One test turns PovUdaje off halfway to see which
        // rules stop applying.
        db().exec(u"UPDATE Param SET ZapisLogin = ?, PovUdaje = ?, EWO = ?"_s, {true, true, true});
        // A tool mounted on the saw, without a responsible person.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"L-01"_s},
                   {u"Nazev"_s, u"Lisovací nástroj"_s},
                   {u"JeNastroj"_s, true},
                   {u"PripojenK"_s, u"P-7"_s},
                   {u"NaklStredisko"_s, u"10"_s},
                   {u"ZodOsobaStroj"_s, 0}});
        // The saw carries the department and the responsible person 12 that the tool lacks, so a
        // test can tell a value copied from the machine from one left empty.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"P-7"_s},
                   {u"Nazev"_s, u"Pila"_s},
                   {u"Utvar"_s, u"Dílna"_s},
                   {u"ZodOsobaStroj"_s, 12}});
        // This machine is in the register and still may not be reported on. It keeps that refusal
        // apart from the one for a number the register does not know.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"B-1"_s}, {u"Nazev"_s, u"Sklad"_s}, {u"JeBezZapisu"_s, true}});
        // STOP carries both flags and INFO neither. Saving the one must raise JeStop on the
        // machine and add an EWOhlas row; saving the other must leave both alone.
        insertRow(u"TypHlas"_s,
                  {{u"Typ"_s, u"STOP"_s},
                   {u"Nazev"_s, u"Stroj stojí"_s},
                   {u"JeStop"_s, true},
                   {u"JeEWO"_s, true}});
        insertRow(u"TypHlas"_s, {{u"Typ"_s, u"INFO"_s}, {u"Nazev"_s, u"Informace"_s}});
        // The login began an hour before the fixture's clock. Its UIS 1 is the user the tests mean
        // when they read UisParam or insert operators and filters, and the entry writes its START,
        // END and CANCEL notes into this row.
        insertRow(
            u"Login"_s,
            {{u"UIS"_s, 1}, {u"Jmeno"_s, u"MASTER"_s}, {u"Od"_s, clock.now().addSecs(-3600)}});
    }

    // Goes through the menu action, so the item's enabled state is tested too. EXPECT_TRUE records
    // a failure and goes on, which is why a null item needs its own return. qobject_cast also
    // gives null when the window found under the name is not this form, so callers check the
    // result before using it.
    TfrmHlaseni *openRegister()
    {
        QAction *item = window->menuAction(u"Hlen1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        return qobject_cast<TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
    }

    // The form's editors are bound to this same dataset. A value set here stands for one typed by
    // the user, and a locate chooses the report that the next button acts on.
    core::data::TableDataset &reports() { return module<core::modules::TDMdiag>().fftHlaseniAll; }

    // Answers the report-type picker with the type (empty: cancelled).
    void pickType(const QString &type, QString *shown = nullptr)
    {
        // The callback runs later than this call, when the picker opens, so type and shown are
        // captured by value. The string behind shown must still exist at that time.
        whenModalShows([this, type, shown](QWidget &modal) {
            if (shown)
                *shown = modal.objectName();
            // The picker takes the row its dataset stands on: locating the type and accepting the
            // dialog is the whole choice. With an empty type nothing is accepted, and the report
            // is begun without a type.
            auto &types = module<core::modules::TDMdiag>().fftTypHlas;
            if (!type.isEmpty() && types.locate(u"Typ"_s, {type}))
                qobject_cast<QDialog *>(&modal)->accept();
        });
    }

    // "Nové" on a machine given in advance, the type picked.
    TfrmHlaseni *newReport(const QString &machine, const QString &type)
    {
        TfrmHlaseni *r = openRegister();
        if (!r)
            return nullptr;
        // With a preset machine no machine picker opens, so the single modal answer registered
        // next meets the type picker. It must be set before the click; tests that press the button
        // again set it again.
        window->shell().state.PredvolenyStroj = machine;
        pickType(type);
        r->findChild<QPushButton *>(u"btnNoveHlaseni"_s)->click();
        return r;
    }

    // The answer is for the question the save asks after its checks have passed. Tests that expect
    // a refusal click LMDButton1 themselves, so that no unused answer stays in the queue for a
    // later question.
    void save(TfrmHlaseni &r, core::Prompt::Answer answer = core::Prompt::Answer::Yes)
    {
        prompt.queueAnswer(answer);
        r.findChild<QPushButton *>(u"LMDButton1"_s)->click();
    }

    // Reads the table and not a dataset, so what comes back has really been written. The note
    // grows by appended lines; tests therefore look at its end or count a word in it.
    QString loginNote()
    {
        return db().scalar(u"SELECT Pozn FROM Login WHERE UIS = 1"_s).toString();
    }
    // Tells whether the tab is offered in the tab bar, which is not the same as being the current
    // page. Behaviour maps the tab's object name to the index that QTabWidget wants.
    bool tabVisible(TfrmHlaseni &r, const QString &name)
    {
        return r.tabs()->isTabVisible(r.behaviour().indexOfTab(name));
    }
};

// Follows one report from the button to the stored rows, with the copied fields checked before the
// save and the written tables after it. The steps of newReport are spelled out because the name of
// the picker is wanted as well.
TEST_P(ReportEntryTest, APresetMachineFillsTheReportAndTheSaveStoresItWithItsRows)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    window->shell().state.PredvolenyStroj = u"L-01"_s;
    QString picker;
    pickType(u"STOP"_s, &picker);
    r->findChild<QPushButton *>(u"btnNoveHlaseni"_s)->click();

    EXPECT_EQ(picker, u"TfrmTypHlas"_s) << "no machine picker with a preset machine";
    ASSERT_TRUE(r->entry().isEntering());
    EXPECT_EQ(reports().state(), core::data::Dataset::State::Insert);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet1"_s);
    EXPECT_FALSE(tabVisible(*r, u"TabSheet2"_s));
    EXPECT_EQ(reports()[u"EvidCislo"_s].asString(), u"L-01"_s);
    EXPECT_EQ(reports()[u"Nazev"_s].asString(), u"Lisovací nástroj"_s);
    EXPECT_EQ(reports()[u"PripojenK"_s].asString(), u"P-7"_s) << "a tool takes its machine";
    EXPECT_TRUE(reports()[u"ZodOsobaStroj"_s].isNull()) << "0 is no responsible person";
    EXPECT_EQ(reports()[u"TypHlas"_s].asString(), u"STOP"_s);
    EXPECT_TRUE(reports()[u"JeStop"_s].asBool());
    EXPECT_EQ(r->entry().marks().mark(u"EvidCislo"_s), Mark::Required);
    // START is noted when the entry begins, before the report has a number, so only a blank and
    // the line end follow the colon. The save later adds its END line with the number.
    EXPECT_TRUE(loginNote().contains(u" Zápis hlášení START: \n"_s)) << loginNote().toStdString();

    reports()[u"Popis"_s].setValue(u"Lis netlačí"_s);
    const QDateTime deadline(QDate(2025, 1, 10), QTime(12, 0));
    reports()[u"VyresitDo"_s].setValue(deadline);
    save(*r);

    // A refused save tells its reason only in a prompt, so the collected prompt texts serve as the
    // failure message here and in other tests.
    ASSERT_FALSE(r->entry().isEntering()) << prompt.texts().join(u" | "_s).toStdString();
    ASSERT_EQ(count(u"Hlaseni"_s), 1);
    // The number is read back and not assumed, then used to compare the list's current row, the
    // EWOhlas row and the END note with the stored report.
    const int number = db().scalar(u"SELECT PorHlas FROM Hlaseni"_s).toInt();
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), number) << "the list stands on the new report";
    // The program takes its time from the fixture's clock, so the stamps can be compared for
    // equality. Kdy, DatumUdalosti and the user's PoslProhlHlas share that one moment, while
    // KontrolaDne takes over the deadline set in VyresitDo.
    EXPECT_EQ(db().scalar(u"SELECT Kdy FROM Hlaseni"_s).toDateTime(), clock.now());
    EXPECT_EQ(db().scalar(u"SELECT DatumUdalosti FROM Hlaseni"_s).toDateTime(), clock.now());
    EXPECT_EQ(db().scalar(u"SELECT KontrolaDne FROM Hlaseni"_s).toDateTime(), deadline);
    EXPECT_EQ(db().scalar(u"SELECT Kdo FROM Hlaseni"_s).toString(), u"MASTER"_s);
    // The type's JeStop is carried over to the machine's row. JeVystraha must stay down, because
    // the type chosen does not have that flag set.
    EXPECT_TRUE(db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'L-01'"_s).toBool());
    EXPECT_FALSE(db().scalar(u"SELECT JeVystraha FROM Stroje WHERE EvidCislo = 'L-01'"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM EWOhlas WHERE PorHlas = ?"_s, {number}).toInt(),
              1);
    EXPECT_EQ(db().scalar(u"SELECT EvidCisloStroje FROM EWOhlas"_s).toString(), u"L-01"_s);
    EXPECT_EQ(db().scalar(u"SELECT PoslProhlHlas FROM UisParam WHERE KodUIS = 1"_s).toDateTime(),
              clock.now());
    EXPECT_TRUE(db().scalar(u"SELECT Hlaseni FROM Login WHERE UIS = 1"_s).toBool());
    EXPECT_TRUE(loginNote().endsWith(u" Zápis hlášení END: "_s + QString::number(number) + u'\n'))
        << loginNote().toStdString();
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet2"_s);
    EXPECT_FALSE(tabVisible(*r, u"TabSheet1"_s));
    // isHidden is true only for a widget hidden by itself, whatever its parents show, so it tests
    // the buttons' own state after the entry has ended.
    EXPECT_FALSE(r->findChild<QPushButton *>(u"btnNoveHlaseni"_s)->isHidden());
    EXPECT_FALSE(r->findChild<QPushButton *>(u"btnVyridit"_s)->isHidden());
    r->close();
}

// "Nové" on a preset machine writes the machine's and the type's fields into
// the new report in one go; the report's editors show what was written, and
// a machine typed into its editor brings that machine's fields with it.
TEST_P(ReportEntryTest, TheEditorsShowWhatTheRulesWroteIntoTheReport)
{
    TfrmHlaseni *r = newReport(u"L-01"_s, u"STOP"_s);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->entry().isEntering());
    // The editor on screen: the other tabs keep editors of the same fields.
    const auto editorOf = [&](const QString &name) -> ui::forms::FieldEditor * {
        // The dataset is compared by address because a field of the same name may belong to
        // another dataset. A null result means that no editor of the field is on screen.
        for (auto *editor : r->findChildren<ui::forms::FieldEditor *>())
            if (&editor->field().dataset() == &reports() && editor->field().name() == name
                && editor->isVisible())
                return editor;
        return nullptr;
    };
    // The line edit is looked for first because an editable combo box contains one too, and
    // findChild searches all levels. The placeholder text turns an absent editor into a failed
    // comparison instead of a null pointer.
    const auto shown = [&](const QString &name) {
        if (auto *editor = editorOf(name)) {
            if (auto *line = editor->findChild<QLineEdit *>())
                return line->text();
            if (auto *combo = editor->findChild<QComboBox *>())
                return combo->currentText();
        }
        return u"<no editor>"_s;
    };
    const struct
    {
        QString field, text;
    } written[] = {{u"EvidCislo"_s, u"L-01"_s},
                   {u"Nazev"_s, u"Lisovací nástroj"_s},
                   {u"TypHlas"_s, u"STOP"_s}};
    for (const auto &field : written)
        EXPECT_EQ(shown(field.field), field.text) << field.field.toStdString();

    auto *machine = editorOf(u"EvidCislo"_s);
    ASSERT_TRUE(machine);
    auto *line = machine->findChild<QLineEdit *>();
    ASSERT_TRUE(line);
    line->setFocus();
    // With the old number selected the typed keys replace it; otherwise P-7 would be added to
    // L-01. Return brings the number into the dataset, and the machine's other fields are checked
    // only after the exit handler has run.
    line->selectAll();
    QTest::keyClicks(line, u"P-7"_s);
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(reports()[u"EvidCislo"_s].asString(), u"P-7"_s);
    r->entry().RxDBComboEdit4Exit(); // the user leaves the field
    EXPECT_EQ(reports()[u"Nazev"_s].asString(), u"Pila"_s);
    EXPECT_EQ(shown(u"EvidCislo"_s), u"P-7"_s);
    EXPECT_EQ(shown(u"Nazev"_s), u"Pila"_s) << "the machine's name written by its rule";
    // LMDButton2 is the cancel and asks first. A No would keep the entry, and the close that
    // follows would then only offer the cancel again.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"LMDButton2"_s)->click();
    r->close();
}

// The detail's editors stand on a tab not shown while the report is written:
// the rules' and the save's writes pass them by, and the tab, when shown,
// shows the report as it was saved.
TEST_P(ReportEntryTest, TheDetailTabShowsTheReportAsSavedWhenItShows)
{
    TfrmHlaseni *r = newReport(u"L-01"_s, u"STOP"_s);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->entry().isEntering());
    // The detail's editors are found by object name, "edt" followed by the field's name, which
    // keeps them apart from the entry tab's editors of the same fields.
    const auto detail = [&](const QString &field) {
        return r->findChild<ui::forms::FieldEditor *>(u"edt"_s + field);
    };
    ASSERT_TRUE(detail(u"EvidCislo"_s));
    // isVisibleTo asks whether the editor would show if the form did, so the answer depends on the
    // chosen tab and not on the form's own state on screen.
    ASSERT_FALSE(detail(u"EvidCislo"_s)->isVisibleTo(r)) << "the entry's tab is the one shown";
    // Another machine, as the entry's machine editor leaves it: its rule
    // writes the machine's fields.
    reports()[u"EvidCislo"_s].setValue(u"P-7"_s);
    r->entry().RxDBComboEdit4Exit();
    reports()[u"Popis"_s].setValue(u"Pila stojí"_s);
    save(*r);
    ASSERT_FALSE(reports().isEditing()) << prompt.texts().join(u" | "_s).toStdString();
    const int saved = reports()[u"PorHlas"_s].asInt();
    // The stored row is checked before the tab is shown. If an editor then has the wrong text, the
    // fault lies in how the tab catches up and not in the save.
    ASSERT_EQ(db().scalar(u"SELECT Nazev FROM Hlaseni WHERE PorHlas = ?"_s, {saved}).toString(),
              u"Pila"_s);

    r->showTab(failures::ReportTabs::Detail);
    const struct
    {
        QString field, text;
    } shown[] = {
        {u"EvidCislo"_s, u"P-7"_s}, {u"TypHlas"_s, u"STOP"_s}, {u"Popis"_s, u"Pila stojí"_s}};
    for (const auto &expected : shown) {
        ui::forms::FieldEditor *editor = detail(expected.field);
        ASSERT_TRUE(editor) << expected.field.toStdString();
        EXPECT_TRUE(editor->isVisibleTo(r)) << expected.field.toStdString();
        // Short fields are held by a QLineEdit and the description by a QPlainTextEdit. The
        // starting text remains when an editor has neither, and so fails the comparison with a
        // readable value.
        QString text = u"<no text editor>"_s;
        if (auto *line = editor->findChild<QLineEdit *>())
            text = line->text();
        else if (auto *memo = editor->findChild<QPlainTextEdit *>())
            text = memo->toPlainText().trimmed(); // the memo's empty last line
        EXPECT_EQ(text, expected.text) << expected.field.toStdString();
    }
    r->close();
}

// Where the installation has operators, "Kdo (EWO)" offers the user's own;
// one with a password is taken only with it, and the saved report and its
// analysis name him. "Hesla" opens the operators' passwords.
TEST_P(ReportEntryTest, TheReportNamesTheOperatorOnlyWithHisPassword)
{
    // The lowest iteration count the class allows keeps the hashing short. The operator's row
    // stores the hash and not the password, so the entry has to verify what is typed against it.
    const core::login::PasswordHash hasher(core::login::PasswordHash::minimumIterations);
    insertRow(u"Operatori"_s,
              {{u"KODUIS"_s, 1},
               {u"CELEJMENO"_s, u"Jan Dvořák"_s},
               {u"HESLO"_s, hasher.hash(u"tajne"_s)}});
    // This operator belongs to user 2. He must not appear among the names offered to user 1,
    // although nothing else bars him.
    insertRow(u"Operatori"_s, {{u"KODUIS"_s, 2}, {u"CELEJMENO"_s, u"Cizí Operátor"_s}});
    QStringList opened;
    // The operators' screen is replaced by a command that only records its argument, so "Hesla"
    // opens no window. The lambda refers to the local list, which must still exist when the button
    // is pressed. One empty argument is expected, standing for the logged user.
    window->shell().screens.replace(
        {u"TfrmOperatori"_s, core::ScreenKind::Command, {}, {}, [&opened](const QString &argument) {
             opened << argument;
             return true;
         }});
    // The operator box shows only where Param.AdrKod is among the codes under this key. The first
    // report is begun with T2 against T1 and the box stays hidden; the second, begun after AdrKod
    // became T1, shows it.
    registry->setValue(u"FailureEntry/Operators"_s, u"T1"_s);
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"T2"_s});
    TfrmHlaseni *r = newReport(u"P-7"_s, u"STOP"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    auto *who = r->findChild<QComboBox *>(u"JvDBLookupCombo6"_s);
    ASSERT_TRUE(who);
    EXPECT_FALSE(who->isVisibleTo(r)) << "not without the installation";
    // With true the cancel asks nothing, so no answer has to be queued for it.
    r->entry().LMDButton2Click(true);

    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"T1"_s});
    window->shell().state.PredvolenyStroj = u"P-7"_s;
    pickType(u"STOP"_s);
    r->findChild<QPushButton *>(u"btnNoveHlaseni"_s)->click();
    ASSERT_TRUE(r->entry().isEntering());
    ASSERT_TRUE(who->isVisibleTo(r));
    QStringList offered;
    for (int i = 0; i < who->count(); ++i)
        offered << who->itemText(i);
    EXPECT_EQ(offered, (QStringList{QString(), u"Jan Dvořák"_s})) << "the user's operators";

    // setCurrentIndex called from code does not send activated, which Qt keeps for a choice made
    // by the user, so the signal is emitted by hand. The queued input answers the password box;
    // nullopt stands for its cancel.
    const auto choose = [&](const std::optional<QString> &typed) {
        prompt.clear();
        prompt.queueInput(typed);
        who->setCurrentIndex(who->findText(u"Jan Dvořák"_s));
        Q_EMIT who->activated(who->currentIndex());
    };
    // A wrong password must undo both the field and the shown choice. Otherwise the box would
    // display an operator whom the report does not name.
    choose(u"tajny"_s);
    EXPECT_EQ(prompt.lastText(), u"Nesprávné heslo! Nelze zadat."_s);
    EXPECT_TRUE(reports()[u"KdoAna4"_s].asString().isEmpty());
    EXPECT_TRUE(who->currentText().isEmpty());
    choose(std::nullopt);
    EXPECT_TRUE(reports()[u"KdoAna4"_s].asString().isEmpty()) << "a cancelled box is no password";
    choose(u"tajne"_s);
    EXPECT_EQ(reports()[u"KdoAna4"_s].asString(), u"Jan Dvořák"_s);

    r->findChild<QPushButton *>(u"lHesla"_s)->click();
    EXPECT_EQ(opened, QStringList{QString()}) << "the logged user's operators";

    reports()[u"Popis"_s].setValue(u"Pila drhne"_s);
    save(*r);
    ASSERT_FALSE(r->entry().isEntering()) << prompt.texts().join(u" | "_s).toStdString();
    // The one name lands in two tables under two column names: KdoAna4 in the report and Ana4 in
    // its analysis sheet.
    EXPECT_EQ(db().scalar(u"SELECT KdoAna4 FROM Hlaseni"_s).toString(), u"Jan Dvořák"_s);
    EXPECT_EQ(db().scalar(u"SELECT Ana4 FROM EWOhlas"_s).toString(), u"Jan Dvořák"_s);
    r->close();
}

// Walks through the save's checks in their order. Each change mends what the save before it was
// refused for, so the next message belongs to the next check: the description, the general rules,
// the type's rule, and at last the question.
TEST_P(ReportEntryTest, TheSaveRefusesWhatIsMissingWithoutWriting)
{
    // This rule hangs on the type INFO, the ones in PovUdaje on the table Hlaseni for whatever
    // type. Caption is the text that appears in the refusal, and DataType decides how the value is
    // tested.
    insertRow(u"PovUdajeTypHlas"_s,
              {{u"TypHlas"_s, u"INFO"_s},
               {u"Field"_s, u"Zdroj"_s},
               {u"Caption"_s, u"Zdroj poruchy"_s},
               {u"DataType"_s, u"ShortString"_s}});
    insertRow(u"PovUdaje"_s,
              {{u"Table"_s, u"Hlaseni"_s},
               {u"Field"_s, u"ProstojOd"_s},
               {u"Caption"_s, u"Odstaveno od"_s},
               {u"DataType"_s, u"DateTime"_s}});
    // Rules the save checks itself and types that test nothing.
    insertRow(u"PovUdaje"_s,
              {{u"Table"_s, u"Hlaseni"_s},
               {u"Field"_s, u"Popis"_s},
               {u"Caption"_s, u"Popis"_s},
               {u"DataType"_s, u"ShortString"_s}});
    insertRow(u"PovUdaje"_s,
              {{u"Table"_s, u"Hlaseni"_s},
               {u"Field"_s, u"Nazev"_s},
               {u"Caption"_s, u"Název"_s},
               {u"DataType"_s, u"Memo"_s}});
    TfrmHlaseni *r = newReport(u"P-7"_s, u"INFO"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    EXPECT_EQ(reports()[u"Utvar"_s].asString(), u"Dílna"_s);
    EXPECT_EQ(reports()[u"ZodOsobaStroj"_s].asInt(), 12);

    // One refused save: the change made before it, the exact message expected and the mark of the
    // description afterwards. The changes add up, as no step takes back an earlier one.
    struct Step
    {
        const char *what;
        std::function<void()> change;
        QString message;
        Mark description; // light red while the description is what is missing
    };
    // Blanks around a line break count as an empty description. For the downtime, midnight
    // exactly, 00:00:00 on 3 January, is taken as a date without a time and gets the second line
    // of the message; one second later, 00:00:01, passes, and the type's rule is the next to
    // refuse.
    const Step steps[] = {
        {"an empty description", [] {}, u"Zadejte 'Popis' !"_s, Mark::Missing},
        {"a description of blanks and line breaks",
         [&] { reports()[u"Popis"_s].setValue(u"  \r\n  "_s); }, u"Zadejte 'Popis' !"_s,
         Mark::Missing},
        {"the general rule", [&] { reports()[u"Popis"_s].setValue(u"Pila hučí"_s); },
         u"Zadejte 'Odstaveno od' !"_s, Mark::Required},
        {"a downtime start without time",
         [&] { reports()[u"ProstojOd"_s].setValue(QDateTime(QDate(2025, 1, 3), QTime(0, 0))); },
         u"Zadejte 'Odstaveno od' !\r\n'Odstaveno od' je bez zadaného času!"_s, Mark::Required},
        {"the type's rule",
         [&] { reports()[u"ProstojOd"_s].setValue(QDateTime(QDate(2025, 1, 3), QTime(0, 0, 1))); },
         u"Zadejte 'Zdroj poruchy' !"_s, Mark::Required},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Clearing first makes lastText the message of this very click. No answer is queued,
        // because a refused save does not come to its question.
        prompt.clear();
        r->findChild<QPushButton *>(u"LMDButton1"_s)->click();
        EXPECT_TRUE(r->entry().isEntering());
        EXPECT_EQ(count(u"Hlaseni"_s), 0);
        EXPECT_EQ(prompt.lastText(), step.message);
        EXPECT_EQ(r->entry().marks().mark(u"Popis"_s), step.description);
    }
    // Without Param.PovUdaje only the general rules stop applying.
    db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {false});
    // The downtime start is emptied again, which the general rule refused earlier. That the
    // message now names 'Zdroj poruchy' shows that the general rule was passed over while the
    // type's rule still holds.
    reports()[u"ProstojOd"_s].clear();
    prompt.clear();
    r->findChild<QPushButton *>(u"LMDButton1"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Zadejte 'Zdroj poruchy' !"_s);
    reports()[u"Zdroj"_s].setValue(u"Obsluha"_s);
    // A No to the question keeps the entry.
    save(*r, core::Prompt::Answer::No);
    EXPECT_TRUE(r->entry().isEntering());
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    save(*r);
    EXPECT_FALSE(r->entry().isEntering());
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
    EXPECT_FALSE(db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'P-7'"_s).toBool());
    EXPECT_EQ(count(u"EWOhlas"_s), 0) << "a type without EWO";
    r->close();
}

TEST_P(ReportEntryTest, WithoutReportTypesTheTypedReportWaitsWhileTheFirstTypeIsAdded)
{
    // The types are deleted before the register opens, so the type list has nothing to offer when
    // "Nové" is pressed. The entry begins nevertheless and leaves the absent type to the save's
    // check.
    db().exec(u"DELETE FROM TypHlas"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    window->shell().state.PredvolenyStroj = u"P-7"_s;
    // "Nové" offers the type list to add to; the user leaves it empty.
    QString offered;
    whenModalShows([&](QWidget &modal) { offered = modal.objectName(); });
    r->findChild<QPushButton *>(u"btnNoveHlaseni"_s)->click();
    EXPECT_EQ(offered, u"TfrmTypHlas"_s);
    ASSERT_TRUE(r->entry().isEntering());
    reports()[u"Popis"_s].setValue(u"Pila hučí"_s);
    prompt.clear();
    r->findChild<QPushButton *>(u"LMDButton1"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Zadejte 'Typ hlášení' !"_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);

    // The type's button: the first type is added there and then picked.
    auto &types = module<core::modules::TDMdiag>().fftTypHlas;
    // One press of the type's button opens two modals in turn, the type editor and then the
    // picker. The picker's answer is registered inside the editor's callback and before the editor
    // is accepted, because control does not come back to the test in between. The new type must be
    // posted by then, or the picker could not locate it.
    whenModalShows([&](QWidget &editor) {
        types.append();
        types[u"Typ"_s].setValue(u"PORUCHA"_s);
        types[u"Nazev"_s].setValue(u"Porucha"_s);
        types.post();
        pickType(u"PORUCHA"_s);
        qobject_cast<QDialog *>(&editor)->accept();
    });
    r->entry().RxDBComboEdit5ButtonClick();
    EXPECT_EQ(reports()[u"TypHlas"_s].asString(), u"PORUCHA"_s);
    // The new type was posted while the report was still unsaved. The description typed before
    // must survive that, as the two datasets are edited independently.
    EXPECT_EQ(reports()[u"Popis"_s].asString(), u"Pila hučí"_s);
    save(*r);
    EXPECT_FALSE(r->entry().isEntering());
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
    r->close();
}

TEST_P(ReportEntryTest, CancelStoresNothingAndTheLogOutAsksNothing)
{
    TfrmHlaseni *r = newReport(u"P-7"_s, u"STOP"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    prompt.queueAnswer(core::Prompt::Answer::No);
    r->findChild<QPushButton *>(u"LMDButton2"_s)->click();
    EXPECT_TRUE(r->entry().isEntering()) << "No keeps the entry";
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"LMDButton2"_s)->click();
    EXPECT_FALSE(r->entry().isEntering());
    EXPECT_FALSE(reports().isEditing());
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_TRUE(loginNote().endsWith(u" Zápis hlášení CANCEL: \n"_s)) << loginNote().toStdString();
    // The machine's flag is raised by the save and not by picking the type, so a cancelled STOP
    // report leaves the saw without it.
    EXPECT_FALSE(db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'P-7'"_s).toBool());

    // The main window's log-out cancels without a question.
    window->shell().state.PredvolenyStroj = u"P-7"_s;
    pickType(u"INFO"_s);
    r->btnNoveHlaseniClick();
    ASSERT_TRUE(r->entry().isEntering());
    prompt.clear();
    r->entry().LMDButton2Click(true);
    EXPECT_FALSE(r->entry().isEntering());
    EXPECT_TRUE(prompt.shown().isEmpty());
    // One CANCEL stands for each cancelled entry, the first from the button and the second from
    // the silent log-out. The press answered with No has written none.
    EXPECT_EQ(loginNote().count(u"CANCEL"_s), 2);
    r->close();
}

// Closing the register while a report is being written offers the entry's
// cancel; whatever the answer the form stays, on the list once cancelled.
TEST_P(ReportEntryTest, ClosingDuringANewReportOffersItsCancelAndKeepsTheForm)
{
    TfrmHlaseni *r = newReport(u"P-7"_s, u"STOP"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    // A form that refuses to close ignores its close event and stays visible, so isVisible after
    // close tells whether it was refused.
    r->close();
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(r->entry().isEntering()) << "No keeps the entry";
    // value(0) gives an empty string when no prompt was shown, so an absent question fails the
    // comparison and does not read past the list's end.
    EXPECT_EQ(prompt.texts().value(0), u"Chcete opravdu zrušit zápis hlášení ke stroji?"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->close();
    EXPECT_TRUE(r->isVisible()) << "cancelling the entry does not close the form";
    EXPECT_FALSE(r->entry().isEntering());
    EXPECT_EQ(r->tabs()->currentIndex(), r->behaviour().indexOfTab(u"TabSheet2"_s))
        << "on the list";
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    // With no entry under way the same call closes the form, and no answer is queued for it.
    r->close();
    EXPECT_FALSE(r->isVisible());
}

TEST_P(ReportEntryTest, AFailureAfterTheInsertLeavesNoReportNoFlagAndTheEntry)
{
    db().exec(u"UPDATE Param SET Ludrow = ?"_s, {true});
    // The copy for Ludrow is the last write of the save: without its table it fails.
    db().exec(u"DROP TABLE Ludrow"_s);
    TfrmHlaseni *r = newReport(u"P-7"_s, u"STOP"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    // These values take the save past its checks with Ludrow switched on. A refusal would leave
    // the tables empty too and would prove nothing about the undoing of writes already made.
    for (const auto &[field, value] :
         {std::pair{u"Popis"_s, QVariant(u"Pila stojí"_s)},
          std::pair{u"RozbTyp1"_s, QVariant(u"A"_s)}, std::pair{u"RozbTyp2"_s, QVariant(u"B"_s)},
          std::pair{u"TypRes"_s, QVariant(u"3100"_s)},
          std::pair{u"VyresitDo"_s, QVariant(QDateTime(QDate(2025, 1, 9), QTime(8, 0)))}})
        reports()[field].setValue(value);
    prompt.clear();
    save(*r);

    EXPECT_TRUE(r->entry().isEntering());
    // The report, its EWOhlas row, the machine's flag, the login's mark and the END note must all
    // be absent, although only the last write failed. They stand or fall together.
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_EQ(count(u"EWOhlas"_s), 0);
    EXPECT_FALSE(db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'P-7'"_s).toBool());
    EXPECT_FALSE(db().scalar(u"SELECT Hlaseni FROM Login WHERE UIS = 1"_s).toBool());
    EXPECT_FALSE(loginNote().contains(u"END"_s));
    // The two prompts are the question answered by save() and then the error. This shows that the
    // save got as far as its writes and was not stopped by a check.
    ASSERT_EQ(prompt.shown().size(), 2) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Error);
    // What the user typed is still there for the next save.
    EXPECT_EQ(reports().state(), core::data::Dataset::State::Insert);
    EXPECT_EQ(reports()[u"Popis"_s].asString(), u"Pila stojí"_s);
    EXPECT_EQ(reports()[u"EvidCislo"_s].asString(), u"P-7"_s);
    r->entry().LMDButton2Click(true);
    r->close();
}

TEST_P(ReportEntryTest, ATypedNumberTakesTheRegistersSpellingOrEmptiesBothNumbers)
{
    // The type plays no part here, so its picker is left without a choice and the report is begun
    // without one.
    TfrmHlaseni *r = newReport(u"P-7"_s, {});
    ASSERT_TRUE(r && r->entry().isEntering());
    struct Case
    {
        const char *typed;
        const char *stored; // empty: refused
        QString message;
    };
    // The look-up ignores case and writes back the register's spelling, so "l-01" is stored as
    // "L-01". X-9 is not in the register and B-1 is there but marked JeBezZapisu; each gets its
    // own message and leaves the number empty.
    const Case cases[] = {
        {"l-01", "L-01", {}},
        {"X-9", "", u"Toto evidenční číslo není v seznamu."_s},
        {"B-1", "", u"Na tento stroj nelze provést zápis!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.clear();
        reports()[u"EvidCislo"_s].setValue(QString::fromLatin1(c.typed));
        // The second number is filled before each case so that its emptying by a refusal can be
        // seen.
        reports()[u"JineEvidCislo"_s].setValue(u"J"_s);
        r->entry().RxDBComboEdit4Exit();
        EXPECT_EQ(reports()[u"EvidCislo"_s].asString(), QString::fromLatin1(c.stored));
        // An accepted number shows no prompt; after the clear above, lastText is then empty and
        // equals the empty message of the case.
        EXPECT_EQ(prompt.lastText(), c.message);
        if (c.message.isEmpty()) {
            EXPECT_EQ(reports()[u"Nazev"_s].asString(), u"Lisovací nástroj"_s);
        } else {
            EXPECT_TRUE(reports()[u"JineEvidCislo"_s].asString().isEmpty());
            EXPECT_EQ(r->entry().marks().mark(u"EvidCislo"_s), Mark::Missing);
        }
    }
    // A machine outside the user's report rights is refused before the look-up.
    db().exec(u"UPDATE Uis SET FiltrHlas6 = ? WHERE KODUIS = 1"_s, {u"EvidCislo = 'L-01'"_s});
    // The filter is changed in the table after the log-in, so the logged user's row is copied
    // again before the right is tried. P-7 exists and was accepted as the preset machine, which
    // leaves the filter as the only ground for the refusal.
    module<core::modules::TDM>().copyLoggedUser(1);
    prompt.clear();
    reports()[u"EvidCislo"_s].setValue(u"P-7"_s);
    reports()[u"JineEvidCislo"_s].setValue(u"J"_s);
    r->entry().RxDBComboEdit4Exit();
    EXPECT_EQ(prompt.lastText(), u"Nemáte právo!"_s);
    EXPECT_TRUE(reports()[u"EvidCislo"_s].asString().isEmpty());
    EXPECT_TRUE(reports()[u"JineEvidCislo"_s].asString().isEmpty());
    r->entry().LMDButton2Click(true);
    r->close();
}

TEST_P(ReportEntryTest, APrinterNotInstalledIsToldAndTheReportStaysSaved)
{
    db().exec(u"UPDATE Param SET AutoTiskHlas = ?, Printer = ?"_s, {true, u"\\\\srv\\Hala"_s});
    // The context gets a plain pointer to the fixture's printing service. It has to be set before
    // the save, which prints by itself when AutoTiskHlas is on, and it is withdrawn at the end of
    // the test.
    context->services.set<reporting::ReportingServices>(prints.get());
    TfrmHlaseni *r = newReport(u"P-7"_s, u"INFO"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    reports()[u"Popis"_s].setValue(u"Pila hučí"_s);
    save(*r);
    // Printing follows the storing of the report, so a printer that cannot be reached costs the
    // paper and not the report. The message is compared exactly, with the line feed before the
    // carriage return.
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
    EXPECT_EQ(
        prompt.lastText(),
        u"Nové hlášení se nepodařilo vytisknout na určenou síťovou tiskárnu:\n\r\\\\srv\\Hala"_s);
    EXPECT_FALSE(r->entry().isEntering());
    r->close();
    context->services.set<reporting::ReportingServices>(nullptr);
}

TEST_P(ReportEntryTest, TheDetailChangesTheTypeWithTheMachineFlagAndTheMachineWithItsSheet)
{
    // Two STOP reports hold the same machine. Its flag may fall only when the second has changed
    // its type as well, and must rise again when one of them returns to STOP.
    for (int number : {1, 2})
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, number},
                   {u"EvidCislo"_s, u"L-01"_s},
                   {u"TypHlas"_s, u"STOP"_s},
                   {u"JeStop"_s, true},
                   {u"Kdo"_s, u"MASTER"_s},
                   {u"Popis"_s, u"Stojí"_s}});
    insertRow(u"EWOhlas"_s, {{u"PorHlas"_s, 1}, {u"EvidCisloStroje"_s, u"L-01"_s}});
    // The reports were inserted straight into the table, so the flag that a save would have raised
    // is set by hand.
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = 'L-01'"_s, {true});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    const auto machineStops = [&] {
        return db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'L-01'"_s).toBool();
    };
    // The handler works on the located report and stores at once, which is why the results are
    // read from the database without a post. An ASSERT in a lambda leaves only the lambda, so
    // after a failure here the test itself goes on.
    const auto change = [&](int number, const QString &type) {
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
        pickType(type);
        r->entry().RxDBComboEdit9ButtonClick();
    };
    change(1, u"INFO"_s);
    EXPECT_EQ(db().scalar(u"SELECT TypHlas FROM Hlaseni WHERE PorHlas = 1"_s).toString(),
              u"INFO"_s);
    EXPECT_FALSE(db().scalar(u"SELECT JeStop FROM Hlaseni WHERE PorHlas = 1"_s).toBool());
    EXPECT_TRUE(machineStops()) << "report 2 still stops the machine";
    // The change is recorded at the end of the description: a line with a single blank, a dashed
    // line naming the user, then the old and the new type as code and name. What stands between
    // the first dashes and the user is not compared, hence the separate checks of start and end.
    const QString popis = db().scalar(u"SELECT Popis FROM Hlaseni WHERE PorHlas = 1"_s).toString();
    EXPECT_TRUE(popis.startsWith(u"Stojí\r\n \r\n------------------- "_s)) << popis.toStdString();
    EXPECT_TRUE(
        popis.endsWith(u", MASTER(Jana Správcová) -------------------\r\n"
                       u"Změna Typu hlášení z : STOP-Stroj stojí na : INFO-Informace\r\n"_s))
        << popis.toStdString();
    change(2, u"INFO"_s);
    EXPECT_FALSE(machineStops()) << "no open STOP report is left";
    change(2, u"STOP"_s);
    EXPECT_TRUE(machineStops());
    EXPECT_FALSE(reports().isEditing());

    // The machine: the report's data (left for the tab's save) and its EWO sheet.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    // The machine picker works on fftStrojeAll, so the choice is made by locating P-7 there and
    // accepting the dialog.
    whenModalShows([&](QWidget &modal) {
        EXPECT_EQ(modal.objectName(), u"TfrmVyberNastroj"_s);
        ASSERT_TRUE(
            module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {u"P-7"_s}));
        qobject_cast<QDialog *>(&modal)->accept();
    });
    r->entry().RxDBComboEdit7ButtonClick();
    EXPECT_EQ(reports()[u"EvidCislo"_s].asString(), u"P-7"_s);
    EXPECT_EQ(reports()[u"Utvar"_s].asString(), u"Dílna"_s);
    EXPECT_EQ(db().scalar(u"SELECT EvidCisloStroje FROM EWOhlas WHERE PorHlas = 1"_s).toString(),
              u"P-7"_s);
    // The EWO sheet is already stored at this point, while the report's own row is still being
    // edited. Posting ends that edit before the form is closed.
    reports().post();
    r->close();
}

TEST_P(ReportEntryTest, ASavedReportSendsExactlyTheMailOfItsTypeAfterTheCommit)
{
    const std::optional<testsupport::SmtpServer> server = testsupport::smtpServer();
    if (!server)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
    // Twelve hexadecimal digits of a fresh UUID make the address new for each run, so mail left in
    // the server's store by an earlier run cannot be counted as this one's.
    const QString recipient =
        u"udrzba-"_s + QUuid::createUuid().toString(QUuid::Id128).left(12) + u"@example.test"_s;
    registry->setValue(u"SMTP/CAFile"_s, server->certificate);
    QVariantMap settings = notifytest::smtpSettings(server, true);
    settings.insert(u"SMTPaddAtach"_s, false);
    insertRow(u"Eparam"_s, settings);
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"MAIL"_s}, {u"Nazev"_s, u"Oznámit"_s}, {u"Mail"_s, true}});
    // One rule for every new report: only the type's flag decides.
    const int rule = addReportRule(u"NoveHlas"_s, u"EvidCislo = 'P-7'"_s);
    // PorFP ties the recipient to the rule just added; without this row the rule would have nobody
    // to write to.
    insertRow(u"SznPager"_s,
              {{u"PorFP"_s, rule},
               {u"JeAkt"_s, true},
               {u"CisPager"_s, u"01"_s},
               {u"Adresa"_s, recipient}});
    failuretest::RealChannels channels;
    channels.create(*data, *context, prints.get(), folder.path());

    for (const QString &type : {u"INFO"_s, u"MAIL"_s}) {
        SCOPED_TRACE(type.toStdString());
        TfrmHlaseni *r = newReport(u"P-7"_s, type);
        ASSERT_TRUE(r && r->entry().isEntering());
        reports()[u"Popis"_s].setValue(u"Pila hučí"_s);
        save(*r);
        EXPECT_FALSE(r->entry().isEntering()) << prompt.texts().join(u" | "_s).toStdString();
        r->close();
    }
    // Sent in the order of the saves: an INFO mail would be stored already.
    const QStringList mails = testsupport::mailsTo(server->store, recipient, 1);
    EXPECT_EQ(mails.size(), 1) << mails.join(u" | "_s).toStdString()
                               << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(count(u"Hlaseni"_s), 2);
    const QString mailed =
        db().scalar(u"SELECT Popis FROM Hlaseni WHERE TypHlas = 'MAIL'"_s).toString();
    // The delivery is noted in the description of the report it belongs to. This confirms the mail
    // independently of the server's store, and the INFO report must show no such line.
    EXPECT_TRUE(mailed.contains(recipient)) << "the delivery line: " << mailed.toStdString();
    EXPECT_FALSE(db().scalar(u"SELECT Popis FROM Hlaseni WHERE TypHlas = 'INFO'"_s)
                     .toString()
                     .contains(recipient));
    // The channels are a local of this test while the context belongs to the fixture, so both
    // services are taken out of the context before the local ends.
    context->services.set<failures::notify::ReportNotifications>(nullptr);
    context->services.set<reporting::ReportingServices>(nullptr);
}

TEST_P(ReportEntryTest, MaintenanceRecordsMarkTheUnconfirmedAndBringTheirCostsOnlyWhenChanged)
{
    using core::services::Money;
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 1}, {u"EvidCislo"_s, u"P-7"_s}, {u"Kdo"_s, u"MASTER"_s}});
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 2}, {u"EvidCislo"_s, u"P-7"_s}, {u"Kdo"_s, u"MASTER"_s}});
    // Inserts one maintenance record for the saw, tied to a report by PorHlas. The amounts go
    // through Money, so that they reach the table in the form the costs are read back in.
    const auto record = [&](int pc, int report, double internal, double material,
                            bool unconfirmed) {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"P-7"_s},
                   {u"NazevStroje"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, pc},
                   {u"PorHlas"_s, report},
                   {u"IntNaklady"_s, Money::fromDouble(internal).toSqlValue()},
                   {u"MatNaklady"_s, Money::fromDouble(material).toSqlValue()},
                   {u"JeNP"_s, unconfirmed}});
    };
    record(1, 1, 100.25, 20.0, false);
    record(2, 1, 0.0, 5.125, true);
    record(3, 2, 0.0, 0.0, false);
    using Rules = failures::entry::ResolutionTypeRules;
    // Report 1 adds up to 100.25 + 20 + 0 + 5.125 = 125.375, the unconfirmed record included. The
    // last argument is the total known so far, and a result comes back only when the new total
    // differs from it; report 2 sums to zero and so brings nothing.
    EXPECT_EQ(Rules::assignedCosts(db(), 1, Money()), Money::fromString(u"125.375"));
    EXPECT_EQ(Rules::assignedCosts(db(), 1, Money::fromString(u"125.375")), std::nullopt)
        << "the same total brings nothing";
    EXPECT_EQ(Rules::assignedCosts(db(), 2, Money()), std::nullopt) << "no costs, no change";

    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    r->showTab(u"TabSheet7"_s);
    auto *grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid4"_s);
    ASSERT_TRUE(grid && grid->model());
    core::data::TableDataset &rows = r->details().tblUdrzby;
    // Three records were inserted and two belong to report 1, so the count shows that the table
    // follows the current report.
    ASSERT_EQ(rows.recordCount(), 2);
    for (int row = 0; row < 2; ++row) {
        // The flag is read for each row and not assumed from the order of the inserts. The
        // comparison works both ways: an unconfirmed record must have the colour and a confirmed
        // one must not.
        const bool unconfirmed = rows.valueAt(row, rows.field(u"JeNP"_s).index()).toBool();
        const QVariant background = grid->model()->index(row, 0).data(Qt::BackgroundRole);
        EXPECT_EQ(background.value<QColor>() == QColor(255, 128, 0), unconfirmed) << row;
    }
    r->close();
}

TEST_P(ReportEntryTest, ThePrintMenuPrintsTheCurrentReportAndTheList)
{
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 41},
               {u"EvidCislo"_s, u"P-7"_s},
               {u"TypHlas"_s, u"INFO"_s},
               {u"ZkratkaHlas"_s, u"Hučí ložisko"_s},
               {u"Kdo"_s, u"MASTER"_s}});
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 42},
               {u"EvidCislo"_s, u"L-01"_s},
               {u"TypHlas"_s, u"STOP"_s},
               {u"ZkratkaHlas"_s, u"Prasklý nástroj"_s},
               {u"Kdo"_s, u"MASTER"_s}});
    context->services.set<reporting::ReportingServices>(prints.get());
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {41}));
    // The previous print is removed first, so a file found afterwards comes from this action.
    // Without a file the text is empty and the checks for expected words fail.
    const auto print = [&](const QString &item) {
        QFile::remove(printFile);
        r->findChild<QAction *>(item)->trigger();
        return QFile::exists(printFile) ? reportingtest::PdfText(printFile).words() : QString();
    };
    // Go by the effect and not by the action's name: selnkmaterilu1 prints the current report
    // alone, and Skladovkarta1 prints the list with both.
    const QString current = print(u"selnkmaterilu1"_s);
    EXPECT_TRUE(current.contains(u"Hučí ložisko"_s)) << current.toStdString();
    EXPECT_FALSE(current.contains(u"Prasklý nástroj"_s));
    const QString list = print(u"Skladovkarta1"_s);
    EXPECT_TRUE(list.contains(u"Seznam hlášení"_s)) << list.toStdString();
    EXPECT_TRUE(list.contains(u"Hučí ložisko"_s) && list.contains(u"Prasklý nástroj"_s))
        << list.toStdString();
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 41) << "the list stays on its report";
    r->close();
    context->services.set<reporting::ReportingServices>(nullptr);
}

TEST_P(ReportEntryTest, TheResponsiblePersonIsPickedUnderTheUsersInputFilter)
{
    for (const auto &[number, profession] : {std::pair{12, u"EL"_s}, std::pair{20, u"ST"_s}})
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, number},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, profession}});
    TfrmHlaseni *r = newReport(u"P-7"_s, u"INFO"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    auto &workers = module<core::modules::TDM>().fftPracovnici;
    // The lamp and the number of rows are checked inside the callback, while the picker is open,
    // because the filter belongs to that opening. Without a filter both workers are listed; with
    // KodProfs = 'EL' only number 12 is left and the lamp is lit.
    const auto pick = [&](int choose, bool lampLit, int listed) {
        whenModalShows([&, choose, lampLit, listed](QWidget &modal) {
            auto *list = qobject_cast<people::TfrmCisPrac *>(&modal);
            ASSERT_TRUE(list);
            EXPECT_EQ(list->filterLamp()->lit(), lampLit);
            EXPECT_EQ(workers.recordCount(), listed);
            ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {choose}));
            list->accept();
        });
        r->entry().JvDBComboEdit14ButtonClick();
    };
    pick(20, false, 2);
    EXPECT_EQ(reports()[u"ZodOsobaStroj"_s].asInt(), 20);
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Pracovnici"_s},
               {u"Filter"_s, u"KodProfs = 'EL'"_s},
               {u"JeVstupni"_s, true}});
    pick(12, true, 1);
    EXPECT_EQ(reports()[u"ZodOsobaStroj"_s].asInt(), 12);
    // The edit's hint names the machine's responsible person (12).
    QWidget *edit = r->entry().editorOf(u"ZodOsobaStroj"_s)->editor();
    // The hint is read after the pointer enters the edit. sendEvent delivers the event before it
    // returns, so the tool tip can be checked right away.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_TRUE(edit->toolTip().contains(u"Novák"_s)) << edit->toolTip().toStdString();
    r->entry().LMDButton2Click(true);
    r->close();
}

TEST_P(ReportEntryTest, InstallationsMoveTheToolStartTheDowntimeAndTieTheIssueDocument)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"K7"_s});
    // The installation's code K7 must be found in "X1, k7", so the list is split at commas, blanks
    // are dropped and case does not matter. The four keys cover the tool's movement, the downtime
    // start, the tie to the stock document and the job taken from the machine.
    for (const QString &key :
         {u"ToolMovement"_s, u"DowntimeWhenStop"_s, u"StockDocument"_s, u"MachineJob"_s})
        registry->setValue(u"FailureEntry/"_s + key, u"X1, k7"_s);
    insertRow(u"TypHlas"_s,
              {{u"Typ"_s, u"NASTROJ"_s}, {u"Nazev"_s, u"Nástroj"_s}, {u"JeStop"_s, true}});
    insertRow(u"CisDrPnastr"_s, {{u"Stav"_s, u"Oprava"_s}, {u"KodStav"_s, u"FPIN"_s}});
    insertRow(u"SklDokH"_s, {{u"Zn"_s, u"V"_s}, {u"CDokl"_s, 77}});
    // These values become the "before" side of the movement, and Str03 is where the report's job
    // ZAK-9 comes from.
    db().exec(u"UPDATE Stroje SET Stav = ?, KodStav = ?, Str03 = ? WHERE EvidCislo = 'L-01'"_s,
              {u"Sklad"_s, u"SKL"_s, u"ZAK-9"_s});

    TfrmHlaseni *r = newReport(u"L-01"_s, u"NASTROJ"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    EXPECT_EQ(reports()[u"Zakazka"_s].asString(), u"ZAK-9"_s) << "the machine's job";
    reports()[u"Popis"_s].setValue(u"Ulomený břit"_s);
    // RozbTyp2 names the state to move to: "oprava" finds Oprava in spite of its small letter and
    // brings the code FPIN. RozbTyp4 holds the number of the issue document, 77, which receives
    // the report's number.
    reports()[u"RozbTyp2"_s].setValue(u"oprava"_s);
    reports()[u"RozbTyp4"_s].setValue(u"77"_s);
    save(*r);
    ASSERT_EQ(count(u"Hlaseni"_s), 1) << prompt.texts().join(u" | "_s).toStdString();
    const int number = db().scalar(u"SELECT PorHlas FROM Hlaseni"_s).toInt();
    EXPECT_EQ(db().scalar(u"SELECT ProstojOd FROM Hlaseni"_s).toDateTime(), clock.now())
        << "a STOP report starts the downtime";
    EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM SklDokH WHERE CDokl = 77"_s).toInt(), number);
    QSqlQuery moved = db().exec(u"SELECT KodStav, Stav, MinKodStav, MinStav, Popis, Trvani, "
                                "MinDatCasPoh, PorPoh FROM PohNastr WHERE EvidCislo = 'L-01'"_s);
    ASSERT_TRUE(moved.next());
    EXPECT_EQ(moved.value(0).toString(), u"FPIN"_s);
    EXPECT_EQ(moved.value(1).toString(), u"Oprava"_s);
    EXPECT_EQ(moved.value(2).toString(), u"SKL"_s);
    EXPECT_EQ(moved.value(3).toString(), u"Sklad"_s);
    EXPECT_EQ(moved.value(4).toString(), u"Navozen zápisem hlášení č."_s + QString::number(number));
    EXPECT_TRUE(moved.value(5).isNull()) << "the tool's first movement has no duration";
    EXPECT_TRUE(moved.value(6).isNull());
    EXPECT_EQ(db().scalar(u"SELECT KodStav FROM Stroje WHERE EvidCislo = 'L-01'"_s).toString(),
              u"FPIN"_s);
    // The machine keeps the number of its latest movement, so PorPohybu must equal the PorPoh of
    // the row just read.
    EXPECT_EQ(db().scalar(u"SELECT PorPohybu FROM Stroje WHERE EvidCislo = 'L-01'"_s),
              moved.value(7));
    EXPECT_EQ(prompt.lastText(), u"Zapsán automatický pohyb nástroje do stavu Oprava !"_s);
    // Frees the query's result before the next report is written; a SELECT still open can hold
    // locks on some databases.
    moved.finish();

    // An analysis type naming no state moves nothing; a type without STOP
    // keeps an empty downtime start.
    r = newReport(u"L-01"_s, u"INFO"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    reports()[u"Popis"_s].setValue(u"Jen info"_s);
    save(*r);
    EXPECT_EQ(count(u"PohNastr"_s), 1);
    EXPECT_TRUE(db().scalar(u"SELECT ProstojOd FROM Hlaseni WHERE TypHlas = 'INFO'"_s).isNull());
    r->close();
}

TEST_P(ReportEntryTest, LudrowsDetailTakesOnlyTheFirstResolutionTypeAndStoresItAtOnce)
{
    db().exec(u"UPDATE Param SET Ludrow = ?"_s, {true});
    for (const QString &code : {u"3100"_s, u"3105"_s})
        insertRow(u"CisTypRes"_s, {{u"Typ"_s, code}, {u"Nazev"_s, QString(u"Stav "_s + code)}});
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 5}, {u"EvidCislo"_s, u"P-7"_s}, {u"Kdo"_s, u"MASTER"_s}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {5}));
    auto &types = module<core::modules::TDMdiag>().fftCisTypRes;
    // The dialog accepts either code, so a refusal comes from the entry and not from the list.
    // Clearing the prompt first lets each pick be judged by its own message.
    const auto pick = [&](const QString &code) {
        prompt.clear();
        whenModalShows([&, code](QWidget &modal) {
            ASSERT_TRUE(types.locate(u"Typ"_s, {code}));
            qobject_cast<QDialog *>(&modal)->accept();
        });
        r->entry().RxDBComboEdit14ButtonClick();
    };
    const auto stored = [&] {
        return db().scalar(u"SELECT TypRes FROM Hlaseni WHERE PorHlas = 5"_s).toString();
    };
    pick(u"3105"_s);
    EXPECT_EQ(prompt.lastText(), u"Nelze změnit na tento stav!"_s);
    EXPECT_TRUE(stored().isEmpty());
    // A refused pick must leave no trace in the form's record of changes. After the accepted one
    // ZmenaTypRes is set and PuvTypRes holds the former type, which was empty.
    EXPECT_FALSE(r->changes().ZmenaTypRes);
    pick(u"3100"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(stored(), u"3100"_s);
    EXPECT_FALSE(reports().isEditing());
    EXPECT_TRUE(r->changes().ZmenaTypRes);
    EXPECT_TRUE(r->changes().PuvTypRes.isEmpty());
    r->close();
}

TEST_P(ReportEntryTest, TheJobListsEditFromTheMenuAndPickForTheReport)
{
    insertRow(u"CisZak"_s, {{u"Zakazka"_s, u"Z1"_s}, {u"Nazev"_s, u"Linka 1"_s}});
    insertRow(u"CisZak"_s, {{u"Zakazka"_s, u"Z2"_s}, {u"Nazev"_s, u"Linka 2"_s}});
    insertRow(u"CisCin"_s, {{u"CinKod"_s, u"C1"_s}, {u"Nazev"_s, u"Seřízení"_s}});
    insertRow(u"CisCin"_s, {{u"CinKod"_s, u"C2"_s}, {u"Nazev"_s, u"Čištění"_s}});
    insertRow(u"CisZakCin"_s, {{u"Zakazka"_s, u"Z2"_s}, {u"CinKod"_s, u"C1"_s}});
    auto &diag = module<core::modules::TDMdiag>();

    bool stayed = false;
    openFromMenu(u"ZakLudrow"_s, [&](QWidget &modal) {
        auto *jobs = qobject_cast<failures::TfrmCisZak *>(&modal);
        ASSERT_TRUE(jobs);
        // Whether the form stays open can only be seen while the modal runs, so the result is kept
        // and checked after the menu call has returned.
        Q_EMIT jobs->grid()->rowDoubleClicked(0);
        stayed = modal.isVisible();
        // The activity of Z2's row picked from the activity list.
        ASSERT_TRUE(diag.nxCisZak.locate(u"Zakazka"_s, {u"Z2"_s}));
        // The activity list opens from within the job list. Its answer is registered in the outer
        // callback, just before pickActivity opens it.
        whenModalShows([&](QWidget &activities) {
            EXPECT_EQ(activities.objectName(), u"TfrmCisCin"_s);
            EXPECT_EQ(diag.nxCisCin[u"CinKod"_s].asString(), u"C1"_s) << "on the row's code";
            ASSERT_TRUE(diag.nxCisCin.locate(u"CinKod"_s, {u"C2"_s}));
            qobject_cast<QDialog *>(&activities)->accept();
        });
        jobs->pickActivity();
    });
    EXPECT_TRUE(stayed) << "from the menu a double click does not choose";
    EXPECT_EQ(db().scalar(u"SELECT CinKod FROM CisZakCin WHERE Zakazka = 'Z2'"_s).toString(),
              u"C2"_s);
    openFromMenu(u"ZakCinLudrow"_s,
                 [&](QWidget &modal) { EXPECT_EQ(modal.objectName(), u"TfrmCisCin"_s); });

    // From the report the job list is a picker: a double click picks.
    db().exec(u"UPDATE Param SET Ludrow = ?"_s, {true});
    TfrmHlaseni *r = newReport(u"P-7"_s, u"INFO"_s);
    ASSERT_TRUE(r && r->entry().isEntering());
    // Nothing accepts the dialog here: the double click alone has to choose the row and close the
    // list.
    whenModalShows([&](QWidget &modal) {
        auto *jobs = qobject_cast<failures::TfrmCisZak *>(&modal);
        ASSERT_TRUE(jobs);
        ASSERT_TRUE(diag.nxCisZak.locate(u"Zakazka"_s, {u"Z2"_s}));
        Q_EMIT jobs->grid()->rowDoubleClicked(diag.nxCisZak.recNo());
    });
    r->entry().JvDBComboEdit11ButtonClick();
    EXPECT_EQ(reports()[u"Zakazka"_s].asString(), u"Z2"_s);
    // C2 is the activity stored through the menu earlier in this test. The pick brings it along
    // with the job, from the row that ties the two.
    EXPECT_EQ(reports()[u"CinKod"_s].asString(), u"C2"_s);
    // Delete empties the activity and leaves the job.
    r->entry().deletePressed(u"CinKod"_s);
    EXPECT_TRUE(reports()[u"CinKod"_s].isNull());
    EXPECT_EQ(reports()[u"Zakazka"_s].asString(), u"Z2"_s);
    r->entry().LMDButton2Click(true);
    r->close();
}

} // namespace

// TEST_P only defines the test bodies. This line supplies the backends as their parameters, and
// without it they would have nothing to run with.
VELMARIS_INSTANTIATE_BACKENDS(ReportEntryTest);
