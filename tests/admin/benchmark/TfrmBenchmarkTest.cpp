/*
 * Drives the benchmark form through the application's Service menu and checks what a run leaves
 * behind: the stored time, a row in TestZaznam, the grid and the state of the form. The fixture
 * replaces two hooks of the program services, one to record when the timers pause and resume, the
 * other to make a run fail part-way. Tests begin with openFromMenu, because it sets the form
 * pointer that the repaint hook reads.
 */
#include "ScreenFixture.h"

#include "admin/benchmark/forms/TfrmBenchmark.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace {

class TfrmBenchmarkTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so this one must stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        core::log::VypisLog log;
        for (const QString &name : {u"Stroje"_s, u"TestZaznam"_s, u"TestRus"_s})
            core::schema::TableDesigner(db(), *core::schema::findTable(name),
                                        core::schema::allTables(), log)
                .makeTable();
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"A-1"_s}, {u"Nazev"_s, u"Lis"_s}});
    }

    app::ProgramServices programServices() override
    {
        app::ProgramServices services = ScreenTest::programServices();
        services.benchmark.pauseTimers = [this](bool paused) {
            timers.append(paused ? u"off"_s : u"on"_s);
        };
        services.benchmark.repaint = [this] {
            // The form is null until openFromMenu has run. Waiting for stage 3/5 puts the failure
            // inside a run that has already paused the timers.
            if (failInReading && form && form->stageLabel()->text() == u"3/5"_s)
                throw std::runtime_error("reading failed");
        };
        return services;
    }

    admin::benchmark::TfrmBenchmark *openFromMenu()
    {
        EXPECT_TRUE(window->shell().itemEnabled(u"Benchmark1"_s));
        window->shell().run(u"Benchmark1"_s);
        form = qobject_cast<admin::benchmark::TfrmBenchmark *>(
            window->windowHost().openRegister(u"TfrmBenchmark"_s));
        if (form)
            form->benchmark().setRowCount(200);
        return form;
    }

    QStringList timers;
    bool failInReading = false;
    admin::benchmark::TfrmBenchmark *form = nullptr;
};

TEST_P(TfrmBenchmarkTest, TheServiceMenuOpensItAndARunFillsTheResults)
{
    ASSERT_TRUE(openFromMenu());
    EXPECT_EQ(form->windowTitle(), u"BENCHMARK"_s);
    EXPECT_TRUE(form->Timer1().isActive());

    form->timeEdit()->setTime(QTime(14, 30));
    form->LMDButton2()->click();
    EXPECT_EQ(db().scalar(u"SELECT BenchmarkTime FROM Param"_s).toTime(), QTime(14, 30));

    // The answer is queued before the click because the question is asked and answered within it.
    prompt.queueAnswer(core::Prompt::Answer::No);
    form->LMDButton1()->click();
    EXPECT_EQ(count(u"TestZaznam"_s), 0) << "No runs nothing";

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form->LMDButton1()->click();
    EXPECT_EQ(count(u"TestZaznam"_s), 1);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Test ukončen!\n"_s));
    EXPECT_EQ(form->grid()->dataset().recordCount(), 1);
    // Just one pair: the run refused with No above must not have touched the timers.
    EXPECT_EQ(timers, (QStringList{u"off"_s, u"on"_s}));
}

TEST_P(TfrmBenchmarkTest, AFailedRunGivesBackCursorPanelAndButton)
{
    ASSERT_TRUE(openFromMenu());
    failInReading = true;
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form->LMDButton1()->click();
    EXPECT_EQ(prompt.lastText(), u"reading failed"_s);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(form->progressPanel()->isVisibleTo(form));
    EXPECT_TRUE(form->LMDButton1()->isEnabled());
    // The timers must resume even though the run ended with an exception.
    EXPECT_EQ(timers, (QStringList{u"off"_s, u"on"_s}));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(TfrmBenchmarkTest);
