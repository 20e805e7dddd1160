#pragma once

#include "handheld/scanning/CaptureSetting.h"

#include <QList>
#include <QStringList>

namespace handheld::scanning {

class FrameSource;

// The camera's resolutions as the scanner screen's pop-up offers them: one
// entry per size with its highest frame rate, largest first; the pop-up's
// items follow the list index by index.
class CameraResolutions
{
public:
    // Reads the camera's settings anew; no camera, no entries.
    void update(FrameSource *camera);

    const QList<CaptureSetting> &settings() const { return m_settings; }
    QStringList labels() const;
    // The first entry of that size, -1 when none.
    int indexOf(QSize size) const;

    // The stored size at start: applied unless the camera already captures it.
    void applyStored(QSize stored);
    // Applies an entry; the size the camera reports afterwards (empty for a
    // bad index or no camera).
    QSize apply(int index);

    static QList<CaptureSetting> reduce(const QList<CaptureSetting> &offered);
    static QString label(const CaptureSetting &setting);

private:
    FrameSource *m_camera = nullptr;
    QList<CaptureSetting> m_settings;
};

} // namespace handheld::scanning
