#include "ScreenFixture.h"

#include "admin/users/forms/TfrmParam.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/services/Money.h"
#include "stock/closing/ClosingMark.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

// "Sklad › Měsíční uzávěrka › Předběžná účetní uzávěrka" on this workstation
// while another one (Petr Malý) holds the closing mark or has let it go.
class ClosingMenuScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"INSERT INTO Param (Nazev) VALUES ('Závod')"_s);
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"MALY"_s}, {u"CELEJMENO"_s, u"Petr Malý"_s}});
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"LOZ"_s},
                   {u"NazevMat"_s, u"Ložisko"_s},
                   {u"Cena"_s, Money::fromWhole(12).toSqlValue()}});
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, u"LOZ"_s},
                   {u"CisSklad"_s, u"01"_s},
                   {u"Prijem"_s, 30.0},
                   {u"Mnozstvi"_s, 30.0},
                   {u"Cena"_s, Money::fromWhole(12).toSqlValue()}});
        // The accounting stock started from the parameters' "Start".
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        openFromMenu(u"Parametry2"_s, [&](QWidget &modal) {
            auto &screen = dynamic_cast<admin::users::TfrmParam &>(modal);
            ASSERT_TRUE(screen.startButton()->isEnabled());
            screen.startButton()->click();
            screen.reject();
        });
        ASSERT_TRUE(db().scalar(u"SELECT JeUcoSkl FROM Param"_s).toBool());
        // The menu follows the settings at the next login.
        window->login(1, 1);
        window->shell().pauseTimers = [this] {
            ++paused;
            return std::shared_ptr<void>(nullptr, [this](void *) { ++resumed; });
        };
    }

    // The menu item as the user clicks it, the question answered Yes.
    void runPreliminary()
    {
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        QAction *action = window->menuAction(u"PredUz"_s);
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }

    bool marked() { return db().scalar(u"SELECT JeUzaverka FROM Param"_s).toBool(); }
    int headers() { return db().scalar(u"SELECT COUNT(*) FROM SkladStavUcoH"_s).toInt(); }

    int paused = 0;
    int resumed = 0;
};

TEST_P(ClosingMenuScreenTest, AnotherWorkstationsClosingRefusesOneFailureClearsTheMark)
{
    const int before = headers();
    {
        const auto second = openSecond();
        core::ScriptedPrompt theirPrompt;
        stock::closing::ClosingMark theirs(*second, theirPrompt, clock, 7, {});
        ASSERT_TRUE(theirs.take());
        runPreliminary();
        EXPECT_EQ(prompt.lastText(),
                  u"Probíhá uzávěrka. Nelze!\n\rUzávěrku spustil uživatel Petr Malý v "_s
                      + core::data::formatDateTime(clock.now()) + u'.');
        EXPECT_EQ(headers(), before);
        EXPECT_EQ(db().scalar(u"SELECT KdoUzaverka FROM Param"_s).toInt(), 7);
    }
    EXPECT_FALSE(marked());

    // A failure inside the run rolls it back and gives the mark up.
    db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {true});
    db().exec(u"DROP TABLE SkladStavUcoUmist"_s);
    runPreliminary();
    EXPECT_TRUE(prompt.texts().contains(u"Chyba uzávěrky!"_s))
        << prompt.texts().join(u" / "_s).toStdString();
    EXPECT_FALSE(marked());
    EXPECT_EQ(headers(), before);

    db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {false});
    runPreliminary();
    EXPECT_EQ(prompt.lastText(), u"Předběžná uzávěrka hotova."_s)
        << prompt.texts().join(u" / "_s).toStdString();
    EXPECT_FALSE(marked());
    EXPECT_TRUE(db().scalar(u"SELECT KdoUzaverka FROM Param"_s).isNull());

    // The timers were held off for each run and run again after it.
    EXPECT_EQ(paused, 3);
    EXPECT_EQ(resumed, paused);
}

VELMARIS_INSTANTIATE_BACKENDS(ClosingMenuScreenTest);

} // namespace
