/*
 * Tests the performed-maintenance list on a machine's card through its menus and buttons, and
 * checks the cost-hiding rule on its own. The fixture writes a few maintenance records straight
 * into the database; a test adds its special rows, opens the tab and triggers items or clicks
 * buttons. Results are read from the two datasets the tab works on, from its widgets, from the
 * parts table or from the printed PDF. Because tab and test share those datasets, moving or
 * filtering one in a test changes what the tab shows. Rows and rights the tab should start with
 * must be written before it is opened.
 */
#include "CardHistoryFixture.h"
#include "PdfText.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "machines/MachineTreeModel.h"
#include "core/login/CostHiding.h"
#include "machines/history/CostTotals.h"
#include "machines/history/ListCondition.h"
#include "machines/history/RecordMaterialToParts.h"
#include "maintenance/forms/PerformedTab.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "reporting/reports/ParamTisk.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridPopupMenu.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;
using Item = maintenance::performed::QuickPeriods::Item;

namespace {

// The first right hides costs whatever the installation is. The second counts only where the
// installation is in the given list, compared without regard to case or surrounding spaces: " ewo1
// " matches EWO1, while OTHER and an empty name do not.
TEST(PerformedCostHiding, TheEwoRightHidesCostsOnlyInTheNamedInstallations)
{
    const struct
    {
        bool hideRight;
        bool ewoRight;
        QString installation;
        bool hidden;
    } cases[] = {
        {true, false, u""_s, true},       {false, false, u"EWO1"_s, false},
        {false, true, u"EWO1"_s, true},   {false, true, u" ewo1 "_s, true},
        {false, true, u"OTHER"_s, false}, {false, true, u""_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.installation.toStdString() + (c.hideRight ? " hide" : "")
                     + (c.ewoRight ? " ewo" : ""));
        EXPECT_EQ(
            core::login::CostHiding(c.hideRight, c.ewoRight, c.installation, {u"EWO1"_s, u"EWO2"_s})
                .hidden(),
            c.hidden);
    }
}

// Gives the tab tests two machines with records whose sums tell which rows were counted, plus
// helpers to add rows and read back what the tab lists, totals and copies.
class PerformedTabTest : public historytest::CardHistoryTest
{
protected:
    void SetUp() override
    {
        CardHistoryTest::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, so it has to be asked
        // for here before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Only A and B are in the material catalogue. Other codes used by the tests have no name
        // there.
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"A"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"B"_s}, {u"NazevMat"_s, u"Řemen"_s}});
        // M/1: two December records, one January repair; M2: one of its own.
        record(u"M/1"_s, u"R1"_s, 1, QDate(2024, 12, 1), u"Preventivní"_s, 100);
        // The costs 100, 20, 3 and 4000 fill separate decimal digits, so a sum shows which records
        // are in it: 123 is all of M/1, 120 its December, 3 its repair, and anything from 4000 up
        // includes M2.
        record(u"M/1"_s, u"R1"_s, 2, QDate(2024, 12, 31), u"Preventivní"_s, 20);
        record(u"M/1"_s, u"OPR"_s, 1, QDate(2025, 1, 2), u"Oprava"_s, 3);
        record(u"M2"_s, u"R1"_s, 1, QDate(2024, 12, 10), u"Oprava"_s, 4000);
    }

    // Adds one record at midnight of the day. Material cost and duration are the same for every
    // record, so their sums depend only on how many records are counted.
    void record(const QString &machine, const QString &kind, int number, QDate day,
                const QString &type, qint64 internalCost)
    {
        // Both cost columns are written in ten-thousandths: an internalCost of 100 goes in as
        // 1000000 and is read back as 100.0, and the fixed 10000 is a material cost of 1.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, u"Stroj"_s},
                   {u"DruhUdrzby"_s, kind},
                   {u"ProfPC"_s, number},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"TypUdr"_s, type},
                   {u"IntNaklady"_s, internalCost * 10000},
                   {u"MatNaklady"_s, 10000},
                   {u"Trvani"_s, 1.5}});
    }
    // Machine, kind and number together tie the material to its record, as the number alone
    // repeats between kinds and machines. The request number tells apart two rows of the same
    // material in one record.
    void material(const QString &machine, const QString &kind, int number, const QString &code,
                  int request = 0)
    {
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, number},
                   {u"KodMat"_s, code},
                   {u"CisZadanky"_s, request}});
    }

    // Returns null when the card does not open on the page, so callers assert the result before
    // using it.
    machines::PerformedTab *open()
    {
        if (!openOn(u"TabSheet4"_s))
            return nullptr;
        return card->findChild<machines::PerformedTab *>();
    }
    // This is the dataset the tab itself lists, so its current record is also the one the tab's
    // buttons and menu items act on.
    core::data::TableDataset &records() { return module<core::modules::TDM>().fftUdrzby; }
    core::data::QueryDataset &totals() { return module<core::modules::TDM>().ffqNaklady; }
    double total(const QString &field) { return totals()[field].asFloat(); }
    // Walks the list in its own order under the filter in force and drops the time of day. The
    // walk leaves the cursor at the end, so a test that needs a certain record must locate it
    // afterwards.
    QStringList listedDays()
    {
        QStringList days;
        for (records().first(); !records().eof(); records().next())
            days << records()[u"Datum"_s].asDate().toString(Qt::ISODate);
        return days;
    }
    // Reads the table directly rather than a dataset, giving each part as code:name. An empty name
    // leaves the colon at the end, as in "a:".
    QStringList parts(const QString &machine)
    {
        QStringList codes;
        QSqlQuery rows = db().exec(
            u"SELECT EvidCislo, Nazev FROM Soucasti WHERE EvidCisloStroje = ? ORDER BY EvidCislo"_s,
            {machine});
        while (rows.next())
            codes << rows.value(0).toString() + u':' + rows.value(1).toString();
        // The order of "a" and "B" in SQL depends on the database's collation, so the list is
        // sorted again here to give the same result on every backend.
        codes.sort(Qt::CaseInsensitive);
        return codes;
    }
    // Gives null for an unknown name, and the callers use the result without checking it.
    QAction *menuItem(machines::PerformedTab &tab, const QString &name)
    {
        return tab.findChild<QAction *>(name);
    }
};

// The expected periods rest on a current date in January 2025, so the previous month also crosses
// the year: it must be 12/2024.
TEST_P(PerformedTabTest, PeriodsInJanuaryNameAndListDecemberAndTheTotalsSumWhatIsListed)
{
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    EXPECT_EQ(listedDays(), (QStringList{u"2024-12-01"_s, u"2024-12-31"_s, u"2025-01-02"_s}));
    // The footers sum the machine's records.
    QApplication::processEvents();
    // Finds the column by field name, so the check does not depend on the order of the columns.
    const auto footer = [tab](const QString &field) {
        ui::forms::DatasetGrid &grid = *tab->SMDBGrid2();
        return grid.columns()[grid.columns().indexOfField(field)].footerValue.toDouble();
    };
    EXPECT_DOUBLE_EQ(footer(u"IntNaklady"_s), 123.0);
    // Internal costs of 123 plus a material cost of 1 for each of the three records.
    EXPECT_DOUBLE_EQ(footer(u"CelkNakladyCalc"_s), 126.0);
    EXPECT_DOUBLE_EQ(footer(u"Trvani"_s), 4.5);

    // Without a filter the totals sum the machine's records, not M2's.
    tab->LEDButton2Click();
    ASSERT_TRUE(totals().isActive());
    EXPECT_EQ(int(total(u"Pocet"_s)), 3);
    EXPECT_DOUBLE_EQ(total(u"IntNaklady"_s), 123.0);
    EXPECT_DOUBLE_EQ(total(u"CelkemNaklady"_s), 126.0);
    // Each total has a label named "value" and is told apart by its "field" property. A missing
    // label gives an empty string, so the check below fails for a missing label as well as for an
    // empty one.
    const auto shownTotal = [tab] {
        for (QLabel *value : tab->findChildren<QLabel *>(u"value"_s))
            if (value->property("field").toString() == u"CelkemNaklady"_s)
                return value->text();
        return QString();
    };
    EXPECT_FALSE(shownTotal().isEmpty());
    // The Detail tab shows the same totals, its lamp lit.
    EXPECT_FALSE(card->findChild<QLabel *>(u"lblNaklady1"_s)->text().isEmpty());
    EXPECT_TRUE(card->findChild<QPushButton *>(u"LEDButton1"_s)->isChecked());

    // The month menu names December of the year before; the item lists it
    // and closes the totals.
    QMenu *months = menuItem(*tab, u"Mesic"_s)->menu();
    // The menu is not really shown here, so its signal is sent by hand to bring the month names up
    // to date.
    Q_EMIT months->aboutToShow();
    EXPECT_EQ(menuItem(*tab, u"MinMes"_s)->text(), u"12/2024"_s);
    EXPECT_EQ(menuItem(*tab, u"AktMes"_s)->text(), u"1/2025"_s);
    menuItem(*tab, u"MinMes"_s)->trigger();
    // Sums opened for the earlier list would no longer match the rows shown, so a new condition
    // closes them until the button is clicked again.
    EXPECT_FALSE(totals().isActive());
    EXPECT_FALSE(card->findChild<QPushButton *>(u"LEDButton1"_s)->isChecked());
    EXPECT_TRUE(tab->filterButtons()->lit());
    EXPECT_EQ(listedDays(), (QStringList{u"2024-12-01"_s, u"2024-12-31"_s}));
    // Pending events run before the footers are read, as above, so they can catch up with the
    // shorter list.
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(footer(u"IntNaklady"_s), 120.0);
    tab->LEDButton2Click();
    EXPECT_EQ(int(total(u"Pocet"_s)), 2);
    EXPECT_DOUBLE_EQ(total(u"IntNaklady"_s), 120.0);

    // "Opravy" sums by the list's own kind condition.
    menuItem(*tab, u"Opravy"_s)->trigger();
    // "Opravy" replaces the December period instead of narrowing it: M/1 has no repair in
    // December, yet the one of 2 January is counted, with its cost of 3.
    tab->LEDButton2Click();
    EXPECT_EQ(int(total(u"Pocet"_s)), 1);
    EXPECT_DOUBLE_EQ(total(u"IntNaklady"_s), 3.0);

    // The totals follow the machine under the same condition; M2's repair.
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M2"_s}));
    // No click is needed here: the open totals are read again when the machine changes.
    EXPECT_EQ(int(total(u"Pocet"_s)), 1);
    EXPECT_DOUBLE_EQ(total(u"IntNaklady"_s), 4000.0);

    // Dropping the filter closes them and gives the Detail tab's statement back.
    tab->filterButtons()->drop();
    EXPECT_FALSE(totals().isActive());
    // Opened directly and not by the button, so what runs is the statement that dropping the
    // filter left in place.
    totals().open();
    EXPECT_EQ(int(total(u"Pocet"_s)), 1) << "M2's records, unfiltered";
}

// The count beside the navigator keeps its total while the user moves and
// follows records read again after another workstation's change or deleted.
TEST_P(PerformedTabTest, TheCountFollowsRecordsReadAgainOrDeleted)
{
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    auto *label = tab->findChild<QLabel *>(u"JvDBStatusLabel2"_s);
    ASSERT_TRUE(label);
    // Only the total is checked here, as the label also holds the position of whichever record is
    // current after opening.
    EXPECT_TRUE(label->text().endsWith(u" / 3"_s)) << label->text().toStdString();
    records().first();
    EXPECT_EQ(label->text(), u"1 / 3"_s) << "moved to the first record";

    record(u"M/1"_s, u"R1"_s, 3, QDate(2025, 1, 10), u"Preventivní"_s, 5);
    // The row went into the table past the open dataset, so the count can learn of it only when
    // the records are read again.
    records().refresh();
    EXPECT_TRUE(label->text().endsWith(u" / 4"_s)) << "read again: " << label->text().toStdString();

    records().last();
    records().remove();
    EXPECT_TRUE(label->text().endsWith(u" / 3"_s)) << "deleted: " << label->text().toStdString();
}

TEST_P(PerformedTabTest, APeriodHoldsWholeDaysWhateverTimeARecordWasDoneAt)
{
    // Number 2 belongs to a single record, the one of 31 December. At 23:30 it would fall out of
    // the month if the period ended at midnight at the start of its last day.
    db().exec(u"UPDATE Udrzby SET Datum = ? WHERE ProfPC = 2"_s,
              {QDateTime(QDate(2024, 12, 31), QTime(23, 30))});
    // Moves the repair to the 3rd, the day "Dnes" stands for, which leaves the 2nd without a
    // record for "Vcera".
    db().exec(u"UPDATE Udrzby SET Datum = ? WHERE DruhUdrzby = 'OPR'"_s,
              {QDateTime(QDate(2025, 1, 3), QTime(10, 15))});
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    const struct
    {
        const char *item;
        QStringList days;
    } cases[] = {
        {"Dnes", {u"2025-01-03"_s}},
        {"Vcera", {}},
        {"MinMes", {u"2024-12-01"_s, u"2024-12-31"_s}},
        {"AktMes", {u"2025-01-03"_s}},
    };
    // All items are triggered on one open tab, so each must replace the period before it. If they
    // were combined, "MinMes" after "Dnes" would list nothing.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        menuItem(*tab, QString::fromLatin1(c.item))->trigger();
        EXPECT_EQ(listedDays(), c.days) << records().filterText().toStdString();
    }
}

TEST_P(PerformedTabTest, ATypedQuoteInTheFilterSumsItsRecordAndInjectsNothing)
{
    // The text is bound as a parameter and stored exactly as typed, with its single quotes.
    db().exec(u"UPDATE Udrzby SET Popis40 = ? WHERE ProfPC = 2"_s, {u"x' OR '1'='1"_s});
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    machines::history::ListCondition list(records(), {});
    // The doubled quotes keep the whole text one literal. If it broke out into the condition, the
    // OR would let in more records, and the count of 1 and cost of 20 below would not hold.
    list.apply(u"Popis40 = 'x'' OR ''1''=''1'"_s, {});
    EXPECT_EQ(listedDays(), (QStringList{u"2024-12-31"_s}));
    tab->LEDButton2Click();
    EXPECT_EQ(int(total(u"Pocet"_s)), 1);
    EXPECT_DOUBLE_EQ(total(u"IntNaklady"_s), 20.0);
    // A text the list cannot take leaves the condition as it was.
    EXPECT_ANY_THROW(list.apply(u"Popis40 = 'x"_s, {}));
    EXPECT_EQ(records().filterText(), u"Popis40 = 'x'' OR ''1''=''1'"_s);
    EXPECT_EQ(listedDays(), (QStringList{u"2024-12-31"_s}));
    EXPECT_EQ(count(u"Udrzby"_s), 4);
}

TEST_P(PerformedTabTest, APeriodInTheSubtreeViewKeepsToTheSubtreesMachines)
{
    addMachineBelow(u"M3"_s, u"M/1"_s);
    // M3's cost of 7 makes the subtree's December 100 + 20 + 7 = 127, while M2's record would add
    // 4000.
    record(u"M3"_s, u"R1"_s, 1, QDate(2024, 12, 5), u"Preventivní"_s, 7);
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(showSubtree(u"M/1"_s, u"TabSheet4"_s));
    menuItem(*tab, u"MinMes"_s)->trigger();
    // M2's December record is not the subtree's.
    EXPECT_EQ(listedDays(), (QStringList{u"2024-12-01"_s, u"2024-12-05"_s, u"2024-12-31"_s}));
    tab->LEDButton2Click();
    EXPECT_EQ(int(total(u"Pocet"_s)), 3);
    EXPECT_DOUBLE_EQ(total(u"IntNaklady"_s), 127.0);
    // Dropping keeps the subtree.
    tab->filterButtons()->drop();
    // M/1's three records and the one of M3; M2's stays out even without a period.
    EXPECT_EQ(listedDays().size(), 4);
    // The subtree's parts are nobody's: the copy is not offered.
    EXPECT_FALSE(tab->findChild<QToolButton *>(u"btnPridatMat"_s)->isVisibleTo(tab));
}

TEST_P(PerformedTabTest, MaterialBecomesPartsOnceEachAndAllCopiesOnlyTheListedPeriod)
{
    // The part has the code of material A in lower case and an empty name, so the test would
    // notice both a second row and an overwritten name.
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"M/1"_s},
               {u"EvidCislo"_s, u"a"_s},
               {u"Nazev"_s, u""_s},
               {u"JeNeaktivni"_s, false}});
    material(u"M/1"_s, u"R1"_s, 2, u"A"_s);
    // Two requests for the same material in one record must still give a single part.
    material(u"M/1"_s, u"R1"_s, 2, u"B"_s, 1);
    material(u"M/1"_s, u"R1"_s, 2, u"B"_s, 2);
    material(u"M/1"_s, u"OPR"_s, 1, u"X"_s); // not in the catalogue, January
    material(u"M2"_s, u"R1"_s, 1, u"Y"_s);
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    // The record of 31 December: A is a part already (case aside), B is used twice.
    ASSERT_TRUE(records().locate(u"ProfPC"_s, {2}));
    // Answers are queued before the action that asks, one for each copy.
    prompt.queueAnswer(core::Prompt::Answer::Yes); // the service question
    menuItem(*tab, u"aktulnvta1"_s)->trigger();
    EXPECT_EQ(parts(u"M/1"_s), (QStringList{u"a:"_s, u"B:Řemen"_s}));
    // A copy ends on the parts page, which is why the test goes back to the records before each
    // further one.
    EXPECT_EQ(card->tabs()->currentWidget(), card->page(u"TabSheet2"_s));

    // "Všechny" over December copies nothing new; over everything X comes,
    // named by its code, as the catalogue lacks it.
    card->showTab(u"TabSheet4"_s);
    menuItem(*tab, u"MinMes"_s)->trigger();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    menuItem(*tab, u"ve1"_s)->trigger();
    // December holds only A and B, both parts by now, while X was used in January.
    EXPECT_EQ(parts(u"M/1"_s).size(), 2);
    card->showTab(u"TabSheet4"_s);
    tab->filterButtons()->drop();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    menuItem(*tab, u"ve1"_s)->trigger();
    EXPECT_EQ(parts(u"M/1"_s), (QStringList{u"a:"_s, u"B:Řemen"_s, u"X:X"_s}));
    EXPECT_TRUE(parts(u"M2"_s).isEmpty());

    // A refused service question copies nothing.
    db().exec(u"DELETE FROM Soucasti"_s);
    card->showTab(u"TabSheet4"_s);
    menuItem(*tab, u"ve1"_s)->trigger();
    EXPECT_TRUE(parts(u"M/1"_s).isEmpty());
}

TEST_P(PerformedTabTest, TheCopyIsOfferedToAdministratorsAndInOneInstallationToMaintainers)
{
    const struct
    {
        // An administrator needs nothing else. For others the right and the installation count
        // only together: either one alone offers nothing.
        bool administrator, right, installation, offered;
    } cases[] = {{true, false, false, true},
                 {false, true, false, false},
                 {false, true, true, true},
                 {false, false, true, false}};
    for (const auto &c : cases)
        EXPECT_EQ(machines::history::RecordMaterialToParts::offered(c.administrator, c.right,
                                                                    c.installation),
                  c.offered);
    // Through the menu: the administrator is offered both items.
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    // Called directly, as the menu is not opened here; the two items are enabled or disabled at
    // this point.
    tab->pmPridatMatPopup();
    EXPECT_TRUE(menuItem(*tab, u"aktulnvta1"_s)->isEnabled());
    EXPECT_TRUE(menuItem(*tab, u"ve1"_s)->isEnabled());
}

TEST_P(PerformedTabTest, AUserWhoMayNotSeeCostsSeesNoCostColumnTotalsOrArchive)
{
    // The right is changed before the tab opens, so the tab is built with costs already hidden.
    db().exec(u"UPDATE Rights SET SkrytNaklady = ? WHERE TYPUIS = 1"_s, {true});
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    ui::forms::DatasetGrid &grid = *tab->SMDBGrid2();
    // Collects the cost columns still visible, so a failing check names the fields that slipped
    // through.
    const auto shownCosts = [&grid] {
        QStringList shown;
        for (int at = 0; at < grid.columns().count(); ++at)
            if (grid.columns()[at].visible
                && maintenance::performed::costFields().contains(grid.columns()[at].fieldName))
                shown << grid.columns()[at].fieldName;
        return shown;
    };
    EXPECT_TRUE(shownCosts().isEmpty());
    // isVisibleTo asks whether the button would show if the tab did, so the result does not depend
    // on the window being on screen.
    EXPECT_FALSE(tab->findChild<QPushButton *>(u"LEDButton2"_s)->isVisibleTo(tab));
    EXPECT_FALSE(tab->findChild<QPushButton *>(u"btnArchiv"_s)->isVisibleTo(tab));
    EXPECT_FALSE(tab->findChild<QPushButton *>(u"LMDButton19"_s)->isVisibleTo(tab));
    // A stored layout that shows them is overruled when it is put back.
    const int internal = grid.columns().indexOfField(u"IntNaklady"_s);
    grid.columns()[internal].visible = true;
    grid.applyLayout();
    ASSERT_TRUE(grid.popupMenu() && grid.popupMenu()->restoreLayout);
    grid.popupMenu()->restoreLayout->trigger();
    EXPECT_TRUE(shownCosts().isEmpty());
}

TEST_P(PerformedTabTest, UdrzbyOpensTheRecordInTheRegisterAndALockedNoteTakesNoTyping)
{
    db().exec(u"UPDATE Udrzby SET Zamek = ? WHERE ProfPC = 2"_s, {true});
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(records().locate(u"ProfPC"_s, {2}));
    // The note's editor may be a rich or a plain text widget, whose lock is its read-only state.
    // For any other editor, being disabled counts as locked.
    const auto noteLocked = [tab] {
        auto *note = tab->findChild<ui::forms::FieldEditor *>(u"RxDBRichEdit"_s);
        if (auto *rich = qobject_cast<QTextEdit *>(note->editor()))
            return rich->isReadOnly();
        if (auto *plain = qobject_cast<QPlainTextEdit *>(note->editor()))
            return plain->isReadOnly();
        return !note->isEnabled();
    };
    EXPECT_TRUE(noteLocked());
    // The lock belongs to the record, so the same editor must accept typing again after the move.
    ASSERT_TRUE(records().locate(u"ProfPC"_s, {1}));
    EXPECT_FALSE(noteLocked());

    // The register's own filter hides the record: the register still shows it.
    core::data::TableDataset &all = module<core::modules::TDM>().fftUdrzbyAll;
    if (!all.isActive())
        all.open();
    // The filter keeps only number 2 while the list stands on number 1, so the register has to get
    // past its own filter to show the record.
    all.setFilterText(u"ProfPC = 2"_s);
    all.setFiltered(true);
    tab->findChild<QPushButton *>(u"LMDButton20"_s)->click();
    // Gets hold of the register's window to check that it is there and to close it. The dataset
    // below shows which record it stands on.
    QWidget *maintenance = window->windowHost().openRegister(u"TfrmUdrzby"_s);
    ASSERT_TRUE(maintenance);
    EXPECT_EQ(all[u"EvidCisloStroje"_s].asString(), u"M/1"_s);
    EXPECT_EQ(all[u"ProfPC"_s].asInt(), 1);
    maintenance->close();

    // Without the maintenance right: the warning, nothing opens.
    db().exec(u"UPDATE Rights SET mniUdrzba = ? WHERE TYPUIS = 1"_s, {false});
    prompt.clear();
    tab->SMDBGrid2DblClick();
    EXPECT_TRUE(prompt.lastText().startsWith(u"Nemáte přiděleno právo : Údržba"_s));
}

TEST_P(PerformedTabTest, ThePrintListsThePeriodTheDialogChoseAndLeavesTheListUnfiltered)
{
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    // How many records the list held each time it was read.
    QList<int> counts;
    // The print narrows the same dataset for a while and then puts it back, so its length is noted
    // at each reset; afterwards only the full list would be seen.
    QObject::connect(&records(), &core::data::Dataset::resetDone, tab,
                     [this, &counts] { counts << records().recordCount(); });
    // Set up before the click, because the modal dialog has to be filled in and confirmed while
    // the click is still running.
    whenModalShows([this](QWidget &modal) {
        auto *window = qobject_cast<reporting::TfrmParamTisk *>(&modal);
        ASSERT_TRUE(window);
        reporting::ParamTisk &dialog = prints->frmParamTisk();
        dialog.rgVyberObdobiChange(1);
        dialog.setDatumOD(QDateTime(QDate(2024, 12, 1), QTime(0, 0)));
        // The end is given as 23:59 so that the whole last day belongs to the period.
        dialog.setDatumDO(QDateTime(QDate(2024, 12, 31), QTime(23, 59)));
        window->button(u"btnSudrzby"_s)->click();
    });
    tab->findChild<QPushButton *>(u"LMDButton19"_s)->click();
    EXPECT_TRUE(counts.contains(2)) << "December's two records were printed";
    EXPECT_TRUE(QFileInfo(printFile).size() > 0);
    // The period chosen for the print must not stay on the list: all three records are back and
    // the filter lamp is off.
    EXPECT_EQ(listedDays().size(), 3);
    EXPECT_FALSE(tab->filterButtons()->lit());
}

// A node's history: its machines' records of the period with the sums and
// their count, a node without any prints its count 0.
TEST_P(PerformedTabTest, TheSubtreesPrintIsTheNodesHistoryWithItsCount)
{
    addMachineBelow(u"M3"_s, u"M/1"_s);
    record(u"M3"_s, u"R1"_s, 1, QDate(2024, 12, 5), u"Preventivní"_s, 7);
    machines::PerformedTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(showSubtree(u"M/1"_s, u"TabSheet4"_s));
    // Prints the node for one period and returns the text of the PDF. The dialog is handled within
    // the click, so the inner lambda can safely refer to the dates passed in.
    const auto print = [&](QDate from, QDate to) {
        // The old file goes first, so a print that writes nothing cannot be taken for the one
        // before it.
        QFile::remove(printFile);
        whenModalShows([&](QWidget &modal) {
            auto *window = qobject_cast<reporting::TfrmParamTisk *>(&modal);
            ASSERT_TRUE(window);
            reporting::ParamTisk &dialog = prints->frmParamTisk();
            dialog.rgVyberObdobiChange(1);
            dialog.setDatumOD(QDateTime(from, QTime(0, 0)));
            dialog.setDatumDO(QDateTime(to, QTime(23, 59)));
            window->button(u"btnSudrzby"_s)->click();
        });
        tab->findChild<QPushButton *>(u"LMDButton19"_s)->click();
        return reportingtest::PdfText(printFile).words();
    };
    QString text = print(QDate(2024, 12, 1), QDate(2024, 12, 31));
    EXPECT_TRUE(text.contains(u"Provedené údržby - uzel M/1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Evidenční číslo Datum Druh údržby Typ údržby"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"M3 05.12.24 R1 Preventivní"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"M2"_s)) << "another node's machine";
    // M/1's two December records and the one of M3.
    EXPECT_TRUE(text.contains(u"CELKEM ÚDRŽEB : 3"_s)) << text.toStdString();
    // No record falls in January 2023, yet the document is still printed.
    text = print(QDate(2023, 1, 1), QDate(2023, 1, 31));
    EXPECT_TRUE(text.contains(u"CELKEM ÚDRŽEB : 0"_s)) << text.toStdString();
}

// The TEST_P bodies run only through this line, once for each backend. The cost-hiding test needs
// no database and is a plain TEST outside it.
VELMARIS_INSTANTIATE_BACKENDS(PerformedTabTest);

} // namespace
