/*
 * Drives the calendar dialog through its own buttons and compares the outcome with what the
 * KalPrac table then holds. Both tests open the dialog twice and change the database directly
 * between the openings, so the second opening starts from rows the first one stored plus those
 * changes. The helpers find widgets by object name, while days() reads the table without going
 * through the dialog. Answers to confirmations have to be queued before the click that asks for
 * them.
 */
#include "PeopleFixture.h"

#include "core/data/TableDataset.h"
#include "people/forms/TfrmKalPrac.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Answer = core::Prompt::Answer;

class WorkingDaysTest : public peopletest::PeopleTest
{
protected:
    // The dialog is handed to the callback while it is open, so the reference must not be kept
    // beyond it. A failed ASSERT_TRUE leaves only the inner lambda: the failure is recorded, the
    // callback is skipped and the test body carries on.
    void inCalendar(const std::function<void(people::TfrmKalPrac &)> &use)
    {
        openFromMenu(u"KalPrac1"_s, [&](QWidget &modal) {
            auto *dialog = qobject_cast<people::TfrmKalPrac *>(&modal);
            ASSERT_TRUE(dialog);
            use(*dialog);
        });
    }
    static void setRange(QWidget &dialog, const QDate &from, const QDate &to)
    {
        dialog.findChild<QDateEdit *>(u"dtOd"_s)->setDate(from);
        dialog.findChild<QDateEdit *>(u"dtDo"_s)->setDate(to);
    }
    // The assertion returns from this helper alone, so a missing button fails the test but the
    // caller's next lines still run. QPushButton::click() does nothing on a disabled button.
    static void click(QWidget &dialog, const QString &name)
    {
        auto *button = dialog.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    }
    // The days of the calendar as "MM-dd" with "N" for a day off.
    QStringList days()
    {
        QStringList shown;
        // The ordering lets callers compare by position. The year is dropped from the text, so the
        // dates of a test should stay within one year.
        const auto rows = db().select(u"SELECT Datum, JeNeprac FROM KalPrac ORDER BY Datum"_s);
        while (rows->next())
            shown << rows->value(0).toDate().toString(u"MM-dd"_s)
                    + (rows->value(1).toBool() ? u" N"_s : QString());
        return shown;
    }
};

TEST_P(WorkingDaysTest, AFillMakesTheMissingDaysWithWeekendsOffAndKeepsTheOthers)
{
    // 2024 is a leap year, hence 02-29. The range runs from Monday to Sunday, so only the last two
    // entries are days off.
    const QStringList week{u"02-26"_s, u"02-27"_s,   u"02-28"_s,  u"02-29"_s,
                           u"03-01"_s, u"03-02 N"_s, u"03-03 N"_s};
    inCalendar([&](people::TfrmKalPrac &dialog) {
        setRange(dialog, QDate(2024, 2, 26), QDate(2024, 3, 3));
        click(dialog, u"btnNaplnit"_s);
        EXPECT_EQ(prompt.lastText(), u"Kalendář úspěšně naplněn."_s);
        EXPECT_EQ(days(), week);
        EXPECT_EQ(dialog.calendarGrid()->dataset().recordCount(), 7) << "shown at once";
    });
    // A Tuesday set off contradicts the weekend rule, so a fill that rewrote existing rows would
    // show up.
    db().exec(u"UPDATE KalPrac SET JeNeprac = ? WHERE Datum = ?"_s, {true, QDate(2024, 2, 27)});
    inCalendar([&](people::TfrmKalPrac &dialog) {
        // One day longer than the first fill: seven rows exist already and only Monday 4 March is
        // missing, which makes eight.
        setRange(dialog, QDate(2024, 2, 26), QDate(2024, 3, 4));
        click(dialog, u"btnNaplnit"_s);
        QStringList longer = week;
        longer[1] = u"02-27 N"_s;
        longer << u"03-04"_s;
        EXPECT_EQ(days(), longer) << "a day marked by hand stays as it is";

        // "od" after "do": nothing written, the same message.
        prompt.clear();
        setRange(dialog, QDate(2024, 3, 10), QDate(2024, 3, 5));
        click(dialog, u"btnNaplnit"_s);
        EXPECT_EQ(prompt.lastText(), u"Kalendář úspěšně naplněn."_s);
        EXPECT_EQ(days().size(), 8);

        // Declining must leave all eight rows; only the second click, answered Yes, empties the
        // table.
        prompt.queueAnswer(Answer::No);
        click(dialog, u"btnVymazat"_s);
        EXPECT_EQ(days().size(), 8);
        prompt.queueAnswer(Answer::Yes);
        click(dialog, u"btnVymazat"_s);
        EXPECT_EQ(prompt.lastText(), u"Opravdu vymazat celý kalendář?"_s);
        EXPECT_TRUE(days().isEmpty());
    });
}

TEST_P(WorkingDaysTest, TheCheckFlagsTimeOnADayOffUntilTheRowIsDeleted)
{
    const QDate holiday(2024, 3, 1);
    inCalendar([&](people::TfrmKalPrac &dialog) {
        setRange(dialog, QDate(2024, 2, 26), QDate(2024, 3, 3));
        click(dialog, u"btnNaplnit"_s);
        // The holiday set off by hand in the grid.
        core::data::TableDataset &calendar =
            static_cast<core::data::TableDataset &>(dialog.calendarGrid()->dataset());
        // 1 March is a Friday, which the fill leaves as a working day. The row has to be located
        // before edit(), which works on the current record.
        ASSERT_TRUE(calendar.locate(u"Datum"_s, {holiday}));
        calendar.edit();
        calendar[u"JeNeprac"_s] = true;
        calendar.post();
    });
    // Eight hours on the day set off by hand: the first of the two errors expected below.
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 10},
               {u"Datum"_s, holiday},
               {u"CasOd"_s, QTime(6, 0)},
               {u"CasDo"_s, QTime(14, 0)},
               {u"Team"_s, u"A"_s},
               {u"DispCas"_s, 8.0}});
    // A worker row without hours on the Saturday counts for nothing.
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 20},
               {u"Datum"_s, QDate(2024, 3, 2)},
               {u"CasOd"_s, QTime(6, 0)},
               {u"DispCas"_s, 0.0}});
    // Machine time on Sunday 3 March gives the second error. DispCas is a time of day here, not a
    // number of hours as in PracDispCas.
    insertRow(u"StrDispCas"_s,
              {{u"EvidCisStroje"_s, u"M1"_s},
               {u"VyrDat"_s, QDate(2024, 3, 3)},
               {u"DispCas"_s, QTime(8, 0)}});
    // A working day flagged by an earlier check.
    db().exec(u"UPDATE KalPrac SET JeChybaDispPrac = ? WHERE Datum = ?"_s,
              {true, QDate(2024, 2, 27)});
    inCalendar([&](people::TfrmKalPrac &dialog) {
        setRange(dialog, QDate(2024, 2, 26), QDate(2024, 3, 3));
        click(dialog, u"btnKontrola"_s);
        // Two is the worker on 1 March plus the machine on 3 March. The Saturday row with 0.0
        // hours adds nothing.
        EXPECT_EQ(prompt.lastText(), u"Počet zjištěných chyb:2"_s);
        // A count of one also proves that the old flag on 27 February was cleared, and it makes
        // the date read next unambiguous.
        EXPECT_EQ(stored(u"KalPrac"_s, u"COUNT(*)"_s, u"JeChybaDispPrac = ?"_s, {true}).toInt(), 1);
        EXPECT_EQ(stored(u"KalPrac"_s, u"Datum"_s, u"JeChybaDispPrac = ?"_s, {true}).toDate(),
                  holiday);
        EXPECT_EQ(stored(u"KalPrac"_s, u"Datum"_s, u"JeChybaDispStroj = ?"_s, {true}).toDate(),
                  QDate(2024, 3, 3));

        core::data::Dataset &calendar = dialog.calendarGrid()->dataset();
        ASSERT_TRUE(calendar.locate(u"Datum"_s, {holiday}));
        // recNo() serves directly as the model row, so it is read after locate() has moved to the
        // holiday.
        const QModelIndex cell = dialog.calendarGrid()->model()->index(
            calendar.recNo(), dialog.calendarGrid()->columnOf(u"Datum"_s));
        EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));

        // The day's errors: the worker row, deleted on "Chyby".
        ASSERT_TRUE(dialog.showErrorsButton()->isEnabled());
        // The current record is still 1 March, so the tab shows that day's single worker row and
        // the machine dataset stays closed.
        dialog.showErrorsButton()->click();
        ASSERT_TRUE(dialog.tabs()->isTabVisible(1));
        EXPECT_EQ(dialog.tabs()->currentIndex(), 1);
        core::data::Dataset &workerRows = dialog.workerGrid()->dataset();
        ASSERT_EQ(workerRows.recordCount(), 1);
        EXPECT_FALSE(dialog.machineGrid()->dataset().isActive()) << "no machine error that day";
        prompt.queueAnswer(Answer::Yes);
        auto *navigator = dialog.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator3"_s);
        ASSERT_TRUE(navigator);
        navigator->button(ui::forms::DatasetNavigator::Button::Delete)->click();
        EXPECT_EQ(stored(u"PracDispCas"_s, u"COUNT(*)"_s, u"Datum = ?"_s, {holiday}).toInt(), 0);
        dialog.tabs()->setCurrentIndex(0);
        EXPECT_FALSE(dialog.tabs()->isTabVisible(1)) << "hidden again";

        // With the machine row gone too, only the zero-hour Saturday row is left, so the repeated
        // check reports OK and resets both kinds of flag.
        db().exec(u"DELETE FROM StrDispCas"_s);
        click(dialog, u"btnKontrola"_s);
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        EXPECT_EQ(stored(u"KalPrac"_s, u"COUNT(*)"_s,
                         u"JeChybaDispPrac = ? OR JeChybaDispStroj = ?"_s, {true, true})
                      .toInt(),
                  0);
    });
}

VELMARIS_INSTANTIATE_BACKENDS(WorkingDaysTest);

} // namespace
