#include "handheld/scanning/PhotoHandler.h"

#include "handheld/scanning/CameraApplication.h"
#include "handheld/scanning/FolderMonitor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImageReader>
#include <QThread>

namespace handheld::scanning {

PhotoHandler::PhotoHandler(FolderMonitor &monitor, CameraApplication &camera)
    : m_monitor(monitor)
    , m_camera(camera)
{
}

void PhotoHandler::registerTarget(const QString &screen, PhotoTarget *target)
{
    m_targets.insert(screen, target);
}

void PhotoHandler::startCamera(const QString &photoFolder)
{
    m_monitor.deactivate();
    m_monitor.setFolder(photoFolder);
    m_monitor.setMonitoredChanges(ChangeType::FileName);
    m_monitor.activate();
    m_camera.open();
}

void PhotoHandler::folderChanged(const FolderItem &item)
{
    if (item.action != FolderItem::Action::New)
        return;
    const QString path = QDir(m_monitor.folder()).filePath(item.name);
    // The screen that opens the camera again watches again.
    m_monitor.deactivate();
    m_camera.close();
    PhotoTarget *target = m_activeScreen ? m_targets.value(m_activeScreen()) : nullptr;
    if (!target)
        return;
    waitForPicture(path, 2000);
    target->takePhoto(path);
}

bool PhotoHandler::waitForPicture(const QString &path, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        QImageReader reader(path);
        if (reader.canRead() && !reader.read().isNull())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

} // namespace handheld::scanning
