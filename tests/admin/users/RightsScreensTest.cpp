#include "ScreenFixture.h"

#include "admin/users/forms/TfrmMainMenu.h"
#include "admin/users/forms/TfrmPrava.h"

#include <QAction>
#include "admin/users/forms/TfrmZalozkyRights.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class RightsScreensTest : public apptest::ScreenTest
{
protected:
    bool openByName(const QString &form, const QString &argument,
                    std::function<void(QWidget &)> check)
    {
        whenModalShows(std::move(check));
        return window->shell().screens.open(form, argument);
    }
};

TEST_P(RightsScreensTest, TabRightsOpenForTheUserAndStoreEachClick)
{
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"CELEJMENO"_s, u"Petr Novák"_s}});
    openByName(u"TfrmZalozkyRights"_s, u"7"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmZalozkyRights &>(screen);
        form.cardBox(14)->click(); // "Foto"
        EXPECT_FALSE(form.cardPreview()->isTabEnabled(14));
        form.maintenanceBox(2)->click(); // "Profese/Prac" locked
        EXPECT_FALSE(form.registerPreview()->isTabEnabled(1));
        EXPECT_TRUE(form.entryPreview()->isTabEnabled(0));
        form.hideButton(3)->click(); // "Pracovníci" hidden
        EXPECT_FALSE(form.registerPreview()->isTabVisible(2));
        EXPECT_FALSE(form.maintenanceBox(3)->isChecked());
    });
    EXPECT_FALSE(db().scalar(u"SELECT tsFoto FROM UisParam WHERE KodUIS = 7"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT TabsUdr FROM UisParam WHERE KodUIS = 7"_s).toString(),
              u" 12     "_s);
}

TEST_P(RightsScreensTest, RoleRightsAskOnCloseAndNoKeepsTheRow)
{
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Mistr"_s}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"TypUIS"_s, 2}});
    prompt.queueAnswer(core::Prompt::Answer::No);
    openByName(u"TfrmPrava"_s, u"7"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmPrava &>(screen);
        EXPECT_EQ(form.ownNameEdit()->text(), u"Mistr"_s);
        form.rightBox(u"mniSklad"_s)->click();
        form.close();
    });
    EXPECT_EQ(prompt.texts().size(), 1);
    EXPECT_FALSE(db().scalar(u"SELECT mniSklad FROM Rights WHERE TYPUIS = 2"_s).toBool());

    openByName(u"TfrmPrava"_s, u"1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmPrava &>(screen);
        form.rightBox(u"mniServis"_s)->click();
        EXPECT_TRUE(form.rightBox(u"mniServis"_s)->isChecked());
        form.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    EXPECT_TRUE(db().scalar(u"SELECT mniServis FROM Rights WHERE TYPUIS = 1"_s).toBool());
}

TEST_P(RightsScreensTest, MenuRightsStoreTheTicksForTheNextLogin)
{
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniStroje"_s, true}, {u"mniSklad"_s, false}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"TypUIS"_s, 2}});
    openByName(u"TfrmMainMenu"_s, u"7"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmMainMenu &>(screen);
        QAction *card = form.itemAction(u"Typystroj1"_s);
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->isChecked());
        card->trigger();
        EXPECT_FALSE(card->isChecked());
        EXPECT_FALSE(form.itemAction(u"CisMat1"_s)->isEnabled());
    });
    EXPECT_FALSE(db().scalar(u"SELECT Enable FROM MenuRights WHERE UIS = 7 AND Item = 'Typystroj1'"_s)
                     .toBool());
    window->login(7, 2);
    EXPECT_FALSE(window->menuAction(u"Typystroj1"_s)->isEnabled());
}

VELMARIS_INSTANTIATE_BACKENDS(RightsScreensTest);

} // namespace
