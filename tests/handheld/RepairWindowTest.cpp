/*
 * Drives the handheld's window with clicks against a test service and reads the database to see
 * what was written. The fixtures build on one another: the first seeds what the repair entry
 * lists, the next adds the tables a save writes, and two more add attachments and planned
 * prevention. The shell reads the device settings file and the window works on the shell, so they
 * are created in that order and destroyed in reverse. A scripted prompt plays the user, so an
 * answer is queued before the click that asks for it. Some tests call the service directly to show
 * that it refuses by itself.
 */
#include "FakeVoiceRecorder.h"
#include "HandheldServiceFixture.h"
#include "HeardOutput.h"
#include "RawHttps.h"
#include "ReportListsSeed.h"
#include "WindowLogin.h"

#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/MachineList.h"
#include "handheld/maintenance/PendingReports.h"
#include "handheld/maintenance/entry/EntryMaterial.h"
#include "handheld/maintenance/entry/EntrySaveCalls.h"
#include "handheld/maintenance/save/SaveRequest.h"
#include "handheld/maintenance/entry/EntryTasks.h"
#include "handheld/maintenance/ReportAttachments.h"
#include "handheld/maintenance/forms/AttachmentWidgets.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/NevyrHlasPage.h"
#include "handheld/maintenance/forms/OpravaPage.h"
#include "handheld/maintenance/forms/PlanPage.h"
#include "handheld/maintenance/forms/PlanScreen.h"
#include "handheld/maintenance/forms/RepairScreen.h"
#include "handheld/maintenance/forms/ReportScreen.h"
#include "handheld/maintenance/forms/StrojeOprPage.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/scanning/ScanDispatcher.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/RemoteSaveFrame.h"
#include "handheld/shell/forms/ScanningWiring.h"
#include "handheld/shell/forms/SignaturePad.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/TfrmMain.h"
#include "handheld/stock/forms/MaterialPage.h"
#include "handheld/stock/forms/StockScreens.h"
#include "handheld/stock/forms/StorePickerPanel.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMediaDevices>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::EntryTasks;
using handheld::maintenance::ListNavigator;
using handheld::maintenance::OpravaPage;
using handheld::maintenance::RepairScreen;
using handheld::shell::MenuLayout;
using Answer = core::Prompt::Answer;

namespace {

// A1 has one assigned repair kind, A2 two; Novak's own kind has two tasks;
// the plan holds one item of A1; two materials, three stores.
void seedRepairEntry(core::db::Connection &c)
{
    // UisParam is updated further down without being created or filled in this function, so the
    // report lists have to be seeded before anything else.
    handheldtest::seedReportLists(c);
    handheldtest::makeTables(c,
                             {u"StrojeOpr"_s, u"StupneUdrzby"_s, u"UkonyDrUdr"_s, u"CisUkony"_s,
                              u"TypOpr1"_s, u"TypOpr2"_s, u"TypOpr3"_s, u"TypOpr4"_s, u"TypOpr5"_s,
                              u"TypOpr6"_s, u"DrUdrRights"_s, u"CisProstoj"_s, u"Plan"_s,
                              u"PlanPrac"_s, u"Udrzby"_s, u"DokumentyUdr"_s, u"MatCis"_s,
                              u"SkladStav"_s, u"CisSklad"_s});
    // B1 gets an assigned kind too, although the test user has no right to that machine. An empty
    // answer for B1 then proves the rights filter and not a lack of data.
    c.exec(u"INSERT INTO StrojeOpr (EvidCislostroje, IDstupneU) VALUES ('A1', 'OPR-EL'), "
           "('A2', 'OPR-EL'), ('A2', 'OPR-MECH'), ('B1', 'OPR-EL')"_s);
    // M1 is the one kind here with a start time and a standard duration. Its 7:00 differs from the
    // 13:00 of the plan item below, so a test can tell which of the two the entry took.
    for (const auto &[kind, popis, start, minutes] :
         QList<std::tuple<QString, QString, QVariant, int>>{
             {u"OPR-EL"_s, u"<p>Elektro</p>"_s, QVariant(), 0},
             {u"OPR-MECH"_s, u"<p>Mechanika stroje</p>"_s, QVariant(), 0},
             {u"OSOBNI"_s, u"<p>Osobní</p>"_s, QVariant(), 0},
             {u"M1"_s, u"<p>Mazání</p>"_s, QTime(7, 0), 90}})
        c.exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, Popis, StartTime, TrvaniMin) "
               "VALUES (?, 1, ?, ?, ?)"_s,
               {kind, popis, start, minutes});
    // The format decides which answer column of the task grid can be edited: Boolean the tick, Num
    // the number, String40 the text. The user's own kind OSOBNI has one Boolean and one Num task,
    // so both rules show in a single grid.
    for (const auto &[kind, code, format] :
         QList<std::tuple<QString, QString, QString>>{{u"OSOBNI"_s, u"U1"_s, u"Boolean"_s},
                                                      {u"OSOBNI"_s, u"U2"_s, u"Num"_s},
                                                      {u"OPR-MECH"_s, u"U3"_s, u"String40"_s},
                                                      {u"M1"_s, u"U1"_s, u"Boolean"_s}})
        c.exec(u"INSERT INTO UkonyDrUdr (IDprof, KodUkon, NazevUkon, Format, hBool) "
               "VALUES (?, ?, ?, ?, ?)"_s,
               {kind, code, QString(u"Úkon "_s + code), format, false});
    // A real PNG is encoded in memory because the page has to decode the stored bytes into a
    // pixmap. U1 is the only task that gets a register entry with a photo, which leaves U2 as the
    // task without one.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    c.exec(u"INSERT INTO CisUkony (KodUkon, NazevUkon, Format, Foto, PlanMin) VALUES "
           "('U1', 'Úkon U1', 'Boolean', ?, 5)"_s,
           {png});
    c.exec(u"INSERT INTO DokumentyUdr (DruhUdrzby, FileName, FilePopis, FilePath) "
           "VALUES ('OPR-MECH', 'navod.pdf', 'Návod', '/docs/navod.pdf')"_s);
    // T1 names downtime type P1, which is in the register; T2 names P9, which is not. Choosing T2
    // therefore has nothing to propose.
    c.exec(u"INSERT INTO TypOpr1 (Typ1, Nazev, TypProstoje) VALUES ('T1', 'Výměna', 'P1'), "
           "('T2', 'Seřízení', 'P9')"_s);
    c.exec(u"INSERT INTO CisProstoj (Typ, Nazev) VALUES ('P1', 'Porucha')"_s);
    // OSOBNI becomes user 1's own repair kind, the one the entry falls back to when the machine's
    // assigned kind is declined.
    c.exec(u"UPDATE UisParam SET ImplOsOpr = 'OSOBNI' WHERE KodUIS = 1"_s);
    // The plan date carries midnight and the planned start 13:00 on the same day. The item is
    // released for writing (JeKzapisu) and not skipped (JeVynech), and it names report 5, which
    // the entry has to take over.
    c.exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, DatumP, DatumStart, "
           "PorHlas, JeKzapisu, JeVynech, TypUdr) VALUES ('A1', 'Stroj A1', 1, 'M1', ?, ?, 5, ?, "
           "?, 'Stupnovita')"_s,
           {QDateTime(QDate(2026, 12, 20), QTime(0, 0)),
            QDateTime(QDate(2026, 12, 20), QTime(13, 0)), true, false});
    c.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Cena, Jednotka, JeNeaktivni) VALUES "
           "('LOZ', 'Ložisko', ?, 'ks', ?), ('SR', 'Šroub', ?, 'ks', ?)"_s,
           {core::services::Money::fromString(u"120.50").toSqlValue(), false,
            core::services::Money::fromString(u"2").toSqlValue(), false});
    c.exec(u"INSERT INTO CisSklad (Cislo, Nazev) VALUES ('S1', 'Hlavní'), ('S2', 'Dílna'), "
           "('S3', 'Hala'), ('S4', 'Cizí')"_s);
    c.exec(u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES ('S1', 1), ('S2', 1), ('S3', 1)"_s);
    // Together with the store rights this covers the cases of an issue. LOZ lies in S1 and S3, S2
    // has a row with zero, and S4 has stock but no right for the user. SR lies in S4 alone, so no
    // store of his can issue it.
    c.exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi) VALUES ('LOZ', 'S1', 5), "
           "('LOZ', 'S2', 0), ('LOZ', 'S3', 2), ('LOZ', 'S4', 9), ('SR', 'S4', 3)"_s);
}

// Holds one shell with its window per test, and the steps the tests share: logging in, opening the
// entry, picking a machine or a material. The window refers to the shell, the prompt and the
// output, so it is declared last and is destroyed first.
class RepairWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // A skip or a fatal failure in the base SetUp does not end this function, so it is checked
        // here; seeding would otherwise run against a database that was not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        seedRepairEntry(db());
    }
    void TearDown() override
    {
        // The window goes first because it works on the shell, and both go before the base class
        // takes down what they are connected to.
        window.reset();
        shell.reset();
        HandheldServiceFixture::TearDown();
    }
    void start(const QString &name, const QString &password, const QString &deviceLines = {})
    {
        // The settings file has to be written before the shell is constructed from its path; lines
        // added later would not be part of this start.
        writeDeviceSettings(deviceLines);
        shell = std::make_unique<handheld::shell::PocketaShell>(settingsFile(), prompt);
        window = std::make_unique<handheld::shell::TfrmMain>(*shell, prompt, output);
        window->show();
        handheldtest::logIn(*window, name, password);
    }
    // Novak logged in, the OPRAVA / PREVENCE tile pressed.
    OpravaPage *openEntry(const QString &deviceLines = {})
    {
        start(u"Novak"_s, u"Heslo1"_s, deviceLines);
        // A login that did not lead to the menu ends here with a null pointer. The caller asserts
        // on it and prints the prompts, which tell why the login was refused.
        if (window->activePage() != window->menuPage())
            return nullptr;
        QTest::mouseClick(window->menuPage()->tile(MenuLayout::Oprava), Qt::LeftButton);
        OpravaPage *page = window->repair()->page();
        return window->activePage() == page ? page : nullptr;
    }
    // The machine field's pick, ending on the machine.
    void pickMachine(const QString &evidCislo)
    {
        // A failed ASSERT in a helper leaves the helper and not the test, so callers that depend
        // on the result check the active page or the entry afterwards. What follows the last click
        // depends on the machine: back to the entry, the list of kinds, or the open multi-day
        // maintenance. An answer to the question about the assigned kind must be queued before
        // this call.
        QTest::mouseClick(window->repair()->page()->eOprEvidCislo(), Qt::LeftButton);
        auto *machines = window->machineScreen();
        ASSERT_EQ(window->activePage(), machines->page());
        const int row = machines->list().find(evidCislo);
        ASSERT_GE(row, 0);
        machines->list().setCurrent(row);
        QTest::mouseClick(machines->page()->btnVyberStroj(), Qt::LeftButton);
    }
    void pickMaterial(const QString &kodMat)
    {
        QTest::mouseClick(window->repair()->page()->btnInsertMat(), Qt::LeftButton);
        auto *list = window->stockScreens()->materialPage();
        ASSERT_EQ(window->activePage(), list);
        // The row is searched by its code in column 0, so the helper does not depend on the
        // sorting. A code that is not listed leaves the current row as it was, and the click then
        // takes that one.
        for (int row = 0; row < list->GridMaterial()->rowCount(); ++row) {
            if (list->GridMaterial()->item(row, 0)->text() == kodMat)
                list->GridMaterial()->setCurrentCell(row, 0);
        }
        QTest::mouseClick(list->btnVyberMat(), Qt::LeftButton);
    }
    // Setting the index from code does not emit activated(), which QComboBox sends for a user's
    // choice. It is emitted by hand so that the handlers bound to the user's choice run as well.
    static void choose(QComboBox *combo, const QString &item)
    {
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
    std::unique_ptr<handheld::shell::PocketaShell> shell;
    std::unique_ptr<handheld::shell::TfrmMain> window;
};

// Follows the machine pick down both branches: A1 with one assigned kind leads to a question, A2
// with two leads to a list. Declining the question must fall back to the user's own kind, with
// that kind's tasks and without description or documents.
TEST_P(RepairWindowTest, OneAssignedKindIsAskedAndNoTakesHisOwnKind)
{
    OpravaPage *page = openEntry();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(page->caption()->text(), u"OPRAVA"_s);
    // His own worker first; the worker filter shows 101 and his right 102 only.
    EXPECT_EQ(page->ePracovnik(0)->currentText(), u"[101] Novák Jan"_s);
    EXPECT_EQ(page->ePracovnik(0)->count(), 2);
    EXPECT_EQ(page->eTypOpr(0)->itemText(0), u"[T1] Výměna"_s);

    QTest::mouseClick(page->eOprEvidCislo(), Qt::LeftButton);
    auto *machines = window->machineScreen();
    ASSERT_EQ(window->activePage(), machines->page());
    // A machine outside his rights (B1) or out of service (A3) is not offered.
    EXPECT_EQ(machines->list().find(u"B1"_s), -1);
    // A1 and A2 remain. The count is checked beside the missing B1, so a list that is empty for
    // some other reason would not pass.
    EXPECT_EQ(machines->list().count(), 2);
    machines->list().setCurrent(machines->list().find(u"A1"_s));
    // The pick asks within the click itself, so the answer has to be waiting in the script by
    // then.
    prompt.queueAnswer(Answer::No);
    QTest::mouseClick(machines->page()->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page) << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.texts().contains(
        u"Ke stroji je přiřazená oprava: OPR-EL\nChcete zapsat tuto opravu?\n"
        "(Pokud ne, bude zapsána vaše osobní oprava)"_s));
    EXPECT_EQ(page->eOprEvidCislo()->text(), u"A1"_s);
    EXPECT_FALSE(page->eOdDate()->text().isEmpty());
    // The declined kind OPR-EL must leave no trace: the label names OSOBNI, and the two task rows
    // are U1 and U2 of that kind.
    EXPECT_EQ(page->LabelOprava()->text(), u"[OSOBNI]"_s);
    EXPECT_TRUE(page->MemoTMSPopisUdrzbyZapis()->toPlainText().isEmpty());
    EXPECT_EQ(page->GridDokZapis()->rowCount(), 0);
    QTableWidget *tasks = page->GridUkonyUdrzbyNew();
    ASSERT_EQ(tasks->rowCount(), 2);
    // The task with a photo in the register shows it when its cell is tapped.
    Q_EMIT tasks->cellClicked(0, EntryTasks::Foto);
    ASSERT_TRUE(page->FotoUkon()->isVisibleTo(page));
    EXPECT_FALSE(page->FotoUkonImage()->pixmap().isNull());
    // Looking at a photo does not begin the task, so the button that ends a running task must stay
    // hidden.
    EXPECT_FALSE(page->btnKonecUkonu()->isVisibleTo(page));
    Q_EMIT tasks->cellClicked(1, EntryTasks::NazevUkon);
    EXPECT_FALSE(page->FotoUkon()->isVisibleTo(page));
    // The yes/no task edits only its tick, the number task only its number.
    EXPECT_TRUE(tasks->item(0, EntryTasks::HBool)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(tasks->item(0, EntryTasks::HNum)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(tasks->item(1, EntryTasks::HNum)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(tasks->item(1, EntryTasks::HStr40)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(tasks->item(1, EntryTasks::Pozn)->flags() & Qt::ItemIsEditable);

    // Two kinds: the list of them, one chosen with its description and documents.
    pickMachine(u"A2"_s);
    auto *kinds = window->repair()->kindsPage();
    ASSERT_EQ(window->activePage(), kinds);
    ASSERT_EQ(kinds->GridStrojeOpr()->rowCount(), 2);
    // Row 1 is OPR-MECH, the second of A2's two kinds; the label checked below would show a wrong
    // order at once.
    kinds->GridStrojeOpr()->setCurrentCell(1, 0);
    QTest::mouseClick(kinds->btnVyberStrojeOpr(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    EXPECT_EQ(page->LabelOprava()->text(), u"[OPR-MECH]"_s);
    EXPECT_EQ(page->MemoTMSPopisUdrzbyZapis()->toPlainText(), u"Mechanika stroje"_s);
    EXPECT_EQ(page->GridDokZapis()->rowCount(), 1);
    EXPECT_EQ(page->GridUkonyUdrzbyNew()->rowCount(), 1);
}

// Walks through the refusals of a save in the order they are made: missing note, worker entered
// twice, zero quantity, end before start, long duration, and last the server's own refusal. Each
// step repairs just the value complained about, so the next message proves that the check before
// it was passed and that the rest of the entry was kept.
TEST_P(RepairWindowTest, SaveChecksRefuseInOrderAndKeepTheEntry)
{
    OpravaPage *page = openEntry();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    prompt.queueAnswer(Answer::Yes); // the assigned kind
    pickMachine(u"A1"_s);
    ASSERT_EQ(window->activePage(), page);
    // Material picked twice: one row of two at the catalogue's price.
    pickMaterial(u"LOZ"_s);
    // The list opened again while picking keeps its position.
    QTest::mouseClick(page->btnInsertMat(), Qt::LeftButton);
    auto *list = window->stockScreens()->materialPage();
    ASSERT_EQ(window->activePage(), list);
    EXPECT_EQ(list->GridMaterial()->item(list->GridMaterial()->currentRow(), 0)->text(), u"LOZ"_s);
    QTest::mouseClick(list->btnVyberMat(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    QTableWidget *material = page->GridUdrzbyMat();
    ASSERT_EQ(material->rowCount(), 1);
    EXPECT_EQ(material->item(0, 1)->text(), u"2"_s);
    // The price is expected in the format of the default locale, since the grid shows it to the
    // user; a fixed "120.50" would fail wherever the decimal separator differs.
    EXPECT_EQ(material->item(0, 3)->text(), QLocale().toString(120.5, 'f', 2));

    // Nothing typed as note: the label turns red.
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněné všechny požadované údaje!"_s);
    EXPECT_TRUE(page->LabelOprPoznamka()->styleSheet().contains(u"#ffff0000"_s));
    page->eOprPoznamkaMemo()->setPlainText(u"Vyměněno ložisko"_s);
    // The first worker place holds worker 101 from the start, so entering him in the third place
    // makes the duplicate. Deleting that place clears the way for the next check.
    choose(page->ePracovnik(2), u"[101] Novák Jan"_s);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Vícekrát zadaný pracovník!"_s);
    QTest::mouseClick(page->btnDelPrac(2), Qt::LeftButton);
    // The quantity is edited straight in the grid's cell, as a user would type it. Zero is refused
    // with the material's code in the message, and 2 is put back before the test goes on.
    material->item(0, 1)->setText(u"0"_s);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Nulové množství materiálu [LOZ]"_s);
    material->item(0, 1)->setText(u"2"_s);
    page->eOdDate()->setText(u"18.12.2026"_s);
    page->eOdTime()->setText(u"08:00"_s);
    page->eDoDate()->setText(u"18.12.2026"_s);
    // One minute before the start is enough to be refused. Both dates are equal, so the comparison
    // has to include the time.
    page->eDoTime()->setText(u"07:59"_s);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Datum a čas konce je < než začátek!"_s);
    // 08:00 to 16:01 is 8 h 1 min, just over the limit, so the question changes to the one about
    // the duration. The answer No stops the save and leaves the entry as it is.
    page->eDoTime()->setText(u"16:01"_s);
    prompt.queueAnswer(Answer::No);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Trvání je > 8h!\nOpravdu uložit?"_s);
    // Exactly eight hours asks the plain question; Yes saves, and a machine
    // taken out of service meanwhile fails the save whole.
    page->eDoTime()->setText(u"16:00"_s);
    // The change is made behind the device's back after the machine was picked. The device has no
    // reason to object, so it is the server that has to look at the machine again while saving.
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ? WHERE EvidCislo = 'A1'"_s, {true});
    prompt.queueAnswer(Answer::Yes);
    prompt.clear();
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    // The list was emptied right before the click, so exactly two texts mean the plain question
    // and then the error. The question about more than eight hours must not appear for 16:00.
    ASSERT_EQ(prompt.texts().size(), 2) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(prompt.texts().first(), u"Chcete opravdu uložit?"_s);
    EXPECT_EQ(prompt.lastText(), u"Chyba zápisu opravy!\r\nStroj A1 není v provozu."_s);
    // Every typed value is still there, and nothing was written.
    EXPECT_EQ(page->eOprEvidCislo()->text(), u"A1"_s);
    EXPECT_EQ(page->eOprPoznamkaMemo()->toPlainText(), u"Vyměněno ložisko"_s);
    EXPECT_EQ(page->eDoTime()->text(), u"16:00"_s);
    EXPECT_EQ(material->item(0, 1)->text(), u"2"_s);
    // Material and workers were part of the refused save as well; no record in Udrzby shows that
    // it stopped before the main row was kept.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 0);

    // A drawn signature goes with the entry; clearing empties entry and pad.
    QTest::mouseClick(page->btnPodpis(), Qt::LeftButton);
    auto *pad = page->findChild<handheld::shell::SignaturePad *>(u"PodpisPad"_s);
    ASSERT_TRUE(pad);
    ASSERT_TRUE(pad->isVisibleTo(page));
    // A press, two moves and a release draw a stroke with several points, so the pad is not empty
    // when the entry is saved.
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(pad, QPoint(40, 30));
    QTest::mouseMove(pad, QPoint(80, 20));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(80, 20));
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    // The machine is still out of service, so this save is refused too and the entry is not
    // cleared. That is why the signature and its file name can still be read from the state
    // afterwards.
    const auto &entry = window->repair()->entry().state();
    EXPECT_EQ(entry.signatureFile, u"PodpisPocketa.png"_s);
    EXPECT_FALSE(entry.signature.isNull());
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnVymazOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu vymazat rozepsaný zápis?"_s);
    EXPECT_TRUE(page->eOprEvidCislo()->text().isEmpty());
    EXPECT_TRUE(page->eOprPoznamkaMemo()->toPlainText().isEmpty());
    // Material rows, the pad's points and the open signature panel belong to the entry as well;
    // anything left over would go into the next repair.
    EXPECT_EQ(material->rowCount(), 0);
    EXPECT_EQ(pad->pointCount(), 0);
    EXPECT_FALSE(page->Podpis()->isVisibleTo(page));
}

// Opens the entry from the plan and not from the menu. The machine, kind, times and report number
// come from the plan row, and the kind's rights are checked before the entry opens.
TEST_P(RepairWindowTest, ThePlansItemOpensAPreventionWithItsTimesAndReport)
{
    start(u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::Plan), Qt::LeftButton);
    auto *plan = window->plan();
    ASSERT_EQ(window->activePage(), plan->page()) << prompt.lastText().toStdString();
    ASSERT_EQ(plan->lists().plan().count(), 1);
    plan->lists().plan().setCurrent(0);
    QPushButton *write = plan->page()->btnZapisUdrzbuPlan();
    ASSERT_TRUE(write->isEnabled());

    // A kind written by others only is refused, the plan stays.
    db().exec(u"INSERT INTO DrUdrRights (IDprof, KODUIS) VALUES ('M1', 4)"_s);
    QTest::mouseClick(write, Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Na tento druh údržby nemáte přidělené právo!"_s);
    EXPECT_EQ(window->activePage(), plan->page());
    db().exec(u"INSERT INTO DrUdrRights (IDprof, KODUIS) VALUES ('M1', 1)"_s);

    QTest::mouseClick(write, Qt::LeftButton);
    // The repair screen shares one page between repairs and preventions, so the radio button, the
    // caption and the label are what tells the two apart. The label joins kind and plan number, M1
    // and 1.
    OpravaPage *page = window->repair()->page();
    ASSERT_EQ(window->activePage(), page) << prompt.lastText().toStdString();
    EXPECT_TRUE(page->rbPrevence()->isChecked());
    EXPECT_EQ(page->caption()->text(), u"PREVENCE"_s);
    EXPECT_EQ(page->LabelPrevence()->text(), u"[M1/1]"_s);
    // The planned start (13:00) wins over the kind's 7:00; end = start + 90 min.
    EXPECT_EQ(page->eOdDate()->text(), u"20.12.2026"_s);
    EXPECT_EQ(page->eOdTime()->text(), u"13:00"_s);
    EXPECT_EQ(page->eDoDate()->text(), u"20.12.2026"_s);
    EXPECT_EQ(page->eDoTime()->text(), u"14:30"_s);
    // The standard time is the 90 minutes of M1 in the register of kinds, the same number that
    // moved the end from 13:00 to 14:30.
    EXPECT_EQ(page->eDefaultTime()->text(), u"normovaný čas: 90 min"_s);
    EXPECT_EQ(page->eOprPorHlas()->text(), u"5"_s);
    EXPECT_EQ(page->GridUkonyUdrzbyNew()->rowCount(), 1);
    EXPECT_EQ(page->MemoTMSPopisUdrzbyZapis()->toPlainText(), u"Mazání"_s);
}

TEST_P(RepairWindowTest, ThePendingReportsRepairIsFilledFromTheReport)
{
    // With this parameter on, the downtime begins when the report says the machine stopped.
    // ProstojOd is 08:15 and the report was made at 09:00, so the time shown later tells which of
    // the two was taken.
    db().exec(u"UPDATE Param SET OdstavenOdzHlas = ?"_s, {true});
    db().exec(
        u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno, ProstojOd) "
        "VALUES ('A1', 'Stroj A1', 'EL', 'Novak', ?, 'Netopí', ?, ?)"_s,
        {QDateTime(QDate(2026, 12, 18), QTime(9, 0)), false,
         QDateTime(QDate(2026, 12, 18), QTime(8, 15))});
    // The database numbers the reports itself, so the number is read back; as the highest one it
    // belongs to the row just inserted.
    const QString porHlas = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toString();
    start(u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::NevyrHlas), Qt::LeftButton);
    auto *reports = window->reports();
    ASSERT_EQ(window->activePage(), reports->page()) << prompt.lastText().toStdString();
    ASSERT_EQ(reports->pending().count(), 1);
    reports->pending().setCurrent(0);
    // The machine's assigned kind is asked about on this way into the entry too, and the answer
    // has to be queued before OPRAVA is pressed.
    prompt.queueAnswer(Answer::No); // the assigned kind
    QTest::mouseClick(reports->pendingPage()->btnVyridit(), Qt::LeftButton);
    OpravaPage *page = window->repair()->page();
    ASSERT_EQ(window->activePage(), page) << prompt.lastText().toStdString();
    EXPECT_EQ(page->eOprEvidCislo()->text(), u"A1"_s);
    EXPECT_EQ(page->eOprNazev()->text(), u"Stroj A1"_s);
    EXPECT_EQ(page->eOprPorHlas()->text(), porHlas);
    // The box that decides what happens to the report makes sense only while a report is linked.
    // It starts with its first choice and must vanish again together with the report number.
    EXPECT_TRUE(page->ComboBoxHlasOpr()->isVisibleTo(page));
    EXPECT_EQ(page->ComboBoxHlasOpr()->currentIndex(), 0);
    EXPECT_EQ(page->eProstojOd()->text(), u"18.12.2026"_s);
    EXPECT_EQ(page->eProstojCasOd()->text(), u"08:15"_s);
    // Elsewhere than where it is asked for, the report's type stays out of the types.
    EXPECT_EQ(page->eTypOpr(1)->currentIndex(), -1);
    // Clearing the report hides what the save would do to it.
    QTest::mouseClick(page->btnClearHlas(), Qt::LeftButton);
    EXPECT_TRUE(page->eOprPorHlas()->text().isEmpty());
    EXPECT_FALSE(page->ComboBoxHlasOpr()->isVisibleTo(page));
    // The report field picks from the pending list again.
    QTest::mouseClick(page->eOprPorHlas(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), reports->page());
    // The pending list serves two purposes. Opened from the entry's report field it offers the
    // pick button, and after the pick the button has to be hidden again, or a later visit from the
    // menu would still be in pick mode.
    ASSERT_TRUE(reports->pendingPage()->btnVyberHlas()->isVisibleTo(reports->pendingPage()));
    reports->pending().setCurrent(0);
    QTest::mouseClick(reports->pendingPage()->btnVyberHlas(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    EXPECT_EQ(page->eOprPorHlas()->text(), porHlas);
    EXPECT_FALSE(reports->pendingPage()->btnVyberHlas()->isVisibleTo(reports->pendingPage()));
    // Repair type 1 proposes its downtime type where the list holds it.
    choose(page->eTypOpr(0), u"[T2] Seřízení"_s);
    // T2 refers to downtime type P9, which the list does not hold, so nothing is selected. T1
    // refers to P1 and selects it. Trying the missing one first shows that the box was empty
    // before the proposal.
    EXPECT_EQ(page->eTypProstoje()->currentIndex(), -1);
    choose(page->eTypOpr(0), u"[T1] Výměna"_s);
    EXPECT_EQ(page->eTypProstoje()->currentText(), u"[P1] Porucha"_s);
}

// Where the installation asks for it, the report's type is the repair's
// type 2, both from OPRAVA of the pending list and from the report field,
// and clearing the report takes it away.
TEST_P(RepairWindowTest, TheReportsTypeIsRepairType2WhereTheInstallationAsks)
{
    db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno) "
              "VALUES ('A1', 'Stroj A1', 'EL', 'Novak', ?, 'Netopí', ?)"_s,
              {QDateTime(QDate(2026, 12, 18), QTime(9, 0)), false});
    // The setting is a line of the device's own file, so it has to be handed to the start and
    // cannot be switched on later in this test.
    start(u"Novak"_s, u"Heslo1"_s, u"INST_TYP_HLASENI=MAIN\n"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::NevyrHlas), Qt::LeftButton);
    auto *reports = window->reports();
    ASSERT_EQ(window->activePage(), reports->page()) << prompt.lastText().toStdString();
    reports->pending().setCurrent(0);
    prompt.queueAnswer(Answer::No); // the assigned kind
    QTest::mouseClick(reports->pendingPage()->btnVyridit(), Qt::LeftButton);
    OpravaPage *page = window->repair()->page();
    ASSERT_EQ(window->activePage(), page) << prompt.lastText().toStdString();
    // The text is the bare code in brackets, with no name behind it as the register's entries
    // have.
    EXPECT_EQ(page->eTypOpr(1)->currentText(), u"[EL]"_s);

    QTest::mouseClick(page->btnClearHlas(), Qt::LeftButton);
    // Clearing the report removes the type it brought along; a type left behind would be saved
    // with a repair that no longer belongs to the report.
    EXPECT_EQ(page->eTypOpr(1)->currentIndex(), -1);
    QTest::mouseClick(page->eOprPorHlas(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), reports->page());
    reports->pending().setCurrent(0);
    QTest::mouseClick(reports->pendingPage()->btnVyberHlas(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    EXPECT_EQ(page->eTypOpr(1)->currentText(), u"[EL]"_s);
    // The type is listed once, however often the report is picked.
    QStringList items;
    // By now the type has been brought in twice, once by OPRAVA and once by the pick. Counting the
    // entries shows that the second time the existing one was selected and no copy was added.
    for (int i = 0; i < page->eTypOpr(1)->count(); ++i)
        items << page->eTypOpr(1)->itemText(i);
    EXPECT_EQ(items.count(u"[EL]"_s), 1);
}

// The report itself can be seen; only the step from it to a repair is barred. It lies on B1, which
// the other test user has no right to, so the administrator logs in, and his role is the one that
// loses HlasZapOpr.
TEST_P(RepairWindowTest, RepairingAReportNeedsTheRight)
{
    db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno) "
              "VALUES ('B1', 'Stroj B1', 'EL', 'Novak', ?, 'Netopí', ?)"_s,
              {QDateTime(QDate(2026, 12, 18), QTime(9, 0)), false});
    db().exec(u"UPDATE Rights SET HlasZapOpr = ? WHERE TYPUIS = 1"_s, {false});
    start(u"Admin"_s, u"Heslo4"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::NevyrHlas), Qt::LeftButton);
    auto *reports = window->reports();
    ASSERT_EQ(window->activePage(), reports->page()) << prompt.lastText().toStdString();
    reports->pending().setCurrent(0);
    QTest::mouseClick(reports->pendingPage()->btnVyridit(), Qt::LeftButton);
    // The right is checked before anything opens: the message comes at once and the page stays on
    // the pending list.
    EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo na zápis opravy z hlášení."_s);
    EXPECT_EQ(window->activePage(), reports->page());
}

// Where a signature names its signer, the panel lists the users who may
// sign and a drawn signature needs one of them.
TEST_P(RepairWindowTest, ASignatureNamesItsSignerWhereTheInstallationAsks)
{
    OpravaPage *page = openEntry(u"INST_PODPIS_UZIVATELE=MAIN\n"_s);
    ASSERT_TRUE(page) << prompt.texts().join(u'|').toStdString();
    // The assigned kind is accepted here. Note and times are filled in completely, so the missing
    // signer is the one thing left for the save to refuse.
    prompt.queueAnswer(Answer::Yes);
    pickMachine(u"A1"_s);
    page->eOprPoznamkaMemo()->setPlainText(u"Vyměněno ložisko"_s);
    page->eOdDate()->setText(u"18.12.2026"_s);
    page->eOdTime()->setText(u"08:00"_s);
    page->eDoDate()->setText(u"18.12.2026"_s);
    page->eDoTime()->setText(u"10:00"_s);
    QTest::mouseClick(page->btnPodpis(), Qt::LeftButton);
    QComboBox *signers = page->eUIS();
    ASSERT_TRUE(signers->isVisibleTo(page));
    // User 2 is offered with number and name. User 3 is blocked, and the search for the start of
    // his entry has to come back negative.
    EXPECT_GE(signers->findText(u"[2] Petr Svoboda"_s), 0);
    EXPECT_LT(signers->findText(u"[3] "_s), 0); // blocked
    auto *pad = page->findChild<handheld::shell::SignaturePad *>(u"PodpisPad"_s);
    ASSERT_TRUE(pad);
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(pad, QPoint(40, 30));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    // The refusal comes before the question whether to save, so no answer is queued for this
    // click.
    EXPECT_EQ(prompt.lastText(), u"Vyberte uživatele, který se podepsal!"_s);

    choose(signers, u"[2] Petr Svoboda"_s);
    EXPECT_EQ(window->repair()->entry().state().podpisUIS, u"Petr Svoboda"_s);
    // Once a signer is chosen the save gets as far as its question. No ends it there, which keeps
    // the entry alive for the check that follows.
    prompt.queueAnswer(Answer::No);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu uložit?"_s);
    // Closed after signing, the panel keeps its signer.
    QTest::mouseClick(page->btnPodpis(), Qt::LeftButton);
    EXPECT_EQ(window->repair()->entry().state().podpisUIS, u"Petr Svoboda"_s);
}

// A column resized by hand is kept for the next opening; a double tap
// outside the answers sets the default widths back.
TEST_P(RepairWindowTest, TheTaskGridKeepsItsColumnLayoutUntilSetBack)
{
    OpravaPage *page = openEntry();
    ASSERT_TRUE(page) << prompt.texts().join(u'|').toStdString();
    QTableWidget *grid = page->GridUkonyUdrzbyNew();
    // Resizing a section is what stores the layout; no save is pressed. The stored text is taken
    // aside because the next resize overwrites it.
    grid->horizontalHeader()->resizeSection(2, 180);
    const QString stored = shell->settings().gridRepairTasks;
    EXPECT_FALSE(stored.isEmpty());
    grid->horizontalHeader()->resizeSection(2, 60);
    // Puts the layout with 180 back into the settings while the grid itself stands at 60. Opening
    // the page again must then read the settings, or the width would stay at 60.
    shell->settings().gridRepairTasks = stored;
    window->repair()->openFromMenu();
    EXPECT_EQ(grid->columnWidth(2), 180);

    prompt.queueAnswer(Answer::Yes);
    // No machine was picked, so the grid has no rows and the point lies outside the answers. The
    // tap asks first, and Yes both sets the default width of 100 and empties the stored layout.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(prompt.lastText(), u"Grid to default?"_s);
    EXPECT_EQ(grid->columnWidth(2), 100);
    EXPECT_TRUE(shell->settings().gridRepairTasks.isEmpty());
}

// The stores an automatic issue offers: his own, and without negative stock
// only those holding the material.
TEST_P(RepairWindowTest, AnIssueOffersOnlyHisStoresHoldingTheMaterial)
{
    auto client = loggedIn(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(client);
    using handheld::maintenance::EntryMaterial;
    const auto numbers = [](const QList<EntryMaterial::Store> &stores) {
        QStringList list;
        for (const auto &store : stores)
            list << store.cislo;
        return list;
    };
    const QList<handheld::maintenance::EntryMaterialRow> bearing{{u"LOZ"_s, u"Ložisko"_s, 1, {}}};
    const QList<handheld::maintenance::EntryMaterialRow> screw{{u"SR"_s, u"Šroub"_s, 1, {}}};
    // Stock of LOZ is S1 5, S2 0, S3 2 and S4 9. S2 drops out for its zero and S4 for the missing
    // right, which leaves S1 and S3.
    EXPECT_EQ(numbers(EntryMaterial::issueStores(*client, bearing, false)),
              (QStringList{u"S1"_s, u"S3"_s}));
    // SR lies in S4 alone, where he has no right. Without negative stock nothing is left; with it
    // the stock no longer matters and his three stores are offered, still without S4.
    EXPECT_TRUE(EntryMaterial::issueStores(*client, screw, false).isEmpty());
    EXPECT_EQ(numbers(EntryMaterial::issueStores(*client, screw, true)),
              (QStringList{u"S1"_s, u"S2"_s, u"S3"_s}));
}

// The entry's machine-keyed lists answer his machines only.
TEST_P(RepairWindowTest, TheEntrysListsAnswerOnlyHisMachines)
{
    // These queries go straight to the service, past the screens. The filter has to hold there,
    // because a device could ask for a machine that its own lists do not show.
    auto client = loggedIn(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->query(u"tblStrojeOpr"_s, {{u"EvidCislo"_s, u"A2"_s}}).count(), 2);
    EXPECT_TRUE(client->query(u"tblStrojeOpr"_s, {{u"EvidCislo"_s, u"B1"_s}}).isEmpty());
    db().exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, DatumP, JeKzapisu, "
              "JeVynech) VALUES ('B1', 'Stroj B1', 1, 'M1', ?, ?, ?)"_s,
              {QDateTime(QDate(2026, 12, 20), QTime(0, 0)), true, false});
    // The row for B1 was just inserted and is released for writing, so an empty answer comes from
    // the rights filter.
    EXPECT_TRUE(client->query(u"tblPlanStroje"_s, {{u"EvidCislo"_s, u"B1"_s}}).isEmpty());
    // The kind right names no other user.
    db().exec(u"INSERT INTO DrUdrRights (IDprof, KODUIS) VALUES ('M1', 4), ('M1', 2)"_s);
    const auto right = client->query(u"tblDrUdrRights"_s, {{u"IDprof"_s, u"M1"_s}});
    // The answer has two numbers and no names: how many users are listed for the kind, and how
    // many of the rows are his own. With users 4 and 2 listed that is 2 and 0, enough to know that
    // he may not write it.
    EXPECT_EQ(right.fields().size(), 2);
    EXPECT_EQ(right.value(0, u"Listed"_s).toInt(), 2);
    EXPECT_EQ(right.value(0, u"Mine"_s).toInt(), 0);
}

// The downtime panel: "Naplnit" copies the entry's times, "OK" warns about
// what is missing and closes, keeping the values for the save's checks.
TEST_P(RepairWindowTest, TheDowntimePanelFillsFromTheEntryAndWarns)
{
    OpravaPage *page = openEntry();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    // The start is set to now and the end is cleared, so the entry has one time of two. This shows
    // later that the panel copies an empty end as empty.
    QTest::mouseClick(page->btnNowOd(), Qt::LeftButton);
    EXPECT_FALSE(page->eOdTime()->text().isEmpty());
    QTest::mouseClick(page->btnClearDo(), Qt::LeftButton);
    QTest::mouseClick(page->btnProstoj(), Qt::LeftButton);
    ASSERT_TRUE(page->PanelProstoj()->isVisibleTo(page));
    EXPECT_EQ(page->eTypProstoje()->count(), 1);
    page->eTypProstoje()->setCurrentIndex(0);
    prompt.clear();
    QTest::mouseClick(page->btnOKprostoj(), Qt::LeftButton);
    // A type without times is warned about, yet the panel closes and keeps the type. The warning
    // does not hold the user back; the save checks the values again.
    EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněné časy prostoje!"_s);
    EXPECT_FALSE(page->PanelProstoj()->isVisibleTo(page));
    EXPECT_EQ(page->eTypProstoje()->currentIndex(), 0);

    QTest::mouseClick(page->btnProstoj(), Qt::LeftButton);
    QTest::mouseClick(page->btnNaplnProstoj(), Qt::LeftButton);
    EXPECT_EQ(page->eProstojOd()->text(), page->eOdDate()->text());
    EXPECT_EQ(page->eProstojCasOd()->text(), page->eOdTime()->text());
    EXPECT_TRUE(page->eProstojDo()->text().isEmpty()); // the entry has no end
    prompt.clear();
    QTest::mouseClick(page->btnOKprostoj(), Qt::LeftButton);
    // A start without an end passes in silence. The downtime may still be running, just like the
    // entry it was copied from.
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.lastText().toStdString();

    QTest::mouseClick(page->btnProstoj(), Qt::LeftButton);
    // The panel is emptied and then given an end time alone, which makes the opposite gap: a time
    // without a type.
    QTest::mouseClick(page->btnVymazatProstoj(), Qt::LeftButton);
    page->eProstojCasDo()->setText(u"10:00"_s);
    QTest::mouseClick(page->btnOKprostoj(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Není vyplněn typ prostoje!"_s);
}

// A machine with an open multi-day maintenance shows that list instead of a
// new repair, with no report linked.
TEST_P(RepairWindowTest, AnOpenMultiDayMaintenanceIsShownInstead)
{
    // JeNP marks the record as not finished. It is the record for A1 that the machine pick has to
    // come across before it gets to the question about the assigned kind.
    db().exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, JeNP, Datum) "
              "VALUES ('A1', 'Stroj A1', 'OPR-EL', 1, ?, ?)"_s,
              {true, QDate(2026, 12, 17)});
    OpravaPage *page = openEntry();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    // No answer is queued, since the question about the assigned kind must not come up on this
    // way.
    pickMachine(u"A1"_s);
    auto *plan = window->plan();
    ASSERT_EQ(window->activePage(), plan->page()) << prompt.lastText().toStdString();
    EXPECT_EQ(prompt.lastText(), u"U stroje je rozepsaná vícedenní (neukončená) údržba."_s);
    EXPECT_EQ(plan->page()->TabControlPlan()->currentIndex(),
              int(handheld::maintenance::PlanPage::MultiDayTab));
    EXPECT_EQ(plan->lists().multiDay().count(), 1);
    EXPECT_FALSE(plan->page()->btnVyberPlan()->isHidden()); // in pick mode
    // The entry already holds the machine although the page changed to the plan, and it must not
    // carry a report, because none was linked.
    EXPECT_EQ(window->repair()->entry().state().evidCislo, u"A1"_s);
    EXPECT_TRUE(window->repair()->entry().state().porHlas.isEmpty());
}

// PREVENCE on the entry picks from the machine's plan: VYBRAT fills the
// entry; leaving the plan without a pick goes back to repair mode.
TEST_P(RepairWindowTest, PreventionPicksFromTheMachinesPlanAndATaskIsTimedByItsScan)
{
    OpravaPage *page = openEntry();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    // The assigned kind is declined, so the entry starts with OSOBNI. That is the state it has to
    // return to when the plan is left without a pick.
    prompt.queueAnswer(Answer::No);
    pickMachine(u"A1"_s);
    ASSERT_EQ(window->activePage(), page);
    // Switching the radio button is enough to open the plan of the chosen machine; there is no
    // further button. The plan is then in pick mode, with VYBRAT in the place of the button that
    // writes the maintenance.
    page->rbPrevence()->setChecked(true);
    auto *plan = window->plan();
    ASSERT_EQ(window->activePage(), plan->page()) << prompt.lastText().toStdString();
    EXPECT_TRUE(plan->page()->btnVyberPlan()->isVisibleTo(plan->page()));
    EXPECT_FALSE(plan->page()->btnZapisUdrzbuPlan()->isVisibleTo(plan->page()));
    // Back without a pick: repair mode with his own kind again.
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    EXPECT_TRUE(page->rbOprava()->isChecked());
    EXPECT_EQ(page->LabelOprava()->text(), u"[OSOBNI]"_s);

    page->rbPrevence()->setChecked(true);
    ASSERT_EQ(window->activePage(), plan->page());
    plan->lists().plan().setCurrent(0);
    QTest::mouseClick(plan->page()->btnVyberPlan(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page) << prompt.lastText().toStdString();
    EXPECT_EQ(page->LabelPrevence()->text(), u"[M1/1]"_s);
    EXPECT_EQ(page->eOprPorHlas()->text(), u"5"_s);
    ASSERT_EQ(page->GridUkonyUdrzbyNew()->rowCount(), 1);

    // The task's code read by the scanner asks to begin it; its end ticks it.
    auto &dispatcher = window->scanning().dispatcher();
    dispatcher.setTarget(handheld::scanning::ScanTargets::repairTask);
    prompt.queueAnswer(Answer::Yes);
    // The code is read in lower case and has to find task U1. The target set before tells the
    // dispatcher that the code is meant for the repair's tasks.
    dispatcher.dispatchZbar(u"u1"_s);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chcete opravdu zahájit tento úkon \"Úkon U1\" ?"_s))
        << prompt.lastText().toStdString();
    ASSERT_TRUE(page->btnKonecUkonu()->isVisibleTo(page));
    prompt.queueAnswer(Answer::Yes);
    // Ending the task asks with its duration in the text. Yes ticks the answer, which fits because
    // U1 in kind M1 is a Boolean task, and the button that ends a task goes away.
    QTest::mouseClick(page->btnKonecUkonu(), Qt::LeftButton);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Trvání úkonu : "_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(page->GridUkonyUdrzbyNew()->item(0, EntryTasks::HBool)->checkState(), Qt::Checked);
    EXPECT_FALSE(page->btnKonecUkonu()->isVisibleTo(page));
    dispatcher.setTarget(handheld::scanning::ScanTargets::repairTask);
    // A code that is none of the tasks must not pass in silence; the message has to name what was
    // read.
    dispatcher.dispatchZbar(u"X9"_s);
    EXPECT_TRUE(prompt.lastText().contains(u"X9"_s)) << prompt.lastText().toStdString();
}

// The material tile's list: stored filters applied by the server, a filter
// the language refuses said and the whole list kept, the code jump and the
// text find over code, name and location.
TEST_P(RepairWindowTest, TheMaterialListFiltersJumpsAndFinds)
{
    db().exec(u"INSERT INTO MatCis (KodMat, NazevMat, Umisteni, Jednotka, JeNeaktivni) "
              "VALUES ('KL', 'Klínový řemen', 'HALA-3', 'ks', ?)"_s,
              {false});
    // A column name cannot be bound like a value, so it goes through the dialect's identifier()
    // and is placed in the text with arg(). The doubled quotes inside the filters are single ones
    // once stored, as in KodMat LIKE 'LO%'.
    const QString file = db().dialect().identifier(u"File"_s);
    db().exec(u"INSERT INTO UISFiltr (Cis, Popis, Filter, %1, SqlWhere) VALUES "
              "(21, 'Ložiska', 'KodMat LIKE ''LO%''', 'MatCis', ?), "
              "(22, 'Vadný', 'Neznamy = 1', 'MatCis', ?), "
              "(23, 'Plán', 'DruhUdrzby = ''M1''', 'Plan', ?)"_s.arg(file),
              {true, true, true});
    start(u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::Material), Qt::LeftButton);
    auto *list = window->stockScreens()->materialPage();
    ASSERT_EQ(window->activePage(), list) << prompt.lastText().toStdString();
    EXPECT_EQ(list->caption()->text(), u"MATERIÁL [3]"_s);
    ASSERT_TRUE(list->PanelFiltrMat()->isVisibleTo(list));
    // Three filters are stored but the one for Plan does not belong here. With the entry for the
    // whole list that makes three again, so the count alone covers both rules.
    EXPECT_EQ(list->ComboBoxFiltrMat()->count(), 3); // "vše" and the two material filters
    list->ComboBoxFiltrMat()->setCurrentIndex(1);
    EXPECT_EQ(list->caption()->text(), u"MATERIÁL [1]"_s);
    EXPECT_EQ(list->GridMaterial()->item(0, 0)->text(), u"LOZ"_s);
    prompt.clear();
    // This filter names a column that does not exist. The server refuses it, and the page has to
    // return to the whole list and to the first entry, or the box would name a filter that is not
    // applied.
    list->ComboBoxFiltrMat()->setCurrentIndex(2);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Filter error:"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(list->caption()->text(), u"MATERIÁL [3]"_s);
    EXPECT_EQ(list->ComboBoxFiltrMat()->currentIndex(), 0);

    // Typing jumps by the start of the code, in any case.
    QTest::keyClicks(list->eFindKodMat(), u"s"_s);
    EXPECT_EQ(list->GridMaterial()->item(list->GridMaterial()->currentRow(), 0)->text(), u"SR"_s);
    // The text find reaches the location; forward from the last row finds nothing.
    list->eFindKodMat()->setText(u"hala"_s);
    list->findIn(handheld::shell::DirectionalFind::Direction::FromFirst);
    EXPECT_EQ(list->GridMaterial()->item(list->GridMaterial()->currentRow(), 0)->text(), u"KL"_s);
    // The search begins behind the current row and does not wrap around, so from the last row it
    // ends with a message and leaves the selection where it was.
    list->GridMaterial()->setCurrentCell(2, 0);
    prompt.clear();
    list->findIn(handheld::shell::DirectionalFind::Direction::ForwardFromCurrent);
    EXPECT_EQ(prompt.lastText(), u"Text \"hala\" nenalezen!"_s);
    EXPECT_EQ(list->GridMaterial()->currentRow(), 2);
    // The refresh stays on the material.
    list->GridMaterial()->setCurrentCell(1, 0);
    QTest::mouseClick(list->btnRefreshMat(), Qt::LeftButton);
    EXPECT_EQ(list->GridMaterial()->item(list->GridMaterial()->currentRow(), 0)->text(), u"LOZ"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(RepairWindowTest);

// What a save writes besides the entry's lists: the record's tables, the
// downtime journal, the stock; Novak's and Dvorak's rates; plan PC 7 and
// record 9 of A1's assigned kind.
void seedRepairSave(core::db::Connection &c)
{
    // Tables the save writes or reads while saving. Without them the first statement of the
    // service that touches one would fail, and the tests could not tell that from a refusal.
    handheldtest::makeTables(c,
                             {u"UdrzbyMat"_s, u"UdrzbyProfs"_s, u"UkonyUdrzby"_s, u"DokProvUdr"_s,
                              u"StrSledPro"_s, u"SklDokH"_s, u"SklDokR"_s, u"SkladStavUmist"_s,
                              u"CisSklUmist"_s, u"DruhyPoh"_s, u"DokumentySklDok"_s});
    // Rates of 300 and 200 an hour and one common profession. A night of 8 hours each costs 8 x
    // 300 + 8 x 200 = 4000, and both workers are summed up in a single profession row.
    c.exec(u"UPDATE Pracovnici SET HodSazba = ?, KodProfs = 'U1' WHERE OsobniCislo = 101"_s,
           {core::services::Money::fromString(u"300").toSqlValue()});
    c.exec(u"UPDATE Pracovnici SET HodSazba = ?, KodProfs = 'U1' WHERE OsobniCislo = 102"_s,
           {core::services::Money::fromString(u"200").toSqlValue()});
    // The plan holds number 7 and the records number 9 of the same machine and kind. The next
    // number has to be one above the higher of them, 10, and not 8.
    c.exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, DatumP, JeVynech) "
           "VALUES ('A1', 'Stroj A1', 7, 'OPR-EL', ?, ?)"_s,
           {QDateTime(QDate(2026, 11, 1), QTime(0, 0)), false});
    c.exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Datum) "
           "VALUES ('A1', 'Stroj A1', 'OPR-EL', 9, ?)"_s,
           {QDateTime(QDate(2026, 10, 1), QTime(0, 0))});
    c.exec(u"INSERT INTO CisProstoj (Typ, Nazev, JePorucha) VALUES ('P2', 'Závada', ?)"_s, {true});
}

// Adds what a save needs to the entry's fixture, so the tests here can press ULOZIT and then look
// at the rows in the database. Two helpers fill in an entry that passes the checks: a night
// repair, and the resolving of a given report.
class RepairSaveWindowTest : public RepairWindowTest
{
protected:
    void SetUp() override
    {
        RepairWindowTest::SetUp();
        // Checked again at this level, since the SetUp above returns normally even when it skipped
        // or failed.
        if (IsSkipped() || HasFatalFailure())
            return;
        seedRepairSave(db());
    }
    // The entry of A1's assigned kind from 22:00 to 06:00 the next day with
    // Novak and Dvorak.
    OpravaPage *enterNightRepair()
    {
        // 22:00 to 06:00 is exactly 8 hours, so the save asks its plain question, and a single Yes
        // is enough. The night crosses midnight, which gives each worker rows on two days.
        OpravaPage *page = openEntry();
        if (!page)
            return nullptr;
        prompt.queueAnswer(Answer::Yes);
        pickMachine(u"A1"_s);
        choose(page->ePracovnik(1), u"[102] Dvořák Jan"_s);
        // Two lines, because the short description of the record takes the first line alone.
        page->eOprPoznamkaMemo()->setPlainText(u"Vyměněn stykač\nzkouška chodu"_s);
        page->eOdDate()->setText(u"18.12.2026"_s);
        page->eOdTime()->setText(u"22:00"_s);
        page->eDoDate()->setText(u"19.12.2026"_s);
        page->eDoTime()->setText(u"06:00"_s);
        return page;
    }
    // Reads the first value of a query as a number. It serves counts as well as single columns
    // such as a document number; a null or missing value reads as 0.
    int count(const QString &sql) { return db().scalar(sql).toInt(); }
    // The report resolved through a repair written on the handheld.
    void resolveThroughRepair(int report)
    {
        // Goes the whole way from the login to the pressed save. The ASSERTs in here end this
        // helper and not the test, so callers check HasFatalFailure() before they trust the
        // result.
        start(u"Novak"_s, u"Heslo1"_s);
        QTest::mouseClick(window->menuPage()->tile(MenuLayout::NevyrHlas), Qt::LeftButton);
        auto *reports = window->reports();
        ASSERT_EQ(window->activePage(), reports->page()) << prompt.lastText().toStdString();
        // The row is found by the report's number, since several reports may be pending and their
        // order in the list is not what the test is about.
        int row = -1;
        for (int i = 0; i < reports->pending().count(); ++i)
            if (reports->pending().value(i, u"PorHlas"_s).toInt() == report)
                row = i;
        ASSERT_GE(row, 0);
        reports->pending().setCurrent(row);
        prompt.queueAnswer(Answer::Yes); // the assigned kind
        QTest::mouseClick(reports->pendingPage()->btnVyridit(), Qt::LeftButton);
        OpravaPage *page = window->repair()->page();
        ASSERT_EQ(window->activePage(), page) << prompt.lastText().toStdString();
        page->eOprPoznamkaMemo()->setPlainText(u"Vyměněn stykač"_s);
        page->eOdDate()->setText(u"18.12.2026"_s);
        page->eOdTime()->setText(u"10:00"_s);
        page->eDoDate()->setText(u"18.12.2026"_s);
        page->eDoTime()->setText(u"11:30"_s);
        prompt.queueAnswer(Answer::Yes);
        QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    }
};

// Follows one repair over midnight into the tables it writes: the record with its number, duration
// and cost, the day rows of the workers, and the sum per profession.
TEST_P(RepairSaveWindowTest, ANightRepairIsSavedPerDayWithItsProfessionAndCosts)
{
    OpravaPage *page = enterNightRepair();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    ASSERT_EQ(prompt.lastText(), u"Oprava úspěšně zapsána"_s)
        << prompt.texts().join(u'|').toStdString();
    // Cleared for the next one, and back on the menu.
    EXPECT_TRUE(page->eOprEvidCislo()->text().isEmpty());
    EXPECT_EQ(window->activePage(), window->menuPage());

    QSqlQuery record = db().exec(
        u"SELECT ProfPC, Trvani, TrvaniMin, IntNaklady, SumaClovHod, Zapsal, Popis40, CisPracPri, "
        "JeNP FROM Udrzby WHERE EvidCisloStroje = 'A1' AND DruhUdrzby = 'OPR-EL' AND ProfPC > 9"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toInt(), 10); // plan PC 7, last record 9
    // The duration is the time between start and end, 8 h or 480 min, however many people worked.
    // The work of both is in SumaClovHod, 2 x 8 = 16 hours.
    EXPECT_DOUBLE_EQ(record.value(1).toDouble(), 8.0);
    EXPECT_EQ(record.value(2).toInt(), 480);
    EXPECT_EQ(core::services::Money::fromSqlValue(record.value(3)),
              core::services::Money::fromString(u"4000"));
    EXPECT_DOUBLE_EQ(record.value(4).toDouble(), 16.0);
    EXPECT_EQ(record.value(5).toString(), u"Novak"_s);
    EXPECT_EQ(record.value(6).toString(), u"Vyměněn stykač"_s);
    // The first line of the note, without "zkouška chodu". CisPracPri joins machine, kind and
    // number.
    EXPECT_EQ(record.value(7).toString(), u"A1/OPR-EL/10"_s);
    EXPECT_FALSE(record.value(8).toBool());

    // Two day rows per worker: 22:00-24:00 and 00:00-06:00.
    QSqlQuery days = db().exec(u"SELECT OsobniCislo, Datum, CasOd, CasDo, Hodiny, Minuty, HodSazba "
                               "FROM UdrzbyPrac WHERE ProfPC = 10 ORDER BY OsobniCislo, Datum"_s);
    QStringList rows;
    // The rows are turned into text so that one comparison covers order, dates, times and rates,
    // and a failure prints what was there. Midnight as the end of the first day reads as 00:00.
    while (days.next())
        rows << u"%1 %2 %3-%4 %5h %6min @%7"_s.arg(
            days.value(0).toString(), days.value(1).toDate().toString(Qt::ISODate),
            days.value(2).toTime().toString(u"HH:mm"_s),
            days.value(3).toTime().toString(u"HH:mm"_s), days.value(4).toString(),
            days.value(5).toString(),
            core::services::Money::fromSqlValue(days.value(6)).toString());
    EXPECT_EQ(rows,
              (QStringList{u"101 2026-12-18 22:00-00:00 2h 120min @300.0000"_s,
                           u"101 2026-12-19 00:00-06:00 6h 360min @300.0000"_s,
                           u"102 2026-12-18 22:00-00:00 2h 120min @200.0000"_s,
                           u"102 2026-12-19 00:00-06:00 6h 360min @200.0000"_s}));
    QSqlQuery profession =
        db().exec(u"SELECT KodProfs, Hodiny, Minuty, PocPrac FROM UdrzbyProfs WHERE ProfPC = 10"_s);
    ASSERT_TRUE(profession.next());
    EXPECT_EQ(profession.value(0).toString(), u"U1"_s);
    // 2 workers x 8 hours give 16 h and 960 min. PocPrac is 4 because it counts the day rows, two
    // for each of the two workers; the second next() must fail, as both have profession U1.
    EXPECT_DOUBLE_EQ(profession.value(1).toDouble(), 16.0);
    EXPECT_EQ(profession.value(2).toInt(), 960);
    EXPECT_EQ(profession.value(3).toInt(), 4);
    EXPECT_FALSE(profession.next());
}

// A restart of the service between the typing and the save: the device logs
// in again with its token and sends the save; a token the server no longer
// takes (its key was made anew) keeps the entry and says in Czech what to do.
TEST_P(RepairSaveWindowTest, ASaveAfterAServerRestartLogsInAgainOrKeepsTheEntry)
{
    // The cases share one database. The first saves record 10, the second saves nothing, so the
    // count expected is 1 both times.
    const struct
    {
        bool newTokenKey;
        QString said;
        int records;
    } cases[] = {
        {false, u"Oprava úspěšně zapsána"_s, 1},
        {true,
         u"Přihlášení na serveru skončilo (server byl nejspíš restartován). Přihlaste se znovu; "
         "zadané údaje zůstávají na obrazovce."_s,
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.newTokenKey);
        // The window and shell of the previous case have to be gone, in this order, before the
        // entry is opened again with a new login.
        window.reset();
        shell.reset();
        OpravaPage *page = enterNightRepair();
        ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
        // The stored key is removed before the restart. A token signed with the old key is then no
        // longer accepted, while in the first case it still is and the device gets in without
        // asking the user.
        if (c.newTokenKey)
            server->setSetting(u"RemoteDb/TokenSecret"_s, {});
        ASSERT_TRUE(server->restart()) << server->log().toStdString();
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
        // Compared at its end, since a general text may stand in front of the reason.
        EXPECT_TRUE(prompt.lastText().endsWith(c.said)) << prompt.texts().join(u'|').toStdString();
        // The records saved so far, the first case's included.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'A1' "
                        "AND ProfPC > 9"_s),
                  c.records);
        // After the refused save the typed values must be on the screen still, as the message
        // promises; the user would otherwise have to enter the repair a second time.
        if (c.newTokenKey) {
            EXPECT_EQ(page->eOprEvidCislo()->text(), u"A1"_s) << "nothing typed is lost";
            EXPECT_EQ(page->eOdTime()->text(), u"22:00"_s);
        }
    }
}

// The end and the logout say that an entry in hand is lost with them.
TEST_P(RepairSaveWindowTest, TheEndAndTheLogoutWarnOfAnUnsavedEntry)
{
    OpravaPage *page = enterNightRepair();
    ASSERT_TRUE(page);
    const QString lost = u"Rozepsaná oprava stroje A1 není uložena a bude ztracena."_s;
    // The prompts are emptied so that one text afterwards means exactly one question, with the
    // warning inside it and not as a message of its own.
    prompt.clear();
    prompt.queueAnswer(Answer::No);
    // A click on the user's name starts the logout. No must leave both the login and the entry
    // alone.
    QTest::mouseClick(window->lUIS(), Qt::LeftButton);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.lastText().startsWith(lost + u'\n')) << prompt.lastText().toStdString();
    EXPECT_EQ(page->eOprEvidCislo()->text(), u"A1"_s);

    prompt.clear();
    prompt.queueAnswer(Answer::No);
    // close() asks through the window's close handling. The answer No has to reject the closing,
    // which the last check sees by the window still being shown.
    window->close();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(prompt.lastText(), lost + u"\nOpravdu ukončit?"_s);
    EXPECT_TRUE(window->isVisible()) << "No keeps the app";
}

TEST_P(RepairSaveWindowTest, TheLinkedReportIsResolvedWhileAnotherStopReportKeepsTheMachineStopped)
{
    // Two open STOP reports on one machine, which is itself marked as stopped. One gets resolved
    // and the other must still hold the stop.
    for (const QString &text : {u"Stojí dopravník"_s, u"Nejde motor"_s})
        db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno, "
                  "JeStop) VALUES ('A1', 'Stroj A1', 'EL', 'Novak', ?, ?, ?, ?)"_s,
                  {QDateTime(QDate(2026, 12, 18), QTime(9, 0)), text, false, true});
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = 'A1'"_s, {true});
    // The lower number is the first report inserted; the other one stays untouched.
    const int first = db().scalar(u"SELECT MIN(PorHlas) FROM Hlaseni"_s).toInt();
    resolveThroughRepair(first);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zapsána.\r\n(Hlášení č.%1 vyřízeno)"_s.arg(first))
        << prompt.texts().join(u'|').toStdString();

    QSqlQuery report = db().exec(
        u"SELECT Vyrizeno, Odsunuto, KdoVyr, Popis, Dat1Reakce FROM Hlaseni WHERE PorHlas = ?"_s,
        {first});
    ASSERT_TRUE(report.next());
    EXPECT_TRUE(report.value(0).toBool());
    EXPECT_FALSE(report.value(1).toBool());
    EXPECT_EQ(report.value(2).toString(), u"Novak"_s);
    const QString popis = report.value(3).toString();
    // The old text stays in front. A separator with the time and the user follows, then the
    // repair's note, and the closing sentence ends it. The time in the separator changes with each
    // run, so the parts around it are checked one by one.
    EXPECT_TRUE(popis.startsWith(u"Stojí dopravník\n------------------- "_s))
        << popis.toStdString();
    EXPECT_TRUE(popis.contains(u", Novak(Jan Novák) -------------------\nVyměněn stykač\n"_s))
        << popis.toStdString();
    EXPECT_TRUE(popis.endsWith(u"\nHlášení vyřízeno zápisem údržby\n"_s));
    // The report had no first reaction before, so resolving it has to set the time.
    EXPECT_TRUE(report.value(4).toDateTime().isValid());
    // The link is kept on the record's side too: record 10 carries the number of the report it
    // resolved.
    EXPECT_EQ(count(u"SELECT PorHlas FROM Udrzby WHERE ProfPC = 10"_s), first);
    // The other STOP report keeps the machine stopped.
    EXPECT_TRUE(db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'A1'"_s).toBool());
}

// A resolved STOP report looks at the machine's warning too: with no open
// warning report left it goes, unless the machine has a shutdown date.
TEST_P(RepairSaveWindowTest, AResolvedStopReportClearsAWarningNoOpenReportHolds)
{
    // Both passes use the same machine and database. Each inserts a new report and sets the
    // machine's marks afresh, so the second does not depend on what the first left; the highest
    // number is the report of the current pass.
    for (const bool shutDown : {false, true}) {
        SCOPED_TRACE(shutDown ? "shut down" : "running");
        db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno, "
                  "JeStop) VALUES ('A1', 'Stroj A1', 'EL', 'Novak', ?, ?, ?, ?)"_s,
                  {QDateTime(QDate(2026, 12, 18), QTime(9, 0)), u"Stojí dopravník"_s, false, true});
        // Stop and warning are both set, though the report is only a STOP report. The stop has to
        // go in both passes, while the warning stays in the pass that has a shutdown date.
        db().exec(u"UPDATE Stroje SET JeStop = ?, JeVystraha = ?, DatumOdstaveni = ? "
                  "WHERE EvidCislo = 'A1'"_s,
                  {true, true,
                   shutDown ? QVariant(QDateTime(QDate(2026, 12, 1), QTime(0, 0))) : QVariant()});
        const int report = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
        resolveThroughRepair(report);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(
            db().scalar(u"SELECT Vyrizeno FROM Hlaseni WHERE PorHlas = ?"_s, {report}).toBool())
            << prompt.texts().join(u'|').toStdString();
        EXPECT_FALSE(db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'A1'"_s).toBool());
        EXPECT_EQ(db().scalar(u"SELECT JeVystraha FROM Stroje WHERE EvidCislo = 'A1'"_s).toBool(),
                  shutDown);
        // The next pass creates a new shell before a new window. The old window works on the old
        // shell, so it has to be destroyed before that shell is replaced.
        window.reset();
    }
}

TEST_P(RepairSaveWindowTest, AFailedStepRollsTheWholeSaveBackAndKeepsTheEntry)
{
    OpravaPage *page = enterNightRepair();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    // The failure is put on the profession rows, a table written in the middle of a save, so there
    // are earlier rows that have to be taken back.
    handheldtest::forceFailure(db(), GetParam(), u"UdrzbyProfs"_s, u"INSERT"_s);
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba zápisu opravy!\r\n"_s))
        << prompt.lastText().toStdString();
    // The table is released again before the checks, because the second save below needs it, and
    // an ASSERT in between could not leave it blocked.
    handheldtest::allowAgain(db(), GetParam(), u"UdrzbyProfs"_s);
    // Records above 9 are those of this test; number 9 comes from the seed. None may be left,
    // although the record was written before its professions.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC > 9"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UdrzbyMat"_s), 0);
    EXPECT_EQ(page->eOprEvidCislo()->text(), u"A1"_s);
    EXPECT_EQ(page->eDoTime()->text(), u"06:00"_s);
    // Saved again once the table takes the rows.
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zapsána"_s);
    // Two workers on two days. A row left over from the failed attempt would show here as more
    // than four.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 10"_s), 4);
}

TEST_P(RepairSaveWindowTest, AFailedStockIssueRollsTheWholeSaveBackAndAGoodOneNumbersTheRows)
{
    // Automatic issue is on and the next document number is 500. The number is checked at the end,
    // after two failed attempts that must not have used it up.
    db().exec(u"UPDATE Param SET AutoVydej = ?, CisSkladDokl = 500"_s, {true});
    OpravaPage *page = enterNightRepair();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    pickMaterial(u"LOZ"_s);
    ASSERT_EQ(window->activePage(), page);
    // The entry as the checks pass it, with the store and movement kind the
    // issue's store choice sets, to the repair's save.
    handheld::maintenance::EntryState entry = window->repair()->entry().state();
    // Store and movement kind are set by hand here, as the picker would, so the save can be called
    // directly and repeated while the database is being disturbed.
    entry.sklad = u"S1"_s;
    entry.druhPohybuVydej = u"VU"_s;
    handheld::shell::RemoteSaveFrame frame(shell->database(), prompt);
    handheld::maintenance::EntrySaveCalls saves(*shell, frame, prompt);

    // Another writer holds the document's temporary header: on PostgreSQL the
    // issue waits for its row, on SQLite for the database.
    core::db::Connection other(u"otherWriter"_s);
    other.open(testDatabase().params());
    other.beginTransaction();
    other.exec(u"INSERT INTO SklDokH (CDokl, Zn, Sklad) VALUES (1230000000, 'V', 'S2')"_s);
    EXPECT_FALSE(saves.ZapisOpravy(entry));
    other.rollback();
    other.close();
    // The same conflict surfaces at different places. PostgreSQL locks rows, so the save gets as
    // far as the issue and can say what is wrong; SQLite locks the whole database, so the save
    // already fails when it begins to write.
    if (GetParam() == core::db::Backend::Postgres)
        EXPECT_EQ(prompt.lastText(),
                  u"Výdejka ze skladu se nezdařila!\r\n(někdo jiný pořizuje "
                  "skladový doklad! Zkuste znovu)"_s)
            << prompt.lastText().toStdString();
    else
        EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba zápisu opravy!\r\nLock time out"_s))
            << prompt.lastText().toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC > 9"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SklDokH"_s), 0);

    // A row the store refuses fails the issue and the save with it.
    handheldtest::forceFailure(db(), GetParam(), u"SklDokR"_s, u"INSERT"_s);
    EXPECT_FALSE(saves.ZapisOpravy(entry));
    handheldtest::allowAgain(db(), GetParam(), u"SklDokR"_s);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Výdejka ze skladu se nezdařila!\r\n"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC > 9"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UdrzbyMat"_s), 0);

    prompt.clear();
    EXPECT_TRUE(saves.ZapisOpravy(entry)) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompt.texts().contains(u"Výdejka v QVX byla v pořádku vystavena."_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zapsána"_s);
    const int number = count(u"SELECT CDokl FROM SklDokH"_s);
    // The first number of the sequence, 500, in spite of the two failures, and the material row of
    // the repair points to it.
    EXPECT_EQ(number, 500);
    EXPECT_EQ(count(u"SELECT CisVyd FROM UdrzbyMat WHERE ProfPC = 10 AND KodMat = 'LOZ'"_s),
              number);
    // S1 held 5 and one piece was picked, which leaves 4. Failed attempts that had been booked
    // would have left less.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = 'S1'"_s)
            .toDouble(),
        4.0);
}

// The stores of the automatic issue as the picker lists them.
QStringList pickerStores(const handheld::stock::StorePickerPanel *picker)
{
    QStringList stores;
    // The texts are taken as the user sees them, number and name, so a wrong filter and a wrong
    // format both show in the comparison.
    for (int row = 0; row < picker->GridCisSklad()->count(); ++row)
        stores << picker->GridCisSklad()->item(row)->text();
    return stores;
}

// With the automatic issue the confirmed entry waits for its store, offered
// only where the material lies, and is saved with the issue from it.
TEST_P(RepairSaveWindowTest, AnAutomaticIssueAsksForItsStoreAndSavesFromIt)
{
    // Negative stock is forbidden, so stores without the material must not be offered.
    db().exec(u"UPDATE Param SET AutoVydej = ?, PovolMinusStav = ?, CisSkladDokl = 500"_s,
              {true, false});
    // Two kinds with sign V are issues, the one with sign P is not. No default kind is set for the
    // user in this test, so the save has to choose one of the first two.
    db().exec(u"INSERT INTO DruhyPoh (Zn, DrP, NazevDrP) VALUES ('V', 'VY', 'Výdej'), "
              "('V', 'VU', 'Do údržby'), ('P', 'PA', 'Nákup')"_s);
    OpravaPage *page = enterNightRepair();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    pickMaterial(u"LOZ"_s);
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    auto *picker = window->stockScreens()->picker();
    ASSERT_EQ(window->activePage(), picker) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(picker->LabelVyberSklad()->text(), u"Výběr skladu"_s);
    EXPECT_EQ(pickerStores(picker), (QStringList{u"S1  Hlavní"_s, u"S3  Hala"_s}));
    // The confirmation has been given, but the store is still open. Nothing may be written until
    // it is chosen, as the user could leave the picker.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC > 9"_s), 0);

    // The second store offered is S3, with 2 pieces. Not taking the first one shows that the
    // choice is used and not a default.
    picker->GridCisSklad()->setCurrentRow(1);
    picker->btnVyberSklad()->click();  // before the event loop lays the panel out
    QCoreApplication::processEvents(); // the save queued under the wait panel
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zapsána"_s)
        << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompt.texts().contains(u"Výdejka v QVX byla v pořádku vystavena."_s));
    EXPECT_EQ(window->activePage(), window->menuPage());
    EXPECT_TRUE(page->eOprEvidCislo()->text().isEmpty());
    QSqlQuery issue = db().exec(u"SELECT CDokl, Sklad, DrP FROM SklDokH"_s);
    ASSERT_TRUE(issue.next());
    EXPECT_EQ(issue.value(0).toInt(), 500);
    EXPECT_EQ(issue.value(1).toString(), u"S3"_s);
    // VU sorts before VY although VY was inserted first, and the kind PA with the other sign is
    // passed over.
    EXPECT_EQ(issue.value(2).toString(), u"VU"_s); // the first issue kind without a default
    EXPECT_EQ(count(u"SELECT CisVyd FROM UdrzbyMat WHERE ProfPC = 10 AND KodMat = 'LOZ'"_s), 500);
    // S3 held 2, one was issued and 1 is left.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = 'S3'"_s)
            .toDouble(),
        1.0);
}

// His own transfer target is refused and another store taken; a material
// no store of his holds keeps the entry unsaved.
TEST_P(RepairSaveWindowTest, TheIssueRefusesHisTransferTargetAndAMaterialInNoStoreOfHis)
{
    db().exec(u"UPDATE Param SET AutoVydej = ?, PovolMinusStav = ?"_s, {true, false});
    // S1 becomes the store his transfers go to, and VY his default kind for issues. S1 holds LOZ,
    // so the picker offers it and the refusal has to come from the transfer rule.
    db().exec(u"UPDATE UisParam SET OsSklad = ?, SkladKamPrevod = 'S1', DrPvydej = 'VY' "
              "WHERE KodUIS = 1"_s,
              {true});
    OpravaPage *page = enterNightRepair();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    // SR lies in S4 alone, where he has no right, so there is nothing to pick from and the picker
    // must not open.
    pickMaterial(u"SR"_s);
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Žádný sklad!"_s);
    EXPECT_EQ(window->activePage(), page);
    EXPECT_EQ(page->eOprEvidCislo()->text(), u"A1"_s);

    // Deleting works on the current row and asks first. SR has to go, since a store would have to
    // hold both materials.
    page->GridUdrzbyMat()->setCurrentCell(0, 1);
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnDeleteMat(), Qt::LeftButton);
    pickMaterial(u"LOZ"_s);
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    auto *picker = window->stockScreens()->picker();
    ASSERT_EQ(window->activePage(), picker) << prompt.texts().join(u'|').toStdString();
    picker->GridCisSklad()->setCurrentRow(0);
    picker->btnVyberSklad()->click(); // before the event loop lays the panel out
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.lastText(), u"Z tohoto skladu nemůžete vydávat!"_s);
    // After the refusal the picker stays open with the entry still waiting behind it, so another
    // store can be tried without saving anew.
    EXPECT_EQ(window->activePage(), picker);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC > 9"_s), 0);

    picker->GridCisSklad()->setCurrentRow(1);
    picker->btnVyberSklad()->click(); // before the event loop lays the panel out
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zapsána"_s)
        << prompt.texts().join(u'|').toStdString();
    QSqlQuery issue = db().exec(u"SELECT Sklad, DrP FROM SklDokH"_s);
    ASSERT_TRUE(issue.next());
    EXPECT_EQ(issue.value(0).toString(), u"S3"_s);
    // His own default VY is used here, where the test without a default ended with VU.
    EXPECT_EQ(issue.value(1).toString(), u"VY"_s);
}

// An open multi-day repair of A1 (18.12. 08:00-16:00, Novak 8 h) with one task.
void seedMultiDay(core::db::Connection &c)
{
    // Record 3 is open (JeNP) and complete in itself: 8 hours of worker 101, one profession row
    // and one task without an answer. Tests that add to it can therefore tell what was there
    // before from what the save brought.
    c.exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, "
           "Zacatek, DatKonec, Konec, Trvani, TrvaniMin, JeNP, Poznamka, Popis40) VALUES ('A1', "
           "'Stroj A1', 'OPR-EL', 3, 'Oprava', ?, ?, ?, ?, 8, 480, ?, 'První den', 'První den')"_s,
           {QDateTime(QDate(2026, 12, 18), QTime(0, 0)), QTime(8, 0),
            QDateTime(QDate(2026, 12, 18), QTime(0, 0)), QTime(16, 0), true});
    c.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac) "
           "VALUES ('A1', 'OPR-EL', 3, 'U1', 8, 1)"_s);
    c.exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Datum, "
           "CasOd, CasDo, Hodiny, Minuty) VALUES ('A1', 'OPR-EL', 3, 'U1', 101, ?, ?, ?, 8, 480)"_s,
           {QDateTime(QDate(2026, 12, 18), QTime(0, 0)), QTime(8, 0), QTime(16, 0)});
    c.exec(u"INSERT INTO UkonyUdrzby (IDstroje, IDprof, ProfPC, KodUkon, NazevUkon, Format) "
           "VALUES ('A1', 'OPR-EL', 3, 'U3', 'Úkon U3', 'String40')"_s);
}

// The open multi-day list marks the records he works on himself and shows
// the workers of the record chosen.
TEST_P(RepairSaveWindowTest, TheMultiDayListMarksHisOwnRecordsAndShowsTheirWorkers)
{
    // The second record differs from the first in its worker alone, so the mark can come only from
    // who works on it.
    seedMultiDay(db());
    // Another open record of A1, on which only Dvořák (102) works.
    db().exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, "
              "Datum, JeNP) VALUES ('A1', 'Stroj A1', 'OPR-EL', 4, 'Oprava', ?, ?)"_s,
              {QDateTime(QDate(2026, 12, 19), QTime(0, 0)), true});
    db().exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Datum, "
              "Hodiny) VALUES ('A1', 'OPR-EL', 4, 'U1', 102, ?, 2)"_s,
              {QDateTime(QDate(2026, 12, 19), QTime(0, 0))});
    start(u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::Plan), Qt::LeftButton);
    auto *plan = window->plan();
    ASSERT_EQ(window->activePage(), plan->page()) << prompt.lastText().toStdString();
    plan->page()->TabControlPlan()->setCurrentIndex(handheld::maintenance::PlanPage::MultiDayTab);
    ASSERT_EQ(plan->lists().multiDay().count(), 2);
    QAbstractItemModel *records = plan->page()->GridVicedenni()->model();
    QAbstractItemModel *workers = plan->page()->GridVicedenniPrac()->model();
    ASSERT_TRUE(records && workers);
    struct Case
    {
        int pc;
        QString mark;
        QString worker;
    };
    // The list's navigator walks the records; the workers follow.
    QTest::mouseClick(plan->page()->BindNavigator13()->button(ListNavigator::Action::First),
                      Qt::LeftButton);
    // Record 3 has the user's own worker 101 and carries a dot and a background colour; record 4
    // with worker 102 has neither. The step to the next record stands at the end of the loop,
    // after the checks of the current one.
    for (const Case &c : {Case{3, u"."_s, u"101"_s}, Case{4, QString(), u"102"_s}}) {
        SCOPED_TRACE(c.pc);
        const int row = plan->lists().multiDay().current();
        ASSERT_GE(row, 0);
        EXPECT_EQ(plan->lists().multiDay().value(row, u"ProfPC"_s).toInt(), c.pc);
        const QModelIndex mark = records->index(row, 0);
        EXPECT_EQ(mark.data().toString(), c.mark);
        EXPECT_EQ(mark.data(Qt::BackgroundRole).isValid(), !c.mark.isEmpty());
        // The lower grid must follow the navigator. One row with the right number shows that it
        // was reloaded for this record and that the worker of the previous one is gone.
        ASSERT_EQ(workers->rowCount(), 1);
        EXPECT_EQ(workers->index(0, 0).data().toString(), c.worker);
        QTest::mouseClick(plan->page()->BindNavigator13()->button(ListNavigator::Action::Next),
                          Qt::LeftButton);
    }
}

// Continues an open record through the screen: a second day with two workers is added to record 3,
// no new record is made, and the task stored with it gets its answer.
TEST_P(RepairSaveWindowTest, AMultiDayContinuationAddsItsDayAndAnswersTheRecordsTasks)
{
    seedMultiDay(db());
    start(u"Novak"_s, u"Heslo1"_s);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::Plan), Qt::LeftButton);
    auto *plan = window->plan();
    ASSERT_EQ(window->activePage(), plan->page()) << prompt.lastText().toStdString();
    plan->page()->TabControlPlan()->setCurrentIndex(handheld::maintenance::PlanPage::MultiDayTab);
    ASSERT_EQ(plan->lists().multiDay().count(), 1);
    plan->lists().multiDay().setCurrent(0);
    EXPECT_EQ(plan->page()->VicedenniPoznamka()->toPlainText(), u"První den"_s);
    QTest::mouseClick(plan->page()->btnZapsatVicedenni(), Qt::LeftButton);
    OpravaPage *page = window->repair()->page();
    ASSERT_EQ(window->activePage(), page) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(page->cbVicedenniKonec()->isVisibleTo(page));
    // The box starts checked, and saved this way the record stays open, as JeNP shows below. The
    // plain multi-day box is locked, since the record already is one.
    EXPECT_TRUE(page->cbVicedenniKonec()->isChecked());
    EXPECT_FALSE(page->cbVicedenni()->isEnabled());
    EXPECT_EQ(page->LabelOprava()->text(), u"[OPR-EL/3]"_s);
    QTableWidget *tasks = page->GridUkonyUdrzbyNew();
    // The tasks come from the record, not from the register of kinds: U3 belongs to record 3
    // although OPR-EL has no tasks of its own.
    ASSERT_EQ(tasks->rowCount(), 1);
    tasks->item(0, EntryTasks::HStr40)->setText(u"Dotaženo"_s);
    choose(page->ePracovnik(1), u"[102] Dvořák Jan"_s);
    page->eOprPoznamkaMemo()->setPlainText(u"Druhý den"_s);
    page->eOdDate()->setText(u"19.12.2026"_s);
    page->eOdTime()->setText(u"06:00"_s);
    page->eDoDate()->setText(u"19.12.2026"_s);
    page->eDoTime()->setText(u"14:00"_s);
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    ASSERT_EQ(prompt.lastText(), u"Údržba úspěšně zapsána"_s)
        << prompt.texts().join(u'|').toStdString();

    const QString key = u" WHERE IDstroje = 'A1' AND IDprof = 'OPR-EL' AND ProfPC = 3"_s;
    // Both workers get a row of 8 hours from 06:00. The first day began at 08:00, so the condition
    // on CasOd leaves its row out of the count.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac"_s + key
                              + u" AND Hodiny = 8 AND Minuty = 480 AND CasOd = ?"_s,
                          {QTime(6, 0)})
                  .toInt(),
              2);
    // The profession and the task were there already. They have to be updated and not added again,
    // so each count stays at 1.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UdrzbyProfs"_s + key), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UkonyUdrzby"_s + key), 1);
    EXPECT_EQ(db().scalar(u"SELECT hStr40 FROM UkonyUdrzby"_s + key).toString(), u"Dotaženo"_s);
    QSqlQuery record = db().exec(u"SELECT DatKonec, Konec, Trvani, JeNP, Poznamka, Popis40, "
                                 "SumaClovHod FROM Udrzby WHERE ProfPC = 3"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toDate(), QDate(2026, 12, 19));
    EXPECT_EQ(record.value(1).toTime(), QTime(14, 0));
    // The duration spans from the very first start to the new end: 18.12. 08:00 to 19.12. 14:00 is
    // 30 hours. The working hours are summed by person instead, 8 on the first day and 2 x 8 on
    // the second, 24.
    EXPECT_DOUBLE_EQ(record.value(2).toDouble(), 30.0);
    EXPECT_TRUE(record.value(3).toBool());
    // The new note is put under the old one, while the short description keeps the first day's
    // text.
    EXPECT_EQ(record.value(4).toString(), u"První den\nDruhý den"_s);
    EXPECT_EQ(record.value(5).toString(), u"První den"_s);
    EXPECT_DOUBLE_EQ(record.value(6).toDouble(), 24.0);
}

TEST_P(RepairSaveWindowTest, AnEarlierPeriodKeepsTheEndAndClearingTheEndBoxFinishes)
{
    seedMultiDay(db());
    handheld::maintenance::EntryState entry;
    entry.evidCislo = u"A1"_s;
    entry.druhOpravy = u"OPR-EL"_s;
    entry.planPC = 3;
    entry.multiDay = entry.multiDayContinuation = true;
    // The entry is built by hand. multiDayEnd is the box of the screen, and false means that the
    // record is finished with this period.
    entry.multiDayEnd = false;
    // The period lies a day before the record's own, so its end must not move the record's end
    // backwards.
    entry.odDate = entry.doDate = QDate(2026, 12, 17);
    entry.odTime = QTime(10, 0);
    entry.doTime = QTime(12, 0);
    entry.workers[0].item = u"[102] Dvořák Jan"_s;
    entry.material = {{u"LOZ"_s, u"Ložisko"_s, 1, {}}, {u"SR"_s, u"Šroub"_s, 2, {}}};
    // The first day's LOZ is booked already.
    db().exec(u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi) "
              "VALUES ('A1', 'OPR-EL', 3, 'LOZ', 1)"_s);
    start(u"Novak"_s, u"Heslo1"_s);
    handheld::shell::RemoteSaveFrame frame(shell->database(), prompt);
    handheld::maintenance::EntrySaveCalls saves(*shell, frame, prompt);
    ASSERT_TRUE(saves.ZapisVicedenni(entry)) << prompt.texts().join(u'|').toStdString();
    QSqlQuery record =
        db().exec(u"SELECT DatKonec, Konec, Trvani, JeNP FROM Udrzby WHERE ProfPC = 3"_s);
    ASSERT_TRUE(record.next());
    // The end stays at 18.12. 16:00 and the duration at 8 hours, although a period was added.
    // Finishing still takes effect: JeNP is off.
    EXPECT_EQ(record.value(0).toDate(), QDate(2026, 12, 18));
    EXPECT_EQ(record.value(1).toTime(), QTime(16, 0));
    EXPECT_DOUBLE_EQ(record.value(2).toDouble(), 8.0);
    EXPECT_FALSE(record.value(3).toBool());
    // Dvorak's profession U1 is the record's already; his rows are added.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE ProfPC = 3"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 3 AND OsobniCislo = 102"_s),
              1);
    QSqlQuery material = db().exec(
        u"SELECT KodMat, KodModul FROM UdrzbyMat WHERE ProfPC = 3 ORDER BY KodMat, KodModul"_s);
    QStringList rows;
    while (material.next())
        rows << material.value(0).toString() + u'/' + material.value(1).toString();
    rows.sort();
    // LOZ was booked on the first day under an empty module code, so the second booking gets X0
    // and stands beside it. SR is new and keeps the empty code.
    EXPECT_EQ(rows, (QStringList{u"LOZ/"_s, u"LOZ/X0"_s, u"SR/"_s}));
    // Finished: a further period finds no open record and writes nothing.
    EXPECT_FALSE(saves.ZapisVicedenni(entry));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba zápisu údržby!\r\n"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 3 AND OsobniCislo = 102"_s),
              1);
}

// Calls the save on the service directly, as a device could that does not keep to its own lists.
// The machine, the report and the report's number are checked on the server before anything is
// written.
TEST_P(RepairSaveWindowTest, TheServiceSavesOnlyHisMachinesAndReportsOnThem)
{
    db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno) "
              "VALUES ('B1', 'Stroj B1', 'EL', 'Admin', ?, 'Cizí', ?)"_s,
              {QDateTime(QDate(2026, 12, 18), QTime(9, 0)), false});
    const QString foreign = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toString();
    start(u"Novak"_s, u"Heslo1"_s);
    handheld::maintenance::EntryState entry;
    entry.evidCislo = u"A1"_s;
    entry.odDate = entry.doDate = QDate(2026, 12, 18);
    entry.odTime = QTime(8, 0);
    entry.doTime = QTime(9, 0);
    entry.workers[0].item = u"[101] Novák Jan"_s;
    // In the second case the machine A1 is his and the report lies on B1. The refusal names B1, so
    // it is the report's machine that was checked. The third number begins with digits, and taking
    // 12 from it would hit a wrong report.
    const struct
    {
        const char *name;
        QString machine;
        QString porHlas;
        QString refusal;
    } cases[] = {
        {"a machine outside his filter", u"B1"_s, {}, u"Nemáte právo na stroj B1"_s},
        {"a report of such a machine", u"A1"_s, foreign, u"Nemáte právo na stroj B1"_s},
        {"a report number that is none", u"A1"_s, u"12x"_s,
         u"Číslo hlášení 12x není celé číslo."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        entry.evidCislo = c.machine;
        entry.porHlas = c.porHlas;
        // The call goes past the screen's checks and errors; errorOf returns the text of the
        // refusal, which is empty when the call succeeds.
        const QString error = handheldtest::errorOf([&] {
            shell->database().call(
                QString::fromLatin1(handheld::maintenance::SaveRequest::repairCall),
                handheld::maintenance::SaveRequest::toJson(entry));
        });
        EXPECT_EQ(error, c.refusal);
    }
    // Number 9 is the seeded record. Any other one would have come from a refused save.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC <> 9"_s), 0);
    EXPECT_FALSE(
        db().scalar(u"SELECT Vyrizeno FROM Hlaseni WHERE PorHlas = ?"_s, {foreign}).toBool());
}

VELMARIS_INSTANTIATE_BACKENDS(RepairSaveWindowTest);

// The entry's photos, voice note and signature: the photos come from the
// camera's folder, the documents folder is the test's own home, and the
// service takes items of 4 KiB at most.
class RepairItemsWindowTest : public RepairSaveWindowTest
{
protected:
    // The limit is small so that a test picture can exceed it without megabytes of data. Messages
    // that give it in MiB therefore show 0.
    static constexpr int itemLimit = 4096;
    QVariantMap serviceSettings() const override
    {
        return {{u"MaxPhotoBytes"_s, itemLimit}, {u"MaxVoiceBytes"_s, itemLimit}};
    }
    void SetUp() override
    {
        // HOME is changed before the base SetUp, so that nothing started from there sees the real
        // home. The old value is kept and put back after the base TearDown, as the environment is
        // shared by the whole process.
        m_home = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        RepairSaveWindowTest::SetUp();
    }
    void TearDown() override
    {
        RepairSaveWindowTest::TearDown();
        qputenv("HOME", m_home);
    }
    // A picture; with noise it does not pack below the service's limit.
    static QByteArray png(const QColor &colour, bool noise = false)
    {
        // Random pixels hardly compress: 64 x 64 pixels of 3 bytes are 12288 bytes, well over
        // 4096. Without noise the picture is 8 x 8 in one colour and stays far below.
        QImage image(noise ? 64 : 8, noise ? 64 : 8, QImage::Format_RGB32);
        image.fill(colour);
        for (int y = 0; noise && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, QRandomGenerator::global()->generate());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // The night repair with the camera's folder and, where the installation
    // names a signer, a signature.
    OpravaPage *enter(const QString &deviceLines)
    {
        start(u"Novak"_s, u"Heslo1"_s, u"PARAM_FOTKY="_s + photos.path() + u'\n' + deviceLines);
        // On a machine with no audio input the fake recorder takes over; where there is one, the
        // shell's own recorder is used. It has to be set before the voice button is pressed.
        if (QMediaDevices::audioInputs().isEmpty())
            window->repair()->setRecorder(recorder);
        QTest::mouseClick(window->menuPage()->tile(MenuLayout::Oprava), Qt::LeftButton);
        OpravaPage *page = window->repair()->page();
        if (window->activePage() != page)
            return nullptr;
        // 08:00 to 10:00 and a note make an entry that passes the checks, so a save that is
        // refused was refused for its attachments.
        prompt.queueAnswer(Answer::Yes);
        pickMachine(u"A1"_s);
        page->eOprPoznamkaMemo()->setPlainText(u"Vyměněn stykač"_s);
        page->eOdDate()->setText(u"18.12.2026"_s);
        page->eOdTime()->setText(u"08:00"_s);
        page->eDoDate()->setText(u"18.12.2026"_s);
        page->eDoTime()->setText(u"10:00"_s);
        return page;
    }
    // FOTO, and the camera's new file in the folder.
    bool cameraPhoto(OpravaPage *page, const QString &name, const QByteArray &bytes)
    {
        // The photo goes to the first free place. It has to be determined before the click,
        // because afterwards the place is taken.
        const int place = window->repair()->attachments().photo(1).isEmpty() ? 1 : 2;
        QTest::mouseClick(page->attachments()->camera(), Qt::LeftButton);
        // The file is written after the button was pressed, as a camera would do it, since the
        // page takes what is new in the folder. The file is closed before the wait, so that its
        // bytes are complete on disk.
        QFile file(photos.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        // The page notices the file while the event loop runs, so the wait processes events for up
        // to 5 seconds and ends as soon as the picture shows.
        return QTest::qWaitFor([&] { return page->attachments()->image(place)->isVisibleTo(page); },
                               5000);
    }
    void recordVoice(OpravaPage *page)
    {
        QTest::mouseClick(page->attachments()->voice(), Qt::LeftButton);
        // Recording begins after a delay. The second click stops it, and without waiting beyond
        // that delay it would come before there was anything recorded.
        QTest::qWait(handheld::maintenance::ReportAttachments::recordDelayMs + 200);
        QTest::mouseClick(page->attachments()->voice(), Qt::LeftButton);
    }
    void sign(OpravaPage *page)
    {
        QTest::mouseClick(page->btnPodpis(), Qt::LeftButton);
        auto *pad = page->findChild<handheld::shell::SignaturePad *>(u"PodpisPad"_s);
        ASSERT_TRUE(pad);
        QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(pad, QPoint(40, 30));
        QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(40, 30));
    }
    QString voiceFile() const
    {
        return QDir(home.path()).filePath(u"Documents/Pocketa_Voice_Udr.wav"_s);
    }
    // An hour's repair of A1 by Novak, as a save request carries it.
    static handheld::maintenance::EntryState hourRepair()
    {
        // Small and valid as it stands, for tests that send it to the service themselves; they
        // change just the machine, the report or the photos.
        handheld::maintenance::EntryState entry;
        entry.evidCislo = u"A1"_s;
        entry.druhOpravy = u"OPR-EL"_s;
        entry.odDate = entry.doDate = QDate(2026, 12, 18);
        entry.odTime = QTime(8, 0);
        entry.doTime = QTime(9, 0);
        entry.workers[0].item = u"[101] Novák Jan"_s;
        return entry;
    }

    handheldtest::FakeVoiceRecorder recorder;
    QTemporaryDir home;
    QTemporaryDir photos;

private:
    QByteArray m_home;
};

// Sends an entry with two photos, a voice note and a signature, and compares the stored bytes with
// the originals. The kinds 1 to 4 are photo, photo, signature and voice note, both in the
// documents' names and in the table of bytes.
TEST_P(RepairItemsWindowTest, PhotosVoiceAndSignatureAreStoredWithTheRecordAndItsSigner)
{
    OpravaPage *page = enter(u"INST_PODPIS_UZIVATELE=MAIN\n"_s);
    ASSERT_TRUE(page) << prompt.texts().join(u'|').toStdString();
    const QByteArray first = png(Qt::red);
    const QByteArray second = png(Qt::green);
    ASSERT_TRUE(cameraPhoto(page, u"IMG_1.png"_s, first));
    ASSERT_TRUE(cameraPhoto(page, u"IMG_2.png"_s, second));
    // A third has no place.
    QTest::mouseClick(page->attachments()->camera(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Lze zadat max 2 fotografie."_s);
    recordVoice(page);
    const QString marker = u"[Údržba obsahuje hlasovou zprávu]"_s;
    // Recording adds the marker as a line of its own to the note. It is saved with the record, so
    // whoever reads it knows that there is something to listen to.
    EXPECT_EQ(page->eOprPoznamkaMemo()->toPlainText(), u"Vyměněn stykač\n"_s + marker);
    ASSERT_TRUE(QFile::exists(voiceFile()));
    sign(page);
    choose(page->eUIS(), u"[2] Petr Svoboda"_s);

    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    ASSERT_EQ(prompt.lastText(), u"Oprava úspěšně zapsána"_s)
        << prompt.texts().join(u'|').toStdString();

    QSqlQuery record =
        db().exec(u"SELECT ProfPC, SprazenoS, Poznamka FROM Udrzby WHERE "
                  "EvidCisloStroje = 'A1' AND DruhUdrzby = 'OPR-EL' AND ProfPC > 9"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(1).toString(), u"Petr Svoboda"_s);
    EXPECT_TRUE(record.value(2).toString().endsWith(marker));
    const int profPC = record.value(0).toInt();
    QSqlQuery documents = db().exec(u"SELECT FileName, FilePath, FilePopis FROM DokProvUdr WHERE "
                                    "IDstroje = 'A1' AND IDprof = 'OPR-EL' AND ProfPC = ? "
                                    "ORDER BY FilePopis"_s,
                                    {profPC});
    QStringList rows;
    while (documents.next())
        rows << documents.value(2).toString() + u' ' + documents.value(1).toString();
    // The folder has the record's number in it, which the server gives during the save, so the
    // path is put together from the number read back.
    const QString folder = u"\\UDR\\STROJ_A1\\OPR-EL_%1\\"_s.arg(profPC);
    EXPECT_EQ(rows,
              (QStringList{u"1_Pocketa "_s + folder + u"IMG_1.png"_s,
                           u"2_Pocketa "_s + folder + u"IMG_2.png"_s,
                           u"3_Pocketa "_s + folder + u"PodpisPocketa.png"_s,
                           u"4_Pocketa "_s + folder + u"Pocketa_Voice_Udr.wav"_s}));
    QSqlQuery blobs = db().exec(u"SELECT PorHlas, Foto FROM Pocketa WHERE IDstroje = 'A1' AND "
                                "IDprof = 'OPR-EL' AND ProfPC = ? ORDER BY PorHlas"_s,
                                {profPC});
    QList<int> kinds;
    QList<QByteArray> bytes;
    while (blobs.next()) {
        kinds << blobs.value(0).toInt();
        bytes << blobs.value(1).toByteArray();
    }
    ASSERT_EQ(kinds, (QList<int>{1, 2, 3, 4}));
    // The photos have to come back byte for byte. Signature and voice note are made during the
    // test, so for them only the format is checked: a readable PNG and a RIFF header.
    EXPECT_EQ(bytes[0], first);
    EXPECT_EQ(bytes[1], second);
    EXPECT_FALSE(QImage::fromData(bytes[2], "PNG").isNull());
    EXPECT_TRUE(bytes[3].startsWith("RIFF"));

    // The entry starts again without them.
    EXPECT_FALSE(page->attachments()->image(1)->isVisibleTo(page));
    EXPECT_FALSE(page->attachments()->clearVoice()->isVisibleTo(page));
    // The recording is deleted after the save; left in the folder, it could be taken for part of
    // the next entry.
    EXPECT_FALSE(QFile::exists(voiceFile()));
}

// Items past the service's limits, or that are not what they say, are
// refused before anything is kept; a save naming an item that never came
// writes nothing; the device refuses a photo past the limit before sending
// it and keeps the entry.
TEST_P(RepairItemsWindowTest, TheServiceKeepsOnlyItemsWithinItsLimitsAndTheirContent)
{
    start(u"Novak"_s, u"Heslo1"_s);
    handheld::remote::RemoteDatabase &database = shell->database();
    // Sends an item the way the device does, JSON first and raw bytes after it, and returns the
    // refusal, or an empty text when it was taken.
    const auto send = [&](const QJsonObject &body, const QByteArray &bytes) {
        return handheldtest::errorOf([&] {
            database.call(QString::fromLatin1(handheld::maintenance::SaveRequest::itemCall), body,
                          bytes);
        });
    };
    // One violation for each case. The oversized photo is no picture either, and the message about
    // its size shows that the length is checked before the content is decoded.
    const struct
    {
        const char *name;
        QJsonObject body;
        QByteArray bytes;
        QString refusal;
    } cases[] = {
        {"the signature, which travels with the save",
         {{u"kind"_s, 3}, {u"name"_s, u"a.png"_s}},
         png(Qt::red),
         u"Neznámý druh přílohy zápisu."_s},
        {"a photo that is no picture",
         {{u"kind"_s, 1}, {u"name"_s, u"a.png"_s}},
         "not a picture",
         u"Fotografie není čitelný obrázek."_s},
        {"a voice note that is no WAVE file",
         {{u"kind"_s, 4}, {u"name"_s, u"v.wav"_s}},
         png(Qt::red),
         u"Hlasová poznámka není zvukový soubor WAVE."_s},
        {"a photo past the limit",
         {{u"kind"_s, 2}, {u"name"_s, u"a.png"_s}},
         QByteArray(itemLimit + 1, 'x'),
         u"Fotografie má víc než 0 MiB."_s},
        {"a photo without bytes",
         {{u"kind"_s, 1}, {u"name"_s, u"a.png"_s}},
         {},
         u"Příloha zápisu je prázdná."_s},
        {"the older form, the picture in Base64 inside the JSON",
         {{u"kind"_s, 1},
          {u"name"_s, u"a.png"_s},
          {u"data"_s, QString::fromLatin1(png(Qt::red).toBase64())}},
         {},
         u"Aplikace Pocketa posílá přílohy zápisu ve starém tvaru, který server již nepřijímá. "
         "Aktualizujte ji."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(send(c.body, c.bytes), c.refusal);
    }

    // A name with folders is stored by its own name; the save without its
    // second photo writes nothing.
    EXPECT_TRUE(send({{u"kind"_s, 1}, {u"name"_s, u"..\\..\\UDR/../IMG_9.png"_s}}, png(Qt::blue))
                    .isEmpty());
    handheld::maintenance::EntryState entry = hourRepair();
    // The entry names its photos by their path on the device, and they are matched with the sent
    // items by file name. IMG_10.png was not sent, so the save has to stop.
    entry.photos = {u"/a/IMG_9.png"_s, u"/a/IMG_10.png"_s};
    const auto save = [&] {
        return handheldtest::errorOf([&] {
            database.call(QString::fromLatin1(handheld::maintenance::SaveRequest::repairCall),
                          handheld::maintenance::SaveRequest::toJson(entry));
        });
    };
    EXPECT_EQ(save(), u"Fotografie nebo hlasová zpráva zápisu nedorazila, uložte znovu."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC <> 9"_s), 0);
    // The save took what had come: sent again, it is stored by its own name.
    entry.photos[1].clear();
    EXPECT_TRUE(send({{u"kind"_s, 1}, {u"name"_s, u"..\\..\\UDR/../IMG_9.png"_s}}, png(Qt::blue))
                    .isEmpty());
    EXPECT_TRUE(save().isEmpty());
    EXPECT_EQ(db().scalar(u"SELECT FileName FROM DokProvUdr WHERE IDstroje = 'A1'"_s).toString(),
              u"IMG_9.png"_s);

    // On the device: a photo past the limit is refused before it is sent.
    window.reset();
    shell.reset();
    OpravaPage *page = enter({});
    ASSERT_TRUE(page) << prompt.texts().join(u'|').toStdString();
    // The noisy picture exceeds 4096 bytes. The device knows the service's limit and has to refuse
    // by itself, so the message is the device's own and the photo stays on the entry.
    ASSERT_TRUE(cameraPhoto(page, u"IMG_BIG.png"_s, png(Qt::red, true)));
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_TRUE(prompt.lastText().contains(u"server přijme nejvýše 0.0 MiB"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(page->eOprEvidCislo()->text(), u"A1"_s);
    EXPECT_TRUE(page->attachments()->image(1)->isVisibleTo(page));
    // Number 10 was used by the successful save above, so here a new record would have a number
    // above 10.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC > 10"_s), 0);
}

// An item's request is measured by its announced length before its body is
// read, one that never arrives whole keeps nothing (the save naming it
// writes nothing), and the bytes after the JSON are stored as they came.
TEST_P(RepairItemsWindowTest, AnItemIsMeasuredBeforeItsBodyAndATornOneKeepsNothing)
{
    using handheldtest::RawHttps;
    namespace SaveRequest = handheld::maintenance::SaveRequest;
    const QString itemCall = QString::fromLatin1(SaveRequest::itemCall);
    // The requests are written by hand from here on, so the token of a normal login is fetched
    // first and put into each head.
    const QByteArray token = RawHttps::loginToken(server->port(), u"Novak"_s, u"Heslo1"_s);
    ASSERT_FALSE(token.isEmpty());
    const QJsonObject head{{u"kind"_s, 1}, {u"name"_s, u"IMG_1.png"_s}};
    const QByteArray json = QJsonDocument(head).toJson(QJsonDocument::Compact);
    const QByteArray photo = png(Qt::blue);
    // A zero byte in the photo makes the comparison at the end meaningful: handling that treats
    // the bytes as text would cut them off there.
    ASSERT_TRUE(photo.contains('\0'));

    // 24 MiB and one byte exceeds what a request may hold and gives 413. A JSON part of 11 bytes
    // in a body of 10, and a length that is no number, are malformed and give 400. The -2 is a
    // mark for this test and is not sent.
    const struct
    {
        const char *name;
        qint64 bodyBytes;
        qint64 jsonBytes;
        int status;
    } heads[] = {
        {"past the request limit", 24 * 1024 * 1024 + 1, json.size(), 413},
        {"a JSON part longer than the body", 10, 11, 400},
        {"a JSON part of no length", 10, -2, 400},
    };
    for (const auto &h : heads) {
        SCOPED_TRACE(h.name);
        RawHttps device;
        ASSERT_TRUE(device.open(server->port()));
        // sendHead can only write numbers into X-Json-Length, so this head is put together by hand
        // with "x" in that place.
        if (h.jsonBytes == -2) {
            device.socket().write("POST /nexusdb/" + handheldtest::HandheldServer::alias.toLatin1()
                                  + '/' + itemCall.toLatin1()
                                  + " HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " + token
                                  + "\r\nX-Json-Length: x\r\nContent-Length: 10\r\n\r\n");
            device.socket().flush();
        } else {
            device.sendHead(itemCall, h.bodyBytes, token, h.jsonBytes);
        }
        // Answered on the head alone, before any of the body is sent.
        EXPECT_EQ(device.answer(2000).status, h.status);
    }

    handheld::maintenance::EntryState entry = hourRepair();
    entry.photos = {u"/a/IMG_1.png"_s};
    const auto save = [&] {
        RawHttps device;
        if (!device.open(server->port()))
            return QJsonObject{{u"error"_s, u"no connection"_s}};
        // A save through the raw connection gives the bare answer of the service: an "error" text
        // when it is refused, the new record's "ProfPC" when it is written.
        device.post(QString::fromLatin1(SaveRequest::repairCall), SaveRequest::toJson(entry),
                    token);
        return device.answer(10000).body;
    };
    {
        // Half of the photo, then the device is gone.
        RawHttps device;
        ASSERT_TRUE(device.open(server->port()));
        // The head announces the full length, but half of the photo follows. The wait lets that
        // half arrive, and abort() then drops the connection without finishing the request.
        device.sendHead(itemCall, json.size() + photo.size(), token, json.size());
        device.sendBody(json + photo.left(photo.size() / 2));
        QTest::qWait(200);
        device.socket().abort();
    }
    // The torn photo must not have been kept, so the save misses it, and neither a record nor any
    // bytes are in the tables.
    EXPECT_EQ(save().value(u"error"_s).toString(),
              u"Fotografie nebo hlasová zpráva zápisu nedorazila, uložte znovu."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC <> 9"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Pocketa"_s), 0);

    RawHttps device;
    ASSERT_TRUE(device.open(server->port()));
    // The same item once more, whole this time. Its answer is an empty object, and the save that
    // was refused before now goes through.
    device.post(itemCall, head, photo, token);
    const RawHttps::Answer kept = device.answer();
    EXPECT_EQ(kept.status, 200);
    EXPECT_TRUE(kept.body.isEmpty()) << QJsonDocument(kept.body).toJson().toStdString();
    EXPECT_TRUE(save().contains(u"ProfPC"_s));
    EXPECT_EQ(db().scalar(u"SELECT Foto FROM Pocketa WHERE IDstroje = 'A1' AND PorHlas = 1"_s)
                  .toByteArray(),
              photo);
}

VELMARIS_INSTANTIATE_BACKENDS(RepairItemsWindowTest);

// A1's stepped series names M1 at levels 1 and 3; its plan row of M1 is at
// level 3 with a planned material and profession, a later row of M1 waits.
void seedPrevention(core::db::Connection &c)
{
    handheldtest::makeTables(c,
                             {u"StrojeRadyStup"_s, u"StrojeProf"_s, u"PlanProfs"_s, u"PlanMat"_s});
    // M1 joins the series KAL, and so does its plan row, at level 3 and with RadaStup 0, the
    // machine's own series. The report number is taken out, so the save has no report to deal
    // with.
    c.exec(u"UPDATE StupneUdrzby SET RidU = 'KAL', TypUdr = 'Stupnovita' WHERE Nazev = 'M1'"_s);
    c.exec(
        u"UPDATE Plan SET Stupen = 3, RadaStup = 0, RidU = 'KAL', PorHlas = NULL WHERE PC = 1"_s);
    // The later row of the same kind is not yet released for writing. Writing off row 1 has to
    // release it, which is checked at the end.
    c.exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, DatumP, JeKzapisu, "
           "JeVynech, TypUdr, RidU, Stupen) VALUES ('A1', 'Stroj A1', 2, 'M1', ?, ?, ?, "
           "'Stupnovita', 'KAL', 3)"_s,
           {QDateTime(QDate(2027, 1, 20), QTime(0, 0)), false, false});
    c.exec(u"UPDATE Plan SET TypUdr = 'Oprava' WHERE DruhUdrzby = 'OPR-EL'"_s);
    // The counters begin at 4, 1 and 0 and differ from each other, so the sums after the save tell
    // how often each level was counted.
    c.exec(u"UPDATE Stroje SET NazevUdrzba1 = 'M1', NazevUdrzba2 = 'M2', NazevUdrzba3 = 'M1', "
           "PCUdrzba1 = 4, PCUdrzba2 = 1, PCUdrzba3 = 0 WHERE EvidCislo = 'A1'"_s);
    c.exec(u"INSERT INTO PlanMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi) "
           "VALUES ('A1', 'M1', 1, 'LOZ', 2)"_s);
    c.exec(
        u"INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs) VALUES ('A1', 'M1', 1, 'U2')"_s);
}

// Puts a stepped series with planned material and profession on top of the save's tables, and
// opens the entry from the plan row, the way a prevention is written.
class PreventionSaveWindowTest : public RepairSaveWindowTest
{
protected:
    void SetUp() override
    {
        RepairSaveWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        seedPrevention(db());
    }
    // ZAPSAT ÚDRŽBU on the plan's row PC 1 of A1, with a note.
    OpravaPage *openPrevention()
    {
        start(u"Novak"_s, u"Heslo1"_s);
        QTest::mouseClick(window->menuPage()->tile(MenuLayout::Plan), Qt::LeftButton);
        auto *plan = window->plan();
        if (window->activePage() != plan->page())
            return nullptr;
        // The plan has several rows for A1, so the wanted one is found by its number PC and not by
        // its place in the list.
        for (int i = 0; i < plan->lists().plan().count(); ++i)
            if (plan->lists().plan().value(i, u"PC"_s).toInt() == 1)
                plan->lists().plan().setCurrent(i);
        QTest::mouseClick(plan->page()->btnZapisUdrzbuPlan(), Qt::LeftButton);
        OpravaPage *page = window->repair()->page();
        if (window->activePage() != page)
            return nullptr;
        page->eOprPoznamkaMemo()->setPlainText(u"Promazáno"_s);
        return page;
    }
};

// Writing off a prevention touches more than the record: planned material and professions move
// over to it, the machine's counters go up, the plan row disappears and the next one is released.
TEST_P(PreventionSaveWindowTest, ThePlanRowIsWrittenOffWithItsSeriesMaterialAndProfessions)
{
    OpravaPage *page = openPrevention();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    pickMaterial(u"LOZ"_s);
    ASSERT_EQ(window->activePage(), page);
    // Times and worker are already filled from the plan row and the login, so with the note typed
    // the entry passes the checks and one Yes is enough.
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    ASSERT_EQ(prompt.lastText(), u"Prevence úspěšně zapsána."_s)
        << prompt.texts().join(u'|').toStdString();

    QSqlQuery record = db().exec(u"SELECT Stupen, DatumPlan FROM Udrzby WHERE "
                                 "EvidCisloStroje = 'A1' AND DruhUdrzby = 'M1' AND ProfPC = 1"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toInt(), 3);
    EXPECT_EQ(record.value(1).toDate(), QDate(2026, 12, 20));
    // Planned 2 and entered 1 of LOZ: one row of 3 at the entered price.
    QSqlQuery material = db().exec(u"SELECT KodMat, Mnozstvi, CenaMJ FROM UdrzbyMat WHERE "
                                   "IDprof = 'M1'"_s);
    ASSERT_TRUE(material.next());
    EXPECT_EQ(material.value(0).toString(), u"LOZ"_s);
    // The planned row has quantity 2 and no price, the picked one has 1 at 120.50. They are merged
    // by code, so a second row must not follow.
    EXPECT_DOUBLE_EQ(material.value(1).toDouble(), 3.0);
    EXPECT_EQ(core::services::Money::fromSqlValue(material.value(2)),
              core::services::Money::fromString(u"120.50"));
    EXPECT_FALSE(material.next());
    // The planned profession beside the worker's own.
    QSqlQuery professions =
        db().exec(u"SELECT KodProfs FROM UdrzbyProfs WHERE IDprof = 'M1' ORDER BY KodProfs"_s);
    QStringList codes;
    while (professions.next())
        codes << professions.value(0).toString();
    // U1 is the profession of the worker, U2 the planned one. Both are kept, although nobody with
    // U2 worked on it.
    EXPECT_EQ(codes, (QStringList{u"U1"_s, u"U2"_s}));

    // Level 3 of a series naming M1 at 1 and 3: levels 1 to 3 counted, 1 twice.
    QSqlQuery machine = db().exec(u"SELECT PCUdrzba1, PCUdrzba2, PCUdrzba3, PCUdrzba4, "
                                  "DatumUdrzba3 FROM Stroje WHERE EvidCislo = 'A1'"_s);
    ASSERT_TRUE(machine.next());
    // Level 1 goes from 4 to 6, level 2 from 1 to 2 and level 3 from 0 to 1. Level 4 lies above
    // the one carried out and stays at 0.
    EXPECT_EQ(machine.value(0).toInt(), 6);
    EXPECT_EQ(machine.value(1).toInt(), 2);
    EXPECT_EQ(machine.value(2).toInt(), 1);
    EXPECT_EQ(machine.value(3).toInt(), 0);
    EXPECT_EQ(machine.value(4).toDate(), QDate(2026, 12, 20));
    // The plan row went with its rows; the next one is due.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE PC = 1 AND DruhUdrzby = 'M1'"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanMat"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanProfs"_s), 0);
    EXPECT_TRUE(
        db().scalar(u"SELECT JeKzapisu FROM Plan WHERE PC = 2 AND DruhUdrzby = 'M1'"_s).toBool());
}

// Two obstacles found by the server during the save. In both cases nothing may be written, and the
// plan row with its material has to remain so that the user can try again.
TEST_P(PreventionSaveWindowTest, APlanRowGoneMeanwhileOrAMissingFurtherSeriesWritesNothing)
{
    OpravaPage *page = openPrevention();
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    // The row is marked as skipped after the entry was opened, as if someone else had dealt with
    // it. It still exists, yet the save must treat it as gone.
    db().exec(u"UPDATE Plan SET JeVynech = ? WHERE PC = 1 AND DruhUdrzby = 'M1'"_s, {true});
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(),
              u"Nenašla se věta v plánu!\r\n(někdo již pravděpodobně údržbu odepsal)"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE DruhUdrzby = 'M1'"_s), 0);

    // The row is valid again but now names further series 2, which StrojeRadyStup does not hold.
    // The same entry is saved once more, so the first refusal must have left it complete.
    db().exec(u"UPDATE Plan SET JeVynech = ?, RadaStup = 2 WHERE PC = 1 AND DruhUdrzby = 'M1'"_s,
              {false});
    prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(page->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Řada další stup.údržby nenalezena!"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Udrzby WHERE DruhUdrzby = 'M1'"_s), 0);
    // The planned material is still there, so the move to the record was either not begun or taken
    // back.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanMat"_s), 1);
    EXPECT_EQ(page->eOprPoznamkaMemo()->toPlainText(), u"Promazáno"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(PreventionSaveWindowTest);

} // namespace
