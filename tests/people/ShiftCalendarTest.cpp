/*
 * Follows shifts from their definition through the calendar into the available time of teams and
 * workers, and on to the check of that time against the work done or planned. Most tests drive the
 * real screens: defineShifts sets the times, fillCalendar writes the days, and a transfer, grid or
 * register is then compared with the rows in the database. Prompts are answered from a queue, so
 * the answers have to be queued before the click that asks. Pure time rules and the undoing of
 * failed calculations are tested without a screen.
 */
#include "PdfText.h"
#include "PeopleFixture.h"
#include "PrintPeriodAnswer.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "people/forms/TfrmDefiniceSmen.h"
#include "people/forms/ShiftMonthGrid.h"
#include "people/forms/TfrmKalendarSmen.h"
#include "people/availability/AvailabilityControl.h"
#include "people/forms/AvailabilityControlGroup.h"
#include "people/forms/TfrmEvidPracDispCas.h"
#include "people/forms/TfrmPrac.h"
#include "people/forms/WorkerTimeTab.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetNavigator.h"
#include "core/modules/tdm2/AvailableHours.h"
#include "people/time/ShiftInterval.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FrozenColumns.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/StoredColourCombo.h"

#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QToolButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <optional>
#include <stdexcept>
#include <tuple>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to be in the namespace of the
// list type, which these macros open when Qt is built with one. A failed comparison then prints
// its lists as [a | b].
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(u" | "_qs).toStdString() << ']';
}
QT_END_NAMESPACE

using namespace Qt::StringLiterals;

namespace {

using Answer = core::Prompt::Answer;

// One shift with the start and end expected on the calendar. The hours are empty where the shift
// passes midnight and so cannot be one row of available time.
struct IntervalCase
{
    QTime start;
    QTime end;
    QDateTime from;
    QDateTime to;
    std::optional<double> hours; // of one row from start to end
};

// An end at or before the start falls on the next day: 22:00-06:00 on 1 March ends on the 2nd and
// 06:00-06:00 lasts until the next morning. The hours of a single row follow other rules:
// 14:00-00:00 counts up to midnight and gives 10, equal times give 0, and two unset times give 24.
TEST(ShiftIntervalTest, StartAndEndOfAShiftAndTheHoursOfOneRow)
{
    const QDate d(2024, 3, 1);
    const QDate next = d.addDays(1);
    const std::vector<IntervalCase> cases{
        {QTime(22, 0), QTime(6, 0), QDateTime(d, QTime(22, 0)), QDateTime(next, QTime(6, 0)),
         std::nullopt},
        {QTime(6, 0), QTime(14, 0), QDateTime(d, QTime(6, 0)), QDateTime(d, QTime(14, 0)), 8.0},
        {QTime(14, 0), QTime(0, 0), QDateTime(d, QTime(14, 0)), QDateTime(next, QTime(0, 0)), 10.0},
        {QTime(6, 0), QTime(6, 0), QDateTime(d, QTime(6, 0)), QDateTime(next, QTime(6, 0)), 0.0},
        {QTime(), QTime(), QDateTime(d, QTime(0, 0)), QDateTime(d, QTime(0, 0)), 24.0},
    };
    for (const IntervalCase &c : cases) {
        const QString name = c.start.toString() + u'-' + c.end.toString();
        const people::time::ShiftInterval interval(d, c.start, c.end);
        EXPECT_EQ(interval.start(), c.from) << name.toStdString();
        EXPECT_EQ(interval.end(), c.to) << name.toStdString();
        EXPECT_EQ(core::modules::tdm2::AvailableHours::of(c.start, c.end), c.hours)
            << name.toStdString();
    }
    // These are the two halves of a night shift split at midnight; 2 and 6 hours together give the
    // 8 hours that one row cannot hold.
    EXPECT_EQ(core::modules::tdm2::AvailableHours::of(QTime(0, 0), QTime(6, 0)), 6.0);
    EXPECT_EQ(core::modules::tdm2::AvailableHours::of(QTime(22, 0), QTime(0, 0)), 2.0);
}

class ShiftCalendarTest : public peopletest::PeopleTest
{
protected:
    // Types a time into an editor of the shift definitions as a user does.
    static void typeTime(ui::forms::FieldEditor *editor, const QString &text)
    {
        QWidget *edit = editor->editor();
        edit->setFocus();
        // Ctrl+A marks the time already in the editor, so the typed text replaces it instead of
        // mixing with it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Shifts typed in "Definice směn": number, start, end.
    void defineShifts(const std::vector<std::tuple<int, QString, QString>> &shifts)
    {
        openFromMenu(u"Definicesmn1"_s, [&](QWidget &modal) {
            auto &dialog = dynamic_cast<people::TfrmDefiniceSmen &>(modal);
            for (const auto &[shift, start, end] : shifts) {
                // The flag picks the editor of the shift: false for its start, true for its end.
                typeTime(dialog.timeEditor(shift, false), start);
                typeTime(dialog.timeEditor(shift, true), end);
            }
            dialog.findChild<QPushButton *>(u"btnOK"_s)->click();
        });
    }
    static void setDate(QWidget &screen, const QString &name, const QDate &date)
    {
        auto *edit = screen.findChild<QDateEdit *>(name);
        // The assertion returns from this helper only. The test is marked as failed but runs on
        // with the date unset, so later failures may follow from this one.
        ASSERT_TRUE(edit) << name.toStdString();
        edit->setDate(date);
    }
    static void click(QWidget &screen, const QString &name)
    {
        auto *button = screen.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    }
    // "Naplnění": the days, shift and team typed, then "Naplnit" confirmed.
    void fillCalendar(QWidget &screen, const QDate &from, const QDate &to, int shift,
                      const QString &team, bool asked = true)
    {
        setDate(screen, u"dtOd"_s, from);
        setDate(screen, u"dtDo"_s, to);
        screen.findChild<QComboBox *>(u"cbSmena"_s)->setCurrentText(QString::number(shift));
        auto *teamEdit = screen.findChild<QLineEdit *>(u"edTeam"_s);
        // The team field keeps its text between two fills on the same screen, and typed keys would
        // be added to it.
        teamEdit->clear();
        QTest::keyClicks(teamEdit, team);
        // The answer is queued only when a question is expected. One left in the queue could
        // answer a later question of the same test.
        if (asked)
            prompt.queueAnswer(Answer::Yes);
        click(screen, u"btnNaplnit"_s);
    }
    // Edits a cell of a data grid as a user does: its editor opened, the value
    // chosen or typed, the edit committed (the row stays in editing).
    static void typeCell(ui::forms::DatasetGrid &grid, const QString &field, const QVariant &value)
    {
        // The record number serves directly as the row of the model, so both count from zero. The
        // cell belongs to the row the dataset stands on, and callers position the dataset first.
        const QModelIndex cell = grid.model()->index(grid.dataset().recNo(), grid.columnOf(field));
        ASSERT_TRUE(cell.isValid()) << field.toStdString();
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        // Not every editor is registered with the view as an index widget, so the widget that took
        // the focus on editing is the second choice.
        QWidget *editor = grid.indexWidget(cell);
        if (!editor)
            editor = QApplication::focusWidget();
        ASSERT_TRUE(editor) << field.toStdString();
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            box->setCurrentText(value.toString());
        } else if (auto *clock = qobject_cast<QDateTimeEdit *>(editor)) {
            if (value.typeId() == QMetaType::QTime)
                clock->setTime(value.toTime());
            else
                clock->setDate(value.toDate());
        } else {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, value.toString());
        }
        // Committing writes the value into the row but does not post it. Several cells can be
        // filled this way before the navigator's post button is pressed.
        grid.commitEditing();
    }
    static void press(QWidget &screen, const QString &navigator,
                      ui::forms::DatasetNavigator::Button button)
    {
        auto *bar = screen.findChild<ui::forms::DatasetNavigator *>(navigator);
        ASSERT_TRUE(bar) << navigator.toStdString();
        bar->button(button)->click();
    }
    // The worker's time tab of the workers register, opened by its tab.
    static people::WorkerTimeTab &timeTab(people::TfrmPrac &r)
    {
        // The change of tab opens the rows for the worker the register stands on, so the tests
        // locate the worker before they call this.
        r.tabs()->setCurrentWidget(r.page(people::TfrmPrac::timeTab));
        return *r.workerTime();
    }
    int calendarRows(const QString &where = u"1 = 1"_s, const QVariantList &values = {})
    {
        // The default condition is true for each row and counts the whole table; otherwise there
        // must be one value for each question mark in the condition.
        return stored(u"KalendarSmen"_s, u"COUNT(*)"_s, where, values).toInt();
    }
    // The available time of a table as "day from-to hours" lines, in order.
    QStringList availableTime(const QString &table, const QString &ownerField,
                              const QVariant &owner)
    {
        // A line reads like "03-01 22:00-00:00 2". The number is printed without trailing zeros,
        // so 8.0 becomes 8 and 1.5 stays 1.5. The ordering by day and start lets whole lists be
        // compared.
        QStringList lines;
        const auto rows = db().select(u"SELECT Datum, CasOd, CasDo, DispCas FROM %1 WHERE %2 = ? "
                                      u"ORDER BY Datum, CasOd"_s.arg(table, ownerField),
                                      {owner});
        while (rows->next())
            lines << u"%1 %2-%3 %4"_s.arg(rows->value(0).toDate().toString(u"MM-dd"_s),
                                          rows->value(1).toTime().toString(u"HH:mm"_s),
                                          rows->value(2).toTime().toString(u"HH:mm"_s),
                                          QString::number(rows->value(3).toDouble()));
        return lines;
    }
};

TEST_P(ShiftCalendarTest, TheShiftDefinitionsAreOneRowKeptAsTypedAndPicked)
{
    // The colour starts at -1 and is set at the very end of the steps below, so an early return
    // from them shows up in the comparison with the stored value.
    qint32 red = -1;
    openFromMenu(u"Definicesmn1"_s, [&](QWidget &modal) {
        auto &dialog = dynamic_cast<people::TfrmDefiniceSmen &>(modal);
        EXPECT_EQ(count(u"DefiniceSmen"_s), 1) << "made on the first opening";
        EXPECT_EQ(dialog.colourPicker(2, false)->storedColour(), 0xFFFFFF) << "white background";
        EXPECT_EQ(dialog.colourPicker(2, true)->storedColour(), 0) << "black font";
        typeTime(dialog.timeEditor(3, false), u"22:00"_s);
        typeTime(dialog.timeEditor(3, true), u"06:00"_s);
        ui::forms::StoredColourCombo *font = dialog.colourPicker(3, true);
        // Stored colours keep red in the lowest byte, so 0x0000FF is red here, while in Qt's own
        // RGB value it would be blue.
        const int index = font->findData(0x0000FF);
        ASSERT_GE(index, 0) << "red among the swatches";
        font->setCurrentIndex(index);
        // The choice is announced by hand because setting the index in code does not emit
        // activated.
        Q_EMIT font->activated(index);
        red = 0x0000FF;
    });
    EXPECT_EQ(stored(u"DefiniceSmen"_s, u"Smena3od"_s, u"1 = 1"_s, {}).toTime(), QTime(22, 0));
    EXPECT_EQ(stored(u"DefiniceSmen"_s, u"Smena3do"_s, u"1 = 1"_s, {}).toTime(), QTime(6, 0))
        << "closing by the window's button keeps what was typed";
    EXPECT_EQ(stored(u"DefiniceSmen"_s, u"Color3F"_s, u"1 = 1"_s, {}).toInt(), red);

    openFromMenu(u"Definicesmn1"_s, [&](QWidget &modal) {
        auto &dialog = dynamic_cast<people::TfrmDefiniceSmen &>(modal);
        EXPECT_EQ(dialog.colourPicker(3, true)->storedColour(), red) << "shift 3's font";
        EXPECT_EQ(dialog.colourPicker(3, false)->storedColour(), 0xFFFFFF);
    });
    EXPECT_EQ(count(u"DefiniceSmen"_s), 1) << "no second row";
}

TEST_P(ShiftCalendarTest, AFillWritesTheMissingDaysWhateverTheListShows)
{
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        // With equal days the fill stops before its question, so no answer is queued, and the
        // calendar stays empty.
        fillCalendar(screen, QDate(2024, 3, 1), QDate(2024, 3, 1), 1, u"A"_s, false);
        EXPECT_TRUE(prompt.texts().isEmpty()) << "od = do: nothing asked";
        EXPECT_EQ(calendarRows(), 0);

        fillCalendar(screen, QDate(2024, 3, 1), QDate(2024, 3, 3), 1, u"A"_s);
        EXPECT_EQ(calendarRows(u"Team = ? AND Smena = ?"_s, {u"A"_s, 1}), 3);
        EXPECT_EQ(prompt.lastText(), u"OK"_s);

        // The list shows team B only: team A's days are still found.
        auto &list = dynamic_cast<people::TfrmKalendarSmen &>(screen).list()->dataset();
        // The filter hides the three rows that exist for team A. A fill that looked for existing
        // days in the list would take 2 and 3 March for missing.
        list.setFilterText(u"Team = 'B'"_s);
        list.setFiltered(true);
        prompt.clear();
        fillCalendar(screen, QDate(2024, 3, 2), QDate(2024, 3, 5), 1, u"A"_s);
        // 2 to 5 March are four days, two of which exist already. Only the 4th and 5th are added,
        // so 3 rows become 5.
        EXPECT_EQ(calendarRows(u"Team = ? AND Smena = ?"_s, {u"A"_s, 1}), 5);
        EXPECT_EQ(prompt.lastText(), u"OK"_s) << prompt.texts().join(u'|').toStdString();
        list.setFiltered(false);
    });
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        auto &list = dynamic_cast<people::TfrmKalendarSmen &>(screen).list()->dataset();
        EXPECT_EQ(list.recordCount(), 5) << "reopened";
        // The list opens on its last row, which is the latest day here. The month grid takes its
        // month from the row the list stands on, so this position matters beyond the list.
        EXPECT_EQ(list[u"DatumSmeny"_s].asDate(), QDate(2024, 3, 5)) << "on the last row";
    });
}

TEST_P(ShiftCalendarTest, RemovingARangeOrTheListedRows)
{
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        // Four days for each of two teams give 8 calendar rows. The removals below are counted
        // from there.
        fillCalendar(screen, QDate(2024, 3, 1), QDate(2024, 3, 4), 1, u"A"_s);
        fillCalendar(screen, QDate(2024, 3, 1), QDate(2024, 3, 4), 2, u"B"_s);
        insertRow(
            u"TeamDispCas"_s,
            {{u"Team"_s, u"A"_s}, {u"Datum"_s, QDate(2024, 3, 2)}, {u"CasOd"_s, QTime(6, 0)}});
        // Without a date nothing happens.
        prompt.clear();
        // Only the start of the range is set here, and the click must neither ask nor delete.
        setDate(screen, u"dtOdstranitOd"_s, QDate(2024, 3, 2));
        click(screen, u"btnOdstranitOdDo"_s);
        EXPECT_TRUE(prompt.texts().isEmpty());

        setDate(screen, u"dtOdstranitDo"_s, QDate(2024, 3, 2));
        // Two questions follow: the first confirms the removal of the calendar days, the second
        // offers to remove the available time as well and is declined.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::No);
        click(screen, u"btnOdstranitOdDo"_s);
        EXPECT_EQ(calendarRows(u"DatumSmeny = ?"_s, {QDate(2024, 3, 2)}), 0);
        // One day removed for both teams leaves 8 - 2 = 6 rows, three for each team. The removal
        // by range does not depend on a team.
        EXPECT_EQ(calendarRows(), 6);
        EXPECT_EQ(count(u"TeamDispCas"_s), 1) << "the available time kept when not asked";

        auto &list = dynamic_cast<people::TfrmKalendarSmen &>(screen).list()->dataset();
        list.setFilterText(u"Team = 'B'"_s);
        list.setFiltered(true);
        // With the list filtered to team B this button deletes B's three rows. The count for team
        // A shows that the deletion follows the filter and not the whole table.
        prompt.queueAnswer(Answer::Yes);
        click(screen, u"btnOdstranitVse"_s);
        EXPECT_EQ(calendarRows(u"Team = ?"_s, {u"B"_s}), 0);
        EXPECT_EQ(calendarRows(u"Team = ?"_s, {u"A"_s}), 3) << "the rows the list hides stay";
        list.setFiltered(false);
    });
}

TEST_P(ShiftCalendarTest, ATransferWritesTheTeamsAndTheirWorkersIncludingTheNightAfter)
{
    // Shift 2 ends exactly at midnight and stays one row of 10 hours a day. Shift 3 passes
    // midnight and becomes two rows a day, the second of them dated one day later.
    defineShifts({{2, u"14:00"_s, u"00:00"_s}, {3, u"22:00"_s, u"06:00"_s}});
    // The current team links a worker to the calendar: worker 10 gets the nights of team A and
    // worker 20 the afternoons of team B.
    db().exec(u"UPDATE Pracovnici SET AktTeam = ? WHERE OsobniCislo = ?"_s, {u"A"_s, 10});
    db().exec(u"UPDATE Pracovnici SET AktTeam = ? WHERE OsobniCislo = ?"_s, {u"B"_s, 20});
    // Worker 10 had the early hours of the day after from team B.
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 10},
               {u"Datum"_s, QDate(2024, 3, 3)},
               {u"CasOd"_s, QTime(0, 0)},
               {u"CasDo"_s, QTime(6, 0)},
               {u"Team"_s, u"B"_s},
               {u"DispCas"_s, 6.0}});
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        // The calendar covers 1 and 2 March, yet the night of the 2nd reaches into the 3rd. The
        // row inserted above lies there at 00:00, where the transferred night needs its second
        // half.
        fillCalendar(screen, QDate(2024, 3, 1), QDate(2024, 3, 2), 3, u"A"_s);
        fillCalendar(screen, QDate(2024, 3, 1), QDate(2024, 3, 2), 2, u"B"_s);
        setDate(screen, u"dtTeamOd"_s, QDate(2024, 3, 1));
        setDate(screen, u"dtTeamDo"_s, QDate(2024, 3, 2));
        prompt.clear();
        // One answer is enough: of the three texts expected below only the middle one is a
        // question, the others report the finished teams and workers.
        prompt.queueAnswer(Answer::Yes);
        click(screen, u"btnNaplnitTeamDispCas"_s);
        EXPECT_EQ(
            prompt.texts(),
            (QStringList{u"OK"_s, u"Chcete naplnit i disp.čas pracovníků podle aktuálního teamu?"_s,
                         u"OK"_s}));
    });
    // The night of 1 March gives 2 hours on the 1st and 6 on the 2nd. The night of the 2nd gives 2
    // hours on the 2nd and 6 on the 3rd, outside the chosen range.
    const QStringList night{u"03-01 22:00-00:00 2"_s, u"03-02 00:00-06:00 6"_s,
                            u"03-02 22:00-00:00 2"_s, u"03-03 00:00-06:00 6"_s};
    const QStringList afternoon{u"03-01 14:00-00:00 10"_s, u"03-02 14:00-00:00 10"_s};
    EXPECT_EQ(availableTime(u"TeamDispCas"_s, u"Team"_s, u"A"_s), night);
    EXPECT_EQ(availableTime(u"TeamDispCas"_s, u"Team"_s, u"B"_s), afternoon);
    EXPECT_EQ(availableTime(u"PracDispCas"_s, u"OsobniCislo"_s, 10), night)
        << "the day after replaced too";
    EXPECT_EQ(availableTime(u"PracDispCas"_s, u"OsobniCislo"_s, 20), afternoon);
    // The times alone would not show whether the old row survived, since it has the same hours on
    // 3 March. Four rows of team A show that it was replaced.
    EXPECT_EQ(
        stored(u"PracDispCas"_s, u"COUNT(*)"_s, u"OsobniCislo = ? AND Team = ?"_s, {10, u"A"_s})
            .toInt(),
        4);
}

TEST_P(ShiftCalendarTest, ADuplicateStopsTheTransferWithTheRangeUnchanged)
{
    // The two shifts are chosen to meet: the night's second half and shift 4 both start at 00:00.
    defineShifts({{3, u"22:00"_s, u"06:00"_s}, {4, u"00:00"_s, u"08:00"_s}});
    insertRow(u"TeamDispCas"_s,
              {{u"Team"_s, u"A"_s},
               {u"Datum"_s, QDate(2024, 3, 1)},
               {u"CasOd"_s, QTime(7, 0)},
               {u"CasDo"_s, QTime(15, 0)},
               {u"DispCas"_s, 8.0}});
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        // The night of 1 March puts team A at 00:00 on the 2nd, and shift 4 puts the same team
        // there again. Different ends, 06:00 and 08:00, do not keep the two rows apart, since
        // team, day and start are already equal.
        fillCalendar(screen, QDate(2024, 3, 1), QDate(2024, 3, 2), 3, u"A"_s);
        fillCalendar(screen, QDate(2024, 3, 2), QDate(2024, 3, 3), 4, u"A"_s);
        setDate(screen, u"dtTeamOd"_s, QDate(2024, 3, 1));
        setDate(screen, u"dtTeamDo"_s, QDate(2024, 3, 3));
        prompt.clear();
        click(screen, u"btnNaplnitTeamDispCas"_s);
        // One text and no more: the transfer stops at the error and does not go on to ask about
        // the workers.
        ASSERT_EQ(prompt.shown().size(), 1) << prompt.texts().join(u'|').toStdString();
        EXPECT_TRUE(prompt.lastText().contains(u"teamu A"_s)) << prompt.lastText().toStdString();
        EXPECT_TRUE(prompt.lastText().contains(u"00:00"_s));
    });
    // The row from 07:00 lies inside the chosen range and would give way to a successful transfer.
    // It is still there, so the failed one took back its deletion along with its inserts.
    EXPECT_EQ(availableTime(u"TeamDispCas"_s, u"Team"_s, u"A"_s),
              QStringList{u"03-01 07:00-15:00 8"_s});
}

TEST_P(ShiftCalendarTest, WithoutTheWorkersRightOnlyTheTeamsAreWritten)
{
    defineShifts({{1, u"06:00"_s, u"14:00"_s}});
    db().exec(u"UPDATE Pracovnici SET AktTeam = ? WHERE OsobniCislo = ?"_s, {u"A"_s, 10});
    // The calendar is filled while the administrator is still logged in; the user with fewer
    // rights only does the transfer.
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        fillCalendar(screen, QDate(2024, 3, 1), QDate(2024, 3, 2), 1, u"A"_s);
    });
    loginAsUser();
    db().exec(u"UPDATE Rights SET mniPracovnici = ? WHERE TYPUIS = ?"_s, {false, 3});
    // The steps are registered before the screen is opened below, because opening a modal screen
    // does not return until it is closed.
    whenModalShows([&](QWidget &screen) {
        setDate(screen, u"dtTeamOd"_s, QDate(2024, 3, 1));
        setDate(screen, u"dtTeamDo"_s, QDate(2024, 3, 2));
        prompt.clear();
        // The offer to fill the workers is accepted, and the refusal comes after that answer. The
        // teams have been written by then and stay.
        prompt.queueAnswer(Answer::Yes);
        click(screen, u"btnNaplnitTeamDispCas"_s);
        EXPECT_EQ(prompt.lastText(),
                  u"Nemáte přiděleno právo : Pracovníci\n\rPožádejte správce "
                  u"programu o přidělení práva."_s);
    });
    window->shell().screens.open(u"TfrmKalendarSmen"_s);
    // A day shift from 06:00 to 14:00 on two days gives one team row a day and nothing for worker
    // 10, although he belongs to team A.
    EXPECT_EQ(count(u"TeamDispCas"_s), 2);
    EXPECT_EQ(count(u"PracDispCas"_s), 0);
}

// Types into a team's day of the month grid as a user does: the cell's pick
// list opened, the text typed, Enter.
void typeShift(QTableWidget &grid, int row, int day, const QString &text)
{
    grid.setCurrentCell(row, day);
    grid.editItem(grid.item(row, day));
    // The pick list exists as a child of the viewport only while the cell is being edited, so it
    // has to be looked up after editItem.
    auto *box = grid.viewport()->findChild<QComboBox *>();
    ASSERT_TRUE(box) << "the pick list";
    box->lineEdit()->selectAll();
    // An empty text stands for clearing the day. Typing no keys would leave the marked text in
    // place, so Delete removes it.
    if (text.isEmpty())
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    else
        QTest::keyClicks(box->lineEdit(), text);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // The closed editor is deleted later by an event. Running that now keeps the next call from
    // finding the old pick list instead of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(ShiftCalendarTest, TheMonthGridShowsATeamPerRowAndWritesWhatIsTyped)
{
    defineShifts({{1, u"06:00"_s, u"14:00"_s}, {2, u"14:00"_s, u"22:00"_s}});
    // Team X is not among the teams of the fixture, and the grid has to show its row all the same.
    insertRow(u"KalendarSmen"_s,
              {{u"DatumSmeny"_s, QDate(2024, 2, 10)}, {u"Smena"_s, 1}, {u"Team"_s, u"X"_s}});
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        auto &calendar = dynamic_cast<people::TfrmKalendarSmen &>(screen);
        calendar.tabs()->setCurrentWidget(calendar.monthGrid());
        QTableWidget &grid = *calendar.monthGrid()->grid();
        // Column 0 does not hold a day and day n sits in column n, so the count starts at 1. Days
        // a month lacks are hidden columns, not removed ones.
        const auto visibleDays = [&grid] {
            int days = 0;
            for (int column = 1; column < grid.columnCount(); ++column)
                days += grid.isColumnHidden(column) ? 0 : 1;
            return days;
        };
        EXPECT_EQ(grid.verticalHeaderItem(0)->text(), u"A"_s);
        EXPECT_EQ(visibleDays(), 29) << "February 2024, the month of the listed row";
        // Teams A and B come from the code list, and X is added after them because the calendar
        // has a row for it.
        ASSERT_EQ(grid.rowCount(), 3) << "a team the code list lacks gets a row";
        EXPECT_EQ(grid.verticalHeaderItem(2)->text(), u"X"_s);
        EXPECT_EQ(grid.item(2, 0)->text(), QString());
        EXPECT_EQ(grid.item(2, 10)->text(), u"1"_s);

        // Only shifts 1 and 2 were given times above. Shift 3 is not accepted: the cell goes back
        // to blank and the one row of team X remains alone.
        typeShift(grid, 0, 5, u"3"_s);
        EXPECT_EQ(grid.item(0, 5)->text(), QString()) << "shift 3 has no times: undone";
        EXPECT_EQ(calendarRows(), 1);
        EXPECT_TRUE(prompt.texts().isEmpty()) << "silently";

        typeShift(grid, 0, 5, u"1"_s);
        EXPECT_EQ(calendarRows(u"Team = ? AND DatumSmeny = ? AND Smena = ?"_s,
                               {u"A"_s, QDate(2024, 2, 5), 1}),
                  1);
        // A second shift typed on the same day has to update the row just written, because a team
        // has one row a day here.
        typeShift(grid, 0, 5, u"2"_s);
        EXPECT_EQ(calendarRows(u"Team = ? AND DatumSmeny = ?"_s, {u"A"_s, QDate(2024, 2, 5)}), 1);
        EXPECT_EQ(calendarRows(u"Team = ? AND DatumSmeny = ? AND Smena = ?"_s,
                               {u"A"_s, QDate(2024, 2, 5), 2}),
                  1)
            << "the shift changed, not a second row";
        EXPECT_EQ(calendar.list()->dataset().recordCount(), 2) << "the list learns";

        // Leaving the tab: the list on the focused day's shift of that team.
        grid.setCurrentCell(2, 10);
        // The list is moved to its first row beforehand, so that standing on team X after the
        // change of tab is the work of the grid's focused cell.
        calendar.list()->dataset().first();
        calendar.tabs()->setCurrentIndex(0);
        EXPECT_EQ(calendar.list()->dataset()[u"DatumSmeny"_s].asDate(), QDate(2024, 2, 10));
        EXPECT_EQ(calendar.list()->dataset()[u"Team"_s].asString(), u"X"_s);
        calendar.tabs()->setCurrentWidget(calendar.monthGrid());

        calendar.monthGrid()->monthBox()->setCurrentText(u"03"_s);
        EXPECT_EQ(visibleDays(), 31);
        // February changes from 29 to 28 days with the year, so both boxes have to rebuild the
        // columns. The year is changed while March is shown.
        calendar.monthGrid()->yearBox()->setCurrentText(u"2023"_s);
        calendar.monthGrid()->monthBox()->setCurrentText(u"02"_s);
        EXPECT_EQ(visibleDays(), 28);
        calendar.monthGrid()->monthBox()->setCurrentText(u"04"_s);
        EXPECT_TRUE(grid.isColumnHidden(31)) << "April has 30 days";
    });
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        auto &calendar = dynamic_cast<people::TfrmKalendarSmen &>(screen);
        calendar.list()->dataset().first();
        calendar.tabs()->setCurrentWidget(calendar.monthGrid());
        QTableWidget &grid = *calendar.monthGrid()->grid();
        EXPECT_EQ(grid.item(0, 5)->text(), u"2"_s) << "reopened";
        // An empty entry deletes the row of 5 February from the calendar. The row of team X is the
        // one left at the end.
        typeShift(grid, 0, 5, QString());
    });
    EXPECT_EQ(calendarRows(u"Team = ?"_s, {u"A"_s}), 0) << "a blank removes the day's row";
    EXPECT_EQ(calendarRows(), 1);
}

TEST_P(ShiftCalendarTest, CopyingDaysOfTheMonthKeepsToTheMaximumAndCutsTheSource)
{
    defineShifts({{1, u"06:00"_s, u"14:00"_s}});
    const QDate first(2025, 1, 1); // the month of the program's clock
    // Turns a day number into a date of January 2025: day(1) is the 1st itself.
    const auto day = [&first](int number) { return first.addDays(number - 1); };
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        fillCalendar(screen, day(1), day(3), 1, u"A"_s);
        auto &calendar = dynamic_cast<people::TfrmKalendarSmen &>(screen);
        calendar.tabs()->setCurrentWidget(calendar.monthGrid());
        people::ShiftMonthGrid &month = *calendar.monthGrid();
        ASSERT_TRUE(month.copyGroup()->isVisibleTo(&screen)) << "this month, a calendar";
        auto *copyFrom = month.findChild<QDateEdit *>(u"dtZkopirovatOd"_s);
        auto *pasteFrom = month.findChild<QDateEdit *>(u"dtVlozitOd"_s);
        auto *days = month.findChild<QSpinBox *>(u"sePocetDni"_s);
        const auto choose = [](QDateEdit *edit, const QDate &date) {
            edit->setDate(date);
            // Setting the date in code does not emit editingFinished, so the test sends the signal
            // that tells the grid about the new date.
            Q_EMIT edit->editingFinished();
        };
        choose(pasteFrom, day(4));
        choose(copyFrom, day(1));
        // The maximum is the smaller of two limits: the days from the source to the target, so
        // that they do not overlap, and the days left in the month from the target on. For the 1st
        // onto the 4th that is the smaller of 3 and 28.
        EXPECT_EQ(days->maximum(), 3);
        EXPECT_EQ(month.findChild<QLabel *>(u"lblMax"_s)->text(), u"max 3"_s);
        days->setValue(3);
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        month.findChild<QPushButton *>(u"btnKopirovat"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"OK"_s) << prompt.texts().join(u'|').toStdString();
        // Days 1 to 3 are copied one to one onto 4 to 6, and each target day has one row of team
        // A.
        for (int d = 4; d <= 6; ++d)
            EXPECT_EQ(calendarRows(u"DatumSmeny = ? AND Team = ?"_s, {day(d), u"A"_s}), 1) << d;
        EXPECT_EQ(month.grid()->item(0, 6)->text(), u"1"_s) << "rebuilt";

        // From the 3rd onto the 6th: at most the 3rd to the 5th; the 6th
        // already has its row, so nothing of the run is written.
        choose(pasteFrom, day(6));
        choose(copyFrom, day(3));
        days->setValue(5);
        // The spin box cuts 5 to its maximum, here the 3 days from the 3rd to the 6th.
        EXPECT_EQ(days->value(), 3);
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        month.findChild<QPushButton *>(u"btnKopirovat"_s)->click();
        // The first text is the question itself. Its range from the 3rd to the 5th shows that the
        // reduced number of days is used.
        EXPECT_TRUE(prompt.texts().first().contains(u"zkopírovat od 03.01.25 do 05.01.25"_s))
            << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(calendarRows(), 6) << "a duplicate undoes the whole copy";
        // The copy would write the 6th, 7th and 8th. The 6th is taken, and the missing 7th shows
        // that the run was not carried on past the duplicate.
        EXPECT_EQ(calendarRows(u"DatumSmeny = ?"_s, {day(7)}), 0);

        choose(pasteFrom, day(30));
        choose(copyFrom, day(20));
        // Here the end of the month decides: from the 20th to the 30th there would be room for 10
        // days, but January has only two left.
        EXPECT_EQ(days->maximum(), 2) << "the 30th and the 31st";
    });
}

TEST_P(ShiftCalendarTest, TheWorkerViewSumsTheHoursAndMarksRestrictionsInRed)
{
    const QDate monday(2024, 3, 4);
    // Writes one row of a worker's available time. A text in restriction marks these hours as not
    // available, while an empty one leaves them free.
    const auto available = [this](int worker, const QDate &day, const QTime &from, const QTime &to,
                                  double hours, const QString &team,
                                  const QString &restriction = {}) {
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, worker},
                   {u"Datum"_s, day},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"Smena"_s, 1},
                   {u"Team"_s, team},
                   {u"DispCas"_s, hours},
                   {u"Omezeni"_s, restriction}});
    };
    available(10, monday, QTime(6, 0), QTime(14, 0), 8.0, u"A"_s);
    // This restriction lies inside the window from 06:00 to 14:00, so its 2 hours are to be taken
    // off the 8 and not added to them.
    available(10, monday, QTime(8, 0), QTime(10, 0), 2.0, u"A"_s, u"Nemoc"_s);
    available(20, monday, QTime(8, 0), QTime(10, 0), 2.0, u"B"_s, u"Nemoc"_s);
    available(10, monday.addDays(1), QTime(6, 0), QTime(10, 0), 4.0, u"A"_s);
    available(10, monday.addDays(1), QTime(10, 0), QTime(13, 30), 3.5, u"A"_s);
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        fillCalendar(screen, monday, monday.addDays(1), 1, u"A"_s);
        auto &calendar = dynamic_cast<people::TfrmKalendarSmen &>(screen);
        calendar.tabs()->setCurrentWidget(calendar.monthGrid());
        calendar.monthGrid()->workersBox()->click();
        QTableWidget &grid = *calendar.monthGrid()->workerGrid();
        ASSERT_TRUE(grid.isVisibleTo(&screen));
        EXPECT_FALSE(calendar.monthGrid()->grid()->isVisibleTo(&screen));
        // Each team has a row of its own with its workers below it, which puts worker 10 in row 1
        // and worker 20 in row 3.
        ASSERT_EQ(grid.rowCount(), 4) << "team A, worker 10, team B, worker 20";
        // Team, number and name take columns 0 to 2, so day d is in column 2 + d.
        const auto cell = [&grid](int row, int day) { return grid.item(row, 2 + day)->text(); };
        EXPECT_EQ(grid.item(0, 0)->text(), u"Ranní"_s);
        EXPECT_EQ(grid.item(1, 1)->text(), u"10"_s);
        EXPECT_EQ(grid.item(1, 2)->text(), u"Adam Petr"_s);
        // 8 free hours less 2 restricted ones give 6, and the bars mark a day with a restriction.
        // The next day adds 4 and 3.5 to 7,5 without bars. Worker 20 has nothing but a restriction
        // on Monday, so the first letter of its text stands in place of the hours.
        EXPECT_EQ(cell(1, 4), u"|6|"_s);
        EXPECT_EQ(cell(1, 5), u"7,5"_s);
        EXPECT_EQ(cell(3, 4), u"|N|"_s);
        // The marks are repeated in colour, white on red, on the same cell of 4 March.
        EXPECT_EQ(grid.item(1, 2 + 4)->background().color(), QColor(Qt::red));
        EXPECT_EQ(grid.item(1, 2 + 4)->foreground().color(), QColor(Qt::white));

        // The team, number and name stay in place while the days scroll.
        auto *fixed = grid.findChild<ui::forms::FrozenColumns *>();
        ASSERT_TRUE(fixed);
        EXPECT_TRUE(fixed->isVisibleTo(&grid));
        // The frozen part shows the first three columns and hides the rest, so column 3 is the
        // first that scrolls.
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(fixed->isColumnHidden(column), column >= 3) << column;
        grid.setColumnWidth(2, 150);
        // Its width is the sum of the three columns and has to follow when one of them is resized,
        // otherwise it would cover a day or cut off the name.
        EXPECT_EQ(fixed->width(), grid.columnWidth(0) + grid.columnWidth(1) + 150);
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
        // The point lies 2 pixels inside the name cell of row 1. After scrolling fully to the
        // right the frozen part must still answer there with the name.
        const QModelIndex name = fixed->indexAt(
            QPoint(fixed->columnViewportPosition(2) + 2, fixed->rowViewportPosition(1) + 2));
        EXPECT_EQ(name.data().toString(), u"Adam Petr"_s) << "still shown at the left";

        // "Vložit omezení" on worker 10's 5th: both rows of the day restricted.
        grid.setCurrentCell(0, 2 + 5);
        EXPECT_FALSE(calendar.monthGrid()->restrictAction()->isVisible()) << "a team row";
        grid.setCurrentCell(1, 2 + 5);
        ASSERT_TRUE(calendar.monthGrid()->restrictAction()->isVisible());
        // The typed text is longer than what is stored: ten characters are kept, so "Dovolená na
        // horách" ends as "Dovolená n". The count of 2 covers the morning row and the one after it
        // on that day.
        prompt.queueInput(u"Dovolená na horách"_s);
        calendar.monthGrid()->restrictAction()->trigger();
        EXPECT_EQ(stored(u"PracDispCas"_s, u"COUNT(*)"_s,
                         u"OsobniCislo = ? AND Datum = ? AND "
                         u"Omezeni = ?"_s,
                         {10, monday.addDays(1), u"Dovolená n"_s})
                      .toInt(),
                  2);
        // With both rows restricted no free hours remain, and the cell changes from 7,5 to the
        // first letter of the restriction.
        EXPECT_EQ(cell(1, 5), u"|D|"_s) << "rebuilt";
        // An empty optional plays the cancelled input box, which is not the same as an empty text.
        prompt.queueInput(std::nullopt);
        calendar.monthGrid()->restrictAction()->trigger();
        EXPECT_EQ(cell(1, 5), u"|D|"_s) << "cancel changes nothing";

        // A row without a team stops the view with a warning.
        available(20, monday.addDays(2), QTime(6, 0), QTime(14, 0), 8.0, QString());
        prompt.clear();
        calendar.monthGrid()->findChild<QPushButton *>(u"btnRefresh"_s)->click();
        // The warning names the worker by number and date. The grid is hidden afterwards, so hours
        // that lack a row are not shown as if they were complete.
        EXPECT_TRUE(prompt.lastText().startsWith(
            u"Pracovník bez vyplněného Teamu v disp.času! Doplňte.\n\r20 - "_s))
            << prompt.lastText().toStdString();
        EXPECT_FALSE(grid.isVisibleTo(&screen));
    });
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        auto &calendar = dynamic_cast<people::TfrmKalendarSmen &>(screen);
        EXPECT_TRUE(calendar.monthGrid()->workersBox()->isChecked()) << "kept for the next time";
    });
}

TEST_P(ShiftCalendarTest, TheWorkersTimeTabEditsHisDaysInShiftColoursWithTheirWeek)
{
    openFromMenu(u"Definicesmn1"_s, [&](QWidget &modal) {
        auto &dialog = dynamic_cast<people::TfrmDefiniceSmen &>(modal);
        typeTime(dialog.timeEditor(1, false), u"06:00"_s);
        typeTime(dialog.timeEditor(1, true), u"14:00"_s);
        ui::forms::StoredColourCombo *background = dialog.colourPicker(1, false);
        // Shift 1 gets a red background here; the colour of its rows in the time tab is checked
        // against it further down.
        const int red = background->findData(0x0000FF);
        ASSERT_GE(red, 0);
        background->setCurrentIndex(red);
        Q_EMIT background->activated(red);
    });
    using Button = ui::forms::DatasetNavigator::Button;
    openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmPrac &>(window);
        // The time tab follows the current worker of the register, so the worker is chosen before
        // the tab opens its rows.
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {10}));
        people::WorkerTimeTab &tab = timeTab(r);
        core::data::TableDataset &rows = tab.rows();
        ASSERT_TRUE(rows.isActive()) << "opened with the tab";
        ui::forms::DatasetGrid &grid = *tab.grid();

        // Two days typed in as a user does: a Sunday of shift 1 and a Monday of shift 5.
        const struct
        {
            QDate day;
            QTime from;
            QTime to;
            QString shift;
        } typed[] = {{QDate(2021, 1, 3), QTime(6, 0), QTime(14, 0), u"1"_s},
                     {QDate(2021, 1, 4), QTime(22, 0), QTime(23, 30), u"5"_s}};
        // Each row is inserted, filled cell by cell and posted with the navigator. The check for
        // editing stops the test at a refused post, before the next insert hides the reason.
        for (const auto &day : typed) {
            press(window, u"DBNavigator2"_s, Button::Insert);
            typeCell(grid, u"Datum"_s, day.day);
            typeCell(grid, u"CasOd"_s, day.from);
            typeCell(grid, u"CasDo"_s, day.to);
            typeCell(grid, u"Smena"_s, day.shift);
            press(window, u"DBNavigator2"_s, Button::Post);
            ASSERT_FALSE(rows.isEditing()) << prompt.lastText().toStdString();
        }
        // The hours were not typed: 06:00-14:00 gives 8 and 22:00-23:30 gives 1.5 when the row is
        // posted.
        EXPECT_EQ(availableTime(u"PracDispCas"_s, u"OsobniCislo"_s, 10),
                  (QStringList{u"01-03 06:00-14:00 8"_s, u"01-04 22:00-23:30 1.5"_s}))
            << "the hours follow the times";
        EXPECT_EQ(stored(u"PracDispCas"_s, u"COUNT(*)"_s, u"OsobniCislo <> 10"_s, {}).toInt(), 0)
            << "the worker's rows only";
        // A night typed into one row is refused: it is two rows.
        press(window, u"DBNavigator2"_s, Button::Insert);
        typeCell(grid, u"Datum"_s, QDate(2021, 1, 5));
        typeCell(grid, u"CasOd"_s, QTime(22, 0));
        typeCell(grid, u"CasDo"_s, QTime(6, 0));
        press(window, u"DBNavigator2"_s, Button::Post);
        // A refused post leaves the row in editing with its values, and the row has to be
        // cancelled before the steps below move through the list.
        EXPECT_TRUE(rows.isEditing());
        EXPECT_TRUE(prompt.lastText().startsWith(u"Čas do je před časem od."_s))
            << prompt.lastText().toStdString();
        press(window, u"DBNavigator2"_s, Button::Cancel);
        EXPECT_EQ(availableTime(u"PracDispCas"_s, u"OsobniCislo"_s, 10).size(), 2);

        const auto shown = [&](const QDate &day, const QString &field, int role) {
            // Locating makes the day's row the current one, and its record number then gives the
            // row in the grid. Each call therefore moves the cursor of the tab.
            EXPECT_TRUE(rows.locate(u"Datum"_s, {day}));
            return grid.model()->index(rows.recNo(), grid.columnOf(field)).data(role);
        };
        EXPECT_EQ(shown(QDate(2021, 1, 3), u"TydenCalc"_s, Qt::DisplayRole).toInt(), 53)
            << "its Thursday lies in 2020";
        EXPECT_EQ(shown(QDate(2021, 1, 4), u"TydenCalc"_s, Qt::DisplayRole).toInt(), 1);
        EXPECT_EQ(shown(QDate(2021, 1, 3), u"Datum"_s, Qt::BackgroundRole).value<QColor>(),
                  QColor(Qt::red))
            << "shift 1's background";
        EXPECT_FALSE(shown(QDate(2021, 1, 4), u"Datum"_s, Qt::BackgroundRole).isValid())
            << "shift 5 keeps the grid's colours";

        // "Najít" searches the rows; the day is listed but cannot be chosen.
        grid.setCurrentIndex(grid.model()->index(rows.recNo(), grid.columnOf(u"Datum"_s)));
        // Registered before the click further down, since the search dialog holds the click until
        // it is closed.
        whenModalShows([](QWidget &shown) {
            auto *fields = shown.findChild<QComboBox *>(u"cbField"_s);
            ASSERT_TRUE(fields);
            const int day = fields->findData(u"Datum"_s);
            ASSERT_GE(day, 0);
            auto *items = qobject_cast<QStandardItemModel *>(fields->model());
            ASSERT_TRUE(items);
            EXPECT_FALSE(items->item(day)->isEnabled());
            // The day was the focused column but cannot be chosen, so the selection passes to the
            // column after it.
            EXPECT_EQ(fields->currentData().toString(), u"DenCalc"_s) << "the next column instead";
        });
        tab.findChild<QPushButton *>(u"btnNajit"_s)->click();

        // The Team cell's "…": the chosen team goes into the row, left unposted.
        ASSERT_TRUE(rows.locate(u"Datum"_s, {QDate(2021, 1, 3)}));
        // The code list is modal as well, so its answer is prepared before the cell's button is
        // signalled.
        onModal<ui::forms::CodeListDialog>([](ui::forms::CodeListDialog &list) {
            ASSERT_TRUE(list.dataset().locate(u"Team"_s, {u"B"_s}));
            list.okButton()->click();
        });
        Q_EMIT grid.editButtonClicked(grid.columnOf(u"Team"_s));
        EXPECT_TRUE(rows.isEditing());
        EXPECT_EQ(rows[u"Team"_s].asString(), u"B"_s);
        // An emptied day becomes today.
        rows[u"Datum"_s].setValue(QVariant());
        EXPECT_EQ(rows[u"Datum"_s].asDate(), clock.now().date());
        press(window, u"DBNavigator2"_s, Button::Cancel);
        // The flag is shared between the screens: this tab sets it when available time changes,
        // and the calendar rebuilds its worker view from it and clears it.
        EXPECT_TRUE(module<core::modules::TDM>().JeZmenaDispCas) << "the calendar rebuilds";

        // Another worker shows his own rows; leaving the tab closes them.
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {20}));
        // The two typed rows belong to worker 10. Moving the register to worker 20, who has none,
        // empties the tab without opening it again.
        EXPECT_TRUE(rows.isEmpty());
        r.tabs()->setCurrentWidget(r.page(people::TfrmPrac::listTab));
        EXPECT_FALSE(rows.isActive());
    });
}

TEST_P(ShiftCalendarTest, TheWorkersOwnHoursOfTheDayAndTheProfessionBackFill)
{
    const QDate day(2024, 3, 4);
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 10},
               {u"Datum"_s, day},
               {u"CasOd"_s, QTime(6, 0)},
               {u"CasDo"_s, QTime(14, 0)},
               {u"Team"_s, u"A"_s},
               {u"KodProfs"_s, u"EL"_s}});
    // Number 99 is not in the workers register. His row has a profession to lose, which the
    // back-fill has to clear.
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 99},
               {u"Datum"_s, day},
               {u"CasOd"_s, QTime(6, 0)},
               {u"CasDo"_s, QTime(14, 0)},
               {u"Team"_s, u"A"_s},
               {u"KodProfs"_s, u"EL"_s}});
    // One booking falls on the day of the available time and one on the day after. The sums 2.0
    // and 3.0 differ, so the value tells which one is listed.
    for (const auto &[when, hours] : {std::pair{QDateTime(day, QTime(0, 0)), 2.0},
                                      std::pair{QDateTime(day.addDays(1), QTime(0, 0)), 3.0}})
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 10},
                   {u"Datum"_s, when},
                   {u"CasOd"_s, QTime(7, 0)},
                   {u"Hodiny"_s, hours}});
    openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmPrac &>(window);
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {10}));
        people::WorkerTimeTab &tab = timeTab(r);
        tab.innerTabs()->setCurrentIndex(1);
        core::data::Dataset &hours = tab.maintenanceGrid()->dataset();
        ASSERT_TRUE(hours.isActive());
        // The maintenance list is limited to the day of the current row of available time, 4
        // March, so the booking of the 5th is left out.
        EXPECT_EQ(hours.recordCount(), 1) << "the hours of the row's day";
        EXPECT_EQ(hours[u"Hodiny"_s].value().toDouble(), 2.0);
        tab.innerTabs()->setCurrentIndex(0);
        EXPECT_FALSE(hours.isActive()) << "closed on leaving";

        // A worker without rows shows all of his hours.
        db().exec(u"DELETE FROM PracDispCas WHERE OsobniCislo = 10"_s);
        // The rows were deleted in the database without the tab's knowledge, so it has to read
        // again before the inner tab is opened.
        tab.rows().refresh();
        tab.innerTabs()->setCurrentIndex(1);
        // Without a current row there is no day to limit the list by, and both bookings appear.
        EXPECT_EQ(hours.recordCount(), 2);
        tab.innerTabs()->setCurrentIndex(0);

        // "Zpětné naplnění Profese": the worker's current profession, none
        // for a worker no longer in the register.
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, 10},
                   {u"Datum"_s, day},
                   {u"CasOd"_s, QTime(6, 0)},
                   {u"KodProfs"_s, u"EL"_s}});
        // Triggering an action does not show its menu, so the signal that lets the screen set the
        // state of its items is sent by hand first.
        Q_EMIT tab.gridMenu()->aboutToShow();
        ASSERT_TRUE(tab.backFillAction()->isEnabled()) << "an administrator";
        tab.backFillAction()->trigger();
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    });
    // The row said EL, but worker 10 has the profession ZAM in the register, and the back-fill
    // takes the register's value.
    EXPECT_EQ(stored(u"PracDispCas"_s, u"KodProfs"_s, u"OsobniCislo = 10"_s, {}).toString(),
              u"ZAM"_s);
    // COALESCE turns NULL into an empty text, so the check accepts a profession cleared either
    // way.
    EXPECT_EQ(
        stored(u"PracDispCas"_s, u"COALESCE(KodProfs, '')"_s, u"OsobniCislo = 99"_s, {}).toString(),
        QString());
}

TEST_P(ShiftCalendarTest, TheWorkerViewOpensTheWorkersTimeOnTheDayOrInsertsThere)
{
    const QDate monday(2024, 3, 4);
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 10},
               {u"Datum"_s, monday},
               {u"CasOd"_s, QTime(6, 0)},
               {u"CasDo"_s, QTime(14, 0)},
               {u"Smena"_s, 1},
               {u"Team"_s, u"A"_s},
               {u"DispCas"_s, 8.0}});
    openFromMenu(u"Kalendsmn1"_s, [&](QWidget &screen) {
        fillCalendar(screen, monday, monday.addDays(1), 1, u"A"_s);
        auto &calendar = dynamic_cast<people::TfrmKalendarSmen &>(screen);
        calendar.tabs()->setCurrentWidget(calendar.monthGrid());
        calendar.monthGrid()->workersBox()->click();
        QTableWidget &grid = *calendar.monthGrid()->workerGrid();
        // The row is searched by the worker's number because teams stand between the workers. Team
        // rows may have no item in that column, hence the null check, and row 0 belongs to a team.
        int row = -1;
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.item(r, 1) && grid.item(r, 1)->text() == u"10"_s)
                row = r;
        ASSERT_GE(row, 1) << "worker 10 under team A";
        EXPECT_TRUE(grid.item(row, 1)->font().bold());
        // A double click beside the grids switches the bold type of number and name off; it must
        // not be taken for a double click on a cell.
        QTest::mouseDClick(calendar.monthGrid(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(grid.item(row, 1)->font().bold()) << "the background's double click";
        EXPECT_FALSE(grid.item(row, 2)->font().bold());

        // A double click on Monday: the register on that row.
        Q_EMIT grid.cellDoubleClicked(row, 2 + 4);
        // The lookup returns the register's window. That it is visible, on the time tab and on the
        // right day has to come from the double click, since nothing here sets it.
        auto *r =
            qobject_cast<people::TfrmPrac *>(window->windowHost().openRegister(u"TfrmPrac"_s));
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->tabs()->currentWidget(), r->page(people::TfrmPrac::timeTab));
        core::data::TableDataset &rows = r->workerTime()->rows();
        EXPECT_EQ(workers()[u"OsobniCislo"_s].value().toInt(), 10);
        EXPECT_EQ(rows[u"Datum"_s].asDate(), monday);

        // "Vložit disp.čas" on his empty Wednesday: a new row there, left to the user.
        grid.setCurrentCell(row, 2 + 6);
        // A restriction needs rows to act on. Wednesday has none, so the menu offers to insert
        // available time instead.
        EXPECT_FALSE(calendar.monthGrid()->restrictAction()->isVisible());
        ASSERT_TRUE(calendar.monthGrid()->insertTimeAction()->isVisible());
        calendar.monthGrid()->insertTimeAction()->trigger();
        // The new row is left in the insert state with worker, day and team filled in. The times
        // are the user's to type, and nothing is posted yet.
        EXPECT_EQ(rows.state(), core::data::Dataset::State::Insert);
        EXPECT_EQ(rows[u"Datum"_s].asDate(), monday.addDays(2));
        EXPECT_EQ(rows[u"Team"_s].asString(), u"A"_s);
        typeCell(*r->workerTime()->grid(), u"CasOd"_s, QTime(6, 0));
        typeCell(*r->workerTime()->grid(), u"CasDo"_s, QTime(10, 0));
        EXPECT_TRUE(module<core::modules::TDM>().JeZmenaDispCas);

        // Back in the calendar: the pending row posted, the view built again.
        QApplication::setActiveWindow(&screen);
        QCoreApplication::processEvents();
        EXPECT_FALSE(rows.isEditing());
        EXPECT_FALSE(module<core::modules::TDM>().JeZmenaDispCas);
        // The row typed from 06:00 to 10:00 appears as 4 hours on 6 March, so the rebuild came
        // after the post and not before it.
        EXPECT_EQ(grid.item(row, 2 + 6)->text(), u"4"_s);
        r->close();
    });
}

TEST(AvailabilityControlTest, AWorkRowLiesInsideOverrunsOrOutsideItsWindow)
{
    using people::availability::AvailabilityControl;
    using people::availability::WorkFit;
    // The start decides first: before the window or after its end the work is outside. A start
    // within the window, its end included, is inside when the work ends in time and overrunning
    // otherwise. For 06:00-14:00, work at 14:00-16:00 therefore overruns, while 15:00-16:00 is
    // outside. An unset end counts like 00:00.
    const struct
    {
        QTime windowFrom;
        QTime windowTo;
        QTime start;
        QTime end;
        WorkFit fit;
    } cases[] = {
        {QTime(6, 0), QTime(14, 0), QTime(7, 0), QTime(9, 0), WorkFit::Inside},
        {QTime(6, 0), QTime(14, 0), QTime(6, 0), QTime(14, 0), WorkFit::Inside},
        {QTime(6, 0), QTime(14, 0), QTime(13, 0), QTime(15, 0), WorkFit::Overrunning},
        {QTime(6, 0), QTime(14, 0), QTime(14, 0), QTime(16, 0), WorkFit::Overrunning},
        {QTime(6, 0), QTime(14, 0), QTime(5, 0), QTime(7, 0), WorkFit::Outside},
        {QTime(6, 0), QTime(14, 0), QTime(15, 0), QTime(16, 0), WorkFit::Outside},
        // An end of 00:00 is the last minute of the day, for both.
        {QTime(14, 0), QTime(0, 0), QTime(22, 0), QTime(0, 0), WorkFit::Inside},
        {QTime(6, 0), QTime(14, 0), QTime(13, 0), QTime(0, 0), WorkFit::Overrunning},
        {QTime(14, 0), QTime(0, 0), QTime(23, 59), QTime(), WorkFit::Inside},
    };
    for (const auto &c : cases) {
        // Names the window and the work of the current case in a failure, since the loop runs the
        // same line for each of them.
        SCOPED_TRACE(QString(c.windowFrom.toString() + u'-' + c.windowTo.toString() + u' '
                             + c.start.toString() + u'-' + c.end.toString())
                         .toStdString());
        EXPECT_EQ(AvailabilityControl::fit(c.windowFrom, c.windowTo, c.start, c.end), c.fit);
    }
}

TEST_P(ShiftCalendarTest, TheControlCalculationCountsTheWorkIntoTheWindowsAndLogsTheRest)
{
    const QDate monday(2024, 3, 4);
    const auto addWindow = [&](const QDate &day, QTime from, QTime to, double hours) {
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, 10},
                   {u"Datum"_s, day},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"Team"_s, u"A"_s},
                   {u"DispCas"_s, hours}});
    };
    // Two windows on Monday and one on Tuesday. Wednesday has none on purpose, so work on that day
    // can only be logged.
    addWindow(monday, QTime(6, 0), QTime(14, 0), 8);
    addWindow(monday, QTime(14, 0), QTime(0, 0), 10);
    addWindow(monday.addDays(1), QTime(6, 0), QTime(14, 0), 8);
    // A plan result of an earlier run, kept while "Plán" is not ticked.
    db().exec(u"UPDATE PracDispCas SET CasPlan = 3 WHERE CasOd = ?"_s, {QTime(14, 0)});
    // The running number keeps the bookings apart and also appears in the log: the sixth, on
    // Wednesday, is named M1/OPR/6.
    int pc = 0;
    const auto work = [&](const QDate &day, QTime from, QTime to, double hours) {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, ++pc},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 10},
                   {u"Datum"_s, day.startOfDay()},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"Hodiny"_s, hours}});
    };
    work(monday, QTime(7, 0), QTime(9, 0), 2);              // inside the morning
    work(monday, QTime(13, 0), QTime(15, 0), 2);            // overruns the morning
    work(monday, QTime(22, 0), QTime(0, 0), 2);             // inside the afternoon
    work(monday, QTime(5, 0), QTime(6, 0), 1);              // before every window
    work(monday.addDays(1), QTime(6, 0), QTime(14, 0), 10); // overtime
    work(monday.addDays(2), QTime(7, 0), QTime(8, 0), 1);   // a day without available time

    // The listing is local to the test, and the program keeps a plain pointer to it. The pointer
    // is therefore set back to null at the end, before the object goes.
    core::log::VypisLog listing;
    context->modules->context().listing = &listing;
    QStringList logged;
    // The lines are copied at the moment the calculation asks for the listing to be shown, so
    // logged also proves that the request was made.
    QObject::connect(&listing, &core::log::VypisLog::showRequested,
                     [&] { logged = listing.lines(); });
    // Hours, rows, overtime, undertime and the plan hours of each window.
    const auto results = [&] {
        QStringList lines;
        const auto rows = db().select(u"SELECT Datum, CasOd, CasUdr, PocAkci, Prescas, Podcas, "
                                      u"CasPlan FROM PracDispCas ORDER BY Datum, CasOd"_s);
        // NULL is printed as a dash, to tell a value that was not written from a calculated 0.
        const auto number = [](const QVariant &value) {
            return value.isNull() ? u"-"_s : QString::number(value.toDouble());
        };
        while (rows->next())
            lines << rows->value(0).toDate().toString(u"MM-dd "_s)
                    + rows->value(1).toTime().toString(u"HH:mm"_s) + u' ' + number(rows->value(2))
                    + u'/' + number(rows->value(3)) + u'/' + number(rows->value(4)) + u'/'
                    + number(rows->value(5)) + u'/' + number(rows->value(6));
        return lines;
    };
    // The Monday morning takes the inside and the overrunning work: 2 + 2 = 4 hours in 2 rows, 4
    // short of 8. The afternoon has 2 of 10, so 8 are missing, and keeps its old plan value 3. The
    // overrunning row is not counted there again. Tuesday has 10 hours against 8, which makes 2 of
    // overtime.
    const QStringList expected{u"03-04 06:00 4/2/-/4/-"_s, u"03-04 14:00 2/1/-/8/3"_s,
                               u"03-05 06:00 10/1/2/-/-"_s};
    const QString day = core::data::formatDate(monday);
    // The day without available time is logged before the work outside a window. The work from
    // 05:00 is reported against the morning window, the one that begins after it.
    const QStringList expectedLog{
        u"Prov.údržba nemá v tento den disp.čas: 10 [Petr Adam] "_s
            + core::data::formatDate(monday.addDays(2)) + u" [M1/OPR/6]"_s,
        u"Zápis údržby mimo disp.čas: 10 [Petr Adam]  ("_s + day + u" 06:00-14:00)  x  ("_s + day
            + u" 05:00-06:00)"_s,
    };
    openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmPrac &>(window);
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {10}));
        people::WorkerTimeTab &tab = timeTab(r);
        auto *group = tab.findChild<QGroupBox *>(u"GroupBox1"_s);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->title(), u"Kontrolní výpočet"_s);
        auto *maintenance = group->findChild<QCheckBox *>(u"chkUdrzby"_s);
        // The maintenance part is ticked and cannot be switched off; only the plan is optional.
        EXPECT_TRUE(maintenance->isChecked() && !maintenance->isEnabled());
        setDate(*group, u"dtOd"_s, monday);
        setDate(*group, u"dtDo"_s, monday.addDays(6));
        // Cleared first, so that the flag found set after the runs was set by the calculation.
        module<core::modules::TDM>().JeZmenaDispCas = false;
        // The second run starts from windows that already hold results. Adding to them instead of
        // replacing them would give 8 hours in the morning.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            logged.clear();
            listing.clear();
            // The old report is removed so that a file found after the click belongs to this run.
            QFile::remove(printFile);
            click(*group, u"btnVypocet"_s);
            EXPECT_EQ(results(), expected) << "a second run gives the same";
            EXPECT_EQ(logged, expectedLog);
            ASSERT_TRUE(QFile::exists(printFile)) << "the difference report";
            const QString words = reportingtest::PdfText(printFile).words();
            EXPECT_TRUE(words.contains(u"ÚDRŽBY x Disponibilní čas"_s)) << words.toStdString();
            EXPECT_TRUE(words.contains(u"Adam"_s)) << words.toStdString();
        }
        EXPECT_TRUE(module<core::modules::TDM>().JeZmenaDispCas);
        // Record numbers count from zero, so the last worker has the count less one. The
        // calculation moves the register, and the test has to locate worker 10 again before it
        // reads his rows.
        EXPECT_EQ(workers().recNo(), workers().recordCount() - 1)
            << "the list stands on its last worker";
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {10}));
        ASSERT_TRUE(tab.rows().locate(u"Datum;CasOd"_s, {monday, QTime(6, 0)}));
        EXPECT_EQ(tab.rows()[u"CasUdr"_s].value().toDouble(), 4.0) << "the tab shows the results";

        // With "Plán": the planned rows of the day, by their plan item's times.
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"PC"_s, 1},
                   {u"DatumStart"_s, QDateTime(monday, QTime(8, 0))},
                   {u"DatumFinish"_s, QDateTime(monday, QTime(11, 0))}});
        // The planned work takes its times from the plan item, 08:00 to 11:00, which lies in the
        // morning window. Its 3 hours leave 8 - 3 = 5 as the difference.
        insertRow(u"PlanPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 10},
                   {u"Datum"_s, QDateTime(monday, QTime(8, 0))},
                   {u"Hodiny"_s, 3.0}});
        group->findChild<QCheckBox *>(u"chkPlan"_s)->setChecked(true);
        QFile::remove(printFile);
        click(*group, u"btnVypocet"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        // Both reports go to the same file, so the one found there is the last one printed.
        EXPECT_TRUE(
            reportingtest::PdfText(printFile).words().contains(u"PLÁN x Disponibilní čas"_s))
            << "the plan's report comes last";
        EXPECT_EQ(stored(u"PracDispCas"_s, u"CasPlan"_s, u"Datum = ? AND CasOd = ?"_s,
                         {monday, QTime(6, 0)})
                      .toDouble(),
                  3.0);
        EXPECT_EQ(stored(u"PracDispCas"_s, u"RozdilCasPlan"_s, u"Datum = ? AND CasOd = ?"_s,
                         {monday, QTime(6, 0)})
                      .toDouble(),
                  5.0);
        // The value 3 left by the earlier run becomes 0, because no planned work falls into the
        // afternoon.
        EXPECT_EQ(stored(u"PracDispCas"_s, u"CasPlan"_s, u"Datum = ? AND CasOd = ?"_s,
                         {monday, QTime(14, 0)})
                      .toDouble(),
                  0.0)
            << "the plan's result replaced";
    });
    context->modules->context().listing = nullptr;
}

// A failure at any step of the control calculation, the second worker's
// windows included, leaves every window's row as it was.
TEST_P(ShiftCalendarTest, AFailureAtAnyStepOfTheControlCalculationLeavesTheWindows)
{
    using people::availability::AvailabilityControl;
    using Step = AvailabilityControl::Step;
    const QDate monday(2024, 3, 4);
    // Two workers with one window and one booking each. The second worker makes it possible to
    // fail after the first one's window has been written.
    for (const int worker : {10, 11}) {
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, worker},
                   {u"Datum"_s, monday},
                   {u"CasOd"_s, QTime(6, 0)},
                   {u"CasDo"_s, QTime(14, 0)},
                   {u"DispCas"_s, 8.0}});
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, worker},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"Datum"_s, monday.startOfDay()},
                   {u"CasOd"_s, QTime(7, 0)},
                   {u"CasDo"_s, QTime(9, 0)},
                   {u"Hodiny"_s, 2.0}});
    }
    // CasUdr is NULL until a calculation fills it, so this counts the windows that were written
    // and kept.
    const auto counted = [&] {
        return db().scalar(u"SELECT COUNT(*) FROM PracDispCas WHERE CasUdr IS NOT NULL"_s).toInt();
    };
    const auto calculateFailingAt = [&](std::optional<Step> failing, int time) {
        AvailabilityControl control(db());
        int told = 0;
        control.setStepHook([&](Step step) {
            // The hook counts how often the chosen step is reached and throws at the given time.
            // An empty optional equals no step, so passing nullopt lets the calculation run to its
            // end.
            if (step == failing && ++told == time)
                throw std::runtime_error("injected");
        });
        return control.run({.from = monday, .to = monday, .workers = {10, 11}}, false);
    };
    // The second WriteWindows is the case that needs the transaction: the window of worker 10 is
    // written by then and has to be taken back. A failure at Commit must undo both.
    const std::pair<Step, int> cases[] = {{Step::ReadWorkers, 1},  {Step::ReadWork, 1},
                                          {Step::ReadWindows, 1},  {Step::WriteWindows, 1},
                                          {Step::WriteWindows, 2}, {Step::Commit, 1}};
    for (const auto &[step, time] : cases) {
        SCOPED_TRACE(testing::Message() << int(step) << " time " << time);
        // The exception has to come through run to the caller; swallowing it would look like a
        // finished calculation.
        EXPECT_THROW(calculateFailingAt(step, time), std::runtime_error);
        EXPECT_EQ(counted(), 0);
    }
    // The same data without a failure writes both windows. This shows that the zeros above come
    // from the undoing and not from work that matched nothing.
    EXPECT_EQ(calculateFailingAt(std::nullopt, 0).windowsWritten, 2);
    EXPECT_EQ(counted(), 2);
}

TEST_P(ShiftCalendarTest, TheAvailableTimeRegisterChecksTheListedWorkersAndJumpsToTheirRow)
{
    const QDate monday(2024, 3, 4);
    // Two windows for each of two workers make the 4 rows counted below. The bookings from 15:00
    // to 17:00 fall into the afternoon windows.
    for (const int worker : {10, 20})
        for (const auto &[from, to] :
             {std::pair{QTime(6, 0), QTime(14, 0)}, std::pair{QTime(14, 0), QTime(22, 0)}})
            insertRow(u"PracDispCas"_s,
                      {{u"OsobniCislo"_s, worker},
                       {u"Datum"_s, monday},
                       {u"CasOd"_s, from},
                       {u"CasDo"_s, to},
                       {u"Team"_s, worker == 10 ? u"A"_s : u"B"_s},
                       {u"DispCas"_s, 8.0}});
    for (const int worker : {10, 20})
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, worker},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"Datum"_s, monday.startOfDay()},
                   {u"CasOd"_s, QTime(15, 0)},
                   {u"CasDo"_s, QTime(17, 0)},
                   {u"Hodiny"_s, 2.0}});
    core::log::VypisLog listing;
    context->modules->context().listing = &listing;
    openRegisterFromMenu(u"Evidencepracovnhodisponibilnhoasu1"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidPracDispCas &>(window);
        EXPECT_EQ(r.windowTitle(), u"Evidence pracovního disponibilního času"_s);
        core::data::TableDataset &rows = r.rows();
        ASSERT_TRUE(rows.isActive());
        EXPECT_EQ(rows.recordCount(), 4);
        EXPECT_EQ(rows[u"PrijmeniLookUp"_s].value().toString(), u"Adam"_s);

        // A title with an index of its own switches to it; a name's does not.
        ui::forms::DatasetGrid &grid = *r.masterGrid();
        const ui::grid::GridColumns &columns = grid.columns();
        // Clicking the day's title sorts by its index. The two titles after it have none, and the
        // order by day must then stay and not be dropped.
        Q_EMIT grid.titleClicked(columns.indexOfField(u"Datum"_s));
        EXPECT_EQ(rows.indexName(), u"byDatum"_s);
        Q_EMIT grid.titleClicked(columns.indexOfField(u"JmenoLookUp"_s));
        EXPECT_EQ(rows.indexName(), u"byDatum"_s);
        Q_EMIT grid.titleClicked(columns.indexOfField(u"CasPlan"_s));
        EXPECT_EQ(rows.indexName(), u"byDatum"_s);

        // The print of the period the print dialog asks for; the list keeps its rows.
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, 10},
                   {u"Datum"_s, monday.addDays(7)},
                   {u"CasOd"_s, QTime(7, 0)},
                   {u"CasDo"_s, QTime(9, 0)},
                   {u"DispCas"_s, 2.0}});
        rows.refresh();
        auto *prints = r.findChild<QToolButton *>(u"btnTisk"_s);
        ASSERT_TRUE(prints && prints->menu());
        QFile::remove(printFile);
        // The answer for the print dialog is registered before the action is triggered, because
        // the dialog opens within that call.
        whenModalShows(reportingtest::printPeriodAnswer(std::pair{monday, monday}));
        prints->menu()->findChild<QAction *>(u"Tisk1"_s)->trigger();
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Evidence pracovního disponibilního času"_s))
            << words.toStdString();
        EXPECT_TRUE(words.contains(u"Beran"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"07:00"_s)) << "the next week's row is outside the period";
        // The period limits the print alone: the list is not left with a filter and shows all 5
        // rows.
        EXPECT_FALSE(rows.isFiltered());
        EXPECT_EQ(rows.recordCount(), 5);

        // Only the workers of the listed rows are checked.
        rows.setFilterText(u"OsobniCislo = 20"_s);
        rows.setFiltered(true);
        auto *group = r.controlGroup();
        setDate(*group, u"dtOd"_s, monday);
        setDate(*group, u"dtDo"_s, monday);
        click(*group, u"btnVypocet"_s);
        // The booking of worker 20 puts 2 hours into his afternoon window. The same booking of
        // worker 10 leaves his window at NULL, since the filter keeps his rows off the list.
        EXPECT_EQ(stored(u"PracDispCas"_s, u"CasUdr"_s, u"OsobniCislo = ? AND CasOd = ?"_s,
                         {20, QTime(14, 0)})
                      .toDouble(),
                  2.0);
        EXPECT_TRUE(stored(u"PracDispCas"_s, u"CasUdr"_s, u"OsobniCislo = ? AND CasOd = ?"_s,
                           {10, QTime(14, 0)})
                        .isNull())
            << "a worker outside the filter is not checked";

        // The jump stands on the row's day, start and team in the workers register.
        ASSERT_TRUE(rows.locate(u"CasOd"_s, {QTime(14, 0)}));
        r.openWorker();
        // The parameter of the lambda hides the fixture's window, so the member is reached through
        // this.
        auto *workersWindow = qobject_cast<people::TfrmPrac *>(
            this->window->windowHost().openRegister(u"TfrmPrac"_s));
        ASSERT_TRUE(workersWindow);
        EXPECT_EQ(workers()[u"OsobniCislo"_s].value().toInt(), 20);
        core::data::TableDataset &time = workersWindow->workerTime()->rows();
        EXPECT_EQ(time[u"CasOd"_s].value().toTime(), QTime(14, 0));
        EXPECT_EQ(time[u"Team"_s].value().toString(), u"B"_s);
        workersWindow->close();
    });
    context->modules->context().listing = nullptr;

    // Without the right "Pracovníci" the jump warns and opens nothing.
    loginAsUser();
    db().exec(u"UPDATE Rights SET mniPracovnici = ? WHERE TYPUIS = ?"_s, {false, 3});
    // This register is created on the stack to call the jump directly. Deleting itself on close
    // would free an object that the scope destroys too, so the attribute is switched off.
    people::TfrmEvidPracDispCas r(*context, window->shell().screens, window.get());
    r.setAttribute(Qt::WA_DeleteOnClose, false);
    prompt.clear();
    r.openWorker();
    EXPECT_EQ(prompt.lastText(),
              u"Nemáte přiděleno právo : Pracovníci\n\rPožádejte správce "
              u"programu o přidělení práva."_s);
}

TEST_P(ShiftCalendarTest, TheAvailableTimeRegisterOpensUnderTheUsersInputFilterFromEitherItem)
{
    for (const int worker : {10, 20})
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, worker},
                   {u"Datum"_s, QDate(2024, 3, 4)},
                   {u"CasOd"_s, QTime(6, 0)},
                   {u"CasDo"_s, QTime(14, 0)}});
    // A stored filter of user 1 for this table, marked as the one to apply on opening. It leaves
    // one of the two rows inserted above.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"PracDispCas"_s},
               {u"Filter"_s, u"OsobniCislo = 20"_s},
               {u"JeVstupni"_s, true}});
    openRegisterFromMenu(u"Evidencepracovnhodisponibilnhoasu1"_s, [&](QWidget &window) {
        core::data::TableDataset &rows = dynamic_cast<people::TfrmEvidPracDispCas &>(window).rows();
        EXPECT_TRUE(rows.isFiltered());
        EXPECT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows[u"OsobniCislo"_s].value().toInt(), 20);
    });

    // The check's item shows the same window, the input filter applied again
    // after the user dropped it.
    QPointer<people::TfrmEvidPracDispCas> first;
    for (const QString &item :
         {u"Evidencepracovnhodisponibilnhoasu1"_s, u"KontrolaPracDispCas1"_s}) {
        SCOPED_TRACE(item.toStdString());
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
        auto *shown = qobject_cast<people::TfrmEvidPracDispCas *>(
            window->windowHost().openRegister(u"TfrmEvidPracDispCas"_s));
        ASSERT_TRUE(shown && shown->isVisible());
        if (!first)
            first = shown;
        // The second menu item must bring up the window the first one opened, not another register
        // of the same kind.
        EXPECT_EQ(shown, first.data());
        core::data::TableDataset &rows = shown->rows();
        EXPECT_TRUE(rows.isFiltered());
        EXPECT_EQ(rows.recordCount(), 1);
        // The filter is dropped at the end of each pass, so the next item finds the open window
        // unfiltered and has to apply the filter again.
        rows.setFiltered(false);
        EXPECT_EQ(rows.recordCount(), 2);
    }
    if (first)
        first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// GoogleTest combines suites and parameters when the program starts, after all of them are
// registered, so the test defined below this line is run as well.
VELMARIS_INSTANTIATE_BACKENDS(ShiftCalendarTest);

} // namespace

TEST_P(ShiftCalendarTest, TheInnerTabsNameTheirRowsAndJumpToTheRecordAndThePlanItem)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"JeNastroj"_s, false}});
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"P"_s}, {u"JeProduktiv"_s, true}});
    // The lookups of the worker's hours take their machine name, description and report number
    // from this record, found by machine, kind and number.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"Popis40"_s, u"Výměna ložiska"_s},
               {u"PorHlas"_s, 7},
               {u"Datum"_s, QDateTime(QDate(2024, 3, 4), QTime(0, 0))}});
    // EL comes before ZAM, so the jump to the record has to move to the second profession before
    // it can stand on the worker's row.
    for (const QString &profession : {u"EL"_s, u"ZAM"_s})
        insertRow(u"UdrzbyProfs"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, profession}});
    // Worker 20 first in the profession, so finding 10 is no accident; the
    // second row belongs to a record the list does not hold.
    for (const auto &[worker, machine, day] :
         {std::tuple{20, u"M1"_s, 4}, std::tuple{10, u"M1"_s, 4}, std::tuple{10, u"m9"_s, 5}})
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"TypPrace"_s, u"P"_s},
                   {u"Popis"_s, u"ložisko\r\nvyměněno"_s},
                   {u"Datum"_s, QDateTime(QDate(2024, 3, day), QTime(0, 0))},
                   {u"Hodiny"_s, 2.0}});
    // A report number of 0 means that there is none and is to be shown as blank, while 5 is shown
    // as it is.
    for (const auto &[pc, report] : {std::pair{1, 0}, std::pair{2, 5}})
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"DruhUdrzby"_s, u"Revize"_s},
                   {u"PC"_s, pc},
                   {u"DatumP"_s, QDateTime(QDate(2024, 3, 6), QTime(0, 0))},
                   {u"DatumStart"_s, QDateTime(QDate(2024, 3, 6), QTime(7, 30))},
                   {u"DatumFinish"_s, QDateTime(QDate(2024, 3, 6), QTime(9, 0))},
                   {u"PorHlas"_s, report},
                   {u"Stupen"_s, 1},
                   {u"RadaStup"_s, 0},
                   {u"RidU"_s, u"KAL"_s},
                   {u"TypUdr"_s, u"Stupnovita"_s},
                   {u"JeVynech"_s, false},
                   {u"JeZapis"_s, false},
                   {u"Nazev"_s, u"Lis"_s}});
    for (const auto &[machine, pc] : {std::pair{u"M1"_s, 1}, std::pair{u"M1"_s, 2}})
        insertRow(u"PlanPrac"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"Revize"_s},
                   {u"ProfPC"_s, pc},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 10},
                   {u"Datum"_s, QDateTime(QDate(2024, 3, 6), QTime(0, 0))},
                   {u"Hodiny"_s, 1.5}});
    // Returns the maintenance register or null. The window has to be asked for its visibility
    // separately, since looking it up does not prove that the jump showed it.
    const auto performed = [this] {
        return qobject_cast<ui::forms::RegisterWindow *>(
            window->windowHost().openRegister(u"TfrmUdrzby"_s));
    };
    openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmPrac &>(window);
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {10}));
        people::WorkerTimeTab &tab = timeTab(r);
        tab.innerTabs()->setCurrentIndex(1);
        ui::forms::DatasetGrid &hoursGrid = *tab.maintenanceGrid();
        core::data::Dataset &hours = hoursGrid.dataset();
        ASSERT_EQ(hours.recordCount(), 2) << "no available time: all his hours";
        const auto shown = [](ui::forms::DatasetGrid &grid, const QString &field) {
            // Reads the text the grid displays in the current row. A lookup field without a column
            // in the grid is reported by its name.
            const int column = grid.columnOf(field);
            EXPECT_GE(column, 0) << field.toStdString();
            return grid.model()->index(grid.dataset().recNo(), column).data().toString();
        };
        hours.first();
        EXPECT_EQ(shown(hoursGrid, u"NazevStrojeLookUp"_s), u"Lis"_s);
        EXPECT_EQ(shown(hoursGrid, u"Popis40LookUp"_s), u"Výměna ložiska"_s);
        EXPECT_EQ(shown(hoursGrid, u"PorHlasLookUp"_s), u"7"_s);
        EXPECT_EQ(shown(hoursGrid, u"PrijmeniLookUp"_s), u"Adam"_s);
        EXPECT_EQ(shown(hoursGrid, u"JmenoLookUp"_s), u"Petr"_s);
        EXPECT_EQ(shown(hoursGrid, u"ProfsNazevLookUp"_s), u"Zámečník"_s);
        EXPECT_TRUE(hours[u"JeProduktivLookUp"_s].asBool());
        // The calculated description drops the line break and joins both lines without a space, so
        // the text fits on one row of the grid.
        EXPECT_EQ(shown(hoursGrid, u"PopisCalc"_s), u"ložiskovyměněno"_s);

        // "Údržby": the record's detail on its workers, on this worker.
        tab.findChild<QPushButton *>(u"btnUdrzby"_s)->click();
        ui::forms::RegisterWindow *record = performed();
        ASSERT_TRUE(record) << prompt.lastText().toStdString();
        EXPECT_TRUE(record->isVisible());
        EXPECT_EQ(record->tabs()->currentWidget()->objectName(), u"TabDetail"_s);
        auto *detail = record->findChild<QTabWidget *>(u"JvPageControl1"_s);
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->currentWidget()->objectName(), u"TabSheet2"_s) << "Profese/Prac";
        core::data::TableDataset &onRecord = module<core::modules::TDM2>().fftUdrzbyPrac;
        ASSERT_TRUE(onRecord.isActive());
        // Worker 20 was inserted first in the same profession, so number 10 shows that the detail
        // was moved to the worker and not left on its first row.
        EXPECT_EQ(onRecord[u"OsobniCislo"_s].asInt(), 10);
        EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"Popis40"_s].asString(),
                  u"Výměna ložiska"_s);
        record->close();
        QApplication::processEvents();

        // A record the list does not hold is named as the filter's doing.
        hours.last();
        // The last row has a machine for which there is no maintenance record, so the jump cannot
        // find its target and has to say so.
        EXPECT_EQ(hours[u"IDstroje"_s].asString(), u"m9"_s);
        prompt.clear();
        tab.findChild<QPushButton *>(u"btnUdrzby"_s)->click();
        EXPECT_EQ(prompt.lastText(),
                  u"Na provedených údržbách je aplikován filtr.\n"
                  u"Požadovaná údržba není v tomto filtru zahrnuta!"_s);

        // "Plán": the plan item's times and failure report, then the card on it.
        tab.innerTabs()->setCurrentIndex(2);
        ui::forms::DatasetGrid &planGrid = *tab.planGrid();
        core::data::Dataset &planned = planGrid.dataset();
        ASSERT_EQ(planned.recordCount(), 2);
        ASSERT_TRUE(planned.locate(u"ProfPC"_s, {1}));
        // The planned rows hold no times of their own here; 07:30 and 09:00 come from the start
        // and finish of the plan item with the same number.
        EXPECT_EQ(shown(planGrid, u"CasOdLookUp"_s), u"07:30"_s);
        EXPECT_EQ(shown(planGrid, u"CasDoLookUp"_s), u"09:00"_s);
        EXPECT_EQ(shown(planGrid, u"PorHlasCalc"_s), QString()) << "no report";
        ASSERT_TRUE(planned.locate(u"ProfPC"_s, {2}));
        EXPECT_EQ(shown(planGrid, u"PorHlasCalc"_s), u"5"_s);
        // The grid stands on number 2. Both items share machine and kind, so the card has to use
        // the number to land on the right one.
        tab.findChild<QPushButton *>(u"btnPlan"_s)->click();
        auto *card = qobject_cast<ui::forms::RegisterWindow *>(
            this->window->windowHost().openRegister(u"TfrmStroje"_s));
        ASSERT_TRUE(card) << prompt.lastText().toStdString();
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->tabs()->currentWidget()->objectName(), u"TabSheet6"_s) << "Plán údržeb";
        EXPECT_EQ(module<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString(), u"M1"_s);
        core::data::TableDataset &item = module<core::modules::TDM>().fftPlanDetail;
        ASSERT_TRUE(item.isActive());
        EXPECT_EQ(item[u"PC"_s].asInt(), 2);
        card->close();
        QApplication::processEvents();

        // Without the right to machines nothing happens; without the one to
        // maintenance the user is told.
        db().exec(u"UPDATE Rights SET mniUdrzba = ?, mniStroje = ?"_s, {false, false});
        prompt.clear();
        tab.findChild<QPushButton *>(u"btnPlan"_s)->click();
        // The lookup may return null or the hidden window closed above; either way no card may be
        // on the screen.
        const QWidget *noCard = this->window->windowHost().openRegister(u"TfrmStroje"_s);
        EXPECT_FALSE(noCard && noCard->isVisible());
        // The missing right to machines is passed over without a word, unlike the missing right to
        // maintenance below, which brings a message.
        EXPECT_TRUE(prompt.lastText().isEmpty());
        tab.innerTabs()->setCurrentIndex(1);
        tab.findChild<QPushButton *>(u"btnUdrzby"_s)->click();
        EXPECT_EQ(
            prompt.lastText(),
            u"Nemáte přiděleno právo : Údržba\n\rPožádejte správce programu o přidělení práva."_s);
        EXPECT_FALSE(performed() && performed()->isVisible());
    });
}
