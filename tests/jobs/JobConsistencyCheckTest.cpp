#include "JobsFixture.h"

#include "core/app/ScriptedPrompt.h"
#include "core/log/VypisLog.h"
#include "jobs/check/JobConsistencyCheck.h"
#include "DefaultLocale.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Job 1 whole (row A, an operation of type SVA with its report, material)
// with one operation of a type that is gone, beside the leftovers of
// deletions: operation and report of job 901 without row and job, a report
// of job 902 without anything, material of job 903 without its row and a row
// of job 904 without its job.
class JobConsistencyCheckTest : public modulestest::JobsTest
{
protected:
    const testsupport::DefaultLocale czech{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    void SetUp() override
    {
        JobsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QDateTime day(QDate(2024, 3, 20), QTime(0, 0));
        insertRow(u"ZakH"_s, {{u"CisZak"_s, 1}, {u"IDradyZak"_s, 1}, {u"AktTermin"_s, day}});
        insertRow(u"ZakR"_s, {{u"CisZak"_s, 1}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}});
        const auto operation = [this](int job, const QString &drawing, int por,
                                      const QString &type) {
            insertRow(u"ZakOp"_s,
                      {{u"CisZak"_s, job},
                       {u"CisVykres"_s, drawing},
                       {u"Por"_s, por},
                       {u"TypOp"_s, type},
                       {u"NazevOp"_s, u"Díl"_s}});
        };
        const auto report = [this, day](int job, const QString &drawing, int por) {
            insertRow(u"ZakVyk"_s,
                      {{u"CisZak"_s, job},
                       {u"CisVykres"_s, drawing},
                       {u"PorOp"_s, por},
                       {u"TypOp"_s, u"SVA"_s},
                       {u"OsobniCislo"_s, 11},
                       {u"Datum"_s, day},
                       {u"CasStart"_s, QTime(8, 0)},
                       {u"CasKon"_s, QTime(9, 30)},
                       {u"Hodin"_s, 1.5}});
        };
        operation(1, u"A"_s, 1, u"SVA"_s);
        operation(1, u"A"_s, 2, u"ZRUS"_s);
        report(1, u"A"_s, 1);
        insertRow(u"ZakMat"_s,
                  {{u"CisZak"_s, 1}, {u"CisVykres"_s, u"A"_s}, {u"KodMat"_s, u"PLECH"_s}});
        operation(901, u"Y"_s, 1, u"SVA"_s);
        report(901, u"Y"_s, 1);
        report(902, u"Z"_s, 3);
        insertRow(u"ZakMat"_s,
                  {{u"CisZak"_s, 903}, {u"CisVykres"_s, u"W"_s}, {u"KodMat"_s, u"PLECH"_s}});
        insertRow(u"ZakR"_s, {{u"CisZak"_s, 904}, {u"Por"_s, 1}, {u"CisVykres"_s, u"V"_s}});
    }

    // The check as the register runs it.
    std::optional<jobs::JobConsistencyCheck::Result> run()
    {
        jobs::JobConsistencyCheck check(db(), log);
        const std::optional<bool> remove = check.ask(prompt);
        if (!remove)
            return std::nullopt;
        const jobs::JobConsistencyCheck::Result result = check.check(*remove);
        check.report(prompt, result);
        return result;
    }

    core::log::VypisLog log;
};

const QString report901 = u"901;Y;1;SVA;11;20.03.2024;8:00;9:30;1,50"_s;
const QString report902 = u"902;Z;3;SVA;11;20.03.2024;8:00;9:30;1,50"_s;

TEST_P(JobConsistencyCheckTest, WithoutDeletionEveryFailedTestIsALineAndNothingGoes)
{
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    const auto result = run();
    ASSERT_TRUE(result);
    const QStringList expected{
        u"ZakR bez ZakH: 904"_s,
        QString(),
        u"ZakOp bez ZakR: 901;Y"_s,
        u"ZakOp - neexistující operace: 1;A;ZRUS;Díl"_s,
        QString(),
        u"ZakMat bez ZakR: 903;W"_s,
        QString(),
        // 901's operation is there: the row and the job fail.
        u"ZakVyk bez ZakR: "_s + report901,
        u"ZakVyk bez ZakR: "_s + report901,
        u"ZakVyk bez ZakR: "_s + report902,
        u"ZakVyk bez ZakR: "_s + report902,
        u"ZakVyk bez ZakR: "_s + report902,
        QString(),
        QString(49, u'='),
        u"Celkem chyb kontroly konzistence zakázek: 9"_s,
        u"Smazáno: 0"_s,
    };
    EXPECT_EQ(log.lines(), expected);
    EXPECT_EQ(count(u"ZakVyk"_s), 3);
    EXPECT_EQ(count(u"ZakR"_s), 2);
}

TEST_P(JobConsistencyCheckTest, WithDeletionAnOrphanIsOneLineAndGoesWithWhatItLeavesBehind)
{
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    const auto result = run();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->deleted, 5);
    EXPECT_EQ(
        log.lines().mid(7, 2),
        (QStringList{u"ZakVyk bez ZakR: "_s + report901, u"ZakVyk bez ZakR: "_s + report902}));
    EXPECT_EQ(log.lines().last(), u"Smazáno: 5"_s);
    for (const auto &[table, left] : {std::pair{u"ZakR"_s, 1}, std::pair{u"ZakOp"_s, 2},
                                      std::pair{u"ZakMat"_s, 1}, std::pair{u"ZakVyk"_s, 1}})
        EXPECT_EQ(count(table), left) << table.toStdString();
    EXPECT_EQ(count(u"ZakOp"_s, u"TypOp = ?"_s, {u"ZRUS"_s}), 1) << "a missing type is only told";

    // What is left is whole but for the operation's type.
    log.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    run();
    EXPECT_EQ(log.lines().first(), u"ZakOp - neexistující operace: 1;A;ZRUS;Díl"_s);
    EXPECT_EQ(log.lines().last(), u"Smazáno: 0"_s);
}

TEST_P(JobConsistencyCheckTest, ACleanDatabaseSaysOkAndNoMeansNothingRuns)
{
    for (const QString table : {u"ZakVyk"_s, u"ZakMat"_s, u"ZakOp"_s, u"ZakR"_s})
        db().exec(u"DELETE FROM %1 WHERE CisZak <> 1"_s.arg(table));
    db().exec(u"DELETE FROM ZakOp WHERE TypOp = 'ZRUS'"_s);
    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(run());
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(run());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(prompt.texts().last(), u"OK"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(JobConsistencyCheckTest);

} // namespace
