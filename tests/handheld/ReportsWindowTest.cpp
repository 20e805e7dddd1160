/*
 * Drives the handheld window with simulated clicks and checks both what the pages show and what
 * the database rows hold afterwards. The fixture seeds the code lists, a test adds its reports or
 * plan items, and only then does start() build the shell and window and log a user in. Questions
 * to the user go through a scripted prompt, so an answer has to be queued before the click that
 * leads to the question. Sound goes to a recording output instead of a device. Every test runs
 * once for each backend instantiated at the end.
 */
#include "HandheldServiceFixture.h"
#include "HeardOutput.h"
#include "ReportListsSeed.h"
#include "WindowLogin.h"

#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/forms/KartaStrojePage.h"
#include "handheld/maintenance/forms/MachineCardScreen.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/NevyrHlasPage.h"
#include "handheld/maintenance/forms/PlanPage.h"
#include "handheld/maintenance/forms/PlanScreen.h"
#include "handheld/maintenance/forms/ReportScreen.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/maintenance/forms/UdrzbySPage.h"
#include "handheld/maintenance/forms/VyrHlasPage.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/TfrmMain.h"

#include <QCheckBox>
#include <QBrush>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::NevyrHlasPage;
using handheld::maintenance::ReportScreen;
using handheld::maintenance::VyrHlasPage;
using handheld::shell::MenuLayout;
using Answer = core::Prompt::Answer;

namespace {

// Holds one database, shell and window per test. SetUp leaves the window unbuilt, because the rows
// a test wants to see at login have to be inserted first.
class ReportsWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here; otherwise seeding would go on without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        handheldtest::seedReportLists(db());
    }
    void TearDown() override
    {
        // The window was built on the shell, so it goes first, and both go before the base fixture
        // takes down what they work with.
        window.reset();
        shell.reset();
        HandheldServiceFixture::TearDown();
    }
    // Inserts a report of type EL written by Novak at a fixed time and returns its number.
    // MAX(PorHlas) is the new row only because numbers grow and nothing else inserts in between.
    int add(const QString &machine, bool resolved)
    {
        db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                  {machine, QString(u"Stroj "_s + machine), u"EL"_s, u"Novak"_s,
                   QDateTime(QDate(2026, 12, 18), QTime(9, 0)), u"Netopí"_s, resolved});
        return db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    }
    QVariant field(int porHlas, const QString &name)
    {
        // A column name cannot be bound as a parameter, so it is put into the text with arg();
        // pass only literal column names. The report number is bound as usual.
        return db().scalar(u"SELECT %1 FROM Hlaseni WHERE PorHlas = ?"_s.arg(name), {porHlas});
    }
    // The window with the user logged in.
    void start(const QString &name, const QString &password)
    {
        // The settings file must be written before the shell is constructed, since the shell gets
        // its path.
        writeDeviceSettings();
        shell = std::make_unique<handheld::shell::PocketaShell>(settingsFile(), prompt);
        window = std::make_unique<handheld::shell::TfrmMain>(*shell, prompt, output);
        window->show();
        handheldtest::logIn(*window, name, password);
    }
    // Novak logged in, the reports tile pressed.
    ReportScreen *openReports()
    {
        // Returns null when the login does not end on the menu or the tile does not open the
        // reports page. Callers assert on the result and print the collected prompts, which
        // usually tell why.
        start(u"Novak"_s, u"Heslo1"_s);
        if (window->activePage() != window->menuPage())
            return nullptr;
        QTest::mouseClick(window->menuPage()->tile(MenuLayout::NevyrHlas), Qt::LeftButton);
        ReportScreen *reports = window->reports();
        return window->activePage() == reports->page() ? reports : nullptr;
    }

    // The prompt and the output are handed to the shell and window by reference, so they are
    // declared first and destroyed last.
    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
    std::unique_ptr<handheld::shell::PocketaShell> shell;
    std::unique_ptr<handheld::shell::TfrmMain> window;
};

// Takes one report through three presses of the confirming button: with nothing filled in, with a
// write that is made to fail, and with a write that succeeds. The panel may close only after the
// third.
TEST_P(ReportsWindowTest, TheTileOpensThePendingListWherePostponingWorks)
{
    const int pending = add(u"A1"_s, false);
    add(u"B1"_s, false); // outside Novak's machines
    ReportScreen *reports = openReports();
    ASSERT_TRUE(reports) << prompt.texts().join(u'\n').toStdString();
    NevyrHlasPage *page = reports->pendingPage();
    // Two reports exist, but the caption counts one, because the list is limited to the machines
    // of the logged-in user.
    EXPECT_EQ(reports->page()->tabText(0), u"NEVYŘÍZENÁ HLÁŠENÍ [1]"_s);
    EXPECT_EQ(page->ComboBoxNevyrHlas()->count(), 2);
    EXPECT_EQ(page->ComboBoxNevyrHlas()->itemText(1), u"mnou zapsaná [Novak]"_s);
    EXPECT_EQ(page->GridNevyrHlas()->model()->rowCount(), 1);
    EXPECT_EQ(page->ePopisNevyrHlas()->toPlainText(), u"Netopí"_s);
    EXPECT_TRUE(page->btnVyridit()->isEnabled());

    QTest::mouseClick(page->btnOdsunout(), Qt::LeftButton);
    ASSERT_TRUE(page->PanelOdsunuti()->isVisibleTo(page)) << prompt.lastText().toStdString();
    // The grid is locked while the panel is open, so the selected report cannot change under a
    // half-filled entry. It is released again after the successful write.
    EXPECT_FALSE(page->GridNevyrHlas()->isEnabled());
    // Nothing chosen: both labels red, nothing written.
    QTest::mouseClick(page->Button6(), Qt::LeftButton);
    // The colour is in the #AARRGGBB form, here opaque red.
    EXPECT_TRUE(page->LabelTypRes()->styleSheet().contains(u"#ffff0000"_s));
    EXPECT_TRUE(page->LabelMemoOdsunuti()->styleSheet().contains(u"#ffff0000"_s));
    EXPECT_TRUE(page->PanelOdsunuti()->isVisibleTo(page));

    page->eTypRes()->setCurrentIndex(0);
    EXPECT_EQ(page->eTypRes()->currentText(), u"[R1] Výměna dílu"_s);
    page->eMemoOdsunuti()->setPlainText(u"Čeká se na díl"_s);
    // A failed write: said, the panel open with its entries.
    handheldtest::forceFailure(db(), GetParam(), u"Hlaseni"_s, u"UPDATE"_s);
    // With both entries filled the press gets as far as the confirmation, so Yes must be waiting
    // before the click.
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->Button6(), Qt::LeftButton);
    // Only the beginning is compared; what follows it in the message is left open.
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba při odsunutí hlášení!\r\n"_s))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(page->PanelOdsunuti()->isVisibleTo(page));
    EXPECT_EQ(page->eMemoOdsunuti()->toPlainText(), u"Čeká se na díl"_s);
    EXPECT_FALSE(field(pending, u"Odsunuto"_s).toBool());
    // Lifts the forced failure. The entries are still in the panel, so the next press repeats the
    // same write without typing them again.
    handheldtest::allowAgain(db(), GetParam(), u"Hlaseni"_s);
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->Button6(), Qt::LeftButton);
    EXPECT_TRUE(field(pending, u"Odsunuto"_s).toBool()) << prompt.lastText().toStdString();
    EXPECT_EQ(field(pending, u"TypRes"_s).toString(), u"R1"_s);
    EXPECT_FALSE(page->PanelOdsunuti()->isVisibleTo(page));
    EXPECT_TRUE(page->GridNevyrHlas()->isEnabled());
    // All collected texts are searched, so the check does not depend on this message being the
    // last one.
    EXPECT_TRUE(prompt.texts().contains(u"Hlášení č.%1 v pořádku odsunuto."_s.arg(pending)));
    // The postponed row on its postponement look; still listed.
    EXPECT_EQ(page->GridNevyrHlas()->model()->rowCount(), 1);

    // Back goes home to the menu.
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    EXPECT_EQ(window->activePage(), window->menuPage());
}

// The pending report's voice note is written out and played; a report
// without one says so.
TEST_P(ReportsWindowTest, ThePendingReportsVoiceNotePlaysOrItsAbsenceIsTold)
{
    const int pending = add(u"A1"_s, false);
    ReportScreen *reports = openReports();
    ASSERT_TRUE(reports) << prompt.texts().join(u'\n').toStdString();
    NevyrHlasPage *page = reports->pendingPage();
    ASSERT_TRUE(page->btnPlayVoiceHlas()->isVisibleTo(page));
    // A lambda, not a stored list, because output.heard grows: each call filters it afresh, first
    // expecting nothing and later one entry.
    const auto played = [this] { return output.heard.filter(u"Pocketa_Voice_NevyrHlas"_s); };
    // Drops the prompts collected so far, so that the text checked next can only come from this
    // press.
    prompt.clear();
    QTest::mouseClick(page->btnPlayVoiceHlas(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Hlášení neobsahuje hlasovou zprávu"_s);
    EXPECT_TRUE(played().isEmpty());

    const QByteArray voice("RIFF-voice-bytes");
    // The note is a Pocketa row tied to the report by PorHlas, with its bytes in Foto. It is added
    // while the page is already open, so the second press has to look it up again and not rely on
    // the earlier answer.
    db().exec(u"INSERT INTO Pocketa (PorHlas, IDstroje, ProfPC, Foto) VALUES (?, ?, ?, ?)"_s,
              {pending, u"Voice.wav"_s, 3, voice});
    prompt.clear();
    QTest::mouseClick(page->btnPlayVoiceHlas(), Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
    ASSERT_EQ(played().size(), 1);
    // Cuts off the first and last space-separated words of the heard entry and keeps the path
    // between them, even if it contains spaces: "a b c d" would give "b c".
    const QString file = played().first().section(u' ', 1, -2);
    EXPECT_TRUE(file.endsWith(u"Pocketa_Voice_NevyrHlas.wav"_s)) << file.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file must hold exactly the bytes from the database; they need not be a playable sound,
    // as nothing here decodes them.
    EXPECT_EQ(written.readAll(), voice);
}

// Needs one resolved and one pending report: the first is taken over on the second tab, the other
// gives the login's poll a newest number to remember.
TEST_P(ReportsWindowTest, TheResolvedTabTakesAReportOverAndThePollAnnounces)
{
    const int resolved = add(u"A2"_s, true);
    add(u"A1"_s, false);
    ReportScreen *reports = openReports();
    ASSERT_TRUE(reports) << prompt.texts().join(u'\n').toStdString();
    // Emitting tabBarClicked does not by itself switch a QTabWidget, so the check of
    // currentWidget() below proves that the screen reacted to the click and changed the tab.
    Q_EMIT reports->page()->tabBar()->tabBarClicked(1);
    VyrHlasPage *page = reports->resolvedPage();
    ASSERT_EQ(reports->page()->currentWidget(), page);
    EXPECT_EQ(reports->page()->tabText(1), u"VYŘÍZENÁ HLÁŠENÍ [1]"_s);

    QTest::mouseClick(page->btnPrevzit(), Qt::LeftButton);
    ASSERT_TRUE(page->PanelPrevzeti()->isVisibleTo(page)) << prompt.lastText().toStdString();
    EXPECT_EQ(page->LabelPrevzeti()->text(), u"Převzetí"_s);
    page->eMemoPrevzeti()->setPlainText(u"OK"_s);
    // No: the panel stays, nothing written.
    prompt.queueAnswer(Answer::No);
    QTest::mouseClick(page->btnOKprevzit(), Qt::LeftButton);
    EXPECT_TRUE(page->PanelPrevzeti()->isVisibleTo(page));
    EXPECT_FALSE(field(resolved, u"Prevzato"_s).toBool());
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnOKprevzit(), Qt::LeftButton);
    EXPECT_TRUE(field(resolved, u"Prevzato"_s).toBool()) << prompt.lastText().toStdString();
    EXPECT_EQ(field(resolved, u"KdoPrevzal"_s).toString(), u"Novak"_s);
    // The take-over is also recorded in the report's description, signed with the login name and
    // the full name. contains() leaves room for the text that was there before.
    EXPECT_TRUE(field(resolved, u"Popis"_s).toString().contains(u"Novak(Jan Novák) [Převzato]"_s));
    EXPECT_FALSE(page->PanelPrevzeti()->isVisibleTo(page));
    // A report taken over leaves this list, so the count drops from 1 to 0. With no row left to
    // act on, the button is disabled and turns grey.
    EXPECT_EQ(reports->page()->tabText(1), u"VYŘÍZENÁ HLÁŠENÍ [0]"_s);
    EXPECT_FALSE(page->btnPrevzit()->isEnabled());
    EXPECT_TRUE(page->btnPrevzit()->styleSheet().contains(u"#ffa9a9a9"_s));

    // The login's poll recorded the newest report; a new one is announced.
    add(u"A1"_s, false);
    // The poll is run directly, so the test need not wait for a timer. The report just added has a
    // higher number than the one recorded at login, which is what makes it new.
    reports->poll().poll();
    ASSERT_TRUE(reports->CalloutPanelHlas()->isVisibleTo(window.get()));
    EXPECT_EQ(reports->LNewHlas()->text(), u"nová nevyřízená hlášení"_s);
    QTest::mouseClick(reports->CalloutPanelHlas(), Qt::LeftButton);
    EXPECT_FALSE(reports->CalloutPanelHlas()->isVisibleTo(window.get()));
    // By now the settings hold the number of the announced report, the highest in the table.
    EXPECT_EQ(shell->settings().lastReportNumber,
              db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt());
}

TEST_P(ReportsWindowTest, TheMachineScreensReportsListOneMachine)
{
    // Both machines belong to Novak, so the count of 1 expected below can only come from the limit
    // to one machine, not from his rights.
    const int a1 = add(u"A1"_s, false);
    add(u"A2"_s, false);
    start(u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    auto *machines = window->machineScreen()->page();
    ASSERT_EQ(window->activePage(), machines);
    // "NEVYŘÍZENÁ" of the drop-down.
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&chooser] {
        // The click on btnHlasStroje does not return while its menu is open, so the choice must be
        // made from a timer started beforehand. Each tick looks for an open menu; if there is none
        // yet, the next tick tries again.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // Stopped before the key is sent, so that no further tick can act on the menu while
            // the choice is being handled.
            chooser.stop();
            menu->setActiveAction(menu->actions().first());
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    chooser.start(20);
    QTest::mouseClick(machines->btnHlasStroje(), Qt::LeftButton);
    ReportScreen *reports = window->reports();
    ASSERT_EQ(window->activePage(), reports->page()) << prompt.texts().join(u'\n').toStdString();
    // Opened from a machine for its pending reports, the page hides the resolved tab.
    EXPECT_FALSE(reports->page()->isTabVisible(1));
    EXPECT_EQ(reports->page()->tabText(0), u"NEVYŘÍZENÁ HLÁŠENÍ [1]"_s);
    // The one row listed is the report of A1, the machine current in the list.
    EXPECT_EQ(reports->pending().currentValue(u"PorHlas"_s).toInt(), a1);
    EXPECT_EQ(reports->pendingPage()->ComboBoxNevyrHlas()->currentText(), u"stroj [A1]"_s);
    // Back to the machine list.
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    EXPECT_EQ(window->activePage(), machines);
}

// Logs in a user without the right and expects both actions on a resolved report to be refused,
// each with its own message.
TEST_P(ReportsWindowTest, TakingOverNeedsTheRoleRight)
{
    add(u"A2"_s, true);
    start(u"Bezprav"_s, u"Heslo5"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::NevyrHlas), Qt::LeftButton);
    ReportScreen *reports = window->reports();
    ASSERT_EQ(window->activePage(), reports->page()) << prompt.texts().join(u'\n').toStdString();
    Q_EMIT reports->page()->tabBar()->tabBarClicked(1);
    // No answer is queued: the refusal comes before the panel opens, so no confirmation is
    // reached.
    QTest::mouseClick(reports->resolvedPage()->btnPrevzit(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Nemáte právo přebírat hlášení!"_s);
    EXPECT_FALSE(reports->resolvedPage()->PanelPrevzeti()->isVisibleTo(reports->resolvedPage()));
    // Nor may he return it.
    QTest::mouseClick(reports->resolvedPage()->btnZpetVyrizeno(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Nemáte právo na vracení hlášení!"_s);
}

TEST_P(ReportsWindowTest, TheMachineCardShowsTheMachineItsPartsAndPerformedMaintenance)
{
    // These tables are not part of the common seed, so they are made here before the inserts.
    handheldtest::makeTables(db(), {u"Soucasti"_s, u"Dokumenty"_s, u"Udrzby"_s});
    // Changes the existing row of A1; if there were none, the update would pass silently and the
    // card checks below would fail.
    db().exec(u"UPDATE Stroje SET Umisteni = ?, JeStop = ? WHERE EvidCislo = 'A1'"_s,
              {u"Hala 1"_s, true});
    db().exec(u"INSERT INTO Soucasti (EvidCisloStroje, EvidCislo, Nazev, Potreba) "
              "VALUES ('A1', 'L-1', 'Ložisko', 2)"_s);
    db().exec(u"INSERT INTO Dokumenty (EvidCisloStroje, FileName, FilePath) "
              "VALUES ('A1', 'web', 'https://example.com/a1')"_s);
    // The day serves as both the date and ProfPC, which keeps the two records distinct and in
    // order. The second note carries markup to show how the page treats it.
    for (const auto &[day, note] :
         QList<std::pair<int, QString>>{{10, u"Výměna ložiska"_s}, {12, u"<b>Seřízení</b>"_s}})
        db().exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, Datum, DruhUdrzby, ProfPC, "
                  "Poznamka) VALUES ('A1', 'Stroj A1', ?, 'Oprava', ?, ?)"_s,
                  {QDateTime(QDate(2026, 12, day), QTime(0, 0)), day, note});
    start(u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    auto *machines = window->machineScreen()->page();
    ASSERT_EQ(window->activePage(), machines);
    // The list opens with A1 current, so the buttons pressed next act on it without a row being
    // chosen.
    ASSERT_EQ(window->machineScreen()->currentMachine()->evidCislo, u"A1"_s);

    QTest::mouseClick(machines->btnKartaStroje(), Qt::LeftButton);
    auto *card = window->machineCard()->card();
    ASSERT_EQ(window->activePage(), card) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(card->field(handheld::maintenance::KartaStrojePage::EvidCislo)->text(), u"A1"_s);
    EXPECT_EQ(card->field(handheld::maintenance::KartaStrojePage::Umisteni)->text(), u"Hala 1"_s);
    EXPECT_TRUE(card->ksStop()->isChecked());
    EXPECT_EQ(card->GridDily()->model()->rowCount(), 1);
    EXPECT_EQ(card->GridDokumenty()->model()->rowCount(), 1);
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    EXPECT_EQ(window->activePage(), machines);

    QTest::mouseClick(machines->btnDG(), Qt::LeftButton);
    auto *done = window->machineCard()->done();
    ASSERT_EQ(window->activePage(), done) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(window->machineCard()->doneCaption(), u"Provedené údržby [2]"_s);
    // The latest record; its note kept as rich text.
    EXPECT_EQ(done->GridUdrzbyS()->currentIndex().row(), 1);
    // The stored note is "<b>Seřízení</b>". toPlainText() returns it without tags only if the note
    // was set as rich text; set as plain text, the tags would show.
    EXPECT_EQ(done->MemoTMSPopisUdrzbyS()->toPlainText(), u"Seřízení"_s);
    // The find row: a word of the older record's note, in capitals.
    done->eFindPopisUdr()->setText(u"LOŽISKA"_s);
    // The current row is 1 and the match is in row 0, so this search must not start below the
    // current record. It also ignores case, as the note has "ložiska" in small letters.
    window->machineCard()->findChosen(0);
    EXPECT_EQ(done->GridUdrzbyS()->currentIndex().row(), 0);
    EXPECT_EQ(done->MemoTMSPopisUdrzbyS()->toPlainText(), u"Výměna ložiska"_s);
    prompt.clear();
    // This one goes on from the match in row 0. Row 1 does not contain the word, so the message
    // appears and the grid stays on row 1, the last one examined, instead of returning to the
    // match.
    window->machineCard()->findChosen(1);
    EXPECT_EQ(prompt.lastText(), u"Text \"LOŽISKA\" nenalezen!"_s);
    EXPECT_EQ(done->GridUdrzbyS()->currentIndex().row(), 1);
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    EXPECT_EQ(window->activePage(), machines);
}

TEST_P(ReportsWindowTest, ThePlanTileListsTheItemsOfHisMachinesWithTheirColoursAndFilters)
{
    handheldtest::makeTables(
        db(), {u"Plan"_s, u"StupneUdrzby"_s, u"PlanPrac"_s, u"Udrzby"_s, u"DokumentyUdr"_s});
    // Interval is a keyword in SQL, so the dialect has to quote it in its own way; the same is
    // done for File below.
    db().exec(
        u"INSERT INTO StupneUdrzby (Nazev, %1, Popis) VALUES ('Mazání', 30, 'Namazat vedení')"_s
            .arg(db().dialect().identifier(u"Interval"_s)));
    // Due dates are counted from the day of the run, so the colours and day counts hold whenever
    // the test is run. A1 and B1 are due today, A2 in 30 days. An empty QTime gives midnight.
    const QDate today = QDate::currentDate();
    for (const auto &[machine, days] :
         QList<std::pair<QString, int>>{{u"A1"_s, 0}, {u"A2"_s, 30}, {u"B1"_s, 0}})
        db().exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, DatumP, JeKzapisu, "
                  "JeVynech) VALUES (?, ?, 1, 'Mazání', ?, ?, ?)"_s,
                  {machine, QString(u"Stroj "_s + machine), QDateTime(today.addDays(days), QTime()),
                   true, false});
    // Assigns the item of A1 to worker 101, which makes it the single entry of Novak's personal
    // plan.
    db().exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs) "
              "VALUES ('A1', 'Mazání', 1, 101, 'ZAM')"_s);
    // Windows BGR: blue within the tolerance.
    db().exec(u"UPDATE Param SET ColPlanGrid3 = ?, ColPlanGridF3 = ?"_s, {0xFF0000, 0xFFFFFF});
    const QString file = db().dialect().identifier(u"File"_s);
    db().exec(
        u"INSERT INTO UISFiltr (%1, Popis, Filter, SqlWhere) VALUES ('Plan', ?, ?, ?)"_s.arg(file),
        {u"Jen A2"_s, u"EvidCisloStroje = 'A2'"_s, true});
    // The condition names a column that does not exist, so the database refuses the query once
    // this filter is chosen.
    db().exec(
        u"INSERT INTO UISFiltr (%1, Popis, Filter, SqlWhere) VALUES ('Plan', ?, ?, ?)"_s.arg(file),
        {u"Rozbitý"_s, u"Neznamy = 1"_s, true});
    start(u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::Plan), Qt::LeftButton);
    auto *page = window->plan()->page();
    ASSERT_EQ(window->activePage(), page) << prompt.texts().join(u'\n').toStdString();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'\n').toStdString();
    QTabWidget *tabs = page->TabControlPlan();
    // Three items were inserted, but B1 is not one of his machines, so the plan counts two.
    EXPECT_EQ(tabs->tabText(handheld::maintenance::PlanPage::PlanTab), u"PLÁN [2]"_s);
    EXPECT_EQ(tabs->tabText(handheld::maintenance::PlanPage::PersonalTab), u"OSOBNÍ PLÁN [1]"_s);
    const QAbstractItemModel *model = page->GridPlan()->model();
    // The stored 0xFF0000 is read with blue in the high byte: blue 255, green 0, red 0. As a
    // QColor in ARGB order that is 0xFF0000FF.
    EXPECT_EQ(model->data(model->index(0, 0), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0xFF0000FFu));
    // Row 1 is A2, due in 30 days and so outside the tolerance: it gets no background at all, not
    // a default colour.
    EXPECT_FALSE(model->data(model->index(1, 0), Qt::BackgroundRole).isValid());
    // Column 2 holds the days left until the due date.
    EXPECT_EQ(model->data(model->index(1, 2), Qt::DisplayRole).toInt(), 30);

    QComboBox *filters = page->ComboBoxFiltrPlan();
    // The two stored filters follow one other entry at index 0, so index 1 is "Jen A2" and index 2
    // is the broken one.
    ASSERT_EQ(filters->count(), 3);
    EXPECT_TRUE(page->PanelFiltrPlan()->isVisibleTo(page));
    filters->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which QComboBox sends only for a user's choice,
    // so it is emitted by hand.
    Q_EMIT filters->activated(1);
    EXPECT_EQ(tabs->tabText(handheld::maintenance::PlanPage::PlanTab), u"PLÁN [1]"_s);
    // A filter the language refuses: said, then the rights alone.
    filters->setCurrentIndex(2);
    Q_EMIT filters->activated(2);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Filter error:"_s))
        << prompt.lastText().toStdString();
    // Both items are back, so a refused filter leaves neither an empty list nor the result of the
    // previous filter.
    EXPECT_EQ(tabs->tabText(handheld::maintenance::PlanPage::PlanTab), u"PLÁN [2]"_s);
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    EXPECT_EQ(window->activePage(), window->menuPage());
}

// Without an instantiation the TEST_P cases above would never run.
VELMARIS_INSTANTIATE_BACKENDS(ReportsWindowTest);

} // namespace
