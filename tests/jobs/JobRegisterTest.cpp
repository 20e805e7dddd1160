#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "jobs/forms/TfrmRadyZak.h"
#include "jobs/forms/TfrmVyberRadyZak.h"
#include "jobs/forms/TfrmVzorecCisZak.h"
#include "jobs/forms/TfrmZakazky.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/LookupDelegate.h"

#include "PdfQrCodes.h"
#include "PdfText.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QProcess>

#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using jobs::forms::TfrmZakazky;

namespace {

// The job screens as a user meets them: "Zakázky" and "Řady zakázek" of the
// main menu, the administrator (user 1) logged in.
class JobRegisterTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor, ZakUco) VALUES (?, ?)"_s,
                      {false, u"202401"_s});
    }

    int addSeries(const QString &name, std::optional<bool> issues)
    {
        insertRow(u"RadyZak"_s, {{u"Nazev"_s, name}});
        const int id = db().scalar(u"SELECT MAX(ID) FROM RadyZak"_s).toInt();
        if (issues)
            insertRow(u"UisRadyZak"_s,
                      {{u"IDradyZak"_s, id}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, *issues}});
        return id;
    }
    int addJob(int series, const QString &name)
    {
        insertRow(u"ZakH"_s,
                  {{u"IDradyZak"_s, series},
                   {u"NazevZak"_s, name},
                   {u"PocetKs"_s, 1.0},
                   {u"AktTermin"_s, QDateTime(QDate(2025, 2, 1), QTime(0, 0))}});
        return db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
    }
    core::modules::TDMzak &zak() { return module<core::modules::TDMzak>(); }

    // Opens "Zakázky" and runs use on the register; chooseFirst answers the
    // series choice when it shows.
    void openJobs(const std::function<void(TfrmZakazky &)> &use,
                  const std::function<void(jobs::forms::TfrmVyberRadyZak &)> &choose = {})
    {
        bool shown = false;
        const auto onRegister = [&](QWidget &modal) {
            auto *r = qobject_cast<TfrmZakazky *>(&modal);
            ASSERT_TRUE(r) << modal.objectName().toStdString();
            shown = true;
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
                whenModalShows(onRegister);
                choose(*c);
            });
        } else {
            openFromMenu(u"Zakzky2"_s, onRegister);
        }
        EXPECT_TRUE(shown);
    }
};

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
        r.findInList();
        EXPECT_EQ(jobs[u"NazevZak"_s].asString(), u"První"_s);

        // A filter the user builds stays within the series, even with an OR.
        r.filter()->applyText(u"[NazevZak] = 'Nepatří' OR [NazevZak] = 'První'"_s);
        EXPECT_EQ(jobs.recordCount(), 1);
        // Dropped by an administrator: back to the series, never past the rights.
        r.filterClicked();
        EXPECT_EQ(jobs.recordCount(), 2);
        jobs.setFilterText({});
        jobs.setFiltered(true);
        EXPECT_EQ(jobs.recordCount(), 2) << "the series rights hold without any filter text";
    });
    EXPECT_FALSE(zak().fftZakH.isFiltered());
}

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
            EXPECT_TRUE(jobs.isReadOnly());
            EXPECT_EQ(jobs.recordCount(), 2);
            EXPECT_EQ(context->shellValues.FiltrZakH,
                      u"[IDradyZak] = %1 OR [IDradyZak] = %2"_s.arg(issued).arg(viewed));
        },
        [&](jobs::forms::TfrmVyberRadyZak &choice) {
            EXPECT_EQ(choice.grid()->dataset().recordCount(), 2);
            choice.allButton()->click();
        });
}

TEST_P(JobRegisterTest, AnEmptySeriesChoiceSaysWhyAndWhereToChangeIt)
{
    addSeries(u"Cizí"_s, std::nullopt); // a series the user was never added to
    bool told = false;
    openFromMenu(u"Zakzky2"_s, [&](QWidget &modal) {
        auto *choice = qobject_cast<jobs::forms::TfrmVyberRadyZak *>(&modal);
        ASSERT_TRUE(choice);
        auto *why = choice->findChild<QLabel *>(u"lblBezRad"_s);
        ASSERT_TRUE(why);
        told = why->isVisibleTo(choice) && why->text().contains(u"Řady zakázek"_s);
    });
    EXPECT_TRUE(told);
}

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
        r.noteInput()->setPlainText(u"Svary"_s);
        prompt.queueAnswer(Answer::Yes);
        r.appendNote();
        EXPECT_TRUE(jobs[u"Pozn"_s].asString().endsWith(u"\r\nSvary"_s));
        EXPECT_TRUE(r.noteInput()->toPlainText().isEmpty());
    });
}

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
    EXPECT_EQ(db().scalar(u"SELECT Vzorec FROM RadyZak WHERE ID = ?"_s, {series}).toString(),
              u"Zak/RRRR/nnnnn"_s);
}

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
        EXPECT_EQ(rows[u"RelPredstih"_s].asInt(), 7) << "a week before the job's due date";
        rows.post();

        core::data::TableDataset &operations = zak().fftZakOp;
        ASSERT_FALSE(operations.isEmpty());
        operations.edit();
        operations[u"PlanHodinMin"_s] = QTime(1, 30);
        EXPECT_DOUBLE_EQ(operations[u"PlanHodin"_s].asFloat(), 1.5);
        operations.post();

        prompt.queueAnswer(Answer::Yes);
        r.listGrid()->findChild<QAction *>(u"Hromadnprepoet1"_s)->trigger();
        EXPECT_TRUE(prompt.texts().contains(u"Chcete opravdu spustit? [1]"_s))
            << prompt.texts().join(u'|').toStdString();
        EXPECT_TRUE(prompt.texts().contains(u"OK!"_s));
        EXPECT_FALSE(zak().HromadnyPrepocetZak);
    });
    EXPECT_EQ(db().scalar(u"SELECT RelPredstih FROM ZakR WHERE CisZak = ?"_s, {job}).toInt(), 7);
}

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
        EXPECT_FALSE(zak().fftZakR.isFiltered()) << "the rows are unfiltered again";
        EXPECT_EQ(zak().fftZakR.recordCount(), 3);
    });
    reportingtest::PdfText pdf(printFile);
    EXPECT_EQ(pdf.pages(), 2);
    EXPECT_TRUE(pdf.words().contains(u"Výrobní průvodka - nástrojárna"_s))
        << pdf.words().toStdString();
    EXPECT_TRUE(pdf.words(2).contains(u"F-1/3"_s));
    EXPECT_FALSE(pdf.words().contains(u"F-1/2"_s));

    QStringList codes = reportingtest::qrCodesOf(printFile, folder.path());
    codes.sort();
    EXPECT_EQ(codes, (QStringList{u"[1]%1[2]F-1/1"_s.arg(job), u"[1]%1[2]F-1/3"_s.arg(job)}));
}

VELMARIS_INSTANTIATE_BACKENDS(JobRegisterTest);

} // namespace
