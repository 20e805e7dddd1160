/*
 * Takes the lock check through its questions with scripted answers and a real lock file in a
 * temporary folder. A case gives the file's text, the answers and the typed name, and states
 * whether the start may go on, which lock owner is reported and which message came last. The way
 * past a lock is Yes to the first question, a matching name, then Yes to the final warning.
 */
#include "core/app/ScriptedPrompt.h"
#include "core/login/ProgramLockFile.h"
#include "core/startup/StartupLockCheck.h"
#include "core/text/CodePage1250.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using core::Prompt;
using core::ScriptedPrompt;
using core::startup::StartupLockCheck;

namespace {

struct Case
{
    const char *name;
    QString lockFile;                    // empty: no lock file (written in code page 1250)
    std::vector<Prompt::Answer> answers; // to the first and the last question
    // No value stands for a cancelled input box, which differs from an empty typed name.
    std::optional<QString> typedName;
    bool proceeds;
    // Filled only when the override name was used: typing gateKeeper reports novak, from the
    // file's second line, while novak's own login reports nothing.
    QString lockOwner;
    // Empty means that no message follows the first question, or that there is none at all without
    // a lock file.
    QString lastMessage;
    // Cases that leave this out get the default; the last field of the initialiser sets an empty
    // override name where one is needed.
    QString overrideName = QStringLiteral("GATEKEEPER");
};

TEST(StartupLockCheck, OnlyTheLockingUserOrTheOverrideNameGetsPast)
{
    const QString cannotStart = QStringLiteral("Nelze spustit.");
    const QString reallyEnter =
        QStringLiteral("V případě neoprávněného vstupu můžete způsobit havárii "
                       "servisních akcí!!!\nOpravdu vstoupit???");
    // Names are compared without regard to case, so NOVAK matches novak. An empty override name
    // must not match an empty or cancelled box, or anyone could pass by typing nothing. An empty
    // second line in the file, however, asks for no particular name.
    const Case cases[] = {
        {"no lock file", {}, {}, std::nullopt, true, {}, {}},
        {"No to the first question",
         QStringLiteral("Novák do 18:00\r\nnovak\r\n"),
         {Prompt::Answer::No},
         std::nullopt,
         false,
         {},
         {}},
        {"locking user in other case",
         QStringLiteral("Novák do 18:00\r\nnovak\r\n"),
         {Prompt::Answer::Yes, Prompt::Answer::Yes},
         QStringLiteral("NOVAK"),
         true,
         {},
         reallyEnter},
        {"override name in any case",
         QStringLiteral("Novák do 18:00\r\nnovak\r\n"),
         {Prompt::Answer::Yes, Prompt::Answer::Yes},
         QStringLiteral("gateKeeper"),
         true,
         QStringLiteral("novak"),
         reallyEnter},
        {"another name",
         QStringLiteral("Novák do 18:00\r\nnovak\r\n"),
         {Prompt::Answer::Yes},
         QStringLiteral("svoboda"),
         false,
         {},
         cannotStart},
        {"empty second line lets any name to the final warning",
         QStringLiteral("Novák\r\n\r\n"),
         {Prompt::Answer::Yes, Prompt::Answer::Yes},
         std::nullopt,
         true,
         {},
         reallyEnter},
        {"no override name set: an empty box is no match",
         QStringLiteral("Novák do 18:00\r\nnovak\r\n"),
         {Prompt::Answer::Yes},
         QString(),
         false,
         {},
         cannotStart,
         QString()},
        {"no override name set: a cancelled box is no match",
         QStringLiteral("Novák do 18:00\r\nnovak\r\n"),
         {Prompt::Answer::Yes},
         std::nullopt,
         false,
         {},
         cannotStart,
         QString()},
        {"No to the final warning",
         QStringLiteral("Novák\r\nnovak\r\n"),
         {Prompt::Answer::Yes, Prompt::Answer::No},
         QStringLiteral("novak"),
         false,
         {},
         reallyEnter},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's lock file from reaching the next.
        QTemporaryDir dir;
        const QString path =
            core::login::ProgramLockFile(dir.path() + u'/', QStringLiteral("Velmaris")).path();
        if (!c.lockFile.isEmpty()) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            // The file object ends with this block, which closes it and writes its bytes out
            // before the check reads them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The check decodes code page 1250, where á is a single byte; written as UTF-8, the
            // name Novák would not be found in the question below.
            file.write(core::text::encodeCp1250(c.lockFile));
        }
        ScriptedPrompt prompt;
        for (Prompt::Answer a : c.answers)
            prompt.queueAnswer(a);
        // Queued even where no name is asked for; what is left over goes away with this case's
        // prompt.
        prompt.queueInput(c.typedName);

        const auto result = StartupLockCheck::check(path, c.overrideName, prompt);
        EXPECT_EQ(result.proceed, c.proceeds);
        EXPECT_EQ(result.lockOwner, c.lockOwner);
        if (!c.lockFile.isEmpty()) {
            EXPECT_TRUE(
                prompt.texts().first().contains(QStringLiteral("Zamkl ho uživatel: Novák")));
            // For "No to the first question" the expected text is empty, so the last message has
            // to be the first one.
            EXPECT_EQ(prompt.lastText(),
                      c.lastMessage.isEmpty() ? prompt.texts().first() : c.lastMessage);
        } else {
            // Without a lock file the user must not be asked anything.
            EXPECT_TRUE(prompt.shown().isEmpty());
        }
    }
}

} // namespace
