/*
 * Condenses a camera's capture settings into a short list for choosing, and applies the chosen
 * entry to the camera. update() fills the list and keeps the camera pointer; the indices taken and
 * returned elsewhere refer to that list and hold until the next update().
 */
#include "handheld/scanning/CameraResolutions.h"

#include "handheld/scanning/FrameSource.h"

#include <algorithm>
#include <cmath>

namespace handheld::scanning {

void CameraResolutions::update(FrameSource *camera)
{
    // The camera isn't owned: call update() with null or another camera before this one is
    // deleted.
    m_camera = camera;
    m_settings = camera ? reduce(camera->captureSettings()) : QList<CaptureSetting>{};
}

QStringList CameraResolutions::labels() const
{
    QStringList labels;
    for (const CaptureSetting &setting : m_settings)
        labels << label(setting);
    return labels;
}

int CameraResolutions::indexOf(QSize size) const
{
    const auto found = std::find_if(m_settings.cbegin(), m_settings.cend(),
                                    [size](const CaptureSetting &s) { return s.size() == size; });
    return found == m_settings.cend() ? -1 : int(found - m_settings.cbegin());
}

void CameraResolutions::applyStored(QSize stored)
{
    const int index = indexOf(stored);
    // A found index proves that m_camera is set, as the list is empty without a camera.
    if (index >= 0 && m_camera->captureSize() != stored)
        m_camera->setCaptureSetting(m_settings.at(index));
}

QSize CameraResolutions::apply(int index)
{
    if (!m_camera || index < 0 || index >= m_settings.size())
        return {};
    m_camera->setCaptureSetting(m_settings.at(index));
    return m_camera->captureSize();
}

QList<CaptureSetting> CameraResolutions::reduce(const QList<CaptureSetting> &offered)
{
    QList<CaptureSetting> kept;
    for (const CaptureSetting &setting : offered) {
        const auto same = std::find_if(kept.begin(), kept.end(), [&](const CaptureSetting &k) {
            return k.size() == setting.size();
        });
        // 640 x 480 offered at 15 and then at 30 fps stays one entry, with 30. The first place is
        // kept.
        if (same == kept.end())
            kept << setting;
        else if (setting.frameRate > same->frameRate)
            *same = setting;
    }
    // Sorts by pixel count, in 64 bits so the product can't overflow. Sizes of equal area keep the
    // order offered.
    std::stable_sort(kept.begin(), kept.end(), [](const CaptureSetting &a, const CaptureSetting &b) {
        return qint64(a.width) * a.height > qint64(b.width) * b.height;
    });
    return kept;
}

// 1920 x 1080 at 29.97 fps reads "1920 x 1080 x 30fps ", with the space at the end.
QString CameraResolutions::label(const CaptureSetting &setting)
{
    return QStringLiteral("%1 x %2 x %3fps ")
        .arg(setting.width)
        .arg(setting.height)
        .arg(std::lround(setting.frameRate));
}

} // namespace handheld::scanning
