/*
 * Runs the exception-day calendar and the line shutdown plan from their menu items, and checks
 * both what the user is told and which rows are left. The tests seed tables through insertRow and
 * addPeriod, enter a screen through fromMenu and call its click handlers directly. Answers and
 * inputs have to be queued before the handler that asks for them, because it asks during the call.
 * Results are counted in the database as well as in the screen's dataset, so a stale list or an
 * unsaved change shows up.
 */
#include "ScreenFixture.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/modules/TDM2.h"
#include "maintenance/forms/TfrmKalVyj.h"
#include "maintenance/forms/TfrmPlanOdstavLin.h"
#include "maintenance/planning/ExceptionDays.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using maintenance::TfrmKalVyj;
using maintenance::TfrmPlanOdstavLin;

namespace {

// Compared below as the complete list of prompted texts, so the line break counts too and a second
// message would fail the test.
const QString noRight = u"Nemáte přiděleno právo : Změna plánu odstávek linek\n"
                        u"Požádejte správce programu o přidělení práva."_s;

// The plan exception days and the line shutdown periods as a user meets
// them: opened from "Kalendář výjimek plánu" and "Pevný plán odstávek linek".
class PlanningScreensTest : public apptest::ScreenTest
{
protected:
    // The callback runs while the modal screen is open. Exceptions are turned into test failures
    // here, with the texts prompted so far, and so do not travel on through openFromMenu.
    template<typename Screen>
    void fromMenu(const QString &item, const std::function<void(Screen &)> &use)
    {
        // Set only once the screen has the expected type. If the menu item opened nothing, the
        // callback and its checks would never run, and this flag is what makes the test fail then.
        bool shown = false;
        openFromMenu(item, [&](QWidget &modal) {
            auto *screen = qobject_cast<Screen *>(&modal);
            // ASSERT leaves only this lambda, not the test; the check of the flag after
            // openFromMenu then fails as well.
            ASSERT_TRUE(screen);
            shown = true;
            try {
                use(*screen);
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what() << " | " << prompt.texts().join(u'|').toStdString();
            }
        });
        EXPECT_TRUE(shown);
    }

    // Updates an existing row only, so the fixture's data must already hold TYPUIS 1. Call it
    // before the screen is opened.
    void setPlanRight(bool granted)
    {
        db().exec(u"UPDATE Rights SET PlanOdstavek = ? WHERE TYPUIS = 1"_s, {granted});
    }

    void addPeriod(const QString &point, const QDateTime &from, const QDateTime &to)
    {
        // The note is derived from the point, for example "revize B-exact" for B-exact, so a test
        // can tell that the note travelled with its row.
        insertRow(u"PlanOdstavLin"_s,
                  {{u"BodOdstavky"_s, point},
                   {u"DatumOd"_s, from},
                   {u"DatumDo"_s, to},
                   {u"Pozn"_s, QString(u"revize "_s + point)}});
    }

    // Returns the BodOdstavky values, not dates. Duplicates are kept and the order is fixed by the
    // query, so the result can be compared with a plain list. The table name goes into the SQL
    // text because a name cannot be bound as a parameter.
    QStringList endsIn(const QString &table)
    {
        QStringList ends;
        auto rows = db().exec(u"SELECT BodOdstavky FROM %1 ORDER BY BodOdstavky"_s.arg(table));
        while (rows.next())
            ends.append(rows.value(0).toString());
        return ends;
    }
};

TEST_P(PlanningScreensTest, WeekendsAreFilledOnceAndKeepTheirDescriptions)
{
    // A Sunday inside the period filled below, already present with a description that the filling
    // must leave alone.
    insertRow(u"KalVyj"_s,
              {{u"Datum"_s, QDateTime(QDate(2025, 1, 5), QTime(0, 0))},
               {u"Popis"_s, u"Tříkrálová neděle"_s}});
    fromMenu<TfrmKalVyj>(u"Kalendvjimekplnu1"_s, [&](TfrmKalVyj &days) {
        EXPECT_FALSE(days.periodFrom().isValid()); // empty at start
        days.btnNaplnClick();
        EXPECT_TRUE(prompt.shown().isEmpty()) << "an empty period does nothing";

        // Saturday 4 January to Sunday 12 January, twice.
        days.setPeriod(QDate(2025, 1, 4), QDate(2025, 1, 12));
        // The period holds four weekend days: 4, 5, 11 and 12 January. The 5th exists already, so
        // the first run adds three and the second none. Adding the 5th again would give 5 rows
        // after the first run.
        for (int run = 0; run < 2; ++run) {
            days.btnNaplnClick();
            EXPECT_EQ(prompt.lastText(), u"Kalendář výjimek úspěšně naplněn."_s);
            EXPECT_EQ(count(u"KalVyj"_s), 4);
        }
        // A reversed period reports success, unlike an empty one, but adds nothing. Both dates are
        // weekend days, so swapping the bounds would raise the count from 4 to 6.
        days.setPeriod(QDate(2025, 2, 2), QDate(2025, 2, 1));
        // The expected text equals that of the previous runs; without clearing, an old message
        // could satisfy the check.
        prompt.clear();
        days.btnNaplnClick();
        EXPECT_EQ(prompt.lastText(), u"Kalendář výjimek úspěšně naplněn."_s);
        EXPECT_EQ(count(u"KalVyj"_s), 4);
        days.dataset().first();
        EXPECT_EQ(days.dataset().field(u"calcDen"_s).asString().isEmpty(), false);
    });
    EXPECT_EQ(db().scalar(u"SELECT Popis FROM KalVyj WHERE Datum = ?"_s,
                          {QDateTime(QDate(2025, 1, 5), QTime(0, 0))})
                  .toString(),
              u"Tříkrálová neděle"_s);
    // Reads the same days through the module's dataset. The set ignores order and would hide
    // duplicates, which the row count of 4 above rules out.
    auto &calendar = module<core::modules::TDM2>().fftKalVyj;
    const QSet<QDate> expected{QDate(2025, 1, 4), QDate(2025, 1, 5), QDate(2025, 1, 11),
                               QDate(2025, 1, 12)};
    EXPECT_EQ(maintenance::planning::ExceptionDays::read(calendar), expected);
}

TEST_P(PlanningScreensTest, ClearingTheCalendarAsksFirst)
{
    for (int d : {4, 5, 11})
        insertRow(u"KalVyj"_s, {{u"Datum"_s, QDateTime(QDate(2025, 1, d), QTime(0, 0))}});
    fromMenu<TfrmKalVyj>(u"Kalendvjimekplnu1"_s, [&](TfrmKalVyj &days) {
        // No comes first, so that the three rows are still there for the Yes that follows on the
        // same screen.
        prompt.queueAnswer(Answer::No);
        days.BitBtn3Click();
        EXPECT_EQ(prompt.lastText(), u"Opravdu vymazat celý kalendář výjimek plánu?"_s);
        EXPECT_EQ(count(u"KalVyj"_s), 3);
        prompt.queueAnswer(Answer::Yes);
        days.BitBtn3Click();
        EXPECT_EQ(count(u"KalVyj"_s), 0);
        // The list on the screen has to be empty too, not just the table behind it.
        EXPECT_TRUE(days.dataset().isEmpty());
    });
}

TEST_P(PlanningScreensTest, WithoutTheRightNoPeriodChanges)
{
    setPlanRight(false);
    // One period must exist, otherwise edit and remove would have no record to work on and the
    // refusal would prove little.
    addPeriod(u"B1"_s, QDateTime(QDate(2024, 12, 1), QTime(6, 0)),
              QDateTime(QDate(2024, 12, 2), QTime(6, 0)));
    fromMenu<TfrmPlanOdstavLin>(u"Plnodstveklinek1"_s, [&](TfrmPlanOdstavLin &periods) {
        core::data::Dataset &rows = periods.dataset();
        // The first three go straight to the dataset, without a button of the screen; the last one
        // is the archiving.
        const std::function<void()> changes[] = {[&] { rows.append(); }, [&] { rows.edit(); },
                                                 [&] { rows.remove(); },
                                                 [&] { periods.LMDButton1Click(); }};
        for (const auto &change : changes) {
            // Cleared for each change, so that each one must produce exactly one message of its
            // own.
            prompt.clear();
            // A refusal may arrive as an exception. It is swallowed because the message and the
            // editing state checked afterwards decide the result.
            try {
                change();
            } catch (const std::exception &) {
            }
            EXPECT_EQ(prompt.texts(), QStringList{noRight});
            EXPECT_FALSE(rows.isEditing());
        }
    });
    EXPECT_EQ(count(u"PlanOdstavLin"_s), 1);
    EXPECT_EQ(count(u"PlanOdstavLinA"_s), 0);
}

TEST_P(PlanningScreensTest, ArchivingMovesThePeriodsEndedByTheMinuteAndUnfilters)
{
    setPlanRight(true);
    // Now is 3 January 2025 08:00; one day before is proposed.
    const QDateTime proposed(QDate(2025, 1, 2), QTime(8, 0));
    // The limit is 2 January 08:00. A-old ended on 4 December and B-exact on the limit itself, so
    // both move; C-later ends at 08:01 and stays, as do both D-open rows.
    addPeriod(u"A-old"_s, proposed.addDays(-30), proposed.addDays(-29));
    addPeriod(u"B-exact"_s, proposed.addDays(-1), proposed);
    addPeriod(u"C-later"_s, proposed.addDays(-1), proposed.addSecs(60));
    addPeriod(u"D-open"_s, proposed, proposed.addDays(30));
    addPeriod(u"D-open"_s, proposed, proposed.addDays(31)); // same point and start: both kept
    fromMenu<TfrmPlanOdstavLin>(u"Plnodstveklinek1"_s, [&](TfrmPlanOdstavLin &periods) {
        core::data::Dataset &rows = periods.dataset();
        // The filter shows only rows that must stay. Archiving has to reach the hidden A-old and
        // B-exact all the same.
        rows.setFilterText(u"BodOdstavky = 'D-open'"_s);
        rows.setFiltered(true);
        periods.filterButton()->setChecked(true);

        // Not a date: nothing moves.
        prompt.queueInput(u"zítra"_s);
        // Yes is queued as well, so a missing confirmation cannot be what keeps the archive empty.
        prompt.queueAnswer(Answer::Yes);
        periods.LMDButton1Click();
        EXPECT_EQ(count(u"PlanOdstavLinA"_s), 0);
        EXPECT_TRUE(prompt.lastText().contains(u"zítra"_s));

        prompt.clear();
        prompt.queueInput(proposed.toString(u"dd.MM.yyyy hh:mm"_s));
        prompt.queueAnswer(Answer::Yes);
        periods.LMDButton1Click();
        // Guards the indexed access below. The expected order is date input, confirmation, closing
        // message.
        ASSERT_GE(prompt.shown().size(), 3);
        EXPECT_EQ(prompt.shown().at(0).caption, u"Datum"_s);
        EXPECT_EQ(prompt.shown().at(1).text,
                  u"Chcete opravdu přesunout do archívu vše s DatumDo <= 02.01.2025 08:00 ?"_s);
        EXPECT_EQ(prompt.lastText(), u"OK!"_s);
        EXPECT_FALSE(rows.isFiltered());
        EXPECT_FALSE(periods.filterButton()->isChecked());
        // C-later and two D-open rows; with the filter still on there would be only 2.
        EXPECT_EQ(rows.recordCount(), 3);

        // Nothing more qualifies: still "OK!", nothing changes.
        prompt.clear();
        prompt.queueInput(proposed.toString(u"dd.MM.yyyy hh:mm"_s));
        prompt.queueAnswer(Answer::Yes);
        periods.LMDButton1Click();
        EXPECT_EQ(prompt.lastText(), u"OK!"_s);
    });
    EXPECT_EQ(endsIn(u"PlanOdstavLinA"_s), QStringList({u"A-old"_s, u"B-exact"_s}));
    EXPECT_EQ(endsIn(u"PlanOdstavLin"_s), QStringList({u"C-later"_s, u"D-open"_s, u"D-open"_s}));
    // Checks that the note was carried into the archive, not just the point.
    EXPECT_EQ(
        db().scalar(u"SELECT Pozn FROM PlanOdstavLinA WHERE BodOdstavky = 'B-exact'"_s).toString(),
        u"revize B-exact"_s);
}

TEST_P(PlanningScreensTest, AFailedArchivingMovesNothing)
{
    setPlanRight(true);
    addPeriod(u"A"_s, QDateTime(QDate(2024, 11, 1), QTime(6, 0)),
              QDateTime(QDate(2024, 11, 2), QTime(6, 0)));
    addPeriod(u"B"_s, QDateTime(QDate(2024, 11, 5), QTime(6, 0)),
              QDateTime(QDate(2024, 11, 6), QTime(6, 0)));
    // Failing at the second deletion matters: the first has already been let through by then, so
    // the test shows that it is undone. The handler holds this counter by reference, so the
    // counter must outlive the archiving.
    int deletes = 0;
    module<core::modules::TDM2>().nxPlanOdstavLin.events.beforeDelete +=
        [&](core::data::Dataset &) {
            if (++deletes == 2)
                throw core::data::DatasetError(u"disk plný"_s);
        };
    fromMenu<TfrmPlanOdstavLin>(u"Plnodstveklinek1"_s, [&](TfrmPlanOdstavLin &periods) {
        // Both periods ended in November, before this limit, so two deletions are due.
        prompt.queueInput(u"01.01.2025 00:00"_s);
        prompt.queueAnswer(Answer::Yes);
        periods.LMDButton1Click();
        // The error has to end as a message. If it escaped the click handler, fromMenu would catch
        // it and report a failure.
        EXPECT_TRUE(prompt.lastText().contains(u"disk plný"_s)) << prompt.lastText().toStdString();
        EXPECT_EQ(periods.dataset().recordCount(), 2);
    });
    EXPECT_EQ(count(u"PlanOdstavLin"_s), 2);
    EXPECT_EQ(count(u"PlanOdstavLinA"_s), 0);
}

TEST_P(PlanningScreensTest, ExportOfAnEmptyListWarns)
{
    // No period is added, so the list has nothing to export; the icon is checked to tell the
    // warning from a plain notice.
    fromMenu<TfrmPlanOdstavLin>(u"Plnodstveklinek1"_s, [&](TfrmPlanOdstavLin &periods) {
        periods.BitBtn3Click();
        EXPECT_EQ(prompt.lastText(), u"Žádné položky pro export!"_s);
        EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);
    });
}

// TEST_P bodies do not run until their suite is instantiated, so this line is needed for every
// test above.
VELMARIS_INSTANTIATE_BACKENDS(PlanningScreensTest);

} // namespace
