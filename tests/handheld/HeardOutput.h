/*
 * Turns play and stop calls into lines of text in one list, so a test can compare what sounded,
 * and in which order, without an audio device.
 */
#pragma once

#include "handheld/shell/SoundOutput.h"

#include <QStringList>

namespace handheldtest {

// Records what would be heard.
class HeardOutput final : public handheld::shell::SoundOutput
{
public:
    void play(const QString &file, int volume, bool loop) override
    {
        // play("a.wav", 5, true) adds "play a.wav 5 loop".
        heard << QStringLiteral("play %1 %2%3").arg(file).arg(volume).arg(loop ? QStringLiteral(" loop") : QString());
    }
    void stop() override { heard << QStringLiteral("stop"); }
    int maxVolume() const override { return 10; }

    QStringList heard;
};

} // namespace handheldtest
