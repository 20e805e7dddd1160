#pragma once

#include "handheld/maintenance/VoiceRecorder.h"

#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaRecorder>

namespace handheld::maintenance {

// The voice recorder over Qt Multimedia: the default audio input into a WAV file.
class MediaVoiceRecorder final : public VoiceRecorder
{
public:
    MediaVoiceRecorder();

    bool hasDevice() const override;
    void start(const QString &file) override;
    QString stop() override;
    bool isRecording() const override;

    // How long stop() waits for the recorder to finish the file.
    static constexpr int finishWaitMs = 3000;

private:
    QAudioInput m_input;
    QMediaCaptureSession m_session;
    QMediaRecorder m_recorder;
    QString m_file;
    QString m_error;
};

} // namespace handheld::maintenance
