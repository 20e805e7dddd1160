/*
 * Drives the new-report screen through the real main window with simulated taps, keys, camera
 * frames and files, then checks the widgets and the database rows that result. Each test builds a
 * shell and a window on a seeded database, logs in and works on the page from there. The scripted
 * prompt records the messages shown and hands out queued answers, so an answer must be queued
 * before the tap that asks for it. Photos arrive through a temporary folder named in the device
 * settings, and the voice note lands under a temporary HOME. Saving finishes after the tap
 * returns, so the tests wait for its outcome before they query the tables.
 */
#include "CodeImages.h"
#include "FakeVoiceRecorder.h"
#include "HandheldServiceFixture.h"
#include "HeardOutput.h"
#include "ReportListsSeed.h"
#include "WindowLogin.h"

#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/ReportAttachments.h"
#include "handheld/maintenance/forms/NewHlasPage.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/NewReportScreen.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/scanning/forms/ScannerPage.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/ScanningWiring.h"
#include "handheld/shell/forms/TfrmMain.h"

#include <QApplication>
#include <QAudioDevice>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::NewHlasPage;
using handheld::maintenance::ReportMachine;
using handheld::shell::MenuLayout;
using handheld::shell::PocketaShell;
using handheld::shell::TfrmMain;

namespace {

// Keeps the order of the list, so a comparison with a QStringList checks the sorting as well as
// the content.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The format is passed explicitly, so the file is a PNG whatever its name ends in. The path comes
// back so that a caller can write a file and name it in one expression.
QString picture(const QString &path, QColor colour = Qt::blue)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "PNG");
    return path;
}

// The colour is searched for as text in the #AARRGGBB form: ff for opaque, then ff0000 for red. A
// label coloured by the word "red" or by #ff0000 would not match.
bool red(const QLabel *label)
{
    return label->styleSheet().contains(u"#ffff0000"_s);
}

// Holds what the tests share: the doubles, two temporary folders, and the shell and window, which
// stay null until a test creates them.
class NewReportWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked about here, before db() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        handheldtest::seedReportLists(db());
        // The voice note goes to the documents folder of the user's home.
        m_home = qgetenv("HOME");
        // The variable belongs to the whole process, so its former value is kept for TearDown. It
        // must point to the temporary folder before a test starts recording.
        qputenv("HOME", home.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // The window was built on *shell, so it has to go first. Both go before the base class
        // takes down its own part.
        window.reset();
        shell.reset();
        // Null means that HOME was not set, which differs from set but empty. It is also null when
        // SetUp returned early, because TearDown runs even then, and HOME is left alone in that
        // case.
        if (!m_home.isNull())
            qputenv("HOME", m_home);
        HandheldServiceFixture::TearDown();
    }

    // The window logged in as the user, with the new report's tile pressed.
    NewHlasPage *openNewReport(const QString &name, const QString &password,
                               const QString &settings = {})
    {
        // The settings are lines of KEY=value, with the photo folder first and the caller's extra
        // lines after it. They are written before the shell is constructed from the file.
        writeDeviceSettings(u"PARAM_FOTKY="_s + photos.path() + u'\n' + settings);
        shell = std::make_unique<PocketaShell>(settingsFile(), prompt);
        window = std::make_unique<TfrmMain>(*shell, prompt, output);
        window->scanning().setFrameSource(&camera);
        window->show();
        handheldtest::logIn(*window, name, password);
        // A login that does not end on the menu gives nullptr instead of a crash on the tile. The
        // callers assert on the result, some of them printing the prompts to show why.
        if (window->activePage() != window->menuPage())
            return nullptr;
        QTest::mouseClick(window->menuPage()->tile(MenuLayout::NewHlas), Qt::LeftButton);
        // The machine's own microphone where it has one.
        if (QMediaDevices::audioInputs().isEmpty())
            window->newReport()->setRecorder(recorder);
        NewHlasPage *page = window->newReport()->page();
        return window->activePage() == page ? page : nullptr;
    }
    // A choice of the list as a tap makes it.
    static void choose(QComboBox *list, int index)
    {
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand. The index is set first so that a slot reading the list finds the
        // new choice.
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    // btnFoto, and the camera's new file in the folder.
    bool cameraPhoto(NewHlasPage *page, const QString &name)
    {
        // The tap comes first and the file after it, as when a camera saves its picture. Success
        // is judged by the first photo place, so this helper suits only the first photo; with that
        // place already filled it would return true at once.
        QTest::mouseClick(page->btnFoto(), Qt::LeftButton);
        picture(photos.filePath(name));
        return QTest::qWaitFor([&] { return page->CameraImage1()->isVisibleTo(page); }, 5000);
    }
    // The camera sees the code until the scanner screen closes.
    bool scan(QToolButton *button, const QString &code)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        const QImage image = handheldtest::codeImage(ZXing::BarcodeFormat::QRCode, code);
        return QTest::qWaitFor(
            [&] {
                // Runs again on each poll, so the code is offered repeatedly and a single missed
                // frame does not matter. True says only that the scanner page is no longer active;
                // whether the code was accepted shows in the page's fields.
                if (window->activePage() != window->scannerPage())
                    return true;
                camera.show(image);
                return false;
            },
            10000);
    }
    // The tests look for #ffb22222 in this text: it is there while the draft has a machine and
    // gone once the machine is removed or the draft is cleared.
    QString tileStyle() const
    {
        return window->menuPage()->tile(MenuLayout::NewHlas)->styleSheet();
    }

    // Members are destroyed in reverse order, so the doubles declared here outlive the shell and
    // the window that use them, even without TearDown.
    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
    handheldtest::ImageFrameSource camera;
    handheldtest::FakeVoiceRecorder recorder;
    QTemporaryDir home;
    // Named as PARAM_FOTKY in the device settings; a file written here counts as a picture from
    // the camera.
    QTemporaryDir photos;
    std::unique_ptr<PocketaShell> shell;
    std::unique_ptr<TfrmMain> window;

private:
    QByteArray m_home;
};

TEST_P(NewReportWindowTest, TheTileFillsTheListsOnceAndZodOsobaKeepsToTheWorkerFilter)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(itemsOf(page->eTypHlas()),
              (QStringList{u"[EL] Elektro"_s, u"[EWO] Analýza EWO"_s, u"[MECH] Mechanika"_s}));
    EXPECT_EQ(itemsOf(page->eTypReseni()), QStringList{u"[R1] Výměna dílu"_s});
    EXPECT_EQ(itemsOf(page->eRozbTyp1()), QStringList{u"[A] Opotřebení"_s});
    // His own number and his worker rights; nobody else.
    EXPECT_EQ(itemsOf(page->eZodOsoba()),
              (QStringList{u"[102] Dvořák Jan"_s, u"[101] Novák Jan"_s}));
    // Nothing is preselected, so the user has to pick a type deliberately.
    EXPECT_EQ(page->eTypHlas()->currentIndex(), -1);
    EXPECT_FALSE(page->RectangleEWO()->isVisibleTo(page));
    EXPECT_FALSE(page->btnVideoHlas()->isVisibleTo(page));

    // Opening it again adds nothing.
    QTest::mouseClick(window->OverFlowButton(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), window->menuPage());
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::NewHlas), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    // A second filling on top of the first would give 6 and 4 here.
    EXPECT_EQ(page->eTypHlas()->count(), 3);
    EXPECT_EQ(page->eZodOsoba()->count(), 2);

    // A double tap on "Evid.č." checks the notification rules' filters: the
    // administrator's rules, not shown to another user.
    QTest::mouseDClick(page->LabelEvidCislo(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Kontrolu filtrů smí spustit jen správce."_s);
}

TEST_P(NewReportWindowTest, OpenedFromTheMachineListTheBackKeyReturnsThere)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page);
    ReportMachine a2;
    a2.evidCislo = u"A2"_s;
    a2.nazev = u"Stroj A2"_s;
    // The report page is already showing and the machine list was never opened, so the return to
    // the list below depends on how the page was entered, not on the page seen before it.
    window->newReport()->openFromMachines(a2);
    ASSERT_EQ(window->activePage(), page);
    EXPECT_EQ(page->eEvidCislo()->text(), u"A2"_s);
    EXPECT_FALSE(page->eOdstavenOdDate()->text().isEmpty());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(shell->navigation().active, handheld::shell::Screen::Stroje);

    // From the menu tile the back key goes to the menu.
    QTest::mouseClick(window->OverFlowButton(), Qt::LeftButton);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::NewHlas), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    // The draft outlasts both the trip to the menu and the new opening from the tile; only the
    // place the back key leads to has changed.
    EXPECT_EQ(page->eEvidCislo()->text(), u"A2"_s);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(window->activePage(), window->menuPage());
}

// The machine list and the new report hand machines to each other through
// the form: "NOVÉ HLÁŠENÍ" under the list, and the pick the machine field asks for.
TEST_P(NewReportWindowTest, TheMachineListAndTheReportHandMachinesToEachOther)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page);
    handheld::maintenance::StrojePage *machines = window->machineScreen()->page();
    // Searches the first column by the trimmed machine number, so padding does not hide a match.
    // An unknown number gives an invalid index.
    const auto rowOf = [&](const QString &evidCislo) {
        QAbstractItemModel *model = machines->GridStroje()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString().trimmed() == evidCislo)
                return model->index(row, 0);
        }
        return QModelIndex();
    };

    // A tap on the machine field opens the list in its picking mode, where the pick button is
    // visible.
    QTest::mouseClick(page->eEvidCislo(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), machines) << prompt.texts().join(u'\n').toStdString();
    ASSERT_TRUE(machines->btnVyberStroj()->isVisibleTo(machines));
    const QModelIndex a2 = rowOf(u"A2"_s);
    ASSERT_TRUE(a2.isValid());
    machines->GridStroje()->setCurrentIndex(a2);
    QTest::mouseClick(machines->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    EXPECT_EQ(page->eEvidCislo()->text(), u"A2"_s);
    EXPECT_FALSE(page->eOdstavenOdDate()->text().isEmpty());

    // "NOVÉ HLÁŠENÍ" under the list brings the list's current machine.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Clearing asks for confirmation, hence the Yes queued above. Without it A2 would still be in
    // the draft, since a draft survives a visit to the menu.
    QTest::mouseClick(page->btnVymazHlas(), Qt::LeftButton);
    QTest::mouseClick(window->OverFlowButton(), Qt::LeftButton);
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), machines);
    machines->GridStroje()->setCurrentIndex(rowOf(u"A1"_s));
    QTest::mouseClick(machines->btnNewHlas(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), page);
    EXPECT_EQ(page->eEvidCislo()->text(), u"A1"_s);
}

TEST_P(NewReportWindowTest, AnAdministratorAndAnInstallationWithoutTheFilterSeeEveryWorker)
{
    // Sorted by name and not by number: 102, 103, 101.
    const QStringList everyone{u"[102] Dvořák Jan"_s, u"[103] Malý Jan"_s, u"[101] Novák Jan"_s};
    NewHlasPage *page = openNewReport(u"Admin"_s, u"Heslo4"_s);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemsOf(page->eZodOsoba()), everyone);

    db().exec(u"UPDATE Param SET JeFiltrPrac = ?"_s, {false});
    // The next call replaces the shell before it replaces the window, so the old window must be
    // gone by then or it would be left with a destroyed shell.
    window.reset();
    page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemsOf(page->eZodOsoba()), everyone);
}

TEST_P(NewReportWindowTest, TheMachineSetsTheDowntimeStartAndTheTileCaption)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->eOdstavenOdDate()->text().isEmpty());
    EXPECT_FALSE(tileStyle().contains(u"#ffb22222"_s));

    // The code is scanned in lower case, yet the page shows the number as the machine has it, A1,
    // and fills in the name too.
    ASSERT_TRUE(scan(page->btnScanHlasEvidCislo(), u"a1"_s));
    ASSERT_EQ(window->activePage(), page);
    EXPECT_EQ(page->eEvidCislo()->text(), u"A1"_s);
    EXPECT_EQ(page->eNazev()->text(), u"Stroj A1"_s);
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(page->eOdstavenOdDate()->text(), now.date().toString(u"dd.MM.yyyy"_s));
    const QTime shown = QTime::fromString(page->eOdstavenOdTime()->text(), u"hh:mm"_s);
    // The field has no seconds and the scan itself takes time, so an exact match is impossible. A
    // start at 10:15:58 is shown as 10:15, and a check at 10:16:03 then differs by 63 seconds,
    // within the 120 allowed.
    EXPECT_LE(qAbs(shown.secsTo(now.time())), 120) << page->eOdstavenOdTime()->text().toStdString();
    EXPECT_TRUE(tileStyle().contains(u"#ffb22222"_s)) << tileStyle().toStdString();

    // A scanned report type, whatever its letter case.
    ASSERT_TRUE(scan(page->btnScanTypHlas(), u"mech"_s));
    EXPECT_EQ(page->eTypHlas()->currentText(), u"[MECH] Mechanika"_s);

    // Emptying the date empties the time.
    page->eOdstavenOdDate()->setFocus();
    page->eOdstavenOdDate()->selectAll();
    // A key press edits the field the way a user does, so QLineEdit emits textEdited as well,
    // which setText would not.
    QTest::keyClick(page->eOdstavenOdDate(), Qt::Key_Backspace);
    EXPECT_TRUE(page->eOdstavenOdTime()->text().isEmpty());
    QTest::mouseClick(page->btnNow(), Qt::LeftButton);
    EXPECT_FALSE(page->eOdstavenOdTime()->text().isEmpty());
    QTest::mouseClick(page->btnClearOdstavenOd(), Qt::LeftButton);
    EXPECT_TRUE(page->eOdstavenOdDate()->text().isEmpty());
    EXPECT_TRUE(page->eOdstavenOdTime()->text().isEmpty());

    // The machine list's pick; removing the machine empties the downtime start.
    ReportMachine b1;
    b1.evidCislo = u"B1"_s;
    b1.nazev = u"Stroj B1"_s;
    page->setMachine(b1);
    EXPECT_EQ(page->eEvidCislo()->text(), u"B1"_s);
    EXPECT_FALSE(page->eOdstavenOdDate()->text().isEmpty());
    // A default-constructed machine means no machine. The downtime start and the tile's colour go
    // together with it.
    page->setMachine({});
    EXPECT_TRUE(page->eOdstavenOdDate()->text().isEmpty());
    EXPECT_TRUE(page->eOdstavenOdTime()->text().isEmpty());
    EXPECT_FALSE(tileStyle().contains(u"#ffb22222"_s));
}

TEST_P(NewReportWindowTest, TheOperatorsRequestWithAnUnknownTypeSaysSoThenAsksForIt)
{
    // The operator starts from the machine list on his menu and not from the report tile, so the
    // window is set up here without openNewReport.
    writeDeviceSettings();
    shell = std::make_unique<PocketaShell>(settingsFile(), prompt);
    window = std::make_unique<TfrmMain>(*shell, prompt, output);
    window->show();
    handheldtest::logIn(*window, u"Operator1"_s, u"Heslo6"_s);
    QListWidget *machines = window->menuPage()->GridKarsit();
    ASSERT_TRUE(machines->isVisibleTo(window->menuPage()));
    ASSERT_GT(machines->count(), 0);
    // Drops whatever the login recorded, because the whole list of messages is compared below.
    prompt.clear();
    const QRect first = machines->visualItemRect(machines->item(0));
    // Items of a list receive the mouse through its viewport, and visualItemRect gives coordinates
    // of that viewport.
    QTest::mouseClick(machines->viewport(), Qt::LeftButton, {}, first.center());

    NewHlasPage *page = window->newReport()->page();
    ASSERT_EQ(window->activePage(), page) << prompt.texts().join(u'\n').toStdString();
    // The order matters: first the unknown type XX is reported, then the missing data. The machine
    // and the description are still taken from the request, so only the type's label turns red.
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Typ hlášení \"XX\" nenalezen!"_s,
                           u"Nejsou vyplněné všechny požadované údaje!"_s}));
    EXPECT_EQ(page->eEvidCislo()->text(), u"A1"_s);
    EXPECT_EQ(page->ePopis()->toPlainText(), u"Seřídit stroj"_s);
    EXPECT_EQ(page->eTypHlas()->currentIndex(), -1);
    EXPECT_TRUE(red(page->LabelTypHlas()));
    EXPECT_FALSE(red(page->LabelEvidCislo()));
}

TEST_P(NewReportWindowTest, VymazatAnsweredNoKeepsEverythingAndYesClearsIt)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page);
    ASSERT_TRUE(scan(page->btnScanHlasEvidCislo(), u"A2"_s));
    // Index 0 is [EL]. In the worker list below, index 1 is [101] Novák, because [102] Dvořák
    // sorts before him.
    choose(page->eTypHlas(), 0);
    choose(page->eZodOsoba(), 1);
    page->ePopis()->insertPlainText(u"Hučí ložisko"_s);
    ASSERT_TRUE(cameraPhoto(page, u"IMG_1.png"_s));
    const QString date = page->eOdstavenOdDate()->text();

    prompt.queueAnswer(core::Prompt::Answer::No);
    QTest::mouseClick(page->btnVymazHlas(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Opravdu vymazat rozepsané hlášení?"_s);
    EXPECT_EQ(page->eEvidCislo()->text(), u"A2"_s);
    EXPECT_EQ(page->eOdstavenOdDate()->text(), date);
    EXPECT_EQ(page->eTypHlas()->currentText(), u"[EL] Elektro"_s);
    EXPECT_EQ(page->eZodOsoba()->currentText(), u"[101] Novák Jan"_s);
    EXPECT_EQ(page->ePopis()->toPlainText(), u"Hučí ložisko"_s);
    EXPECT_TRUE(page->CameraImage1()->isVisibleTo(page));
    EXPECT_TRUE(tileStyle().contains(u"#ffb22222"_s));

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(page->btnVymazHlas(), Qt::LeftButton);
    EXPECT_TRUE(page->eEvidCislo()->text().isEmpty());
    EXPECT_TRUE(page->eOdstavenOdDate()->text().isEmpty());
    EXPECT_EQ(page->eTypHlas()->currentIndex(), -1);
    EXPECT_EQ(page->eZodOsoba()->currentIndex(), -1);
    EXPECT_TRUE(page->ePopis()->toPlainText().isEmpty());
    EXPECT_FALSE(page->CameraImage1()->isVisibleTo(page));
    EXPECT_FALSE(tileStyle().contains(u"#ffb22222"_s));
    // The file stays where the camera put it.
    EXPECT_TRUE(QFile::exists(photos.filePath(u"IMG_1.png"_s)));
}

TEST_P(NewReportWindowTest, PhotosFromTheCameraFolderAndAFileFillTheTwoPlaces)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page);
    ASSERT_TRUE(scan(page->btnScanHlasEvidCislo(), u"A1"_s));
    auto &attachments = window->newReport()->attachments();
    // Waits until the current place holds exactly this file, so it works for either place and for
    // any button. The place is read anew on each poll because the tap or the arriving photo may
    // change it.
    const auto takePhoto = [&](QAbstractButton *button, const QString &name) {
        QTest::mouseClick(button, Qt::LeftButton);
        picture(photos.filePath(name));
        return QTest::qWaitFor(
            [&] { return attachments.photo(attachments.place()) == photos.filePath(name); }, 5000);
    };
    ASSERT_TRUE(takePhoto(page->btnFoto(), u"IMG_1.png"_s));
    EXPECT_TRUE(page->CameraImage1()->isVisibleTo(page));
    // The form's own photo button does the same.
    ASSERT_TRUE(window->btnFoto()->isVisibleTo(window.get()));
    ASSERT_TRUE(takePhoto(window->btnFoto(), u"IMG_2.png"_s));
    EXPECT_TRUE(page->CameraImage2()->isVisibleTo(page));
    EXPECT_EQ(attachments.photo(2), photos.filePath(u"IMG_2.png"_s));

    prompt.clear();
    // Both places are taken, so the tap is answered with the limit of two photos.
    QTest::mouseClick(page->btnFoto(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Lze zadat max 2 fotografie."_s);

    // With only the second place filled, the next photo goes to the first.
    QTest::mouseClick(page->btnDelFoto1(), Qt::LeftButton);
    EXPECT_FALSE(page->CameraImage1()->isVisibleTo(page));
    // IMG_3 takes the freed place 1 while IMG_2 keeps place 2, so removing a photo does not shift
    // the other one.
    ASSERT_TRUE(takePhoto(page->btnFoto(), u"IMG_3.png"_s));
    EXPECT_EQ(attachments.photo(1), photos.filePath(u"IMG_3.png"_s));
    EXPECT_EQ(attachments.photo(2), photos.filePath(u"IMG_2.png"_s));

    // A file chosen for the second place is the second photo of the report.
    QTest::mouseClick(page->btnDelFoto2(), Qt::LeftButton);
    // Saved outside the photo folder, so that it reaches the report only through the dialog and
    // not as a new camera file.
    const QString chosen = picture(home.filePath(u"vybrana.png"_s), Qt::green);
    // The tap below opens a modal dialog and does not return until that closes. The timer is
    // therefore started beforehand and fires inside the dialog's own event loop. A failed
    // assertion in here leaves only the lambda.
    QTimer::singleShot(200, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // This is the object name inside Qt's own widget dialog; a native file dialog has no such
        // child.
        auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        ASSERT_TRUE(name);
        name->setText(chosen);
        // QFileDialog makes done protected while QDialog has it public, hence the cast. The call
        // is virtual, so QFileDialog's version still runs.
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    });
    QTest::mouseClick(page->btnFotoVyber(), Qt::LeftButton);
    EXPECT_EQ(window->newReport()->entry().report().photo2, chosen);
    EXPECT_TRUE(page->CameraImage2()->isVisibleTo(page));
}

TEST_P(NewReportWindowTest, TheVoiceNoteIsRecordedAndClearedAndStopsTheSaveWhileRecording)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page);
    ASSERT_TRUE(scan(page->btnScanHlasEvidCislo(), u"A1"_s));
    page->ePopis()->insertPlainText(u"Hučí"_s);

    QTest::mouseClick(page->btnVoiceHlas(), Qt::LeftButton);
    // The button's picture follows the state of the note: 7 while recording, 8 once a note exists,
    // 6 after it is cleared.
    EXPECT_EQ(page->btnVoiceHlas()->property("imageIndex").toInt(), 7);
    // Waits out the attachments' own recordDelayMs, with 200 ms to spare, before the test relies
    // on the recording being under way.
    QTest::qWait(handheld::maintenance::ReportAttachments::recordDelayMs + 200);
    // Saving while recording: IDS_606 before every other check.
    prompt.clear();
    QTest::mouseClick(page->btnUlozHlas(), Qt::LeftButton);
    // No report type has been chosen either, yet the message about the recording is the only one.
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Hlasová zpráva se stále nahrává, vypněte nahrávání."_s});

    QTest::mouseClick(page->btnVoiceHlas(), Qt::LeftButton);
    EXPECT_EQ(page->btnVoiceHlas()->property("imageIndex").toInt(), 8);
    EXPECT_TRUE(page->btnClearVoiceHlas()->isVisibleTo(page));
    const QString marker = u"[Hlášení obsahuje hlasovou zprávu]"_s;
    // The typed text has no line break at its end, so one is put in to give the marker a line of
    // its own, and another follows it.
    EXPECT_EQ(page->ePopis()->toPlainText(), u"Hučí\n"_s + marker + u'\n');
    const QString file = QDir(home.path()).filePath(u"Documents/Pocketa_Voice_Hlas.wav"_s);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(window->newReport()->entry().report().voiceFile, file);

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(page->btnClearVoiceHlas(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Vymazat hlasovou zprávu?"_s);
    EXPECT_FALSE(page->ePopis()->toPlainText().contains(marker));
    // Clearing removes the note from the disk as well as the marker from the description.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(page->btnVoiceHlas()->property("imageIndex").toInt(), 6);
    EXPECT_FALSE(page->btnClearVoiceHlas()->isVisibleTo(page));
}

TEST_P(NewReportWindowTest, AFailedSaveKeepsEverythingAndASavedReportClearsTheScreen)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(page);
    ASSERT_TRUE(scan(page->btnScanHlasEvidCislo(), u"A1"_s));
    choose(page->eTypHlas(), 0);
    page->ePopis()->insertPlainText(u"Hučí ložisko"_s);
    ASSERT_TRUE(cameraPhoto(page, u"IMG_1.png"_s));
    QTest::mouseClick(page->btnVoiceHlas(), Qt::LeftButton);
    QTest::qWait(handheld::maintenance::ReportAttachments::recordDelayMs + 200);
    QTest::mouseClick(page->btnVoiceHlas(), Qt::LeftButton);
    // Copied now, because the file is checked again after the save has cleared the report.
    const QString voice = window->newReport()->entry().report().voiceFile;
    ASSERT_TRUE(QFile::exists(voice));

    // The documents' table is gone: the report is rolled back.
    db().exec(u"DROP TABLE DokumentyHla"_s);
    // Each attempt to save asks once, so each needs its own Yes.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(page->btnUlozHlas(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return prompt.lastText().startsWith(u"Hlášení se nepodařilo uložit!"_s); }, 10000))
        << prompt.texts().join(u'\n').toStdString();
    // The report's row must not remain without its documents, or a second attempt would leave two
    // reports.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 0);
    EXPECT_EQ(window->activePage(), page);
    EXPECT_EQ(page->eEvidCislo()->text(), u"A1"_s);
    EXPECT_EQ(page->eTypHlas()->currentText(), u"[EL] Elektro"_s);
    EXPECT_TRUE(page->ePopis()->toPlainText().startsWith(u"Hučí ložisko"_s));
    EXPECT_TRUE(page->CameraImage1()->isVisibleTo(page));
    // The recording has to survive the failure, since the next attempt saves it again.
    EXPECT_TRUE(QFile::exists(voice));
    EXPECT_TRUE(tileStyle().contains(u"#ffb22222"_s));

    // Only the dropped table is made again; the draft on the screen is untouched, so the second
    // save works with the same data.
    handheldtest::makeTables(db(), {u"DokumentyHla"_s});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(page->btnUlozHlas(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->activePage() == window->menuPage(); }, 10000))
        << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
    // One photo and one voice note make two rows.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM DokumentyHla"_s).toInt(), 2);
    // The poll does not announce this handheld's own report.
    EXPECT_EQ(shell->settings().lastReportNumber,
              db().scalar(u"SELECT PorHlas FROM Hlaseni"_s).toInt());
    EXPECT_FALSE(tileStyle().contains(u"#ffb22222"_s));
    EXPECT_TRUE(page->eEvidCislo()->text().isEmpty());
    EXPECT_TRUE(page->ePopis()->toPlainText().isEmpty());
    EXPECT_FALSE(page->CameraImage1()->isVisibleTo(page));
    // The local recording is deleted only after a successful save.
    EXPECT_FALSE(QFile::exists(voice));
}

TEST_P(NewReportWindowTest, TheEwoInstallationAsksForTheAnalysisAndSavesIt)
{
    NewHlasPage *page = openNewReport(u"Novak"_s, u"Heslo1"_s, u"INST_EWO=MAIN\n"_s);
    ASSERT_TRUE(page);
    ASSERT_TRUE(scan(page->btnScanHlasEvidCislo(), u"A1"_s));
    EXPECT_FALSE(page->RectangleEWO()->isVisibleTo(page));
    // Items carry their code as data, so the type is found by code and not by its position in the
    // list.
    choose(page->eTypHlas(), page->eTypHlas()->findData(u"EWO"_s));
    EXPECT_EQ(prompt.lastText(), u"Vyplňte i EWO formulář"_s);
    ASSERT_TRUE(page->RectangleEWO()->isVisibleTo(page));
    EXPECT_EQ(itemsOf(page->eAna2()), (QStringList{u"Při startu"_s, u"Za chodu"_s}));
    EXPECT_EQ(page->eAna2()->currentIndex(), -1);
    // Two answers are filled in beforehand: the machine's number and the logged-in user, here with
    // the first name first, unlike "Novák Jan" in the worker list.
    EXPECT_EQ(page->eAna(3)->text(), u"A1"_s);
    EXPECT_EQ(page->eAna(4)->text(), u"Jan Novák"_s);
    QTest::keyClicks(page->eAna(1), u"Hridel"_s);
    // Index 1 is "Za chodu"; the table receives that text and not the index.
    choose(page->eAna2(), 1);
    page->ePopis()->insertPlainText(u"Stoji"_s);

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(page->btnUlozHlas(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->activePage() == window->menuPage(); }, 10000))
        << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(db().scalar(u"SELECT Ana1 FROM EWOhlas"_s).toString(), u"Hridel"_s);
    EXPECT_EQ(db().scalar(u"SELECT Ana2 FROM EWOhlas"_s).toString(), u"Za chodu"_s);
    EXPECT_EQ(db().scalar(u"SELECT Ana3 FROM EWOhlas"_s).toString(), u"A1"_s);
    // The cleared screen hides the panel.
    EXPECT_FALSE(page->RectangleEWO()->isVisibleTo(page));
    EXPECT_TRUE(page->eAna(1)->text().isEmpty());

    // A type without the analysis hides the panel.
    QTest::mouseClick(window->menuPage()->tile(MenuLayout::NewHlas), Qt::LeftButton);
    // The save emptied the draft, so the type has to be chosen again to bring the panel back
    // before it can be seen to hide.
    choose(page->eTypHlas(), page->eTypHlas()->findData(u"EWO"_s));
    ASSERT_TRUE(page->RectangleEWO()->isVisibleTo(page));
    choose(page->eTypHlas(), page->eTypHlas()->findData(u"EL"_s));
    EXPECT_FALSE(page->RectangleEWO()->isVisibleTo(page));
}

// Tests written with TEST_P run only once their suite is instantiated; this line supplies the
// backends they run on.
VELMARIS_INSTANTIATE_BACKENDS(NewReportWindowTest);

} // namespace
