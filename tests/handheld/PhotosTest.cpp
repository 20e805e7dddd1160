/*
 * Follows a photo from a watched folder to the screen that asked for it and on into the database.
 * A file written to the folder comes out of FolderMonitor as a signal, and PhotoHandler passes its
 * path to the target registered under the active screen's name. The gesture, view and frame rate
 * tests stand apart and need neither folder nor database. In the last test the fixture itself is
 * the view of StoredPhotoTarget, so the pictures shown can be compared with the bytes stored after
 * each scripted answer.
 */
#include "CodeImages.h"
#include "HandheldServiceFixture.h"

#include "core/app/ScriptedPrompt.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "handheld/scanning/CameraApplication.h"
#include "handheld/scanning/FolderMonitor.h"
#include "handheld/scanning/FpsMeasure.h"
#include "handheld/scanning/PhotoHandler.h"
#include "handheld/scanning/PictureGestures.h"
#include "handheld/scanning/StoredPhotoTarget.h"
#include "handheld/scanning/forms/PhotoView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace handheld::scanning;
using handheldtest::pictureBytes;

namespace {

// A failed ASSERT leaves only this helper: the test is marked as failed, but the caller goes on.
// The bytes are on disk when the function returns, because QFile closes at the end of its scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class RecordingPhotos final : public PhotoTarget
{
public:
    // The temporary folder has another path on each run, so just the file name is kept for
    // comparing.
    void takePhoto(const QString &path) override { taken << QFileInfo(path).fileName(); }
    QStringList taken;
};

TEST(PhotoHandlerTest, ANewFileGoesToTheScreenOnShowOnly)
{
    QTemporaryDir folder;
    FolderMonitor monitor;
    CameraApplication camera;
    PhotoHandler photos(monitor, camera);
    RecordingPhotos report;
    photos.registerTarget(u"TabNewHlas"_s, &report);
    QString active = u"TabNewHlas"_s;
    photos.setActiveScreen([&] { return active; });
    QObject::connect(&monitor, &FolderMonitor::folderChanged, &monitor,
                     [&](const FolderItem &item) { photos.folderChanged(item); });

    // Written before the camera starts, so this file must not count as a new photo.
    writeFile(folder.filePath(u"old.png"_s), pictureBytes(Qt::red));
    photos.startCamera(folder.path());
    ASSERT_TRUE(monitor.isActive());
    // Renamed and removed files change nothing.
    QDir(folder.path()).rename(u"old.png"_s, u"renamed.png"_s);
    QFile::remove(folder.filePath(u"renamed.png"_s));
    // Nothing should happen here, so there is no condition to wait for; the event loop runs for
    // 300 ms to give a wrong report time to arrive.
    QTest::qWait(300);
    EXPECT_TRUE(report.taken.isEmpty());
    EXPECT_TRUE(monitor.isActive());

    writeFile(folder.filePath(u"photo1.png"_s), pictureBytes(Qt::blue));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !report.taken.isEmpty(); }, 5000));
    EXPECT_EQ(report.taken, QStringList{u"photo1.png"_s});
    // The monitor waits for the next photo button.
    EXPECT_FALSE(monitor.isActive());

    // On a screen that takes no photos the file stays unused.
    active = u"TabMenu"_s;
    photos.startCamera(folder.path());
    writeFile(folder.filePath(u"photo2.png"_s), pictureBytes(Qt::green));
    // The monitor's stop is the sign that photo2.png was noticed. Only after it does the unchanged
    // count show that the photo was dropped and not merely still on its way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !monitor.isActive(); }, 5000));
    EXPECT_EQ(report.taken.size(), 1);

    EXPECT_THROW(photos.startCamera(folder.filePath(u"missing"_s)), std::runtime_error);
}

TEST(PictureGesturesTest, PinchKeepsTheCentreAndStopsAtTen)
{
    struct Case
    {
        QRect place;
        int change;
        QRect result;
    };
    // The change is added to both sides of the picture and split evenly around the centre: 100 x
    // 50 with 20 gives 120 x 70 from (-10, -10). With -60 the height would be -10, so it stops at
    // 10 while the width goes on to 40. Each side has its own limit, so the proportions may
    // change.
    const QList<Case> cases{
        {{0, 0, 100, 50}, 20, {-10, -10, 120, 70}},
        {{0, 0, 100, 50}, -60, {30, 20, 40, 10}},
        {{0, 0, 100, 50}, -500, {45, 20, 10, 10}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PictureGestures::zoomed(c.place, c.change), c.result) << c.change;
        EXPECT_EQ(PictureGestures::zoomed(c.place, c.change).center(), c.place.center())
            << c.change;
    }
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::white);
    // The size would be the same after a turn to the left; the one red pixel tells the two
    // directions apart.
    wide.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage turned = PictureGestures::turned(wide);
    EXPECT_EQ(turned.size(), QSize(20, 40));
    // Clockwise: the top left corner goes to the top right.
    EXPECT_EQ(turned.pixel(19, 0), qRgb(255, 0, 0));
}

TEST(PhotoViewTest, DoubleClickTurnsAndPinchSizes)
{
    PhotoView view;
    view.resize(200, 200);
    view.show();
    QImage wide(100, 50, QImage::Format_RGB32);
    wide.fill(Qt::white);
    view.setPhoto(wide);
    // The picture fills the view and keeps its proportions: 100 x 50 in 200 x 200 is doubled to
    // 200 x 100.
    EXPECT_EQ(view.place().size(), QSize(200, 100));
    QTest::mouseDClick(&view, Qt::LeftButton);
    EXPECT_EQ(view.photo().size(), QSize(50, 100));
    EXPECT_EQ(view.place().size(), QSize(100, 200));
    // The first event only remembers the distance; then the picture follows it.
    view.pinch(300, false);
    // The distance fell from 300 to 250, so 50 comes off each side of 100 x 200. The next event
    // falls by 250 and both sides stop at 10.
    view.pinch(250, true);
    EXPECT_EQ(view.place().size(), QSize(50, 150));
    view.pinch(0, true);
    EXPECT_EQ(view.place().size(), QSize(10, 10));
}

TEST(FpsMeasureTest, TheRateComesEveryThreeSeconds)
{
    FpsMeasure fps;
    const QSize capture(1280, 720);
    // Frames before the rate is due give an empty result but are counted.
    EXPECT_FALSE(fps.frame(0, capture));
    EXPECT_FALSE(fps.frame(1500, capture));
    EXPECT_FALSE(fps.frame(2000, capture));
    // 2.5 s rounds up to 3: four frames in 2.5 s.
    EXPECT_EQ(fps.frame(2500, capture), u"1.6 fps (1280 x 720)"_s);
    // The count starts again.
    EXPECT_EQ(fps.frame(3000, capture), u"0.3 fps (1280 x 720)"_s);
}

class StoredPhotoTest : public handheldtest::HandheldServiceFixture, public StoredPhotoView
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the database is used.
        if (IsSkipped())
            return;
        db().exec(u"UPDATE Stroje SET Foto = ? WHERE EvidCislo = ?"_s,
                  {pictureBytes(Qt::red), u"A1"_s});
        device = loggedIn(u"Admin"_s, u"Heslo4"_s);
    }
    void TearDown() override
    {
        // The connection is given up before the base class takes down what it was opened on, the
        // reverse of SetUp.
        device.reset();
        HandheldServiceFixture::TearDown();
    }
    QString currentKey() const override { return u"A1"_s; }
    void showPhoto(const QImage &photo) override { shown << photo; }
    // Reads through db() and not through device, so the check does not lean on the connection the
    // target writes with.
    QByteArray stored()
    {
        return db()
            .scalar(u"SELECT Foto FROM Stroje WHERE EvidCislo = ?"_s, {u"A1"_s})
            .toByteArray();
    }

    core::ScriptedPrompt prompt;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    QList<QImage> shown;
    QTemporaryDir folder;
};

TEST_P(StoredPhotoTest, TheMachineKeepsItsPhotoUnlessTheUserSaysYes)
{
    StoredPhotoTarget machine(StoredPhotoTarget::Kind::Machine, *device, *this, prompt);
    const QString path = folder.filePath(u"new.png"_s);
    // 30 x 30 differs from the 40 x 20 of the stored picture, so the sizes in shown tell which of
    // the two was displayed.
    const QByteArray blue = pictureBytes(Qt::blue, {30, 30});
    writeFile(path, blue);

    // The question is asked inside takePhoto, so its answer has to be queued before the call.
    prompt.queueAnswer(core::Prompt::Answer::No);
    machine.takePhoto(path);
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu uložit?"_s);
    // The new photo, cleared, then the stored one again.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).size(), QSize(30, 30));
    EXPECT_TRUE(shown.at(1).isNull());
    EXPECT_EQ(shown.at(2).size(), QSize(40, 20));
    EXPECT_EQ(stored(), pictureBytes(Qt::red));

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    machine.takePhoto(path);
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    EXPECT_EQ(stored(), blue);

    // A file that is no picture: said, nothing stored.
    writeFile(path, "not a picture");
    // Drops the earlier texts, so the next check can only see what this call says. No answer is
    // queued, as an unreadable picture should end before the question.
    prompt.clear();
    machine.takePhoto(path);
    EXPECT_EQ(prompt.lastText(), u"Fotografii nelze načíst: "_s + path);
    EXPECT_EQ(stored(), blue);
}

VELMARIS_INSTANTIATE_BACKENDS(StoredPhotoTest);

} // namespace
