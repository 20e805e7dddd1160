/*
 * Drives the machine list screen through a real main window and checks it against rows of a test
 * database: opening from the menu tile, searching, the tree, picking for another screen, a scanned
 * label and a taken photo. List and tree share one current machine, so the tests move one of them
 * and read the result through currentMachine(). The settings file is written before the shell is
 * built from it, and the window is shown and a user logged in before a tile is clicked. Machines
 * handed to other screens are caught through the signals picked and newReportRequested.
 */
#include "CodeImages.h"
#include "HandheldServiceFixture.h"
#include "HeardOutput.h"
#include "WindowLogin.h"

#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/scanning/forms/PhotoView.h"
#include "handheld/scanning/forms/ScannerPage.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/ScanningWiring.h"
#include "handheld/shell/forms/TfrmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::MachineScreen;
using handheld::maintenance::ReportMachine;
using handheld::maintenance::StrojePage;
using handheld::shell::MenuLayout;
using handheld::shell::Screen;

namespace {

// The seeded machines and a hierarchy: "A&&B" (a higher ID than its child
// A2) over A2 over A5, and A6 under B1, which Novak's rights leave out.
class MachineWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // A skip in the base fixture returns only from the base SetUp, so it is checked here
        // before the database is touched.
        if (IsSkipped())
            return;
        // These rows go in before the parents are set, because setParent looks both machines up by
        // number. The inserts give no ID, so "A&&B" gets its ID after the seeded A2, its later
        // child.
        for (const auto &[number, name] : QList<std::pair<QString, QString>>{
                 {u"A&&B"_s, u"Lis velký"_s}, {u"A5"_s, u"Pila"_s}, {u"A6"_s, u"Vrtačka"_s}})
            db().exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeMimoProvoz, Umisteni) VALUES (?, ?, ?, ?)"_s,
                      {number, name, false, u"Hala 1"_s});
        setParent(u"A2"_s, u"A&&B"_s);
        setParent(u"A5"_s, u"A2"_s);
        setParent(u"A6"_s, u"B1"_s);
        db().exec(u"UPDATE Stroje SET Foto = ? WHERE EvidCislo = 'A1'"_s, {handheldtest::pictureBytes(Qt::red)});
    }
    // Links two machines by registration number, since ParentID holds the parent's row ID. A
    // parent number that matches no row makes the subselect NULL and leaves the child without a
    // parent.
    void setParent(const QString &child, const QString &parent)
    {
        db().exec(u"UPDATE Stroje SET ParentID = (SELECT ID FROM Stroje WHERE EvidCislo = ?) "
                  "WHERE EvidCislo = ?"_s,
                  {parent, child});
    }
    // Takes column 0 of the root items in display order, so comparing the result checks the order
    // of the roots too. Children are not included and have to be reached through their parent
    // item.
    static QStringList topLevel(QTreeWidget *tree)
    {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    }
    // With no current machine the result is an empty string, so a comparison fails with a message
    // instead of dereferencing an empty optional.
    static QString current(MachineScreen &machines)
    {
        const auto machine = machines.currentMachine();
        return machine ? machine->evidCislo : QString();
    }

    // The shells and windows are locals of the tests, so these two members outlive the objects
    // they are passed to.
    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
};

TEST_P(MachineWindowTest, TheTileOpensTheListWithItsTreeAndFinds)
{
    // The shell below is constructed from this file, so the settings must be on disk first.
    writeDeviceSettings();
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    ASSERT_EQ(window.activePage(), window.menuPage());

    MachineScreen &machines = *window.machineScreen();
    StrojePage *page = machines.page();
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), page) << prompt.texts().join(u'\n').toStdString();
    // Novak's machines: A1, A2, A5, A6, "A&&B".
    EXPECT_EQ(page->caption()->text(), u"STROJE [5]"_s);
    EXPECT_EQ(page->GridStroje()->model()->rowCount(), 5);
    // The list was opened from the menu and not for a pick, so the pick button is hidden and the
    // new report button is offered.
    EXPECT_FALSE(page->btnVyberStroj()->isVisibleTo(page));
    EXPECT_TRUE(page->btnNewHlas()->isVisibleTo(page));
    EXPECT_TRUE(page->btnKartaStroje()->isEnabled());

    // Typing finds the start of the registration number.
    QTest::keyClicks(page->eFindEvidCislo(), u"a5"_s);
    // Lower case "a5" finds "A5", so the search ignores case. The next check compares the view's
    // row with the list's own current row, which must not drift apart.
    EXPECT_EQ(current(machines), u"A5"_s);
    EXPECT_EQ(page->GridStroje()->currentIndex().row(), machines.list().current());

    // The directional find: anywhere in the text columns, and its message.
    page->eFindEvidCislo()->setText(u"lis"_s);
    // "lis" is in no registration number here; it matches the name "Lis velký", which belongs to
    // A&&B.
    machines.findChosen(0);
    EXPECT_EQ(current(machines), u"A&&B"_s);
    // Earlier messages are cleared so that the text read below can only come from this search.
    // After the miss the next search still ends on A&&B.
    prompt.clear();
    machines.findChosen(1);
    EXPECT_EQ(prompt.lastText(), u"Text \"lis\" nenalezen!"_s);
    machines.findChosen(3);
    EXPECT_EQ(current(machines), u"A&&B"_s);

    // The tree: the child read before its parent under it, three levels, A6
    // on top as its parent is out of Novak's rights; the list follows a node.
    QTest::mouseClick(page->btnPrepniGrid(), Qt::LeftButton);
    QTreeWidget *tree = page->GridStrojeHierTMS();
    ASSERT_TRUE(tree->isVisibleTo(page));
    EXPECT_TRUE(page->btnHier()->isVisibleTo(page));
    // "A&&B" comes before "A1" because '&' sorts before the digits, and both ampersands must reach
    // the item text unchanged.
    EXPECT_EQ(topLevel(tree), (QStringList{u"A&&B"_s, u"A1"_s, u"A6"_s}));
    QTreeWidgetItem *a2 = tree->topLevelItem(0)->child(0);
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->text(0), u"A2"_s);
    ASSERT_EQ(a2->childCount(), 1);
    EXPECT_EQ(a2->child(0)->text(0), u"A5"_s);
    // The tree opens on the machine that was current in the list, not on a fresh position.
    EXPECT_EQ(tree->currentItem()->text(0), u"A&&B"_s);
    // Moving the tree has to move the list as well, because the buttons of the page work on the
    // shared current machine.
    tree->setCurrentItem(a2->child(0));
    EXPECT_EQ(current(machines), u"A5"_s);
    // The navigator walks the tree.
    QTest::mouseClick(page->navigatorButton(StrojePage::NavigatorAction::First), Qt::LeftButton);
    EXPECT_EQ(current(machines), u"A&&B"_s);
    // Next goes from A&&B to A1 and passes over the nested A2 and A5, so these steps run along the
    // top level.
    QTest::mouseClick(page->navigatorButton(StrojePage::NavigatorAction::Next), Qt::LeftButton);
    EXPECT_EQ(current(machines), u"A1"_s);
    QTest::mouseClick(page->navigatorButton(StrojePage::NavigatorAction::Last), Qt::LeftButton);
    EXPECT_EQ(current(machines), u"A6"_s);
    // Switching the view also changes the setting, which switching back below must reverse.
    EXPECT_TRUE(shell.settings().machineTree);

    // The refresh reads the list anew and rebuilds the tree.
    db().exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeMimoProvoz) VALUES ('A0', 'Nový', ?)"_s, {false});
    QTest::mouseClick(page->navigatorButton(StrojePage::NavigatorAction::Refresh), Qt::LeftButton);
    EXPECT_EQ(page->caption()->text(), u"STROJE [6]"_s);
    EXPECT_EQ(topLevel(tree).first(), u"A&&B"_s);
    // The roots are now A&&B, A0, A1 and A6. The refresh does not keep A6 current but returns to
    // the first machine.
    EXPECT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(current(machines), u"A&&B"_s);

    // The stored photo of the current machine, shown and put away.
    tree->setCurrentItem(tree->topLevelItem(2));
    ASSERT_EQ(current(machines), u"A1"_s);
    QTest::mouseClick(page->btnFotoS(), Qt::LeftButton);
    ASSERT_TRUE(page->FotoStroje()->isVisible());
    EXPECT_EQ(page->FotoStroje()->photo().size(), QSize(40, 20));
    // The same button shows and hides the photo, so a second click is the way to put it away.
    QTest::mouseClick(page->btnFotoS(), Qt::LeftButton);
    EXPECT_FALSE(page->FotoStroje()->isVisible());

    // Back to the list; the menu again.
    QTest::mouseClick(page->btnPrepniGrid(), Qt::LeftButton);
    EXPECT_TRUE(page->GridStroje()->isVisibleTo(page));
    EXPECT_FALSE(shell.settings().machineTree);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.menuPage());

    // Another user's login reads his own machines, not Novak's.
    window.loginPage()->eUSERNAME()->setText(u"Admin"_s);
    window.loginPage()->ePASSWORD()->setText(u"Heslo4"_s);
    window.btnPrihlaseniClick();
    ASSERT_EQ(shell.user()->loginName, u"Admin"_s);
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), page);
    // Six machines were visible to the first user after A0 was added. B1, which his rights leave
    // out, makes seven.
    EXPECT_EQ(page->caption()->text(), u"STROJE [7]"_s);
}

// Another screen picks a machine: "VYBRAT" hands the current row back.
TEST_P(MachineWindowTest, APickHandsTheCurrentMachineBack)
{
    writeDeviceSettings(u"PARAM_HIER=1\n"_s);
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    MachineScreen &machines = *window.machineScreen();
    StrojePage *page = machines.page();
    // Machine and target screen are stored together, because the signal has to say both what was
    // picked and which screen asked for it.
    QList<std::pair<ReportMachine, Screen>> picked;
    QObject::connect(&machines, &MachineScreen::picked, &machines,
                     [&](const ReportMachine &machine, Screen to) { picked.append({machine, to}); });

    // The pick is started by naming the screen that wants the machine. That screen comes back in
    // the signal and becomes the active one once a machine is chosen.
    machines.pick(Screen::NewHlas);
    ASSERT_EQ(window.activePage(), page) << prompt.texts().join(u'\n').toStdString();
    // PARAM_HIER: the tree at once.
    ASSERT_TRUE(page->GridStrojeHierTMS()->isVisibleTo(page));
    EXPECT_TRUE(page->btnVyberStroj()->isVisibleTo(page));
    EXPECT_FALSE(page->btnNewHlas()->isVisibleTo(page));
    // The path is A&&B, then A2, then A5, so the pick is taken from the third level of the tree.
    QTreeWidgetItem *a5 = page->GridStrojeHierTMS()->topLevelItem(0)->child(0)->child(0);
    page->GridStrojeHierTMS()->setCurrentItem(a5);
    QTest::mouseClick(page->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().first.evidCislo, u"A5"_s);
    EXPECT_EQ(picked.first().first.nazev, u"Pila"_s);
    EXPECT_EQ(picked.first().first.umisteni, u"Hala 1"_s);
    EXPECT_EQ(picked.first().second, Screen::NewHlas);
    EXPECT_EQ(shell.navigation().active, Screen::NewHlas);
    // Pick mode ends with the pick. If it stayed on, the list opened later from the menu would
    // still offer to hand a machine back.
    EXPECT_FALSE(page->btnVyberStroj()->isVisibleTo(page));

    // A double tap picks too; the back key ends a pick without one.
    machines.pick(Screen::Oprava);
    const QModelIndex row = page->GridStroje()->model()->index(0, 0);
    // The row is made current before the signal, as the pick hands back the current machine. The
    // signal is emitted by hand, so no row has to be on screen to be clicked.
    page->GridStroje()->setCurrentIndex(row);
    Q_EMIT page->GridStroje()->doubleClicked(row);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.last().second, Screen::Oprava);
    machines.pick(Screen::NewHlas);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_NE(window.activePage(), page);
    EXPECT_FALSE(page->btnVyberStroj()->isVisibleTo(page));
    // The count is still two: leaving with the back key must not hand over the machine that
    // happened to be current.
    EXPECT_EQ(picked.size(), 2);

    // NOVÉ HLÁŠENÍ hands over the current machine.
    QList<ReportMachine> reported;
    QObject::connect(&machines, &MachineScreen::newReportRequested, &machines,
                     [&](const ReportMachine &machine) { reported << machine; });
    // The overflow button leads back to the menu, and opening the list from its tile gives the
    // normal mode with the new report button.
    QTest::mouseClick(window.OverFlowButton(), Qt::LeftButton);
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), page);
    QTest::mouseClick(page->btnNewHlas(), Qt::LeftButton);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first().evidCislo, machines.currentMachine()->evidCislo);
}

// A scanned label moves the list (and the tree) to its machine; a photo
// taken on the list is stored as the current machine's.
TEST_P(MachineWindowTest, AScanAndAPhotoReachTheCurrentMachine)
{
    // Declared before the window, so the photo directory still exists while the window is being
    // destroyed.
    QTemporaryDir photos;
    writeDeviceSettings(u"PARAM_BARCODE=5\nPARAM_FOTKY="_s + photos.path() + u'\n');
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    handheldtest::ImageFrameSource camera;
    window.scanning().setFrameSource(&camera);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    MachineScreen &machines = *window.machineScreen();
    StrojePage *page = machines.page();
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), page);
    // The tree is switched on before the scan, so that the scan has to move both the list and the
    // tree.
    QTest::mouseClick(page->btnPrepniGrid(), Qt::LeftButton);

    QTest::mouseClick(page->brnScanStroj(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), window.scannerPage());
    // The label holds lower case "a5" and must still lead to A5.
    const QImage label = handheldtest::codeImage(ZXing::BarcodeFormat::Code128, u"a5"_s, 300, 100);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The frame is offered again on each poll, but only while the camera runs. The wait
            // ends when the scanner gives way to the machine page, which happens once the label
            // has been read.
            if (camera.running)
                camera.show(label);
            return window.activePage() == page;
        },
        10000))
        << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(current(machines), u"A5"_s);
    EXPECT_EQ(page->GridStrojeHierTMS()->currentItem()->text(0), u"A5"_s);

    ASSERT_TRUE(window.btnFoto()->isVisibleTo(&window));
    QTest::mouseClick(window.btnFoto(), Qt::LeftButton);
    // At 30 by 20 pixels this picture differs in size from the 40 by 20 photo seeded for A1, so
    // the size read back identifies it.
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // The answer is queued before the file appears, because the question can come as soon as the
    // new photo is noticed. The "OK" message then marks the end of the storing, so the database is
    // read only after it.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(photo.save(photos.filePath(u"IMG_1.png"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt.lastText() == u"OK"_s; }, 5000))
        << prompt.texts().join(u'\n').toStdString();
    const QImage stored = QImage::fromData(
        db().scalar(u"SELECT Foto FROM Stroje WHERE EvidCislo = 'A5'"_s).toByteArray());
    EXPECT_EQ(stored.size(), QSize(30, 20));
    EXPECT_TRUE(page->FotoStroje()->isVisible());
}

// Parameterised tests run only when instantiated; this repeats the three tests for the database
// backends.
VELMARIS_INSTANTIATE_BACKENDS(MachineWindowTest);

} // namespace
