#pragma once

#include <QString>

namespace handheld::shell {

// Where the sound managers play: asynchronous, and silent for a file that
// cannot be played. Starting a sound stops the one playing.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // volume from 1 to maxVolume(); repeat until stopped when loop is set.
    virtual void play(const QString &file, int volume, bool loop) = 0;
    virtual void stop() = 0;
    virtual int maxVolume() const = 0;
};

} // namespace handheld::shell
