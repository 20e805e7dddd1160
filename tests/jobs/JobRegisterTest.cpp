/*
 * Drives the job screens from the main menu down to the database, with prompts and modal windows
 * answered by the test. A test inserts rows, arms a handler for the next modal window, triggers a
 * menu item, button or grid signal, and then checks the shared datasets, the printed file or the
 * stored rows. Handlers and answers have to be set up before the action that needs them, because
 * the modal window runs inside that action. The derived fixtures add a planned work report, a set
 * of operations or material in stock, and reuse the helpers that open the register.
 */
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/services/Money.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/TDMzak.h"
#include "jobs/JobRegisterDeclaration.h"
#include "jobs/forms/JobCodeLists.h"
#include "jobs/forms/RecordRegisterCommands.h"
#include "jobs/forms/TfrmEvidZakMat.h"
#include "jobs/forms/TfrmEvidZakOp.h"
#include "jobs/forms/TfrmEvidZakR.h"
#include "jobs/forms/TfrmEvidZakVykr.h"
#include "jobs/forms/TfrmEvidZakVyk.h"
#include "jobs/forms/TfrmRadyZak.h"
#include "jobs/forms/TfrmTypyZak.h"
#include "jobs/forms/TfrmVyberRadyZak.h"
#include "jobs/forms/TfrmVzorecCisZak.h"
#include "jobs/forms/TfrmZakVyberPP.h"
#include "jobs/forms/TfrmZakazky.h"
#include "jobs/registers/RegisterPrintLayouts.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "reporting/engine/LayoutJson.h"
#include "reporting/forms/TfrmDesigner.h"
#include "stock/forms/DocumentWindow.h"
#include "stock/forms/TfrmCisMat.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TfrmFormCaption.h"
#include "ui/overrides/DesignOverlay.h"
#include "ui/kit/RegisterFilter.h"

#include "PdfQrCodes.h"
#include "PdfText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QProcess>

#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using jobs::forms::TfrmZakazky;

namespace {

// The job screens as a user meets them: "Zakázky" and "Řady zakázek" of the
// main menu, the administrator (user 1) logged in.
class JobRegisterTest : public apptest::ScreenTest
{
protected:
    // The base SetUp may have skipped or failed, and its return does not stop this one, hence the
    // check before the database is touched. Many tests change settings with UPDATE Param without a
    // WHERE, which does nothing on an empty table, so one row has to exist. FormEditor starts as
    // false, and tests of the designer switch it on themselves.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor, ZakUco) VALUES (?, ?)"_s,
                      {false, u"202401"_s});
    }

    // The optional carries three states of the rights of user 1. No value writes no rights row, so
    // the series is foreign to him; false and true both write one and differ in JeVyst. The new ID
    // is read back as the highest one, which holds as long as nothing else inserts a series
    // between the two statements.
    int addSeries(const QString &name, std::optional<bool> issues)
    {
        insertRow(u"RadyZak"_s, {{u"Nazev"_s, name}});
        const int id = db().scalar(u"SELECT MAX(ID) FROM RadyZak"_s).toInt();
        if (issues)
            insertRow(u"UisRadyZak"_s,
                      {{u"IDradyZak"_s, id}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, *issues}});
        return id;
    }
    // The due date is fixed at 1 February 2025 and several expected values are counted from it: a
    // lead of 7 days for 25 January, an operation deadline of 29 January with a lead of 3, and
    // week 05 in the week plan. The number returned is the highest in the table, so the job added
    // last is also the one the register opens on.
    int addJob(int series, const QString &name)
    {
        insertRow(u"ZakH"_s,
                  {{u"IDradyZak"_s, series},
                   {u"NazevZak"_s, name},
                   {u"PocetKs"_s, 1.0},
                   {u"AktTermin"_s, QDateTime(QDate(2025, 2, 1), QTime(0, 0))}});
        return db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
    }
    // The screens work on this same module, so a test can move the current row or edit a field
    // here and the open window follows, and it can read what a screen has just done without going
    // through widgets.
    core::modules::TDMzak &zak() { return module<core::modules::TDMzak>(); }
    // A job that made drawing "V7" ("Bok", two pieces) with one welding
    // operation of these real hours.
    void addDrawingJob(int job, double hours)
    {
        insertRow(u"ZakR"_s,
                  {{u"CisZak"_s, job},
                   {u"Por"_s, 1},
                   {u"CisVykres"_s, u"V7"_s},
                   {u"NazevR"_s, u"Bok"_s},
                   {u"PocetKs"_s, 2.0}});
        // The operation belongs to the sub-assembly through the pair of job number and drawing, so
        // both have to match the row above. Its name turns up in lower case as a column heading of
        // the drawing register, and RealHodin is the figure shown under it.
        insertRow(u"ZakOp"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, u"V7"_s},
                   {u"Por"_s, 1},
                   {u"TypOp"_s, u"SVA"_s},
                   {u"NazevOp"_s, u"Svařování"_s},
                   {u"RealHodin"_s, hours}});
    }

    // Opens "Zakázky" and runs use on the register; chooseFirst answers the
    // series choice when it shows.
    void openJobs(const std::function<void(TfrmZakazky &)> &use,
                  const std::function<void(jobs::forms::TfrmVyberRadyZak &)> &choose = {})
    {
        // Without this flag a register that never opened would go unnoticed, since the checks
        // inside the handler would simply not run.
        bool shown = false;
        const auto onRegister = [&](QWidget &modal) {
            auto *r = qobject_cast<TfrmZakazky *>(&modal);
            // ASSERT_TRUE returns from the lambda alone. The enclosing test goes on, and shown
            // stays false, so the expectation at the end of the helper fails as well.
            ASSERT_TRUE(r) << modal.objectName().toStdString();
            shown = true;
            // The handler runs inside the event loop of a modal window, and an exception must not
            // travel through Qt's event handling. It is turned into a test failure here, together
            // with the prompts shown so far, which usually tell what the screen refused.
            try {
                use(*r);
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what() << " | " << prompt.texts().join(u'|').toStdString();
            }
        };
        if (choose) {
            openFromMenu(u"Zakzky2"_s, [&](QWidget &modal) {
                auto *c = qobject_cast<jobs::forms::TfrmVyberRadyZak *>(&modal);
                ASSERT_TRUE(c);
                // The register is opened by the click that choose makes, so its handler has to be
                // armed first. Armed afterwards, the register would already be up with nobody to
                // answer it.
                whenModalShows(onRegister);
                choose(*c);
            });
        } else {
            // The menu item leads straight to the register when the user has rights to exactly one
            // series. With none or several the choice window comes first and would fail the cast
            // in onRegister, so such a test has to pass choose.
            openFromMenu(u"Zakzky2"_s, onRegister);
        }
        EXPECT_TRUE(shown);
    }
};

// Three jobs exist, two in the user's series and one in a series he has no row for. The register
// must therefore show two, stand on the younger of them and stay editable, and the later steps try
// to get at the third job through filters.
TEST_P(JobRegisterTest, OneSeriesOpensItsJobsAtOnceOnTheLastJobWithinTheRights)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int foreign = addSeries(u"Cizí"_s, std::nullopt);
    addJob(series, u"První"_s);
    const int last = addJob(series, u"Druhá"_s);
    addJob(foreign, u"Nepatří"_s);
    openJobs([&](TfrmZakazky &r) {
        QStringList captions;
        for (int i = 0; i < r.tabs()->count(); ++i)
            captions.append(r.tabs()->tabText(i));
        EXPECT_EQ(captions, (QStringList{u"Detail"_s, u"Seznam"_s, u"Dokumenty"_s, u"Poznámka"_s}));
        EXPECT_EQ(r.tabs()->currentWidget(), r.page(u"TabSheet1"_s));
        core::data::TableDataset &jobs = zak().fftZakH;
        EXPECT_EQ(jobs[u"CisZak"_s].asInt(), last);
        EXPECT_EQ(jobs.recordCount(), 2);
        EXPECT_FALSE(jobs.isReadOnly());
        EXPECT_EQ(zak().AktRadaZak(), series);

        // "Najít" by the job's name; the list moves to the job found.
        prompt.queueInput(u"první"_s);
        // The name is typed with a small first letter while the job is stored as "První", so the
        // search has to disregard case. The current row before the call is the other job, which
        // makes the move visible.
        r.findInList();
        EXPECT_EQ(jobs[u"NazevZak"_s].asString(), u"První"_s);

        // A filter the user builds stays within the series, even with an OR.
        r.filter()->applyText(u"[NazevZak] = 'Nepatří' OR [NazevZak] = 'První'"_s);
        // Both names of the filter exist in the table, but "Nepatří" belongs to the foreign
        // series. One row is left instead of two, which shows that the series condition applies to
        // the user's whole expression and not just to one side of its OR.
        EXPECT_EQ(jobs.recordCount(), 1);
        // Dropped by an administrator: back to the series, never past the rights.
        r.filterClicked();
        EXPECT_EQ(jobs.recordCount(), 2);
        // The filter text is emptied and filtering switched on directly on the dataset, past the
        // screen. The count of 2 then shows that the limit to the series does not live in the text
        // that a user can change.
        jobs.setFilterText({});
        jobs.setFiltered(true);
        EXPECT_EQ(jobs.recordCount(), 2) << "the series rights hold without any filter text";
    });
    // The dataset is shared with other screens. A filter left on after the window closes would
    // hide rows from the next screen that uses it.
    EXPECT_FALSE(zak().fftZakH.isFiltered());
}

// Two of the three series have a rights row, so the choice window comes up first and the second
// lambda answers it. The first lambda then runs on the register that the click on the button for
// all series has opened.
TEST_P(JobRegisterTest, TheChoiceListsOnlyTheUsersSeriesAndViewingAllIsReadOnly)
{
    const int issued = addSeries(u"Výroba"_s, true);
    const int viewed = addSeries(u"Údržba"_s, false);
    const int foreign = addSeries(u"Cizí"_s, std::nullopt);
    addJob(issued, u"A"_s);
    addJob(viewed, u"B"_s);
    addJob(foreign, u"C"_s);
    openJobs(
        [&](TfrmZakazky &) {
            core::data::TableDataset &jobs = zak().fftZakH;
            // One of the two series has JeVyst set, yet the combined view is read-only. The two
            // jobs are those of the issued and the viewed series; the foreign one is left out.
            EXPECT_TRUE(jobs.isReadOnly());
            EXPECT_EQ(jobs.recordCount(), 2);
            // The filter text names the series by ID in the order they were created, joined by OR.
            // A change in the order in which the rights are read would change this text, although
            // the rows shown would be the same.
            EXPECT_EQ(context->shellValues.FiltrZakH,
                      u"[IDradyZak] = %1 OR [IDradyZak] = %2"_s.arg(issued).arg(viewed));
        },
        [&](jobs::forms::TfrmVyberRadyZak &choice) {
            EXPECT_EQ(choice.grid()->dataset().recordCount(), 2);
            choice.allButton()->click();
        });
}

// The single series has no rights row for the user, so the choice window opens with nothing to
// choose. The label must then be shown and must name the screen where rights are given.
TEST_P(JobRegisterTest, AnEmptySeriesChoiceSaysWhyAndWhereToChangeIt)
{
    addSeries(u"Cizí"_s, std::nullopt); // a series the user was never added to
    bool told = false;
    openFromMenu(u"Zakzky2"_s, [&](QWidget &modal) {
        auto *choice = qobject_cast<jobs::forms::TfrmVyberRadyZak *>(&modal);
        ASSERT_TRUE(choice);
        auto *why = choice->findChild<QLabel *>(u"lblBezRad"_s);
        ASSERT_TRUE(why);
        // isVisibleTo asks whether the label would show if its window did, so the result does not
        // depend on whether the window has already been painted.
        told = why->isVisibleTo(choice) && why->text().contains(u"Řady zakázek"_s);
    });
    EXPECT_TRUE(told);
}

// Setting the date is enough to fill the note input and to switch the tab; the record has not been
// posted yet when both are checked. The second half puts the typed note into the job's stored
// text.
TEST_P(JobRegisterTest, ACheckDateOnTheDetailWritesTheNoteTextAndShowsTheNoteTab)
{
    const int series = addSeries(u"Výroba"_s, true);
    addJob(series, u"A"_s);
    openJobs([&](TfrmZakazky &r) {
        core::data::TableDataset &jobs = zak().fftZakH;
        jobs.edit();
        jobs[u"DatKontr"_s] = QDateTime(QDate(2025, 1, 10), QTime(0, 0));
        EXPECT_TRUE(r.noteInput()->toPlainText().startsWith(u"Kontrola zakázky dne "_s))
            << r.noteInput()->toPlainText().toStdString();
        EXPECT_EQ(r.tabs()->currentWidget(), r.page(u"TabSheet5"_s));
        jobs.post();
        // The generated inspection text is replaced, so what is appended is known exactly. The Yes
        // answers the question that appendNote asks before it writes.
        r.noteInput()->setPlainText(u"Svary"_s);
        prompt.queueAnswer(Answer::Yes);
        r.appendNote();
        // The line break before the text shows that the note is put on a line of its own at the
        // end. The input has to be empty afterwards, or a second press would append the same text
        // again.
        EXPECT_TRUE(jobs[u"Pozn"_s].asString().endsWith(u"\r\nSvary"_s));
        EXPECT_TRUE(r.noteInput()->toPlainText().isEmpty());
    });
}

// The editor is opened for the current row, so the series is located first. The cost centre and
// linked series columns are checked on the same grid for their combo delegates, because the cast
// succeeds for nothing but a lookup delegate.
TEST_P(JobRegisterTest, TheSeriesRegisterSavesAFormulaThroughItsEditor)
{
    const int series = addSeries(u"Výroba"_s, true);
    bool edited = false;
    openFromMenu(u"adyzakzek1"_s, [&](QWidget &modal) {
        auto *r = qobject_cast<jobs::forms::TfrmRadyZak *>(&modal);
        ASSERT_TRUE(r);
        ASSERT_TRUE(zak().fftRadyZak.locate(u"ID"_s, {series}));
        // The cost centre and the linked series are chosen from combos.
        for (const QString &field : {u"Stredisko"_s, u"IDcisRady"_s})
            EXPECT_TRUE(qobject_cast<ui::forms::LookupDelegate *>(
                r->seriesGrid()->itemDelegateForColumn(r->seriesGrid()->columnOf(field))))
                << field.toStdString();
        // The editor is modal and editFormula does not return before it is closed, so both the
        // handler and the Yes for saving have to be ready beforehand.
        whenModalShows([&](QWidget &editor) {
            auto *f = qobject_cast<jobs::forms::TfrmVzorecCisZak *>(&editor);
            ASSERT_TRUE(f);
            edited = true;
            prompt.queueAnswer(Answer::Yes);
            f->save();
        });
        r->editFormula();
    });
    EXPECT_TRUE(edited);
    // Neither addSeries nor the test gives this series a formula. The stored text is what the
    // editor offers and saves unchanged.
    EXPECT_EQ(db().scalar(u"SELECT Vzorec FROM RadyZak WHERE ID = ?"_s, {series}).toString(),
              u"Zak/RRRR/nnnnn"_s);
}

// Checks two values that field changes derive at once, then runs the mass recalculation over the
// listed job. The stored lead is read again at the end, so the recalculation must not overwrite
// what the edit has set.
TEST_P(JobRegisterTest, GridEditsSetTheLeadAndPlannedHoursAndTheMassRollUpRunsFromTheList)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"A"_s);
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svařování"_s}});
    insertRow(u"ZakR"_s,
              {{u"CisZak"_s, job},
               {u"Por"_s, 1},
               {u"CisVykres"_s, u"A/1"_s},
               {u"PocetKs"_s, 2.0},
               {u"AktTermin"_s, QDateTime(QDate(2025, 2, 1), QTime(0, 0))}});
    insertRow(
        u"ZakOp"_s,
        {{u"CisZak"_s, job}, {u"CisVykres"_s, u"A/1"_s}, {u"Por"_s, 1}, {u"TypOp"_s, u"SVA"_s}});
    openJobs([&](TfrmZakazky &r) {
        core::data::TableDataset &rows = zak().fftZakR;
        rows.edit();
        rows[u"AktTermin"_s] = QDateTime(QDate(2025, 1, 25), QTime(0, 0));
        // The job is due on 1 February and the row on 25 January, which makes 7 days. The value is
        // there before the post, so it comes from the change of the date field itself.
        EXPECT_EQ(rows[u"RelPredstih"_s].asInt(), 7) << "a week before the job's due date";
        rows.post();

        core::data::TableDataset &operations = zak().fftZakOp;
        ASSERT_FALSE(operations.isEmpty());
        operations.edit();
        // A duration typed as 1:30 is turned into decimal hours, 1 + 30/60 = 1.5, and written to
        // the neighbouring field before the record is posted.
        operations[u"PlanHodinMin"_s] = QTime(1, 30);
        EXPECT_DOUBLE_EQ(operations[u"PlanHodin"_s].asFloat(), 1.5);
        operations.post();

        prompt.queueAnswer(Answer::Yes);
        // Popup items are found by object name below their grid and triggered directly, so the
        // popup menu never has to open. A renamed action makes findChild return null, and the call
        // through it would crash instead of failing an expectation.
        r.listGrid()->findChild<QAction *>(u"Hromadnprepoet1"_s)->trigger();
        // The number in brackets is the count of jobs that the run will cover; one job is in the
        // list.
        EXPECT_TRUE(prompt.texts().contains(u"Chcete opravdu spustit? [1]"_s))
            << prompt.texts().join(u'|').toStdString();
        EXPECT_TRUE(prompt.texts().contains(u"OK!"_s));
        // The module's flag has to be down again after the run. It belongs to the shared module,
        // so a flag left up would still be there for the screens that follow.
        EXPECT_FALSE(zak().HromadnyPrepocetZak);
    });
    EXPECT_EQ(db().scalar(u"SELECT RelPredstih FROM ZakR WHERE CisZak = ?"_s, {job}).toInt(), 7);
}

// Four jobs fall on three due dates of March 2025. The capacity is 8.5 hours per due date, not per
// job, so the two jobs of 3 March share one day's capacity, and the month has 3 × 8.5 = 25.5 hours
// against 4 + 6 + 2 + 1 = 13 planned.
TEST_P(JobRegisterTest, TheJobListPrintsTheCapacityPerDueDateAndMonth)
{
    const int series = addSeries(u"Výroba"_s, true);
    const auto job = [&](int day, double planned) {
        insertRow(u"ZakH"_s,
                  {{u"IDradyZak"_s, series},
                   {u"NazevZak"_s, u"Rám %1"_s.arg(day)},
                   {u"PocetKs"_s, 1.0},
                   {u"PlanHodinSum"_s, planned},
                   {u"AktTermin"_s, QDateTime(QDate(2025, 3, day), QTime(0, 0))}});
    };
    job(3, 4);
    job(3, 6);
    job(5, 2);
    job(7, 1);
    openJobs([&](TfrmZakazky &r) { r.findChild<QAction *>(u"Objednvka1"_s)->trigger(); });
    const QString text = reportingtest::PdfText(printFile).words();
    const QLocale locale;
    // Numbers are formatted with the default locale and two decimals, as the report prints them,
    // so the comparison holds with a decimal comma as well as with a point. The difference for 3
    // March is 8.5 - 10 = -1.5, and for the month 25.5 - 13 = 12.5.
    const auto n = [&locale](double v) { return locale.toString(v, 'f', 2); };
    EXPECT_TRUE(text.contains(u"Zakázky"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Filtr :"_s)) << "no user filter, no filter line";
    // 3 March: 10 planned hours against 8,5.
    EXPECT_TRUE(text.contains(
        u"plán.hodin: %1 kapacita hodin: %2 rozdíl: %3"_s.arg(n(10), n(8.5), n(-1.5))))
        << text.toStdString();
    // The month: three due dates.
    EXPECT_TRUE(text.contains(u"kapacita hodin: %1 rozdíl: %2 dnů: 3"_s.arg(n(25.5), n(25.5 - 13))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"Rám 7"_s));
}

// Rows 1 and 3 are marked and row 2 is not, so the gap in the middle would show if the print took
// the rows by position. Two pages are expected, and the second one has to carry the third row.
TEST_P(JobRegisterTest, TheTravellerPrintsAPagePerMarkedSubAssemblyWithItsQrCode)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Forma"_s);
    for (const auto &[por, drawing, marked] :
         {std::tuple{1, u"F-1/1"_s, true}, std::tuple{2, u"F-1/2"_s, false},
          std::tuple{3, u"F-1/3"_s, true}})
        insertRow(u"ZakR"_s,
                  {{u"CisZak"_s, job},
                   {u"Por"_s, por},
                   {u"CisVykres"_s, drawing},
                   {u"NazevR"_s, u"Díl %1"_s.arg(por)},
                   {u"JePruvodka"_s, marked}});
    openJobs([&](TfrmZakazky &r) {
        r.findChild<QAction *>(u"Prvodka1"_s)->trigger();
        // Printing narrows the shared rows to the marked ones. The grid behind the print uses the
        // same dataset, so all three rows have to be back once the action returns.
        EXPECT_FALSE(zak().fftZakR.isFiltered()) << "the rows are unfiltered again";
        EXPECT_EQ(zak().fftZakR.recordCount(), 3);
    });
    reportingtest::PdfText pdf(printFile);
    EXPECT_EQ(pdf.pages(), 2);
    EXPECT_TRUE(pdf.words().contains(u"Výrobní průvodka - nástrojárna"_s))
        << pdf.words().toStdString();
    EXPECT_TRUE(pdf.words(2).contains(u"F-1/3"_s));
    EXPECT_FALSE(pdf.words().contains(u"F-1/2"_s));

    // The codes are read from images of the printed pages, for which the temporary folder is used.
    // They are sorted because the order in which they are found is not what is being checked.
    QStringList codes = reportingtest::qrCodesOf(printFile, folder.path());
    codes.sort();
    // A code holds the job number after [1] and the drawing after [2]. For a job numbered 5 the
    // first sheet would carry "[1]5[2]F-1/1".
    EXPECT_EQ(codes, (QStringList{u"[1]%1[2]F-1/1"_s.arg(job), u"[1]%1[2]F-1/3"_s.arg(job)}));
}

// The job is tied to report 7, whose resolution type starts as "A", while the state "Hotovo"
// carries "Z". Choosing the state has to pass "Z" on to the report, and ticking the finished box
// has to close the job with its period.
TEST_P(JobRegisterTest, TheStateListAndTheFinishedBoxRunTheirRules)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Rám"_s);
    insertRow(u"ZakR"_s, {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"F-1/1"_s}});
    insertRow(u"CisStavZak"_s, {{u"Stav"_s, u"Hotovo"_s}, {u"TypResHlas"_s, u"Z"_s}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 7}, {u"EvidCislo"_s, u"M1"_s}, {u"TypRes"_s, u"A"_s}});
    db().exec(u"UPDATE ZakH SET PorHlas = ?, DatKon = ? WHERE CisZak = ?"_s,
              {7, QDateTime(QDate(2025, 1, 20), QTime(0, 0)), job});
    openJobs([&](TfrmZakazky &r) {
        // The named widget is a wrapper, and the combo box that takes the input is its child. The
        // same holds for the check box further down, hence the two findChild calls in a row.
        auto *state = r.findChild<QWidget *>(u"DBLookupComboBox1"_s)->findChild<QComboBox *>();
        ASSERT_TRUE(state);
        const int hotovo = state->findText(u"Hotovo"_s, Qt::MatchStartsWith);
        ASSERT_GE(hotovo, 0);
        state->setCurrentIndex(hotovo);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user. Without this signal the rules that hang on it would not run.
        Q_EMIT state->activated(hotovo);
        // Read while the register is still open, so the report is updated by the choice itself and
        // not by the closing of the window.
        EXPECT_EQ(db().scalar(u"SELECT TypRes FROM Hlaseni WHERE PorHlas = 7"_s).toString(),
                  u"Z"_s);

        auto *finished = r.findChild<QWidget *>(u"DBCheckBox1"_s)->findChild<QCheckBox *>();
        ASSERT_TRUE(finished);
        // Finishing asks two questions. The answers are taken in this order, so the first is
        // accepted and the second declined; the box still ends up ticked.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::No);
        QTest::mouseClick(finished, Qt::LeftButton);
        EXPECT_TRUE(finished->isChecked());
    });
    EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ZakH WHERE CisZak = ?"_s, {job}).toBool())
        << prompt.texts().join(u'|').toStdString();
    // 202501 is the year and month of the job's finish date, 20 January 2025. It is not the 202401
    // that SetUp stores in the settings row, so the two cannot be confused here.
    EXPECT_EQ(db().scalar(u"SELECT UcoEnd FROM ZakH WHERE CisZak = ?"_s, {job}).toString(),
              u"202501"_s);
    EXPECT_EQ(db().scalar(u"SELECT StavZak FROM ZakH WHERE CisZak = ?"_s, {job}).toString(),
              u"Hotovo"_s);
}

// The row of job 900 has no header in ZakH, which makes it the single orphan, while the proper job
// keeps the list from being empty. The check writes its findings to a listing object and deletes
// after the questions have been answered.
TEST_P(JobRegisterTest, TheConsistencyCheckOfTheListDeletesOrphansAfterYes)
{
    const int series = addSeries(u"Výroba"_s, true);
    addJob(series, u"Rám"_s);
    insertRow(u"ZakR"_s, {{u"CisZak"_s, 900}, {u"Por"_s, 1}, {u"CisVykres"_s, u"X"_s}});
    core::log::VypisLog listing;
    // The modules keep a bare pointer to this local object. It has to be set before the check
    // runs, since the listing is where the findings are read from.
    context->modules->context().listing = &listing;
    QStringList lines;
    // The lines are copied when the listing asks to be shown. The lambda refers to locals by
    // reference, which is sound because both objects live to the end of the test.
    QObject::connect(&listing, &core::log::VypisLog::showRequested,
                     [&] { lines = listing.lines(); });
    openJobs([&](TfrmZakazky &r) {
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        r.listGrid()->findChild<QAction *>(u"Kontrolakonzistence1"_s)->trigger();
    });
    // Taken back before the local listing is destroyed; otherwise the module context, which
    // outlives it, would keep a dangling pointer.
    context->modules->context().listing = nullptr;
    // value() returns an empty string for an index outside the list, so an empty listing fails the
    // comparison instead of aborting the run. The first line names the orphan, the last one the
    // number of rows deleted.
    EXPECT_EQ(lines.value(0), u"ZakR bez ZakH: 900"_s);
    EXPECT_EQ(lines.value(lines.size() - 1), u"Smazáno: 1"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ZakR WHERE CisZak = 900"_s).toInt(), 0);
}

// The same check as for jobs, started from the popup of the norms: a sub-assembly row of norm N9
// exists without a norm of that name. A single Yes is enough here, and the table has to be empty
// afterwards.
TEST_P(JobRegisterTest, TheNormsListChecksTheNormsFromItsPopup)
{
    insertRow(u"TypyZakR"_s, {{u"TypZak"_s, u"N9"_s}, {u"Por"_s, 1}, {u"CisVykres"_s, u"Z"_s}});
    core::log::VypisLog listing;
    context->modules->context().listing = &listing;
    QStringList lines;
    QObject::connect(&listing, &core::log::VypisLog::showRequested,
                     [&] { lines = listing.lines(); });
    openFromMenu(u"selnktypyzakzek1"_s, [&](QWidget &modal) {
        auto *norms = qobject_cast<jobs::forms::TfrmTypyZak *>(&modal);
        ASSERT_TRUE(norms);
        prompt.queueAnswer(Answer::Yes);
        norms->grid()->findChild<QAction *>(u"Kontrolakonzistence1"_s)->trigger();
        // The norms window stays open after the check, so it is closed here; openFromMenu could
        // not return before that.
        norms->reject();
    });
    // The listing is a local of this test, so the pointer to it is withdrawn before it goes out of
    // scope.
    context->modules->context().listing = nullptr;
    EXPECT_EQ(lines.value(0), u"TypyZakR bez TypyZak: N9"_s);
    EXPECT_EQ(lines.value(lines.size() - 1), u"Smazáno: 1"_s);
    EXPECT_EQ(count(u"TypyZakR"_s), 0);
}

// "Přepočet norem" makes the norm of a listed finished job after the
// question, then shows the norms.
TEST_P(JobRegisterTest, TheNormRebuildMakesTheNormsOfFinishedJobsAndShowsThem)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Kolo"_s);
    // addJob leaves the job unfinished and without a drawing or hours. The rebuild takes finished
    // jobs and names the norm after the drawing, so all three values are filled in here.
    db().exec(u"UPDATE ZakH SET JeKon = ?, CisVykres = ?, RealHodinSum = ? WHERE CisZak = ?"_s,
              {true, u"K"_s, 8.0, job});
    bool shown = false;
    openJobs([&](TfrmZakazky &r) {
        prompt.queueAnswer(Answer::Yes);
        // The norms window opens inside the click, after the Yes. Rejecting it lets the click
        // return, and the norm has to exist all the same.
        whenModalShows([&](QWidget &modal) {
            auto *norms = qobject_cast<jobs::forms::TfrmTypyZak *>(&modal);
            ASSERT_TRUE(norms);
            shown = true;
            norms->reject();
        });
        r.findChild<QPushButton *>(u"LMDButton2"_s)->click();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(db().scalar(u"SELECT TypZak FROM ZakH WHERE CisZak = ?"_s, {job}).toString(), u"K"_s);
    // The job has one piece and 8 real hours, so the norm plans 8 hours. The job itself now points
    // to the norm by the same name, "K".
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT PlanHodinSum FROM TypyZak WHERE TypZak = 'K'"_s).toDouble(), 8.0)
        << prompt.texts().join(u'|').toStdString();
}

// "Form editor" of the list starts the designer for an administrator while
// the screen's switch is on and the list shows; a caption changed in the
// screen's override rows is shown at the next opening.
TEST_P(JobRegisterTest, TheListsFormEditorStartsTheDesignerAndChangedCaptionsApply)
{
    addSeries(u"Výroba"_s, true);
    // Both switches are needed: FormEditor for the program as a whole and feZakazky for this
    // screen. The last part of the test turns off just the second one.
    db().exec(u"UPDATE Param SET FormEditor = ?, feZakazky = ?"_s, {true, true});
    openJobs([&](TfrmZakazky &r) {
        QAction *item = r.listGrid()->findChild<QAction *>(u"Formeditor1"_s);
        ASSERT_TRUE(item);
        // The window is given another size first, so that the 925 by 704 seen after the start can
        // come from nothing but the designer.
        r.resize(1200, 900);
        item->trigger();
        // The same action is triggered twice. On the detail tab it must do nothing, and after the
        // switch to the list it starts the designer, so the tab decides and not the state of the
        // action.
        EXPECT_FALSE(r.designer()->designing()) << "only from the list";
        r.showTab(jobs::JobTabs::List);
        item->trigger();
        ASSERT_TRUE(r.designer()->designing());
        EXPECT_EQ(r.size(), QSize(925, 704));
        // Ends the designing pass before the window closes. The rows counted below are those that
        // the pass has left in the database.
        r.findChild<ui::overrides::DesignOverlay *>()->setActive(false);
    });
    ASSERT_EQ(db().scalar(u"SELECT COUNT(*) FROM FormEditor WHERE Form = 'frmZakazky' AND "
                          u"Name = 'LMDButton2'"_s)
                  .toInt(),
              1)
        << "the pass keeps a row of each control";
    // The count above made sure that exactly one row exists for the button; an UPDATE that matches
    // no row would succeed silently and the next opening would show the old caption.
    db().exec(u"UPDATE FormEditor SET OwnCaption = ? WHERE Form = 'frmZakazky' AND "
              u"Name = 'LMDButton2'"_s,
              {u"Normy z hotových"_s});
    openJobs([&](TfrmZakazky &r) {
        EXPECT_EQ(r.findChild<QPushButton *>(u"LMDButton2"_s)->text(), u"Normy z hotových"_s);
    });

    // Nothing for a switch that is off.
    db().exec(u"UPDATE Param SET feZakazky = ?"_s, {false});
    openJobs([&](TfrmZakazky &r) {
        // The row with the changed caption is still stored, yet the button has its built-in text
        // again. The switch therefore governs the use of the rows and not their existence.
        EXPECT_EQ(r.findChild<QPushButton *>(u"LMDButton2"_s)->text(), u"Přepočet norem"_s);
        r.showTab(jobs::JobTabs::List);
        // start() is called directly, past the menu action, so the refusal has to come from the
        // designer itself.
        r.designer()->start();
        EXPECT_FALSE(r.designer()->designing());
    });
}

// The caption menu's "Form Caption Editor" opens the override editor on
// "frmZakazky" for an administrator without starting the designer; another
// user's right click on the window shows no menu.
TEST_P(JobRegisterTest, TheCaptionMenusEditorOpensTheOverridesWithoutTheDesigner)
{
    addSeries(u"Výroba"_s, true);
    // Builds the context menu event by hand at a point in the window's corner. sendEvent delivers
    // it before returning, so a local event object is enough and the menu's state can be checked
    // straight away.
    const auto rightClick = [](QWidget &window) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                window.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&window, &click);
    };
    openJobs([&](TfrmZakazky &r) {
        r.resize(1200, 900);
        rightClick(r);
        auto *menu = r.findChild<QMenu *>(u"CaptionMenu"_s);
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->isVisible());
        QAction *item = menu->findChild<QAction *>(u"FormCaptionEditor1"_s);
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->isVisible());
        // The menu is hidden and its action triggered directly. Nothing then stays open over the
        // window when the editor comes up, and a menu seen later must come from the second right
        // click.
        menu->hide();
        item->trigger();
        // Searched for below the main window and not below the register, which the editor edits
        // but is not found under.
        auto *editor = window->findChild<ui::forms::TfrmFormCaption *>();
        ASSERT_TRUE(editor);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->EditedForm(), &r);
        EXPECT_TRUE(editor->windowTitle().contains(u"frmZakazky"_s));
        const auto *overlay = r.findChild<ui::overrides::DesignOverlay *>();
        EXPECT_TRUE(overlay && !overlay->isActive()) << "the designer stays off";
        // The designer would have brought the window to 925 by 704, so the unchanged size is a
        // second sign that it did not start.
        EXPECT_EQ(r.size(), QSize(1200, 900)) << "the designer's size is not taken";
        // The pointer is used again further down, so closing must hide the window without deleting
        // it.
        editor->close();

        // Another user: no menu, and the item does nothing.
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"PETR"_s}, {u"TypUIS"_s, 3}});
        // Switches the logged-in user while the register stays open, so the right has to be
        // checked at the click and not once at opening. The old menu object and action still exist
        // and must both do nothing now.
        module<core::modules::TDM>().copyLoggedUser(2);
        rightClick(r);
        EXPECT_FALSE(menu->isVisible());
        item->trigger();
        EXPECT_FALSE(editor->isVisible());
        // The administrator is logged in again before the window closes, so the rest of the test
        // runs under the same user as its beginning.
        module<core::modules::TDM>().copyLoggedUser(1);
    });
}

// "Hlášení" of a job without a report shows the report register under the
// user's stored input filter, its lamp lit and the last report current; a
// job with its report shows the register on that report, the filter unused.
TEST_P(JobRegisterTest, TheReportPickerStartsFromTheUsersInputFilterOfReports)
{
    // The stored input filters are reached through this service, so it is put in place before a
    // screen opens.
    context->services.set<ui::filters::FilterServices>(&filterServices);
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Rám"_s);
    // The machines alternate on purpose: under the filter for M1 reports 7 and 9 remain. The last
    // report of that list is 9, while the last of the whole table is 10, so the two cases can be
    // told apart.
    for (const auto &[number, machine] : {std::pair{7, u"M1"_s}, std::pair{8, u"M2"_s},
                                          std::pair{9, u"M1"_s}, std::pair{10, u"M2"_s}})
        insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, number}, {u"EvidCislo"_s, machine}});
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Hlaseni"_s},
               {u"Popis"_s, u"Lis"_s},
               {u"Filter"_s, u"[EvidCislo] = 'M1'"_s},
               {u"JeVstupni"_s, true}});
    core::data::TableDataset &reports = module<core::modules::TDMdiag>().fftHlaseniAll;
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        bool shown = false;
        whenModalShows([&](QWidget &modal) {
            auto *dialog = qobject_cast<QDialog *>(&modal);
            ASSERT_TRUE(dialog);
            shown = true;
            QStringList listed;
            for (reports.first(); !reports.eof(); reports.next())
                listed << reports[u"PorHlas"_s].asString();
            EXPECT_EQ(listed, (QStringList{u"7"_s, u"9"_s}));
            // The loop above has run past the end, so the last report is made current again.
            // Accepting the dialog takes the current row, which is 9.
            reports.last();
            EXPECT_TRUE(dialog->findChild<QPushButton *>(u"btnFiltr"_s)->isChecked());
            for (const QString &button : {u"btnOK"_s, u"btnZpet"_s, u"btnNoveHlaseni"_s})
                EXPECT_TRUE(dialog->findChild<QPushButton *>(button)->isVisible())
                    << button.toStdString();
            dialog->accept();
        });
        r.findChild<QPushButton *>(u"RxDBComboEdit1"_s)->click();
        ASSERT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(zak().fftZakH[u"PorHlas"_s].asInt(), 9);
        // The machine comes along with the report; the test never sets it on the job. The header
        // is still in edit at this point, and the post below stores both values.
        EXPECT_EQ(zak().fftZakH[u"EvidCislo"_s].asString(), u"M1"_s);
        zak().fftZakH.post();

        // Its report now stands; the register opens on it as it is.
        ASSERT_TRUE(reports.locate(u"PorHlas"_s, {10}));
        // Report 8 belongs to M2 and so lies outside the filter for M1, and the report list was
        // just placed on 10. Standing on 8 when the dialog opens therefore proves that the filter
        // was passed over and that the register looked the report up.
        zak().fftZakH.edit();
        zak().fftZakH[u"PorHlas"_s] = 8;
        zak().fftZakH.post();
        // The flag is reused for the second opening and would otherwise still be true from the
        // first.
        shown = false;
        whenModalShows([&](QWidget &modal) {
            shown = true;
            EXPECT_EQ(reports[u"PorHlas"_s].asInt(), 8);
            static_cast<QDialog &>(modal).reject();
        });
        r.findChild<QPushButton *>(u"RxDBComboEdit1"_s)->click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(zak().fftZakH[u"PorHlas"_s].asInt(), 8) << "Cancel changes nothing";
    });
}

// The norm's tab lists its finished jobs; a double click shows one in
// "Zakázky" when the user has a row of its series, else says he may not.
TEST_P(JobRegisterTest, TheNormsFinishedJobsOpenInTheRegisterWithinTheSeriesRights)
{
    insertRow(u"TypyZak"_s, {{u"TypZak"_s, u"N1"_s}, {u"NazevTypZak"_s, u"Rám"_s}});
    const int own = addSeries(u"Výroba"_s, true);
    const int foreign = addSeries(u"Cizí"_s, std::nullopt);
    // Each job gets 4 pieces and 10 real hours, which gives the 2.5 hours per piece checked below.
    // The norm, the series and the finished flag are what the calls vary.
    const auto job = [&](int series, const QString &norm, bool finished) {
        insertRow(u"ZakH"_s,
                  {{u"IDradyZak"_s, series},
                   {u"NazevZak"_s, norm},
                   {u"TypZak"_s, norm},
                   {u"JeKon"_s, finished},
                   {u"PocetKs"_s, 4.0},
                   {u"RealHodinSum"_s, 10.0},
                   {u"AktTermin"_s, QDateTime(QDate(2025, 2, 1), QTime(0, 0))}});
        return db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
    };
    // Of these five jobs, three are finished and carry N1: this one, the fourth and the foreign
    // one. The second is unfinished and the third belongs to N2, so each condition of the list
    // excludes one job.
    const int mine = job(own, u"N1"_s, true);
    job(own, u"N1"_s, false);
    job(own, u"N2"_s, true);
    job(own, u"N1"_s, true); // the last job, where the register opens by itself
    const int theirs = job(foreign, u"N1"_s, true);
    bool shown = false;
    openFromMenu(u"selnktypyzakzek1"_s, [&](QWidget &modal) {
        auto *norms = qobject_cast<jobs::forms::TfrmTypyZak *>(&modal);
        ASSERT_TRUE(norms);
        ASSERT_TRUE(zak().fftTypyZak.locate(u"TypZak"_s, {u"N1"_s}));
        core::data::TableDataset &finished = norms->finishedJobs();
        EXPECT_EQ(finished.recordCount(), 3) << "the finished jobs of N1";
        ASSERT_TRUE(finished.locate(u"CisZak"_s, {theirs}));
        prompt.clear();
        norms->openFinishedJob();
        // The foreign job is listed among the norm's finished jobs, and the rights are checked at
        // the attempt to open it. No window may appear here; the handler for one is armed further
        // down.
        EXPECT_EQ(prompt.lastText(), u"Nemáte právo!"_s);

        ASSERT_TRUE(finished.locate(u"CisZak"_s, {mine}));
        EXPECT_DOUBLE_EQ(finished[u"RealHodinKsCalc"_s].asFloat(), 2.5);
        whenModalShows([&](QWidget &inner) {
            ASSERT_TRUE(qobject_cast<TfrmZakazky *>(&inner)) << inner.objectName().toStdString();
            shown = true;
            // The register would open on the fourth job by itself, as the last one in the series,
            // so standing on this one shows that the jump has moved it.
            EXPECT_EQ(zak().fftZakH[u"CisZak"_s].asInt(), mine);
            static_cast<QDialog &>(inner).reject();
        });
        // Stands for the double click on the current row, which is the job located above. The
        // grid's signal is emitted directly, so no mouse position has to be worked out.
        Q_EMIT norms->finishedJobsGrid()->recordDoubleClicked();
        norms->reject();
    });
    EXPECT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
}

// The material cell's button of a norm's sub-assembly writes the material
// chosen on the material card into the row.
TEST_P(JobRegisterTest, TheNormsMaterialCellTakesTheMaterialChosenOnTheCard)
{
    for (const QString &code : {u"PLECH"_s, u"TRUBKA"_s})
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
    insertRow(u"TypyZak"_s, {{u"TypZak"_s, u"N1"_s}, {u"NazevTypZak"_s, u"Rám"_s}});
    insertRow(u"TypyZakR"_s, {{u"TypZak"_s, u"N1"_s}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}});
    insertRow(u"TypyZakMat"_s,
              {{u"TypZak"_s, u"N1"_s}, {u"CisVykres"_s, u"A"_s}, {u"KodMat"_s, u"PLECH"_s}});
    bool offered = false;
    openFromMenu(u"selnktypyzakzek1"_s, [&](QWidget &modal) {
        auto *norms = qobject_cast<jobs::forms::TfrmTypyZak *>(&modal);
        ASSERT_TRUE(norms);
        ASSERT_TRUE(zak().fftTypyZak.locate(u"TypZak"_s, {u"N1"_s}));
        whenModalShows([&](QWidget &inner) {
            // A cast to a reference throws if another window has come up, so there is no null
            // pointer to check for, unlike with the pointer casts elsewhere.
            auto &card = dynamic_cast<stock::TfrmCisMat &>(inner);
            offered = true;
            core::data::Dataset &catalogue = card.list()->dataset();
            EXPECT_EQ(catalogue[u"KodMat"_s].asString(), u"PLECH"_s) << "on the row's material";
            ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {u"TRUBKA"_s}));
            card.okButton()->click();
        });
        // The position of a field among the grid's columns is not the section number the signal
        // carries. indexOfField gives the first and logicalIndexOf turns it into the second, and
        // the assertion guards against a field that has no column and yields -1.
        const int column = norms->materialGrid()->columns().indexOfField(u"KodMat"_s);
        ASSERT_GE(column, 0);
        Q_EMIT norms->materialGrid()->editButtonClicked(
            norms->materialGrid()->logicalIndexOf(column));
        norms->reject();
    });
    EXPECT_TRUE(offered) << prompt.texts().join(u'|').toStdString();
    // The test posts nothing after the choice, so the new material reaches the table through the
    // handling of the cell button itself.
    EXPECT_EQ(db().scalar(u"SELECT KodMat FROM TypyZakMat WHERE TypZak = 'N1'"_s).toString(),
              u"TRUBKA"_s);
}

// The job's material cell: an empty sub-assembly gets a material row of the
// material chosen on the card.
TEST_P(JobRegisterTest, TheJobsMaterialCellAddsTheMaterialChosenOnTheCard)
{
    // The catalogue has a single material and the sub-assembly has no material row, so the row
    // found in ZakMat at the end must have been added by the button in the cell.
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"TRUBKA"_s}, {u"NazevMat"_s, u"Trubka"_s}});
    const int job = addJob(addSeries(u"Výroba"_s, true), u"Rám"_s);
    insertRow(u"ZakR"_s, {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}});
    bool offered = false;
    openJobs([&](TfrmZakazky &r) {
        whenModalShows([&](QWidget &inner) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(inner);
            offered = true;
            ASSERT_TRUE(card.list()->dataset().locate(u"KodMat"_s, {u"TRUBKA"_s}));
            card.okButton()->click();
        });
        ui::forms::DatasetGrid *material = r.materialGrid();
        // The grid is empty, so there is no row to edit; the signal alone has to be enough to add
        // one.
        Q_EMIT material->editButtonClicked(
            material->logicalIndexOf(material->columns().indexOfField(u"KodMat"_s)));
    });
    EXPECT_TRUE(offered) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(db().scalar(u"SELECT KodMat FROM ZakMat WHERE CisZak = ?"_s, {job}).toString(),
              u"TRUBKA"_s)
        << prompt.texts().join(u'|').toStdString();
}

// The norm RAM has one sub-assembly of 3 pieces with one operation. First a new job is built from
// it, then the norms screen changes the operation's hours and copies the whole norm under another
// name.
TEST_P(JobRegisterTest, ANewJobTakesTheNormChosenInNormyAndTheMenuCopiesANorm)
{
    addSeries(u"Výroba"_s, true);
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svařování"_s}});
    insertRow(u"TypyZak"_s,
              {{u"TypZak"_s, u"RAM"_s}, {u"NazevTypZak"_s, u"Rám"_s}, {u"PocetKs"_s, 0.0}});
    insertRow(
        u"TypyZakR"_s,
        {{u"TypZak"_s, u"RAM"_s}, {u"Por"_s, 1}, {u"CisVykres"_s, u"/1"_s}, {u"PocetKs"_s, 3.0}});
    insertRow(u"TypyZakOp"_s,
              {{u"TypZak"_s, u"RAM"_s},
               {u"CisVykres"_s, u"/1"_s},
               {u"Por"_s, 1},
               {u"TypOp"_s, u"SVA"_s},
               {u"PlanHodin"_s, 2.0}});
    openJobs([&](TfrmZakazky &r) {
        core::data::TableDataset &jobs = zak().fftZakH;
        jobs.append();
        // The pieces and the due date are set before the norm is chosen, because the build uses
        // the job's piece count. With 2 pieces the 3 of the norm become 6 on the sub-assembly, as
        // checked below.
        jobs[u"PocetKs"_s] = 2.0;
        jobs[u"AktTermin"_s] = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
        bool chosen = false;
        whenModalShows([&](QWidget &modal) {
            auto *norms = qobject_cast<jobs::forms::TfrmTypyZak *>(&modal);
            ASSERT_TRUE(norms);
            chosen = true;
            // The norms window stands on the one norm there is, so its OK button hands over RAM
            // without a row having to be located first.
            EXPECT_EQ(zak().fftTypyZak[u"TypZak"_s].asString(), u"RAM"_s);
            norms->okButton()->click();
        });
        r.findChild<QPushButton *>(u"RxDBComboEdit2"_s)->click();
        EXPECT_TRUE(chosen);
        // The grids show what the norm built once the build is over.
        for (const QString &grid : {u"SMDBGrid2"_s, u"SMDBGrid3"_s}) {
            SCOPED_TRACE(grid.toStdString());
            auto *view = r.findChild<QAbstractItemView *>(grid);
            ASSERT_TRUE(view);
            // Counted on the view's own model and not on the dataset. The datasets could hold the
            // new rows while a grid, held still during the build, went on showing none.
            EXPECT_EQ(view->model()->rowCount(), 1);
        }
    });
    const QVariant job = db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s);
    EXPECT_EQ(db().scalar(u"SELECT TypZak FROM ZakH WHERE CisZak = ?"_s, {job}).toString(),
              u"RAM"_s)
        << prompt.texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT PocetKs FROM ZakR WHERE CisZak = ?"_s, {job}).toDouble(),
                     6.0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ZakOp WHERE CisZak = ?"_s, {job}).toInt(), 1);

    openFromMenu(u"selnktypyzakzek1"_s, [&](QWidget &modal) {
        auto *norms = qobject_cast<jobs::forms::TfrmTypyZak *>(&modal);
        ASSERT_TRUE(norms);
        // The time per piece typed as hours and minutes sets the hours.
        core::data::TableDataset &operation = zak().fftTypyZakOp;
        ASSERT_FALSE(operation.isEmpty());
        operation.edit();
        // 2 hours 15 minutes become 2 + 15/60 = 2.25 hours. The post comes before the copy, so
        // that no operation is left in edit when the norm is copied.
        operation[u"PlanHodinMin"_s] = QTime(2, 15);
        EXPECT_DOUBLE_EQ(operation[u"PlanHodin"_s].asFloat(), 2.25);
        operation.post();
        // The name for the copy is asked for by the prompt, so it is queued before the button is
        // pressed. The operations found under RAM2 show that the rows below the norm are copied
        // too.
        prompt.queueInput(u"RAM2"_s);
        norms->findChild<QPushButton *>(u"LMDButton1"_s)->click();
        norms->reject();
    });
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM TypyZakOp WHERE TypZak = 'RAM2'"_s).toInt(), 1);
}

// Each code list has one row, so its key identifies the list as well as the current row.
// openedFromMenu tells this use from that as a picker, where the same dialogs hand a row back to
// another screen.
TEST_P(JobRegisterTest, TheJobCodeListsOpenFromTheirMenuItemsOnTheirRows)
{
    insertRow(u"CisStavZak"_s, {{u"Stav"_s, u"Hotovo"_s}});
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svařování"_s}});
    insertRow(u"RozbTypZak1"_s, {{u"Typ"_s, u"A1"_s}, {u"Nazev"_s, u"Údržba"_s}});
    for (const auto &[item, form, key] :
         {std::tuple{u"selnksatvzakzky1"_s, u"TfrmCisStavZak"_s, u"Hotovo"_s},
          std::tuple{u"Typyoperac1"_s, u"TfrmTypyOperaci"_s, u"SVA"_s},
          std::tuple{u"Rozborovtypyzakzek1"_s, u"TfrmRozbTypZak"_s, u"A1"_s}}) {
        SCOPED_TRACE(item.toStdString());
        bool shown = false;
        openFromMenu(item, [&](QWidget &modal) {
            auto *list = qobject_cast<ui::forms::CodeListDialog *>(&modal);
            ASSERT_TRUE(list);
            shown = true;
            EXPECT_EQ(list->objectName(), form);
            EXPECT_TRUE(list->openedFromMenu());
            // The key field differs from list to list, so the dialog is asked for its name instead
            // of the test fixing it.
            EXPECT_EQ(list->dataset().field(list->keyField()).asString(), key);
            list->reject();
        });
        EXPECT_TRUE(shown);
    }
}

// The state's resolution type and movement kind come from their code lists;
// Back there writes nothing.
TEST_P(JobRegisterTest, TheStateListPicksTheResolutionTypeAndTheMovementKind)
{
    insertRow(u"CisStavZak"_s, {{u"Stav"_s, u"Hotovo"_s}});
    insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"VYR"_s}, {u"Nazev"_s, u"Vyřešeno"_s}});
    insertRow(u"CisDrPnastr"_s, {{u"KodStav"_s, u"S"_s}, {u"Stav"_s, u"Sklad"_s}});
    insertRow(u"CisDrPnastr"_s, {{u"KodStav"_s, u"V"_s}, {u"Stav"_s, u"Výroba"_s}});
    // One case describes a cell of the state list, the picker expected to open for it, the row to
    // stand on there and whether the picker is accepted or cancelled. The cases run in this order
    // on the same state row, so a later one sees what an earlier one wrote.
    struct Case
    {
        QString field;
        QString screen;
        QString key;
        QString chosen;
        bool ok;
    };
    openFromMenu(u"selnksatvzakzky1"_s, [&](QWidget &modal) {
        auto *states = qobject_cast<ui::forms::CodeListDialog *>(&modal);
        ASSERT_TRUE(states);
        for (const Case &c :
             {Case{u"KodStav"_s, u"TfrmCisDrPnastr"_s, u"KodStav"_s, u"S"_s, false},
              Case{u"KodStav"_s, u"TfrmCisDrPnastr"_s, u"KodStav"_s, u"V"_s, true},
              Case{u"TypResHlas"_s, u"TfrmCisTypRes"_s, u"Typ"_s, u"VYR"_s, true}}) {
            SCOPED_TRACE(QString(c.field + u' ' + c.chosen).toStdString());
            bool shown = false;
            whenModalShows([&](QWidget &picker) {
                auto *list = qobject_cast<ui::forms::CodeListDialog *>(&picker);
                ASSERT_TRUE(list);
                // The object name may carry a namespace in front; the last part after "::" is the
                // bare name of the dialog.
                EXPECT_EQ(list->objectName().section(u"::"_s, -1), c.screen);
                shown = true;
                ASSERT_TRUE(list->dataset().locate(c.key, {c.chosen}));
                c.ok ? list->accept() : list->reject();
            });
            ui::forms::DatasetGrid *grid = states->grid();
            Q_EMIT grid->editButtonClicked(
                grid->logicalIndexOf(grid->columns().indexOfField(c.field)));
            EXPECT_TRUE(shown);
        }
        states->reject();
    });
    EXPECT_EQ(db().scalar(u"SELECT KodStav FROM CisStavZak"_s).toString(), u"V"_s);
    EXPECT_EQ(db().scalar(u"SELECT TypResHlas FROM CisStavZak"_s).toString(), u"VYR"_s);
}

// The operation plans 3 hours per piece and the sub-assembly has 2 pieces, so the popup action has
// to write 6 planned hours to the report. The report is inserted without planned hours, which
// leaves no doubt where the 6 comes from.
TEST_P(JobRegisterTest, TheWorkReportRegisterSpreadsThePlannedHoursFromItsPopup)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Rám"_s);
    insertRow(u"ZakR"_s,
              {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}, {u"PocetKs"_s, 2.0}});
    insertRow(u"ZakOp"_s,
              {{u"CisZak"_s, job},
               {u"CisVykres"_s, u"A"_s},
               {u"Por"_s, 1},
               {u"TypOp"_s, u"SVA"_s},
               {u"PlanHodin"_s, 3.0}});
    insertRow(u"ZakVyk"_s,
              {{u"CisZak"_s, job},
               {u"CisVykres"_s, u"A"_s},
               {u"PorOp"_s, 1},
               {u"OsobniCislo"_s, 11},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 6), QTime(0, 0))},
               {u"Hodin"_s, 4.0}});
    bool shown = false;
    openFromMenu(u"Evidencevkaz1"_s, [&](QWidget &modal) {
        auto *reports = qobject_cast<jobs::forms::TfrmEvidZakVyk *>(&modal);
        ASSERT_TRUE(reports);
        shown = true;
        EXPECT_EQ(reports->reports().recordCount(), 1);
        reports->masterGrid()->findChild<QAction *>(u"PepoetPlanHod1"_s)->trigger();
        // With 6 hours planned and 4 reported, the figure is 100 + 100 × (6 - 4) / 6 = 133.33. It
        // is the saving measured against the plan and added to 100 percent; a plain ratio of
        // planned to reported hours would give 150.
        EXPECT_EQ(reports->reports()[u"PlneniCalc"_s].asString(), u"133.33 %"_s);
        reports->reject();
    });
    EXPECT_TRUE(shown);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT PlanHodin FROM ZakVyk WHERE CisZak = ?"_s, {job}).toDouble(), 6.0);
}

// A job's work report planned into machine M1's plan as row "Zakazka M"/1:
// the machine, the job kind, the worker and the plan row.
class JobMaintenanceTest : public JobRegisterTest
{
protected:
    // Builds the whole chain that a write-off follows. The report meets the plan row by three
    // values: IDstroje with EvidCisloStroje (M1), IDprof with DruhUdrzby ("Zakazka M") and ProfPC
    // with PC (1). Changing one of them on one side alone makes the plan row unfindable. The
    // argument sets just the report's JePlan; the plan row is inserted either way.
    int plannedReport(bool inPlan = true)
    {
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Zakazka M"_s}, {u"TypUdr"_s, u"Zakazka"_s}, {u"Interval"_s, 0}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 11},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"HodSazba"_s, 200.0}});
        const int job = addJob(addSeries(u"Výroba"_s, true), u"Rám"_s);
        // addJob knows nothing of machines, so the job is tied to M1 and marked for the plan
        // afterwards.
        db().exec(u"UPDATE ZakH SET JeDoPlanu = ?, EvidCislo = ? WHERE CisZak = ?"_s,
                  {true, u"M1"_s, job});
        insertRow(
            u"ZakR"_s,
            {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}, {u"PocetKs"_s, 1.0}});
        insertRow(u"ZakOp"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, u"A"_s},
                   {u"Por"_s, 1},
                   {u"TypOp"_s, u"SVA"_s},
                   {u"IDprof"_s, u"Zakazka M"_s},
                   {u"PlanHodin"_s, 4.0}});
        // The times from 7:00 to 10:30 make the 3.5 hours stated next to them. The maintenance
        // entry is later expected to take over all three, so they have to agree.
        insertRow(u"ZakVyk"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, u"A"_s},
                   {u"PorOp"_s, 1},
                   {u"TypOp"_s, u"SVA"_s},
                   {u"OsobniCislo"_s, 11},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 6), QTime(0, 0))},
                   {u"CasStart"_s, QTime(7, 0)},
                   {u"CasKon"_s, QTime(10, 30)},
                   {u"Hodin"_s, 3.5},
                   {u"PlanHodin"_s, 4.0},
                   {u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Zakazka M"_s},
                   {u"ProfPC"_s, 1},
                   {u"JePlan"_s, inPlan}});
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Zakazka M"_s},
                   {u"PC"_s, 1},
                   {u"Stupen"_s, 0},
                   {u"RidU"_s, u"KAL"_s},
                   {u"TypUdr"_s, u"Zakazka"_s},
                   {u"JeVynech"_s, false},
                   {u"JeZapis"_s, false},
                   {u"JeFixObs"_s, true},
                   {u"DatumP"_s, QDateTime(QDate(2020, 1, 6), QTime(0, 0))}});
        return job;
    }
    // "Zakázky" on the job's work report, "Zapsat údržbu"; use runs on the
    // maintenance entry when it shows.
    void writeOff(int job, const std::function<void(maintenance::entry::TfrmZapisUdrzby &)> &use)
    {
        openJobs([&](TfrmZakazky &r) {
            ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
            ASSERT_FALSE(zak().fftZakVyk.isEmpty());
            auto *write = r.findChild<QPushButton *>(u"btnZapsat"_s);
            ASSERT_TRUE(write);
            EXPECT_EQ(write->text(), u"Zapsat údržbu"_s);
            // With an empty function no handler is armed, for tests in which the button must not
            // open an entry.
            if (use)
                whenModalShows([&](QWidget &modal) {
                    auto *entry = qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(&modal);
                    ASSERT_TRUE(entry) << modal.metaObject()->className();
                    use(*entry);
                });
            write->click();
            // The register is closed as soon as the click returns, whether an entry was shown or
            // not. Checks of stored values therefore belong after the call.
            r.reject();
        });
    }
};

// Follows one report through the entry: its times fill the new maintenance record, and saving that
// record writes hours and rate to the maintenance tables, marks the report, adds its hours to the
// operation and removes the plan row.
TEST_P(JobMaintenanceTest, TheWorkReportsEntryTakesItsTimesAndItsSaveWritesTheReportOff)
{
    const int job = plannedReport();
    bool saved = false;
    writeOff(job, [&](maintenance::entry::TfrmZapisUdrzby &entry) {
        core::data::TableDataset &record = module<core::modules::TDM>().fftUdrzbyAll;
        EXPECT_EQ(record[u"Zacatek"_s].asTime(), QTime(7, 0));
        EXPECT_EQ(record[u"Konec"_s].asTime(), QTime(10, 30));
        EXPECT_DOUBLE_EQ(record[u"Trvani"_s].asFloat(), 3.5);
        prompt.clear();
        // Saving asks two questions. The prompt is cleared first so that the texts printed on a
        // failure belong to the save alone.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        saved = entry.BitBtn5Click();
    });
    ASSERT_TRUE(saved) << prompt.texts().join(u" | "_s).toStdString();
    // The same three columns identify the record in UdrzbyProfs, UdrzbyPrac and ZakVyk, so one
    // condition serves the queries on these tables.
    const QString key = u"IDstroje = 'M1' AND IDprof = 'Zakazka M' AND ProfPC = 1"_s;
    // The report's hours are booked to its worker under his profession.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE KodProfs = 'ZAM' AND "_s + key)
            .toDouble(),
        3.5);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT HodSazba FROM UdrzbyPrac WHERE OsobniCislo = 11 AND "_s + key)
            .toDouble(),
        200.0);
    EXPECT_FALSE(
        db().scalar(u"SELECT Zapsal FROM Udrzby WHERE EvidCisloStroje = 'M1' AND ProfPC = 1"_s)
            .isNull());
    // The report is written off with the worker's times and hours.
    EXPECT_TRUE(db().scalar(u"SELECT JeUdrzba FROM ZakVyk WHERE "_s + key).toBool());
    // The two flags change places: the report leaves the plan at the moment it becomes a performed
    // maintenance.
    EXPECT_FALSE(db().scalar(u"SELECT JePlan FROM ZakVyk WHERE "_s + key).toBool());
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodin FROM ZakVyk WHERE "_s + key).toDouble(), 3.5);
    EXPECT_EQ(db().scalar(u"SELECT CasKon FROM ZakVyk WHERE "_s + key).toTime(), QTime(10, 30));
    // Saved again through the job: its operation adds the hours up.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT RealHodin FROM ZakOp WHERE CisZak = ?"_s, {job}).toDouble(), 3.5);
    EXPECT_EQ(count(u"Plan"_s), 0) << "the performed row left the plan";
}

// Where the installation plans whole operations, the operation in the plan is
// written off from the operations' menu after a question, and the save
// finishes the operation.
TEST_P(JobMaintenanceTest, TheInstallationsOperationInThePlanIsWrittenOffAndFinished)
{
    // Here the report stays out of the plan and the operation takes its place. The UPDATE below
    // gives the operation the machine and number of the plan row; it needs no WHERE, since there
    // is one operation.
    const int job = plannedReport(false);
    db().exec(u"UPDATE ZakOp SET JePlan = ?, ProfPC = ?, IDstroje = ?, NazevOp = ?"_s,
              {true, 1, u"M1"_s, u"Svařování"_s});
    // The feature is on when the installation's code in Param equals the one in the registry
    // setting. Both are set to the same text; either one alone would leave the menu item hidden.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"S8"_s});
    auto &settings = context->modules->context().registry;
    // settings is a reference to the pointer in the module context, so the exchange makes the
    // modules read the test's registry. The old pointer is kept and put back after the screen has
    // closed.
    const auto before = std::exchange(settings, registry.get());
    registry->setValue(u"EntryJobOperationInstallation"_s, u"S8"_s);
    bool saved = false;
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        auto *write = r.operationsGrid()->findChild<QAction *>(u"ZapsatUdrzbu"_s);
        ASSERT_TRUE(write);
        EXPECT_TRUE(write->isVisible());
        prompt.clear();
        // This Yes is for the question asked before the entry opens. The two queued inside the
        // handler belong to the save and are added once the first has been used up.
        prompt.queueAnswer(Answer::Yes);
        whenModalShows([&](QWidget &modal) {
            auto *entry = qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(&modal);
            ASSERT_TRUE(entry) << modal.metaObject()->className();
            EXPECT_TRUE(module<core::modules::TDM>().fftUdrzbyAll[u"Zacatek"_s].isNull())
                << "an operation gives no times";
            prompt.queueAnswer(Answer::Yes);
            prompt.queueAnswer(Answer::Yes);
            saved = entry->BitBtn5Click();
        });
        write->trigger();
        // Further questions follow during the save, so the first text shown is looked at and not
        // the last.
        EXPECT_EQ(prompt.shown().first().text,
                  u"Chcete opravdu zapsat údržbu pro operaci \"Svařování\" ?"_s);
        EXPECT_FALSE(write->isVisible()) << "a finished operation offers it no more";
        r.reject();
    });
    settings = before;
    ASSERT_TRUE(saved) << prompt.texts().join(u" | "_s).toStdString();
    QSqlQuery operation =
        db().exec(u"SELECT JeKon, JePlan, JeUdrzba FROM ZakOp WHERE CisZak = ?"_s, {job});
    ASSERT_TRUE(operation.next());
    EXPECT_TRUE(operation.value(0).toBool());
    EXPECT_FALSE(operation.value(1).toBool());
    EXPECT_TRUE(operation.value(2).toBool());
    // The work report of the same operation exists but was not what was written off, so its flag
    // has to stay down.
    EXPECT_FALSE(db().scalar(u"SELECT JeUdrzba FROM ZakVyk"_s).toBool()) << "no report of it";
    EXPECT_EQ(count(u"Plan"_s), 0);
}

// Two ways in which the write-off has nothing to work on: the report is not marked as planned, or
// it is marked but its plan row has gone. The first is passed over in silence, the second is told,
// and neither may create a maintenance record.
TEST_P(JobMaintenanceTest, AReportOutOfThePlanOrWithoutItsPlanRowOpensNoEntry)
{
    struct Case
    {
        const char *what;
        bool inPlan;
        bool planRow;
        QString message;
    };
    for (const Case &c : {Case{"not in the plan", false, true, {}},
                          Case{"plan row gone", true, false, u"Plánovaná údržba nenalezena!"_s}}) {
        SCOPED_TRACE(c.what);
        // Both cases build the same machine, worker and job kind, so the rows of the first have to
        // go before the second can insert its own. The job's reports and operations are deleted
        // ahead of the job itself.
        for (const QString &table :
             {u"ZakVyk"_s, u"ZakOp"_s, u"ZakR"_s, u"ZakH"_s, u"Plan"_s, u"Stroje"_s,
              u"StupneUdrzby"_s, u"Pracovnici"_s, u"RadyZak"_s, u"UisRadyZak"_s})
            db().exec(u"DELETE FROM "_s + table);
        const int job = plannedReport(c.inPlan);
        if (!c.planRow)
            db().exec(u"DELETE FROM Plan"_s);
        prompt.clear();
        writeOff(job, {});
        // The prompt was cleared just before, so the empty text expected in the first case means
        // that nothing was shown.
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        EXPECT_FALSE(db().scalar(u"SELECT JeUdrzba FROM ZakVyk"_s).toBool());
    }
}

// Three operations of one sub-assembly of 5 pieces: two of type SVA (one
// finished) and one FRE.
class OperationRegisterTest : public JobRegisterTest
{
protected:
    // The three operations share their figures, so expected values hold for each row: 2 planned
    // hours × 5 pieces = 10, and 10 - 7.5 real hours = 2.5. With a lead of 3 days the deadline is
    // 29 January, counted back from the job's 1 February. Type and finished flag are what filters
    // can tell the rows apart by.
    int addOperations()
    {
        const int job = addJob(addSeries(u"Výroba"_s, true), u"Rám"_s);
        insertRow(u"ZakR"_s,
                  {{u"CisZak"_s, job},
                   {u"Por"_s, 1},
                   {u"CisVykres"_s, u"A"_s},
                   {u"NazevR"_s, u"Bok"_s},
                   {u"PocetKs"_s, 5.0}});
        for (const auto &[por, type, finished] :
             {std::tuple{1, u"SVA"_s, false}, std::tuple{2, u"SVA"_s, true},
              std::tuple{3, u"FRE"_s, false}})
            insertRow(u"ZakOp"_s,
                      {{u"CisZak"_s, job},
                       {u"CisVykres"_s, u"A"_s},
                       {u"Por"_s, por},
                       {u"TypOp"_s, type},
                       {u"JeKon"_s, finished},
                       {u"PlanHodin"_s, 2.0},
                       {u"RealHodin"_s, 7.5},
                       {u"RelPredstih"_s, 3}});
        return job;
    }
};

// The operations are inserted without a comparison or a deadline, so the values seen in the
// register are worked out when it opens. They also have to be stored, which the query after the
// window has closed confirms for all three rows.
TEST_P(OperationRegisterTest, OpeningFromTheMenuRefreshesThePlanComparison)
{
    const int job = addOperations();
    bool shown = false;
    openFromMenu(u"Evidenceoperac1"_s, [&](QWidget &modal) {
        auto *operations = qobject_cast<jobs::forms::TfrmEvidZakOp *>(&modal);
        ASSERT_TRUE(operations);
        shown = true;
        core::data::TableDataset &rows = operations->operations();
        EXPECT_EQ(rows.recordCount(), 3);
        rows.first();
        EXPECT_EQ(rows[u"NazevZakCalc"_s].asString(), u"Rám"_s);
        EXPECT_EQ(rows[u"NazevRCalc"_s].asString(), u"Bok"_s);
        EXPECT_EQ(rows[u"NazevRadyZakCalc"_s].asString(), u"Výroba"_s);
        EXPECT_DOUBLE_EQ(rows[u"PlanHodinSumCalc"_s].asFloat(), 10.0);
        EXPECT_DOUBLE_EQ(rows[u"PodPlan"_s].asFloat(), 2.5);
        // The operation's own deadline is not inserted: it is the job's due date less the 3 days
        // of lead.
        EXPECT_EQ(rows[u"AktTermin"_s].asDateTime(), QDateTime(QDate(2025, 1, 29), QTime(0, 0)));
        operations->reject();
    });
    EXPECT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ZakOp WHERE CisZak = ? AND PodPlan = 2.5"_s, {job})
                  .toInt(),
              3);
}

// A second opening after a job was changed by a plain statement still brings
// its operations up to date.
TEST_P(OperationRegisterTest, ReopeningAfterAJobChangedRefreshesItsOperationsAgain)
{
    const int job = addOperations();
    for (const QString &customer : {u"Novák"_s, u"Dvořák"_s}) {
        SCOPED_TRACE(customer.toStdString());
        // The statement goes past the datasets, so no change event tells the program that the job
        // is different. The second round would still show the first customer if the refresh were
        // done once per session.
        db().exec(u"UPDATE ZakH SET Zadavatel = ? WHERE CisZak = ?"_s, {customer, job});
        bool shown = false;
        openFromMenu(u"Evidenceoperac1"_s, [&](QWidget &modal) {
            auto *operations = qobject_cast<jobs::forms::TfrmEvidZakOp *>(&modal);
            ASSERT_TRUE(operations);
            shown = true;
            operations->operations().first();
            EXPECT_EQ(operations->operations()[u"Zadavatel"_s].asString(), customer);
            operations->reject();
        });
        EXPECT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
    }
}

// Of the three operations, number 2 has the type but is finished, and number 3 has another type.
// One row is left, number 1, so both conditions of the jump are seen to work.
TEST_P(OperationRegisterTest, TheOperationTypesShowTheUnfinishedOperationsOfTheirType)
{
    addOperations();
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svařování"_s}});
    bool shown = false;
    openFromMenu(u"Typyoperac1"_s, [&](QWidget &modal) {
        auto *types = qobject_cast<jobs::forms::TfrmTypyOperaci *>(&modal);
        ASSERT_TRUE(types);
        whenModalShows([&](QWidget &inner) {
            auto *operations = qobject_cast<jobs::forms::TfrmEvidZakOp *>(&inner);
            ASSERT_TRUE(operations);
            shown = true;
            EXPECT_EQ(operations->operations().recordCount(), 1);
            EXPECT_EQ(operations->operations()[u"Por"_s].asInt(), 1);
            auto *lamp = operations->findChild<QPushButton *>(u"btnFiltr"_s);
            ASSERT_TRUE(lamp);
            // The lamp tells the user that the list is narrowed. It has to be lit although the
            // filter came from the other screen and was not set by him here.
            EXPECT_TRUE(lamp->isChecked());
            operations->reject();
        });
        types->findChild<QPushButton *>(u"LMDButton1"_s)->click();
        types->reject();
    });
    EXPECT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
}

// The stored filter belongs to user 1 and to the file "ZakOp" and is marked as the one to apply on
// entry. It must take effect on opening, without a click on the filter button.
TEST_P(OperationRegisterTest, TheUsersEntryFilterOpensTheListFilteredWithItsLampLit)
{
    context->services.set<ui::filters::FilterServices>(&filterServices);
    addOperations();
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"ZakOp"_s},
               {u"Popis"_s, u"Frézy"_s},
               {u"Filter"_s, u"[TypOp] = 'FRE'"_s},
               {u"JeVstupni"_s, true}});
    bool shown = false;
    openFromMenu(u"Evidenceoperac1"_s, [&](QWidget &modal) {
        auto *operations = qobject_cast<jobs::forms::TfrmEvidZakOp *>(&modal);
        ASSERT_TRUE(operations);
        shown = true;
        EXPECT_EQ(operations->operations().recordCount(), 1);
        EXPECT_EQ(operations->operations()[u"TypOp"_s].asString(), u"FRE"_s);
        EXPECT_TRUE(operations->findChild<QPushButton *>(u"btnFiltr"_s)->isChecked());
        operations->reject();
    });
    EXPECT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
}

// "Zakázka" of the operations register shows the job register on the job of
// the current row, not on the last job its list opens with.
TEST_P(OperationRegisterTest, TheJobButtonShowsTheJobOfTheCurrentOperation)
{
    const int first = addOperations();
    // The second job goes into the series that addOperations has made, found again as the highest
    // ID. With a single series the jump needs no choice window in between.
    const int last = addJob(db().scalar(u"SELECT MAX(ID) FROM RadyZak"_s).toInt(), u"Kryt"_s);
    insertRow(
        u"ZakOp"_s,
        {{u"CisZak"_s, last}, {u"CisVykres"_s, u"B"_s}, {u"Por"_s, 1}, {u"TypOp"_s, u"SVA"_s}});
    bool shown = false;
    openFromMenu(u"Evidenceoperac1"_s, [&](QWidget &modal) {
        auto *operations = qobject_cast<jobs::forms::TfrmEvidZakOp *>(&modal);
        ASSERT_TRUE(operations);
        // Both jobs have an operation in the list. The older job is picked, because the younger
        // one is where the register would open without any jump.
        ASSERT_TRUE(operations->operations().locate(u"CisZak"_s, {first}));
        whenModalShows([&](QWidget &inner) {
            ASSERT_TRUE(qobject_cast<TfrmZakazky *>(&inner)) << inner.objectName().toStdString();
            shown = true;
            EXPECT_EQ(zak().fftZakH[u"CisZak"_s].asInt(), first);
            static_cast<QDialog &>(inner).reject();
        });
        operations->commands().jobButton()->click();
        operations->reject();
    });
    EXPECT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
}

// One window prints twice, first with the whole list and then under a filter. The unfiltered round
// has to come first, since the filter stays on once it has been applied.
TEST_P(OperationRegisterTest, TheListPrintsWithItsFilterLineOnlyWhileFiltered)
{
    addOperations();
    openFromMenu(u"Evidenceoperac1"_s, [&](QWidget &modal) {
        auto *operations = qobject_cast<jobs::forms::TfrmEvidZakOp *>(&modal);
        ASSERT_TRUE(operations);
        QToolButton *print = operations->commands().printButton();
        for (const QString &filter : {QString(), u"[TypOp] = 'FRE'"_s}) {
            SCOPED_TRACE(filter.toStdString());
            if (!filter.isEmpty())
                operations->filter()->applyText(filter);
            // Both rounds print to the same path. Removing the old file makes sure that a print
            // that did not happen is not covered by the previous one.
            QFile::remove(printFile);
            print->menu()->actions().constFirst()->trigger();
            const QString words = reportingtest::PdfText(printFile).words();
            EXPECT_TRUE(words.contains(u"Evidence operací"_s)) << words.toStdString();
            // The expectations turn on the filter: with it the filter line is there and SVA is
            // gone, without it the other way round. FRE is printed in both rounds, so an empty
            // list cannot pass.
            EXPECT_EQ(words.contains(u"Filtr :"_s), !filter.isEmpty()) << words.toStdString();
            EXPECT_EQ(words.contains(u"SVA"_s), filter.isEmpty()) << words.toStdString();
            EXPECT_TRUE(words.contains(u"FRE"_s)) << words.toStdString();
        }
        operations->reject();
    });
}

// Worker 11 met one plan by more and missed another; worker 12 has no plan:
// the fulfilment of each worker's sums and of all of them.
TEST_P(JobRegisterTest, TheWorkReportsPrintPerWorkerWithTheFulfilmentOfTheirSums)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 11}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Novák"_s}});
    const int job = addJob(addSeries(u"Výroba"_s, true), u"Rám"_s);
    int day = 0;
    // The percentages are 100 + 100 × (planned - reported) / planned. The first report gives 100 +
    // 100 × 2 / 8 = 125; worker 11 in total has 10 planned and 10 reported, so 100; all three
    // together have 10 against 13, so 70. Worker 12 has nothing planned and shows 0, which also
    // avoids a division by zero. The counter puts the reports on 6, 7 and 8 January.
    for (const auto &[worker, planned, hours] :
         {std::tuple{11, 8.0, 6.0}, std::tuple{11, 2.0, 4.0}, std::tuple{12, 0.0, 3.0}})
        insertRow(u"ZakVyk"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, u"A"_s},
                   {u"PorOp"_s, 1},
                   {u"OsobniCislo"_s, worker},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 6 + day++), QTime(0, 0))},
                   {u"PlanHodin"_s, planned},
                   {u"Hodin"_s, hours}});
    openFromMenu(u"Evidencevkaz1"_s, [&](QWidget &modal) {
        auto *reports = qobject_cast<jobs::forms::TfrmEvidZakVyk *>(&modal);
        ASSERT_TRUE(reports);
        reports->commands().printButton()->menu()->actions().constFirst()->trigger();
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Evidence výkazů"_s)) << words.toStdString();
        EXPECT_TRUE(words.contains(u"Jan Novák"_s)) << words.toStdString();
        // A report over its plan, the worker's sums met exactly, none planned,
        // and all: 10 planned against 13 reported.
        for (const QString &percent : {u" 125.00 %"_s, u" 100.00 %"_s, u" 0.00 %"_s, u" 70.00 %"_s})
            EXPECT_TRUE(words.contains(percent))
                << percent.toStdString() << ": " << words.toStdString();
        reports->reject();
    });
}

// The operations list's designer loads the user's layout and asks to keep
// the changes; the work reports' designer works on the report as it stands and
// asks nothing, so a stored layout of its key is neither loaded nor written.
TEST_P(OperationRegisterTest, EachRegistersDesignerStartsAndEndsAsItsListDoes)
{
    struct Case
    {
        QString menu;
        QString key;
        bool usesTemplate;
    };
    for (const Case &c :
         {Case{u"Evidenceoperac1"_s, jobs::RegisterPrintLayouts::operationsKey, true},
          Case{u"Evidencevkaz1"_s, jobs::RegisterPrintLayouts::workReportsKey, false}}) {
        SCOPED_TRACE(c.key.toStdString());
        // The stored layout is the built-in one with another caption, so the caption alone tells
        // whether the designer has loaded it.
        reporting::ReportLayout own = c.usesTemplate ? jobs::RegisterPrintLayouts::operations()
                                                     : jobs::RegisterPrintLayouts::workReports();
        own.caption = u"Vlastní"_s;
        const QByteArray stored = reporting::LayoutJson::write(own);
        insertRow(u"Template"_s,
                  {{u"Name"_s, c.key},
                   {u"Report"_s, c.key},
                   {u"Text"_s, u"Default"_s},
                   {u"Template"_s, stored}});
        prompt.clear();
        openFromMenu(c.menu, [&](QWidget &modal) {
            // The two registers are different classes with the same kind of command object. The
            // cast finds out which one is open, and the rest of the test can treat them alike.
            auto *commands = qobject_cast<jobs::forms::TfrmEvidZakOp *>(&modal)
                ? &qobject_cast<jobs::forms::TfrmEvidZakOp *>(&modal)->commands()
                : &qobject_cast<jobs::forms::TfrmEvidZakVyk *>(&modal)->commands();
            const QList<QAction *> items = commands->printButton()->menu()->actions();
            const auto design = std::find_if(items.begin(), items.end(), [](QAction *a) {
                return a->text() == u"Editace vlastní šablony"_s;
            });
            ASSERT_NE(design, items.end());
            (*design)->trigger();
            reporting::TfrmDesigner *designer = nullptr;
            // The designer is a window of its own and not a modal one, so no handler can catch it.
            // It is looked for among the top-level windows, and hidden ones are passed over.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<reporting::TfrmDesigner *>(w); d && d->isVisible())
                    designer = d;
            ASSERT_NE(designer, nullptr);
            EXPECT_EQ(designer->designer().layout().caption == u"Vlastní"_s, c.usesTemplate);
            // Marks the layout as changed, which is what makes the question on closing due.
            // Without it the absence of the question would prove nothing for the second register.
            designer->designer().changed();
            // An answer is queued just where the question is expected, since an unused one would
            // stay in the queue for a later prompt.
            if (c.usesTemplate)
                prompt.queueAnswer(Answer::No);
            designer->close();
            EXPECT_EQ(prompt.texts().contains(u"Chcete uložit změny v šabloně?"_s), c.usesTemplate)
                << prompt.texts().join(u'|').toStdString();
            modal.close();
        });
        // The stored bytes are the same in both cases, for different reasons: the answer No
        // discards the change in one, and the other never writes to the template.
        EXPECT_EQ(
            db().scalar(u"SELECT Template FROM Template WHERE Name = ?"_s, {c.key}).toByteArray(),
            stored);
    }
}

// The week plan is exported from the list's popup. Choosing the file and opening it are
// replaceable functions of the register, so the test can run without a file dialog and without
// starting another program.
TEST_P(JobRegisterTest, TheWeekPlanOfTheListIsWrittenAndOpened)
{
    const int series = addSeries(u"Výroba"_s, true);
    addJob(series, u"První"_s);
    addJob(series, u"Druhá"_s);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"WeekPlan.xlsx"_s);
    QString opened;
    openJobs([&](TfrmZakazky &r) {
        // Replaced on this one window, after it has opened and before the export starts. The
        // lambdas refer to locals that outlive the register.
        r.chooseWeekPlanFile = [&path] { return path; };
        r.openWeekPlan = [&opened](const QString &file) { opened = file; };
        r.listGrid()->findChild<QAction *>(u"ExportWeekPlanxls1"_s)->trigger();
    });
    EXPECT_EQ(opened, path) << prompt.texts().join(u'|').toStdString();
    const auto sheet = core::services::XlsxSheet::readFirst(path);
    EXPECT_EQ(sheet.lastRow(), 3);
    // The job is due on Saturday, 1 February 2025, in the week from 27 January to 2 February, the
    // fifth of the year. The cell holds text with a leading zero, not the number 5.
    EXPECT_EQ(sheet.cell(1, 6), u"05"_s) << "1 February 2025 is in week 5";
}

// There are two machines, and the second is located before the picker is accepted, so a picker
// that handed back its first row would be noticed.
TEST_P(JobRegisterTest, TheMachineButtonWritesTheMachineChosenInThePicker)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Rám"_s);
    for (const QString &machine : {u"M1"_s, u"M2"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, machine}, {u"Nazev"_s, QString(u"Lis "_s + machine)}});
    openJobs([&](TfrmZakazky &r) {
        bool picked = false;
        whenModalShows([&](QWidget &modal) {
            auto *picker = qobject_cast<QDialog *>(&modal);
            ASSERT_TRUE(picker);
            picked = true;
            // The same picker class name is expected whatever the button is called; the cast alone
            // would accept any dialog.
            EXPECT_EQ(picker->objectName(), u"TfrmVyberNastroj"_s);
            ASSERT_TRUE(
                module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {u"M2"_s}));
            picker->accept();
        });
        r.findChild<QPushButton *>(u"RxDBComboEdit3"_s)->click();
        EXPECT_TRUE(picked);
    });
    // Nothing is posted by the test itself, so the chosen machine has to reach the job's row
    // through the picker's handling and the closing of the register.
    EXPECT_EQ(db().scalar(u"SELECT EvidCislo FROM ZakH WHERE CisZak = ?"_s, {job}).toString(),
              u"M2"_s)
        << prompt.texts().join(u'|').toStdString();
}

// The analysis buttons and the cells' "…" take the row chosen in their code
// lists: a sub-assembly's row is saved, the header and the operation wait in
// edit for the user's save.
TEST_P(JobRegisterTest, ThePickersTakeTheRowChosenInTheirCodeLists)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Rám"_s);
    insertRow(u"ZakR"_s, {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"R/1"_s}});
    insertRow(
        u"ZakOp"_s,
        {{u"CisZak"_s, job}, {u"CisVykres"_s, u"R/1"_s}, {u"Por"_s, 1}, {u"TypOp"_s, u"SVA"_s}});
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svařování"_s}});
    insertRow(u"TypyOperaci"_s,
              {{u"Typ"_s, u"OBR"_s},
               {u"Nazev"_s, u"Obrábění"_s},
               {u"IDprof"_s, u"Zakazka M"_s},
               {u"JeSpotrMat"_s, true}});
    // The type SVA has one worker and OBR has two. The worker cell behaves differently for the
    // two, and the test meets both because the operation changes its type from SVA to OBR on the
    // way.
    for (const auto &[type, worker] :
         {std::pair{u"SVA"_s, 11}, std::pair{u"OBR"_s, 11}, std::pair{u"OBR"_s, 12}})
        insertRow(u"ZakOpPrac"_s, {{u"TypOp"_s, type}, {u"OsobniCislo"_s, worker}});
    for (const QString &type : {u"A1"_s, u"A2"_s})
        insertRow(u"RozbTypZak1"_s, {{u"Typ"_s, type}, {u"Nazev"_s, type}});
    insertRow(u"RozbTypPodZak"_s, {{u"Typ"_s, u"P1"_s}, {u"Nazev"_s, u"Podsestava"_s}});
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Kovo"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 7}, {u"EvidCislo"_s, u"M1"_s}});
    const int partner = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s).toInt();

    // Each picker's screen, the row chosen there, the control that opens it.
    struct Case
    {
        const char *name;
        QString screen;
        std::function<core::data::Dataset &()> list;
        QString key;
        QVariant chosen;
        std::function<void(TfrmZakazky &)> press;
        // The record left in edit for the user's save; none for a saved row.
        std::function<core::data::TableDataset *()> waiting = {};
    };
    // Makes the action that presses the button in a grid's cell. The grid is given as a pointer to
    // a member function and is fetched when the action runs, since the register does not exist yet
    // when the cases are put together.
    const auto cell = [](ui::forms::DatasetGrid *(TfrmZakazky::*grid)() const, QString field) {
        return [grid, field](TfrmZakazky &r) {
            ui::forms::DatasetGrid *g = (r.*grid)();
            Q_EMIT g->editButtonClicked(g->logicalIndexOf(g->columns().indexOfField(field)));
        };
    };
    // The order matters in one place: the operation type comes last and leaves the operation as
    // OBR, which the check with two workers after the loop relies on. Cases without a waiting
    // record stand for rows that the picker saves by itself.
    const std::vector<Case> cases{
        {"report", u"TfrmHlaseni"_s,
         [&]() -> core::data::Dataset & { return module<core::modules::TDMdiag>().fftHlaseniAll; },
         u"PorHlas"_s, 7,
         [](TfrmZakazky &r) { r.findChild<QPushButton *>(u"RxDBComboEdit1"_s)->click(); },
         [&] { return &zak().fftZakH; }},
        {"analysis type 1", u"TfrmRozbTypZak"_s,
         [&]() -> core::data::Dataset & { return zak().fftRozbTypZak1; }, u"Typ"_s, u"A2"_s,
         [](TfrmZakazky &r) { r.findChild<QPushButton *>(u"RxDBComboEdit17"_s)->click(); },
         [&] { return &zak().fftZakH; }},
        {"partner", u"TfrmPartneri"_s,
         [&]() -> core::data::Dataset & { return module<core::modules::TDM2>().fftPartneri; },
         u"Kod"_s, partner, cell(&TfrmZakazky::rowsGrid, u"Partner"_s)},
        {"sub-assembly analysis type", u"TfrmRozbTypPodZak"_s,
         [&]() -> core::data::Dataset & { return zak().nxRozbTypPodZak; }, u"Typ"_s, u"P1"_s,
         cell(&TfrmZakazky::rowsGrid, u"RozbTyp"_s)},
        {"operation type", u"TfrmTypyOperaci"_s,
         [&]() -> core::data::Dataset & { return zak().fftTypyOperaci; }, u"Typ"_s, u"OBR"_s,
         cell(&TfrmZakazky::operationsGrid, u"TypOp"_s), [&] { return &zak().fftZakOp; }},
    };
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        // One worker of the operation's type goes into a new report at once.
        zak().fftZakVyk.append();
        Q_EMIT r.reportsGrid()->editButtonClicked(r.reportsGrid()->logicalIndexOf(
            r.reportsGrid()->columns().indexOfField(u"OsobniCislo"_s)));
        // No modal handler is armed at this point, so the worker has to be filled in without a
        // window opening.
        EXPECT_EQ(zak().fftZakVyk[u"OsobniCislo"_s].asInt(), 11);
        // The new report is dropped again; it served to try the cell and would otherwise be left
        // in edit during the pickers below.
        zak().fftZakVyk.cancel();

        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            bool shown = false;
            whenModalShows([&](QWidget &modal) {
                auto *dialog = qobject_cast<QDialog *>(&modal);
                ASSERT_TRUE(dialog);
                EXPECT_EQ(dialog->objectName().section(u"::"_s, -1), c.screen);
                shown = true;
                ASSERT_TRUE(c.list().locate(c.key, {c.chosen}));
                dialog->accept();
            });
            c.press(r);
            EXPECT_TRUE(shown);
            if (c.waiting) {
                core::data::TableDataset *record = c.waiting();
                EXPECT_TRUE(record->isEditing()) << "waits for the user's save";
                // The record is posted here in the user's place, so that the next picker starts
                // from a record that is not in edit and the values can be read from the database
                // at the end.
                if (record->isEditing())
                    record->post();
            }
        }

        // Two workers of the type: the list opens on them.
        zak().fftZakVyk.append();
        bool listed = false;
        whenModalShows([&](QWidget &modal) {
            auto *types = qobject_cast<QDialog *>(&modal);
            ASSERT_TRUE(types);
            listed = true;
            EXPECT_EQ(zak().fftTypyOperaci[u"Typ"_s].asString(), u"OBR"_s);
            // Worker 11 would be the choice if the first row were taken, so the other one is
            // located to tell a real choice from a default.
            ASSERT_TRUE(zak().fftZakOpPrac.locate(u"OsobniCislo"_s, {12}));
            types->accept();
        });
        Q_EMIT r.reportsGrid()->editButtonClicked(r.reportsGrid()->logicalIndexOf(
            r.reportsGrid()->columns().indexOfField(u"OsobniCislo"_s)));
        EXPECT_TRUE(listed);
        EXPECT_EQ(zak().fftZakVyk[u"OsobniCislo"_s].asInt(), 12);
        zak().fftZakVyk.cancel();
    });
    EXPECT_EQ(db().scalar(u"SELECT Partner FROM ZakR WHERE CisZak = ?"_s, {job}).toInt(), partner);
    EXPECT_EQ(db().scalar(u"SELECT RozbTyp FROM ZakR WHERE CisZak = ?"_s, {job}).toString(),
              u"P1"_s);
    // The job's machine came with report 7, and the operation's name and job kind came with the
    // type OBR; none of them was picked on its own. The values are compared as text, so one loop
    // can serve numbers and strings.
    for (const auto &[table, field, value] :
         {std::tuple{u"ZakH"_s, u"RozbTyp1"_s, QVariant(u"A2"_s)},
          std::tuple{u"ZakH"_s, u"PorHlas"_s, QVariant(7)},
          std::tuple{u"ZakH"_s, u"EvidCislo"_s, QVariant(u"M1"_s)},
          std::tuple{u"ZakOp"_s, u"NazevOp"_s, QVariant(u"Obrábění"_s)},
          std::tuple{u"ZakOp"_s, u"IDprof"_s, QVariant(u"Zakazka M"_s)}}) {
        SCOPED_TRACE(QString(table + u'.' + field).toStdString());
        EXPECT_EQ(db().scalar(u"SELECT %1 FROM %2 WHERE CisZak = ?"_s.arg(field, table), {job})
                      .toString(),
                  value.toString());
    }
    // The flag for material consumption is set on the type OBR and has to be carried over to the
    // operation as well.
    EXPECT_TRUE(db().scalar(u"SELECT JeSpotrMat FROM ZakOp WHERE CisZak = ?"_s, {job}).toBool());
    EXPECT_EQ(db().scalar(u"SELECT TypOp FROM ZakOp WHERE CisZak = ?"_s, {job}).toString(),
              u"OBR"_s)
        << prompt.texts().join(u'|').toStdString();
}

// The norm's sub-assembly has the drawing N and the job's row F-1/1, and the job has no operation
// yet. The operation found at the end therefore comes from the norm, although the drawings differ.
TEST_P(JobRegisterTest, TheDrawingCellCopiesTheNormSubAssemblyChosenInCopyMode)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Rám"_s);
    insertRow(u"ZakR"_s, {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"F-1/1"_s}});
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svařování"_s}});
    insertRow(u"TypyZak"_s, {{u"TypZak"_s, u"RAM"_s}, {u"NazevTypZak"_s, u"Rám"_s}});
    insertRow(u"TypyZakR"_s, {{u"TypZak"_s, u"RAM"_s}, {u"Por"_s, 1}, {u"CisVykres"_s, u"N"_s}});
    insertRow(u"TypyZakOp"_s,
              {{u"TypZak"_s, u"RAM"_s},
               {u"CisVykres"_s, u"N"_s},
               {u"Por"_s, 1},
               {u"TypOp"_s, u"SVA"_s},
               {u"PlanHodin"_s, 2.0}});
    openJobs([&](TfrmZakazky &r) {
        bool offered = false;
        whenModalShows([&](QWidget &modal) {
            auto *norms = qobject_cast<jobs::forms::TfrmTypyZak *>(&modal);
            ASSERT_TRUE(norms);
            // In this mode the norms window copies through its popup and offers no row to hand
            // back, so the OK button must not be shown. isVisibleTo keeps the check independent of
            // the state of the window itself.
            EXPECT_FALSE(norms->okButton()->isVisibleTo(norms));
            auto *only = norms->findChild<QAction *>(u"Vloitpouzeoperaceamateril1"_s);
            ASSERT_TRUE(only);
            offered = true;
            // The answer is for the question that the copy asks, and it is queued before the
            // action that asks it.
            prompt.queueAnswer(Answer::Yes);
            only->trigger();
        });
        const int drawing = r.rowsGrid()->columns().indexOfField(u"CisVykres"_s);
        Q_EMIT r.rowsGrid()->editButtonClicked(r.rowsGrid()->logicalIndexOf(drawing));
        EXPECT_TRUE(offered);
    });
    EXPECT_EQ(db().scalar(u"SELECT TypOp FROM ZakOp WHERE CisZak = ?"_s, {job}).toString(),
              u"SVA"_s)
        << prompt.texts().join(u'|').toStdString();
}

// Where the installation plans whole operations, "Zaplánovat operaci" of the
// operations' menu puts the operation into its machine's plan after the last
// row of its kind, on its deadline.
TEST_P(JobMaintenanceTest, TheInstallationPlansAnOperationAfterTheLastRowOfItsKind)
{
    const int job = plannedReport(false);
    // This second job kind has seven rows in M1's plan, while the row made by plannedReport
    // belongs to another kind. The new row has to be number 8, so the numbers are counted within
    // the machine's kind and not over the whole plan.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"NS-intOpr"_s}, {u"TypUdr"_s, u"Zakazka"_s}, {u"Interval"_s, 0}});
    for (int number = 1; number <= 7; ++number)
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"NS-intOpr"_s},
                   {u"PC"_s, number},
                   {u"JeVynech"_s, false}});
    // Takes away the job kind that plannedReport has given the operation. The new plan row is then
    // expected under "NS-intOpr", which the operation does not name.
    db().exec(u"UPDATE ZakOp SET IDprof = NULL, NazevOp = ?"_s, {u"Svařování"_s});
    db().exec(u"UPDATE ZakR SET AktTermin = ?"_s, {QDateTime(QDate(2025, 3, 14), QTime(0, 0))});
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"S8"_s});
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    registry->setValue(u"EntryJobOperationInstallation"_s, u"S8"_s);
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        auto *plan = r.operationsGrid()->findChild<QAction *>(u"OpDoPlanu"_s);
        ASSERT_TRUE(plan);
        EXPECT_TRUE(plan->isVisible());
        // The two menu items exclude each other: an operation is first offered for planning and,
        // once planned, for writing off. Both are checked before and after the action.
        EXPECT_FALSE(r.operationsGrid()->findChild<QAction *>(u"ZapsatUdrzbu"_s)->isVisible());
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        plan->trigger();
        EXPECT_EQ(prompt.lastText(), u"Operace \"Svařování\" úspěšně zařazena do plánu!"_s)
            << prompt.texts().join(u'|').toStdString();
        EXPECT_FALSE(plan->isVisible()) << "a planned operation is written off instead";
        EXPECT_TRUE(r.operationsGrid()->findChild<QAction *>(u"ZapsatUdrzbu"_s)->isVisible());
        r.reject();
    });
    settings = before;
    QSqlQuery row =
        db().exec(u"SELECT Datum, Message, KodModul FROM Plan WHERE DruhUdrzby = ? AND PC = ?"_s,
                  {u"NS-intOpr"_s, 8});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toDateTime(), QDateTime(QDate(2025, 3, 14), QTime(0, 0)));
    // The message joins the operation type and the drawing, "SVA" and "A", with an underscore. The
    // job number is kept beside it as text in KodModul.
    EXPECT_EQ(row.value(1).toString(), u"SVA_A"_s);
    EXPECT_EQ(row.value(2).toString(), QString::number(job));
    // The number of the plan row is written back to the operation, which is how a later write-off
    // finds the row again.
    EXPECT_EQ(db().scalar(u"SELECT ProfPC FROM ZakOp WHERE CisZak = ?"_s, {job}).toInt(), 8);
}

// "Do plánu" ticked on a job without a machine is refused and stays off.
TEST_P(JobRegisterTest, DoPlanuWithoutAMachineIsRefused)
{
    const int job = addJob(addSeries(u"Výroba"_s, true), u"Rám"_s);
    openJobs([&](TfrmZakazky &r) {
        auto *box = r.findChild<QWidget *>(u"DBCheckBox2"_s);
        ASSERT_TRUE(box);
        // The named control is a wrapper around the check box, and the click has to land on the
        // inner widget. It must be enabled, since a click on a disabled one would be ignored and
        // no message would come.
        QWidget *editor = box->findChild<QCheckBox *>();
        ASSERT_TRUE(editor);
        ASSERT_TRUE(editor->isEnabled());
        // A real mouse click is sent, because the refusal hangs on the user's change of the box
        // and not on a value written to the dataset.
        QTest::mouseClick(editor, Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Vyplňte číslo stroje!"_s);
        r.reject();
    });
    EXPECT_FALSE(db().scalar(u"SELECT JeDoPlanu FROM ZakH WHERE CisZak = ?"_s, {job}).toBool());
}

// "Opis pracovních výkazů": the register on the last job with the quick entry
// beside it; the same paper line twice is refused, with other hours written.
TEST_P(JobMaintenanceTest, QuickEntryWritesAWorkReportOnceAndAnotherWithOtherHours)
{
    const int job = plannedReport(false);
    // plannedReport brings more than is needed here. The job is taken out of the plan and the
    // ready-made report deleted, so that the reports counted at the end are those typed in this
    // test.
    db().exec(u"UPDATE ZakH SET JeDoPlanu = ? WHERE CisZak = ?"_s, {false, job});
    db().exec(u"DELETE FROM ZakVyk"_s);
    db().exec(u"UPDATE ZakOp SET NazevOp = ?"_s, {u"Svařování"_s});
    bool shown = false;
    openFromMenu(u"Opispracovnchvkaz1"_s, [&](QWidget &modal) {
        auto *r = qobject_cast<TfrmZakazky *>(&modal);
        ASSERT_TRUE(r);
        // Lets pending events run before the window beside the register is asked for.
        QCoreApplication::processEvents();
        auto *entry = qobject_cast<jobs::forms::TfrmZakVyberPP *>(r->beside());
        ASSERT_TRUE(entry);
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(entry->windowTitle(), u"Vyhledat"_s);
        shown = true;
        // Key clicks alone do not end the editing of a field. editingFinished is emitted by hand,
        // and it is this signal that makes the entry look up what was typed. The field is cleared
        // first, since the hours are typed more than once.
        const auto type = [](QLineEdit *field, const QString &text) {
            field->setFocus();
            field->clear();
            QTest::keyClicks(field, text);
            Q_EMIT field->editingFinished();
        };
        // The fields are filled from the job downwards, because each one is looked up within those
        // above it: row 1 of the job gives drawing A, and operation 1 of that drawing gives its
        // name.
        type(entry->jobInput(), QString::number(job));
        type(entry->subAssemblyInput(), u"1"_s);
        EXPECT_EQ(entry->drawingInput()->text(), u"A"_s);
        type(entry->operationInput(), u"1"_s);
        EXPECT_EQ(entry->operationName()->text(), u"Svařování"_s);
        entry->dateInput()->setDate(QDate(2025, 1, 7));
        type(entry->workerInput(), u"11"_s);
        EXPECT_EQ(entry->workerName()->text(), u"Novák Jan"_s);
        type(entry->hoursInput(), u"2"_s);
        prompt.clear();
        QTest::mouseClick(entry->writeButton(), Qt::LeftButton);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        // Nothing was changed since the first write, so the same line is offered again and
        // refused. Changing the hours from 2 to 3 is enough for it to count as another report.
        QTest::mouseClick(entry->writeButton(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Zápis již existuje!"_s);
        type(entry->hoursInput(), u"3"_s);
        QTest::mouseClick(entry->writeButton(), Qt::LeftButton);
        EXPECT_EQ(zak().fftZakVyk.recordCount(), 2) << "the job screen shows what was typed";
        // A job that is not there keeps the focus in its field.
        prompt.clear();
        type(entry->jobInput(), u"999"_s);
        EXPECT_EQ(prompt.lastText(), u"Int.č.zakázky nenalezeno!"_s);
        r->reject();
    });
    EXPECT_TRUE(shown);
    // Sorted by hours, so that the report of 2 hours is read before the one of 3 on either
    // backend. The last next() must fail, which shows that the refused line was not written.
    QSqlQuery reports = db().exec(
        u"SELECT Hodin, OsobniCislo, PorOp FROM ZakVyk WHERE CisZak = ? ORDER BY Hodin"_s, {job});
    ASSERT_TRUE(reports.next());
    EXPECT_DOUBLE_EQ(reports.value(0).toDouble(), 2.0);
    EXPECT_EQ(reports.value(1).toInt(), 11);
    EXPECT_EQ(reports.value(2).toInt(), 1);
    ASSERT_TRUE(reports.next());
    EXPECT_DOUBLE_EQ(reports.value(0).toDouble(), 3.0);
    EXPECT_FALSE(reports.next());
}

// "Evidence materiálu podsestav": "Součet za KodMat" on a list filtered to one
// job totals that job's material only.
TEST_P(JobRegisterTest, MaterialTotalsFollowTheListsFilter)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int first = addJob(series, u"První"_s);
    const int second = addJob(series, u"Druhá"_s);
    // The first job has PLECH on two drawings, 2 + 1.5 = 3.5, and TRUBKA once. The second job's 10
    // would raise the PLECH total to 13.5 if the filter were left out of account.
    for (const auto &[job, drawing, code, quantity] :
         {std::tuple{first, u"A"_s, u"PLECH"_s, 2.0}, std::tuple{first, u"B"_s, u"PLECH"_s, 1.5},
          std::tuple{first, u"B"_s, u"TRUBKA"_s, 4.0},
          std::tuple{second, u"A"_s, u"PLECH"_s, 10.0}})
        insertRow(u"ZakMat"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, drawing},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, quantity}});
    bool shown = false;
    openFromMenu(u"Evidencematerilupodsestav1"_s, [&](QWidget &modal) {
        auto *r = qobject_cast<jobs::forms::TfrmEvidZakMat *>(&modal);
        ASSERT_TRUE(r);
        shown = true;
        EXPECT_EQ(r->material().recordCount(), 4);
        r->filter()->applyText(u"[CisZak] = %1"_s.arg(first));
        QTest::mouseClick(r->totalsButton(), Qt::LeftButton);
        EXPECT_EQ(r->totalsButton()->text(), u"Zpět na celkový přehled"_s);
        QAbstractItemModel *totals = r->totalsGrid()->model();
        ASSERT_EQ(totals->rowCount(), 2);
        EXPECT_EQ(totals->index(0, 0).data().toString(), u"PLECH"_s);
        // The user role gives the bare number. The displayed text would depend on the format and
        // on the decimal sign of the locale.
        EXPECT_DOUBLE_EQ(totals->index(0, 2).data(Qt::UserRole).toDouble(), 3.5);
        EXPECT_EQ(totals->index(1, 0).data().toString(), u"TRUBKA"_s);
        // The locate edit finds a code among the totals.
        EXPECT_EQ(r->locateTitle()->text(), u"Kód materiálu"_s);
        // Typed in small letters and incomplete; the edit finds TRUBKA in the second row all the
        // same. While the totals are shown it searches in them and not in the list underneath.
        QTest::keyClicks(r->locateEdit(), u"tru"_s);
        EXPECT_EQ(r->totalsGrid()->currentIndex().row(), 1);
        QTest::mouseClick(r->totalsButton(), Qt::LeftButton);
        EXPECT_EQ(r->totalsButton()->text(), u"Součet za KodMat"_s);
        EXPECT_FALSE(r->totalsGrid()->isVisible());
        EXPECT_EQ(r->locateTitle()->text(), u"Č.zak"_s) << "the list's column again";
        EXPECT_EQ(r->locateEdit()->DataField(), u"CisZak"_s);
        // The typed text has to go with the totals, since the edit now searches job numbers again
        // and "tru" would mean nothing there.
        EXPECT_TRUE(r->locateEdit()->text().isEmpty());
        r->reject();
    });
    EXPECT_TRUE(shown);
}

// "Evidence podsestav (řádků zakázek)": every row of every job with its job's
// name beside it, on the last row, with the day names of its deadlines.
TEST_P(JobRegisterTest, SubAssemblyRegisterShowsEachRowWithItsJob)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"Rám"_s);
    insertRow(u"ZakR"_s,
              {{u"CisZak"_s, job},
               {u"Por"_s, 1},
               {u"CisVykres"_s, u"A"_s},
               {u"AktTermin"_s, QDateTime(QDate(2025, 3, 14), QTime(0, 0))}});
    insertRow(u"ZakR"_s, {{u"CisZak"_s, job}, {u"Por"_s, 2}, {u"CisVykres"_s, u"B"_s}});
    db().exec(u"UPDATE ZakH SET Zadavatel = ? WHERE CisZak = ?"_s, {u"Dílna"_s, job});
    bool shown = false;
    openFromMenu(u"Evidencepodsestavdkzakzek1"_s, [&](QWidget &modal) {
        auto *r = qobject_cast<jobs::forms::TfrmEvidZakR *>(&modal);
        ASSERT_TRUE(r);
        shown = true;
        core::data::TableDataset &rows = r->rows();
        EXPECT_EQ(rows.recordCount(), 2);
        // The second row was inserted without a deadline, so its day name has to be empty and not
        // the name of some default date.
        EXPECT_EQ(rows[u"Por"_s].asInt(), 2) << "on the last row";
        EXPECT_EQ(rows[u"NazevZakLookUp"_s].asString(), u"Rám"_s);
        EXPECT_TRUE(rows[u"calcDenAkt"_s].asString().isEmpty());
        rows.first();
        // The short day name is taken from the default locale, as the register does, so the test
        // does not depend on the language of the machine it runs on.
        EXPECT_EQ(rows[u"calcDenAkt"_s].asString(),
                  QLocale().toString(QDate(2025, 3, 14), u"ddd"_s));
        auto *fill = r->findChild<QAction *>(u"NaplnitZadavatele1"_s);
        ASSERT_TRUE(fill);
        // Copies the customer from the job to its rows. The rows were inserted without one, so the
        // value seen afterwards can have come only from the job's header.
        fill->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
        EXPECT_EQ(rows[u"Zadavatel"_s].asString(), u"Dílna"_s);
        // "Zakázka" on the first row: the register on its job and sub-assembly.
        rows.first();
        // The list is back on its first row, so the drawing A expected below differs from the B on
        // which the list had opened. The jump has to carry the sub-assembly along and not just the
        // job.
        bool jumped = false;
        whenModalShows([&](QWidget &jobs) {
            ASSERT_TRUE(qobject_cast<TfrmZakazky *>(&jobs));
            jumped = true;
            EXPECT_EQ(zak().fftZakH[u"CisZak"_s].asInt(), job);
            EXPECT_EQ(zak().fftZakR[u"CisVykres"_s].asString(), u"A"_s);
            static_cast<QDialog &>(jobs).reject();
        });
        r->commands().jobButton()->click();
        EXPECT_TRUE(jumped);
        r->reject();
    });
    EXPECT_TRUE(shown);
}

// A job whose sub-assembly has one open material row (LOZ, in stock) and one
// issued; stock-taking running; the installation plans operations.
class MaterialIssueTest : public JobRegisterTest
{
protected:
    // The services are built by the base fixture, and this override adds the read-only switch of
    // the stock. The lambda reads data when it is called and not when it is made, so data need not
    // exist yet at this point.
    app::ProgramServices programServices() override
    {
        app::ProgramServices services = JobRegisterTest::programServices();
        services.stock.readOnly = [this] { return &data->readOnly; };
        return services;
    }
    // Leaves the stock-taking switched on, so a test that wants a slip has to turn it off first.
    // There are 30 pieces of LOZ in stock and 2 are asked for, which is enough even though stock
    // below zero is not allowed. The registry value is stored here, but it has no effect until a
    // test hands its registry to the modules.
    int seed()
    {
        using core::services::Money;
        const int job = addJob(addSeries(u"Výroba"_s, true), u"Rám"_s);
        insertRow(u"ZakR"_s, {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}});
        for (const auto &[code, issued] : {std::pair{u"LOZ"_s, false}, std::pair{u"PLECH"_s, true}})
            insertRow(u"ZakMat"_s,
                      {{u"CisZak"_s, job},
                       {u"CisVykres"_s, u"A"_s},
                       {u"KodMat"_s, code},
                       {u"Mnozstvi"_s, 2.0},
                       {u"JeVydejka"_s, issued}});
        db().exec(
            u"UPDATE Param SET AdrKod = ?, CisSkladDokl = ?, PovolMinusStav = ?, JeInventura = ?"_s,
            {u"S8"_s, 500, false, true});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"LOZ"_s},
                   {u"NazevMat"_s, u"Ložisko"_s},
                   {u"Mnozstvi"_s, 30.0},
                   {u"Cena"_s, Money::fromWhole(12).toSqlValue()}});
        // The quantity and price stand both in the catalogue and in the stock of warehouse 01, and
        // both are given the same values so that the two agree from the start.
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, u"LOZ"_s},
                   {u"CisSklad"_s, u"01"_s},
                   {u"Mnozstvi"_s, 30.0},
                   {u"Cena"_s, Money::fromWhole(12).toSqlValue()}});
        insertRow(u"DruhyPoh"_s,
                  {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}, {u"NazevDrP"_s, u"Spotřeba"_s}});
        db().exec(u"UPDATE UisParam SET TiskSklDokl = ?"_s, {false});
        registry->setValue(u"EntryJobOperationInstallation"_s, u"S8"_s);
        return job;
    }
    // Counts the rows marked as issued. PLECH is marked from the start, so the count begins at 1
    // and reaches 2 when the slip for LOZ has been fixed.
    int issued(int job)
    {
        return db()
            .scalar(u"SELECT COUNT(*) FROM ZakMat WHERE CisZak = ? AND JeVydejka = ?"_s,
                    {job, true})
            .toInt();
    }
};

// Where the installation plans operations, "Výdejka" of the material grid
// puts the sub-assembly's open material on a stock issue slip; only a fixed
// slip marks the rows issued.
TEST_P(MaterialIssueTest, TheMaterialIssueSlipMarksTheRowsOnlyWhenFixed)
{
    const int job = seed();
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        auto *issue = r.materialGrid()->findChild<QAction *>(u"Vydejka"_s);
        ASSERT_TRUE(issue);
        EXPECT_TRUE(issue->isEnabled());
        prompt.clear();
        // The action is enabled although stock-taking runs; the refusal comes when it is
        // triggered, and no slip line may have been written by then.
        issue->trigger();
        EXPECT_EQ(prompt.lastText(), u"Probíhá inventura. Nelze!"_s);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokR"_s).toInt(), 0);

        db().exec(u"UPDATE Param SET JeInventura = ?"_s, {false});
        // The unfixed round has to come first: it leaves the material open, and the second round
        // can offer the same row again. After the fixed round nothing would be left for another
        // slip.
        for (const bool fix : {false, true}) {
            SCOPED_TRACE(fix ? "fixed" : "closed unfixed");
            bool shown = false;
            whenModalShows([&](QWidget &modal) {
                auto *slip = dynamic_cast<stock::DocumentWindow *>(&modal);
                ASSERT_TRUE(slip) << modal.metaObject()->className();
                shown = true;
                EXPECT_EQ(slip->lines()->dataset().recordCount(), 1) << "the open row only";
                EXPECT_EQ(slip->lines()->dataset()[u"KodPol"_s].asString(), u"LOZ"_s);
                if (fix) {
                    prompt.queueAnswer(Answer::Yes);
                    slip->fixButton()->click();
                } else {
                    slip->reject();
                }
            });
            issue->trigger();
            EXPECT_TRUE(shown);
            // Closing the slip without fixing it must leave the count at 1. Fixing it marks the
            // open row too, which makes 2.
            EXPECT_EQ(issued(job), fix ? 2 : 1) << prompt.texts().join(u'|').toStdString();
        }
        EXPECT_FALSE(issue->isEnabled()) << "nothing is left to issue";
        r.reject();
    });
    settings = before;
    // The stock has gone from 30 to 28, so the 2 pieces were taken once. The slip that was closed
    // unfixed took nothing.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(), 28.0);
}

// "Vystavení objednávky" of a sub-assembly: one order of one text row at the
// sub-assembly's price, its number on the sub-assembly; a second is refused.
TEST_P(JobRegisterTest, ASubAssemblyIsOrderedOnceFromItsPartner)
{
    using core::services::Money;
    const int job = addJob(addSeries(u"Výroba"_s, true), u"Rám"_s);
    // The cost centre 100 is stored on the job, because the order's Zkratka is expected to take it
    // over.
    db().exec(u"UPDATE ZakH SET NaklStred = ?, Zadavatel = ? WHERE CisZak = ?"_s,
              {u"100"_s, u"Dílna"_s, job});
    insertRow(u"Partneri"_s,
              {{u"Kod"_s, 7},
               {u"Nazev"_s, u"Kooperace s.r.o."_s},
               {u"Mesto"_s, u"Brno"_s},
               {u"JeNeaktivni"_s, false}});
    insertRow(u"ZakR"_s,
              {{u"CisZak"_s, job},
               {u"Por"_s, 1},
               {u"CisVykres"_s, u"A"_s},
               {u"Partner"_s, 7},
               {u"SumKc"_s, Money::fromWhole(1500).toSqlValue()}});
    // An order needs a series of its own, and the order's IDradyObj has to point to this one.
    const int series = addOrderSeries(u"Nákup"_s);
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        auto *order = r.rowsGrid()->findChild<QAction *>(u"Vytvoenobjednvky1"_s);
        ASSERT_TRUE(order);
        order->trigger();
        // Stops the handler if no order was made, since the refusal checked next rests on the
        // first order being there.
        ASSERT_EQ(count(u"ObjH"_s), 1) << prompt.texts().join(u'|').toStdString();
        prompt.clear();
        order->trigger();
        EXPECT_EQ(prompt.lastText(), u"Objednávka je již vystavena!\n\rNelze pokračovat!"_s);
        r.reject();
    });
    ASSERT_EQ(count(u"ObjH"_s), 1);
    QSqlQuery head = db().exec(u"SELECT CisObj, Partner, Mesto, Zkratka, IDradyObj FROM ObjH"_s);
    ASSERT_TRUE(head.next());
    EXPECT_EQ(head.value(1).toInt(), 7);
    EXPECT_EQ(head.value(2).toString(), u"Brno"_s);
    EXPECT_EQ(head.value(3).toString(), u"100"_s);
    EXPECT_EQ(head.value(4).toInt(), series);
    // The order number is written back to the sub-assembly. That is the link between the two, and
    // a filled number is also the sign that an order has been issued.
    EXPECT_EQ(db().scalar(u"SELECT CisObj FROM ZakR WHERE CisZak = ?"_s, {job}).toLongLong(),
              head.value(0).toLongLong());
    QSqlQuery line = db().exec(u"SELECT KodMat, Mnozstvi, NabCenaKc, Por FROM ObjR"_s);
    ASSERT_TRUE(line.next());
    // A line without a catalogue material gets a code made of "TXT" and its own row number, so the
    // line numbered 1 has the code TXT1.
    EXPECT_EQ(line.value(0).toString(), u"TXT"_s + line.value(3).toString());
    EXPECT_DOUBLE_EQ(line.value(1).toDouble(), 1.0);
    // One piece at the sub-assembly's sum of 1500. Both sides are compared as Money, which avoids
    // the different forms in which the backends return the column.
    EXPECT_EQ(Money::fromSqlValue(line.value(2)), Money::fromWhole(1500));
    EXPECT_FALSE(line.next());
}

// "Evidence výkresů": a typed drawing lays its jobs side by side; one without
// operations is told and leaves the previous result.
TEST_P(JobRegisterTest, TheDrawingRegisterLaysTheDrawingsJobsSideBySide)
{
    const int series = addSeries(u"Výroba"_s, true);
    // Both jobs get the same drawing with the same operation, so the register has to show two rows
    // under one operation column.
    for (const int job : {addJob(series, u"První"_s), addJob(series, u"Druhá"_s)})
        addDrawingJob(job, 3.0);
    bool shown = false;
    openFromMenu(u"Evidencevkres1"_s, [&](QWidget &modal) {
        auto *r = qobject_cast<jobs::forms::TfrmEvidZakVykr *>(&modal);
        ASSERT_TRUE(r);
        shown = true;
        // With no drawing shown there is no job to go to, so the button has to wait for the first
        // result.
        EXPECT_FALSE(r->jobButton()->isEnabled());
        r->drawingInput()->setFocus();
        QTest::keyClicks(r->drawingInput(), u"V7"_s);
        QTest::keyClick(r->drawingInput(), Qt::Key_Return);
        EXPECT_EQ(r->drawingName()->text(), u"Bok"_s);
        QAbstractItemModel *grid = r->grid()->model();
        EXPECT_EQ(grid->rowCount(), 2);
        // Columns 0 and 1 hold the job and its pieces; the operations begin at 2, headed by their
        // names in small letters.
        EXPECT_EQ(grid->headerData(2, Qt::Horizontal).toString(), u"svařování"_s);
        EXPECT_TRUE(r->jobButton()->isEnabled());
        r->drawingInput()->clear();
        QTest::keyClicks(r->drawingInput(), u"NIC"_s);
        QTest::keyClick(r->drawingInput(), Qt::Key_Return);
        EXPECT_EQ(prompt.lastText(), u"Nic nenalezeno!"_s);
        EXPECT_EQ(grid->rowCount(), 2) << "the previous result stays";
        // Chosen from every sub-assembly: shown at once.
        r->drawingInput()->clear();
        // The panel for choosing a drawing opens modally within the click on the tool button, so
        // its handler is armed first. At least the two rows of V7 have to be offered, one per job.
        whenModalShows([&](QWidget &panel) {
            ASSERT_TRUE(r->drawingChoice());
            EXPECT_GE(r->drawingChoice()->dataset().recordCount(), 2);
            Q_EMIT r->drawingChoice()->rowDoubleClicked(0);
            QCoreApplication::processEvents();
            // The double click may already have closed the panel. If it has not, it is accepted
            // here, because the click that opened it could not return otherwise.
            if (panel.isVisible())
                static_cast<QDialog &>(panel).accept();
        });
        r->findChild<QToolButton *>(u"btnVykres"_s)->click();
        EXPECT_EQ(r->drawingInput()->text(), u"V7"_s);
        r->reject();
    });
    EXPECT_TRUE(shown);
}

// The drawing register's export writes the shown jobs under a line naming the
// drawing.
TEST_P(JobRegisterTest, TheDrawingRegisterExportsItsJobsUnderTheDrawingsName)
{
    const int series = addSeries(u"Výroba"_s, true);
    const int job = addJob(series, u"První"_s);
    addDrawingJob(job, 3.5);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"vykres.txt"_s);
    openFromMenu(u"Evidencevkres1"_s, [&](QWidget &modal) {
        auto *r = qobject_cast<jobs::forms::TfrmEvidZakVykr *>(&modal);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->exportButton()->isEnabled()) << "nothing shown yet";
        r->drawingInput()->setFocus();
        QTest::keyClicks(r->drawingInput(), u"V7"_s);
        QTest::keyClick(r->drawingInput(), Qt::Key_Return);
        ASSERT_TRUE(r->exportButton()->isEnabled());
        whenModalShows([&](QWidget &shown) {
            auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&shown);
            ASSERT_TRUE(wizard);
            // The wizard is walked through as a user would do it: the format on the first page,
            // then two pages on to the file name. Opening the file afterwards is switched off, so
            // that no other program is started.
            wizard->textFormat()->setChecked(true);
            wizard->next();
            wizard->next();
            wizard->fileEdit()->setText(file);
            wizard->openBox()->setChecked(false);
            wizard->button(QWizard::FinishButton)->click();
        });
        r->exportButton()->click();
        r->reject();
    });
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Carriage returns are removed and empty lines skipped, so the comparison does not depend on
    // the kind of line ending. Three lines remain: the title with the drawing, the headings and
    // the one job.
    const QStringList lines =
        QString::fromUtf8(text.readAll()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.at(0).endsWith(u"V7 Bok"_s)) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(u"zakázka;ks;svařování"_s)) << lines.at(1).toStdString();
    // The 2 is the piece count that addDrawingJob writes, and 3,5 are the hours passed to it, with
    // a decimal comma. The semicolon as separator keeps that comma from splitting the field.
    EXPECT_TRUE(lines.at(2).startsWith(QString::number(job) + u";2;3,5"_s))
        << lines.at(2).toStdString();
}

// The written-off operation jumps to its performed maintenance; a record the
// list does not hold is told.
TEST_P(JobMaintenanceTest, AWrittenOffOperationJumpsToItsPerformedMaintenance)
{
    const int job = plannedReport(false);
    // The operation is marked as written off and points to maintenance number 4 of machine M1,
    // which does not exist yet. The first jump therefore has to end in the message and the second
    // one, after the insert, on the record.
    db().exec(u"UPDATE ZakOp SET JeUdrzba = ?, ProfPC = ?, IDstroje = ?"_s, {true, 4, u"M1"_s});
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"S8"_s});
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    registry->setValue(u"EntryJobOperationInstallation"_s, u"S8"_s);
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        auto *jump = r.operationsGrid()->findChild<QAction *>(u"NavigaceOpUdrzby"_s);
        ASSERT_TRUE(jump);
        EXPECT_TRUE(jump->isVisible());
        // A written-off operation leads to the performed maintenance; the item that leads to the
        // plan has to be hidden.
        EXPECT_FALSE(r.operationsGrid()->findChild<QAction *>(u"NavigaceOpPlan"_s)->isVisible());
        prompt.clear();
        jump->trigger();
        EXPECT_EQ(prompt.lastText(),
                  u"Na provedených údržbách je aplikován filtr.\n\rPožadovaná "
                  u"údržba není v tomto filtru zahrnuta!"_s);
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Zakazka M"_s},
                   {u"ProfPC"_s, 4}});
        // The row was inserted past the dataset, which is already open. Without the refresh the
        // jump would still search the old rows.
        module<core::modules::TDM>().fftUdrzbyAll.refresh();
        prompt.clear();
        jump->trigger();
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].asInt(), 4);
        r.reject();
    });
    settings = before;
}

// Where orders carry the job's number, "Objednávka" of the list shows the
// one order of that number; none or two are told.
TEST_P(JobRegisterTest, TheJobsOrderIsShownWhenExactlyOneCarriesItsNumber)
{
    const int job = addJob(addSeries(u"Výroba"_s, true), u"Rám"_s);
    db().exec(u"UPDATE ZakH SET PCisZak = ? WHERE CisZak = ?"_s, {u"Z-1"_s, job});
    const int series = addOrderSeries(u"Nákup"_s);
    // The code in the settings and the one in the registry have to be equal for the orders to be
    // searched by the job's number. The registry is handed to the modules two lines further on.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"K7"_s});
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    registry->setValue(u"JobOrderInstallation"_s, u"K7"_s);
    // Each call adds one more order with the same number Z-1. The test calls it twice and so
    // passes through none, one and two matching orders; just the middle state leads to an order.
    const auto order = [this, series] {
        insertRow(u"ObjH"_s,
                  {{u"IDradyObj"_s, series}, {u"PCisObj"_s, u"Z-1"_s}, {u"Partner"_s, 1}});
        return db().scalar(u"SELECT MAX(CisObj) FROM ObjH"_s).toLongLong();
    };
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        auto *show = r.listGrid()->findChild<QAction *>(u"Objednavka"_s);
        ASSERT_TRUE(show);
        show->trigger();
        EXPECT_EQ(prompt.lastText(), u"Není žádná navigace do objednávek!"_s);
        const qint64 first = order();
        prompt.clear();
        // Success is silent: no text may be shown, and the order dataset stands on the order
        // found.
        show->trigger();
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(module<core::modules::TDMobj>().fftObjH[u"CisObj"_s].asLargeInt(), first);
        // A double click on the job's row of the list leads there as well.
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        ui::forms::DatasetGrid *list = r.listGrid();
        // The rectangle of the job's first cell gives a point that surely lies in its row. The
        // record number of the dataset serves as the row of the model here.
        const QRect row = list->visualRect(list->model()->index(zak().fftZakH.recNo(), 0));
        prompt.clear();
        // An item view gets its mouse events through its viewport, so the double click has to be
        // sent there; the coordinates of visualRect refer to the viewport as well.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(module<core::modules::TDMobj>().fftObjH[u"CisObj"_s].asLargeInt(), first);
        order();
        show->trigger();
        // Two orders now carry the number. The choice between them is not made for the user, and
        // he gets the same message as with none.
        EXPECT_EQ(prompt.lastText(), u"Není žádná navigace do objednávek!"_s);
        prompt.clear();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(prompt.lastText(), u"Není žádná navigace do objednávek!"_s);
        r.reject();
    });
    settings = before;
}

// A read-only user writes the slip while it is open and is read-only again
// afterwards; the rows of his slip are marked all the same.
TEST_P(MaterialIssueTest, AReadOnlyUserIsWritableOnlyForTheSlip)
{
    const int job = seed();
    db().exec(u"UPDATE Param SET JeInventura = ?"_s, {false});
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    openJobs([&](TfrmZakazky &r) {
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        zak().fftZakR.first();
        // The first call says that the user may only read, the second puts this into effect on the
        // datasets. It is done after the register has opened, so the rest has to work on datasets
        // already in use.
        data->readOnly.setUserReadOnly(true);
        data->readOnly.NastavReadOnly();
        ASSERT_TRUE(zak().fftZakH.locate(u"CisZak"_s, {job}));
        bool shown = false;
        whenModalShows([&](QWidget &modal) {
            auto *slip = dynamic_cast<stock::DocumentWindow *>(&modal);
            ASSERT_TRUE(slip);
            shown = true;
            // The right to write is lent while the slip is open. The check belongs inside the
            // handler, since after the window closes the dataset is read-only again.
            EXPECT_FALSE(slip->lines()->dataset().isReadOnly()) << "writable while open";
            prompt.queueAnswer(Answer::Yes);
            slip->fixButton()->click();
        });
        r.materialGrid()->findChild<QAction *>(u"Vydejka"_s)->trigger();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(module<core::modules::TDMsklad>().fftSklDokR.isReadOnly()) << "read-only again";
        // Undone before the register closes, so that the closing and the rest of the test run with
        // the normal rights.
        data->readOnly.setUserReadOnly(false);
        data->readOnly.ZrusReadOnly();
        r.reject();
    });
    settings = before;
    // PLECH was marked from the start and LOZ has been marked now. Marking happens on the job's
    // material, which a read-only user could not otherwise edit.
    EXPECT_EQ(issued(job), 2) << prompt.texts().join(u'|').toStdString();
}

// A parameterised suite is registered under the name of its fixture and needs its own
// instantiation. The derived fixtures do not run the tests of their base again, and a new fixture
// class has to be added to this list for its tests to run on the backends.
VELMARIS_INSTANTIATE_BACKENDS(JobRegisterTest);
VELMARIS_INSTANTIATE_BACKENDS(OperationRegisterTest);
VELMARIS_INSTANTIATE_BACKENDS(JobMaintenanceTest);
VELMARIS_INSTANTIATE_BACKENDS(MaterialIssueTest);

} // namespace
