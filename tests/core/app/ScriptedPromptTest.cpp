#include "core/app/ScriptedPrompt.h"

#include <gtest/gtest.h>

using core::Prompt;
using core::ScriptedPrompt;

// The program uses this prompt where no window exists (creating the first
// administrator from a script): a question nobody answered must cancel, and
// the texts are what reaches standard error.
TEST(ScriptedPrompt, AnswersInOrderThenCancelsAndRecordsEverything)
{
    ScriptedPrompt prompt;
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueInput(QStringLiteral("ADMIN"));

    EXPECT_EQ(prompt.ask(QStringLiteral("q1")), Prompt::Answer::Yes);
    EXPECT_EQ(prompt.ask(QStringLiteral("q2")), Prompt::Answer::Cancel);
    EXPECT_EQ(prompt.input(QStringLiteral("c"), QStringLiteral("name"), {}),
              QStringLiteral("ADMIN"));
    EXPECT_FALSE(prompt.input(QStringLiteral("c"), QStringLiteral("name"), {}).has_value());
    prompt.warning(QStringLiteral("w"));

    EXPECT_EQ(prompt.texts(),
              (QStringList{QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("name"),
                           QStringLiteral("name"), QStringLiteral("w")}));
    EXPECT_EQ(prompt.shown().last().icon, Prompt::Icon::Warning);
    EXPECT_EQ(prompt.shown().last().caption, QStringLiteral("VELMARIS"));
}
