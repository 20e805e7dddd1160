#pragma once

#include "handheld/maintenance/VoiceRecorder.h"

#include <QFile>

namespace handheldtest {

// The microphone of a machine without one: a stop writes a few bytes, or
// fails with the error given.
class FakeVoiceRecorder final : public handheld::maintenance::VoiceRecorder
{
public:
    bool hasDevice() const override { return device; }
    void start(const QString &file) override
    {
        m_file = file;
        m_recording = true;
        ++starts;
    }
    QString stop() override
    {
        m_recording = false;
        if (!failure.isEmpty())
            return failure;
        QFile file(m_file);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE voice");
        return {};
    }
    bool isRecording() const override { return m_recording; }

    bool device = true;
    QString failure;
    int starts = 0;

private:
    QString m_file;
    bool m_recording = false;
};

} // namespace handheldtest
