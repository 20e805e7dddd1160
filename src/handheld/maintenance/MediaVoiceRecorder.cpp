/*
 * Records one voice note at a time through a Qt capture session. start() sets the device, format
 * and target file and returns at once; errors arrive later by signal and are kept in m_error.
 * stop() waits for the recorder to finish, then returns an error text, or an empty string when the
 * note was written.
 */
#include "handheld/maintenance/MediaVoiceRecorder.h"

#include "handheld/maintenance/NewReportTexts.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QTimer>
#include <QUrl>

namespace handheld::maintenance {

MediaVoiceRecorder::MediaVoiceRecorder()
{
    m_session.setAudioInput(&m_input);
    m_session.setRecorder(&m_recorder);
    // Only the latest error text is kept; start() clears it, so stop() reports on its own
    // recording.
    QObject::connect(&m_recorder, &QMediaRecorder::errorOccurred, &m_recorder,
                     [this](QMediaRecorder::Error, const QString &text) { m_error = text; });
}

bool MediaVoiceRecorder::hasDevice() const
{
    return !QMediaDevices::defaultAudioInput().isNull();
}

void MediaVoiceRecorder::start(const QString &file)
{
    // The device of this press: a headset plugged in since the last one counts.
    m_input.setDevice(QMediaDevices::defaultAudioInput());
    QMediaFormat format(QMediaFormat::Wave);
    format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
    m_recorder.setMediaFormat(format);
    m_recorder.setOutputLocation(QUrl::fromLocalFile(file));
    m_file = file;
    m_error.clear();
    m_recorder.record();
}

QString MediaVoiceRecorder::stop()
{
    // A recorder that has already stopped, for example after an error, skips the wait and goes
    // straight to the checks below.
    if (m_recorder.recorderState() != QMediaRecorder::StoppedState) {
        // The file is complete only once the recorder says it stopped.
        QEventLoop loop;
        // Connected before stop() is called, so the change of state cannot be missed. The loop is
        // the context object, which ends the connection before the captured reference goes out of
        // scope.
        QObject::connect(&m_recorder, &QMediaRecorder::recorderStateChanged, &loop,
                         [&loop](QMediaRecorder::RecorderState state) {
                             if (state == QMediaRecorder::StoppedState)
                                 loop.quit();
                         });
        // Ends the wait after finishWaitMs (3 seconds) if the stopped state never comes; the
        // checks below then run on whatever is on the disk.
        QTimer::singleShot(finishWaitMs, &loop, &QEventLoop::quit);
        m_recorder.stop();
        // The recorder may stop within the call itself. The loop would then have nothing left to
        // wait for but the timeout, so it is not entered.
        if (m_recorder.recorderState() != QMediaRecorder::StoppedState)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!m_error.isEmpty())
        return m_error;
    const QFileInfo written(m_recorder.actualLocation().toLocalFile());
    if (!written.exists() || written.size() == 0)
        return NewReportTexts::recordingNotSaved();
    if (written.absoluteFilePath() != QFileInfo(m_file).absoluteFilePath()) {
        // Some backends add their own extension; the note keeps its fixed name.
        QFile::remove(m_file);
        QFile::rename(written.absoluteFilePath(), m_file);
    }
    return {};
}

bool MediaVoiceRecorder::isRecording() const
{
    return m_recorder.recorderState() == QMediaRecorder::RecordingState;
}

} // namespace handheld::maintenance
