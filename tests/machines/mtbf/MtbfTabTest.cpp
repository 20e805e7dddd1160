/*
 * Drives the MTBF tab of a single machine as a user would and checks the prompts, the lists on
 * screen and the stored rows. The tests cover filling and deleting available time, a row that
 * cannot be stored, a read-only user, the failure figures, downtime taken from maintenance
 * records, and the re-check of failure flags. Rows are inserted before the tab opens or are
 * followed by an action that reads the lists again. Answers are queued ahead of each click, and
 * the prompt log is cleared where a test compares all of its texts.
 */
#include "MtbfScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "machines/forms/TfrmUdrSprostojem.h"
#include "Screenshot.h"
#include "machines/forms/DowntimeGridTools.h"
#include "machines/forms/FailureRecountBox.h"
#include "machines/forms/MtbfTab.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Adds shortcuts for the downtime module and for finding the tab's fields and buttons by name.
class MtbfTabTest : public mtbftest::MtbfScreenTest
{
protected:
    core::modules::TDMdiag &diag() { return module<core::modules::TDMdiag>(); }
    void setDate(machines::MtbfTab &tab, const QString &edit, QDate date)
    {
        QDateEdit *field = tab.findChild<QDateEdit *>(edit);
        // A failed assertion here leaves just this helper; it names the missing field and avoids a
        // null dereference.
        ASSERT_TRUE(field) << edit.toStdString();
        field->setDate(date);
    }
    void click(QWidget &on, const QString &name)
    {
        QPushButton *button = on.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    }
};

TEST_P(MtbfTabTest, TheTabShowsTheMachinesLastRowsAndFillsAndDeletesItsAvailableTime)
{
    day(u"M1"_s, QDate(2025, 3, 3), QTime(8, 0));
    // This earlier day is inserted after 3 March, so finding the cursor on 3 March shows that the
    // list is in date order and not in order of insertion.
    day(u"M1"_s, QDate(2025, 2, 3), QTime(8, 0));
    day(u"M2"_s, QDate(2025, 3, 3), QTime(8, 0));
    stop(u"M1"_s, QDate(2025, 3, 2), QTime(8, 0), QTime(9, 0), true);
    machines::MtbfTab *tab = openTab();
    ASSERT_TRUE(tab);
    core::data::TableDataset &days = diag().fftStrDispCas;
    ASSERT_TRUE(days.isActive());
    ASSERT_TRUE(diag().fftStrSledPro.isActive());
    EXPECT_EQ(days.recordCount(), 2);
    EXPECT_EQ(days[u"VyrDat"_s].asDate(), QDate(2025, 3, 3)) << "on the last row";

    // "Naplnit": 1 to 7 March at 16:00, the existing day changed.
    setDate(*tab, u"DatumOD"_s, QDate(2025, 3, 1));
    setDate(*tab, u"DatumDO"_s, QDate(2025, 3, 7));
    tab->findChild<QTimeEdit *>(u"DispCas"_s)->setTime(QTime(16, 0));
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    click(*tab, u"LMDButton35"_s);
    // The whole log is compared, so the fill must ask one question, report once and show nothing
    // else.
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Opravdu naplnit disp.čas 16:00:00\nod 1.3.2025 do 7.3.2025 ?"_s,
                           u"Disponibilní čas stroje úspěšně naplněn."_s}));
    // The range has seven days and 3 March already exists, so six rows are added to the two: 8 in
    // all. The weekend of 1 and 2 March is filled as well.
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 8);
    EXPECT_EQ(days.recordCount(), 8) << "the list read again";
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M2"_s), 1);
    prompt.queueAnswer(Answer::Yes);
    click(*tab, u"LMDButton35"_s);
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 8) << "a second fill adds nothing";

    // "Naplnit podle" week 10 of 2025 (3 to 9 March) into the next two weeks.
    tab->findChild<QComboBox *>(u"Tyden"_s)->setCurrentText(u"10"_s);
    tab->findChild<QComboBox *>(u"Rok"_s)->setCurrentText(u"2025"_s);
    setDate(*tab, u"DatumPodleOD"_s, QDate(2025, 3, 10));
    setDate(*tab, u"DatumPodleDO"_s, QDate(2025, 3, 23));
    prompt.queueAnswer(Answer::Yes);
    click(*tab, u"LMDButton37"_s);
    // Week 10 has rows for 3 to 7 March, Monday to Friday. Copied into the weeks of 10 and 17
    // March they add 10 rows to the 8; the empty weekend adds none.
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 18) << "the template's five weekdays twice";

    // "Odstranit od-do" leaves the downtime rows.
    setDate(*tab, u"DatumDelOD"_s, QDate(2025, 3, 1));
    setDate(*tab, u"DatumDelDO"_s, QDate(2025, 3, 2));
    prompt.clear();
    // A declined question must leave the rows alone, so the same click is tried with No before
    // Yes.
    prompt.queueAnswer(Answer::No);
    click(*tab, u"LMDButton40"_s);
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 18) << "declined";
    prompt.queueAnswer(Answer::Yes);
    click(*tab, u"LMDButton40"_s);
    EXPECT_EQ(prompt.lastText(), u"Disponibilní čas úspěšně odstraněn."_s);
    // The two days 1 and 2 March go: 18 less 2 is 16. The downtime stored on 2 March stays
    // although it lies in the range.
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 16);
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M1"_s), 1);
    prompt.queueAnswer(Answer::Yes);
    click(*tab, u"LMDButton41"_s);
    // This button takes no dates: it also removes 3 February, which no range in this test has
    // covered, but leaves the other machine's day.
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 0);
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M2"_s), 1);
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M1"_s), 1);

    // Missing or reversed dates do nothing and ask nothing.
    prompt.clear();
    // The end date is still 7 March from the first fill, so a start on 9 March reverses the range.
    setDate(*tab, u"DatumOD"_s, QDate(2025, 3, 9));
    click(*tab, u"LMDButton35"_s);
    EXPECT_TRUE(prompt.texts().isEmpty());

    stroje->showTab(u"TabSheet15"_s);
    EXPECT_FALSE(days.isActive()) << "open only while the tab shows";
}

TEST_P(MtbfTabTest, ARowThatCannotBeStoredKeepsTheRegisterOnTheTab)
{
    machines::MtbfTab *tab = openTab();
    ASSERT_TRUE(tab);
    core::data::TableDataset &stops = diag().fftStrSledPro;
    // TypProstoje is left out on purpose. The machine number is not set either, yet the stored row
    // is later counted under M1, so a new row gets it from the tab.
    stops.append();
    stops[u"VyrDat"_s] = QDate(2025, 3, 3);
    stops[u"CasProstOd"_s] = QTime(8, 0);
    stops[u"CasProstDo"_s] = QTime(9, 0);
    prompt.clear();
    // Leaving the tab tries to store the row being edited. When that fails, the register must go
    // back to this tab, or the user would lose sight of the unfinished row.
    stroje->showTab(u"TabSheet15"_s);
    EXPECT_EQ(stroje->tabs()->currentWidget(), stroje->page(u"TabSheet11"_s));
    EXPECT_TRUE(prompt.texts().join(u' ').contains(u"TypProstoje"_s))
        << "the reason is shown: " << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(stops.isEditing()) << "what was typed stays";
    // With the missing value filled in, the same tab change now stores the row and goes through.
    stops[u"TypProstoje"_s] = u"P"_s;
    stroje->showTab(u"TabSheet15"_s);
    EXPECT_EQ(stroje->tabs()->currentWidget(), stroje->page(u"TabSheet15"_s));
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M1"_s), 1);
}

TEST_P(MtbfTabTest, AReadOnlyUserSeesTheRowsButWritesNothing)
{
    day(u"M1"_s, QDate(2025, 3, 3), QTime(8, 0));
    // The flags are set before the tab opens, because the buttons' enabled state is checked right
    // after.
    diag().fftStrDispCas.setReadOnly(true);
    diag().fftStrSledPro.setReadOnly(true);
    machines::MtbfTab *tab = openTab();
    ASSERT_TRUE(tab);
    EXPECT_EQ(diag().fftStrDispCas.recordCount(), 1);
    EXPECT_FALSE(tab->findChild<QPushButton *>(u"LMDButton35"_s)->isEnabled());
    EXPECT_FALSE(tab->recount()->findChild<QPushButton *>(u"btnPrepocet"_s)->isEnabled());
    prompt.clear();
    // A disabled button ignores click(), so the handlers are called directly to show that they
    // refuse to write by themselves.
    tab->LMDButton41Click();
    tab->downtime()->LMDButton38Click();
    tab->downtime()->KontroladajeJeporuchaprotiselnku1Click();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 1);
    // The tab is left first, so the flags are lifted when the lists are no longer on show.
    stroje->showTab(u"TabSheet15"_s);
    diag().fftStrDispCas.setReadOnly(false);
    diag().fftStrSledPro.setReadOnly(false);
}

TEST_P(MtbfTabTest, TheRecomputationAsksAndShowsTheFigures)
{
    day(u"M1"_s, QDate(2025, 3, 3), QTime(8, 0));
    day(u"M1"_s, QDate(2025, 3, 4), QTime(8, 0));
    // Two failures of 60 and 30 minutes. The 20-minute stop between them is of type S and must not
    // enter any figure.
    stop(u"M1"_s, QDate(2025, 3, 3), QTime(8, 0), QTime(9, 0), true);
    stop(u"M1"_s, QDate(2025, 3, 3), QTime(10, 0), QTime(10, 20), false, u"S"_s);
    stop(u"M1"_s, QDate(2025, 3, 3), QTime(13, 0), QTime(13, 30), true);
    machines::MtbfTab *tab = openTab();
    ASSERT_TRUE(tab);
    machines::FailureRecountBox &box = *tab->recount();
    box.PrepOD()->setDate(QDate(2025, 3, 3));
    box.PrepDO()->setDate(QDate(2025, 3, 4));
    prompt.clear();
    prompt.queueAnswer(Answer::No);
    click(box, u"btnPrepocet"_s);
    // The fields stay empty after No, so a figure seen later comes from the accepted run.
    EXPECT_TRUE(box.eMTBF()->text().isEmpty()) << "declined";
    prompt.queueAnswer(Answer::Yes);
    click(box, u"btnPrepocet"_s);
    EXPECT_EQ(prompt.lastText(), u"Přepočet úspěšně ukončen."_s);
    // Available time is 16 hours and failures take 1.5, which leaves 14.5 hours of operation. Over
    // two failures the MTBF is 7.25 hours or 435 minutes, the failure rate is 1 / 7.25 = 0.1379,
    // and the MTTR is 1.5 / 2 = 0.75 hours.
    EXPECT_EQ(box.eDobaPoruchCelkem()->text(), u"1.50"_s);
    EXPECT_EQ(box.eIntenzitaPoruch()->text(), u"0.1379"_s);
    EXPECT_EQ(box.eMTBF()->text(), u"7.2500"_s);
    EXPECT_EQ(box.eMTBFmin()->text(), u"435.0000"_s);
    EXPECT_EQ(box.eMTTR()->text(), u"0.7500"_s);
    EXPECT_EQ(box.eMTTR()->toolTip(), u"2"_s);
    core::data::TableDataset &days = diag().fftStrDispCas;
    // The list was read again after the recomputation, so the day is looked up instead of relying
    // on the cursor.
    ASSERT_TRUE(days.locate(u"VyrDat"_s, {QDate(2025, 3, 3)}));
    EXPECT_EQ(days[u"PocPoruch"_s].asInt(), 2) << "the list read again";
    EXPECT_EQ(days[u"CasPoruch"_s].asTime(), QTime(1, 30));

    // Shown again, the fields are empty.
    stroje->showTab(u"TabSheet15"_s);
    stroje->showTab(u"TabSheet11"_s);
    EXPECT_TRUE(box.eMTBF()->text().isEmpty());
}

TEST_P(MtbfTabTest, DowntimeFromRecordedMaintenanceThroughTheTickedList)
{
    machines::MtbfTab *tab = openTab();
    ASSERT_TRUE(tab);
    prompt.clear();
    // With no maintenance stored yet, the button must say so and open no selection list.
    click(*tab, u"LMDButton38"_s);
    EXPECT_EQ(prompt.texts(), QStringList{u"Žádná údržba s prostojem!"_s});

    // The first record runs from 22:00 on 10 May to 6:00 on 12 May, which is 2 + 24 + 6 = 32
    // hours. Its DatZacatekP is left empty for the fill to complete.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"R1"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 5, 10), QTime(0, 0))},
               {u"ZacatekP"_s, QTime(22, 0)},
               {u"DatKonecP"_s, QDateTime(QDate(2025, 5, 12), QTime(0, 0))},
               {u"KonecP"_s, QTime(6, 0)},
               {u"Prostoj"_s, 32.0},
               {u"TypProstoje"_s, u"P"_s}});
    // A negative downtime shows red; it is left unticked here.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"R1"_s},
               {u"ProfPC"_s, 2},
               {u"Datum"_s, QDateTime(QDate(2025, 5, 20), QTime(0, 0))},
               {u"DatZacatekP"_s, QDateTime(QDate(2025, 5, 19), QTime(0, 0))},
               {u"ZacatekP"_s, QTime(8, 0)},
               {u"Prostoj"_s, -2.0}});
    // The handler does the user's part inside the modal list: it checks the rows, completes the
    // dates, ticks one record and confirms.
    whenModalShows([](QWidget &screen) {
        auto *choice = qobject_cast<machines::TfrmUdrSprostojem *>(&screen);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->windowTitle(), u"Zapsané údržby s prostojem"_s);
        core::data::TableDataset &list = choice->tblUdrzby();
        ASSERT_EQ(list.recordCount(), 2);
        EXPECT_EQ(list[u"ProfPC"_s].asInt(), 2) << "shown on the last row";
        // The negative record is the second row, so its index is 1; the colour is read from the
        // model, without painting.
        const QModelIndex negative = choice->grid()->model()->index(1, 0);
        EXPECT_EQ(negative.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_TRUE(list[u"JePoruchaLookUp"_s].isNull()) << "no downtime type";
        shelltest::saveScreenshot(*choice, u"downtime-selection"_s);
        // The fill takes the record's date where a downtime date is empty only.
        choice->findChild<QPushButton *>(u"LMDButton38"_s)->click();
        // The second record keeps its start of 19 May and gets its own date, 20 May, as the
        // missing end.
        EXPECT_EQ(list[u"DatZacatekP"_s].asDateTime().date(), QDate(2025, 5, 19));
        EXPECT_EQ(list[u"DatKonecP"_s].asDateTime().date(), QDate(2025, 5, 20));
        list.first();
        // The first record is the other way round: the empty start becomes 10 May and the end
        // stays 12 May.
        EXPECT_EQ(list[u"DatZacatekP"_s].asDateTime().date(), QDate(2025, 5, 10));
        EXPECT_EQ(list[u"DatKonecP"_s].asDateTime().date(), QDate(2025, 5, 12));
        // Ticking all and then unticking all must leave nothing chosen, so the toggle below
        // selects exactly the first record.
        choice->findChild<QPushButton *>(u"lOznac"_s)->click();
        choice->findChild<QPushButton *>(u"lOdznac"_s)->click();
        EXPECT_TRUE(choice->chosen().empty());
        choice->grid()->SelectedRows().toggle(list.bookmark());
        choice->findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    click(*tab, u"LMDButton38"_s);
    // The first text comes from the date fill inside the list, the second is the question asked
    // after OK.
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Hotovo"_s, u"Opravdu naplnit prostoje vybraných údržeb?"_s}));
    // The 32-hour stop touches 10, 11 and 12 May and is stored as one row for each day.
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M1"_s), 3);
    EXPECT_EQ(diag().fftStrSledPro.recordCount(), 3) << "the list read again";
}

TEST_P(MtbfTabTest, TheFailureReCheckIsForAdministratorsBehindTheServiceQuestion)
{
    // Both stops have type P but a false flag, which contradicts the type table. One belongs to
    // M2, so the count of 2 later shows that the check is not limited to the machine on screen.
    stop(u"M1"_s, QDate(2025, 3, 3), QTime(8, 0), QTime(9, 0), false, u"P"_s);
    stop(u"M2"_s, QDate(2025, 3, 3), QTime(8, 0), QTime(9, 0), false, u"P"_s);
    machines::MtbfTab *tab = openTab();
    ASSERT_TRUE(tab);
    QMenu *menu = tab->downtime()->PopupMenu7();
    QAction *item = menu->findChild<QAction *>(u"KontroladajeJeporuchaprotiselnku1"_s);
    ASSERT_TRUE(item);
    // The menu is never popped up here, so the signal is emitted by hand before the item's state
    // is read.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(item->isEnabled()) << "the test user is an administrator";
    prompt.clear();
    prompt.queueAnswer(Answer::No);
    item->trigger();
    EXPECT_EQ(prompt.shown().size(), 1) << "declined: nothing changes";
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE JePorucha = ?"_s, {true}).toInt(),
              0);
    prompt.queueAnswer(Answer::Yes);
    item->trigger();
    EXPECT_EQ(prompt.lastText(), u"OK, celkem opraveno prostojů: 2"_s);
    EXPECT_TRUE(diag().fftStrSledPro[u"JePorucha"_s].asBool()) << "the list read again";
    // A second run finds both flags already right and must report 0.
    prompt.queueAnswer(Answer::Yes);
    item->trigger();
    EXPECT_EQ(prompt.lastText(), u"OK, celkem opraveno prostojů: 0"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(MtbfTabTest);

} // namespace
