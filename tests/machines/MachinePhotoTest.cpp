/*
 * Tests how a machine photo is scaled, stored, saved to a file and removed, and the dialog that
 * offers the target resolutions. The scaling arithmetic and the dialog are tested alone; the other
 * tests drive the photo tab of an opened machine card. They bring a picture in by file chooser,
 * drop or clipboard, then read Foto back from the refreshed dataset and decode it, so they judge
 * the stored bytes as well as what the tab shows. File choosers, the resolution choice and prompt
 * answers are injected, and must be in place before the click that uses them.
 */
#include "MachineAttachmentsFixture.h"

#include "core/data/Dataset.h"
#include "machines/card/MachinePhoto.h"
#include "machines/forms/MachineCardAttachments.h"
#include "machines/forms/MachinePhotoTab.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/forms/TfrmZmenaRozliseni.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

// In the portrait row the height rules: 768 / 4000 = 0.192 and 3000 * 0.192 = 576. A square counts
// as landscape, so 2000 x 2000 by choice 0 takes the width 480 for both sides.
TEST(MachinePhotoSize, ReducedSizesFollowTheTargetWidthOrForPortraitsTheHeight)
{
    const struct
    {
        QSize original;
        int choice;
        QSize reduced;
    } cases[] = {
        {{3000, 4000}, 3, {576, 768}},
        {{4000, 3000}, 1, {640, 480}},
        {{2000, 2000}, 0, {480, 480}},
        // 1500 x 1025 by 480 / 1500: 328 exactly; 1025 x 1500 by 360 / 1500: 246.
        {{1500, 1025}, 0, {480, 328}},
        // 1025 * 640 / 2048 = 320.3125; 2048 wide to 640.
        {{2048, 1025}, 1, {640, 320}},
        // Halves go to the even neighbour: 1030 * 480 / 1920 = 257.5 -> 258,
        // 1050 * 480 / 1920 = 262.5 -> 262.
        {{1920, 1030}, 0, {480, 258}},
        {{1920, 1050}, 0, {480, 262}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 / %3")
                         .arg(c.original.width())
                         .arg(c.original.height())
                         .arg(c.choice)
                         .toStdString());
        EXPECT_EQ(machines::card::MachinePhoto::reducedSize(c.original, c.choice), c.reduced);
    }
}

class MachinePhotoTest : public attachmentstest::MachineCardTest
{
protected:
    machines::MachinePhotoTab &tab() { return *attachments().photo(); }
    QString jpegFile(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return makeFile(name, machines::card::MachinePhoto::toJpeg(image));
    }
    // The refresh comes first so that the size is taken from the table's current value.
    QSize storedSize()
    {
        machines().refresh();
        QImage image;
        image.loadFromData(machines()[u"Foto"_s].value().toByteArray());
        // A null QImage reports 0 x 0 while QSize() is -1 x -1. Returning QSize() lets "nothing
        // stored" compare equal to the empty sizes in the case tables.
        return image.isNull() ? QSize() : image.size();
    }
    // The card is already open when the cases change this, so their results depend on the tab
    // picking up the new value for each file.
    void setOverLimit(bool allowed)
    {
        db().exec(u"UPDATE Param SET NadlimitFoto = ?"_s, {allowed});
    }
};

TEST_P(MachinePhotoTest, TheSizeCheckKeepsReducesOrStoresNothingAsTheSettingAndAnswersSay)
{
    ASSERT_TRUE(openOn(u"TabSheet3"_s));
    const QString at1024 = jpegFile(u"a.jpg"_s, {1024, 700});
    // One pixel over the 1024 that still passes unchanged. The second dot in the name checks that
    // only the last part counts as the extension.
    const QString wide = jpegFile(u"pump.front.jpg"_s, {1025, 800});
    const struct
    {
        const char *name;
        QString file;
        bool overLimit;
        std::optional<Prompt::Answer> answer;
        // No value stands for a cancelled resolution dialog.
        std::optional<int> resolution;
        QSize stored; // empty: nothing stored
        bool asked;   // the resolution dialog shown
    } cases[] = {
        {"at the limit, unchanged", at1024, false, {}, 2, {1024, 700}, false},
        {"over it, reduced", wide, false, {}, 0, {480, 375}, true},
        {"over it, cancelled", wide, false, {}, std::nullopt, {}, true},
        {"allowed, No keeps it", wide, true, Prompt::Answer::No, 0, {1025, 800}, false},
        {"allowed, Yes reduces", wide, true, Prompt::Answer::Yes, 3, {1024, 799}, true},
        {"allowed, Yes, cancelled",
         wide,
         true,
         Prompt::Answer::Yes,
         std::nullopt,
         {1025, 800},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the photo of the case before; otherwise a cancelled case would find the old
        // picture and could not show that nothing was stored.
        tab().LMDButton4Click();
        ASSERT_TRUE(storedSize().isEmpty());
        setOverLimit(c.overLimit);
        if (c.answer)
            prompt.queueAnswer(*c.answer);
        bool asked = false;
        // The callbacks capture locals of this round by reference, so each round has to replace
        // them before its click.
        tab().setResolutionChoice([&] {
            asked = true;
            return c.resolution;
        });
        tab().setFileChooser([&] { return c.file; }, [] { return QString(); });
        // Drops the prompts recorded so far; the Yes and No rows rely on the answer queued above
        // surviving this call.
        prompt.clear();
        tab().findChild<QPushButton *>(u"btnAddFile"_s)->click();
        // Choice 0 gives 800 * 480 / 1025 = 374.6, so 375; choice 3 gives 800 * 1024 / 1025 =
        // 799.2, so 799.
        EXPECT_EQ(storedSize(), c.stored);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(prompt.shown().isEmpty(), c.file == at1024);
        if (!prompt.shown().isEmpty()) {
            EXPECT_TRUE(prompt.shown().first().text.startsWith(
                u"Foto je zbytečně veliké pro náhled stroje.\nrozlišení : 1025 x 800\n"_s));
        }
        EXPECT_EQ(tab().viewer()->toolTip(),
                  c.stored.isEmpty() ? QString()
                                     : u"%1 x %2"_s.arg(c.stored.width()).arg(c.stored.height()));
    }
    // Nothing is written beside the source.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files).size(), 2);
}

TEST_P(MachinePhotoTest, ADroppedJpegIsStoredAndAnythingElseIsRefused)
{
    ASSERT_TRUE(openOn(u"TabSheet3"_s));
    // The name ends in .jpg but the bytes are no picture, so the refusal has to come from the
    // content.
    const QString png = makeFile(u"drawing.jpg"_s, "not a picture");
    const QString jpeg = jpegFile(u"photo.JPEG"_s, {640, 480});
    // The bad file goes first, while no photo is stored yet, so the empty size after it proves
    // that the refusal stored nothing.
    for (const QString &file : {png, jpeg}) {
        prompt.clear();
        // Two files are dropped but the first decides: with the JPEG in front, the bad file behind
        // it raises no prompt.
        drop({file, png});
        if (file == png) {
            EXPECT_EQ(prompt.texts(),
                      QStringList{u"Invalid Graphic! Only JPG, JPEG files are allowed."_s});
            EXPECT_TRUE(storedSize().isEmpty());
        } else {
            EXPECT_TRUE(prompt.shown().isEmpty());
            EXPECT_EQ(storedSize(), QSize(640, 480));
        }
    }
}

TEST_P(MachinePhotoTest, PasteSaveDeleteAndFitWorkOnTheStoredPhoto)
{
    ASSERT_TRUE(openOn(u"TabSheet3"_s));
    QApplication::clipboard()->setText(u"just text"_s);
    tab().VlozFotoZeSchranky();
    EXPECT_TRUE(storedSize().isEmpty()) << "text on the clipboard does nothing";
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::red);
    QApplication::clipboard()->setImage(image);
    tab().VlozFotoZeSchranky();
    EXPECT_EQ(storedSize(), QSize(800, 600));

    const QString saved = QDir(files.path()).filePath(u"out.jpg"_s);
    // The second callback names the file to save to; the first, for opening, is not needed here
    // and returns an empty name.
    tab().setFileChooser([] { return QString(); }, [&] { return saved; });
    tab().LMDButton6Click();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must equal the field byte for byte, so saving may not encode the picture again.
    EXPECT_EQ(file.readAll(), machines()[u"Foto"_s].value().toByteArray());

    auto *fit = tab().findChild<QPushButton *>(u"LMDButton5"_s);
    fit->click();
    EXPECT_EQ(fit->text(), u"Výchozí"_s);
    fit->click();
    EXPECT_EQ(fit->text(), u"Přizpůsobit"_s);

    tab().LMDButton4Click();
    EXPECT_TRUE(storedSize().isEmpty());
    EXPECT_TRUE(tab().viewer()->toolTip().isEmpty());
    machines().locate(u"EvidCislo"_s, {u"M2"_s});
    // storedSize() cannot tell a null field from bytes that fail to decode, so this asks the field
    // itself, on row M2.
    EXPECT_TRUE(machines()[u"Foto"_s].isNull());
}

TEST(ResolutionDialog, OffersFourResolutionsWithTheFirstChosen)
{
    ui::forms::TfrmZmenaRozliseni dialog;
    const QList<QRadioButton *> rows = dialog.findChildren<QRadioButton *>();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.last()->text(), u"1024 x 768"_s);
    EXPECT_EQ(dialog.choice(), 0);
    dialog.choose(2);
    EXPECT_EQ(dialog.choice(), 2);
    // exec() blocks, so the click is queued beforehand and runs once the dialog's own event loop
    // starts.
    QTimer::singleShot(0, &dialog,
                       [&dialog] { dialog.findChild<QPushButton *>(u"btnOK"_s)->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.choice(), 2);
}

VELMARIS_INSTANTIATE_BACKENDS(MachinePhotoTest);

} // namespace
