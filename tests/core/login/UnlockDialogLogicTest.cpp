/*
 * Exercises the unlock decision without any window. UnlockDialogLogic hands the typed password to
 * a handler, returns its verdict from pressOk() and remembers a refusal in refused(). Most of the
 * work is done with secffDataUnlock as the handler, which compares the password with the hash in
 * the session's Acces object.
 */
#include "core/app/ScriptedPrompt.h"
#include "core/login/LoginSession.h"
#include "core/login/PasswordHash.h"
#include "core/login/UnlockDialogLogic.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

TEST(UnlockDialogLogic, OnlyTheLoggedUsersOwnPasswordUnlocks)
{
    const PasswordHash hasher(1000);
    LoginSession session;
    session.Acces =
        std::make_unique<TAcces>(1, 2, hasher.hash(u"Heslo1"_s), u"velmaris"_s, QString(), 2);
    const struct
    {
        // The match is exact: "heslo1" fails on case and "Heslo1 " on the trailing space, so input
        // is neither folded nor trimmed.
        const char16_t *typed;
        bool unlocks;
    } cases[] = {{u"Heslo1", true},
                 {u"heslo1", false},
                 {u"Heslo1 ", false},
                 {u"", false},
                 {u"pbkdf2-sha256", false}};
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        core::ScriptedPrompt prompt;
        // Each case gets a new logic object, so a refusal cannot carry over from the case before.
        UnlockDialogLogic logic(prompt, [&](const QString &password) {
            return UnlockDialogLogic::secffDataUnlock(session, password);
        });
        EXPECT_EQ(logic.pressOk(typed), c.unlocks);
        EXPECT_EQ(logic.refused(), !c.unlocks);
        EXPECT_TRUE(prompt.shown().isEmpty());
    }
    // With no Acces object there is no hash to compare, and even the right password is refused.
    session.Acces.reset();
    EXPECT_FALSE(UnlockDialogLogic::secffDataUnlock(session, u"Heslo1"_s)) << "nobody logged in";
}

TEST(UnlockDialogLogic, NoHandlerRefuses)
{
    core::ScriptedPrompt prompt;
    UnlockDialogLogic logic(prompt, {});
    EXPECT_FALSE(logic.pressOk(u"cokoli"_s));
    EXPECT_TRUE(logic.refused());
}

TEST(UnlockDialogLogic, AnErrorInTheHandlerIsShownAndRefuses)
{
    core::ScriptedPrompt prompt;
    UnlockDialogLogic logic(
        prompt, [](const QString &) -> bool { throw std::runtime_error("spojení ztraceno"); });
    // The exception must not leave pressOk(): it counts as a refusal, and its text goes to the
    // prompt.
    EXPECT_FALSE(logic.pressOk(u"Heslo1"_s));
    EXPECT_TRUE(logic.refused());
    EXPECT_EQ(prompt.texts(), QStringList{u"spojení ztraceno"_s});
}

TEST(UnlockDialogLogic, NothingRefusedBeforeOk)
{
    core::ScriptedPrompt prompt;
    const UnlockDialogLogic logic(prompt, [](const QString &) { return true; });
    EXPECT_FALSE(logic.refused());
}

} // namespace
