/*
 * Plays one sound at a time through a media player bound to its audio output in the constructor.
 */
#include "handheld/shell/MediaSoundOutput.h"

#include <QFileInfo>
#include <QUrl>

namespace handheld::shell {

MediaSoundOutput::MediaSoundOutput()
{
    m_player.setAudioOutput(&m_audio);
}

void MediaSoundOutput::play(const QString &file, int volume, bool loop)
{
    // Stopping comes before the file check, so a missing file still silences the previous sound.
    m_player.stop();
    if (!QFileInfo::exists(file))
        return;
    const QUrl source = file.startsWith(u':') ? QUrl(QStringLiteral("qrc") + file)
                                              : QUrl::fromLocalFile(file);
    // Volume 5 of 10 gives 0.5; 0 is raised to 1 and gives 0.1.
    m_audio.setVolume(float(std::clamp(volume, 1, maxVolume())) / float(maxVolume()));
    m_player.setLoops(loop ? QMediaPlayer::Infinite : 1);
    m_player.setSource(source);
    m_player.play();
}

void MediaSoundOutput::stop()
{
    m_player.stop();
}

} // namespace handheld::shell
