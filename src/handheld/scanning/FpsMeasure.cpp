#include "handheld/scanning/FpsMeasure.h"

#include <cmath>

namespace handheld::scanning {

std::optional<QString> FpsMeasure::frame(qint64 elapsedMs, QSize captureSize)
{
    ++m_frames;
    const double seconds = elapsedMs / 1000.0;
    if (seconds <= 0 || qint64(std::ceil(seconds)) % 3 != 0)
        return std::nullopt;
    const QString text = QString::asprintf("%.1f fps (%d x %d)", m_frames / seconds,
                                           captureSize.width(), captureSize.height());
    restart();
    return text;
}

} // namespace handheld::scanning
