#include "HandheldServiceFixture.h"
#include "HeardOutput.h"
#include "WindowLogin.h"

#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/forms/DGPage.h"
#include "handheld/maintenance/forms/DiagnosticScreen.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/TfrmMain.h"
#include "DefaultLocale.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::MenuLayout;

namespace {

class DiagnosticsWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    const testsupport::DefaultLocale czech{QLocale(QLocale::Czech)};
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        if (IsSkipped())
            return;
        handheldtest::makeTables(db(), {u"DenikDg"_s, u"DGoStavy"_s, u"DGoOdecty"_s});
        db().exec(u"UPDATE Stroje SET Diagnostika = ?, TypOdectu = ?, StavDg = ? "
                  "WHERE EvidCislo = ?"_s,
                  {u"D1"_s, u"Napocet"_s, 1000.0, u"A1"_s});
        db().exec(u"INSERT INTO DGoStavy (EvidCislo, Diagnostika, TypOdectu, StavDg) "
                  "VALUES (?, ?, ?, ?)"_s,
                  {u"A1"_s, u"D2"_s, u"Stav"_s, 3.0});
    }

    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
};

TEST_P(DiagnosticsWindowTest, ALongTapOnTheMaintenanceButtonEntersAReading)
{
    writeDeviceSettings();
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    handheld::maintenance::MachineScreen &machines = *window.machineScreen();
    ASSERT_TRUE(machines.NajdiStrojVSeznamu(u"A1"_s));

    // Held down, PROVEDENÉ ÚDRŽBY opens the reading before it is let go.
    QPushButton *done = machines.page()->btnDG();
    QTest::mousePress(done, Qt::LeftButton);
    handheld::maintenance::DGPage *page = window.diagnostics()->page();
    QTRY_VERIFY_WITH_TIMEOUT(window.activePage() == page, 10000);
    QTest::mouseRelease(done, Qt::LeftButton);
    EXPECT_EQ(window.activePage(), page);
    EXPECT_EQ(page->eDGEvidCislo()->text(), u"A1"_s);
    EXPECT_EQ(page->eDGNazev()->text(), u"Stroj A1"_s);
    ASSERT_EQ(page->eDiagnostika()->count(), 2);
    EXPECT_EQ(page->eDiagnostika()->itemText(0), u"[D1] Napocet"_s);
    EXPECT_EQ(page->eDGTypOdectu()->text(), u"Napocet"_s);
    EXPECT_EQ(page->LabelDavka()->text(), u"Dávka"_s);
    page->eDiagnostika()->setCurrentIndex(1);
    EXPECT_EQ(page->LabelDavka()->text(), u"Stav"_s);
    page->eDiagnostika()->setCurrentIndex(0);

    // Without a value: nothing asked, the value's label red.
    QTest::mouseClick(page->Button1(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněné všechny požadované údaje!"_s);
    EXPECT_TRUE(page->LabelDavka()->styleSheet().contains(u"#FF0000"_s));

    QTest::keyClicks(page->eDavka(), u"12,5"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(page->Button1(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Diagnostika byla úspěšně zapsána."_s);
    EXPECT_EQ(window.activePage(), window.menuPage());
    QSqlQuery row = db().exec(u"SELECT MinStavDg, DavkaDg, StavDg, Kdo FROM DenikDg"_s);
    ASSERT_TRUE(row.next());
    EXPECT_DOUBLE_EQ(row.value(0).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 1012.5);
    EXPECT_EQ(row.value(3).toString(), u"Novak"_s);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'A1'"_s).toDouble(),
                     1012.5);
}

VELMARIS_INSTANTIATE_BACKENDS(DiagnosticsWindowTest);

} // namespace
