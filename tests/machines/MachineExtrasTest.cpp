/*
 * Opens the smaller screens around the machine register from the main menu, from the register's
 * commands and through the screen registry, and checks what they leave in the database. The checks
 * on a dialog sit in a callback that is handed over before the call that opens it, because a modal
 * screen returns control only after it closes; a dialog opened from another one gets its callback
 * inside the first. Tables are filled by the helpers of the fixture, and results are mostly read
 * back with SQL, so that an edit that was never posted is not taken for a stored one. A few tests
 * skip the screens and use the numbering, table design and overview classes directly.
 */
#include "ScreenFixture.h"

#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "machines/MachineNumbering.h"
#include "machines/extras/DocumentsOverview.h"
#include "machines/extras/NumberingFormula.h"
#include "machines/forms/MachineExtrasMenu.h"
#include "machines/forms/TfrmCisSkupStroj.h"
#include "machines/forms/TfrmDoc.h"
#include "machines/forms/TfrmExtUdaje.h"
#include "machines/forms/TfrmFiltExtStr.h"
#include "machines/forms/TfrmStrExCiUd.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/forms/TfrmVyberStroj.h"
#include "machines/forms/TfrmVzorecStroj.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

// The smaller screens around the machine register, opened as a user opens
// them: from their menu items, from the register's commands and through the
// registry.
class MachineExtrasTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Inserted only into an empty table, so that Param does not get a second row from here.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
    }

    void addMachine(const QString &number)
    {
        // The sum is wrapped in QString because with Qt's string builder switched on the + yields
        // a builder object, which does not fit the QVariant expected here.
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, number}, {u"Nazev"_s, QString(u"Stroj "_s + number)}});
    }
    // The window argument is the value's position in the warning window; the default 0 keeps it
    // out of that window.
    void addValue(const QString &machine, const QString &item, const QString &text, int window = 0)
    {
        insertRow(u"StrExUd"_s, {{u"EvidCisStroje"_s, machine},
                                 {u"KodUdaje"_s, item},
                                 {u"Format"_s, u"String40"_s},
                                 {u"hStr40"_s, text},
                                 {u"JePorDoOkna"_s, window}});
    }
    int addStoredFilter(const QString &list, const QString &text, bool caseInsensitive = false,
                        bool noPartialCompare = false)
    {
        insertRow(u"UISFiltr"_s, {{u"User"_s, 1},
                                  {u"File"_s, list},
                                  {u"Popis"_s, text},
                                  {u"Filter"_s, text},
                                  {u"CaseInsensitive"_s, caseInsensitive},
                                  {u"NoPartialCompare"_s, noPartialCompare}});
        // The new row's number is found as the highest Cis, which holds as long as the numbers
        // grow and nothing else is inserted in between.
        return db().scalar(u"SELECT MAX(Cis) FROM UISFiltr"_s).toInt();
    }
    // Reads the marks from the table itself, so a tick still being edited in a dataset does not
    // appear. The flag is bound as a parameter, which leaves its SQL spelling to the driver, and
    // the sorting lets the result be compared as a list.
    QStringList marked()
    {
        QStringList numbers;
        auto rows = db().select(u"SELECT EvidCislo FROM Stroje WHERE JeFiltr = ? ORDER BY EvidCislo"_s, {true});
        while (rows->next())
            numbers << rows->value(0).toString();
        return numbers;
    }
    // Uses EXPECT because the ASSERT macros return without a value and compile only in void
    // functions. A missing button is reported by its name and comes back as null.
    static QPushButton *button(QWidget &form, const QString &name)
    {
        auto *found = form.findChild<QPushButton *>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    // Runs a command of the machine register's "Další" menu.
    void runRegisterCommand(QWidget &machineRegister, const QString &name)
    {
        auto *action = machineRegister.findChild<QAction *>(name);
        ASSERT_TRUE(action) << name.toStdString();
        // trigger() does nothing on a disabled action, so a command that is switched off shows
        // itself only in the caller's checks.
        action->trigger();
    }
};

TEST_P(MachineExtrasTest, AnItemFormatOutsideTheSixWordsIsRefusedAndTheEditCancelled)
{
    openFromMenu(u"StrExCiUd1"_s, [&](QWidget &shown) {
        auto &list = static_cast<ui::forms::CodeListDialog &>(shown);
        auto &items = list.dataset();
        ui::forms::DatasetGrid &grid = *list.grid();
        // Typed into the format's cell as the user types it.
        const auto type = [&](const QString &format) {
            items.append();
            items.field(u"KodUdaje"_s) = u"TLAK"_s;
            // The row is that of the record just appended, so the value goes into the item being
            // inserted and not into a stored one.
            const QModelIndex cell =
                grid.model()->index(items.recNo(), grid.columnOf(u"Format"_s));
            grid.model()->setData(cell, format, Qt::EditRole);
        };
        type(u"Text"_s);
        EXPECT_EQ(prompt.lastText(), u"Vyberte z nabízených možností!"_s);
        // The refusal cancels the whole insert and not just the cell, which is why type() begins
        // with a new append() and sets the code again each time.
        EXPECT_FALSE(items.isEditing());
        type(u"Num"_s);
        items.post();
    });
    EXPECT_EQ(db().scalar(u"SELECT Format FROM StrExCiUd WHERE KodUdaje = 'TLAK'"_s).toString(), u"Num"_s);
}

TEST_P(MachineExtrasTest, F3CopiesTheCurrentItemAndF5TakesTheFocusedColumnFromTheRowAbove)
{
    insertRow(u"StrExCiUd"_s, {{u"KodUdaje"_s, u"TLAK"_s}, {u"NazevUdaje"_s, u"Tlak oleje"_s},
                               {u"Format"_s, u"Num"_s}, {u"MJ"_s, u"bar"_s}});
    openFromMenu(u"StrExCiUd1"_s, [&](QWidget &shown) {
        auto &list = static_cast<machines::TfrmStrExCiUd &>(shown);
        auto &items = list.dataset();
        items.first();
        list.copyKey(Qt::Key_F3);
        // The copy is left unposted in the Insert state, so that its code can still be changed;
        // posted as it is, it would repeat TLAK.
        ASSERT_EQ(items.state(), core::data::Dataset::State::Insert);
        EXPECT_EQ(items.field(u"MJ"_s).asString(), u"bar"_s);
        EXPECT_EQ(items.field(u"NazevUdaje"_s).asString(), u"Tlak oleje"_s);
        items.field(u"KodUdaje"_s) = u"TLAK2"_s;
        items.post();

        items.first();
        items.insert();
        items.field(u"KodUdaje"_s) = u"OTACKY"_s;
        ui::forms::DatasetGrid &grid = *list.grid();
        // F5 copies a single column, the one that has the focus, so the current cell must be
        // placed on MJ beforehand.
        grid.setCurrentIndex(grid.model()->index(items.recNo(), grid.columnOf(u"MJ"_s)));
        list.copyKey(Qt::Key_F5);
        ASSERT_EQ(items.state(), core::data::Dataset::State::Insert);
        EXPECT_EQ(items.field(u"KodUdaje"_s).asString(), u"OTACKY"_s) << "what was typed stays";
        // Both stored rows hold bar here, because the F3 copy took the unit over as well.
        EXPECT_EQ(items.field(u"MJ"_s).asString(), u"bar"_s);
        items.post();
    });
    // The original, its copy TLAK2 and the new OTACKY.
    EXPECT_EQ(count(u"StrExCiUd"_s), 3);
    EXPECT_EQ(db().scalar(u"SELECT MJ FROM StrExCiUd WHERE KodUdaje = 'OTACKY'"_s).toString(), u"bar"_s);
}

TEST_P(MachineExtrasTest, AReadOnlyUserNeitherAddsNorDeletesDocumentsAndOthersSeeNoMachineTab)
{
    db().exec(u"UPDATE Uis SET ReadOnly = ?, TypUIS = ?"_s, {true, 2});
    // The user's row was changed behind the program's back, so the logged user is copied again to
    // bring the new flags into force before the screen opens.
    module<core::modules::TDM>().copyLoggedUser(1);
    // Registered before the open() below, which does not return until the dialog has closed.
    whenModalShows([&](QWidget &shown) {
        auto &documents = static_cast<machines::TfrmDoc &>(shown);
        for (const QString &name : {u"btnPridat"_s, u"btnWeb"_s, u"btnVymazat"_s})
            EXPECT_FALSE(button(shown, name)->isEnabled()) << name.toStdString();
        EXPECT_TRUE(documents.machineDocuments().isReadOnly());
        EXPECT_FALSE(documents.pages()->isTabVisible(1)) << "the machines' documents are the administrators'";
    });
    // Nothing was confirmed in the dialog, so the registry reports false.
    EXPECT_FALSE(window->shell().screens.open(u"TfrmDoc"_s));
}

TEST_P(MachineExtrasTest, FillingTheMainGroupsTwiceAddsNothingTheSecondTimeAndSkipsItemsWithoutOne)
{
    insertRow(u"StrExCiUd"_s, {{u"KodUdaje"_s, u"TLAK"_s}, {u"Format"_s, u"Num"_s}, {u"SkupUdajuHl"_s, u"LISY"_s}});
    insertRow(u"StrExCiUd"_s, {{u"KodUdaje"_s, u"BARVA"_s}, {u"Format"_s, u"String40"_s}, {u"SkupUdajuHl"_s, u"LISY"_s}});
    insertRow(u"StrExCiUd"_s, {{u"KodUdaje"_s, u"VOLNY"_s}, {u"Format"_s, u"Memo"_s}});
    // TLAK is a member already, so the first run adds only BARVA and arrives at 2, and the second
    // finds nothing to add. VOLNY names no main group and must stay out in both runs.
    insertRow(u"StrExVybSkup"_s, {{u"SkupUdaju"_s, u"LISY"_s}, {u"KodUdaje"_s, u"TLAK"_s}});
    for (int run = 0; run < 2; ++run) {
        openFromMenu(u"StrExVybSkup1"_s, [&](QWidget &shown) {
            // The button asks in each run, so a fresh answer is queued inside the loop.
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            button(shown, u"btnNaplnit"_s)->click();
        });
        EXPECT_EQ(count(u"StrExVybSkup"_s), 2) << "run " << run;
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrExVybSkup WHERE KodUdaje = 'VOLNY'"_s).toInt(), 0);
    EXPECT_TRUE(prompt.texts().contains(u"Hotovo"_s));
}

TEST_P(MachineExtrasTest, TheWarningWindowShowsOnlyTheCurrentMachinesValuesWithAWindowPosition)
{
    addMachine(u"M1"_s);
    addMachine(u"M2"_s);
    // The positions run against both the codes and the order of insertion: B has 2 and C has 1, so
    // the expected C, B can only come from sorting by position. A has position 0 and is left out,
    // while D has a valid position but belongs to the other machine.
    addValue(u"M1"_s, u"A"_s, u"skrytá"_s, 0);
    addValue(u"M1"_s, u"B"_s, u"druhá"_s, 2);
    addValue(u"M1"_s, u"C"_s, u"první"_s, 1);
    addValue(u"M2"_s, u"D"_s, u"jiný stroj"_s, 1);
    openRegisterFromMenu(u"Kartastroje1"_s, [&](QWidget &shown) {
        auto &machines = module<core::modules::TDM>().fftStroje;
        ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"M1"_s}));
        // The header's "Další" and the list's popup both open the one window.
        const QList<QAction *> entries = shown.findChildren<QAction *>(u"Upozorovacexte1"_s);
        ASSERT_EQ(entries.size(), 2);
        entries.first()->trigger();
        // This window is not modal: trigger() returns while it stays open, and it is found as a
        // child of the register.
        auto *window = shown.findChild<machines::TfrmExtUdaje *>();
        ASSERT_TRUE(window) << "beside the register";
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QStringList items;
        for (window->values().first(); !window->values().eof(); window->values().next())
            items << window->values().field(u"KodUdaje"_s).asString();
        EXPECT_EQ(items, (QStringList{u"C"_s, u"B"_s}));
        ASSERT_TRUE(entries.last()->isEnabled());
        entries.last()->trigger();
        // The second command must not leave another window beside the first, so there is still
        // exactly one child of this type.
        EXPECT_EQ(shown.findChildren<machines::TfrmExtUdaje *>().size(), 1);
        window->close();
    });
}

TEST_P(MachineExtrasTest, ACombinationMarksExactlyTheMachinesWithAMatchingValueAndFiltersTheRegister)
{
    for (const QString &number : {u"M1"_s, u"M2"_s, u"M3"_s})
        addMachine(number);
    // M3 is marked in advance and matches none of the cases, so a run that only added marks
    // without clearing the old ones would be caught.
    db().exec(u"UPDATE Stroje SET JeFiltr = ? WHERE EvidCislo = 'M3'"_s, {true});
    // M1 matches with two different items and must still be listed once.
    addValue(u"M1"_s, u"BARVA"_s, u"Modrá"_s);
    addValue(u"M1"_s, u"VYROBCE"_s, u"modrá"_s);
    addValue(u"M2"_s, u"BARVA"_s, u"modrá"_s);
    addValue(u"M3"_s, u"BARVA"_s, u"Červená"_s);
    // marked is what the table holds in JeFiltr and listed is what the register shows. They differ
    // when the combination also names a filter on the machines themselves.
    struct Case
    {
        const char *name;
        QString extended;
        bool wholeValues;
        QString machines;
        QStringList marked;
        QStringList listed;
    };
    // In the first case mod* fits both Modrá and modrá, so M1 and M2 are marked. With whole values
    // the same text fits nothing. In the last case the values mark M1 and M2, the machine filter
    // allows M2 and M3, and only M2 satisfies both.
    const Case cases[] = {
        {"partial value, case ignored", u"hStr40 = 'mod*'"_s, false, {}, {u"M1"_s, u"M2"_s},
         {u"M1"_s, u"M2"_s}},
        {"whole values only", u"hStr40 = 'mod*'"_s, true, {}, {}, {}},
        {"with a machine filter", u"hStr40 = 'modrá'"_s, false,
         u"EvidCislo = 'M2' or EvidCislo = 'M3'"_s, {u"M1"_s, u"M2"_s}, {u"M2"_s}},
    };
    openRegisterFromMenu(u"Kartastroje1"_s, [&](QWidget &shown) {
        auto &machineRegister = static_cast<machines::TfrmStroje &>(shown);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Leaves the combination of this case as the only row, so the dialog stands on it
            // without being positioned.
            db().exec(u"DELETE FROM FiltExtStr"_s);
            const int extended = addStoredFilter(u"StrExUd"_s, c.extended, true, c.wholeValues);
            // A 0 in FilterStr means that the combination has no filter on the machines.
            const int machineFilter = c.machines.isEmpty() ? 0 : addStoredFilter(u"Stroje"_s, c.machines);
            insertRow(u"FiltExtStr"_s, {{u"Popis"_s, QString::fromLatin1(c.name)},
                                        {u"FilterExt"_s, extended},
                                        {u"FilterStr"_s, machineFilter}});
            whenModalShows([&](QWidget &dialog) { button(dialog, u"btnFiltr"_s)->click(); });
            runRegisterCommand(shown, u"DleroziujcchdajStrExUd1"_s);
            // The marks of the previous case are still in the table when the next one starts, so
            // the second case also proves that M1 and M2 are cleared.
            EXPECT_EQ(marked(), c.marked);
            QStringList listed;
            auto &list = module<core::modules::TDM>().fftStroje;
            for (list.first(); !list.eof(); list.next())
                listed << list.field(u"EvidCislo"_s).asString();
            EXPECT_EQ(listed, c.listed);
            // The filter counts as active even in the case that leaves the list empty; the user
            // must be able to see why no machine is shown.
            EXPECT_TRUE(machineRegister.filter()->lit());
            EXPECT_TRUE(machineRegister.TextFiltruStroju().contains(u"JeFiltr = true"_s));
        }
    });
}

TEST_P(MachineExtrasTest, ACombinationNamingADeletedStoredFilterClearsTheMarksAndMarksNothing)
{
    addMachine(u"M1"_s);
    db().exec(u"UPDATE Stroje SET JeFiltr = ?"_s, {true});
    // No stored filter has the number 999. The machine is marked beforehand so that the clearing
    // can be seen.
    insertRow(u"FiltExtStr"_s, {{u"Popis"_s, u"stará"_s}, {u"FilterExt"_s, 999}, {u"FilterStr"_s, 0}});
    bool accepted = false;
    whenModalShows([&](QWidget &dialog) {
        button(dialog, u"btnFiltr"_s)->click();
        // Read inside the callback, while the dialog is certain to exist.
        accepted = static_cast<QDialog &>(dialog).result() == QDialog::Accepted;
    });
    window->shell().screens.open(u"TfrmFiltExtStr"_s);
    // A filter that cannot be found is not treated as a cancel: the dialog is accepted and simply
    // matches no machine.
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(marked().isEmpty());
}

TEST_P(MachineExtrasTest, AFormulaGivesZeroFilledNumbersAndOneLongerThanFifteenIsRefused)
{
    insertRow(u"CisSkupStroj"_s, {{u"Skupina"_s, u"LIS"_s}, {u"Nazev"_s, u"Lisy"_s}, {u"DalsiIntCis"_s, 7},
                                  {u"VzorCislo"_s, 1}});
    auto &groups = module<core::modules::TDM>().nxCisSkupStroj;
    whenModalShows([&](QWidget &list) {
        ASSERT_EQ(groups.field(u"Skupina"_s).asString(), u"LIS"_s);
        groups.edit();
        groups.field(u"Oddelovac1"_s) = u"-"_s;
        groups.field(u"PocetMistCisla"_s) = 5;
        // The formula dialog opens from within the list's callback, so its own callback is set
        // just before the editFormula() that shows it.
        whenModalShows([&](QWidget &formula) {
            // The test never filled VzorText1; the group's code was put there when the formula was
            // opened.
            EXPECT_EQ(groups.field(u"VzorText1"_s).asString(), u"LIS"_s) << "the code as prefix";
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            button(formula, u"BitBtn1"_s)->click();
        });
        static_cast<machines::TfrmCisSkupStroj &>(list).editFormula();
        button(list, u"btnOK"_s)->click();
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmCisSkupStroj"_s, u"LIS"_s));
    // Saving moves the group's counter from the 7 in DalsiIntCis to the 1 in VzorCislo, and the
    // prompt has to state both numbers.
    EXPECT_TRUE(prompt.texts().join(u'\n').contains(u"z   :  7\nna :  1"_s));
    // The formula is the prefix, the separator and one n for each digit, here five of them.
    EXPECT_EQ(db().scalar(u"SELECT Vzorec FROM CisSkupStroj"_s).toString(), u"LIS-nnnnn"_s);
    machines::MachineNumbering numbers(db());
    // The number is built from what was stored: the counter at 1 filled with zeros to five places.
    EXPECT_EQ(numbers.PriradIntEvidCislo(u"LIS"_s), u"LIS-00001"_s);

    prompt.clear();
    groups.edit();
    // Ten letters, the separator and five digits make 16 places, one more than the limit.
    groups.field(u"VzorText1"_s) = u"ABCDEFGHIJ"_s;
    groups.field(u"VzorCislo"_s) = 5;
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(machines::extras::NumberingFormula(groups, prompt).save());
    EXPECT_TRUE(prompt.lastText().startsWith(u"Vzorec je na více jak 15 míst!"_s));
    // Both columns still hold the earlier values in the table, so the refused edit was not stored,
    // not even in part.
    EXPECT_EQ(db().scalar(u"SELECT VzorText1 FROM CisSkupStroj"_s).toString(), u"LIS"_s);
    EXPECT_EQ(db().scalar(u"SELECT Vzorec FROM CisSkupStroj"_s).toString(), u"LIS-nnnnn"_s);
}

TEST_P(MachineExtrasTest, TheRegistersNextMachineTakesTheGroupsEightDigitNumber)
{
    // The counter does not fit into 16 bits, whose highest value is 65535, and it fills all eight
    // places of the formula, so no zeros are added.
    insertRow(u"CisSkupStroj"_s, {{u"Skupina"_s, u"LIS"_s}, {u"Nazev"_s, u"Lisy"_s},
                                  {u"DalsiIntCis"_s, 12345678}, {u"VzorText1"_s, u"L"_s},
                                  {u"Oddelovac1"_s, u"/"_s}, {u"PocetMistCisla"_s, 8},
                                  {u"Vzorec"_s, u"L/nnnnnnnn"_s}, {u"JeAutomatKod"_s, true}});
    // Checks that the counter was stored whole before a number is derived from it; otherwise a
    // failure further down could not be told from a formatting error.
    EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM CisSkupStroj"_s).toLongLong(), 12345678);
    openRegisterFromMenu(u"Kartastroje1"_s, [&](QWidget &shown) {
        auto &machines = module<core::modules::TDM>().fftStroje;
        // The command writes the group and the number into the record being edited, so a new
        // machine is begun first. It is cancelled at the end and never reaches the table.
        machines.append();
        whenModalShows([&](QWidget &list) {
            auto &groups = static_cast<ui::forms::CodeListDialog &>(list).dataset();
            ASSERT_TRUE(groups.locate(u"Skupina"_s, {u"LIS"_s}));
            button(list, u"btnOK"_s)->click();
        });
        runRegisterCommand(shown, u"CountGrp1"_s);
        EXPECT_EQ(machines.field(u"CountGrp"_s).asString(), u"LIS"_s);
        EXPECT_EQ(machines.field(u"EvidCislo"_s).asString(), u"L/12345678"_s);
        machines.cancel();
    });
}

TEST_P(MachineExtrasTest, WithoutMachinesTheNumberingGroupItemOpensTheGroupsToSetThemUp)
{
    db().exec(u"DELETE FROM Stroje"_s);
    QString shownList;
    openRegisterFromMenu(u"Kartastroje1"_s, [&](QWidget &shown) {
        // The name is kept outside the callback. If no dialog opened, it would stay empty and the
        // comparison at the end would fail.
        whenModalShows([&](QWidget &list) { shownList = list.objectName(); });
        runRegisterCommand(shown, u"CountGrp1"_s);
    });
    EXPECT_EQ(shownList, u"TfrmCisSkupStroj"_s);
}

TEST_P(MachineExtrasTest, TheCounterWidensToThirtyTwoBitsKeepingTheStoredGroups)
{
    // A copy of the current definition with one column narrowed to 16 bits, so the width of the
    // counter is the only difference the upgrade has to resolve.
    core::schema::TableDef old = *core::schema::findTable(u"CisSkupStroj"_s);
    for (core::schema::FieldDef &field : old.fields)
        if (field.name == u"DalsiIntCis"_s)
            field.type = core::schema::FieldType::Word16;
    std::vector<core::schema::TableDef> schema{old};
    core::log::VypisLog log;
    db().exec(u"DROP TABLE CisSkupStroj"_s);
    core::schema::TableDesigner(db(), old, schema, log).makeTable();
    // 65000 fits an unsigned 16-bit column but not a signed one, which ends at 32767. A conversion
    // that misread the sign would change it.
    db().exec(u"INSERT INTO CisSkupStroj (Skupina, Nazev, DalsiIntCis) VALUES ('LIS', 'Lisy', 65000)"_s);
    std::vector<core::schema::TableDef> current{*core::schema::findTable(u"CisSkupStroj"_s)};
    core::schema::TableDesigner designer(db(), current.front(), current, log);
    // The designer must first see that the table differs from its definition, and after the
    // upgrade find it in agreement.
    EXPECT_FALSE(designer.verifyStructure());
    ASSERT_TRUE(designer.upgradeTable(prompt)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_TRUE(designer.verifyStructure());
    EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM CisSkupStroj WHERE Skupina = 'LIS'"_s).toInt(), 65000);
    // The highest number of eight digits, far above the old limit and well inside 32 bits.
    db().exec(u"UPDATE CisSkupStroj SET DalsiIntCis = 99999999"_s);
    EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM CisSkupStroj"_s).toLongLong(), 99999999);
}

TEST_P(MachineExtrasTest, TheFreeFieldsOfMachinesGetSixteenDefaultRowsOnTheFirstOpeningOnly)
{
    openRegisterFromMenu(u"Kartastroje1"_s, [&](QWidget &shown) {
        for (int opening = 0; opening < 2; ++opening) {
            whenModalShows([&](QWidget &names) {
                auto &rows = static_cast<ui::forms::CodeListDialog &>(names).dataset();
                // The count is the same at both openings: the first creates the rows and the
                // second must not add to them.
                EXPECT_EQ(rows.recordCount(), 16);
                // Only the second opening renames a field, so the default rows have already
                // survived being closed and opened again.
                if (opening == 1) {
                    rows.edit();
                    rows.field(u"Nazev"_s) = u"Tlak"_s;
                    button(names, u"btnOK"_s)->click();
                }
            });
            runRegisterCommand(shown, u"LMDButton34"_s);
        }
    });
    EXPECT_EQ(count(u"VolUdaje"_s), 16);
    // A default row is named after its own field. One of the 16 was renamed to Tlak, which leaves
    // 15.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM VolUdaje WHERE Soubor = 'Stroje' AND Udaj = Nazev"_s).toInt(), 15);
    EXPECT_EQ(db().scalar(u"SELECT Typ FROM VolUdaje WHERE Udaj = 'Bool02'"_s).toString(), u"ano/ne"_s);
    EXPECT_FALSE(module<core::modules::TDMdiag>().fftVolUdaje.isActive()) << "closed with the dialog";
}

TEST_P(MachineExtrasTest, DocumentsKeepLinksWithNamesCutToTheColumnAndDeleteOnlyWithTheRight)
{
    const QString longName = folder.filePath(u"Návod k obsluze lisu LIS-01 verze 3.pdf"_s);
    // The menu item opens it, the toolbar runs the same item.
    openFromMenu(u"Dokumenty1"_s, [&](QWidget &shown) {
        auto &documents = static_cast<machines::TfrmDoc &>(shown);
        // The chooser and the clipboard are replaced by lambdas, so neither a file dialog nor the
        // desktop's clipboard takes part.
        documents.setFileChooser([&] { return QStringList{longName}; });
        prompt.queueAnswer(core::Prompt::Answer::Yes); // a link outside the document folders
        button(shown, u"btnPridat"_s)->click();
        documents.setClipboard([] { return u"https://example.org/navod"_s; });
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        button(shown, u"btnWeb"_s)->click();
        // The right is withdrawn after the screen was opened, so the delete button has to look it
        // up when it is clicked. Both documents remain, as the count after closing shows.
        db().exec(u"UPDATE Rights SET DeleteDoc = ?"_s, {false});
        button(shown, u"btnVymazat"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Požádejte správce programu o přidělení práva."_s);
    });
    ASSERT_EQ(count(u"Doc"_s), 2);
    // The name is cut to "Návod k obsluze lisu LIS-", while the path below still ends with the
    // full name and stays usable.
    EXPECT_EQ(db().scalar(u"SELECT FileName FROM Doc WHERE FileName <> 'web'"_s).toString(),
              QString(u"Návod k obsluze lisu LIS-01 verze 3.pdf"_s).left(25));
    EXPECT_TRUE(db().scalar(u"SELECT FilePath FROM Doc WHERE FileName <> 'web'"_s)
                    .toString()
                    .endsWith(u"LIS-01 verze 3.pdf"_s));
    EXPECT_EQ(db().scalar(u"SELECT FilePath FROM Doc WHERE FileName = 'web'"_s).toString(),
              u"https://example.org/navod"_s);
}

TEST_P(MachineExtrasTest, TheDocumentTitlesSortByTheColumnClickedWhereverItStands)
{
    openFromMenu(u"Dokumenty1"_s, [&](QWidget &shown) {
        auto &documents = static_cast<machines::TfrmDoc &>(shown);
        ui::forms::DatasetGrid &grid = *documents.grid(0);
        // A cast to a reference throws when the type does not match, so a grid on another kind of
        // dataset fails here and not in the checks below.
        auto &rows = dynamic_cast<core::data::TableDataset &>(grid.dataset());
        struct Case
        {
            QString field;
            QString index; // the order after the click
        };
        // The order of the cases matters: the click on FilePath must leave the index of the click
        // before it, so it has to come right after FileName.
        const Case cases[] = {
            {u"FilePopis"_s, u"byPopis"_s},
            {u"Typ"_s, u"byTyp"_s},
            {u"FileName"_s, u"byFileName"_s},
            {u"FilePath"_s, u"byFileName"_s}, // not a sorting column
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.field.toStdString());
            // The column is looked up by its field, because the signal passes a position and the
            // columns need not stand in a fixed order.
            const int position = grid.columns().indexOfField(c.field);
            ASSERT_GE(position, 0);
            Q_EMIT grid.titleClicked(position);
            EXPECT_EQ(rows.indexName(), c.index);
        }
    });
}

TEST_P(MachineExtrasTest, TheOverviewLeavesOutReportsWithoutAMachineAndFromTheRegisterShowsItsDocument)
{
    addMachine(u"M1"_s);
    addMachine(u"M2"_s);
    insertRow(u"Dokumenty"_s, {{u"EvidCisloStroje"_s, u"M1"_s}, {u"FileName"_s, u"a.pdf"_s}, {u"FilePath"_s, u"/d/a.pdf"_s}});
    insertRow(u"Dokumenty"_s, {{u"EvidCisloStroje"_s, u"M1"_s}, {u"FileName"_s, u"b.pdf"_s}, {u"FilePath"_s, u"/d/b.pdf"_s}});
    insertRow(u"Dokumenty"_s, {{u"EvidCisloStroje"_s, u"M2"_s}, {u"FileName"_s, u"c.pdf"_s}, {u"FilePath"_s, u"/d/c.pdf"_s}});
    // One document of each further kind is added for M2, a maintenance record here and a fault
    // report below, so the unfiltered overview has to gather three tables. A report's document
    // finds its machine through PorHlas.
    insertRow(u"DokProvUdr"_s, {{u"IDstroje"_s, u"M2"_s}, {u"IDprof"_s, u"X"_s}, {u"FileName"_s, u"u.pdf"_s}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 1}, {u"EvidCislo"_s, u"M2"_s}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 2}, {u"EvidCislo"_s, QString(u""_s)}});
    insertRow(u"DokumentyHla"_s, {{u"PorHlas"_s, 1}, {u"FileName"_s, u"h1.pdf"_s}});
    insertRow(u"DokumentyHla"_s, {{u"PorHlas"_s, 2}, {u"FileName"_s, u"h2.pdf"_s}});
    openRegisterFromMenu(u"Kartastroje1"_s, [&](QWidget &shown) {
        auto &machineRegister = static_cast<machines::TfrmStroje &>(shown);
        auto &dm = module<core::modules::TDM>();
        ASSERT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        machineRegister.showTab(u"TabSheet7"_s);
        // The second document of M1 is made current, because the overview should open on the same
        // one and not simply on the first.
        ASSERT_TRUE(dm.fftDokumenty.locate(u"FileName"_s, {u"b.pdf"_s}));
        whenModalShows([&](QWidget &dialog) {
            auto &documents = static_cast<machines::TfrmDoc &>(dialog);
            EXPECT_EQ(documents.pages()->currentIndex(), 2);
            core::data::MemDataset &overview = documents.overview();
            EXPECT_EQ(overview.recordCount(), 2) << "only M1's documents";
            EXPECT_EQ(overview.field(u"FileName"_s).asString(), u"b.pdf"_s);
            // Lifting the filter brings in the other machine's rows: three from the machines, one
            // from maintenance and one from the reports, five in all.
            documents.dropOverviewFilter();
            QStringList all;
            for (overview.first(); !overview.eof(); overview.next())
                all << overview.field(u"Table"_s).asString() + u':' + overview.field(u"FileName"_s).asString();
            // The order of the overview is not the subject here, so the entries are sorted before
            // they are compared.
            all.sort();
            EXPECT_EQ(all, (QStringList{u"HLASENI:h1.pdf"_s, u"STROJE:a.pdf"_s, u"STROJE:b.pdf"_s,
                                        u"STROJE:c.pdf"_s, u"UDRZBY:u.pdf"_s}));
        });
        // The documents tab's own button, not the same-named item of "Další".
        QWidget *tab = machineRegister.page(u"TabSheet7"_s);
        auto *manager = tab->findChild<QPushButton *>(u"btnSpravceDok"_s);
        ASSERT_TRUE(manager && manager->isEnabled());
        manager->click();
    });
}

TEST_P(MachineExtrasTest, TheOverviewListsEveryDocumentsValuesInTheMachinesCzechOrder)
{
    const QDateTime revised(QDate(2024, 5, 6), QTime(7, 8));
    // An invalid QVariant, which is what a column without a value has to return.
    const QVariant none;
    insertRow(u"Dokumenty"_s,
              {{u"EvidCisloStroje"_s, u"CH1"_s},
               {u"FileName"_s, u"a.pdf"_s},
               {u"FilePopis"_s, u"návod"_s},
               {u"FilePath"_s, u"/d/a.pdf"_s},
               {u"Typ"_s, u"NAV"_s},
               {u"DatPoslRevize"_s, revised}});
    // The zero date stands for no revision.
    insertRow(u"Dokumenty"_s,
              {{u"EvidCisloStroje"_s, u"h2"_s},
               {u"FileName"_s, u"b.pdf"_s},
               {u"Typ"_s, u"REV"_s},
               {u"DatPoslRevize"_s, QDateTime(QDate(1899, 12, 30), QTime(0, 0))}});
    insertRow(u"Dokumenty"_s, {{u"EvidCisloStroje"_s, u"B3"_s}, {u"FileName"_s, u"c.pdf"_s}});
    insertRow(u"Dokumenty"_s, {{u"EvidCisloStroje"_s, u"C9"_s}, {u"FileName"_s, u"d.pdf"_s}});
    insertRow(u"DokProvUdr"_s,
              {{u"IDstroje"_s, u"h2"_s},
               {u"IDprof"_s, u"X"_s},
               {u"FileName"_s, u"u.pdf"_s},
               {u"FilePopis"_s, u"protokol"_s},
               {u"FilePath"_s, u"/u/u.pdf"_s}});
    insertRow(u"DokProvUdr"_s,
              {{u"IDstroje"_s, u"Č4"_s}, {u"IDprof"_s, u"Y"_s}, {u"FileName"_s, u"v.pdf"_s}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 1}, {u"EvidCislo"_s, u"B3"_s}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 2}, {u"EvidCislo"_s, QString(u""_s)}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 4}, {u"EvidCislo"_s, u"A5"_s}});
    insertRow(u"DokumentyHla"_s, {{u"PorHlas"_s, 1}, {u"FileName"_s, u"h1.pdf"_s}});
    insertRow(u"DokumentyHla"_s, {{u"PorHlas"_s, 2}, {u"FileName"_s, u"h2.pdf"_s}});
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 4},
               {u"FileName"_s, u"h4.pdf"_s},
               {u"FilePopis"_s, u"foto"_s},
               {u"FilePath"_s, u"/h/h4.pdf"_s}});
    // There is no report with the number 9, so this document has no machine to be listed under and
    // must not appear.
    insertRow(u"DokumentyHla"_s, {{u"PorHlas"_s, 9}, {u"FileName"_s, u"sirotek.pdf"_s}});

    struct Shown
    {
        QString machine, name;
        QVariant description, path, type, revision;
        QString table;
    };
    // By machine in Czech order regardless of case (C, Č, H, CH); a machine's
    // documents from several tables as the tables come.
    const Shown expected[] = {
        {u"A5"_s, u"h4.pdf"_s, u"foto"_s, u"/h/h4.pdf"_s, none, none, u"HLASENI"_s},
        {u"B3"_s, u"c.pdf"_s, none, none, none, none, u"STROJE"_s},
        {u"B3"_s, u"h1.pdf"_s, none, none, none, none, u"HLASENI"_s},
        {u"C9"_s, u"d.pdf"_s, none, none, none, none, u"STROJE"_s},
        {u"Č4"_s, u"v.pdf"_s, none, none, none, none, u"UDRZBY"_s},
        {u"h2"_s, u"b.pdf"_s, none, none, u"REV"_s, none, u"STROJE"_s},
        {u"h2"_s, u"u.pdf"_s, u"protokol"_s, u"/u/u.pdf"_s, none, none, u"UDRZBY"_s},
        {u"CH1"_s, u"a.pdf"_s, u"návod"_s, u"/d/a.pdf"_s, u"NAV"_s, revised, u"STROJE"_s},
    };
    core::data::MemDataset rows(u"rxDokumentyAll"_s);
    machines::extras::DocumentsOverview overview(db());
    QList<int> progress;
    // Filled twice: the second fill replaces the first's rows.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        progress.clear();
        // fill() returns the number of rows it wrote: four documents of machines, two of
        // maintenance and two of reports.
        ASSERT_EQ(overview.fill(rows, [&](int percent) { progress << percent; }), 8);
        // Stops the test on any other count, so that the index into expected, which has eight
        // entries, cannot run past its end.
        ASSERT_EQ(rows.recordCount(), 8);
        // After filling, the cursor stands on the first row and not on the one written last.
        EXPECT_EQ(rows.recNo(), 0);
        int at = 0;
        for (rows.first(); !rows.eof(); rows.next(), ++at) {
            SCOPED_TRACE(at);
            const Shown &want = expected[at];
            EXPECT_EQ(rows.field(u"EvidCisloStroje"_s).value(), QVariant(want.machine));
            EXPECT_EQ(rows.field(u"FileName"_s).value(), QVariant(want.name));
            EXPECT_EQ(rows.field(u"FilePopis"_s).value(), want.description);
            EXPECT_EQ(rows.field(u"FilePath"_s).value(), want.path);
            EXPECT_EQ(rows.field(u"Typ"_s).value(), want.type);
            EXPECT_EQ(rows.field(u"DatPoslRevize"_s).value(), want.revision);
            EXPECT_EQ(rows.field(u"Table"_s).value(), QVariant(want.table));
        }
        EXPECT_EQ(at, 8);
        // The three tables' 10 rows counted, the 8 of them shown read.
        EXPECT_EQ(progress, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80}));
    }
    overview.showMachine(rows, u"B3"_s);
    // B3 has one document of its own and one from report 1. The cursor ends on the first of them,
    // which comes from Dokumenty.
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.field(u"FileName"_s).asString(), u"c.pdf"_s);
}

TEST_P(MachineExtrasTest, TheSelectionsTitlesSortByNumberAndShutdownPointBothWays)
{
    // The shutdown points are assigned crosswise, so sorting by point gives M2, M1, M3 and cannot
    // be mistaken for sorting by number.
    for (const auto &[number, point] :
         {std::pair{u"M1"_s, u"B2"_s}, {u"M2"_s, u"B1"_s}, {u"M3"_s, u"B3"_s}})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, QString(u"Stroj "_s + number)},
                   {u"BodOdstavky"_s, point}});
    whenModalShows([&](QWidget &shown) {
        auto &selection = static_cast<machines::TfrmVyberStroj &>(shown);
        ui::forms::DatasetGrid &grid = *selection.grid();
        auto &list = module<core::modules::TDMrep>().fftStrojeAll;
        // Walks the whole list and leaves the cursor at its end.
        const auto order = [&] {
            QStringList numbers;
            for (list.first(); !list.eof(); list.next())
                numbers << list.field(u"EvidCislo"_s).asString();
            return numbers;
        };
        // A tick still being edited is posted before the list re-orders.
        ASSERT_TRUE(list.locate(u"EvidCislo"_s, {u"M3"_s}));
        list.edit();
        list.field(u"JeFiltr"_s) = true;
        using Sort = ui::grid::SortType;
        struct Case
        {
            QString field;
            QStringList order;
            Sort mark;
        };
        // The cases build on each other: the first click on a column sorts upwards, the second on
        // the same one downwards, and a new column starts upwards again. Nazev is not a sorting
        // column, so the order of the previous click stays and Nazev itself gets no mark.
        const Case cases[] = {
            {u"BodOdstavky"_s, {u"M2"_s, u"M1"_s, u"M3"_s}, Sort::Ascending},
            {u"BodOdstavky"_s, {u"M3"_s, u"M1"_s, u"M2"_s}, Sort::Descending},
            {u"EvidCislo"_s, {u"M1"_s, u"M2"_s, u"M3"_s}, Sort::Ascending},
            {u"EvidCislo"_s, {u"M3"_s, u"M2"_s, u"M1"_s}, Sort::Descending},
            {u"Nazev"_s, {u"M3"_s, u"M2"_s, u"M1"_s}, Sort::None},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.field.toStdString());
            const int position = grid.columns().indexOfField(c.field);
            Q_EMIT grid.titleClicked(position);
            EXPECT_EQ(order(), c.order);
            EXPECT_EQ(grid.columns()[position].sortType, c.mark);
        }
    });
    EXPECT_FALSE(window->shell().screens.open(u"TfrmVyberStroj"_s));
    // The tick was posted by the first click on a title, so it is in the table although the dialog
    // was left without a choice.
    EXPECT_EQ(marked(), QStringList{u"M3"_s});
}

TEST_P(MachineExtrasTest, ThePlanSelectionMarksExactlyThePlanRowsOfTickedMachines)
{
    for (const QString &number : {u"M1"_s, u"M2"_s})
        addMachine(number);
    const auto addPlan = [&](const QString &machine, bool skipped) {
        insertRow(u"Plan"_s, {{u"EvidCisloStroje"_s, machine},
                              {u"DruhUdrzby"_s, u"R1"_s},
                              {u"Nazev"_s, u"Revize"_s},
                              {u"DatumP"_s, QDate(2025, 1, 10)},
                              {u"JeVynech"_s, skipped},
                              {u"JeVyb"_s, false}});
    };
    // Only the first two rows may ever be marked. The third belongs to M1 but is skipped, and the
    // last names a machine that is not in the register.
    addPlan(u"M1"_s, false);
    addPlan(u"M2"_s, false);
    addPlan(u"M1"_s, true);
    addPlan(u"GONE"_s, false);
    const auto planMarks = [&] {
        return db().scalar(u"SELECT COUNT(*) FROM Plan WHERE JeVyb = ?"_s, {true}).toInt();
    };
    core::ScreenRegistry &screens = window->shell().screens;
    whenModalShows([&](QWidget &shown) {
        button(shown, u"btnOznacitVse"_s)->click();
        button(shown, u"btnOKplany"_s)->click();
    });
    EXPECT_TRUE(screens.open(u"TfrmVyberStroj"_s));
    EXPECT_EQ(marked(), (QStringList{u"M1"_s, u"M2"_s}));
    EXPECT_EQ(planMarks(), 2) << "the active rows of listed machines";

    whenModalShows([&](QWidget &shown) {
        auto &selection = static_cast<machines::TfrmVyberStroj &>(shown);
        auto &list = module<core::modules::TDMrep>().fftStrojeAll;
        ASSERT_TRUE(list.locate(u"EvidCislo"_s, {u"M2"_s}));
        list.edit();
        // The edit is left open on purpose: the plan button has to post it before it reads the
        // ticks, or M2 would still count as ticked.
        list.field(u"JeFiltr"_s) = false;
        selection.planButton()->click();
    });
    EXPECT_TRUE(screens.open(u"TfrmVyberStroj"_s));
    // M1 kept its tick from the first round, so its active row stays marked while the row of M2
    // loses its mark.
    EXPECT_EQ(planMarks(), 1);

    // Closed without OK: nothing changes and the caller is told Cancel.
    whenModalShows([&](QWidget &shown) { button(shown, u"btnOdznacitVse"_s)->click(); });
    EXPECT_FALSE(screens.open(u"TfrmVyberStroj"_s));
    // The ticks themselves are already cleared in Stroje. What waits for the OK is the marking of
    // the plan, which therefore still holds one row.
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(planMarks(), 1);
    whenModalShows([&](QWidget &shown) { button(shown, u"btnOKplany"_s)->click(); });
    EXPECT_TRUE(screens.open(u"TfrmVyberStroj"_s));
    // With no machine ticked the confirmation also removes the mark left from before, so the plan
    // marks are set anew each time and not added up.
    EXPECT_EQ(planMarks(), 0);
}

TEST_P(MachineExtrasTest, CodeListsPickByDoubleClickOnlyAsPickersAndProductsAreReadOnlyWithoutTheRight)
{
    insertRow(u"Rizika"_s, {{u"Kod"_s, u"R1"_s}, {u"Popis"_s, u"Pád"_s}});
    insertRow(u"Vyrobky"_s, {{u"KodVyr"_s, u"V1"_s}, {u"NazVyr"_s, u"Díl"_s}});
    openFromMenu(u"Rizika1"_s, [&](QWidget &shown) {
        auto *list = static_cast<ui::forms::CodeListDialog *>(&shown);
        // The grid's signal is raised directly with row 0, which has the effect of a double click
        // without any mouse events.
        list->grid()->rowDoubleClicked(0);
        EXPECT_TRUE(shown.isVisible()) << "from the menu a double click does nothing";
    });
    bool picked = false;
    whenModalShows([&](QWidget &shown) {
        static_cast<ui::forms::CodeListDialog &>(shown).grid()->rowDoubleClicked(0);
        picked = !shown.isVisible();
    });
    // Opening through the registry with a code makes the same list a picker, and there the double
    // click closes it.
    window->shell().screens.open(u"TfrmRizika"_s, u"R1"_s);
    EXPECT_TRUE(picked);

    db().exec(u"UPDATE Rights SET PlanNasaz = ?"_s, {false});
    openFromMenu(u"Vyrobky1"_s, [&](QWidget &shown) {
        // The read-only state is set on a dataset of the shared data module, so it has to be taken
        // back when the dialog closes; otherwise other users of nxVyrobky would find it locked.
        EXPECT_TRUE(static_cast<ui::forms::CodeListDialog &>(shown).dataset().isReadOnly());
    });
    EXPECT_FALSE(module<core::modules::TDMdiag>().nxVyrobky.isReadOnly()) << "as it was before";
}

// Without this instantiation none of the TEST_P bodies above would run.
VELMARIS_INSTANTIATE_BACKENDS(MachineExtrasTest);

} // namespace
