/*
 * Drives the main window through the two uses of the camera in the stock screens: labels scanned
 * into a receipt and a photo stored with a material. Each test writes the device settings, builds
 * the shell and window on them, logs in and then clicks as a user would. Label images come from a
 * frame source the test feeds, and photos are files saved into a watched folder. Both arrive in
 * their own time, so the tests wait for the result with a time limit.
 */
#include "CodeImages.h"
#include "HeardOutput.h"
#include "StockFixture.h"
#include "WindowLogin.h"

#include "handheld/scanning/forms/ScannerPage.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/ScanningWiring.h"
#include "handheld/shell/forms/TfrmMain.h"
#include "handheld/stock/forms/MaterialPage.h"
#include "handheld/stock/forms/SklDokPage.h"
#include "handheld/stock/forms/SkladPage.h"
#include "handheld/stock/forms/StockScreens.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::MenuLayout;
using handheldtest::codeImage;

namespace {

class StockScanningWindowTest : public handheldtest::StockFixture
{
protected:
    handheldtest::HeardOutput output;
    // A member of the fixture, so it outlives the window, which is a local of the test and holds a
    // pointer to it.
    handheldtest::ImageFrameSource camera;
};

// Three labels scanned into a receipt in one series; the close button ends it.
TEST_P(StockScanningWindowTest, ScannedPiecesFillTheDocument)
{
    writeDeviceSettings(u"PARAM_BARCODE=5\n"_s);
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    // Set before the first scan, so the scanner page takes its frames from the test.
    window.scanning().setFrameSource(&camera);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    ASSERT_EQ(window.activePage(), window.menuPage());
    // The menu has nothing to scan into; the button appears once the document is open.
    EXPECT_FALSE(window.btnScan()->isVisibleTo(&window));

    auto &stock = *window.stockScreens();
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Sklad), Qt::LeftButton);
    QTest::mouseClick(stock.skladPage()->btnPrijemka(), Qt::LeftButton);
    auto *document = stock.sklDokPage();
    ASSERT_EQ(window.activePage(), document) << prompt.texts().join(u'\n').toStdString();
    ASSERT_TRUE(window.btnScan()->isVisibleTo(&window));

    // A receipt has no machine: the one scan it offers starts at once.
    QTest::mouseClick(window.btnScan(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), window.scannerPage());
    auto *rows = document->GridSklDokR()->model();
    // Finds the quantity by its header text. Without such a column it returns -1, which equals no
    // expected piece, so the wait below fails instead of passing by chance.
    const auto quantity = [rows] {
        for (int i = 0; i < rows->columnCount(); ++i) {
            if (rows->headerData(i, Qt::Horizontal).toString() == u"Množství")
                return rows->index(0, i).data().toDouble();
        }
        return -1.0;
    };
    // Lower case on purpose: the seeded code is M1, and the scan must still find it.
    const QImage label = codeImage(ZXing::BarcodeFormat::Code128, u"m1"_s, 300, 100);
    for (int piece = 1; piece <= 3; ++piece) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Shown from inside the wait, as the camera may not be open on the first round; a
                // frame is offered only while the scanner page has it running.
                if (window.activePage() == window.scannerPage() && camera.running)
                    camera.show(label);
                // The row count comes first, so row 0 exists when its quantity is read. The same
                // label must raise one row to 1, 2 and 3; a label counted twice would overshoot
                // and run into the time limit.
                return rows->rowCount() == 1 && quantity() == piece;
            },
            10000))
            << piece;
        // The camera opens again for the next piece.
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera.running; }, 5000)) << piece;
    }
    // Three pieces in, the scanner is still open: a read does not end the series.
    ASSERT_EQ(window.activePage(), window.scannerPage());
    ASSERT_TRUE(window.scannerPage()->btnZavriScanner()->isVisible());
    QTest::mouseClick(window.scannerPage()->btnZavriScanner(), Qt::LeftButton);
    EXPECT_FALSE(camera.running);
    EXPECT_EQ(window.activePage(), document);
    EXPECT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(quantity(), 3);
}

// The material list's photo button: the camera's new photo shown over the
// list and stored as the material's after the question.
TEST_P(StockScanningWindowTest, APhotoTakenOnTheMaterialListIsStored)
{
    // Declared before the shell and window, so the folder is removed only after both are gone.
    QTemporaryDir photos;
    writeDeviceSettings(u"PARAM_FOTKY="_s + photos.path() + u'\n');
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    EXPECT_FALSE(window.btnFoto()->isVisibleTo(&window));
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Material), Qt::LeftButton);
    auto *materials = window.stockScreens()->materialPage();
    ASSERT_EQ(window.activePage(), materials);
    ASSERT_TRUE(window.btnFoto()->isVisibleTo(&window));
    // The photo goes to the material of the current row, so its code is read from that row for the
    // check below.
    materials->GridMaterial()->setCurrentCell(0, 0);
    const QString kodMat = materials->GridMaterial()->item(0, 0)->text();

    // Pressed before the file exists: what is stored is the photo that appears in the folder
    // afterwards.
    QTest::mouseClick(window.btnFoto(), Qt::LeftButton);
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // Queued before the file is saved, since the question may come as soon as the photo is
    // noticed.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(photo.save(photos.filePath(u"IMG_1.png"_s)));
    // OK is the closing message, so once it is there the database can be read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt.lastText() == u"OK"_s; }, 5000))
        << prompt.texts().join(u'\n').toStdString();
    const QImage stored = QImage::fromData(
        value(u"SELECT Foto FROM MatCis WHERE KodMat = ?"_s, {kodMat}).toByteArray());
    // Only the size is compared, which leaves the stored image format open.
    EXPECT_EQ(stored.size(), QSize(30, 20));
    auto *view = materials->findChild<QWidget *>(u"FotoMaterial"_s);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    // A tap puts it away.
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_FALSE(view->isVisible());

    // Without the folder the photo button says so.
    shell.settings().photoFolder = photos.filePath(u"missing"_s);
    prompt.clear();
    QTest::mouseClick(window.btnFoto(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Please supply valid/existing folder"_s);
}

// Runs both tests on the database backends.
VELMARIS_INSTANTIATE_BACKENDS(StockScanningWindowTest);

} // namespace
