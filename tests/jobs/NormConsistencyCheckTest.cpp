#include "JobsFixture.h"

#include "core/app/ScriptedPrompt.h"
#include "core/log/VypisLog.h"
#include "jobs/check/NormConsistencyCheck.h"

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Norm N1 whole (row A with an operation of type SVA and material) with one
// operation of a type that is gone, beside the leftovers of deletions: a row
// of norm N9 without its norm, an operation and material of N1 without
// their row B.
class NormConsistencyCheckTest : public modulestest::JobsTest
{
protected:
    void SetUp() override
    {
        JobsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"TypyZak"_s, {{u"TypZak"_s, u"N1"_s}, {u"NazevTypZak"_s, u"Rám"_s}});
        for (const auto &[norm, drawing] : {std::pair{u"N1"_s, u"A"_s}, std::pair{u"N9"_s, u"Z"_s}})
            insertRow(u"TypyZakR"_s,
                      {{u"TypZak"_s, norm}, {u"Por"_s, 1}, {u"CisVykres"_s, drawing}});
        const auto operation = [this](const QString &drawing, int por, const QString &type) {
            insertRow(u"TypyZakOp"_s,
                      {{u"TypZak"_s, u"N1"_s},
                       {u"CisVykres"_s, drawing},
                       {u"Por"_s, por},
                       {u"TypOp"_s, type},
                       {u"NazevOp"_s, u"Díl"_s}});
        };
        operation(u"A"_s, 1, u"SVA"_s);
        operation(u"A"_s, 2, u"ZRUS"_s);
        operation(u"B"_s, 1, u"SVA"_s);
        for (const QString &drawing : {u"A"_s, u"B"_s})
            insertRow(
                u"TypyZakMat"_s,
                {{u"TypZak"_s, u"N1"_s}, {u"CisVykres"_s, drawing}, {u"KodMat"_s, u"PLECH"_s}});
    }

    // The check as the norms screen runs it.
    jobs::NormConsistencyCheck::Result run()
    {
        jobs::NormConsistencyCheck check(db(), log);
        const bool remove = check.ask(prompt);
        const jobs::NormConsistencyCheck::Result result = check.check(remove);
        check.report(prompt, result);
        return result;
    }

    core::log::VypisLog log;
};

TEST_P(NormConsistencyCheckTest, WithoutDeletionEveryFindingIsALineAndNothingGoes)
{
    prompt.queueAnswer(Answer::No);
    run();
    const QStringList expected{
        u"TypyZakR bez TypyZak: N9"_s,
        QString(),
        u"TypyZakOp bez TypyZakR: N1;B"_s,
        u"TypyZakOp - neexistující operace: N1;A;ZRUS;Díl"_s,
        QString(),
        u"TypyZakMat bez TypyZakR: N1;B"_s,
        QString(),
        QString(49, u'='),
        u"Celkem chyb kontroly konzistence norem: 4"_s,
        u"Smazáno: 0"_s,
    };
    EXPECT_EQ(log.lines(), expected);
    EXPECT_EQ(count(u"TypyZakR"_s), 2);
    EXPECT_EQ(count(u"TypyZakOp"_s), 3);
    EXPECT_EQ(count(u"TypyZakMat"_s), 2);
}

TEST_P(NormConsistencyCheckTest, WithDeletionTheOrphansGoAndAMissingTypeIsOnlyTold)
{
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(run().deleted, 3);
    EXPECT_EQ(log.lines().last(), u"Smazáno: 3"_s);
    EXPECT_EQ(count(u"TypyZakR"_s, u"TypZak = ?"_s, {u"N9"_s}), 0);
    EXPECT_EQ(count(u"TypyZakOp"_s, u"CisVykres = ?"_s, {u"B"_s}), 0);
    EXPECT_EQ(count(u"TypyZakMat"_s, u"CisVykres = ?"_s, {u"B"_s}), 0);
    EXPECT_EQ(count(u"TypyZakOp"_s, u"TypOp = ?"_s, {u"ZRUS"_s}), 1);

    // Once the type is gone too, the norms are clean.
    db().exec(u"DELETE FROM TypyZakOp WHERE TypOp = 'ZRUS'"_s);
    log.clear();
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(run().errors, 0);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(prompt.texts().last(), u"OK"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(NormConsistencyCheckTest);

} // namespace
