/*
 * Drives the machine card's supplements tab through its own widgets and the main window's menu
 * items, then checks the outcome in the database, in the recorded prompts and in the text of the
 * printed PDF. Rows a test needs from the start go in before the tab is opened, because the open
 * tab works on data already read. Modal dialogs are answered by handlers registered ahead of the
 * click or trigger that raises them. Printing goes to one shared file, which the print helpers
 * delete before each run.
 */
#include "MachineTabFixture.h"
#include "PdfText.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/nonstepped/forms/SupplementsTab.h"
#include "maintenance/forms/TfrmCisTPMobsluha.h"
#include "maintenance/forms/TfrmVyberRok.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/RegisterWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using core::Prompt;

// "Doplňky" as a user meets it: machine M1, the register opened from its menu
// item on the tab.
class SupplementsTabTest : public nonsteppedtest::MachineTabTest
{
protected:
    // Adds machine M1 on top of the base fixture's setup. Tests that need more machines insert
    // them themselves, so a check on M1 alone is not disturbed by others.
    void SetUp() override
    {
        MachineTabTest::SetUp();
        // A skip or a fatal assertion in the base SetUp returns only from that function. Without
        // this test the insert below would still run, possibly with no database to write to.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"JeNastroj"_s, false}});
    }

    // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. The
    // pointer may therefore come back null, and each caller asserts it before use.
    machines::TfrmStroje *openTab()
    {
        machines::TfrmStroje *r = openOn(u"TabSheet20"_s);
        EXPECT_TRUE(r && r->supplementsTab()->isVisible());
        return r;
    }
    // Reads M1's row by SQL instead of through the form's dataset, so a passing check means the
    // value was written and not merely shown. The field name is pasted into the statement and has
    // to be a plain column name.
    QVariant machineValue(const QString &field)
    {
        return db().scalar(u"SELECT %1 FROM Stroje WHERE EvidCislo = 'M1'"_s.arg(field));
    }
};

TEST_P(SupplementsTabTest, OptionalFieldsShowTheInstallationsNamesOrTheirDesignCaptions)
{
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    machines::nonstepped::SupplementsTab &tab = *r->supplementsTab();
    EXPECT_EQ(tab.label(u"Num01"_s)->text(), u"lNum01"_s) << "no names: the design captions";

    // Inserted while the tab is open, after the design caption was checked, so the label can
    // change only through the explicit reload below.
    insertRow(u"VolUdaje"_s,
              {{u"Soubor"_s, u"Stroje"_s}, {u"Udaj"_s, u"Num01"_s}, {u"Nazev"_s, u"Tlak"_s}});
    // Names a field that the tab also has, but under another Soubor. A lookup by Udaj alone would
    // put this name on the Str01 label.
    insertRow(u"VolUdaje"_s,
              {{u"Soubor"_s, u"Jine"_s}, {u"Udaj"_s, u"Str01"_s}, {u"Nazev"_s, u"Cizí"_s}});
    tab.NactiNazvyVolUdaju();
    EXPECT_EQ(tab.label(u"Num01"_s)->text(), u"Tlak"_s);
    EXPECT_EQ(tab.label(u"Str01"_s)->text(), u"lStr01"_s) << "another table's name";
    EXPECT_EQ(tab.label(u"Date03"_s)->text(), u"lDate03"_s);
}

TEST_P(SupplementsTabTest, TheTemplateMarkNamesTheMachineOrNothing)
{
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    auto *mark = r->supplementsTab()->findChild<QCheckBox *>(u"DBCheckBox10"_s);
    ASSERT_TRUE(mark);
    // No save follows the click, yet both columns are read back by SQL straight after it, so the
    // click itself has to write the mark and the machine's number.
    mark->click();
    EXPECT_TRUE(machineValue(u"JeVzor"_s).toBool());
    EXPECT_EQ(machineValue(u"VzorEvidCislo"_s).toString(), u"M1"_s);
    mark->click();
    EXPECT_FALSE(machineValue(u"JeVzor"_s).toBool());
    // A null variant also turns into an empty string, so this holds whether the column is cleared
    // to NULL or to an empty text.
    EXPECT_EQ(machineValue(u"VzorEvidCislo"_s).toString(), QString());
}

// For an installation that keeps the warranty record, a recorded check
// cannot be undone: the box asks once, then refuses; its text takes no typing.
TEST_P(SupplementsTabTest, ARecordedWarrantyCheckCannotBeUndone)
{
    // The installation code has to be among the registry's codes for the warranty rule to apply.
    // Here Z1 is the second item of "A9, Z1", so both the comma and the blank after it have to be
    // handled.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"Z1"_s});
    db().exec(u"UPDATE Uis SET CELEJMENO = ? WHERE KODUIS = ?"_s,
              {u"Jan Novák"_s, module<core::modules::TDM>().loggedUserCode()});
    registry->setValue(u"WarrantyCheckInstallations"_s, u"A9, Z1"_s);
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    machines::nonstepped::SupplementsTab &tab = *r->supplementsTab();
    QLineEdit *text = nullptr;
    // Only a button press is sent, with no release, so a change seen afterwards comes from
    // handling the press itself. sendEvent delivers at once, and the prompt has been answered by
    // the time it returns.
    const auto press = [](QWidget *target) {
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &click);
    };
    // The editors are named after their fields.
    QWidget *bool01 = nullptr;
    QWidget *str05 = nullptr;
    for (QWidget *child : tab.findChildren<QWidget *>()) {
        if (child->objectName() == u"edtBool01"_s)
            bool01 = child;
        if (child->objectName() == u"edtStr05"_s)
            str05 = child;
    }
    ASSERT_TRUE(bool01 && str05) << "the editors carry their field's name";
    // Events go straight to the given widget, so when the named editor is a frame around a check
    // box, the inner box has to be the target. The text editor has no such fallback: without an
    // inner line edit the test stops at the assertion.
    if (auto *inner = bool01->findChild<QCheckBox *>())
        bool01 = inner;
    if (auto *inner = str05->findChild<QLineEdit *>())
        text = inner;
    ASSERT_TRUE(text);

    // The answer has to be queued before the press, since the question is asked and answered while
    // the event is being handled.
    prompt.queueAnswer(Prompt::Answer::Yes);
    press(bool01);
    EXPECT_EQ(prompt.shown().last().text,
              u"Chcete opravdu zaznamenat provedení záruční kontroly?"_s);
    EXPECT_TRUE(machineValue(u"Bool01"_s).toBool());
    // The signature carries the full name written to Uis above, not the user's code, with the date
    // in brackets after it.
    EXPECT_EQ(machineValue(u"Str05"_s).toString(), u"Jan Novák (03.01.2025)"_s);

    // No answer is queued this time: the second press is expected to end in a refusal, not in
    // another question.
    press(bool01);
    EXPECT_EQ(prompt.lastText(), u"Nelze změnit!"_s);
    EXPECT_TRUE(machineValue(u"Bool01"_s).toBool());
    // Space is the key that works a check box, so the keyboard must not get round the rule that
    // the mouse press has just met.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
    QApplication::sendEvent(bool01, &space);
    EXPECT_TRUE(machineValue(u"Bool01"_s).toBool());

    const QString signedText = text->text();
    // The refusal of the box left the same words as the last prompt. Without clearing them, the
    // check after the two keys would pass even if the text editor stayed silent.
    prompt.clear();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s);
    QApplication::sendEvent(text, &typed);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(text, &erase);
    EXPECT_EQ(prompt.lastText(), u"Nelze změnit!"_s);
    EXPECT_EQ(text->text(), signedText);
}

// "Denní" / "Týdenní" open the operator's routines on the machine's entry (or
// the first one); OK writes the entry chosen there, "Zpět" writes nothing.
TEST_P(SupplementsTabTest, TheOperatorRoutinePickersWriteTheChosenEntry)
{
    // Two daily entries let the test tell "the machine's entry" from "the first entry": the
    // machine gets D2, while D1 comes first in the list.
    for (const auto &[name, interval] :
         {std::pair{u"D1"_s, 1}, std::pair{u"D2"_s, 1}, std::pair{u"W1"_s, 7}})
        insertRow(u"CisTPMobsluha"_s, {{u"IDprof"_s, name}, {u"Interval"_s, interval}});
    db().exec(u"UPDATE Stroje SET DenPlanOBSL = ? WHERE EvidCislo = 'M1'"_s, {u"D2"_s});
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    auto *daily = r->supplementsTab()->findChild<QToolButton *>(u"btnDenPlanOBSL"_s);
    auto *weekly = r->supplementsTab()->findChild<QToolButton *>(u"btnTydPlanOBSL"_s);
    ASSERT_TRUE(daily && weekly);
    ASSERT_TRUE(daily->isEnabled());

    QString shownOn;
    // The handler notes the row the list opened on before locate moves it; read later, it would
    // merely repeat the entry just chosen. It must be registered before the click, because the
    // click does not return until the dialog is closed.
    const auto pick = [&](QToolButton *button, const QString &entry, bool ok) {
        shownOn.clear();
        whenModalShows([&, entry, ok](QWidget &shown) {
            auto *list = qobject_cast<maintenance::TfrmCisTPMobsluha *>(&shown);
            ASSERT_TRUE(list);
            shownOn = list->dataset()[u"IDprof"_s].asString();
            ASSERT_TRUE(list->dataset().locate(u"IDprof"_s, {entry}));
            if (ok)
                list->accept();
            else
                list->reject();
        });
        button->click();
    };
    // The list is moved to D1 and then rejected, so the value staying D2 proves that moving
    // through the list writes nothing by itself.
    pick(daily, u"D1"_s, false);
    EXPECT_EQ(shownOn, u"D2"_s) << "on the machine's daily entry";
    EXPECT_EQ(machineValue(u"DenPlanOBSL"_s).toString(), u"D2"_s) << "Zpět writes nothing";
    pick(daily, u"D1"_s, true);
    EXPECT_EQ(machineValue(u"DenPlanOBSL"_s).toString(), u"D1"_s);
    pick(weekly, u"W1"_s, true);
    EXPECT_EQ(shownOn, u"D1"_s) << "no weekly entry: the first one";
    EXPECT_EQ(machineValue(u"TydPlanOBSL"_s).toString(), u"W1"_s);
    // Both pickers use the same form, so the daily column is read again to show that the weekly
    // choice went into its own column alone.
    EXPECT_EQ(machineValue(u"DenPlanOBSL"_s).toString(), u"D1"_s);
}

// The operator sheet of the machine: level blocks only for filled slots, the
// non-stepped part only when asked, the weekly part without a weekly entry
// keeps its caption alone; closing the year picker prints nothing.
TEST_P(SupplementsTabTest, TheOperatorSheetPrintsTheFilledBlocksOfTheMachine)
{
    // The description holds markup on purpose. It should come out as the plain words "Zkontrolovat
    // olej", with the tags gone and the blank between the words kept.
    insertRow(u"CisTPMobsluha"_s,
              {{u"IDprof"_s, u"D1"_s},
               {u"Interval"_s, 1},
               {u"Nadpis"_s, u"Ranní kontrola"_s},
               {u"Popis"_s, u"<p>Zkontrolovat <b>olej</b></p>"_s}});
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Revize"_s}, {u"Popis"_s, u"Revize lisu"_s}, {u"Interval"_s, 30}});
    // Has no description, so the second block is recognised by the kind's name, while the first is
    // recognised by its text "Revize lisu".
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Mazani"_s}, {u"Interval"_s, 7}});
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Cisteni"_s}, {u"Interval"_s, 14}});
    // Slots 1 and 2 are filled and slot 3 stays empty, which gives both sides of the block rule.
    // TydPlanOBSL is left unset, so of the weekly part only its caption can be expected.
    db().exec(u"UPDATE Stroje SET DenPlanOBSL = ?, NazevUdrzba1 = ?, Interval1 = ?, "
              "NazevUdrzba2 = ?, Interval2 = ? WHERE EvidCislo = 'M1'"_s,
              {u"D1"_s, u"Revize"_s, 30, u"Mazani"_s, 7});
    // Cisteni is tied to the machine only here and not in a slot, so its name in the print can
    // come only from the non-stepped part.
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M1"_s},
               {u"IDstupneU"_s, u"Cisteni"_s},
               {u"TypUdr"_s, u"Nestupnovita"_s},
               {u"Interval"_s, 14},
               {u"RidU"_s, u"KAL"_s}});
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    auto *menu = r->supplementsTab()->findChild<QMenu *>(u"PopupMenu5"_s);
    ASSERT_TRUE(menu);
    // Deleting the old file first makes its existence afterwards proof that this very call
    // printed. The year is set even when the picker is then rejected, so the two runs differ in
    // the closing alone.
    const auto print = [&](const QString &item, bool ok) {
        QFile::remove(printFile);
        auto *action = menu->findChild<QAction *>(item);
        ASSERT_TRUE(action && action->isEnabled()) << item.toStdString();
        whenModalShows([ok](QWidget &shown) {
            auto *picker = qobject_cast<maintenance::TfrmVyberRok *>(&shown);
            ASSERT_TRUE(picker);
            picker->rok()->setValue(2026);
            if (ok)
                picker->accept();
            else
                picker->reject();
        });
        action->trigger();
    };

    print(u"Bezstupovitchdreb2"_s, true);
    QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(QFile::exists(printFile)) << prompt.texts().join(u"|"_s).toStdString();
    for (const QString &expected :
         {u"Plán preventivní údržby stroje"_s, u"2026"_s, u"Ranní kontrola"_s,
          u"Zkontrolovat olej"_s, u"Týdenní údržba"_s, u"Údržba 1"_s, u"Revize lisu"_s,
          u"Údržba 2"_s, u"Mazani"_s, u"Nestupňovité údržby"_s, u"Cisteni"_s})
        EXPECT_TRUE(words.contains(expected))
            << expected.toStdString() << " in " << words.toStdString();
    EXPECT_FALSE(words.contains(u"Údržba 3"_s)) << "an empty slot prints no block";
    EXPECT_FALSE(words.contains(u"<b>"_s)) << "descriptions print as text";

    // Same data, other menu item: the level blocks have to stay while the non-stepped caption and
    // Cisteni both disappear.
    print(u"Bezstupovitchdreb1"_s, true);
    words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Údržba 2"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"Nestupňovité"_s));
    EXPECT_FALSE(words.contains(u"Cisteni"_s));

    print(u"Bezstupovitchdreb1"_s, false);
    EXPECT_FALSE(QFile::exists(printFile)) << "the picker closed: no print";
}

// The main window's items print the sheets of every machine the machine
// register's filter shows.
TEST_P(SupplementsTabTest, TheMainWindowPrintsTheSheetsOfTheFilteredMachines)
{
    // With Lis from SetUp there are three machines, enough to show later that the filter drops one
    // and keeps another.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Soustruh"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Frézka"_s}});
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    // This is the data module's shared machine dataset. A filter set on it directly reaches the
    // print started from the main window, with no filter dialog involved.
    core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    const auto print = [&](const QString &item) {
        QFile::remove(printFile);
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action && action->isEnabled()) << item.toStdString();
        whenModalShows([](QWidget &shown) {
            auto *picker = qobject_cast<maintenance::TfrmVyberRok *>(&shown);
            ASSERT_TRUE(picker);
            picker->rok()->setValue(2026);
            picker->accept();
        });
        action->trigger();
    };
    print(u"Beznestupovitchdreb1"_s);
    QString words = reportingtest::PdfText(printFile).words();
    for (const QString &name : {u"Lis"_s, u"Soustruh"_s, u"Frézka"_s})
        EXPECT_TRUE(words.contains(name)) << name.toStdString() << " in " << words.toStdString();
    // Leaves M1 and M2. Soustruh must still be printed, so a print that followed only one current
    // machine or came out empty would not pass.
    machines.setFilterText(u"[EvidCislo] <> 'M3'"_s);
    machines.setFiltered(true);
    print(u"Beznestupovitchdreb2"_s);
    words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Soustruh"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"Frézka"_s)) << "outside the register's filter";
}

// TEST_P bodies run only for the parameters of an instantiation, so without this line none of the
// tests above would be executed.
VELMARIS_INSTANTIATE_BACKENDS(SupplementsTabTest);

} // namespace
