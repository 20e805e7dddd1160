/*
 * Checks the sound manager and the alarm choice by what they send to their output. HeardOutput
 * records the calls as text, such as "play", the path and the volume, so a test compares lists of
 * strings. The last test uses the real output with the built-in tones.
 */
#include "HeardOutput.h"

#include "core/app/ScriptedPrompt.h"
#include "handheld/shell/AlarmChoice.h"
#include "handheld/shell/MediaSoundOutput.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/TAudioManager.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::AlarmChoice;
using handheld::shell::AudioManagerError;
using handheld::shell::PocketaSettings;
using handheld::shell::TAudioManager;

namespace {

using handheldtest::HeardOutput;

class AudioManagerTest : public ::testing::Test
{
protected:
    HeardOutput output;
    core::ScriptedPrompt prompt;
    // Takes the output and the prompt by reference, so both must be declared above it.
    TAudioManager manager{output, prompt};
};

TEST_F(AudioManagerTest, SoundsAreFoundByPositionOrByNameAndOutOfRangeIsSilent)
{
    // Without "Ok.mp3" the confirmation manager is empty: reading a code plays nothing.
    manager.PlaySound(0);
    EXPECT_TRUE(output.heard.isEmpty());

    EXPECT_EQ(manager.AddSound(u"/sounds/Beep.wav"_s), 0);
    // Same name but for case and extension: names are compared without both.
    EXPECT_EQ(manager.AddSound(u"/other/beep.mp3"_s), 1);
    const auto *first = manager.GetSoundFromIndex(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->SName, u"Beep"_s);
    EXPECT_EQ(first->SNameExt, u"Beep.wav"_s);
    EXPECT_EQ(manager.GetSoundFromIndex(2), nullptr);

    manager.PlaySound(u"BEEP"_s); // the first of the same name
    manager.PlaySound(5);
    manager.PlaySound(u"none"_s);
    // Position 5 and the unknown name add no line. The 10 is the volume used when none is given.
    EXPECT_EQ(output.heard, QStringList{u"play /sounds/Beep.wav 10"_s});

    try {
        // A negative position is an error, while one past the end is ignored.
        manager.PlaySound(-1);
        ADD_FAILURE() << "no error";
    } catch (const AudioManagerError &error) {
        EXPECT_TRUE(error.message().startsWith(u"[Unknown Name] : "_s));
    }
    EXPECT_THROW(manager.DeleteSound(-1), AudioManagerError);
    manager.DeleteSound(u"beep"_s);
    EXPECT_EQ(manager.GetSoundsCount(), 1);
    // Only the first match was deleted, and the second moved up to position 0.
    EXPECT_EQ(manager.GetSoundFromIndex(0)->SNameExt, u"beep.mp3"_s);
    manager.DeleteSound(7);
    EXPECT_EQ(manager.GetSoundsCount(), 1);
}

TEST_F(AudioManagerTest, TheAlarmChoicePlaysASampleAfterStop)
{
    // ALARM 1 to 5 lie at positions 0 to 4, whereas alarmIndex counts from 1 and keeps 0 for no
    // alarm.
    for (int i = 1; i <= 5; ++i)
        manager.AddSound(u":/handheld/sounds/Alarm%1.wav"_s.arg(i));
    PocketaSettings settings;
    settings.alarmVolume = 4;
    AlarmChoice choice(manager, settings);

    struct Case
    {
        const char *what;
        std::function<void()> action;
        QStringList heard;
        int index;
        bool loop;
    };
    // The cases share one state and depend on their order: the third needs the index 0 left by the
    // second, and the last plays the alarm chosen by the third.
    const QList<Case> cases{
        {"ALARM 3 chosen", [&] { choice.choose(3); },
         {u"stop"_s, u"play :/handheld/sounds/Alarm3.wav 4"_s}, 3, false},
        {"the empty item unticks the loop", [&] { settings.alarmLoop = true; choice.choose(0); },
         {u"stop"_s}, 0, false},
        {"the loop with no alarm chooses ALARM 1", [&] { choice.setLoop(true); },
         {u"stop"_s, u"play :/handheld/sounds/Alarm1.wav 4"_s}, 1, true},
        {"unticking stops", [&] { choice.setLoop(false); }, {u"stop"_s}, 1, false},
        {"a repeating alarm", [&] { choice.play(true); },
         {u"stop"_s, u"play :/handheld/sounds/Alarm1.wav 4 loop"_s}, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the lists hold its own calls only.
        output.heard.clear();
        prompt.clear();
        c.action();
        EXPECT_EQ(output.heard, c.heard);
        EXPECT_EQ(settings.alarmIndex, c.index);
        EXPECT_EQ(settings.alarmLoop, c.loop);
        EXPECT_EQ(prompt.texts(), QStringList{u"STOP"_s});
    }
}

// The real output over Qt Multimedia, with the app's own alarm tones.
TEST(MediaSoundOutputTest, TheAlarmTonesAreThereAndPlay)
{
    handheld::shell::MediaSoundOutput media;
    for (int i = 1; i <= 5; ++i) {
        const QString tone = u":/handheld/sounds/Alarm%1.wav"_s.arg(i);
        // Checked apart from play(), which stays silent on a missing file.
        EXPECT_TRUE(QFile::exists(tone)) << tone.toStdString();
        media.play(tone, 5, false);
    }
    media.play(u"/nowhere/Ok.mp3"_s, 5, false); // silent
    media.stop();
    EXPECT_EQ(media.maxVolume(), 10);
}

} // namespace
