/*
 * Drives the team available-time window through its real widgets and checks the result in the
 * database, the prompts and the printed PDF. Each test opens the window from the menu with
 * inTeamTime and works inside the callback while the window is modal. fill writes rows the way a
 * user would, and teamTime reads them back straight from TeamDispCas, so a check does not depend
 * on what the list shows. Clicks run to their end before returning, so prompt answers and handlers
 * for further dialogs have to be set up before the click that needs them.
 */
#include "PdfText.h"
#include "PeopleFixture.h"
#include "PrintPeriodAnswer.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "people/forms/TfrmTeamDispCas.h"
#include "people/forms/TfrmVyberPrac.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace {

using Answer = core::Prompt::Answer;

class TeamTimeTest : public peopletest::PeopleTest
{
protected:
    // The callback runs while the window is open, so it may capture the test's locals by
    // reference. An ASSERT inside it leaves only the callback: the test body carries on after
    // inTeamTime.
    void inTeamTime(const std::function<void(people::TfrmTeamDispCas &)> &use)
    {
        openFromMenu(u"Naplovndisponibilnhoasu1"_s, [&](QWidget &modal) {
            auto *screen = qobject_cast<people::TfrmTeamDispCas *>(&modal);
            ASSERT_TRUE(screen);
            use(*screen);
        });
    }
    static void setDates(QWidget &screen, const QString &from, const QString &to,
                         const QDate &fromDay, const QDate &toDay)
    {
        // An empty editor stands on its minimum.
        for (const auto &[name, day] : {std::pair{from, fromDay}, std::pair{to, toDay}}) {
            // QDateEdit ignores an invalid date and would keep the day it already shows. An
            // invalid QDate is therefore turned into the minimum, which is how a test asks for an
            // empty editor.
            auto *edit = screen.findChild<QDateEdit *>(name);
            edit->setDate(day.isValid() ? day : edit->minimumDate());
        }
    }
    static void click(QWidget &screen, const QString &name)
    {
        auto *button = screen.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    }
    // "Naplnění" as a user fills it in, then "Naplnit" confirmed.
    void fill(QWidget &screen, const QDate &from, const QDate &to, const QTime &start,
              const QTime &end, const QString &team, bool withoutWeekends = false)
    {
        // Every input is set on each call, because the window stays open between fills and would
        // otherwise keep the values of the previous one. The shift is always 2.
        setDates(screen, u"DatumOD"_s, u"DatumDO"_s, from, to);
        screen.findChild<QTimeEdit *>(u"CasOd"_s)->setTime(start);
        screen.findChild<QTimeEdit *>(u"CasDo"_s)->setTime(end);
        screen.findChild<QComboBox *>(u"cbSmena"_s)->setCurrentText(u"2"_s);
        auto *teamEdit = screen.findChild<QLineEdit *>(u"edTeam"_s);
        teamEdit->clear();
        // Typed key by key, so the edit sees the same events as with a user. An empty team types
        // nothing and leaves the field cleared.
        QTest::keyClicks(teamEdit, team);
        // The default false also unticks the box after a fill that had it ticked.
        screen.findChild<QCheckBox *>(u"chkBezVikendu"_s)->setChecked(withoutWeekends);
        prompt.queueAnswer(Answer::Yes);
        click(screen, u"btnNaplnit"_s);
    }
    // The team rows as "team MM-dd from-to hours" lines.
    QStringList teamTime(const QString &where = u"1 = 1"_s, const QVariantList &values = {})
    {
        QStringList lines;
        // The condition is pasted into the SQL as text, and only its ? marks are bound from
        // values. The ordering is fixed so that whole lists can be compared on every backend.
        const auto rows = db().select(u"SELECT Team, Datum, CasOd, CasDo, DispCas FROM TeamDispCas "
                                      u"WHERE "_s
                                          + where + u" ORDER BY Team, Datum, CasOd"_s,
                                      values);
        // The year is left out and the hours print without trailing zeros: 06:00 to 14:00 on 4
        // March for team A gives "A 03-04 06:00-14:00 8", and six and a half hours end in "6.5".
        while (rows->next())
            lines << u"%1 %2 %3-%4 %5"_s.arg(rows->value(0).toString(),
                                             rows->value(1).toDate().toString(u"MM-dd"_s),
                                             rows->value(2).toTime().toString(u"HH:mm"_s),
                                             rows->value(3).toTime().toString(u"HH:mm"_s),
                                             QString::number(rows->value(4).toDouble()));
        return lines;
    }
};

// A real Monday, which the weekend counts rest on: adding 4 days gives Friday the 8th, adding 6
// gives Sunday the 10th.
const QDate monday(2024, 3, 4);

TEST_P(TeamTimeTest, AFillSkipsWeekendsOnlyWhenTickedAndAReFillUpdates)
{
    inTeamTime([&](people::TfrmTeamDispCas &screen) {
        setDates(screen, u"DatumOD"_s, u"DatumDO"_s, monday, monday);
        // Done before the first fill, while no message has been recorded that could hide a wrong
        // prompt.
        click(screen, u"btnNaplnit"_s);
        EXPECT_TRUE(prompt.texts().isEmpty()) << "od = do: nothing asked";

        fill(screen, monday, monday.addDays(6), QTime(6, 0), QTime(14, 0), u"A"_s, true);
        EXPECT_EQ(prompt.lastText(), u"Disponibilní čas úspěšně naplněn."_s);
        EXPECT_EQ(teamTime().size(), 5) << "Monday to Friday";
        fill(screen, monday, monday.addDays(6), QTime(6, 0), QTime(14, 0), u"B"_s);
        EXPECT_EQ(teamTime(u"Team = 'B'"_s).size(), 7) << "weekends too when not ticked";

        // The same start again takes the new end; another start adds a row.
        fill(screen, monday, monday.addDays(1), QTime(6, 0), QTime(12, 0), u"A"_s);
        // An end of 0:00 counts as the midnight that closes the day, so 22:00 to 0:00 is 2 hours.
        fill(screen, monday, monday.addDays(1), QTime(22, 0), QTime(0, 0), u"A"_s);
        // Limited to the two days filled again, since team A's rows from Wednesday to Friday still
        // end at 14:00. The new end also brings new hours: 8 became 6.
        EXPECT_EQ(teamTime(u"Team = 'A' AND Datum <= ?"_s, {monday.addDays(1)}),
                  (QStringList{u"A 03-04 06:00-12:00 6"_s, u"A 03-04 22:00-00:00 2"_s,
                               u"A 03-05 06:00-12:00 6"_s, u"A 03-05 22:00-00:00 2"_s}));
        EXPECT_EQ(screen.rows().recordCount(), teamTime().size()) << "the list read again";

        // A night in one window: to midnight and from midnight on the next day.
        fill(screen, monday.addDays(20), monday.addDays(21), QTime(22, 0), QTime(6, 0), u"C"_s);
        EXPECT_EQ(teamTime(u"Team = 'C'"_s),
                  (QStringList{u"C 03-24 22:00-00:00 2"_s, u"C 03-25 00:00-06:00 6"_s,
                               u"C 03-25 22:00-00:00 2"_s, u"C 03-26 00:00-06:00 6"_s}));

        // No team: the fill is refused and writes nothing.
        const int before = teamTime().size();
        // These days hold no rows yet, so a fill that went through would raise the count instead
        // of quietly updating.
        fill(screen, monday.addDays(30), monday.addDays(32), QTime(6, 0), QTime(14, 0), {});
        EXPECT_EQ(prompt.lastText(), u"Vyplňte Team!"_s);
        EXPECT_EQ(teamTime().size(), before);
    });
}

TEST_P(TeamTimeTest, APatternFillsItsWeekdaysAndIsStampedAfterwards)
{
    inTeamTime([&](people::TfrmTeamDispCas &screen) {
        setDates(screen, u"DatumOD"_s, u"DatumDO"_s, monday, monday.addDays(6));
        // The pattern made in the picker, then chosen with OK.
        onModal<ui::forms::CodeListDialog>([](ui::forms::CodeListDialog &list) {
            core::data::Dataset &patterns = list.dataset();
            patterns.insert();
            patterns[u"NazevVzoru"_s] = u"Ranní všední"_s;
            patterns[u"CasOd"_s] = QTime(6, 0);
            patterns[u"CasDo"_s] = QTime(14, 0);
            patterns[u"Team"_s] = u"A"_s;
            patterns[u"Smena"_s] = 1;
            patterns[u"BezVikendu"_s] = true;
            patterns.post();
            // The test never sets this field: it follows from the two times, 14:00 less 6:00.
            EXPECT_EQ(patterns[u"HodinyCalc"_s].value().toDouble(), 8.0);
            // Its times are typed into editors laid over their cells.
            ui::forms::DatasetGrid &grid = *list.grid();
            // The record number serves directly as the model row, so the index points at the
            // pattern just posted.
            const QModelIndex start =
                grid.model()->index(patterns.recNo(), grid.columnOf(u"CasOd"_s));
            grid.setCurrentIndex(start);
            EXPECT_TRUE(qobject_cast<QTimeEdit *>(grid.indexWidget(start)));
            list.okButton()->click();
        });
        prompt.queueAnswer(Answer::Yes);
        click(screen, u"btnNaplnitVzor"_s);
        EXPECT_EQ(prompt.lastText(), u"Disponibilní čas úspěšně naplněn."_s);
        // Seven days are chosen, but the pattern carries BezVikendu, so Saturday and Sunday drop
        // out.
        EXPECT_EQ(teamTime().size(), 5);
        // Exact equality works only because the fixture's clock gives the fill and this check the
        // same moment.
        EXPECT_EQ(stored(u"TeamDispCasVzory"_s, u"PosledniPouziti"_s, u"1 = 1"_s, {}).toDateTime(),
                  clock.now());

        // The invalid start puts that editor on its minimum, which the window treats as not filled
        // in.
        setDates(screen, u"DatumOD"_s, u"DatumDO"_s, QDate(), monday);
        prompt.clear();
        click(screen, u"btnNaplnitVzor"_s);
        EXPECT_EQ(prompt.lastText(), u"Vyplňte datum od - do!"_s);
    });
}

TEST_P(TeamTimeTest, RemovalsTakeTheRangeOfEveryTeamOrTheListedRows)
{
    inTeamTime([&](people::TfrmTeamDispCas &screen) {
        fill(screen, monday, monday.addDays(4), QTime(6, 0), QTime(14, 0), u"A"_s);
        fill(screen, monday, monday.addDays(4), QTime(6, 0), QTime(14, 0), u"B"_s);
        // Equal ends are a valid range of one day here, whereas a fill with equal ends does
        // nothing.
        setDates(screen, u"DatumDelOD"_s, u"DatumDelDO"_s, monday.addDays(1), monday.addDays(1));
        prompt.queueAnswer(Answer::Yes);
        click(screen, u"btnOdstranitOdDo"_s);
        EXPECT_EQ(prompt.lastText(), u"Disponibilní čas úspěšně odstraněn."_s);
        EXPECT_EQ(teamTime(u"Datum = ?"_s, {monday.addDays(1)}).size(), 0)
            << "the one day, both teams";
        // Ten rows were filled, five for each team, and the removed day took one from each.
        EXPECT_EQ(teamTime().size(), 8);

        // "Odstranit vše" under a filter takes the rows shown only.
        screen.rows().setFilterText(u"Team = 'B'"_s);
        screen.rows().setFiltered(true);
        prompt.queueAnswer(Answer::Yes);
        click(screen, u"btnOdstranitVse"_s);
        EXPECT_EQ(teamTime(), teamTime(u"Team = 'A'"_s));
        // The comparison above would also hold for an empty table; the count shows that team A's
        // four rows are still there.
        EXPECT_EQ(teamTime().size(), 4);
    });
}

TEST_P(TeamTimeTest, AnImportedSheetIsWrittenWholeOrNotAtAll)
{
    // Builds a workbook with a heading in row 1 and the data from row 2 on. All cells are written
    // as text, so the import has to parse the dates and times itself.
    const auto sheet = [this](const QString &name, const std::vector<QStringList> &rows) {
        const QString path = folder.filePath(name);
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *page = workbook_add_worksheet(book, nullptr);
        for (int c = 0; c < 5; ++c)
            worksheet_write_string(page, 0, lxw_col_t(c), "head", nullptr);
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < int(rows[r].size()); ++c)
                worksheet_write_string(page, lxw_row_t(r + 1), lxw_col_t(c),
                                       rows[r][c].toUtf8().constData(), nullptr);
        // Closing is what writes the file to disk, and it also frees the workbook, so book and
        // page must not be used afterwards.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    };
    inTeamTime([&](people::TfrmTeamDispCas &screen) {
        fill(screen, monday, monday.addDays(1), QTime(6, 0), QTime(14, 0), u"A"_s);
        const QString good = sheet(u"good.xlsx"_s,
                                   {{u"A"_s, u"4.3.2024"_s, u"6:00"_s, u"10:00"_s, u"1"_s},
                                    {u"B"_s, u"5.3.2024"_s, u"22:00"_s, u"0:00"_s, u"3"_s}});
        prompt.queueAnswer(Answer::Yes);
        screen.importSheet(good);
        EXPECT_EQ(prompt.lastText(), u"OK!"_s);
        // The sheet shortens team A's 4 March from 8 hours to 4, adds team B's row, and leaves 5
        // March alone because the sheet does not name it.
        EXPECT_EQ(teamTime(),
                  (QStringList{u"A 03-04 06:00-10:00 4"_s, u"A 03-05 06:00-14:00 8"_s,
                               u"B 03-05 22:00-00:00 2"_s}));

        // The valid row comes first on purpose: if rows were written as they are read, team C
        // would have one by the time the second is refused. That second row is row 3 of the sheet,
        // counting the heading.
        const QString bad = sheet(u"bad.xlsx"_s,
                                  {{u"C"_s, u"6.3.2024"_s, u"6:00"_s, u"14:00"_s, u"1"_s},
                                   {u"C"_s, u"31.2.2024"_s, u"6:00"_s, u"14:00"_s, u"1"_s}});
        // Drops the "OK!" of the good import, so the text checked below can only come from this
        // one.
        prompt.clear();
        screen.importSheet(bad);
        EXPECT_TRUE(prompt.lastText().startsWith(u"Řádek 3: datum „31.2.2024“"_s))
            << prompt.lastText().toStdString();
        EXPECT_EQ(teamTime(u"Team = 'C'"_s).size(), 0) << "nothing written";
    });
}

TEST_P(TeamTimeTest, WorkersGetTheRowsOfTheirCurrentTeam)
{
    // Worker 10 in team A (rows in the range), 20 in team B (rows outside
    // it only); a worker of a team without rows keeps his own.
    db().exec(u"UPDATE Pracovnici SET AktTeam = 'A', HlTeam = 'B' WHERE OsobniCislo = 10"_s);
    db().exec(u"UPDATE Pracovnici SET AktTeam = 'B' WHERE OsobniCislo = 20"_s);
    addWorker(40, u"Dvorak"_s, u"Jiri"_s, false, {{u"AktTeam"_s, u"X"_s}});
    // Each worker starts with one 2-hour row on Monday, inside the range, marked with a team that
    // none of them belongs to.
    for (int worker : {10, 20, 40})
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, worker},
                   {u"Datum"_s, monday},
                   {u"CasOd"_s, QTime(7, 0)},
                   {u"CasDo"_s, QTime(9, 0)},
                   {u"DispCas"_s, 2.0},
                   {u"Team"_s, u"Z"_s}});
    inTeamTime([&](people::TfrmTeamDispCas &screen) {
        fill(screen, monday, monday.addDays(1), QTime(6, 0), QTime(14, 0), u"A"_s);
        fill(screen, monday.addDays(10), monday.addDays(11), QTime(6, 0), QTime(14, 0), u"B"_s);
        setDates(screen, u"DatumTeamOD"_s, u"DatumTeamDO"_s, monday, monday.addDays(2));
        // Accepts the list of workers as offered, without changing the selection.
        onModal<people::TfrmVyberPrac>(
            [](people::TfrmVyberPrac &check) { check.okButton()->click(); });
        click(screen, u"btnNaplnitPracDispCas"_s);
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    });
    const auto rowsOf = [this](int worker) {
        return stored(u"PracDispCas"_s, u"COUNT(*)"_s, u"OsobniCislo = ?"_s, {worker}).toInt();
    };
    EXPECT_EQ(rowsOf(10), 2) << "team A's two days, his own row replaced";
    // Two days of 8 hours. A total of 18 would mean that his old 2-hour row had survived.
    EXPECT_EQ(stored(u"PracDispCas"_s, u"SUM(DispCas)"_s, u"OsobniCislo = 10"_s, {}).toDouble(),
              16.0);
    // His own row goes although nothing replaces it: having rows on any date is enough for a team
    // to count, unlike team X below.
    EXPECT_EQ(rowsOf(20), 0) << "team B has rows outside the range only";
    EXPECT_EQ(rowsOf(40), 1) << "team X has none: kept";
}

// Googletest instantiates a suite's tests when the run starts, so the TEST_P blocks further down
// get the same backends.
VELMARIS_INSTANTIATE_BACKENDS(TeamTimeTest);

} // namespace

TEST_P(TeamTimeTest, ThePrintTakesThePeriodChosenForItAndTheListKeepsItsRows)
{
    // A saved layout for this report, there only so that the reset below has something to delete.
    insertRow(u"Template"_s,
              {{u"Report"_s, u"TeamDisCas"_s},
               {u"Name"_s, u"TeamDisCas"_s},
               {u"Template"_s, QByteArray("x")}});
    inTeamTime([&](people::TfrmTeamDispCas &screen) {
        fill(screen, monday, monday.addDays(4), QTime(6, 0), QTime(14, 0), u"A"_s);
        fill(screen, monday, monday.addDays(1), QTime(14, 0), QTime(18, 0), u"B"_s);
        const int listed = screen.rows().recordCount();
        ASSERT_EQ(listed, 7);
        auto *prints = screen.findChild<QToolButton *>(u"btnTisk"_s);
        ASSERT_TRUE(prints && prints->menu());
        // Uses EXPECT because an ASSERT cannot stand in a lambda that returns a value.
        const auto item = [&](const QString &name) {
            auto *action = prints->menu()->findChild<QAction *>(name);
            EXPECT_TRUE(action) << name.toStdString();
            return action;
        };
        // The built-in layout again, asked first.
        prompt.queueAnswer(Answer::Yes);
        item(u"Nastavitzptpvodnablonu1"_s)->trigger();
        EXPECT_EQ(count(u"Template"_s), 0);
        EXPECT_EQ(prompt.lastText(), u"Změna se projeví až při dalším spuštění programu."_s);

        // Removed first, so that the file found afterwards must come from this print.
        QFile::remove(printFile);
        whenModalShows(reportingtest::printPeriodAnswer(std::pair{monday, monday.addDays(1)}));
        item(u"TeamDisponibilnas1"_s)->trigger();
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Team Disponibilní čas"_s)) << words.toStdString();
        EXPECT_EQ(words.count(u"06:00"_s), 2) << "team A's first two days only";
        // The time appears as the end of team A's two rows and as the start of team B's two.
        EXPECT_EQ(words.count(u"14:00"_s), 4) << "and team B's two";
        // Two days of 8 hours plus two of 4. Either decimal separator passes, as it depends on the
        // locale.
        EXPECT_TRUE(words.contains(u"24,00"_s) || words.contains(u"24.00"_s))
            << "the hours summed: " << words.toStdString();
        EXPECT_FALSE(screen.rows().isFiltered()) << "the list as it was";
        EXPECT_EQ(screen.rows().recordCount(), listed);
    });
}

TEST_P(TeamTimeTest, APrintInALaterOpeningShowsThatOpeningsFilter)
{
    // Each call opens a window of its own and lets it close before the PDF is read, so two calls
    // mean two separate openings.
    const auto print = [&](const QString &filter) {
        inTeamTime([&](people::TfrmTeamDispCas &screen) {
            // Rows outlive the window, so only the first opening has to fill them.
            if (screen.rows().isEmpty()) {
                fill(screen, monday, monday.addDays(1), QTime(6, 0), QTime(14, 0), u"A"_s);
                fill(screen, monday, monday.addDays(1), QTime(14, 0), QTime(18, 0), u"B"_s);
            }
            screen.rows().setFilterText(filter);
            screen.rows().setFiltered(!filter.isEmpty());
            // Without this, the second call could read the PDF left by the first and pass or fail
            // on the wrong print.
            QFile::remove(printFile);
            whenModalShows(reportingtest::printPeriodAnswer(std::pair{monday, monday.addDays(1)}));
            screen.findChild<QToolButton *>(u"btnTisk"_s)
                ->menu()
                ->findChild<QAction *>(u"TeamDisponibilnas1"_s)
                ->trigger();
        });
        EXPECT_TRUE(QFile::exists(printFile));
        return reportingtest::PdfText(printFile).words();
    };
    print({});
    // The window printed first is gone; the report kept for its key reads
    // the list of the window that prints now.
    const QString words = print(u"Team = 'B'"_s);
    // The report prints the text of the filter it was given, which shows whose list it read. Only
    // team A starts at 06:00, so that time must be missing altogether.
    EXPECT_TRUE(words.contains(u"Team = 'B'"_s)) << words.toStdString();
    EXPECT_EQ(words.count(u"06:00"_s), 0) << words.toStdString();
}

TEST_P(TeamTimeTest, DaysAndTimesAreTypedIntoEditorsLaidOverTheirCells)
{
    inTeamTime([&](people::TfrmTeamDispCas &screen) {
        fill(screen, monday, monday.addDays(1), QTime(6, 0), QTime(14, 0), u"A"_s);
        ui::forms::DatasetGrid &grid = *screen.grid();
        ASSERT_TRUE(screen.rows().locate(u"Datum"_s, {monday}));
        // Works out the index at each call, so it follows the current record rather than a row
        // remembered from earlier.
        const auto cell = [&](const QString &field) {
            return grid.model()->index(screen.rows().recNo(), grid.columnOf(field));
        };
        grid.setFocus();
        grid.setCurrentIndex(cell(u"Datum"_s));
        EXPECT_TRUE(qobject_cast<QDateEdit *>(grid.indexWidget(cell(u"Datum"_s))))
            << "over the day as soon as it is focused";
        EXPECT_FALSE(screen.rows().isEditing()) << "looking changes nothing";
        grid.setCurrentIndex(cell(u"Team"_s));
        EXPECT_FALSE(grid.indexWidget(cell(u"Datum"_s))) << "gone with the column";
        EXPECT_FALSE(grid.indexWidget(cell(u"Team"_s)));

        // A key typed in the start's cell goes to its editor.
        grid.setCurrentIndex(cell(u"CasOd"_s));
        auto *start = qobject_cast<QTimeEdit *>(grid.indexWidget(cell(u"CasOd"_s)));
        ASSERT_TRUE(start);
        // The keys are sent to the grid, not to the editor, so this passes only if the grid hands
        // them on.
        QTest::keyClicks(&grid, u"07:30"_s);
        EXPECT_EQ(start->time(), QTime(7, 30)) << start->text().toStdString();
        // Moves the typed time into the record and puts the dataset into edit mode; the table
        // changes only with the post that follows.
        grid.commitEditing();
        ASSERT_TRUE(screen.rows().isEditing());
        screen.rows().post();
        // The hours were not typed: they went from 8 to 6.5 with the new start.
        EXPECT_EQ(teamTime(u"Datum = ?"_s, {monday}), QStringList{u"A 03-04 07:30-14:00 6.5"_s});
        // Compares pointers: the same editor must survive the post, not be replaced by a new one.
        EXPECT_EQ(grid.indexWidget(cell(u"CasOd"_s)), start) << "still over the cell";
    });
}
