/*
 * Drives the machine register through the program's main window and checks what a user would see,
 * with each test running as a parameterised case. Three fixtures build on each other: the first
 * stores three machines, the second puts one of them below another, and the third adds a third
 * level and rows in ten detail tables. A test usually opens the register by its menu item, acts on
 * its widgets or on the shared datasets of the data modules, and then compares widgets, datasets
 * and stored rows. The window works on the same dataset objects as the tests, so moving the cursor
 * or editing in a test also changes what the window shows. Each fixture's rows are stored before
 * the window opens, and a derived set-up runs its base first because it refers to the base's
 * machines.
 */
#include "ScreenFixture.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetModel.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/MachineRegisterView.h"
#include "core/data/TableDataset.h"
#include "machines/MachineFind.h"
#include "machines/MachineHeader.h"
#include "machines/MachineTreeModel.h"
#include "machines/SubtreeView.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/TfrmFormCaption.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/FilterBoxValues.h"
#include "ui/grid/GridColumns.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The machine register as a user meets it: three machines, and the register
// opened from its menu item.
class MachineRegisterTest : public apptest::ScreenTest
{
protected:
    // The counts in the tests come from these three rows: JeNastroj = false leaves M1 and M2,
    // JeNastroj = true leaves N1, and cost centre 10 leaves M1 and N1. Adding a machine here
    // changes the expected counts throughout, in the derived fixtures too.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base set-up returns from that function alone, so it has
        // to be asked for here; otherwise the inserts below would run without a prepared database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Several tests switch options on with an UPDATE of Param. On an empty table that would
        // change nothing and report no error, so one row must exist; a row that is already there
        // is kept.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The order of the three inserts matters as well: tests expect M1, M2 and N1 at the record
        // positions 0, 1 and 2 of the unsorted list.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"NaklStredisko"_s, u"10"_s},
                   {u"JeNastroj"_s, false}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M2"_s},
                   {u"Nazev"_s, u"Fréza"_s},
                   {u"NaklStredisko"_s, u"20"_s},
                   {u"JeNastroj"_s, false},
                   {u"JeVystraha"_s, true}});
        // N1 carries both flags on purpose. It is the case that shows a stop outranking a warning
        // where there is room for one colour, and both being coloured where each flag has its own
        // field.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"N1"_s},
                   {u"Nazev"_s, u"Vrták"_s},
                   {u"NaklStredisko"_s, u"10"_s},
                   {u"JeNastroj"_s, true},
                   {u"JeVystraha"_s, true},
                   {u"JeStop"_s, true}});
    }

    // Goes the way of the user first, by triggering the menu item, and then asks the window host
    // for the register by its form name to get hold of the window. The result is null when the
    // item is missing or when the host has no such window, as after a refused opening, so callers
    // assert on it before use.
    machines::TfrmStroje *openRegister()
    {
        QAction *item = window->menuAction(u"Kartastroje1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        // The check above is an EXPECT because the ASSERT macros return without a value and cannot
        // be used in a function that returns one; the null case therefore needs its own way out.
        if (!item)
            return nullptr;
        item->trigger();
        return qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
    }

    // Returns a reference to the data module's own dataset. A locate, edit or filter made through
    // it is what the open register shows, and a change made by the register is seen here.
    core::data::Dataset &machines() { return module<core::modules::TDM>().fftStroje; }
    QTabWidget &tabs(machines::TfrmStroje &r) { return *r.tabs(); }
    // Tabs are addressed by object name, so the tests do not depend on the order of the sheets.
    int tabIndex(machines::TfrmStroje &r, const QString &name)
    {
        return r.behaviour().indexOfTab(name);
    }
    // The flag is put into the statement as text because a placeholder can bind a value but not a
    // column name; it must be the exact name of a column of UisParam. This changes the stored row
    // and nothing else, so an open register goes on with the rights it has already applied.
    void setRight(const QString &flag, bool value)
    {
        db().exec(u"UPDATE UisParam SET %1 = ? WHERE KodUIS = 1"_s.arg(flag), {value});
    }
};

TEST_P(MachineRegisterTest, OpensOnceOnItsListAndASecondOpeningAppliesTheRightsAgain)
{
    machines::TfrmStroje *first = openRegister();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(tabs(*first).count(), 16);
    EXPECT_EQ(tabs(*first).currentWidget()->objectName(), u"TabSheet15"_s) << "opens on Seznam";
    EXPECT_EQ(machines().recordCount(), 3);

    // Entering this tab opens the plan's dataset, and it leaves the window on a tab other than its
    // starting one, which the second opening has to bring back.
    tabs(*first).setCurrentIndex(tabIndex(*first, u"TabSheet6"_s));
    EXPECT_TRUE(module<core::modules::TDM>().fftPlanDetail.isActive());
    // The right is withdrawn in the table while the window still exists. Since the same window is
    // shown again later, the new state can be seen only if the rights are applied at each opening
    // and not just when the window is built.
    setRight(u"tsDetail"_s, false);
    first->close();
    EXPECT_FALSE(first->isVisible());

    EXPECT_EQ(openRegister(), first) << "closing hides; the same window comes back";
    EXPECT_EQ(tabs(*first).currentWidget()->objectName(), u"TabSheet6"_s) << "on its last tab";
    const int detail = tabIndex(*first, u"TabSheet1"_s);
    EXPECT_FALSE(tabs(*first).isTabEnabled(detail));
    // A tab bar returns an invalid QColor for a tab that was given no text colour, so any
    // difference from a default QColor means that the tab was marked.
    EXPECT_NE(tabs(*first).tabBar()->tabTextColor(detail), QColor()) << "marked";
    for (const QString &name : {u"edtNazev"_s, u"edtZkratka"_s, u"edtJeNastroj"_s})
        EXPECT_FALSE(first->findChild<ui::forms::FieldEditor *>(name)->isEnabled())
            << name.toStdString();
    // The number field stays enabled while its three neighbours are locked: the missing right
    // disables chosen fields, not the card as a whole.
    EXPECT_TRUE(first->findChild<ui::forms::FieldEditor *>(u"edtEvidCislo"_s)->isEnabled());

    // The start-up opens it through the registry under its form name.
    EXPECT_TRUE(window->shell().screens.open(u"TfrmStroje"_s));
    EXPECT_EQ(window->windowHost().openRegister(u"TfrmStroje"_s), first);
}

TEST_P(MachineRegisterTest, ANewMachineKeepsDetailAndTheListClosesTheOtherTabsData)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    const int detail = tabIndex(*r, u"TabSheet1"_s);
    tabs(*r).setCurrentIndex(detail);
    // From here on the dataset is in insert state. The tab change below is attempted through the
    // widget itself, so the register has to put the index back to the detail tab on its own.
    machines().append();
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet19"_s));
    EXPECT_EQ(tabs(*r).currentIndex(), detail) << "refused while a new machine is inserted";
    EXPECT_TRUE(prompt.shown().isEmpty()) << "without a message";
    // Leaving the insert state without storing anything makes tab changes possible again for the
    // second half of the test.
    machines().cancel();

    core::modules::TDM &dm = module<core::modules::TDM>();
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet4"_s));
    EXPECT_TRUE(dm.fftUdrzby.isActive());
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet6"_s));
    EXPECT_TRUE(dm.fftPlanDetail.isActive());
    EXPECT_TRUE(dm.fftUdrzby.isActive()) << "only Detail and Seznam close the others";
    // Each pass visits TabSheet6 before the resetting tab so that fftPlanDetail is open again.
    // Without that step the second pass would find it already closed by the first and would prove
    // nothing about TabSheet1.
    for (const QString &resetting : {u"TabSheet15"_s, u"TabSheet1"_s}) {
        tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet6"_s));
        tabs(*r).setCurrentIndex(tabIndex(*r, resetting));
        EXPECT_FALSE(dm.fftPlanDetail.isActive()) << resetting.toStdString();
        EXPECT_FALSE(dm.fftUdrzby.isActive()) << resetting.toStdString();
        // The machine dataset is the exception: the list and the card both show it, so it must
        // survive the closing of the others.
        EXPECT_TRUE(machines().isActive());
    }
}

TEST_P(MachineRegisterTest, ClosingWithUnpostedChangesAsksAndARefusedPostKeepsTheWindow)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M1"_s}));
    machines().edit();
    machines().field(u"Nazev"_s) = u"Lis velký"_s;
    // The answer has to be queued before close(), because the question is asked and answered
    // inside that call. The same holds for each queued answer in this test.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->close();
    EXPECT_FALSE(r->isVisible());
    EXPECT_TRUE(prompt.texts().contains(
        u"Ve formuláři jsou nepotvrzené změny v datech.\n Chcete je uložit ?"_s));
    // Reading by SQL shows the stored value. The dataset would also return the new name if it were
    // merely sitting in the edit buffer.
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(),
              u"Lis velký"_s);

    openRegister();
    machines().edit();
    // A machine without a name cannot be stored, so answering Yes makes the post fail. The edit
    // then has to stay open with its window, or the user would lose what was typed.
    machines().field(u"Nazev"_s) = QString();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->close();
    EXPECT_TRUE(r->isVisible()) << "the refused post keeps the window open";
    EXPECT_TRUE(machines().isEditing());
    // The refused post left the dataset in edit state, so closing asks once more. No drops the
    // edit, and with nothing left to store the window may close.
    prompt.queueAnswer(core::Prompt::Answer::No);
    r->close();
    EXPECT_FALSE(r->isVisible());
    EXPECT_FALSE(machines().isEditing());
}

TEST_P(MachineRegisterTest, NewMachinesAreNumberedByTheirGroupThroughTheScreen)
{
    // With the text LIS, the separator "-", the next number 27 and four digits, the group proposes
    // LIS-0027: 27 is padded with zeros to 0027.
    insertRow(u"CisSkupStroj"_s,
              {{u"Skupina"_s, u"LIS"_s},
               {u"Nazev"_s, u"Lisy"_s},
               {u"VzorText1"_s, u"LIS"_s},
               {u"Oddelovac1"_s, u"-"_s},
               {u"Vzorec"_s, u"LIS-####"_s},
               {u"DalsiIntCis"_s, 27},
               {u"PocetMistCisla"_s, 4},
               {u"JeAutomatKod"_s, true}});
    // The second group has zero digits for its counter. It serves below as a group to change to
    // and back from, so that LIS is chosen anew.
    insertRow(u"CisSkupStroj"_s,
              {{u"Skupina"_s, u"BEZ"_s},
               {u"Nazev"_s, u"Bez čísel"_s},
               {u"VzorText1"_s, u"B"_s},
               {u"DalsiIntCis"_s, 3},
               {u"PocetMistCisla"_s, 0},
               {u"JeAutomatKod"_s, true}});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet1"_s));

    machines().append();
    machines().field(u"Nazev"_s) = u"Nový lis"_s;
    machines().field(u"CountGrp"_s) = u"LIS"_s;
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"LIS-0027"_s);
    // Cancelling throws away a machine that already carried LIS-0027. The next new machine must be
    // offered the same number, or abandoned entries would leave gaps in the series.
    machines().cancel();
    machines().append();
    machines().field(u"CountGrp"_s) = u"LIS"_s;
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"LIS-0027"_s)
        << "the counter moves only when a machine is stored";

    // A number typed by hand is not overwritten silently: choosing the group asks first, and No
    // keeps RUCNI.
    machines().field(u"EvidCislo"_s) = u"RUCNI"_s;
    prompt.queueAnswer(core::Prompt::Answer::No);
    machines().field(u"CountGrp"_s) = u"LIS"_s;
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"RUCNI"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // One Yes is queued for the two group changes that follow. The number must end as LIS-0027,
    // since the counter of LIS still stands at 27.
    machines().field(u"CountGrp"_s) = u"BEZ"_s;
    machines().field(u"CountGrp"_s) = u"LIS"_s;
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"LIS-0027"_s) << "replaced after Yes";
    machines().field(u"Nazev"_s) = u"Nový lis"_s;
    machines().post();
    // The number 27 was proposed several times but used by one stored machine, so the counter has
    // moved by exactly one, to 28.
    EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM CisSkupStroj WHERE Skupina = 'LIS'"_s).toInt(),
              28);

    machines().append();
    // A code outside the code list is refused at the assignment itself, by an exception, and not
    // later at the post. The user gets the reason through the prompt.
    EXPECT_ANY_THROW(machines().field(u"CountGrp"_s) = u"XXX"_s);
    EXPECT_EQ(prompt.lastText(), u"Skupina není v číselníku."_s);
}

// A picker opened from the card is the card's: the window system keeps it
// above the card and, when it closes, gives the front back to the card, not
// to the main window.
TEST_P(MachineRegisterTest, APickerOpenedFromTheCardBelongsToTheCard)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet1"_s));
    r->activateWindow();
    // Activation is up to the window system and arrives some time after the request, so the test
    // waits until the card is active before it opens the picker from it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(r));
    auto *groups = r->findChild<QToolButton *>(u"JvDBComboEdit5"_s);
    ASSERT_TRUE(groups && groups->isEnabled());
    // If no picker appears the pointer stays null, and the comparison with the card fails instead
    // of passing by accident.
    QWidget *owner = nullptr;
    // The hook is set before the click because the click opens a modal window and comes back only
    // when that window is gone. The owner is therefore read while the picker still exists, and
    // just its address is kept for the comparison.
    whenModalShows([&](QWidget &picker) { owner = picker.parentWidget(); });
    groups->click();
    EXPECT_EQ(owner, r);
    r->close();
}

// Every column the machine list offers in its layout editor, shown or not,
// carries a title, not its field's stored name.
TEST_P(MachineRegisterTest, EveryColumnTheListOffersHasATitle)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    // A stored name: one word with a capital or a digit inside it ("SKP",
    // an abbreviation in capitals, is a word).
    static const QRegularExpression storedName(u"^[A-Za-z][a-z0-9]*[A-Z0-9][A-Za-z0-9]*\\??$"_s);
    QStringList untitled;
    // A column is reported when three things hold: its title equals the field name apart from
    // case, the title has the shape of a stored name, and it is not all capitals. EvidCislo titled
    // "EvidCislo" would be reported because of the inner C. Nazev titled "Nazev" passes, since it
    // has no capital or digit after its first letter and reads as an ordinary word.
    for (const ui::grid::GridColumn &column : r->masterGrid()->columns())
        if (column.title.compare(column.fieldName, Qt::CaseInsensitive) == 0
            && storedName.match(column.title).hasMatch() && column.title != column.title.toUpper())
            untitled << column.fieldName;
    // The names are gathered first and checked once, so a failure lists all the untitled columns
    // together.
    EXPECT_TRUE(untitled.isEmpty()) << untitled.join(u' ').toStdString();
    r->close();
}

// The names the plant gives its optional fields title the list's columns
// too, at once and at the next opening; a field left unnamed keeps its title.
TEST_P(MachineRegisterTest, TheListsOptionalColumnsCarryThePlantsOwnNames)
{
    // A field without a column gives an empty title, which matches none of the expected ones, so
    // the test fails cleanly instead of indexing the columns with a negative number.
    const auto titleOf = [](machines::TfrmStroje &r, const QString &field) {
        const ui::grid::GridColumns &columns = r.masterGrid()->columns();
        const int index = columns.indexOfField(field);
        return index < 0 ? QString() : columns[index].title;
    };
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_EQ(titleOf(*r, u"Num01"_s), u"Volitelné číslo 1"_s);
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet20"_s));
    auto *names = r->findChild<QPushButton *>(u"LMDButton34"_s);
    ASSERT_TRUE(names && names->isEnabled());
    // This runs inside the modal window that the button opens and renames Num01 as a user would,
    // by typing into the grid cell. It must end by closing the window, or the click that opened it
    // would not return.
    whenModalShows([](QWidget &shown) {
        auto *grid = shown.findChild<ui::forms::DatasetGrid *>();
        ASSERT_TRUE(grid);
        ASSERT_TRUE(grid->dataset().locate(u"Udaj"_s, {u"Num01"_s}));
        // Records are counted from zero, as model rows are, so the record number of the located
        // row can be used as the row of the cell without a correction.
        const QModelIndex cell =
            grid->model()->index(grid->dataset().recNo(), grid->columnOf(u"Nazev"_s));
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // While a cell is being edited, the view returns the open editor as the widget of that
        // index. If the cell could not be edited, this is null and the assertion below stops the
        // handler.
        auto *line = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
        ASSERT_TRUE(line);
        // The old title is selected so that the typed text replaces it and is not added to it.
        line->selectAll();
        QTest::keyClicks(line, u"Tlak oleje"_s);
        QTest::keyClick(line, Qt::Key_Return);
        // An item delegate commits on Return through a queued call. Delivering the posted events
        // here puts the new name into the dataset before the window is accepted.
        QCoreApplication::sendPostedEvents();
        // The hook knows the window as a plain QWidget, so accept is called by its name through
        // the meta-object.
        ASSERT_TRUE(QMetaObject::invokeMethod(&shown, "accept"));
    });
    names->click();
    // The click returned after the window was closed, so the title is checked without opening the
    // register again: the new name has to reach the open list.
    EXPECT_EQ(titleOf(*r, u"Num01"_s), u"Tlak oleje"_s);
    EXPECT_EQ(titleOf(*r, u"Num02"_s), u"Volitelné číslo 2"_s) << "named as the field itself";
    r->close();
    // Objects released with deleteLater go away when their deferred-delete event is delivered,
    // which needs this explicit call here. The next opening then starts without left-over windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_EQ(titleOf(*r, u"Num01"_s), u"Tlak oleje"_s);
    r->close();
}

TEST_P(MachineRegisterTest, TheHeaderShowsToolOrMachineAndTheStateColours)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    struct Case
    {
        QString number;
        QString caption;
        QColor bevel;
    };
    // M1 has no flag and gets the normal colour, M2 has the warning, and N1 has both flags and
    // must show the stop colour. N1 is also the one tool among the three, hence its different
    // caption.
    for (const Case &c : {Case{u"M1"_s, u"Karta stroje"_s, machines::MachineHeader::normal},
                          Case{u"M2"_s, u"Karta stroje"_s, machines::MachineHeader::warning},
                          Case{u"N1"_s, u"Karta nástroje"_s, machines::MachineHeader::stop}}) {
        ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {c.number}));
        EXPECT_EQ(r->findChild<QLabel *>(u"LMDDockLabel1"_s)->text(), c.caption);
        // The colour is read as a property by name. A missing property would give an invalid
        // colour, which differs from each of the expected ones.
        EXPECT_EQ(
            r->findChild<QWidget *>(u"LMDSimplePanel1"_s)->property("bevelColour").value<QColor>(),
            c.bevel)
            << c.number.toStdString();
    }
    // The cursor is put on record 0, so one step forward must give 1 and one step back 0 again.
    machines().first();
    r->LMDButton43Click();
    EXPECT_EQ(machines().recNo(), 1) << "PgDn: the next machine";
    r->LMDButton42Click();
    EXPECT_EQ(machines().recNo(), 0);
}

// The card colours the flags of a warning and a stop, and for the installation
// that tracks warranty ends the warranty from 30 days before its end; a role
// that must not see costs does not see their group.
TEST_P(MachineRegisterTest, TheCardColoursItsFlagsAndTheWarrantyAndHidesCostsFromARole)
{
    // The warranty colour belongs to one installation: the code in the registry has to match
    // AdrKod in Param. Both are set to ZAR here, before the register is opened.
    registry->setValue(u"MachineCard/WarrantyEndInstallation"_s, u"ZAR"_s);
    db().exec(u"UPDATE Param SET AdrKod = 'ZAR'"_s);
    // The program's data modules read the workstation's settings.
    data->modules.context().registry = registry.get();
    // Today comes from the fixture's clock, and the three dates are counted from it, so the result
    // does not depend on the day the test is run.
    const QDate today = clock.today();
    // With a limit of 30 days, 20 days left lie inside it and M1 must turn red. M2 with 40 days
    // left lies outside.
    db().exec(u"UPDATE Stroje SET Date01 = ? WHERE EvidCislo = 'M1'"_s,
              {QDateTime(today.addDays(20), QTime(0, 0))});
    db().exec(u"UPDATE Stroje SET Date01 = ? WHERE EvidCislo = 'M2'"_s,
              {QDateTime(today.addDays(40), QTime(0, 0))});
    // The warranty of N1 ended five days ago and its Bool01 is set as well; the expected result
    // for it is no warranty colour.
    db().exec(u"UPDATE Stroje SET Date01 = ?, Bool01 = ? WHERE EvidCislo = 'N1'"_s,
              {QDateTime(today.addDays(-5), QTime(0, 0)), true});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet1"_s));
    // An absent widget gives a text without any of the styles looked for, so a check that expects
    // a colour fails with a message and no null pointer is followed.
    const auto sheet = [r](const QString &name) {
        QWidget *widget = r->findChild<QWidget *>(name);
        return widget ? widget->styleSheet() : u"missing"_s;
    };
    struct Case
    {
        QString number;
        bool warning;
        bool stop;
        bool warranty;
    };
    for (const Case &c : {Case{u"M1"_s, false, false, true}, Case{u"M2"_s, true, false, false},
                          Case{u"N1"_s, true, true, false}}) {
        SCOPED_TRACE(c.number.toStdString());
        ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {c.number}));
        // On the card each flag has its own field, so N1 shows the warning and the stop side by
        // side, unlike the header, where the stop alone is shown.
        EXPECT_EQ(sheet(u"dbVystraha"_s).contains(machines::MachineHeader::warning.name()),
                  c.warning);
        EXPECT_EQ(sheet(u"dbVystraha"_s).contains(u"bold"_s), c.warning);
        EXPECT_EQ(sheet(u"dbStop"_s).contains(machines::MachineHeader::stop.name()), c.stop);
        EXPECT_EQ(sheet(u"DBEdit10"_s).contains(u"background-color: red"_s), c.warranty);
    }

    QWidget *costs = r->findChild<QWidget *>(u"LMDGroupBox1"_s);
    ASSERT_TRUE(costs);
    // isHidden tells whether the group itself was hidden. isVisible would also be false when just
    // the tab around it is not shown.
    EXPECT_FALSE(costs->isHidden());
    db().exec(u"UPDATE Rights SET SkrytNaklady = ? WHERE TYPUIS = 1"_s, {true});
    // Changing the role's row does nothing to a card that is already drawn. Leaving the card and
    // entering it again is what makes it take the new right into account.
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet15"_s));
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet1"_s));
    EXPECT_TRUE(costs->isHidden());
    // The modules' context was given a plain pointer into the fixture's registry object; it is
    // taken back so that the context does not keep pointing there after the test.
    data->modules.context().registry = nullptr;
}

TEST_P(MachineRegisterTest, TheInputFilterAppliesFromTheMenuAndTheLampFollowsOnBothButtons)
{
    // A stored filter of user 1 for the file Stroje, marked with JeVstupni, is applied by opening
    // the register: of the three machines N1 alone remains.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Stroje"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"JeNastroj = true"_s},
               {u"Popis"_s, u"Nástroje"_s}});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_EQ(machines().recordCount(), 1);
    // Two buttons show the same state, and both are checked after each step, because a change made
    // through one of them has to reach the other.
    const QList<QPushButton *> lamps = {r->findChild<QPushButton *>(u"btnFiltr"_s),
                                        r->findChild<QPushButton *>(u"btnFiltr2"_s)};
    for (QPushButton *lamp : lamps) {
        ASSERT_TRUE(lamp);
        EXPECT_TRUE(lamp->isChecked());
    }
    lamps[1]->click(); // an administrator drops the filter
    EXPECT_FALSE(machines().isFiltered());
    EXPECT_EQ(machines().recordCount(), 3);
    for (QPushButton *lamp : lamps)
        EXPECT_FALSE(lamp->isChecked());
    EXPECT_TRUE(r->TextFiltruStroju().isEmpty());

    // A filter applied by text must light the lamps again, just as the stored one did; it leaves
    // M1 and M2.
    r->filter()->applyText(u"JeNastroj = false"_s);
    EXPECT_EQ(machines().recordCount(), 2);
    for (QPushButton *lamp : lamps)
        EXPECT_TRUE(lamp->isChecked());
}

TEST_P(MachineRegisterTest, ARestrictedUserKeepsHisRightsFilterWhateverHeTypes)
{
    // User 2 has the role 3, the switch StrojeRights and a rights filter on cost centre 10. The
    // role gets the menu item for the register, since without it the register could not be opened
    // from the menu at all.
    db().exec(
        u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (2, 'PETR', 'Petr Novák', 3)"_s);
    db().exec(u"INSERT INTO UisParam (KodUIS, StrojeRights) VALUES (2, ?)"_s, {true});
    db().exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (2, ?)"_s,
              {u"NaklStredisko = '10'"_s});
    db().exec(u"INSERT INTO Rights (TYPUIS, mniStroje) VALUES (3, ?)"_s, {true});
    // The new user has to be made known in two places, the data module and the main window, before
    // the register is opened.
    module<core::modules::TDM>().copyLoggedUser(2);
    window->login(2, 3);
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    r->filter()->applyText(u"JeNastroj = false"_s);
    // The rights leave M1 and N1, the typed filter leaves M1 and M2, and both together leave M1.
    EXPECT_EQ(machines().recordCount(), 1) << "M1 only";
    // The text closes a quote and a bracket and adds a condition that is always true. Joined to
    // the rights without care it would bring in M2 from cost centre 20.
    r->filter()->applyText(u"JeNastroj = false') OR (1=1"_s);
    // The upper limit is the size of the user's own share, M1 and N1. Fewer rows are accepted too,
    // and the loop below checks that each row shown belongs to cost centre 10.
    EXPECT_LE(machines().recordCount(), 2) << "a typed text never widens the rights";
    machines().first();
    while (!machines().eof()) {
        EXPECT_EQ(machines().field(u"NaklStredisko"_s).asString(), u"10"_s);
        machines().next();
    }
    r->filterClicked(); // the lamp was lit: the filter goes, the rights stay
    EXPECT_TRUE(machines().isFiltered());
    // Dropping the filter brings back the two machines of cost centre 10, not all three, so the
    // dataset is still filtered.
    EXPECT_EQ(machines().recordCount(), 2);
}

TEST_P(MachineRegisterTest, RefusedWhileATotalPlanRecalculationRuns)
{
    // Param holds a mark that a recalculation is running and the name of its owner. The hook set
    // next decides whether that owner still counts as connected, so both situations can be tested
    // without a second program.
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?"_s, {true, u"PETR"_s});
    window->shell().planRecalculation.ownerConnected = [] { return true; };
    window->menuAction(u"Kartastroje1"_s)->trigger();
    EXPECT_FALSE(window->windowHost().openRegister(u"TfrmStroje"_s));
    // The refusal must be explained to the user, not just leave the register closed.
    EXPECT_FALSE(prompt.shown().isEmpty());

    // The mark in the table is unchanged; the one difference is that its owner is no longer there.
    // That has to be enough for the register to open.
    window->shell().planRecalculation.ownerConnected = [] { return false; };
    EXPECT_TRUE(openRegister()) << "a mark left by a copy that is gone is cleared";
}

TEST_P(MachineRegisterTest, WithTheScreensSwitchOnTheOverridePassChangesACaption)
{
    // Two switches are needed, the general one and the one for this screen.
    db().exec(u"UPDATE Param SET FormEditor = ?, feStroje = ?"_s, {true, true});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    // The register must be freed here, because a plain close hides it and the same window would
    // come back without being built again. The overrides are then seen on a fresh window.
    window->windowHost().closeRegisters();
    // The first opening fills the FormEditor table with the screen's items. Without those rows the
    // UPDATE below would find nothing and the caption check would fail for a misleading reason.
    ASSERT_GT(db().scalar(u"SELECT COUNT(*) FROM FormEditor WHERE Form = 'frmStroje'"_s).toInt(),
              0);
    db().exec(
        u"UPDATE FormEditor SET OwnCaption = ? WHERE Form = 'frmStroje' AND Name = 'TabSheet1'"_s,
        {u"Karta"_s});
    r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_EQ(tabs(*r).tabText(tabIndex(*r, u"TabSheet1"_s)), u"Karta"_s);
}

// The list's "Form Editor" entry opens the main window's editor on the
// register; it is there only while the screen's overrides are switched on.
TEST_P(MachineRegisterTest, TheListsFormEditorEntryOpensTheEditorOnTheRegister)
{
    // The result is null when the list or its entry is missing. The test asks whether the entry
    // exists at all, not whether it is enabled.
    const auto entry = [](machines::TfrmStroje &r) {
        auto *grid = r.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
        return grid ? grid->findChild<QAction *>(u"FormEditor1"_s) : nullptr;
    };
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_FALSE(entry(*r)) << "overrides off";
    // The first window was built while the overrides were off, so it is freed and the next opening
    // builds one that can have the entry.
    window->windowHost().closeRegisters();

    db().exec(u"UPDATE Param SET FormEditor = ?, feStroje = ?"_s, {true, true});
    r = openRegister();
    ASSERT_TRUE(r);
    QAction *action = entry(*r);
    ASSERT_TRUE(action);
    action->trigger();
    // The editor is searched for below the main window, not below the register, because it belongs
    // to the main window.
    auto *editor = window->findChild<ui::forms::TfrmFormCaption *>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->EditedForm(), r);
    EXPECT_EQ(window->shell().formEditor.EditedFormName(), u"frmStroje"_s);
    editor->close();
}

TEST_P(MachineRegisterTest, TitleClicksSortByTheMachineListsTable)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    auto *grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
    ASSERT_TRUE(grid);
    // The name of the current index is available on the table dataset but not on its base class.
    // The cast is unchecked and relies on fftStroje being a table dataset.
    auto &table = static_cast<core::data::TableDataset &>(machines());
    Q_EMIT grid->titleClicked(grid->columns().indexOfField(u"EvidCislo"_s));
    // The second click on the same title turns the order round, from ascending to descending.
    Q_EMIT grid->titleClicked(grid->columns().indexOfField(u"EvidCislo"_s));
    EXPECT_EQ(table.indexName(), u"byEvidCisloDes"_s);
    machines().first();
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"N1"_s) << "descending";
    // A title clicked for the first time starts ascending; the descending order of the previous
    // column is not carried over.
    Q_EMIT grid->titleClicked(grid->columns().indexOfField(u"NaklStredisko"_s));
    EXPECT_EQ(table.indexName(), u"byNaklStredAsc"_s);
    Q_EMIT grid->titleClicked(grid->columns().indexOfField(u"JineEvidCislo"_s));
    EXPECT_EQ(table.indexName(), u"byJineEvidCislo"_s);
}

TEST_P(MachineRegisterTest, FindGoesOnFromTheMachineFoundUntilNothingMoreAndKeepsToTheList)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    // One input is used for each round of the search. The first R finds Fréza (M2), the second
    // goes on to Vrták (N1), and the third finds nothing more and brings the message. With fewer
    // inputs queued the search could not reach its end.
    for (int i = 0; i < 3; ++i)
        prompt.queueInput(u"R"_s); // in Fréza and Vrták, any case
    r->findInList();
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"N1"_s);
    EXPECT_EQ(prompt.lastText(), u"Hledaný text \"R\" nebyl nalezen."_s);

    r->filter()->applyText(u"JeNastroj = false"_s);
    // A separate searcher is set on the same dataset, so it sees the list's filter and moves the
    // list's cursor.
    machines::MachineFind find(machines(), clock, prompt);
    EXPECT_TRUE(find.find(u"r"_s, true));
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M2"_s);
    // This call goes on from M2. In the unfiltered list N1 would be the next hit; a search that
    // fails leaves the cursor where it was.
    EXPECT_FALSE(find.find(u"r"_s, false)) << "the tool N1 is outside the list's filter";
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M2"_s);
    EXPECT_TRUE(find.find(u"20"_s, true)) << "the cost centre is searched";
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M2"_s);
    // The text has to be looked for as it stands. Taken as part of a condition it would be true
    // for both machines in the list, and the search would report a hit.
    EXPECT_FALSE(find.find(u"x' OR '1'='1"_s, true));
}

TEST_P(MachineRegisterTest, TheListComesBackAsTheUserLeftItAndColoursNumbersByState)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    auto *grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
    ASSERT_TRUE(grid);
    core::data::DatasetModel &model = *grid->datasetModel();
    // The model has one column per field of the dataset, in the same order, so the index of the
    // field can be used as the model column.
    const int number = machines().field(u"EvidCislo"_s).index();
    const QList<QVariant> colours{model.data(model.index(0, number), Qt::ForegroundRole),
                                  model.data(model.index(1, number), Qt::ForegroundRole),
                                  model.data(model.index(2, number), Qt::ForegroundRole)};
    // A machine without flags gives no colour at all, which leaves the view to use its normal text
    // colour.
    EXPECT_FALSE(colours[0].isValid()) << "M1";
    EXPECT_EQ(colours[1].value<QColor>(), machines::MachineHeader::listWarning) << "M2";
    EXPECT_EQ(colours[2].value<QColor>(), machines::MachineHeader::stop) << "N1: stop wins";

    for (int i = 0; i < grid->columns().count(); ++i)
        if (grid->columns()[i].fieldName == u"Zkratka"_s)
            grid->columns()[i].visible = false;
    // The layout change is applied to the grid and the tree page is chosen, and then the window is
    // closed, so both settings have to be stored with it.
    grid->applyLayout();
    r->PageControl7()->setCurrentIndex(1);
    r->close();
    window->windowHost().closeRegisters(); // the program's end frees it

    r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PageControl7()->currentIndex(), 1) << "on the tree as left";
    // The earlier grid went away with its window, so the pointer has to be set to the grid of the
    // new one before anything reads it.
    grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
    const auto abbreviationShown = [&grid] {
        const int at = grid->columns().indexOfField(u"Zkratka"_s);
        return at >= 0 && grid->columns()[at].visible;
    };
    EXPECT_FALSE(abbreviationShown()) << "the user's layout while the tree is shown";
    // The layout is checked on both pages, because switching from the tree to the list must not
    // bring back the default columns.
    r->PageControl7()->setCurrentIndex(0);
    EXPECT_FALSE(abbreviationShown()) << "the user's layout of the list";
}

TEST_P(MachineRegisterTest, TheListShowsItsDefaultColumnsAndTheFilterBarOffersTheCodeLists)
{
    // B2 is stored before B1 so that the order B1, B2 in the filter box below proves sorting and
    // not the order of storing.
    insertRow(u"BodyOdstavky"_s, {{u"Kod"_s, u"B2"_s}, {u"Nazev"_s, u"Hala"_s}});
    insertRow(u"BodyOdstavky"_s, {{u"Kod"_s, u"B1"_s}, {u"Nazev"_s, u"Dvůr"_s}});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    auto *grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
    ASSERT_TRUE(grid);
    ui::grid::GridColumns &columns = grid->columns();
    QStringList shown;
    for (int i = 0; i < columns.count(); ++i)
        if (columns[i].visible)
            shown << columns[i].fieldName;
    // The order of the first twelve visible columns is part of the check, not just their presence.
    EXPECT_EQ(shown.mid(0, 12),
              QStringList({u"EvidCislo"_s, u"Nazev"_s, u"BodOdstavky"_s,
                           u"BodOdstavkyNazevLookUp"_s, u"NaklStredisko"_s,
                           u"NaklStredNazevLookup"_s, u"JineEvidCislo"_s, u"Zkratka"_s,
                           u"VyrCislo"_s, u"DatumInstalace"_s, u"DatumVyroby"_s, u"Cena"_s}));
    EXPECT_EQ(shown.last(), u"SestavaNastroju"_s);
    // For the remaining columns it is enough to be visible or not; these samples come from
    // different groups of fields.
    for (const QString &field : {u"Num05"_s, u"Date01"_s, u"Typ4NazevLookUp"_s, u"ParentID"_s})
        EXPECT_TRUE(shown.contains(field)) << field.toStdString();
    for (const QString &field : {u"Utvar"_s, u"PCUdrzba5"_s, u"PoslPCdg3"_s, u"JePravo"_s})
        EXPECT_FALSE(shown.contains(field)) << field.toStdString() << " until a layout shows it";

    const auto column = [&columns](const QString &field) -> ui::grid::GridColumn & {
        return columns[columns.indexOfField(field)];
    };
    // The source names the code list behind a column as table and field, and it is read from the
    // column's footer text. It is empty for a column that has no code list.
    const struct
    {
        QString field, title, source;
    } expected[] = {{u"BodOdstavky"_s, u"Bod odstávky"_s, u"BodyOdstavky/Kod"_s},
                    {u"NaklStredisko"_s, u"Nákl.středisko"_s, u"NaklStrediska/Kod"_s},
                    {u"Riziko"_s, u"Riziko"_s, u"Rizika/Kod"_s},
                    {u"Typ3"_s, u"Typ 3"_s, u"Typ3/Typ3"_s},
                    {u"Umisteni"_s, u"Umístění"_s, u"Umisteni/Kod"_s},
                    {u"Hmotnost"_s, u"Hmotnost Kg"_s, {}},
                    {u"ZodOsobaStrojCalc"_s, u"Zodp.osoba stroj"_s, {}},
                    {u"JePravo"_s, u"Výroba"_s, {}},
                    {u"SkupUdaju"_s, u"Skupina údajů"_s, {}}};
    for (const auto &e : expected) {
        SCOPED_TRACE(e.field.toStdString());
        EXPECT_EQ(column(e.field).title, e.title);
        EXPECT_EQ(column(e.field).footerText, e.source);
    }

    // Opens the filter box of the BodOdstavky column as the filter bar does. Its source
    // BodyOdstavky/Kod leads to the two codes stored above, preceded by an empty entry.
    const ui::grid::FilterBoxList offered =
        ui::grid::FilterBoxValues(grid->context().lookUp, {})
            .open(column(u"BodOdstavky"_s), machines(), grid->filterBar());
    EXPECT_EQ(offered.kind, ui::grid::FilterBoxList::Kind::DropDown);
    EXPECT_EQ(offered.items, QStringList({QString(), u"B1"_s, u"B2"_s}));
}

TEST_P(MachineRegisterTest, ADoubleClickOnTheCounterReadsTheListAgainAndSaysHowLong)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    auto *counter = r->findChild<QLabel *>(u"JvDBStatusLabel12"_s);
    ASSERT_TRUE(counter);
    // The row goes straight into the table after the list was read, so the open dataset does not
    // know it until it reads again.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M9"_s}, {u"Nazev"_s, u"Pila"_s}});
    // The event is built by hand and sent directly to the label, so the double click does not
    // depend on timing or on the position of the real mouse.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2),
                      counter->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(counter, &click);
    // The seconds differ from run to run, so the text is checked by its beginning and its end.
    EXPECT_TRUE(prompt.lastText().startsWith(u"fftStroje Refresh "_s))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().endsWith(u" s"_s));
    EXPECT_EQ(machines().recordCount(), 4) << "the machine stored meanwhile";
    EXPECT_TRUE(counter->text().endsWith(u"/ 4"_s)) << counter->text().toStdString();
}

TEST_P(MachineRegisterTest, QuickFiltersLightTheLampsAndTheCaptionShowsTheFilter)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    r->findChild<QAction *>(u"MenuItem3"_s)->trigger();
    EXPECT_EQ(machines().recordCount(), 1) << "pouze NÁSTROJE";
    EXPECT_TRUE(r->findChild<QPushButton *>(u"btnFiltr"_s)->isChecked());
    EXPECT_EQ(r->TextFiltruStroju(), u"JeNastroj = true"_s);
    r->findChild<QAction *>(u"MenuItem4"_s)->trigger();
    EXPECT_EQ(machines().recordCount(), 2) << "pouze STROJE";
    // The text names cost centre 20, so M2 is the one machine that fits.
    r->ManazPrehledFiltr(u"NaklStredisko = '20'"_s);
    EXPECT_EQ(machines().recordCount(), 1) << "a filter from the management overview";
    // The machines-only filter is set again so that the text shown by the caption below is a known
    // one.
    r->findChild<QAction *>(u"MenuItem4"_s)->trigger();

    QLabel *caption = r->findChild<QLabel *>(u"LMDDockLabel1"_s);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2),
                      caption->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(caption, &click);
    EXPECT_EQ(prompt.lastText(), u"JeNastroj = false"_s);
}

// The hierarchy M1 > M2, N1 at the top; the tree shown from the list tab.
class MachineTreeTest : public MachineRegisterTest
{
protected:
    // Puts M2 below M1 after the base has stored the machines, while M1 and N1 stay without a
    // parent. The first tree therefore has two top nodes, and M1 is the one node with a child.
    void SetUp() override
    {
        MachineRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The key of M1 is looked up in the statement because the database assigns it; the tests
        // do not rely on fixed keys.
        db().exec(
            u"UPDATE Stroje SET ParentID = (SELECT ID FROM Stroje WHERE EvidCislo = 'M1') WHERE EvidCislo = 'M2'"_s);
    }

    // An unknown number gives 0, because a null result converts to 0.
    qint64 id(const QString &number)
    {
        return db().scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = ?"_s, {number}).toLongLong();
    }
    // The raw value is returned so that a test can tell a machine without a parent, which is null,
    // from one with a parent.
    QVariant parentOf(const QString &number)
    {
        return db().scalar(u"SELECT ParentID FROM Stroje WHERE EvidCislo = ?"_s, {number});
    }
    // Page 1 of the inner page control is the tree and page 0 the list; switching there is what
    // fills the tree and selects the list's machine in it.
    machines::TfrmStroje *openTree()
    {
        machines::TfrmStroje *r = openRegister();
        if (r)
            r->PageControl7()->setCurrentIndex(1);
        return r;
    }
    // Another user logs in, whose role may not move machines in the tree.
    machines::TfrmStroje *openTreeWithoutMoveRight()
    {
        // The windows opened for the first user are freed here, so the caller's earlier pointer to
        // the register is no longer valid and must be replaced by the result of this function.
        window->windowHost().closeRegisters();
        db().exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (2, 'PETR', 'Petr Novák', 3)"_s);
        db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (2)"_s);
        // The role may open the register, but it lacks PresunHier, the right to move machines in
        // the hierarchy.
        db().exec(u"INSERT INTO Rights (TYPUIS, mniStroje, PresunHier) VALUES (3, ?, ?)"_s,
                  {true, false});
        module<core::modules::TDM>().copyLoggedUser(2);
        window->login(2, 3);
        return openTree();
    }
    // Drops the machines onto target as the tree view does.
    bool drop(machines::TfrmStroje &r, const QStringList &numbers, const QString &target)
    {
        machines::MachineTreeModel &model = *r.treeModel();
        QModelIndexList dragged;
        for (const QString &number : numbers)
            dragged.append(model.indexOfId(id(number)));
        // mimeData hands a new object to its caller, so it is kept in a unique_ptr and freed on
        // each way out.
        std::unique_ptr<QMimeData> data(model.mimeData(dragged));
        const QModelIndex onto = model.indexOfId(id(target));
        // The model is asked first, as a view does while dragging. Row and column -1 mean a drop
        // on the target node itself and not between two of its children.
        if (!model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, onto))
            return false;
        model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, onto);
        // True says that the drop was allowed to start. Whether the machine was really moved has
        // to be read from ParentID, since a move can still be refused inside the drop.
        return true;
    }
};

TEST_P(MachineTreeTest, TheTreeShowsTheListsFilterAndFollowsTheListsMachine)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    r->filter()->applyText(u"JeNastroj = false"_s);
    // The cursor is put on M2 before the tree is shown, so the selection expected below cannot
    // come from the tree merely starting at its first node.
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M2"_s}));
    r->PageControl7()->setCurrentIndex(1);
    machines::MachineTreeModel &model = *r->treeModel();
    EXPECT_TRUE(r->tblStrojeHier().isActive());
    EXPECT_EQ(model.rowCount(), 1) << "M1 at the top, the tool N1 filtered out";
    const QModelIndex top = model.index(0, 0);
    EXPECT_EQ(model.numberAt(top), u"M1"_s);
    EXPECT_EQ(model.numberAt(model.index(0, 0, top)), u"M2"_s);
    EXPECT_EQ(model.numberAt(r->tree()->currentIndex()), u"M2"_s) << "the list's machine selected";

    // The link also works the other way: choosing a node moves the list's cursor.
    r->tree()->setCurrentIndex(top);
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M1"_s);
}

TEST_P(MachineTreeTest, DropsNeedTheRightAndNeverLandBelowTheMachineItself)
{
    machines::TfrmStroje *r = openTree();
    ASSERT_TRUE(r);
    // Moving M1 below M2 would close a circle, because M2 already lies below M1. The result of the
    // call is not used; the unchanged parents and the message to the user are what counts.
    drop(*r, {u"M1"_s}, u"M2"_s);
    EXPECT_EQ(parentOf(u"M2"_s).toLongLong(), id(u"M1"_s)) << "onto its own descendant: refused";
    EXPECT_TRUE(parentOf(u"M1"_s).isNull());
    EXPECT_FALSE(prompt.shown().isEmpty());

    EXPECT_TRUE(drop(*r, {u"N1"_s}, u"M2"_s));
    EXPECT_EQ(parentOf(u"N1"_s).toLongLong(), id(u"M2"_s));
    r->tree()->setCurrentIndex(r->treeModel()->indexOfId(id(u"M2"_s)));
    // The list's cursor is moved away from the tree's machine on purpose. Were moveToTopLevel to
    // take the list's machine, M1, then M2 would keep its parent and the next check would fail.
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M1"_s}));
    r->moveToTopLevel();
    EXPECT_TRUE(parentOf(u"M2"_s).isNull()) << "the tree's machine moves, not the list's";
    EXPECT_EQ(parentOf(u"N1"_s).toLongLong(), id(u"M2"_s)) << "its subtree goes with it";
    // The top now holds M1 and M2; N1 still hangs below M2 and does not count.
    EXPECT_EQ(r->treeModel()->rowCount(), 2);

    r = openTreeWithoutMoveRight();
    ASSERT_TRUE(r);
    EXPECT_FALSE(drop(*r, {u"N1"_s}, u"M1"_s)) << "without PresunHier nothing can be dropped";
    EXPECT_EQ(parentOf(u"N1"_s).toLongLong(), id(u"M2"_s));
}

TEST_P(MachineTreeTest, LocateHierSelectsAMachineAddedSinceTheTreeWasRead)
{
    machines::TfrmStroje *r = openTree();
    ASSERT_TRUE(r);
    // The tree has been read already, so the new machine has no node yet. LocateHier has to read
    // the tree again before it can select it.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Pila"_s}, {u"ParentID"_s, id(u"M1"_s)}});
    r->LocateHier(id(u"M3"_s));
    EXPECT_EQ(r->treeModel()->numberAt(r->tree()->currentIndex()), u"M3"_s);
    // The path is fetched while the window is open; the file itself is expected after closing,
    // when the layout is stored.
    const QString layout = r->treeLayoutFile();
    r->close();
    EXPECT_TRUE(QFile::exists(layout)) << layout.toStdString();
    EXPECT_TRUE(layout.endsWith(u"Gridy/MASTER/StrojeHier.grd"_s)) << layout.toStdString();
}

TEST_P(MachineTreeTest, ReadingTheTreeAgainTellsOnlyTheServiceLoginHowLongItTook)
{
    // Presses the refresh button of the tree's navigator. It returns false when the navigator or
    // the button is missing, so a test cannot pass because nothing was pressed.
    const auto reread = [](machines::TfrmStroje &r) {
        QWidget *buttons = r.findChild<QWidget *>(u"DBNavigator13Tree"_s);
        auto *button = buttons ? buttons->findChild<QToolButton *>(u"Refresh"_s) : nullptr;
        if (button)
            button->click();
        return button != nullptr;
    };
    machines::TfrmStroje *r = openTree();
    ASSERT_TRUE(r);
    // Earlier messages are removed so that the text checked below can come from this refresh
    // alone.
    prompt.clear();
    ASSERT_TRUE(reread(*r));
    EXPECT_TRUE(prompt.lastText().endsWith(u" s"_s)) << "MASTER sees the seconds";

    r = openTreeWithoutMoveRight();
    ASSERT_TRUE(r);
    prompt.clear();
    ASSERT_TRUE(reread(*r));
    EXPECT_TRUE(prompt.shown().isEmpty()) << "another user is not told";
}

TEST_P(MachineTreeTest, BezZapisuMarksTheTreesMachineOrEveryGroupWithTheMoveRight)
{
    machines::TfrmStroje *r = openTree();
    ASSERT_TRUE(r);
    // Reads the stored flag, so a mark that was shown in the menu but not saved does not count.
    const auto marked = [this](const QString &number) {
        return db()
            .scalar(u"SELECT JeBezZapisu FROM Stroje WHERE EvidCislo = ?"_s, {number})
            .toBool();
    };
    r->tree()->setCurrentIndex(r->treeModel()->indexOfId(id(u"N1"_s)));
    // The menu's state is worked out when it is about to be shown. The test calls that step
    // itself, and must call it again after each change before it looks at the entry.
    r->PopupMenuHierPopup();
    QAction *menu = r->findChild<QAction *>(u"BezZapisu"_s);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_FALSE(menu->isChecked());
    r->BezZapisuAktClick();
    EXPECT_TRUE(marked(u"N1"_s));
    r->PopupMenuHierPopup();
    EXPECT_TRUE(menu->isChecked());
    // The same action sets the mark and takes it away, depending on its present state.
    r->BezZapisuAktClick();
    EXPECT_FALSE(marked(u"N1"_s));

    // At this point M2 is the one machine with a parent, and the parent is M1, so M1 alone counts
    // as a group.
    r->markAllGroups(true);
    EXPECT_TRUE(marked(u"M1"_s)) << "the only machine with machines below it";
    EXPECT_FALSE(marked(u"M2"_s)) << "a leaf never";
    EXPECT_FALSE(marked(u"N1"_s));
    // Marking goes through the whole tree, yet the user must find the selection on N1, where it
    // was before.
    EXPECT_EQ(r->treeModel()->numberAt(r->tree()->currentIndex()), u"N1"_s) << "back on its node";
    r->markAllGroups(false);
    EXPECT_FALSE(marked(u"M1"_s));

    r = openTreeWithoutMoveRight();
    ASSERT_TRUE(r);
    r->PopupMenuHierPopup();
    EXPECT_FALSE(r->findChild<QAction *>(u"BezZapisu"_s)->isEnabled());
    // The disabled menu entry is not the only barrier: the method called directly must respect the
    // missing right too.
    r->markAllGroups(true);
    EXPECT_FALSE(marked(u"M1"_s)) << "without PresunHier nothing is marked";
}

TEST_P(MachineTreeTest, OnTheTreePageKeysMoveFromNodeToNodeAndRefreshReadsNewMachines)
{
    machines::TfrmStroje *r = openTree();
    ASSERT_TRUE(r);
    // Moving follows the nodes that can be seen. With all of them folded the step from M1 leads to
    // N1; with M1 unfolded M2 would come first.
    r->tree()->collapseAll();
    r->tree()->setCurrentIndex(r->treeModel()->indexOfId(id(u"M1"_s)));
    r->LMDButton43Click();
    EXPECT_EQ(r->treeModel()->numberAt(r->tree()->currentIndex()), u"N1"_s)
        << "the next node shown, M2 being folded under M1";
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"N1"_s) << "the list follows";
    r->LMDButton42Click();
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M1"_s);

    // The bar's navigator moves through the tree while the tree is shown.
    QWidget *treeButtons = r->findChild<QWidget *>(u"DBNavigator13Tree"_s);
    ASSERT_TRUE(treeButtons && treeButtons->isVisible());
    // Two navigators share the bar and one of them is shown at a time, the list's or the tree's.
    EXPECT_FALSE(r->findChild<QWidget *>(u"DBNavigator13"_s)->isVisible());
    treeButtons->findChild<QToolButton *>(u"Last"_s)->click();
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"N1"_s);
    treeButtons->findChild<QToolButton *>(u"First"_s)->click();
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M1"_s);

    // The row is stored behind the program's back, so the count can rise from 3 to 4 only if the
    // refresh reads the table again.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M9"_s}, {u"Nazev"_s, u"Nový"_s}});
    r->findChild<QAction *>(u"refresh1"_s)->trigger();
    EXPECT_EQ(machines().recordCount(), 4);
}

// The subtree of M1 (M1 > M2 > M3) against the machine N1 outside it, with
// one row of each of the ten detail tables for every machine.
class SubtreeViewTest : public MachineTreeTest
{
protected:
    // M3 goes below M2, which makes the chain three levels deep: a subtree that took in direct
    // children alone would miss it. Each of the four machines gets one row per detail table, so a
    // missing or a foreign row shows up as a wrong machine number.
    void SetUp() override
    {
        MachineTreeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Pila"_s}, {u"ParentID"_s, id(u"M2"_s)}});
        // The counter gives each machine its own day and its own report number and partner code, 1
        // to 4 in the order of the loop.
        int n = 0;
        for (const QString &m : {u"M1"_s, u"M2"_s, u"M3"_s, u"N1"_s}) {
            ++n;
            const QString part = u"L"_s + m;
            insertRow(
                u"StrojeProf"_s,
                {{u"EvidCislostroje"_s, m}, {u"IDstupneU"_s, u"OPR"_s}, {u"RidU"_s, u"KAL"_s}});
            insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, m}, {u"PorHlas"_s, n}});
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, m},
                       {u"NazevStroje"_s, m},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"ProfPC"_s, 1},
                       {u"Datum"_s, QDate(2025, 1, n)}});
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, m},
                       {u"Nazev"_s, m},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"PC"_s, 1},
                       {u"Datum"_s, QDate(2025, 2, n)},
                       {u"JeVynech"_s, false}});
            insertRow(u"StrDispCas"_s,
                      {{u"EvidCisStroje"_s, m},
                       {u"VyrDat"_s, QDate(2025, 1, n)},
                       {u"DispCas"_s, QTime(8, 0)}});
            insertRow(u"StrSledPro"_s,
                      {{u"EvidCisStroje"_s, m},
                       {u"VyrDat"_s, QDate(2025, 1, n)},
                       {u"CasProstOd"_s, QTime(8, 0)},
                       {u"CasProstDo"_s, QTime(9, 0)},
                       {u"TypProstoje"_s, u"P"_s}});
            insertRow(u"Dokumenty"_s,
                      {{u"EvidCisloStroje"_s, m}, {u"FileName"_s, QString(m + u".pdf"_s)}});
            insertRow(u"StrojePartneri"_s, {{u"EvidCisloStroje"_s, m}, {u"Kod"_s, n}});
            insertRow(
                u"Soucasti"_s,
                {{u"EvidCisloStroje"_s, m}, {u"EvidCislo"_s, part}, {u"Nazev"_s, u"Ložisko"_s}});
            insertRow(u"UdrzbyMat"_s,
                      {{u"IDstroje"_s, m},
                       {u"IDprof"_s, u"OPR"_s},
                       {u"ProfPC"_s, 1},
                       {u"KodMat"_s, part}});
        }
    }

    // Pairs a dataset with the field that holds the machine number, because the tables spell that
    // field in different ways. The pointer is borrowed: nine of the datasets belong to the data
    // modules and the last to the register, so that one is lost when the register is freed.
    struct Detail
    {
        core::data::Dataset *rows;
        QString machineField;
    };
    // The order is used by the tests: entry 8 is fftSoucasti, and the last entry is the dataset
    // whose table is dropped in the test of the failed start.
    std::vector<Detail> details(machines::TfrmStroje &r)
    {
        auto &dm = module<core::modules::TDM>();
        auto &dm2 = module<core::modules::TDM2>();
        auto &diag = module<core::modules::TDMdiag>();
        return {{&dm2.fftStrojeProf, u"EvidCislostroje"_s},
                {&diag.fftHlaseni, u"EvidCislo"_s},
                {&dm.fftUdrzby, u"EvidCisloStroje"_s},
                {&dm.fftPlanDetail, u"EvidCisloStroje"_s},
                {&diag.fftStrDispCas, u"EvidCisStroje"_s},
                {&diag.fftStrSledPro, u"EvidCisStroje"_s},
                {&dm.fftDokumenty, u"EvidCisloStroje"_s},
                {&dm2.fftStrojePartneri, u"EvidCisloStroje"_s},
                {&dm.fftSoucasti, u"EvidCisloStroje"_s},
                {&r.tblUdrzbyMatAll(), u"IDstroje"_s}};
    }
    // The machines whose rows a dataset shows, sorted.
    static QStringList shown(const Detail &d)
    {
        // Details are opened when needed, so a dataset whose tab was never visited can be compared
        // too. The loop walks the dataset itself and leaves its cursor behind the last row.
        if (!d.rows->isActive())
            d.rows->open();
        QStringList numbers;
        for (d.rows->first(); !d.rows->eof(); d.rows->next())
            numbers.append(d.rows->field(d.machineField).asString());
        // The rows come in the order of the current index, which differs between the views, so
        // they are sorted. Duplicates are kept: a row shown twice makes the comparison fail.
        numbers.sort();
        return numbers;
    }
    // The tree open on M1 and its subtree shown from the tree's menu.
    machines::TfrmStroje *openSubtree()
    {
        // The result tells that the register is open, not that the subtree is shown; a start that
        // failed returns the window as well. Callers therefore ask showsSubtree.
        machines::TfrmStroje *r = openTree();
        if (!r)
            return r;
        r->tree()->setCurrentIndex(r->treeModel()->indexOfId(id(u"M1"_s)));
        r->PopupMenuHierPopup();
        QAction *item = r->findChild<QAction *>(u"Detailyuzlu"_s);
        EXPECT_TRUE(item && item->isVisible());
        item->trigger();
        return r;
    }
    QString header(machines::TfrmStroje &r)
    {
        return r.findChild<QLabel *>(u"LMDDockLabel1"_s)->text();
    }
};

TEST_P(SubtreeViewTest, EveryDetailShowsExactlyTheMembersRowsUntilAMachineOutsideIsChosen)
{
    machines::TfrmStroje *r = openSubtree();
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->showsSubtree());
    const QStringList members{u"M1"_s, u"M2"_s, u"M3"_s};
    for (const Detail &d : details(*r))
        EXPECT_EQ(shown(d), members) << d.rows->objectName().toStdString();
    // The header counts the three machines of the subtree and the two nodes with machines below
    // them, M1 and M2. For M2 further down it is two machines, M2 and M3, and one node.
    EXPECT_EQ(header(*r), u" M1 - Lis [strojů 3 / uzlů 2]"_s);
    EXPECT_FALSE(tabs(*r).isTabVisible(tabIndex(*r, u"TabSheet16"_s))) << "Diag. hidden";
    EXPECT_FALSE(r->findChild<QAction *>(u"Penstdo1leveluhierarchie1"_s)->isVisible());

    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M3"_s}));
    EXPECT_TRUE(r->showsSubtree()) << "a member keeps the view";
    // Given the number of a member, the call leaves the view as it is; it ends the view for a
    // machine outside.
    r->DetailyUzluZrus(u"M2"_s);
    EXPECT_TRUE(r->showsSubtree());

    // The register is moved off the list so that the jump back to it can be seen when the view
    // ends.
    tabs(*r).setCurrentIndex(tabIndex(*r, u"TabSheet2"_s));
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"N1"_s}));
    EXPECT_FALSE(r->showsSubtree()) << "a machine outside ends it";
    EXPECT_EQ(tabs(*r).currentWidget()->objectName(), u"TabSheet15"_s) << "on the list";
    EXPECT_EQ(header(*r), u"Karta nástroje"_s);
    EXPECT_TRUE(tabs(*r).isTabVisible(tabIndex(*r, u"TabSheet16"_s)));
    // With the view over, each detail is tied to the current machine again, which is N1.
    for (const Detail &d : details(*r))
        EXPECT_EQ(shown(d), QStringList{u"N1"_s}) << d.rows->objectName().toStdString();

    r->tree()->setCurrentIndex(r->treeModel()->indexOfId(id(u"M2"_s)));
    r->PopupMenuHierPopup();
    r->findChild<QAction *>(u"Detailyuzlu"_s)->trigger();
    EXPECT_EQ(header(*r), u" M2 - Fréza [strojů 2 / uzlů 1]"_s);
    r->PopupMenuHierPopup();
    QAction *off = r->findChild<QAction *>(u"Detailyuzludeaktivace"_s);
    ASSERT_TRUE(off->isVisible());
    EXPECT_EQ(off->text(), u"DETAILY UZLU [M2] - deaktivace"_s);
    off->trigger();
    EXPECT_FALSE(r->showsSubtree()) << "ZRUS always ends it";
    // Ending the view narrows the parts to M2 alone, although M3 belonged to the subtree that was
    // shown.
    EXPECT_EQ(shown(details(*r)[8]), QStringList{u"M2"_s}) << "back on the current machine";
}

// What works on one machine's rows only is not offered for a subtree, and
// comes back when the view ends.
TEST_P(SubtreeViewTest, TheSingleMachineToolsOfMtbfAndPartsAreHiddenWhileASubtreeShows)
{
    machines::TfrmStroje *r = openSubtree();
    ASSERT_TRUE(r && r->showsSubtree());
    // The page is brought to the front before the question, because a button on a page in the
    // background is never visible and the test would pass for the wrong reason.
    const auto visible = [r](const QString &page, const QString &button) {
        r->showTab(page);
        auto *widget = r->page(page)->findChild<QPushButton *>(button);
        EXPECT_TRUE(widget) << button.toStdString();
        return widget && widget->isVisible();
    };
    EXPECT_FALSE(visible(u"TabSheet11"_s, u"LMDButton38"_s)) << "Zapsané údržby s prostojem";
    EXPECT_FALSE(visible(u"TabSheet2"_s, u"LMDButton49"_s)) << "Kopie dílů do jiného stroje";
    EXPECT_FALSE(visible(u"TabSheet2"_s, u"btnAdd"_s));
    // This value stands in the place of a machine number and ends the view whichever machine is
    // current.
    r->DetailyUzluZrus(machines::SubtreeView::endAlways);
    EXPECT_TRUE(visible(u"TabSheet11"_s, u"LMDButton38"_s));
    EXPECT_TRUE(visible(u"TabSheet2"_s, u"LMDButton49"_s));
    EXPECT_TRUE(visible(u"TabSheet2"_s, u"btnAdd"_s));
}

TEST_P(SubtreeViewTest, ALeafOffersNoNodeDetailsAndADowntimeRowTakesTheSubtreesMachine)
{
    machines::TfrmStroje *r = openTree();
    ASSERT_TRUE(r);
    r->tree()->setCurrentIndex(r->treeModel()->indexOfId(id(u"M3"_s)));
    r->PopupMenuHierPopup();
    EXPECT_FALSE(r->findChild<QAction *>(u"Detailyuzlu"_s)->isVisible()) << "a leaf";

    // The downtime rules know the register only through this interface, so the pointer is compared
    // with the window to show that it has announced itself as their view.
    const core::modules::tdmdiag::MachineRegisterView *view =
        module<core::modules::TDMdiag>().machineRegisterView();
    ASSERT_EQ(view, r) << "the register is the downtime rules' view";
    r = openSubtree();
    ASSERT_TRUE(view->showsSubtree());
    // M2 is a member, so the view of M1 goes on while the current machine differs from the root.
    // The new row has to take M2, not M1.
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M2"_s}));
    core::data::Dataset &stops = module<core::modules::TDMdiag>().fftStrSledPro;
    if (!stops.isActive())
        stops.open();
    // Normally the link to the current machine fills in the number of a new row. For a subtree
    // that link is taken off, so the rules have to fill it in from the view.
    stops.append();
    EXPECT_EQ(stops.field(u"EvidCisStroje"_s).asString(), u"M2"_s)
        << "without the machine link the row still gets the machine shown";
    stops.cancel();
}

TEST_P(SubtreeViewTest, AFailedStartPutsEveryDatasetAndTheHeaderBackAndShowsTheError)
{
    machines::TfrmStroje *r = openTree();
    ASSERT_TRUE(r);
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M1"_s}));
    const std::vector<Detail> all = details(*r);
    // Reading the details once opens them all, so that the failed start has ten open datasets
    // whose state it must put back.
    for (const Detail &d : all)
        shown(d);
    // Because the failure comes at the end, the other datasets have already been switched, which
    // is the hardest case for restoring them.
    db().exec(u"DROP TABLE UdrzbyMat"_s); // the last dataset switched fails
    r = openSubtree();
    EXPECT_FALSE(r->showsSubtree());
    EXPECT_TRUE(prompt.lastText().startsWith(u"Error!"_s)) << prompt.lastText().toStdString();
    EXPECT_EQ(header(*r), u"Karta stroje"_s);
    EXPECT_TRUE(tabs(*r).isTabVisible(tabIndex(*r, u"TabSheet16"_s)));
    // The bound leaves out the last entry: its table is gone, so it cannot be read again.
    for (size_t i = 0; i + 1 < all.size(); ++i)
        EXPECT_EQ(shown(all[i]), QStringList{u"M1"_s}) << all[i].rows->objectName().toStdString();
    // Rows alone would not show a wrong index, so the index that links the parts to their machine
    // is checked by name.
    EXPECT_EQ(module<core::modules::TDM>().fftSoucasti.indexName(), u"byEvidCisloStroje"_s);
}

} // namespace

// Each fixture needs its own line. A derived fixture does not repeat its base's tests, and a
// parameterised suite without an instantiation runs none of its own.
VELMARIS_INSTANTIATE_BACKENDS(MachineRegisterTest);
VELMARIS_INSTANTIATE_BACKENDS(MachineTreeTest);
VELMARIS_INSTANTIATE_BACKENDS(SubtreeViewTest);
