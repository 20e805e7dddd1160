#pragma once

#include "handheld/shell/SoundOutput.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace handheld::shell {

// The sound output over Qt Multimedia; files of the app's resources (":/...")
// play as well as files on disk.
class MediaSoundOutput final : public SoundOutput
{
public:
    MediaSoundOutput();

    void play(const QString &file, int volume, bool loop) override;
    void stop() override;
    int maxVolume() const override { return 10; }

private:
    QAudioOutput m_audio;
    QMediaPlayer m_player;
};

} // namespace handheld::shell
