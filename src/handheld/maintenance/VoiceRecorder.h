#pragma once

#include <QString>

namespace handheld::maintenance {

// The microphone a voice note is recorded with (the default audio capture
// device at each press).
class VoiceRecorder
{
public:
    virtual ~VoiceRecorder() = default;
    // A default capture device exists.
    virtual bool hasDevice() const = 0;
    // Starts capturing into the file, replacing an older one.
    virtual void start(const QString &file) = 0;
    // Stops capturing and finishes the file; the error text when no usable
    // recording was written, else empty.
    virtual QString stop() = 0;
    virtual bool isRecording() const = 0;
};

} // namespace handheld::maintenance
