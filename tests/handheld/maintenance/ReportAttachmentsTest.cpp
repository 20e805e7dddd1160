/*
 * Exercises the two photo places, the voice note and the video marker of ReportAttachments with a
 * fake recorder, a sound output that lists what it played and a scripted prompt. pressVoice() is
 * one button whose effect follows the state: from Ready it starts, from Recording it stops, and
 * once Recorded it plays the file. The text is passed by reference because a finished or removed
 * note changes the marker inside it. Capture starts only after a beep, so the tests have to wait
 * before the second press.
 */
#include "../FakeVoiceRecorder.h"
#include "../HeardOutput.h"

#include "handheld/maintenance/ReportAttachments.h"

#include "core/app/ScriptedPrompt.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace handheld::maintenance;
using Voice = ReportAttachments::Voice;

namespace {

class ReportAttachmentsTest : public ::testing::Test
{
protected:
    QString picture(const QString &name)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = folder.filePath(name);
        image.save(path, "PNG");
        return path;
    }
    // A press that starts recording, and the wait after its beep.
    void startRecording(QString &text)
    {
        attachments.pressVoice(text);
        // qWaitFor keeps the event loop running, which the delayed start needs, for up to three
        // seconds. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.isRecording(); }, 3000));
    }

    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput sound;
    handheldtest::FakeVoiceRecorder recorder;
    QTemporaryDir folder;
    // Uses the prompt, sound, recorder and folder declared above, so it must stay below them.
    ReportAttachments attachments{recorder, sound, prompt, folder.filePath(u"Documents"_s)};
    const QString marker = u"[Hlášení obsahuje hlasovou zprávu]"_s;
};

TEST_F(ReportAttachmentsTest, TheNextPhotoGoesToTheFirstFreePlaceAndAThirdIsRefused)
{
    const QString first = picture(u"1.png"_s);
    const QString second = picture(u"2.png"_s);
    // choosePlace() picks the first empty place and takePhoto() then fills it, so the two are
    // called in turn.
    ASSERT_TRUE(attachments.choosePlace());
    EXPECT_EQ(attachments.place(), 1);
    ASSERT_TRUE(attachments.takePhoto(first));
    ASSERT_TRUE(attachments.choosePlace());
    EXPECT_EQ(attachments.place(), 2);
    ASSERT_TRUE(attachments.takePhoto(second));
    EXPECT_FALSE(attachments.choosePlace());
    EXPECT_EQ(prompt.lastText(), u"Lze zadat max 2 fotografie."_s);

    // With only the second place filled the next one goes to the first.
    attachments.deletePhoto(1);
    EXPECT_TRUE(attachments.photo(1).isEmpty());
    ASSERT_TRUE(attachments.choosePlace());
    EXPECT_EQ(attachments.place(), 1);
    ASSERT_TRUE(attachments.takePhoto(picture(u"3.png"_s)));
    // Photos keep their places: deleting the first did not move the second up.
    EXPECT_EQ(attachments.photo(2), second);

    attachments.clearPhotos();
    EXPECT_TRUE(attachments.photo(1).isEmpty());
    EXPECT_TRUE(attachments.photo(2).isEmpty());
}

TEST_F(ReportAttachmentsTest, AFileThatIsNoPictureIsRefused)
{
    const QString text = folder.filePath(u"note.txt"_s);
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    // Closes the file so that its bytes are written out before takePhoto() reads it.
    file.close();
    ASSERT_TRUE(attachments.choosePlace());
    EXPECT_FALSE(attachments.takePhoto(text));
    EXPECT_TRUE(prompt.lastText().endsWith(u"není obrázek."_s));
    EXPECT_TRUE(attachments.photo(1).isEmpty());
}

TEST_F(ReportAttachmentsTest, RecordingStoppingAndClearingLeavesTheTextWithoutMarkerAndNoFile)
{
    QString text = u"Hučí ložisko"_s;
    startRecording(text);
    EXPECT_EQ(attachments.voice(), Voice::Recording);
    EXPECT_TRUE(attachments.isRecording());
    // The beep is the only sound so far; recording itself plays nothing.
    EXPECT_EQ(sound.heard, QStringList{u"play :/handheld/maintenance/beep800.wav 10"_s});

    attachments.pressVoice(text);
    EXPECT_EQ(attachments.voice(), Voice::Recorded);
    EXPECT_FALSE(attachments.isRecording());
    EXPECT_TRUE(attachments.hasVoice());
    // The marker gets a line of its own, with a break before and after it. With an empty text the
    // leading break is left out, as the end of this test shows.
    EXPECT_EQ(text, u"Hučí ložisko\r\n"_s + marker + u"\r\n"_s);
    const QString file = folder.filePath(u"Documents/Pocketa_Voice_Hlas.wav"_s);
    EXPECT_EQ(attachments.voiceFile(), file);
    EXPECT_TRUE(QFile::exists(file));

    // A press of a recorded note plays it.
    attachments.pressVoice(text);
    EXPECT_EQ(sound.heard.last(), u"play "_s + file + u" 10"_s);

    // clearVoice() asks first, and No must leave the note in place.
    prompt.queueAnswer(core::Prompt::Answer::No);
    attachments.clearVoice(text);
    EXPECT_EQ(prompt.lastText(), u"Vymazat hlasovou zprávu?"_s);
    EXPECT_TRUE(attachments.hasVoice());
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    attachments.clearVoice(text);
    EXPECT_FALSE(text.contains(marker));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(attachments.voice(), Voice::Ready);
    EXPECT_FALSE(attachments.hasVoice());

    // On an empty text the marker comes first.
    QString empty;
    startRecording(empty);
    attachments.pressVoice(empty);
    EXPECT_EQ(empty, marker + u"\r\n"_s);
}

TEST_F(ReportAttachmentsTest, ClearingWhileRecordingStopsTheCapture)
{
    QString text;
    startRecording(text);
    // Unlike clearVoice() this asks nothing, so no answer is queued. It has to end the running
    // capture as well as reset the state.
    attachments.removeVoice(text);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(attachments.voice(), Voice::Ready);
    EXPECT_FALSE(QFile::exists(attachments.voiceFile()));
}

TEST_F(ReportAttachmentsTest, WithoutMicrophoneOrWithAFailedRecordingNothingIsAttached)
{
    QString text = u"Text"_s;
    // Without a device the press only shows a message; the state never leaves Ready.
    recorder.device = false;
    attachments.pressVoice(text);
    EXPECT_EQ(prompt.lastText(), u"Audio capturing device not available"_s);
    EXPECT_EQ(attachments.voice(), Voice::Ready);

    recorder.device = true;
    // The recording still starts with this set. The message is checked after the second press,
    // which must return to Ready and add no marker to the text.
    recorder.failure = u"Zařízení odpojeno"_s;
    startRecording(text);
    attachments.pressVoice(text);
    EXPECT_EQ(prompt.lastText(), u"Zařízení odpojeno"_s);
    EXPECT_EQ(attachments.voice(), Voice::Ready);
    EXPECT_FALSE(attachments.hasVoice());
    EXPECT_EQ(text, u"Text"_s);
}

TEST_F(ReportAttachmentsTest, APressDuringTheBeepDoesNotStopWhatHasNotStarted)
{
    QString text;
    attachments.pressVoice(text);
    // The event loop has not run since the first press, so the recorder is still idle although
    // voice() already says Recording. This press must be ignored: the capture then starts once and
    // is not cut off.
    attachments.pressVoice(text);
    EXPECT_EQ(attachments.voice(), Voice::Recording);
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.isRecording(); }, 3000));
    EXPECT_EQ(recorder.starts, 1);
}

TEST_F(ReportAttachmentsTest, ResettingTheVideoRemovesItsMarker)
{
    QString text = u"Text\r\n[Hlášení obsahuje video]\r\n"_s;
    // Must be attached before the call, as a spy sees only signals sent after it was made.
    QSignalSpy changed(&attachments, &ReportAttachments::changed);
    attachments.resetVideo(text);
    // Only the marker itself is removed. The breaks on both sides of it stay, which leaves two in
    // a row.
    EXPECT_EQ(text, u"Text\r\n\r\n"_s);
    EXPECT_EQ(changed.size(), 1);
}

// The entry's note ends with its marker, its voice file is the entry's own
// and its video marker is the maintenance one.
TEST_F(ReportAttachmentsTest, AMaintenanceEntrysNoteEndsWithItsOwnMarker)
{
    // A second object beside the fixture's own, sharing its recorder, sound and prompt. The owner
    // passed last selects other markers and another file name.
    ReportAttachments entry{recorder, sound,
                            prompt,   folder.filePath(u"Documents"_s),
                            nullptr,  ReportAttachments::Owner::Maintenance};
    const QString entryMarker = u"[Údržba obsahuje hlasovou zprávu]"_s;
    const auto record = [&](QString &text) {
        entry.pressVoice(text);
        // The ASSERT returns from the lambda only, which is why the lambda must return nothing.
        ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.isRecording(); }, 3000));
        entry.pressVoice(text);
    };
    QString note = u"Vyměněno ložisko"_s;
    record(note);
    EXPECT_EQ(note, u"Vyměněno ložisko\r\n"_s + entryMarker);
    EXPECT_EQ(entry.voiceFile(), folder.filePath(u"Documents/Pocketa_Voice_Udr.wav"_s));
    EXPECT_TRUE(QFile::exists(entry.voiceFile()));
    entry.removeVoice(note);
    // The break added in front of the marker stays behind when the note is removed.
    EXPECT_EQ(note, u"Vyměněno ložisko\r\n"_s);
    EXPECT_FALSE(QFile::exists(entry.voiceFile()));

    QString empty;
    record(empty);
    // An empty text gets the marker alone, without a break on either side.
    EXPECT_EQ(empty, entryMarker);

    // Both video markers are present, to show that an owner removes its own and leaves the other
    // one.
    QString withVideo = u"Text\r\n[Údržba obsahuje video][Hlášení obsahuje video]"_s;
    entry.resetVideo(withVideo);
    EXPECT_EQ(withVideo, u"Text\r\n[Hlášení obsahuje video]"_s);
}

} // namespace
