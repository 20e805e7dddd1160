/*
 * Drives the tab of non-stepped maintenance through the real register window and checks what
 * reaches the grid, the prompts and the StrojeProf table. Rows are mostly inserted straight into
 * the tables before openTab() opens the register; after that the tests work on the shared dataset
 * rows(), whose cursor decides which row the tab acts on. Answers to modal forms and questions are
 * queued before the call that raises them. The tests cover filling a row from a kind, the
 * refusals, copying to another machine and the editor of the last execution's date.
 */
#include "MachineTabFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMrep.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/nonstepped/forms/NonSteppedTab.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"

#include <QAction>
#include <QColor>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using core::Prompt;

// The month comes first: day(1, 31) is midnight on 31 January 2025.
QDateTime day(int m, int d)
{
    return QDateTime(QDate(2025, m, d), QTime(0, 0));
}

// "Nestupň. údržby" as a user meets it: machines M1 and M2, the calendar
// kind "Mazání" (monthly), the diagnostic kind "Vibrace" and the stepped
// kind "Revize" in M1's first slot; the register opened from its menu item.
class NonSteppedTabTest : public nonsteppedtest::MachineTabTest
{
protected:
    void SetUp() override
    {
        MachineTabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The slot NazevUdrzba1 makes "Revize" a kind that M1 already has, although no StrojeProf
        // row names it. SkMod "HYD" is the value that a chosen kind is expected to take over.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"JeNastroj"_s, false},
                   {u"SkMod"_s, u"HYD"_s},
                   {u"NazevUdrzba1"_s, u"Revize"_s}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}, {u"JeNastroj"_s, false}});
        // This calendar kind has a diagnostic period of 500 as well, so a null PerDg in the filled
        // row shows that the value was held back and not merely absent.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Mazání"_s},
                   {u"TypUdr"_s, u"Nestupnovita"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 30},
                   {u"Te"_s, 2},
                   {u"To"_s, 4},
                   {u"PeriodaDg"_s, 500.0},
                   {u"Frekvence"_s, u"mesicne"_s}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Vibrace"_s},
                   {u"TypUdr"_s, u"Nestupnovita"_s},
                   {u"RidU"_s, u"DG"_s},
                   {u"Interval"_s, 0},
                   {u"PeriodaDg"_s, 500.0},
                   {u"TolerDg"_s, 20.0},
                   {u"DnuNaPerDg"_s, 30},
                   {u"Diagnostika"_s, u"VIB"_s}});
        // "Revize" has the same TypUdr as the other two kinds, so its refusal rests on the
        // machine's slot and not on the kind's type.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Revize"_s},
                   {u"TypUdr"_s, u"Nestupnovita"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 90}});
    }

    machines::TfrmStroje *openTab()
    {
        machines::TfrmStroje *r = openOn(u"TabSheet8"_s);
        EXPECT_TRUE(r && r->nonSteppedTab()->isVisible());
        return r;
    }

    // The tab works on this same dataset, so an append or locate made here sets the row that its
    // next action uses.
    core::data::TableDataset &rows() { return module<core::modules::TDM2>().fftStrojeProf; }

    // Writes to the table and not through the dataset, so the tests call it before openTab().
    // Without overrides the row is a calendar one, last performed on 2 January under number 3.
    void addRow(const QString &machine, const QString &kind, QVariantMap more = {})
    {
        QVariantMap row{{u"EvidCislostroje"_s, machine},
                        {u"IDstupneU"_s, kind},
                        {u"TypUdr"_s, u"Nestupnovita"_s},
                        {u"RidU"_s, u"KAL"_s},
                        {u"Interval"_s, 30},
                        {u"PoslUdrzba"_s, day(1, 2)},
                        {u"PoslPC"_s, 3}};
        // insert() replaces the value of a key that is already there, so the caller's fields win
        // over the defaults.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            row.insert(it.key(), it.value());
        insertRow(u"StrojeProf"_s, row);
    }

    // The kinds picker, answered by standing on kind and pressing OK.
    void pick(machines::TfrmStroje &r, const QString &kind)
    {
        // The answer is set up first, because the edit button call below opens the picker as a
        // modal form. The choice is made by moving the cursor of the shared kinds dataset before
        // accepting.
        whenModalShows([this, kind](QWidget &picker) {
            module<core::modules::TDM>().fftStupneUdrzby.locate(u"Nazev"_s, {kind});
            if (auto *dialog = qobject_cast<QDialog *>(&picker))
                dialog->accept();
        });
        r.nonSteppedTab()->grdUISEditButtonClick(u"IDstupneU"_s);
    }
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
};

TEST_P(NonSteppedTabTest, AKindFillsTheRowByItsControlAndTheLastPerformedNumber)
{
    // A performed record numbered 5 for M1 and this kind: the new row's number has to rise from 0
    // to 5, and the prompt names both values.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"Mazání"_s},
               {u"ProfPC"_s, 5}});
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    rows().append();
    pick(*r, u"Mazání"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Změna PC z 0 na 5"_s));
    ASSERT_TRUE(rows().isEditing()) << "left in edit";
    EXPECT_EQ(rows()[u"Interval"_s].asInt(), 30);
    EXPECT_EQ(rows()[u"To"_s].asInt(), 4);
    EXPECT_EQ(rows()[u"PoslPC"_s].asInt(), 5);
    EXPECT_TRUE(rows()[u"PerDg"_s].isNull()) << "a calendar kind copies no diagnostics";
    EXPECT_NE(rows()[u"RidU"_s].asString(), u"DG"_s);
    rows().post();
    // The kind was inserted without a SkMod, so "HYD" can have come from the machine M1 alone.
    EXPECT_EQ(scalar(u"SELECT SkMod FROM StupneUdrzby WHERE Nazev = ?"_s, {u"Mazání"_s}).toString(),
              u"HYD"_s)
        << "the kind takes the machine's module group";

    rows().append();
    // With RidU "DG" the diagnostic fields are copied: PeriodaDg 500 arrives in PerDg and
    // DnuNaPerDg 30 in DnuPerDg.
    pick(*r, u"Vibrace"_s);
    ASSERT_TRUE(rows().isEditing());
    EXPECT_EQ(rows()[u"RidU"_s].asString(), u"DG"_s);
    EXPECT_DOUBLE_EQ(rows()[u"PerDg"_s].asFloat(), 500.0);
    EXPECT_EQ(rows()[u"DnuPerDg"_s].asInt(), 30);
    EXPECT_EQ(rows()[u"Diagnostika"_s].asString(), u"VIB"_s);
}

TEST_P(NonSteppedTabTest, RefusedAssignmentsLeaveTheRowAsItWas)
{
    addRow(u"M1"_s, u"Mazání"_s, {{u"Zamek"_s, true}});
    addRow(u"M1"_s, u"Vibrace"_s, {{u"RidU"_s, u"DG"_s}});
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    machines::nonstepped::NonSteppedTab &tab = *r->nonSteppedTab();

    ASSERT_TRUE(rows().locate(u"IDstupneU"_s, {u"Mazání"_s}));
    // Called directly and not through pick(), since the locked row has to be refused before a
    // picker opens.
    tab.grdUISEditButtonClick(u"IDstupneU"_s);
    EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Nelze provést!"_s);

    // Its kind is planned: it cannot be replaced.
    insertRow(u"Plan"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"Vibrace"_s},
               {u"PC"_s, 4},
               {u"JeVynech"_s, false}});
    // The plan row has PC 4, one above the PoslPC of 3 that addRow gave this row.
    ASSERT_TRUE(rows().locate(u"IDstupneU"_s, {u"Vibrace"_s}));
    pick(*r, u"Revize"_s);
    EXPECT_EQ(prompt.lastText(),
              u"Druh údržby \"Vibrace\" je již v plánu. Nelze přepsat!\n\r"
              "Zadejte druh údržby \"Revize\" do dalšího řádku nestupň.údržby stroje."_s);
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE IDstupneU = ?"_s, {u"Vibrace"_s}).toInt(),
        1);

    // A new row of a kind the machine has: the cursor lands on that row.
    rows().append();
    // The appended row must not survive: the dataset leaves edit mode, the cursor moves to the
    // existing "Vibrace" row and the table still has two rows.
    pick(*r, u"Vibrace"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Údržba už je jednou zadaná!"_s));
    EXPECT_FALSE(rows().isEditing());
    EXPECT_EQ(rows()[u"IDstupneU"_s].asString(), u"Vibrace"_s);
    EXPECT_EQ(count(u"StrojeProf"_s), 2);

    // A kind of the stepped slots.
    rows().append();
    pick(*r, u"Revize"_s);
    EXPECT_EQ(prompt.lastText(), u"POZOR! Tento druh údržby již na kartě tohoto stroje existuje"_s);
    EXPECT_FALSE(rows().isEditing());
    EXPECT_EQ(count(u"StrojeProf"_s), 2);

    // A kind is chosen from the code list, never typed.
    ui::forms::DatasetGrid *grid = tab.grdUIS();
    ASSERT_TRUE(rows().locate(u"IDstupneU"_s, {u"Vibrace"_s}));
    // recNo() serves as the model's row number, so the current cell is the kind cell of the row
    // just located.
    grid->setCurrentIndex(grid->model()->index(rows().recNo(), grid->columnOf(u"IDstupneU"_s)));
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    // sendEvent delivers the key before it returns, so the prompt can be checked at once.
    QApplication::sendEvent(grid, &typed);
    EXPECT_EQ(prompt.lastText(), u"Druh údržby vyberte z číselníku."_s);
    EXPECT_FALSE(rows().isEditing());
}

TEST_P(NonSteppedTabTest, CopyingAddsOnlyTheMissingKindsWithoutTheirLastExecution)
{
    addRow(u"M1"_s, u"Mazání"_s, {{u"PorHlas"_s, 12}, {u"PocPlan"_s, 1}});
    addRow(u"M1"_s, u"Vibrace"_s, {{u"RidU"_s, u"DG"_s}, {u"PerDg"_s, 500.0}});
    // M2 has the first kind already, written with a small letter and with number 9. The copy has
    // to match kinds without regard to case, or M2 would end with three rows.
    addRow(u"M2"_s, u"mazání"_s, {{u"PoslPC"_s, 9}});
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    whenModalShows([this](QWidget &picker) {
        module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {u"M2"_s});
        if (auto *dialog = qobject_cast<QDialog *>(&picker))
            dialog->accept();
    });
    // The answers are taken in this order: Yes to the copying, No to the offer to move to M2.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::No);
    r->nonSteppedTab()->findChild<QPushButton *>(u"LMDButton56"_s)->click();
    EXPECT_TRUE(
        prompt.texts().contains(u"Opravdu zkopírovat\n\rze stroje: M1\n\rdo stroje: M2 ?"_s));
    EXPECT_EQ(prompt.lastText(), u"OK! Chcete přejít na stroj: M2 ?"_s);
    // One row was there and one is added: "Vibrace" is the kind that M2 lacked.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE EvidCislostroje = 'M2'"_s).toInt(), 2);
    EXPECT_EQ(scalar(u"SELECT PoslPC FROM StrojeProf WHERE EvidCislostroje = 'M2'"
                     " AND IDstupneU = ?"_s,
                     {u"mazání"_s})
                  .toInt(),
              9)
        << "the existing row stays";
    const auto copied =
        db().select(u"SELECT PoslUdrzba, PoslPC, PorHlas, PocPlan, RidU, PerDg FROM StrojeProf"
                    " WHERE EvidCislostroje = 'M2' AND IDstupneU = ?"_s,
                    {u"Vibrace"_s});
    // The source row was last performed on 2 January under number 3. The copy has no date and
    // number 0, while the settings RidU and PerDg come along unchanged.
    ASSERT_TRUE(copied->next());
    EXPECT_TRUE(copied->value(0).isNull());
    EXPECT_EQ(copied->value(1).toInt(), 0);
    EXPECT_EQ(copied->value(2).toInt(), 0);
    EXPECT_EQ(copied->value(3).toInt(), 0);
    EXPECT_EQ(copied->value(4).toString(), u"DG"_s);
    EXPECT_DOUBLE_EQ(copied->value(5).toDouble(), 500.0);
}

// A last execution picked in the grid explains the kind's frequency.
TEST_P(NonSteppedTabTest, APickedDateShowsTheFrequency)
{
    addRow(u"M1"_s, u"Mazání"_s);
    machines::TfrmStroje *r = openTab();
    ASSERT_TRUE(r);
    ui::forms::DatasetGrid *grid = r->nonSteppedTab()->grdUIS();
    ASSERT_TRUE(rows().locate(u"IDstupneU"_s, {u"Mazání"_s}));
    const QModelIndex cell = grid->model()->index(rows().recNo(), grid->columnOf(u"PoslUdrzba"_s));
    EXPECT_EQ(grid->model()
                  ->index(rows().recNo(), grid->columnOf(u"IDstupneU"_s))
                  .data(Qt::ForegroundRole)
                  .value<QColor>(),
              QColor(Qt::darkCyan))
        << "a kind with a frequency";
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto *editor = qobject_cast<QDateTimeEdit *>(grid->indexWidget(cell));
    // The editor is looked up by its cell first and, failing that, by its type among the grid's
    // children.
    if (!editor)
        editor = grid->findChild<QDateTimeEdit *>();
    ASSERT_TRUE(editor);
    // 31 January is the last day of its month, which is why a monthly kind is explained as falling
    // on each month's last day and not on a 31st.
    editor->setDateTime(day(1, 31));
    // Ends the editing and hands the date over to the dataset; the frequency text is expected from
    // this step, before the row is posted.
    grid->commitEditing();
    EXPECT_TRUE(
        prompt.lastText().startsWith(u"Frekvence: mesicne\r\nKaždý poslední den v měsíci\r\n("_s))
        << prompt.lastText().toStdString();
    rows().post();
    EXPECT_EQ(scalar(u"SELECT PoslUdrzba FROM StrojeProf"_s).toDateTime().date(),
              QDate(2025, 1, 31));
}

// The last execution's editor shows a time of day only when plans are made
// by the hour and the kind is driven by the calendar; editing the date alone
// keeps the row's time.
TEST_P(NonSteppedTabTest, TheDateEditorShowsATimeOfDayForCalendarKindsPlannedByTheHour)
{
    // The UPDATE in the loop changes existing rows only, so without a Param row the setting would
    // not take hold.
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
    // The time 10:30 is there to be kept when the date alone is edited.
    addRow(u"M1"_s, u"Mazání"_s, {{u"PoslUdrzba"_s, QDateTime(QDate(2025, 1, 2), QTime(10, 30))}});
    addRow(u"M1"_s, u"Vibrace"_s, {{u"RidU"_s, u"DG"_s}});
    const struct
    {
        bool byHour;
        QString kind;
        bool time;
    } cases[] = {
        {true, u"Mazání"_s, true}, {true, u"Vibrace"_s, false}, {false, u"Mazání"_s, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.toStdString() + (c.byHour ? " by the hour" : " by the day"));
        // The setting is written before the register opens, and the register is closed at the end
        // of the pass, so each case meets its own setting from the start.
        db().exec(u"UPDATE Param SET JePlanDleCIP = ?"_s, {c.byHour});
        machines::TfrmStroje *r = openTab();
        ASSERT_TRUE(r);
        ui::forms::DatasetGrid *grid = r->nonSteppedTab()->grdUIS();
        ASSERT_TRUE(rows().locate(u"IDstupneU"_s, {c.kind}));
        const QModelIndex cell =
            grid->model()->index(rows().recNo(), grid->columnOf(u"PoslUdrzba"_s));
        QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(cell);
        ASSERT_TRUE(delegate);
        QWidget parent;
        // The editor is declared after its parent and so is destroyed first, which takes it off
        // the parent's list of children and avoids a second deletion.
        std::unique_ptr<QWidget> editor(delegate->createEditor(&parent, {}, cell));
        auto *edit = qobject_cast<QDateTimeEdit *>(editor.get());
        ASSERT_TRUE(edit);
        EXPECT_EQ(bool(edit->displayedSections() & QDateTimeEdit::HourSection), c.time);
        // Runs for the last case, where the editor shows no hours. 2 January 10:30 with the date
        // set to 5 January must be stored as 5 January 10:30, so the time that the user cannot see
        // is still carried along.
        if (!c.byHour) {
            delegate->setEditorData(edit, cell);
            edit->setDate(QDate(2025, 1, 5));
            delegate->setModelData(edit, grid->model(), cell);
            rows().post();
            EXPECT_EQ(scalar(u"SELECT PoslUdrzba FROM StrojeProf WHERE IDstupneU = ?"_s, {c.kind})
                          .toDateTime(),
                      QDateTime(QDate(2025, 1, 5), QTime(10, 30)));
        }
        r->close();
    }
}

VELMARIS_INSTANTIATE_BACKENDS(NonSteppedTabTest);

} // namespace
