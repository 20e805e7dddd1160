/*
 * Drives the two register windows behind the menu entries KONY1 and PROFESE3 the way a user would,
 * and checks what the list, the filter lamp, the prompts and the printed PDF show. Rows are
 * inserted before a window opens, and the checks run inside the callback that receives the open
 * window. Results are read mostly from the window's master dataset, which filters, sort clicks and
 * printing all act on, so the order of steps within a test matters. The recorded prompts and the
 * print file are shared too, and are cleared or deleted before a step whose own output is checked.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The registers of performed tasks and planned professions, opened from the
// main menu as a user opens them; today is 3 January 2025.
class WorkRegistersTest : public apptest::ScreenTest
{
protected:
    // The machine, number and day vary because the tests filter or match on them. The name is
    // built from the code, so the print test can look for "Kontrola U2" in the PDF text and know
    // which row was printed.
    void task(const QString &machine, int number, const QString &code, QDate day)
    {
        insertRow(u"UkonyUdrzby"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, number},
                   {u"KodUkon"_s, code},
                   {u"NazevUkon"_s, QString(u"Kontrola "_s + code)},
                   {u"Format"_s, u"Num"_s},
                   {u"hNum"_s, 1.5},
                   {u"Datum"_s, day}});
    }

    // Walks the master dataset itself, so the result follows the filter and sort order in force.
    // The walk ends at eof and does not put the cursor back, so a caller must not count on the
    // earlier current row.
    static QStringList listed(ui::forms::RegisterWindow &r, const QString &field)
    {
        core::data::Dataset &rows = r.behaviour().master();
        QStringList values;
        for (rows.first(); !rows.eof(); rows.next())
            values << rows[field].asString();
        return values;
    }

    // Finds the action by object name among the window's children. A failed ASSERT leaves just
    // this helper, not the calling test, which is also why the function has to return void.
    static void trigger(ui::forms::RegisterWindow &r, const QString &item)
    {
        auto *action = r.findChild<QAction *>(item);
        ASSERT_TRUE(action) << item.toStdString();
        action->trigger();
    }

    // Builds the result the filter builder would hand over. With sql set, the dataset ends up with
    // its sqlWhere option on, which the print test checks; without it the text is a simple filter.
    static ui::filters::FilterResult built(const QString &text, bool sql = false)
    {
        return {.Filter = text,
                .FilterOptions = {.caseInsensitive = true},
                .Filtered = true,
                .SQL = sql};
    }
};

// The four days sit on the edges of the periods: 30 November is just outside the previous month, 1
// and 31 December are its first and last day, and 3 January is today. No row falls on 2 January.
TEST_P(WorkRegistersTest, QuickPeriodsReplaceTheFilterAndTheLitLampDropsEveryFilter)
{
    task(u"M1"_s, 1, u"U1"_s, QDate(2024, 11, 30));
    task(u"M1"_s, 2, u"U2"_s, QDate(2024, 12, 1));
    task(u"M2"_s, 1, u"U3"_s, QDate(2024, 12, 31));
    task(u"M2"_s, 2, u"U2"_s, QDate(2025, 1, 3));
    openRegisterFromMenu(u"KONY1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        EXPECT_EQ(r.windowTitle(), u"Evidence provedených údržeb - ÚKONY"_s);
        ASSERT_TRUE(r.filter());
        EXPECT_EQ(listed(r, u"KodUkon"_s).size(), 4);

        auto *month = r.findChild<QMenu *>(u"Mesic"_s);
        ASSERT_TRUE(month);
        // Emitting the signal by hand stands in for opening the menu, before its captions are
        // read. From January the previous month must step back a year as well, giving 12/2024.
        Q_EMIT month->aboutToShow();
        EXPECT_EQ(r.findChild<QAction *>(u"MinMes"_s)->text(), u"12/2024"_s);
        EXPECT_EQ(r.findChild<QAction *>(u"AktMes"_s)->text(), u"1/2025"_s);

        // A period replaces the builder's filter, it does not narrow it.
        r.filter()->apply(built(u"KodUkon = 'U2'"_s, true));
        // U2 exists in both months, so this list tells replacing from narrowing: if last month
        // merely narrowed it, U3 of 31 December would be missing below.
        ASSERT_EQ(listed(r, u"KodUkon"_s), (QStringList{u"U2"_s, u"U2"_s}));
        const struct
        {
            const char16_t *item;
            QStringList codes;
        } periods[] = {
            {u"MinMes", {u"U2"_s, u"U3"_s}},
            {u"AktMes", {u"U2"_s}},
            {u"Dnes", {u"U2"_s}},
            {u"Vcera", {}},
        };
        // The periods run one after another with no reset, so each must also replace the one
        // before; December and January combined would leave nothing. Yesterday matches no row, yet
        // the lamp must still be lit.
        for (const auto &period : periods) {
            const QString item = QString::fromUtf16(period.item);
            trigger(r, item);
            EXPECT_EQ(listed(r, u"KodUkon"_s), period.codes) << item.toStdString();
            EXPECT_TRUE(r.filter()->lit()) << item.toStdString();
            // The builder's filter applied above was an SQL one, so the option has to be switched
            // off along with the change of text.
            EXPECT_FALSE(r.behaviour().master().filterOptions().sqlWhere)
                << "a period is a simple filter";
        }
        // Even the period with an empty result must pass without a message.
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        // The lit lamp removes the period as it removes any filter.
        r.filterClicked();
        EXPECT_FALSE(r.filter()->lit());
        EXPECT_EQ(listed(r, u"KodUkon"_s).size(), 4);
        // Cancelling the builder on an unfiltered list leaves it so.
        whenModalShows([](QWidget &builder) { builder.close(); });
        // With the lamp dark, the same click opens the builder. The handler that closes it is
        // registered first, because the dialog appears during this call.
        r.filterClicked();
        EXPECT_FALSE(r.filter()->lit());
        EXPECT_EQ(listed(r, u"KodUkon"_s).size(), 4);
    });
}

// Two tasks are listed and the filter keeps the second. The print must honour that filter and hand
// it back, and the jump to the maintenance record must then work from the row that is left.
TEST_P(WorkRegistersTest, ThePrintSetsTheFilterBackAndAHiddenRecordIsToldInTwoLines)
{
    task(u"M1"_s, 1, u"U1"_s, QDate(2024, 12, 2));
    task(u"M2"_s, 1, u"U2"_s, QDate(2024, 12, 3));
    // Matches the second task in machine, profession, number and day, so the jump has a record to
    // find. The first task gets no such record.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M2"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, QDate(2024, 12, 3).startOfDay()}});
    openRegisterFromMenu(u"KONY1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        core::data::Dataset &rows = r.behaviour().master();
        r.filter()->apply(built(u"KodUkon = 'U2'"_s, true));
        // Read back from the dataset instead of reusing the literal, so the later comparison holds
        // in whatever form the filter was stored.
        const QString text = rows.filterText();
        // A file left by an earlier print would satisfy the existence check, so it goes first.
        QFile::remove(printFile);
        trigger(r, u"Tisk1"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Kontrola U2"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"Kontrola U1"_s)) << words.toStdString();
        EXPECT_EQ(rows.filterText(), text);
        // The text alone is not enough: an SQL condition restored without its option would be
        // taken as a simple filter, and a filter that is switched off would show both tasks.
        EXPECT_TRUE(rows.filterOptions().sqlWhere && rows.filterOptions().caseInsensitive);
        EXPECT_TRUE(rows.isFiltered());
        // One row is left, so the jump below can start from no task but that of M2, even though
        // this walk moves the cursor.
        ASSERT_EQ(listed(r, u"KodUkon"_s), QStringList{u"U2"_s});

        // The maintenance list's own filter hides the row's record.
        core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
        records.setFilterText(u"EvidCisloStroje = 'M1'"_s);
        records.setFiltered(true);
        records.open();
        prompt.clear();
        auto *jump = r.findChild<QPushButton *>(u"LMDButton1"_s);
        ASSERT_TRUE(jump);
        jump->click();
        EXPECT_EQ(prompt.lastText(),
                  u"Na provedených údržbách je aplikován filtr.\n\r"
                  "Požadovaná údržba není v tomto filtru zahrnuta!"_s);
        // The jump reports the obstacle but must leave the user's filter as it was.
        EXPECT_EQ(records.filterText(), u"EvidCisloStroje = 'M1'"_s);
        EXPECT_TRUE(window->shell().screens.contains(u"TfrmUdrzby"_s));

        // Without it the register of performed maintenance stands on the record.
        records.setFiltered(false);
        prompt.clear();
        jump->click();
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        // The jump positions the module's own dataset, so its current record can be read here
        // directly.
        EXPECT_EQ(records[u"EvidCisloStroje"_s].asString(), u"M2"_s);
        EXPECT_EQ(records[u"ProfPC"_s].asInt(), 1);
        if (QWidget *performed = window->windowHost().openRegister(u"TfrmUdrzby"_s))
            performed->close();
    });
}

// The rows are inserted as M2, M1, M3, an order that none of the expected lists has, so a list
// left unsorted would be noticed. The opening order M3, M2, M1 fits profession and then day: ELE
// on the 2nd, ELE on the 10th, ZAM on the 5th.
TEST_P(WorkRegistersTest, PlannedProfessionsSortByTheirIndicesAndPrintAsFiltered)
{
    const auto planned = [this](const QString &machine, const QString &profession, QDate day) {
        insertRow(u"PlanProfs"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, profession},
                   {u"Hodiny"_s, 2.0},
                   {u"Datum"_s, day.startOfDay()}});
    };
    planned(u"M2"_s, u"ELE"_s, QDate(2025, 1, 10));
    planned(u"M1"_s, u"ZAM"_s, QDate(2025, 1, 5));
    planned(u"M3"_s, u"ELE"_s, QDate(2025, 1, 2));
    QAction *item = window->menuAction(u"PROFESE3"_s);
    ASSERT_TRUE(item);
    EXPECT_EQ(window->menuAction(u"mniPlanovani"_s)->menu(), item->parent())
        << "in the planning menu";
    openRegisterFromMenu(u"PROFESE3"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        EXPECT_EQ(listed(r, u"IDstroje"_s), (QStringList{u"M3"_s, u"M2"_s, u"M1"_s}));
        ui::forms::DatasetGrid &grid = *r.masterGrid();
        // Translates the field to its column index and emits the signal of a header click, so the
        // window's own sorting code runs.
        const auto click = [&grid](const QString &field) {
            Q_EMIT grid.titleClicked(grid.columns().indexOfField(field));
        };
        click(u"IDstroje"_s);
        EXPECT_EQ(listed(r, u"IDstroje"_s), (QStringList{u"M1"_s, u"M2"_s, u"M3"_s}));
        // Sorting by profession here would move M1 to the end, so the unchanged list shows that
        // the click had no effect.
        click(u"NazevProfsCalc"_s);
        EXPECT_EQ(listed(r, u"IDstroje"_s), (QStringList{u"M1"_s, u"M2"_s, u"M3"_s}))
            << "a looked-up column keeps the order";
        click(u"Datum"_s);
        EXPECT_EQ(listed(r, u"IDstroje"_s), (QStringList{u"M3"_s, u"M1"_s, u"M2"_s}));

        // A simple filter this time, where the other print test uses an SQL one. It leaves M1
        // alone, so M3 in the PDF would mean that the print ignored it.
        r.filter()->apply(built(u"KodProfs = 'ZAM'"_s));
        QFile::remove(printFile);
        trigger(r, u"Tisk1"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"M1"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"M3"_s)) << words.toStdString();
    });
}

// The user's input filter of the list applies when the menu opens it, its
// "today" made the fixed day; the layout items of the report key keep their
// rules: a reset tells of the next start even with no stored layout, and the
// designer refuses a role without the right.
TEST_P(WorkRegistersTest, TheInputFilterAppliesAtOpeningAndTheLayoutItemsKeepTheirRules)
{
    // One task of yesterday and one of today, so the resolved filter has to drop the first and
    // keep the second.
    task(u"M1"_s, 1, u"U1"_s, QDate(2025, 1, 2));
    task(u"M1"_s, 2, u"U2"_s, QDate(2025, 1, 3));
    // Must be stored before the menu opens the window, since the filter is applied at opening.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"UkonyUdrzby"_s},
               {u"Filter"_s, u"Datum = '(Today)'"_s},
               {u"JeVstupni"_s, true}});
    openRegisterFromMenu(u"KONY1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        EXPECT_TRUE(r.filter()->lit());
        EXPECT_EQ(listed(r, u"KodUkon"_s), QStringList{u"U2"_s});

        // The precondition of the reset case: no layout is stored, so the message cannot come from
        // one being removed.
        ASSERT_EQ(count(u"Template"_s), 0);
        prompt.clear();
        // The answer has to be waiting before the action runs, because the question is asked
        // inside the trigger call.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        trigger(r, u"Nastavitzptpvodnablonu1"_s);
        EXPECT_EQ(prompt.lastText(), u"Změna se projeví až při dalším spuštění programu."_s);

        // The right is withdrawn while the window is open, and the refusal is expected without
        // reopening it.
        db().exec(u"UPDATE Rights SET EditTemplate = ?"_s, {false});
        prompt.clear();
        trigger(r, u"Editacevlastnablony1"_s);
        EXPECT_EQ(prompt.lastText(), u"Nemáte právo!"_s);
    });
}

VELMARIS_INSTANTIATE_BACKENDS(WorkRegistersTest);

} // namespace
