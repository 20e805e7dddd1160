#include "HandheldServiceFixture.h"
#include "HeardOutput.h"

#include "core/app/ScriptedPrompt.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/LoginPage.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/ParamPage.h"
#include "handheld/shell/forms/TfrmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::MenuLayout;
using handheld::shell::PocketaShell;
using handheld::shell::TfrmMain;

namespace {

class PocketaWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
};

TEST_P(PocketaWindowTest, LoginMenuSettingsAndBack)
{
    writeDeviceSettings(u"USERNAME=Bezprav\n"_s);
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.show();
    auto *login = window.loginPage();
    EXPECT_EQ(window.activePage(), login);
    EXPECT_EQ(login->eUSERNAME()->text(), u"Bezprav"_s);

    // A wrong password stays on the login screen with its label.
    login->ePASSWORD()->setText(u"spatne"_s);
    QTest::mouseClick(login->btnPrihlaseni(), Qt::LeftButton);
    EXPECT_EQ(window.activePage(), login);
    EXPECT_TRUE(login->LabelPrihlaseni()->isVisibleTo(&window));
    EXPECT_EQ(login->LabelPrihlaseni()->text(), u"Chybné uživatelské jméno nebo heslo!"_s);

    login->ePASSWORD()->setText(u"Heslo5"_s);
    QTest::mouseClick(login->btnPrihlaseni(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), window.menuPage());
    EXPECT_EQ(window.lStatus()->text(), u"db:PLANT"_s);
    EXPECT_EQ(window.lUIS()->text(), u"Bezprav"_s);
    // A role without rights: stock, repair and plan tiles are off.
    for (const auto &[tile, enabled] :
         QList<std::pair<MenuLayout::Tile, bool>>{{MenuLayout::Stroje, true}, {MenuLayout::Sklad, false},
                                                 {MenuLayout::Material, false}, {MenuLayout::Oprava, false},
                                                 {MenuLayout::Plan, false}, {MenuLayout::Param, true}})
        EXPECT_EQ(window.menuPage()->tile(tile)->isEnabled(), enabled) << tile;

    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Param), Qt::LeftButton);
    auto *param = window.paramPage();
    ASSERT_EQ(window.activePage(), param);
    EXPECT_TRUE(param->ParamReqPassword()->isEnabled());
    EXPECT_EQ(param->eURL()->toPlainText(), server->address());
    QTest::mouseClick(param->btnTestSpojeni(), Qt::LeftButton);
    EXPECT_EQ(param->btnTestSpojeni()->text(), u"Test spojení - OK"_s);
    EXPECT_TRUE(shell.user());

    // Back from the settings: the menu.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.menuPage());

    window.OverFlowMenuItemAboutClick();
    EXPECT_EQ(window.activePage(), window.AboutMemoPanel());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.menuPage());

    // Ending asks first; No keeps the app.
    prompt.queueAnswer(core::Prompt::Answer::No);
    window.OverFlowMenuItemEndClick();
    EXPECT_EQ(prompt.lastText(), u"Opravdu ukončit?"_s);
    EXPECT_TRUE(window.isVisible());
}

TEST_P(PocketaWindowTest, WithoutAnAddressTheSettingsOpenBeforeLogin)
{
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    EXPECT_EQ(window.activePage(), window.paramPage());
    EXPECT_EQ(prompt.texts(), QStringList{u"Zadejte server URI."_s});
    EXPECT_FALSE(window.paramPage()->ParamReqPassword()->isEnabled());
    EXPECT_FALSE(window.paramPage()->ParamBarCode()->isEnabled());

    // The address from its parts; the back key leads to the login.
    window.paramPage()->Edit_IP()->setText(u"127.0.0.1"_s);
    Q_EMIT window.paramPage()->Edit_IP()->textEdited(u"127.0.0.1"_s);
    EXPECT_EQ(window.paramPage()->eURL()->toPlainText(), u"http://127.0.0.1:2001/nexusdb/[DB]"_s);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.loginPage());
}

TEST_P(PocketaWindowTest, AnOperatorSeesHisMachinesInsteadOfTheTiles)
{
    writeDeviceSettings();
    struct Case
    {
        QString name;
        QString password;
        QString title;
        QStringList machines;
    };
    const QList<Case> cases{
        {u"Operator1"_s, u"Heslo6"_s, u"požadavek návštěvy seřizovače\nLisovna"_s,
         {u"A1  Stroj A1"_s, u"A2  Stroj A2"_s, u"B1  Stroj B1"_s}},
        {u"Novak"_s, u"Heslo1"_s, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        PocketaShell shell(settingsFile(), prompt);
        TfrmMain window(shell, prompt, output);
        window.show();
        window.loginPage()->eUSERNAME()->setText(c.name);
        window.loginPage()->ePASSWORD()->setText(c.password);
        window.btnPrihlaseniClick();
        ASSERT_EQ(window.activePage(), window.menuPage());
        auto *menu = window.menuPage();
        EXPECT_EQ(menu->GridKarsit()->isVisible(), !c.title.isEmpty());
        EXPECT_EQ(menu->operatorTitle()->text(), c.title);
        QStringList shown;
        for (int i = 0; i < menu->GridKarsit()->count(); ++i)
            shown << menu->GridKarsit()->item(i)->text();
        EXPECT_EQ(shown, c.machines);
        EXPECT_EQ(menu->tile(MenuLayout::Stroje)->isVisible(), c.title.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sqlite, PocketaWindowTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
