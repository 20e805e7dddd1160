/*
 * Drives the maintenance plan's print, export and reminder screens against a seeded database and
 * checks both the paper and the data behind it. A test opens a screen through the window, queues
 * prompt answers or a modal handler, triggers a menu action, and then reads the PDF text, the
 * prompt's texts and the table rows. Answers and handlers have to be in place before the trigger,
 * because the questions and dialogs come up while that call is still running. The fixture's rows,
 * the module's one plan dataset and the print file are shared by these steps, so the tests also
 * check that a print leaves the list's filter, order and current row as they were.
 */
#include "FakeDesktopOpener.h"
#include "PdfText.h"
#include "PlanItemRow.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMplan.h"
#include "maintenance/forms/PlanPrintMenus.h"
#include "maintenance/forms/PlanSideTabs.h"
#include "maintenance/forms/TfrmCisTPMobsluha.h"
#include "maintenance/forms/TfrmEvidPlan.h"
#include "maintenance/forms/TfrmPlan.h"
#include "maintenance/forms/TfrmRocniPlan.h"
#include "maintenance/forms/TfrmUpozorneni.h"
#include "maintenance/forms/YearCalendar.h"
#include "maintenance/planprints/AnnualPlan.h"
#include "maintenance/planprints/PrintedOrderMarks.h"
#include "core/data/DatasetError.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using maintenance::TfrmPlan;
using Item = maintenance::planview::PlanQuickFilters::Item;

namespace {

// The plan on paper on 3 January 2025: machine M1 with a work order of its
// own today (Revize1/5), one for the summary today (Kontrola/7) and one later
// (Revize1/6); M2 with a skipped item today.
class PlanPrintsScreenTest : public apptest::ScreenTest
{
protected:
    // The base set-up may skip the test or fail, and its return does not stop this method. Without
    // the check the inserts would run against a database that may not be there.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The UPDATE below changes nothing in an empty table, so a first row is made when there is
        // none.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // A warning range of three days is the starting point; the test without warning days
        // writes 0 over it.
        db().exec(u"UPDATE Param SET VarovatDniPred = ?, PrintedPP = ?"_s, {3, true});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}});
        // The PC numbers 5, 7, 6 and 2 do not repeat across the machines. printedBy() and several
        // queries find a row by PC alone and depend on that.
        planRow(u"M1"_s, u"Revize1"_s, 5, day(3));
        planRow(u"M1"_s, u"Kontrola"_s, 7, day(3), {{u"JeDoSouhrnPP"_s, true}});
        planRow(u"M1"_s, u"Revize1"_s, 6, day(20));
        planRow(u"M2"_s, u"Revize1"_s, 2, day(3), {{u"JeVynech"_s, true}});
        // Set before a test opens its first screen. The context gets a plain pointer, so prints
        // keeps the ownership and has to outlive its use there.
        context->services.set<reporting::ReportingServices>(prints.get());
    }

    // Further columns go in through more, as with JeVynech for the skipped item; the standard ones
    // come from the shared row builder.
    void planRow(const QString &machine, const QString &kind, int pc, const QDateTime &date,
                 const QVariantMap &more = {})
    {
        insertRow(u"Plan"_s, plantest::planItemRow(machine, kind, pc, date, more));
    }

    // Midnight of the date, January 2025 unless told otherwise: day(5, 4) is 5 April 2025 and
    // day(2, 3, 2026) is 2 March 2026.
    static QDateTime day(int d, int month = 1, int year = 2025)
    {
        return QDateTime(QDate(year, month, d), QTime(0, 0));
    }

    // The tests read and move the module's own dataset, not a copy, so a locate() here also sets
    // the row a print of the current item takes.
    core::data::TableDataset &plan() { return module<core::modules::TDM>().fftPlan; }

    // Gives the rows as "M1/5" in the dataset's present order, unsorted, so a comparison checks
    // the order too. The walk leaves the cursor behind the last row; a test that cares about the
    // current row has to read it first.
    QStringList listed()
    {
        QStringList rows;
        for (plan().first(); !plan().eof(); plan().next())
            rows.append(plan()[u"EvidCisloStroje"_s].asString() + u'/'
                        + plan()[u"PC"_s].asString());
        return rows;
    }

    // Returns the raw QVariant so that a row without a mark (null) stays distinct from a stored
    // number.
    QVariant printedBy(int pc)
    {
        return db().scalar(u"SELECT UisTiskPP FROM Plan WHERE PC = ?"_s, {pc});
    }

    // Opens the screen by its name and then asks the window host for the window. The cast gives
    // null for a missing or different window, which is why the tests assert the result before
    // using it.
    TfrmPlan *openView()
    {
        window->shell().screens.open(u"TfrmPlan"_s);
        return qobject_cast<TfrmPlan *>(window->windowHost().openRegister(u"TfrmPlan"_s));
    }

    // Looks the action up by object name, first in the print menu and then in the export menu. The
    // ASSERT leaves this helper alone, not the calling test, so a wrong name shows up as a failure
    // here followed by failures on the missing print.
    void trigger(TfrmPlan &view, const QString &item)
    {
        auto *action = view.printMenus()->printMenu()->findChild<QAction *>(item);
        if (!action)
            action = view.printMenus()->exportMenu()->findChild<QAction *>(item);
        ASSERT_TRUE(action) << item.toStdString();
        action->trigger();
    }

    // Parses the print file anew at each call, so it has to come after the trigger; a test with
    // several checks keeps the words in a local.
    QString printed() { return reportingtest::PdfText(printFile).words(); }

    // The code expected in UisTiskPP after a marking, taken from the module instead of being
    // written as a number.
    int user() { return module<core::modules::TDM>().loggedUserCode(); }
};

// Prints today's list and confirms the marking. Of the two listed items, PC 7 carries JeDoSouhrnPP
// and so stays out of both the paper and the marks, while PC 6 is outside the filter and must not
// be touched by either.
TEST_P(PlanPrintsScreenTest, TodaysWorkOrdersPrintOnlyTheirOwnItemsAndAreMarked)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    view->quickFilter(Item::Today);
    ASSERT_EQ(listed(), (QStringList{u"M1/5"_s, u"M1/7"_s}));
    // Queued ahead of the trigger, since the question about marking is put before trigger()
    // returns.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    trigger(*view, u"Pracpkaz1"_s);
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"Revize1"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"Kontrola"_s)) << "a summary's item has no order of its own";
    EXPECT_TRUE(prompt.texts().contains(u"Chcete prac.příkazy označit jako vytisknuté?"_s));
    EXPECT_EQ(printedBy(5).toInt(), user());
    EXPECT_TRUE(printedBy(7).isNull());
    EXPECT_TRUE(printedBy(6).isNull());
    // Printing may narrow and reorder the shared dataset for its own use, so the rows, the index
    // and the caption are checked one after another for having come back.
    EXPECT_EQ(listed(), (QStringList{u"M1/5"_s, u"M1/7"_s})) << "today's items again";
    EXPECT_EQ(plan().indexName(), u"byDatum"_s);
    EXPECT_EQ(view->FiltrPlanPopis(), u"(today)"_s);
    view->close();
}

// A read-only list without the right to lift it: the list's own error, and
// no row marked; a writable one marks every listed row in one go.
TEST_P(PlanPrintsScreenTest, MarkingAReadOnlyListWithoutTheRightWritesNothing)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    // The marking is called directly here, without a print or a question around it, so that its
    // count and its error can be seen.
    maintenance::planprints::PrintedOrderMarks marks(module<core::modules::TDM>());
    // The read-only flag is switched while the dataset is closed, and reopening brings it into
    // force; the same three steps undo it below.
    plan().close();
    plan().setReadOnly(true);
    plan().open();
    // The refusal has to come before the first row is written: both PC 5 and PC 6 are looked up
    // afterwards, so a run that stopped halfway would be noticed too.
    EXPECT_THROW(marks.markListed(plan()), core::data::DatasetError);
    EXPECT_TRUE(printedBy(5).isNull());
    EXPECT_TRUE(printedBy(6).isNull());
    plan().close();
    plan().setReadOnly(false);
    plan().open();
    // Three rows are PC 5, 7 and 6. The plan's base filter keeps the skipped PC 2 out, so it is
    // neither counted nor marked.
    EXPECT_EQ(marks.markListed(plan()), 3);
    EXPECT_EQ(printedBy(6).toInt(), user());
    EXPECT_TRUE(db().scalar(u"SELECT UisTiskPP FROM Plan WHERE PC = 2"_s).isNull())
        << "a skipped row is not listed";
    view->close();
}

// Checks that the profession marks follow the list: an item on paper has its profession ticked, an
// item outside it has the tick removed.
TEST_P(PlanPrintsScreenTest, TheBriefPlanMarksTheProfessionsOfTheListedItemsOnly)
{
    // The ticks start the wrong way round, PC 5 without and PC 6 with one. Both rows therefore
    // have to change for the test to pass, and a print that did nothing would fail it.
    for (int pc : {5, 6})
        insertRow(u"PlanProfs"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Revize1"_s},
                   {u"ProfPC"_s, pc},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"JeVyb"_s, pc == 6}});
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    view->quickFilter(Item::Today);
    trigger(*view, u"Strun1"_s);
    // Reads the table itself, so the check covers what was stored and not just what the dataset
    // holds.
    const auto marked = [this](int pc) {
        return db().scalar(u"SELECT JeVyb FROM PlanProfs WHERE ProfPC = ?"_s, {pc}).toBool();
    };
    EXPECT_TRUE(marked(5));
    EXPECT_FALSE(marked(6)) << "not in the list";
    EXPECT_TRUE(printed().contains(u"Revize1"_s));
    EXPECT_FALSE(module<core::modules::TDM>().fftPlanProfsAll.isFiltered())
        << "the professions as they were";
    view->close();
}

// A lit filter makes the detailed plan ask before it adds a period. The answer No means the list
// is printed exactly as filtered.
TEST_P(PlanPrintsScreenTest, TheDetailedPlanOfAFilteredListAsksWhetherToAddAPeriod)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    view->quickFilter(Item::Today);
    prompt.queueAnswer(core::Prompt::Answer::No);
    trigger(*view, u"Podrobn1"_s);
    // The filter's caption is part of the question, so the user sees which list he is about to
    // narrow further.
    EXPECT_TRUE(prompt.texts().contains(u"Je aplikován tento filtr: (today)\n\r"
                                        "Připojit k filtru podmínku od - do ?"_s))
        << prompt.texts().join(u'|').toStdString();
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"Kontrola"_s)) << words.toStdString();
    // 20 January is the date of PC 6 alone, the item the today filter leaves out, so the date's
    // absence proves the row's absence.
    EXPECT_FALSE(words.contains(u"20.01.2025"_s)) << "the filtered list only";
    view->close();
}

// Guards the brackets around the user's filter. AND binds tighter than OR, so a condition appended
// to PC = 5 OR PC = 7 without them would apply to PC 7 alone and let PC 5 through; with them the
// summary item 7 is what remains.
TEST_P(PlanPrintsScreenTest, ASummaryJoinsItsConditionToTheWholeFilter)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    view->filter()->apply({.Filter = u"PC = 5 OR PC = 7"_s, .FilterOptions = {}, .Filtered = true});
    ASSERT_EQ(listed(), (QStringList{u"M1/5"_s, u"M1/7"_s}));
    prompt.queueAnswer(core::Prompt::Answer::No);
    trigger(*view, u"podleboduodstvky1"_s);
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"Kontrola"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"Revize1"_s)) << "the OR stays inside its bracket";
    // The marking question is answered with No, so the printed item must still have a null mark.
    EXPECT_TRUE(printedBy(7).isNull()) << "answered No";
    EXPECT_EQ(listed(), (QStringList{u"M1/5"_s, u"M1/7"_s}));
    view->close();
}

// Prints one work order from the row the cursor stands on and marks that row, leaving the rest of
// the unfiltered list alone.
TEST_P(PlanPrintsScreenTest, TheCurrentWorkOrderMarksOnlyItsRow)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    // Chosen as the last item by date, so a print that took the first row instead would show 3
    // January and fail.
    ASSERT_TRUE(plan().locate(u"PC"_s, {6}));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    trigger(*view, u"Pracpkaz2"_s);
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"20.01.2025"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"03.01.2025"_s)) << "the current row only";
    EXPECT_EQ(printedBy(6).toInt(), user());
    EXPECT_TRUE(printedBy(5).isNull());
    // Has to be read before listed(), which moves the cursor to the end of the list.
    EXPECT_EQ(plan()[u"PC"_s].asInt(), 6) << "still on its row";
    EXPECT_EQ(listed(), (QStringList{u"M1/5"_s, u"M1/7"_s, u"M1/6"_s}));
    view->close();
}

// Without a lit filter the work orders go through the print dialog, where the period is chosen;
// with one, as in the first test, the filter itself is the choice.
TEST_P(PlanPrintsScreenTest, WithoutAFilterTheWorkOrdersAskForThePeriod)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    bool asked = false;
    // The handler is registered before the trigger because the dialog runs its own event loop
    // inside it. A different modal window is passed over, and asked then stays false.
    whenModalShows([&](QWidget &shown) {
        auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shown);
        if (!dialog)
            return;
        asked = true;
        dialog->button(u"btnPP"_s)->click();
    });
    prompt.queueAnswer(core::Prompt::Answer::No);
    trigger(*view, u"Pracpkaz1"_s);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(printed().contains(u"Revize1"_s));
    // The dates are in the order 3, 3 and 20 January, so this comparison checks the sort as well
    // as the rows.
    EXPECT_EQ(listed(), (QStringList{u"M1/5"_s, u"M1/7"_s, u"M1/6"_s})) << "the list as it was";
    view->close();
}

// The shutdown plan by days prints the shutdowns of the period chosen in the
// print dialog and leaves the list as it was.
TEST_P(PlanPrintsScreenTest, TheShutdownPlanPrintsThePeriodsShutdowns)
{
    // 1 January makes the distance to the shutdown on the 5th four days, the number looked for in
    // the print.
    clock.set(QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    insertRow(u"BodyOdstavky"_s, {{u"Kod"_s, u"BO1"_s}, {u"Nazev"_s, u"Lisovna sever"_s}});
    insertRow(u"PlanOdstavky"_s,
              {{u"Datum"_s, day(5)}, {u"BodOdstavky"_s, u"BO1"_s}, {u"Prostoj"_s, 1.5}});
    // The second shutdown, on 20 January, lies outside the period that ends on the 10th and has to
    // stay off the paper.
    insertRow(u"PlanOdstavky"_s,
              {{u"Datum"_s, day(20)}, {u"BodOdstavky"_s, u"BO2"_s}, {u"Prostoj"_s, 2.0}});
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    view->showTab(u"TabSheet2"_s);
    ASSERT_TRUE(view->shutdowns());
    bool asked = false;
    whenModalShows([&](QWidget &shown) {
        // Here the first modal window must be the print dialog; the assertion ends the handler,
        // and asked, still false, reports it in the test as well.
        auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shown);
        ASSERT_TRUE(dialog);
        QPushButton *button = dialog->button(u"btnPlanOdst"_s);
        ASSERT_TRUE(button && button->isVisible());
        asked = true;
        // The from-to box is ticked and both dates are set before the button is pressed, since the
        // press starts the print with whatever the dialog then holds.
        dialog->odDo()->setChecked(true);
        dialog->datumOD()->setDate(QDate(2025, 1, 1));
        dialog->datumDO()->setDate(QDate(2025, 1, 10));
        button->click();
    });
    view->shutdowns()->printButton()->click();
    EXPECT_TRUE(asked);
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"BO1"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"05.01.2025"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Lisovna sever"_s)) << "the point's name";
    // The day's name is produced with the same default locale at run time, so the test does not
    // depend on the machine's language.
    EXPECT_TRUE(words.contains(QLocale().toString(QDate(2025, 1, 5), u"ddd"_s)))
        << "the day's name";
    // Compares whole words: a plain contains() would also be satisfied by a 4 inside a longer
    // number.
    EXPECT_TRUE(words.split(u' ').contains(u"4"_s))
        << "four days to the shutdown: " << words.toStdString();
    EXPECT_FALSE(words.contains(u"BO2"_s)) << "outside the period";
    auto &shutdowns = module<core::modules::TDMplan>().fftPlanOdstavky;
    EXPECT_FALSE(shutdowns.isFiltered()) << "the list as it was";
    view->close();
}

// Removes the user's own report layout by its name. The second layout row stands by to show that
// the deletion does not reach further.
TEST_P(PlanPrintsScreenTest, ResettingTheOwnLayoutDeletesOnlyItsRowAndAlwaysTells)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    insertRow(u"Template"_s, {{u"Name"_s, u"Plan1r"_s}, {u"Report"_s, u"Plan1r"_s}});
    insertRow(u"Template"_s, {{u"Name"_s, u"PracPrikaz"_s}, {u"Report"_s, u"PracPrikaz"_s}});
    // The first round finds the row and deletes it, the second finds nothing. Both have to end
    // with the same message about the next start.
    for (int round = 0; round < 2; ++round) {
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        trigger(*view, u"Nastavitzpt1"_s);
        EXPECT_EQ(prompt.lastText(), u"Změna se projeví až při dalším spuštění programu."_s)
            << "round " << round;
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'Plan1r'"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'PracPrikaz'"_s).toInt(), 1);
    view->close();
}

// The one-line plan follows the list's filter without a question: no answer is queued, and
// Kontrola of today is on paper.
TEST_P(PlanPrintsScreenTest, TheOwnOneLinePlanPrintsTheFilteredList)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    view->quickFilter(Item::Today);
    trigger(*view, u"Jednodkovvlastn2"_s);
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"Plán údržeb - jednořádkový"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Kontrola"_s));
    // The date is searched with a two-digit year, which is not part of "20.01.2025"; the two
    // spellings cannot stand in for one another.
    EXPECT_FALSE(words.contains(u"20.01.25"_s)) << "outside the filter";
    view->close();
}

// The emptiness has to be noticed before the file name is asked for, so the chooser counts its
// calls and must end at none.
TEST_P(PlanPrintsScreenTest, AnEmptyListsExcelExportWarnsWithoutAskingForAFile)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    // No row has PC 99, so the list is empty although the filter is lit.
    view->filter()->apply({.Filter = u"PC = 99"_s, .FilterOptions = {}, .Filtered = true});
    int asked = 0;
    view->printMenus()->setFileChooser([&asked] {
        ++asked;
        return QString();
    });
    trigger(*view, u"Exportdreb1"_s);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(prompt.lastText(), u"Žádné plánované údržby pro export!"_s);
    view->close();
}

// "Excel" asks before opening what it wrote; "Seznam" opens it; a file no
// program opens is told; a cancelled file name opens nothing.
TEST_P(PlanPrintsScreenTest, AnExportOpensItsFileAsTheUserChooses)
{
    TfrmPlan *view = openView();
    ASSERT_TRUE(view);
    FakeDesktopOpener opener;
    view->printMenus()->setOpener(opener);
    // The name is given without an extension; the export adds ".xlsx", and that full name is what
    // the question and the opener are expected to carry.
    QString chosen = folder.filePath(u"plan"_s);
    // Captured by reference, so emptying chosen further down turns the same chooser into one that
    // was cancelled.
    view->printMenus()->setFileChooser([&chosen] { return chosen; });
    const QString written = chosen + u".xlsx"_s;

    prompt.queueAnswer(core::Prompt::Answer::No);
    trigger(*view, u"Exportdreb1"_s);
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_EQ(prompt.lastText(), u"Chcete otevřít soubor"_s + written + u'?');
    EXPECT_TRUE(opener.files.isEmpty()) << "No leaves the file";

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    trigger(*view, u"Exportdreb1"_s);
    // The opener keeps a list of what it was given. The earlier No added nothing, so exactly one
    // entry is right here.
    EXPECT_EQ(opener.files, QStringList{written});

    opener.files.clear();
    // Makes the opener report that no program is assigned. The file is still handed over; the
    // difference is the message that follows.
    opener.fileResult = core::services::DesktopOpener::Result::NoAssociatedProgram;
    // Clears the earlier questions, so the last text can stem from this export alone.
    prompt.clear();
    trigger(*view, u"Seznam2"_s);
    EXPECT_EQ(opener.files, QStringList{written}) << "the list export opens without asking";
    EXPECT_EQ(prompt.lastText(), u"Chyba! K souboru není přiřazena aplikace."_s);

    opener.files.clear();
    // An empty name is what a cancelled file dialog returns; nothing may be opened then.
    chosen.clear();
    trigger(*view, u"Soubor2"_s);
    EXPECT_TRUE(opener.files.isEmpty());
    view->close();
}

// With nothing to remind of, the screen does not open at all, yet it has had to filter the shared
// plan to find that out.
TEST_P(PlanPrintsScreenTest, NothingDueOpensNoReminderAndPutsTheFilterBack)
{
    // From 1 December to the nearest item on 3 January there are 33 days, far more than the three
    // of the warning range.
    clock.set(QDateTime(QDate(2024, 12, 1), QTime(8, 0)));
    EXPECT_FALSE(window->shell().screens.open(u"TfrmUpozorneni"_s)) << "no window";
    // The dataset is opened before it is read, because the refused reminder need not have left it
    // open.
    plan().open();
    EXPECT_EQ(plan().filterText(), u"JeVynech = false"_s);
    EXPECT_TRUE(plan().isFiltered());
    // PC 5, 7 and 6 are back; the base filter still hides the skipped PC 2.
    EXPECT_EQ(listed().size(), 3);
}

// Zero days must mean today and earlier. PC 8 on 3 January is the row just inside that limit and
// PC 9 on the 4th the one just outside.
TEST_P(PlanPrintsScreenTest, TheDueReminderWithNoWarningDaysShowsTodayAndOverdue)
{
    db().exec(u"UPDATE Param SET VarovatDniPred = ?"_s, {0});
    planRow(u"M2"_s, u"Revize1"_s, 8, day(3));
    planRow(u"M2"_s, u"Revize1"_s, 9, day(4));
    clock.set(QDateTime(QDate(2025, 1, 3), QTime(8, 0)));
    QStringList shownRows;
    QString hint;
    bool green = false;
    whenModalShows([&](QWidget &shown) {
        auto *reminder = qobject_cast<maintenance::TfrmUpozorneni *>(&shown);
        if (!reminder)
            return;
        // Read while the reminder is showing, since its narrowing of the plan is taken back when
        // it closes.
        shownRows = listed();
        // Switches to the calendar page before its hint and colours are read.
        reminder->tabs()->setCurrentIndex(1);
        hint = reminder->calendar()->hintFor(QDate(2025, 1, 3));
        // The coloured days have to match the narrowed list: the 3rd is among them, the 20th with
        // its later item is not.
        green = reminder->calendar()->colours().count(QDate(2025, 1, 3)) == 1
            && reminder->calendar()->colours().count(QDate(2025, 1, 20)) == 0;
        // Draws into the file printed() reads. The writer ends with the handler, so the PDF is
        // complete before the checks below open it.
        QPdfWriter pdf(printFile);
        reminder->printCalendar(pdf);
        // Closes the modal window; until then open() does not return.
        reminder->reject();
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmUpozorneni"_s));
    // Several rows share 3 January and their order among themselves does not matter here, so both
    // sides are compared sorted.
    shownRows.sort();
    EXPECT_EQ(shownRows, (QStringList{u"M1/5"_s, u"M1/7"_s, u"M2/8"_s}));
    // Three is PC 5, 7 and 8, the items of that day in the narrowed list.
    EXPECT_EQ(hint, u"Počet údržeb dne 03.01.2025 : 3 "_s);
    EXPECT_TRUE(green);
    EXPECT_TRUE(printed().contains(u"Kalendář - upozornění na plánované údržby"_s));
    EXPECT_EQ(plan().filterText(), u"JeVynech = false"_s);
}

// Tells a separate reporting date from the item's own. PC 5 and 7 are due today but reported on
// their own date and stay out, while PC 6, planned for the 20th and reported on the 2nd, is
// already due to be prepared.
TEST_P(PlanPrintsScreenTest, ThePreparationReminderLeavesOutItemsReportedOnTheirDate)
{
    // First makes both dates equal in the whole table; the next statement then sets PC 6 apart as
    // the one item to be shown.
    db().exec(u"UPDATE Plan SET DatumHlasit = DatumP"_s);
    db().exec(u"UPDATE Plan SET DatumHlasit = ? WHERE PC = 6"_s, {day(2)});
    QStringList shownRows;
    whenModalShows([&](QWidget &shown) {
        auto *reminder = qobject_cast<maintenance::TfrmUpozorneni *>(&shown);
        if (!reminder)
            return;
        shownRows = listed();
        // Printed from inside the handler, while the plan still holds the reminder's narrowed
        // list.
        reminder->printList();
        reminder->reject();
    });
    window->menuAction(u"Upozornnnavasnouppravuplnovanchdreb1"_s)->trigger();
    EXPECT_EQ(shownRows, (QStringList{u"M1/6"_s}));
    EXPECT_TRUE(printed().contains(u"20.01.2025"_s));
    EXPECT_EQ(plan().filterText(), u"JeVynech = false"_s);
}

// Follows the annual plan from the menu through its form: an export with nothing computed, the
// calculation with its print, then an export to a real file.
TEST_P(PlanPrintsScreenTest, TheAnnualPlanFromTheMenuComputesPrintsAndExports)
{
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Rocni"_s}, {u"Interval"_s, 90}});
    // Gives PC 21, 24 and 30 on the 5th of January, April and October; the offset of 20 keeps them
    // clear of the fixture's numbers.
    for (int month : {1, 4, 10})
        planRow(u"M2"_s, u"Rocni"_s, 20 + month, day(5, month));
    openFromMenu(u"Ronpln1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<maintenance::TfrmRocniPlan *>(&shown);
        ASSERT_TRUE(form);
        // Exporting before compute() finds an empty result and has to say so instead of writing a
        // file.
        form->exportResult();
        EXPECT_EQ(prompt.lastText(), u"Žádné položky pro export!"_s);
        EXPECT_EQ(form->yearBox()->currentText(), u"2025"_s);
        // The calculation also writes the print: printed() below reads the file without another
        // action in between.
        form->compute();
        // The three items share machine and kind, so they become one row with a mark in each of
        // their months.
        ASSERT_EQ(form->result().recordCount(), 1);
        form->result().first();
        // m04 is the April column, filled by the item of 5 April.
        EXPECT_TRUE(form->result()[u"m04"_s].asBool());
        const QString words = printed();
        EXPECT_TRUE(words.contains(u"---- ->"_s)) << words.toStdString();
        EXPECT_TRUE(words.contains(u"Rocni"_s));
        for (const QString &signature :
             {u"Originator"_s, u"Co-ordinator"_s, u"Manager"_s, u"Director"_s})
            EXPECT_TRUE(words.contains(signature)) << signature.toStdString();
        const QString file = folder.filePath(u"rocni.xlsx"_s);
        form->setFileChooser([file] { return file; });
        form->exportResult();
        EXPECT_TRUE(QFileInfo::exists(file));
        form->reject();
    });
}

// The annual table's rules, straight on the database.
TEST_P(PlanPrintsScreenTest, TheAnnualPlanTakesLongKindsAndDiagnosticsOnRequest)
{
    // Three kinds with intervals of 90, 30 and 14 days. The 14-day kind appears in the expected
    // rows just once, through the diagnostics item on M2.
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Rocni"_s}, {u"Interval"_s, 90}});
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Mesic"_s}, {u"Interval"_s, 30}});
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Tyden"_s}, {u"Interval"_s, 14}});
    // The fixture's own items would add rows to the result, so the plan starts empty.
    db().exec(u"DELETE FROM Plan"_s);
    for (int month : {1, 4, 10})
        planRow(u"M1"_s, u"Rocni"_s, month, day(5, month));
    planRow(u"M1"_s, u"Rocni"_s, 11, day(25, 1)); // a second item in January
    // Of the four Mesic and Tyden items on M1, only this one counts. The May item is skipped, the
    // March one belongs to 2026, and Tyden is too short a kind. RidU here is "DGK", which is
    // listed without the diagnostics switch, unlike "DG" below.
    planRow(u"M1"_s, u"Mesic"_s, 1, day(2, 2), {{u"RidU"_s, u"DGK"_s}});
    planRow(u"M1"_s, u"Mesic"_s, 2, day(2, 5), {{u"JeVynech"_s, true}});
    planRow(u"M1"_s, u"Mesic"_s, 3, day(2, 3, 2026));
    planRow(u"M1"_s, u"Tyden"_s, 1, day(6, 1));
    planRow(u"M2"_s, u"Tyden"_s, 1, day(6, 3), {{u"RidU"_s, u"DG"_s}});

    // Turns a row into text such as "M1/Rocni:1 4 10". The months are indexed from 0, so index 3
    // is written as 4, and the blank after the last one is trimmed.
    const auto marks = [](const maintenance::planprints::AnnualPlan::Row &row) -> QString {
        QString months;
        for (int m = 0; m < 12; ++m)
            if (row.months[std::size_t(m)])
                months += QString::number(m + 1) + u' ';
        return row.machine + u'/' + row.kind + u':' + months.trimmed();
    };
    // One run of the calculation: the switch, the machines and the rows it must give, in their
    // order.
    struct Case
    {
        bool diagnostics;
        QStringList machines; // empty: every machine
        QStringList expected;
    };
    // Without the switch M2 is absent; with it M2/Tyden joins; and "m2" in small letters picks M2,
    // so the choice of machines ignores case. January shows once for Rocni although two items fall
    // into it.
    const std::vector<Case> cases{
        {false, {}, {u"M1/Mesic:2"_s, u"M1/Rocni:1 4 10"_s}},
        {true, {}, {u"M1/Mesic:2"_s, u"M1/Rocni:1 4 10"_s, u"M2/Tyden:3"_s}},
        {true, {u"m2"_s}, {u"M2/Tyden:3"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.machines.join(u',').toStdString() + (c.diagnostics ? " +DG" : ""));
        maintenance::planprints::AnnualPlan::Selection selection;
        selection.year = 2025;
        selection.diagnostics = c.diagnostics;
        // With no machines named, the selection keeps its default, which takes them all in; it is
        // not set to an empty list.
        if (!c.machines.isEmpty())
            selection.machines = c.machines;
        QStringList got;
        for (const auto &row : maintenance::planprints::AnnualPlan::compute(db(), selection))
            got << marks(row);
        EXPECT_EQ(got, c.expected);
    }
}

// Opens the planned material twice from the menu, checks its looked-up names, and then prints two
// periods one after the other to show how their conditions add up.
TEST_P(PlanPrintsScreenTest, ThePlannedMaterialIsOneWindowAndItsPrintsKeepEveryPeriod)
{
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"X1"_s}, {u"NazevMat"_s, u"Šroub"_s}});
    insertRow(u"PlanMat"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodMat"_s, u"X1"_s},
               {u"Mnozstvi"_s, 2.0},
               {u"Datum"_s, day(3)}});
    // X2 has no entry in MatCis on purpose: its row must still be listed, with an empty name.
    insertRow(u"PlanMat"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 6},
               {u"KodMat"_s, u"X2"_s},
               {u"Mnozstvi"_s, 1.0},
               {u"Datum"_s, day(20)}});
    window->menuAction(u"MATERIL2"_s)->trigger();
    auto *first = qobject_cast<maintenance::TfrmEvidPlan *>(
        window->windowHost().openRegister(u"TfrmEvidPlanMat"_s));
    ASSERT_TRUE(first);
    window->menuAction(u"MATERIL2"_s)->trigger();
    // The same pointer shows that the second menu call raised the open window and did not make
    // another.
    EXPECT_EQ(window->windowHost().openRegister(u"TfrmEvidPlanMat"_s), first) << "raised again";
    core::data::TableDataset &rows = first->rowsTable();
    ASSERT_TRUE(rows.locate(u"KodMat"_s, {u"X1"_s}));
    EXPECT_EQ(rows[u"NazevMatLookUp"_s].asString(), u"Šroub"_s);
    EXPECT_EQ(rows[u"NazevStrojeLookUp"_s].asString(), u"Lis"_s);
    ASSERT_TRUE(rows.locate(u"KodMat"_s, {u"X2"_s}));
    EXPECT_TRUE(rows[u"NazevMatLookUp"_s].asString().isEmpty()) << "not in the catalogue";

    // Registers the dialog's handler and then triggers the print. The dates are captured by value,
    // so the handler holds its own copies.
    const auto printFor = [&](const QDate &from, const QDate &to) {
        whenModalShows([from, to](QWidget &shown) {
            auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shown);
            if (!dialog)
                return;
            dialog->odDo()->setChecked(true);
            dialog->datumOD()->setDate(from);
            dialog->datumDO()->setDate(to);
            dialog->button(u"btnObecnyVyber"_s)->click();
        });
        first->printMenu()->findChild<QAction *>(u"Tisk1"_s)->trigger();
    };
    printFor(QDate(2025, 1, 1), QDate(2025, 1, 31));
    EXPECT_TRUE(printed().contains(u"Šroub"_s))
        << printed().toStdString() << " / " << rows.filterText().toStdString() << " / "
        << prompt.lastText().toStdString();
    // X1 on 3 January satisfies the first period but not this one, X2 on the 20th satisfies both.
    // The print works on the filter the first one left, so the result is what lies in both
    // periods.
    printFor(QDate(2025, 1, 10), QDate(2025, 1, 31));
    const QString words = printed();
    EXPECT_FALSE(words.contains(u"Šroub"_s)) << "both periods hold";
    EXPECT_TRUE(words.contains(u"X2"_s)) << words.toStdString();
    // Two lower limits in the filter text prove that the second period was added to the first and
    // did not replace it.
    EXPECT_EQ(rows.filterText().count(u"[Datum] >="_s), 2) << rows.filterText().toStdString();
    first->close();
}

// Joins three tables in one list: the worker's name, the plan item's report number and the
// beginning of that report's description.
TEST_P(PlanPrintsScreenTest, ThePlannedWorkersShowTheirItemsFailureReport)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    insertRow(
        u"Hlaseni"_s,
        {{u"PorHlas"_s, 12}, {u"EvidCislo"_s, u"M1"_s}, {u"Popis"_s, QString(u'L').repeated(50)}});
    // Links item 5 to report 12 and leaves item 6 without one, so both outcomes of the lookup can
    // be seen.
    db().exec(u"UPDATE Plan SET PorHlas = ? WHERE PC = 5"_s, {12});
    for (int pc : {5, 6})
        insertRow(u"PlanPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Revize1"_s},
                   {u"ProfPC"_s, pc},
                   {u"OsobniCislo"_s, 7},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"Hodiny"_s, 1.5},
                   {u"Datum"_s, day(pc)}});
    window->menuAction(u"PRACOVNCI3"_s)->trigger();
    auto *workers = qobject_cast<maintenance::TfrmEvidPlan *>(
        window->windowHost().openRegister(u"TfrmEvidPlanPrac"_s));
    ASSERT_TRUE(workers);
    core::data::TableDataset &rows = workers->rowsTable();
    ASSERT_TRUE(rows.locate(u"ProfPC"_s, {5}));
    EXPECT_EQ(rows[u"PrijmeniLookUp"_s].asString(), u"Novák"_s);
    EXPECT_EQ(rows[u"PorHlas"_s].asInt(), 12);
    // The description has 50 letters and the calculated field cuts it to 40.
    EXPECT_EQ(rows[u"Popis40calc"_s].asString(), QString(u'L').repeated(40));
    ASSERT_TRUE(rows.locate(u"ProfPC"_s, {6}));
    EXPECT_TRUE(rows[u"PorHlas"_s].isNull()) << "no failure report";
    EXPECT_TRUE(rows[u"Popis40calc"_s].asString().isEmpty());
    workers->printMenu()->findChild<QAction *>(u"Tisk1"_s)->trigger();
    EXPECT_TRUE(printed().contains(u"Novák"_s)) << printed().toStdString();
    workers->close();
}

// The machine card's picker of the operator's routines: opened on the
// machine's entry, a picture added and its documents listed, OK leaves the
// chosen entry current.
TEST_P(PlanPrintsScreenTest, TheOperatorRoutinesPickerStandsOnTheEntryAndKeepsItsPicture)
{
    // Two entries are stored and the second is asked for, so a picker that simply stood on its
    // first row would fail.
    insertRow(u"CisTPMobsluha"_s,
              {{u"IDprof"_s, u"D1"_s}, {u"Interval"_s, 1}, {u"Nadpis"_s, u"Denní kontrola"_s}});
    insertRow(u"CisTPMobsluha"_s,
              {{u"IDprof"_s, u"T1"_s}, {u"Interval"_s, 7}, {u"Nadpis"_s, u"Týdenní mazání"_s}});
    insertRow(u"DokumentyUdr"_s,
              {{u"DruhUdrzby"_s, u"T1"_s},
               {u"FileName"_s, u"mazani.pdf"_s},
               {u"FilePath"_s, u"/tmp/mazani.pdf"_s}});
    const QString picture = folder.filePath(u"foto.png"_s);
    // A real picture file is made, because addPicture() is given a path and has to read it.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    // Starts at -1, so a grid that was not found differs from one with no documents.
    int documents = -1;
    whenModalShows([&](QWidget &shown) {
        auto *list = qobject_cast<maintenance::TfrmCisTPMobsluha *>(&shown);
        if (!list)
            return;
        EXPECT_EQ(list->dataset()[u"IDprof"_s].asString(), u"T1"_s) << "on the machine's entry";
        list->pages()->setCurrentIndex(2);
        if (auto *grid = list->pages()->currentWidget()->findChild<ui::forms::DatasetGrid *>())
            documents = grid->dataset().recordCount();
        EXPECT_TRUE(list->addPicture(picture));
        // Ends the modal picker with OK; open() then returns true and the dataset stays on T1.
        list->accept();
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmCisTPMobsluha"_s, u"T1"_s));
    EXPECT_EQ(documents, 1);
    EXPECT_EQ(module<core::modules::TDMdiag>().fftCisTPMobsluha[u"IDprof"_s].asString(), u"T1"_s);
    EXPECT_FALSE(db().scalar(u"SELECT Foto FROM CisTPMobsluha WHERE IDprof = 'T1'"_s)
                     .toByteArray()
                     .isEmpty());
    // The other entry must keep its null picture, which shows that the save went to the chosen
    // row.
    EXPECT_TRUE(db().scalar(u"SELECT Foto FROM CisTPMobsluha WHERE IDprof = 'D1'"_s).isNull());
}

// TEST_P bodies need an instantiation to run; this supplies the parameters for the whole fixture.
VELMARIS_INSTANTIATE_BACKENDS(PlanPrintsScreenTest);

} // namespace
