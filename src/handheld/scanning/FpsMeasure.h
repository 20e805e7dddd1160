#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace handheld::scanning {

// The live view's frame rate over windows of about three seconds: the text
// comes when the elapsed time rounded up to whole seconds is a multiple of 3,
// and the count starts again.
class FpsMeasure
{
public:
    void restart() { m_frames = 0; }
    // One frame at elapsedMs since the last restart; the label's new text.
    std::optional<QString> frame(qint64 elapsedMs, QSize captureSize);

private:
    int m_frames = 0;
};

} // namespace handheld::scanning
