/*
 * Drives the failure statistics screen and the available-time screen through their own widgets,
 * then checks grids, charts, the printed list, exported files and the database rows left behind.
 * Tests seed rows with helpers such as day, stop and insertRow, open a screen from the menu with a
 * callback, and do their clicking inside that callback. Answers to questions are queued, and
 * handlers for modal dialogs armed, before the click that raises them, because the click does not
 * return until the dialog has closed. Row counts that must outlive the screen are read after the
 * callback has returned.
 */
#include "MtbfScreenFixture.h"
#include "PdfText.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/WindowHost.h"
#include "shell/jobs/JobLog.h"
#include "shell/jobs/JobOwners.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/MtbfImportJob.h"
#include "statistics/forms/MtbfMachineTab.h"
#include "statistics/forms/MtbfPeriodTab.h"
#include "statistics/forms/TfrmMTBF.h"
#include "statistics/forms/ImportSpecWizard.h"
#include "statistics/forms/TfrmMTBFnapln.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/TFilterDlg.h"
#include "ModalShown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QSettings>
#include <QToolButton>
#include <QWheelEvent>

#include <utility>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using statistics::mtbf::TargetKind;

namespace {

// Two consecutive days, a Monday and a Tuesday. The order matters: the overnight downtime from
// 22:00 on d1 to 06:00 on d2 must split into exactly two daily rows.
const QDate d1(2025, 3, 3);
const QDate d2(2025, 3, 4);

// Has the same name as its base in mtbftest, so the base must be written with its namespace. It
// adds the helpers that only the tests of the statistics screen use.
class MtbfScreenTest : public mtbftest::MtbfScreenTest
{
protected:
    // Clicks the tab's "export" button and writes a text file through the
    // wizard; the file's lines.
    QStringList exported(statistics::TfrmMTBF &screen, const QString &button)
    {
        // The folder is deleted when this function returns, so the text is read into memory first.
        // A new folder for each call also means that a file from an earlier export can't be
        // mistaken for this one.
        QTemporaryDir folder;
        const QString file = folder.filePath(u"mtbf.txt"_s);
        // Armed before the click below, since the modal wizard keeps that click waiting until
        // Finish is pressed. The lambda uses the local path by reference, which is still alive
        // during the click.
        whenModalShows([&](QWidget &modal) {
            auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&modal);
            // A failed ASSERT leaves just this lambda, not exported(), which then goes on to look
            // for the file.
            ASSERT_TRUE(wizard);
            wizard->textFormat()->setChecked(true);
            wizard->next();
            wizard->fileEdit()->setText(file);
            wizard->openBox()->setChecked(false);
            wizard->button(QWizard::FinishButton)->click();
        });
        // The button is found by its object name, so the same helper serves the export of both
        // tabs.
        auto *click = screen.findChild<QPushButton *>(button);
        // ASSERT macros can't be used in a function that returns a value, so a missing button or
        // an unreadable file gives an empty list. The callers catch that by asserting the number
        // of lines.
        if (!click)
            return {};
        click->click();
        QFile text(file);
        if (!text.open(QIODevice::ReadOnly))
            return {};
        // If the mark stayed in the text, the first title would differ from the grid's and the
        // header comparison would fail.
        QString written = QString::fromUtf8(text.readAll());
        if (written.startsWith(QChar(0xFEFF)))
            written.remove(0, 1); // the byte-order mark
        // Empty parts are skipped so that the line break at the end of the file doesn't count as a
        // line: a title line and two rows give 3. A carriage return would stay on its line, which
        // is why callers trim the title line before comparing it.
        return written.split(u'\n', Qt::SkipEmptyParts);
    }

    // Joins the titles with the semicolon that separates the exported columns, so the result can
    // be compared with the first line of the file. Each column must have a header item, as a
    // missing one would be a null pointer here.
    static QString headers(const QTableWidget &grid)
    {
        QStringList titles;
        for (int i = 0; i < grid.columnCount(); ++i)
            titles << grid.horizontalHeaderItem(i)->text();
        return titles.join(u';');
    }

    // Opens "MTBF" from the main menu and runs check on it.
    void withScreen(const std::function<void(statistics::TfrmMTBF &)> &check)
    {
        // The screen reference is meant for use inside the callback only. An ASSERT that fails in
        // there ends the callback, while the statements after withScreen in the test still run, so
        // cleanup placed there is reached.
        openFromMenu(u"MTBF1"_s, [&](QWidget &w) {
            auto *screen = qobject_cast<statistics::TfrmMTBF *>(&w);
            ASSERT_TRUE(screen);
            check(*screen);
        });
    }
};

TEST_P(MtbfScreenTest, RanksTheMachinesAndOpensTheCardOnItsMtbfTab)
{
    // Two days of 8 hours less one failure of 2 hours leave 14 operating hours. Divided by one
    // failure, that is the MTBF of 14.0000 expected in column 8.
    day(u"M1"_s, d1, QTime(8, 0));
    day(u"M1"_s, d2, QTime(8, 0));
    stop(u"M1"_s, d1, QTime(8, 0), QTime(10, 0), true);
    withScreen([&](statistics::TfrmMTBF &screen) {
        screen.machineTab()->PrepOD->setDate(d1);
        screen.machineTab()->PrepDO->setDate(d2);
        // The recalculation asks before it starts, and the call below runs it to the end, so the
        // answer has to be waiting already.
        prompt.queueAnswer(Answer::Yes);
        screen.machineTab()->btnPrepocetClick();
        ASSERT_EQ(screen.machineTab()->DBGrid1->rowCount(), 1);
        EXPECT_EQ(screen.machineTab()->DBGrid1->item(0, 1)->text(), u"M1"_s);
        EXPECT_EQ(screen.machineTab()->DBGrid1->item(0, 4)->text(), u"1"_s);
        // Formatted through QLocale because the decimal mark depends on the locale the test runs
        // under.
        EXPECT_EQ(screen.machineTab()->DBGrid1->item(0, 8)->text(),
                  QLocale().toString(14.0, 'f', 4));
        // The failure count must be in the stored row of the day as well, not just in the grid.
        EXPECT_EQ(db().scalar(u"SELECT PocPoruch FROM StrDispCas WHERE EvidCisStroje = 'M1' "
                              u"AND VyrDat = ?"_s,
                              {d1})
                      .toInt(),
                  1);

        // Called directly with row 0, the row of M1 checked above. What it opened is examined
        // after the callback, from the window host.
        screen.machineTab()->DBGrid1DblClick(0);
    });
    stroje =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(stroje);
    EXPECT_EQ(stroje->tabs()->currentWidget(), stroje->page(u"TabSheet11"_s));
    // The machine card shows the current record of this shared dataset, so the double click must
    // have moved it to M1, not merely opened the window.
    EXPECT_EQ(module<core::modules::TDM>().fftStroje.field(u"EvidCislo"_s).asString(), u"M1"_s);
}

TEST_P(MtbfScreenTest, TheMachineRegistersFilterIsTheMachineList)
{
    day(u"M1"_s, d1, QTime(8, 0));
    day(u"M2"_s, d1, QTime(8, 0));
    ASSERT_TRUE(openRegister());
    // The filter is put on the dataset that the register and the statistics share, and it is set
    // before the screen opens. That is how the period tab can list one machine from the start.
    core::data::Dataset &machines = module<core::modules::TDM>().fftStroje;
    machines.setFilterText(u"EvidCislo = 'M2'"_s);
    machines.setFiltered(true);
    withScreen([&](statistics::TfrmMTBF &screen) {
        EXPECT_EQ(screen.periodTab()->gridStrojeAll->count(), 1);
        screen.machineTab()->PrepOD->setDate(d1);
        screen.machineTab()->PrepDO->setDate(d1);
        // No stop is seeded in this test, so the row expected below belongs to a machine without a
        // failure.
        screen.machineTab()->cbMTBFbezPoruch->setChecked(true);
        prompt.queueAnswer(Answer::Yes);
        screen.machineTab()->btnPrepocetClick();
        ASSERT_EQ(screen.machineTab()->DBGrid1->rowCount(), 1);
        EXPECT_EQ(screen.machineTab()->DBGrid1->item(0, 1)->text(), u"M2"_s);
        EXPECT_TRUE(screen.machineTab()->summary->text().contains(u"Filtr : EvidCislo = 'M2'"_s));
    });
    // The dataset belongs to the module and outlives the screen, so the filter is switched off
    // here. A failed check inside the callback doesn't skip this line.
    machines.setFiltered(false);
}

// Each tab's "Filtr" lamp picks the machines of its next recalculation; the
// lit lamp drops the filter again.
TEST_P(MtbfScreenTest, EachTabsFilterLampPicksItsMachines)
{
    day(u"M1"_s, d1, QTime(8, 0));
    day(u"M2"_s, d1, QTime(8, 0));
    // Calling this only arms a handler for the next filter dialog. It therefore has to be called
    // right before each lamp click that opens one, and not before the click that puts the lamp
    // out.
    const auto chooseM2 = [] {
        apptest::whenShown<ui::forms::TFilterDlg>([](ui::forms::TFilterDlg &dialog) {
            const int number = dialog.fieldChoice()->findText(u"Evid.číslo"_s);
            // findText gives -1 when no field has this title. Stopping here keeps a wrong field
            // from being filtered by accident.
            ASSERT_GE(number, 0);
            dialog.fieldChoice()->setCurrentIndex(number);
            dialog.operatorChoice()->setCurrentIndex(0);
            dialog.valueEdit()->setText(u"M2"_s);
            // The condition must be added to the list before it is applied; typing the value alone
            // would not filter anything.
            dialog.addButton()->click();
            dialog.applyButton()->click();
        });
    };
    withScreen([&](statistics::TfrmMTBF &screen) {
        screen.machineTab()->PrepOD->setDate(d1);
        screen.machineTab()->PrepDO->setDate(d1);
        screen.machineTab()->cbMTBFbezPoruch->setChecked(true);
        chooseM2();
        screen.machineTab()->btnFiltr1->lamp()->click();
        ASSERT_TRUE(screen.machineTab()->btnFiltr1->lit());
        prompt.queueAnswer(Answer::Yes);
        screen.machineTab()->btnPrepocetClick();
        ASSERT_EQ(screen.machineTab()->DBGrid1->rowCount(), 1);
        EXPECT_EQ(screen.machineTab()->DBGrid1->item(0, 1)->text(), u"M2"_s);
        EXPECT_TRUE(screen.machineTab()->summary->text().contains(u"Filtr : "_s));

        // The lamp is lit, so this click opens no dialog and no handler is armed for it. Both
        // machines come back to the grid with the recalculation that follows.
        screen.machineTab()->btnFiltr1->lamp()->click();
        EXPECT_FALSE(screen.machineTab()->btnFiltr1->lit());
        prompt.queueAnswer(Answer::Yes);
        screen.machineTab()->btnPrepocetClick();
        EXPECT_EQ(screen.machineTab()->DBGrid1->rowCount(), 2);

        EXPECT_EQ(screen.periodTab()->gridStrojeAll->count(), 2);
        chooseM2();
        // This lamp belongs to the period tab. Its machine list shrinks from 2 to 1 at once,
        // without a recalculation, unlike the grid of the other tab.
        screen.periodTab()->btnFiltr2->lamp()->click();
        ASSERT_TRUE(screen.periodTab()->btnFiltr2->lit());
        ASSERT_EQ(screen.periodTab()->gridStrojeAll->count(), 1);
        // Compares the number kept in the item's user data, so the check doesn't depend on how the
        // visible text is put together.
        EXPECT_EQ(screen.periodTab()->gridStrojeAll->item(0)->data(Qt::UserRole).toString(),
                  u"M2"_s);
    });
}

TEST_P(MtbfScreenTest, TheListPrintsTheScreensFigures)
{
    day(u"M1"_s, d1, QTime(8, 0));
    day(u"M2"_s, d1, QTime(8, 0));
    stop(u"M1"_s, d1, QTime(8, 0), QTime(10, 0), true);
    stop(u"M2"_s, d1, QTime(8, 0), QTime(9, 0), true);
    withScreen([&](statistics::TfrmMTBF &screen) {
        screen.machineTab()->PrepOD->setDate(d1);
        screen.machineTab()->PrepDO->setDate(d1);
        // With 8 available hours each, M1 loses 2 and M2 loses 1. The figures 6 and 7 differ,
        // which makes the ranking, and so the order in print and export, unambiguous.
        prompt.queueAnswer(Answer::Yes);
        screen.machineTab()->btnPrepocetClick();
        ASSERT_EQ(screen.machineTab()->DBGrid1->rowCount(), 2);
        screen.machineTab()->Seznam1Click();
        // The printed list is read back as text from the print file and searched for the strings
        // the grid shows, so paper and screen must round and format alike.
        const QString text = reportingtest::PdfText(printFile).words();
        // M1: 6 operating hours, one failure; M2: 7.
        for (const QString &figure : {screen.machineTab()->DBGrid1->item(0, 8)->text(),
                                      screen.machineTab()->DBGrid1->item(1, 8)->text()})
            EXPECT_TRUE(text.contains(figure))
                << figure.toStdString() << " in " << text.toStdString();
        EXPECT_LT(text.indexOf(u"M1 "_s), text.indexOf(u"M2 "_s)) << "lowest MTBF first";

        // The export writes the grid's rows in its order under its titles.
        const QStringList lines = exported(screen, u"btnExport"_s);
        // One line of titles and one for each of the two machines. The joined text is shown on
        // failure, since the lines are indexed right after this.
        ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[0].trimmed(), headers(*screen.machineTab()->DBGrid1).trimmed());
        EXPECT_TRUE(lines[1].startsWith(u"1.;M1;"_s)) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].startsWith(u"2.;M2;"_s)) << lines[2].toStdString();
    });
}

// The bar chart shows the chosen figure a page at a time with the grid, a
// pie only for the figures that offer one, a target line until the next
// figure choice; "uložit" and "graf" put the visible chart into a file.
TEST_P(MtbfScreenTest, ChartsTheChosenFigure)
{
    // Adds M03 to M12, ten machines padded to two digits. With M1 and M2 there are twelve, enough
    // to spill over a chart page of ten bars.
    for (int i = 3; i <= 12; ++i) {
        const QString number = u"M%1"_s.arg(i, 2, 10, QChar(u'0'));
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number}, {u"Nazev"_s, u"Stroj"_s}, {u"JeNastroj"_s, false}});
        day(number, d1, QTime(8, 0));
    }
    day(u"M1"_s, d1, QTime(8, 0));
    day(u"M2"_s, d1, QTime(8, 0));
    stop(u"M1"_s, d1, QTime(8, 0), QTime(10, 0), true);
    withScreen([&](statistics::TfrmMTBF &screen) {
        screen.machineTab()->PrepOD->setDate(d1);
        screen.machineTab()->PrepDO->setDate(d1);
        prompt.queueAnswer(Answer::Yes);
        screen.machineTab()->btnPrepocetClick();
        statistics::MtbfChartView &bars = *screen.machineTab()->DBChart1;
        ASSERT_EQ(bars.picture().labels.size(), 1) << "MTBF: the machine with a failure";
        EXPECT_EQ(bars.picture().labels[0], u"1. (M1)"_s);
        // The mark on the bar is the figure followed by the number of failures in brackets: 8
        // hours less the 2-hour stop gives 6.
        EXPECT_EQ(bars.picture().marks[0], u"6 (1)"_s) << "6 operating hours, one failure";
        // isVisibleTo asks whether the widget would show if the screen did, so the result doesn't
        // depend on the window really being on display.
        EXPECT_FALSE(screen.machineTab()->chartKind->isVisibleTo(&screen));

        // click() is used instead of setChecked because it acts as a user's click does and emits
        // the clicked signals too.
        screen.machineTab()->RadioGroup1->button(3)->click(); // "Disponibilní čas"
        EXPECT_TRUE(screen.machineTab()->chartKind->isVisibleTo(&screen));
        ASSERT_EQ(bars.picture().labels.size(), 12);
        // Twelve bars at ten a page make two pages, numbered from 0. The second starts with grid
        // row 10, which is the row expected after the next button.
        EXPECT_EQ(bars.paging().pages(), 2);
        bars.nextButton()->click();
        EXPECT_EQ(bars.page(), 1);
        EXPECT_EQ(screen.machineTab()->DBGrid1->currentRow(), 10);
        // The link works the other way as well: row 3 lies among the first ten, so the chart must
        // turn back to page 0.
        screen.machineTab()->DBGrid1->setCurrentCell(3, 0);
        EXPECT_EQ(bars.page(), 0);
        // The wheel freezes the value axis from 0 at the top it shows.
        EXPECT_FALSE(bars.frozenTop());
        // An angle of 120 is one notch of a common wheel. The event goes to the viewport because
        // that is where a scroll area receives its wheel events.
        QWheelEvent wheel(QPointF(20, 20), bars.mapToGlobal(QPointF(20, 20)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bars.viewport(), &wheel);
        // Asserted, not just expected, because the optional value is dereferenced on the next
        // line.
        ASSERT_TRUE(bars.frozenTop());
        const double top = *bars.frozenTop();
        EXPECT_GT(top, 0);
        bars.nextButton()->click();
        EXPECT_EQ(bars.frozenTop(), top) << "the pages keep it";
        bars.previousButton()->click();

        screen.machineTab()->RadioGroup2->button(1)->click(); // "Výsečový v %"
        EXPECT_TRUE(screen.machineTab()->DBChart2->isVisibleTo(&screen));
        EXPECT_FALSE(bars.isVisibleTo(&screen));
        EXPECT_TRUE(screen.machineTab()->DBChart2->showsPie());
        EXPECT_EQ(screen.machineTab()->visibleChart(), screen.machineTab()->DBChart2);
        // Chosen while the pie is showing, so the tab must hide the pie and return to the bars by
        // itself, and visibleChart() must follow.
        screen.machineTab()->RadioGroup1->button(0)->click(); // "MTBF" offers no pie
        EXPECT_FALSE(screen.machineTab()->chartKind->isVisibleTo(&screen));
        EXPECT_TRUE(bars.isVisibleTo(&screen));
        EXPECT_EQ(screen.machineTab()->visibleChart(), &bars);

        // The target value is asked for by an input prompt, so the text is queued before the
        // action is triggered.
        prompt.queueInput(u"5"_s);
        screen.machineTab()->UpOK1->trigger();
        EXPECT_EQ(bars.picture().target.kind, TargetKind::Up);
        EXPECT_DOUBLE_EQ(bars.picture().target.y, 5);
        // This button is already the checked one, so the click toggles nothing. The target must
        // therefore be dropped on the click itself, not on a change of selection, and the action
        // loses its check mark along with it.
        screen.machineTab()->RadioGroup1->button(0)->click();
        EXPECT_EQ(bars.picture().target.kind, TargetKind::None) << "the figure choice drops it";
        EXPECT_FALSE(screen.machineTab()->UpOK1->isChecked());
        prompt.queueInput(u"abc"_s);
        screen.machineTab()->UpOK1->trigger();
        EXPECT_EQ(bars.picture().target.kind, TargetKind::None) << "not a number";

        // The path has no suffix; saving adds ".bmp", which is why the image is read back under
        // the longer name.
        const QString bitmap = folder.filePath(u"chart"_s);
        // Stands in for the file dialog, as choosePrinter below does for the printer dialog. Both
        // lambdas refer to local paths and may be called only while this callback is running.
        bars.chooseImageFile = [&] { return bitmap; };
        screen.findChild<QPushButton *>(u"LMDButton29"_s)->click();
        EXPECT_FALSE(QImage(bitmap + u".bmp"_s).isNull());
        const QString pdf = folder.filePath(u"chart.pdf"_s);
        bars.choosePrinter = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // True means the choice was accepted, so the chart is drawn to the PDF file set above.
            return true;
        };
        screen.findChild<QPushButton *>(u"LMDButton4"_s)->click();
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    });
}

// One installation labels the bars by the machines' cost centres.
TEST_P(MtbfScreenTest, OneInstallationLabelsTheBarsByCostCentre)
{
    // The label can change only if the machine has a cost centre; NS7 is what must replace M1 in
    // brackets.
    db().exec(u"UPDATE Stroje SET NaklStredisko = 'NS7' WHERE EvidCislo = 'M1'"_s);
    day(u"M1"_s, d1, QTime(8, 0));
    stop(u"M1"_s, d1, QTime(8, 0), QTime(10, 0), true);
    // The UPDATE below changes nothing in an empty table, so a row is inserted first when there is
    // none.
    if (db().scalar(u"SELECT COUNT(*) FROM Param"_s).toInt() == 0)
        insertRow(u"Param"_s, {{u"AdrKod"_s, u"K9"_s}});
    db().exec(u"UPDATE Param SET AdrKod = 'K9'"_s);
    // Puts the test's own settings in place of the context's and keeps the old pointer. This
    // happens before the screen opens, because the caption of the check box is expected to be
    // right from the start.
    const QSettings *const before =
        std::exchange(context->modules->context().registry, registry.get());
    // The setting names the installation that labels by cost centre. It matches the AdrKod just
    // written, K9, and that match turns the feature on.
    registry->setValue(u"MtbfCostCentreLabelInstallation"_s, u"K9"_s);
    withScreen([&](statistics::TfrmMTBF &screen) {
        EXPECT_EQ(screen.machineTab()->NazevMistoEvidC->text(), u"NS místo Evid.č."_s);
        screen.machineTab()->PrepOD->setDate(d1);
        screen.machineTab()->PrepDO->setDate(d1);
        prompt.queueAnswer(Answer::Yes);
        screen.machineTab()->btnPrepocetClick();
        // Ticked after the recalculation: the chart already drawn must be relabelled from "1.
        // (M1)" to "1. (NS7)" without computing again.
        screen.machineTab()->NazevMistoEvidC->setChecked(true);
        ASSERT_FALSE(screen.machineTab()->DBChart1->picture().labels.isEmpty());
        EXPECT_EQ(screen.machineTab()->DBChart1->picture().labels[0], u"1. (NS7)"_s);
    });
    // Restored outside the callback, so it also happens when a check inside it has failed.
    context->modules->context().registry = before;
}

TEST_P(MtbfScreenTest, SaysNoRecordAndRefusesAnEleventhMachine)
{
    // Adds M03 to M11, nine machines, which with M1 and M2 make eleven, one more than the period
    // tab accepts.
    for (int i = 3; i <= 11; ++i)
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M%1"_s.arg(i, 2, 10, QChar(u'0'))},
                   {u"Nazev"_s, u"Stroj"_s},
                   {u"JeNastroj"_s, false}});
    withScreen([&](statistics::TfrmMTBF &screen) {
        screen.machineTab()->PrepOD->setDate(d1);
        screen.machineTab()->PrepDO->setDate(d2);
        // No available time is seeded for any machine, so the recalculation finds nothing and must
        // say so.
        prompt.queueAnswer(Answer::Yes);
        screen.machineTab()->btnPrepocetClick();
        EXPECT_EQ(prompt.lastText(), u"No record!"_s);

        ASSERT_EQ(screen.periodTab()->gridStrojeAll->count(), 11);
        // Ticks the items in order. Those at index 0 to 9 fill the limit of ten, and the one at
        // index 10 must be refused and unticked again.
        for (int i = 0; i < 11; ++i)
            screen.periodTab()->gridStrojeAll->item(i)->setCheckState(Qt::Checked);
        EXPECT_EQ(prompt.lastText(), u"Vyberte max 10 strojů!"_s);
        EXPECT_EQ(screen.periodTab()->gridStrojeAll->item(10)->checkState(), Qt::Unchecked);
    });
}

TEST_P(MtbfScreenTest, FollowsThePickedMachineWeekByWeek)
{
    // Neighbouring days in different ISO weeks: 5 January 2025 ends week 1 and 6 January starts
    // week 2. Two days are thus enough for two rows, 2025_1 and 2025_2.
    const QDate sunday(2025, 1, 5), monday(2025, 1, 6);
    day(u"M1"_s, sunday, QTime(8, 0));
    day(u"M1"_s, monday, QTime(8, 0));
    stop(u"M1"_s, monday, QTime(8, 0), QTime(9, 0), true);
    withScreen([&](statistics::TfrmMTBF &screen) {
        screen.periodTab()->PrepOD2->setDate(sunday);
        screen.periodTab()->PrepDO2->setDate(monday);
        screen.periodTab()->rgObdobi->setCurrentIndex(0);
        screen.periodTab()->gridStrojeAll->item(0)->setCheckState(Qt::Checked);
        // Two answers are queued for this recalculation, where the one on the machine tab gets
        // one.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        screen.periodTab()->btnPrepocet2Click();
        ASSERT_EQ(screen.periodTab()->gridMTBF->rowCount(), 2);
        EXPECT_EQ(screen.periodTab()->gridMTBF->item(0, 0)->text(), u"2025_1"_s);
        EXPECT_EQ(screen.periodTab()->gridMTBF->item(1, 0)->text(), u"2025_2"_s);
        EXPECT_EQ(screen.periodTab()->gridMTBF->horizontalHeaderItem(5)->text(), u"MTBF [M1] "_s);
        // Week 2 has 8 hours less a 1-hour failure, so 7 hours for one failure. The period grid
        // shows two decimals, the machine grid four.
        EXPECT_EQ(screen.periodTab()->gridMTBF->item(1, 5)->text(),
                  QLocale().toString(7.0, 'f', 2));
        EXPECT_TRUE(screen.periodTab()->gridMTBF->item(0, 5)->text().isEmpty())
            << "no failure in week 1";

        // The trend chart: the summary line and the picked machine's; the
        // figure choice swaps the figure and its target.
        statistics::MtbfChartView &trend = *screen.periodTab()->DBChart3;
        EXPECT_FALSE(trend.isHidden());
        ASSERT_EQ(trend.picture().lines.size(), 2u);
        EXPECT_EQ(trend.picture().lines[1].title, u"M1"_s);
        // The values run parallel to the weeks, so index 1 is week 2, with the same 7 as the grid.
        EXPECT_EQ(trend.picture().lines[1].values[1], 7.0);
        EXPECT_TRUE(trend.picture().title.startsWith(u"MTBF (05.01.2025 - 06.01.2025) "_s))
            << trend.picture().title.toStdString();
        // The target for MTTR is typed in before the figure is chosen; the choice then has to pick
        // it up. It is a Down target, since a shorter repair time is better.
        screen.periodTab()->eYvalueMTTR->setText(u"2"_s);
        screen.periodTab()->RadioGroup3->button(1)->click();
        EXPECT_TRUE(trend.picture().title.startsWith(u"MTTR (05.01.2025 - 06.01.2025) "_s));
        EXPECT_EQ(trend.picture().target.kind, TargetKind::Down);
        // One failure lasting 1 hour gives a mean of 1.
        EXPECT_EQ(trend.picture().lines[1].values[1], 1.0);
        // One value a page with two weeks to show makes two pages.
        screen.periodTab()->ePocetHodnot2->setValue(1);
        EXPECT_EQ(trend.paging().pages(), 2);

        const QStringList lines = exported(screen, u"btnExport2"_s);
        ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[0].trimmed(), headers(*screen.periodTab()->gridMTBF).trimmed());
        EXPECT_TRUE(lines[1].startsWith(u"2025_1;"_s)) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].startsWith(u"2025_2;"_s)) << lines[2].toStdString();
    });
}

// A TEST_P suite runs nothing until it is instantiated, so a new suite needs a line like this to
// run on the backends.
VELMARIS_INSTANTIATE_BACKENDS(MtbfScreenTest);

} // namespace

namespace {

// Adds nothing to the shared fixture. The type exists so that the tests of the available-time
// screen form a suite of their own.
class AvailableTimeScreenTest : public mtbftest::MtbfScreenTest
{ };

TEST_P(AvailableTimeScreenTest, FillsTheTickedMachinesFromTheMenu)
{
    openFromMenu(u"NaplnnidispasuMTBF1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmMTBFnapln *>(&w);
        ASSERT_TRUE(screen);
        // The first item is M1. The row counts at the end rely on that: M1 gets its days and M2,
        // left unticked, gets none.
        screen->SMDBGrid2->item(0)->setCheckState(Qt::Checked);
        // Entered in minutes: 450 is 7 hours 30, which is copied to the weekday times.
        screen->DispCasMin->setValue(450);
        EXPECT_EQ(screen->weekdayTimes[0]->time(), QTime(7, 30));
        // 1500 minutes are 25 hours, more than a time of day can hold. The value is refused with a
        // message and the weekday times keep 7:30.
        screen->DispCasMin->setValue(1500);
        EXPECT_EQ(prompt.lastText(), u"Disponibilní čas musí být kratší než 24 hodin."_s);
        EXPECT_EQ(screen->weekdayTimes[0]->time(), QTime(7, 30));
        screen->DatumOD->setDate(d1);
        screen->DatumDO->setDate(d2);
        // The second pass must update the rows of the first. Two days filled twice still have to
        // leave 2 rows for M1, not 4.
        for (int pass = 0; pass < 2; ++pass) {
            prompt.queueAnswer(Answer::Yes);
            screen->LMDButton35Click();
        }
        EXPECT_EQ(prompt.lastText(), u"Disponibilní čas stroje úspěšně naplněn."_s);
    });
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 2);
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M2"_s), 0);
}

// The grouping and the description file chosen on tab "Import" are the
// nightly import's source, and the tab shows the file again next time.
TEST_P(AvailableTimeScreenTest, TheImportTabStoresTheNightlySource)
{
    // Queries the database on each call, so every check sees what has really been stored and not
    // what the widgets show.
    const auto stored = [&] { return db().scalar(u"SELECT MTBFpath FROM Param"_s).toString(); };
    openFromMenu(u"NaplnnidispasuMTBF1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmMTBFnapln *>(&w);
        ASSERT_TRUE(screen);
        screen->LMDFileOpenEdit1->setText(u"/data/hours.json"_s);
        // Setting the text from code doesn't emit editingFinished, which a line edit sends on
        // Enter or on losing focus. It is emitted by hand because storing depends on it.
        Q_EMIT screen->LMDFileOpenEdit1->editingFinished();
        EXPECT_EQ(stored(), u"0;/data/hours.json"_s);
        // The setting holds the index of the grouping and the path, separated by a semicolon. A
        // change of either one must store both, so the path stays while 0 becomes 1.
        screen->ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(stored(), u"1;/data/hours.json"_s);
        // A path of 301 characters is refused as a whole: the setting keeps its last good value
        // instead of a shortened path.
        screen->LMDFileOpenEdit1->setText(u"/"_s + QString(300, u'x'));
        Q_EMIT screen->LMDFileOpenEdit1->editingFinished();
        EXPECT_EQ(stored(), u"1;/data/hours.json"_s) << "too long for the setting";
    });
    // Opens the screen again, so the path has to come from the database. It is the accepted one,
    // not the overlong text typed last.
    openFromMenu(u"NaplnnidispasuMTBF1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmMTBFnapln *>(&w);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->LMDFileOpenEdit1->text(), u"/data/hours.json"_s);
    });
}

// Without a stored description the wizard describes the file, may keep the
// description, and the import asks before it writes.
TEST_P(AvailableTimeScreenTest, TheImportWizardDescribesAFileWithoutAStoredDescription)
{
    // Both machines are put in group G1, so a single line of the file has to write a row for each
    // of them.
    db().exec(u"UPDATE Stroje SET SkMod = 'G1'"_s);
    const QString csv = folder.filePath(u"wizard.csv"_s);
    const QString kept = folder.filePath(u"kept.json"_s);
    {
        // The file is written in a block of its own so that it is closed, and its contents
        // flushed, before the import reads it.
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("den|hodiny|skupina\n03.03.2025|7.5|G1\n");
    }
    openFromMenu(u"NaplnnidispasuMTBF1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmMTBFnapln *>(&w);
        ASSERT_TRUE(screen);
        // With no description file named, the import button opens the wizard instead of starting
        // at once.
        screen->LMDFileOpenEdit1->clear();
        // The same run twice: No must leave the table without rows, Yes must write one for M1. The
        // wizard appears in both passes, so its handler is armed anew each time.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            apptest::whenShown<statistics::ImportSpecWizard>(
                [&](statistics::ImportSpecWizard &wizard) {
                    wizard.sourceEdit->setText(csv);
                    wizard.separatorEdit->setText(u"|"_s);
                    wizard.next();
                    // The columns are numbered from 1 in the order of the file: date, hours,
                    // group.
                    wizard.dateColumn->setValue(1);
                    wizard.hoursColumn->setValue(2);
                    wizard.groupColumn->setValue(3);
                    wizard.decimalEdit->setText(u"."_s);
                    wizard.next();
                    wizard.saveEdit->setText(kept);
                    wizard.button(QWizard::FinishButton)->click();
                });
            prompt.queueAnswer(answer);
            screen->btnImportClick();
            EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), answer == Answer::Yes ? 1 : 0);
        }
    });
    // 7.5 hours in the file become 7:30. Read from M2 to show that the group reached the second
    // machine as well.
    EXPECT_EQ(db().scalar(u"SELECT DispCas FROM StrDispCas WHERE EvidCisStroje = 'M2'"_s).toTime(),
              QTime(7, 30));
    // Loads the kept file the way any description is loaded, which proves that what the wizard
    // saved can be used again.
    const statistics::mtbf::ImportSpec spec = statistics::mtbf::ImportSpec::load(kept);
    EXPECT_EQ(spec.sourceFile, csv);
    EXPECT_EQ(spec.separator, u'|');
    EXPECT_EQ(spec.groupColumn, 3);
    EXPECT_EQ(spec.decimal, u'.');
}

TEST_P(AvailableTimeScreenTest, DowntimeFromMaintenanceOneRowADayARerunUpdates)
{
    // A downtime over midnight, from 22:00 on d1 to 06:00 on d2, 8 hours in all. It is split by
    // day, so this one record stands for two rows.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"R1"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, QDateTime(d1, QTime(0, 0))},
               {u"DatZacatekP"_s, QDateTime(d1, QTime(0, 0))},
               {u"ZacatekP"_s, QTime(22, 0)},
               {u"DatKonecP"_s, QDateTime(d2, QTime(0, 0))},
               {u"KonecP"_s, QTime(6, 0)},
               {u"Prostoj"_s, 8.0},
               {u"TypProstoje"_s, u"P"_s}});
    openFromMenu(u"NaplnnidispasuMTBF1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmMTBFnapln *>(&w);
        ASSERT_TRUE(screen);
        screen->findChild<QTabWidget *>()->setCurrentIndex(2);
        // Both passes report 2 written, yet the table must still hold 2 rows afterwards, since the
        // second run updates those of the first.
        for (int pass = 0; pass < 2; ++pass) {
            prompt.queueAnswer(Answer::Yes);
            screen->downtimeFillClick();
            EXPECT_EQ(prompt.lastText(), u"Zapsáno prostojů: 2"_s);
        }
        EXPECT_EQ(rows(u"StrSledPro"_s, u"M1"_s), 2);

        // Clearing first drops the other rows of those days of the machines
        // the maintenance shows and leaves the other machines' rows alone.
        stop(u"M1"_s, d1, QTime(5, 0), QTime(6, 0), true);
        stop(u"M2"_s, d1, QTime(5, 0), QTime(6, 0), true);
        screen->cbVymazat->setChecked(true);
        screen->cxDateEdit1->setDate(d1);
        screen->cxDateEdit2->setDate(d2);
        // One answer for the fill and one for the question about deleting.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        screen->downtimeFillClick();
        // Searches all the texts shown, because the question about deleting is not the last
        // message of the run.
        EXPECT_TRUE(prompt.texts().contains(
            u"Vymazat 3 vět z prostojů od '03.03.2025' do '04.03.2025' ?"_s))
            << prompt.texts().join(u'|').toStdString();
    });
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M1"_s), 2);
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M2"_s), 1);
}

// "Čas opravy" writes the repair time of the maintenance the tab's filter
// shows, each day a failure whatever the downtime type.
TEST_P(AvailableTimeScreenTest, RepairTimeOfTheFilteredMaintenance)
{
    // From 22:00 on 1 March to 06:00 on 3 March is 2 + 24 + 6 = 32 hours, over three calendar
    // days. Just the repair times are filled in, not the downtime ones, which is why the first run
    // below writes nothing.
    for (const QString &machine : {u"M1"_s, u"M2"_s})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, u"Stroj"_s},
                   {u"DruhUdrzby"_s, u"R1"_s},
                   {u"ProfPC"_s, 1},
                   {u"Datum"_s, QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
                   {u"Zacatek"_s, QTime(22, 0)},
                   {u"DatKonec"_s, QDateTime(QDate(2024, 3, 3), QTime(0, 0))},
                   {u"Konec"_s, QTime(6, 0)},
                   {u"Trvani"_s, 32.0},
                   {u"TypProstoje"_s, u"S"_s}});
    openFromMenu(u"NaplnnidispasuMTBF1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmMTBFnapln *>(&w);
        ASSERT_TRUE(screen);
        screen->findChild<QTabWidget *>()->setCurrentIndex(2);
        EXPECT_EQ(screen->recordCounter->text(), u"( 2 )"_s);
        // "Prostoj": neither record has a downtime.
        prompt.queueAnswer(Answer::Yes);
        screen->downtimeFillClick();
        EXPECT_EQ(prompt.lastText(), u"Zapsáno prostojů: 0"_s);

        apptest::whenShown<ui::forms::TFilterDlg>([](ui::forms::TFilterDlg &dialog) {
            // The field may carry either of two titles, so the second is tried when the first
            // isn't found.
            int number = dialog.fieldChoice()->findText(u"Evid.č."_s);
            if (number < 0)
                number = dialog.fieldChoice()->findText(u"Evid.číslo stroje"_s);
            ASSERT_GE(number, 0);
            dialog.fieldChoice()->setCurrentIndex(number);
            dialog.operatorChoice()->setCurrentIndex(0);
            dialog.valueEdit()->setText(u"M1"_s);
            dialog.addButton()->click();
            dialog.applyButton()->click();
        });
        screen->btnFiltr->lamp()->click();
        ASSERT_TRUE(screen->btnFiltr->lit());
        // The counter follows the filter at once, and the fill that comes next must use the same
        // single record.
        EXPECT_EQ(screen->recordCounter->text(), u"( 1 )"_s);
        // Switches from the downtime to the repair time, so the same maintenance now gives 3 rows,
        // one for each day it touches.
        screen->rgNaplnit->button(1)->click();
        prompt.queueAnswer(Answer::Yes);
        screen->downtimeFillClick();
        EXPECT_EQ(prompt.lastText(), u"Zapsáno prostojů: 3"_s);
    });
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M1"_s), 3);
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M2"_s), 0) << "filtered out";
    // The maintenance has downtime type S, and its three rows must count as failures all the same.
    // The value is bound as a parameter, so the query doesn't depend on how a backend writes a
    // boolean.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE JePorucha = ?"_s, {true}).toInt(),
              3);
    // Sorted by day because the loop below pairs the rows with the expected ones by position.
    auto days = db().select(u"SELECT VyrDat, CasProstOd, CasProstDo, Popis FROM StrSledPro "
                            u"ORDER BY VyrDat"_s);
    // A time of day can't be 24:00, so a part that runs to midnight ends at 23:59:59 and the next
    // one starts at 0:00. The middle day is covered from end to end.
    const struct
    {
        QDate day;
        QTime from, to;
    } expected[] = {{{2024, 3, 1}, {22, 0}, {23, 59, 59}},
                    {{2024, 3, 2}, {0, 0}, {23, 59, 59}},
                    {{2024, 3, 3}, {0, 0}, {6, 0}}};
    for (const auto &e : expected) {
        ASSERT_TRUE(days->next());
        EXPECT_EQ(days->value(0).toDate(), e.day);
        EXPECT_EQ(days->value(1).toTime(), e.from);
        EXPECT_EQ(days->value(2).toTime(), e.to);
        EXPECT_EQ(days->value(3).toString(),
                  u"Hromadný zápis výběrem z provedených údržeb (čas opravy)"_s);
    }
}

TEST_P(AvailableTimeScreenTest, TheNightlyImportLogsBadLinesAndTheCounts)
{
    // Both machines get L1, the group named in the file, so one good line has to reach both.
    db().exec(u"UPDATE Stroje SET Typ3 = 'L1'"_s);
    // A failure on an imported day: the import writes its day totals too.
    stop(u"M1"_s, {2025, 3, 3}, QTime(10, 0), QTime(11, 30), true);
    const QString csv = folder.filePath(u"hours.csv"_s);
    const QString spec = folder.filePath(u"hours.json"_s);
    // Opening for writing replaces the earlier contents, so each case starts with just its own
    // lines. The file is closed when the lambda returns.
    const auto write = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // The data starts in row 1, as the files below have no title line.
    write(spec, R"({"file": ")" + csv.toUtf8() + R"(", "firstRow": 1})");
    // The same form the import tab stores, here with grouping 1 and the path of the description.
    db().exec(u"UPDATE Param SET MTBFpath = ?"_s, {QVariant(u"1;"_s + spec)});
    const struct
    {
        const char *name;
        QByteArray csv;
        QStringList lines; // after the date
    } cases[] = {
        {"one bad line",
         "L1;03.03.2025;8\nL1;xx;8\n",
         {u"Řádek 2: skupina, datum nebo hodiny nelze přečíst"_s, u"Total Errors:1 !!!"_s}},
        {"nothing imported", "L9;03.03.2025;8\n", {u"Total Imported=0 !!!"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write(csv, c.csv);
        // A new log folder for each case keeps the lines of the first out of the comparison for
        // the second.
        QTemporaryDir logs;
        shell::jobs::JobLog log(clock, logs.path());
        shell::jobs::JobOwners owners;
        // Attaching sets the mtbfImport function, which the test then calls directly, with no
        // schedule to wait for.
        statistics::attachMtbfImport(owners, *context, log);
        ASSERT_TRUE(owners.mtbfImport);
        owners.mtbfImport();
        QFile file(logs.filePath(u"Gridy/MTBFerror.log"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Each line starts with the date, which changes from run to run. Everything up to the
        // first space is cut off, so only the message is compared.
        for (QString &line : lines)
            line = line.trimmed().section(u' ', 1);
        EXPECT_EQ(lines, c.lines);
    }
    // One row each after both cases: the good line of the first wrote them and the second added
    // none.
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 1);
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M2"_s), 1);
    auto totals = db().select(
        u"SELECT EvidCisStroje, CasPoruch, PocPoruch FROM StrDispCas ORDER BY EvidCisStroje"_s);
    ASSERT_TRUE(totals->next());
    // The stop from 10:00 to 11:30 lasted 1:30. The import must work out these day totals itself,
    // as no recalculation is run in this test.
    EXPECT_EQ(totals->value(1).toTime(), QTime(1, 30));
    EXPECT_EQ(totals->value(2).toInt(), 1);
    ASSERT_TRUE(totals->next());
    EXPECT_EQ(totals->value(2).toInt(), 0) << "M2 had no failure";
}

VELMARIS_INSTANTIATE_BACKENDS(AvailableTimeScreenTest);

} // namespace
