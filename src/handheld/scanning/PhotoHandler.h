#pragma once

#include "handheld/scanning/FolderItem.h"

#include <QHash>
#include <QString>

#include <functional>

namespace handheld::scanning {

class CameraApplication;
class FolderMonitor;

// A screen that takes a new photo: a slot of a report or a repair, the
// postponement's photo, the stored photo of a machine or a material.
class PhotoTarget
{
public:
    virtual ~PhotoTarget() = default;
    virtual void takePhoto(const QString &path) = 0;
};

// HandleFolderChange: a new file in the photo folder ends the camera and goes
// to the screen on show; renamed, removed or changed files are left alone.
class PhotoHandler
{
public:
    PhotoHandler(FolderMonitor &monitor, CameraApplication &camera);

    // Screens register under their name; the active screen's name decides.
    void registerTarget(const QString &screen, PhotoTarget *target);
    void setActiveScreen(std::function<QString()> activeScreen)
    {
        m_activeScreen = std::move(activeScreen);
    }
    // A photo button: watches the photo folder for new files and opens the
    // camera program. Throws std::runtime_error when the folder is missing.
    void startCamera(const QString &photoFolder);

    void folderChanged(const FolderItem &item);

    // The camera program may still write the file when it is announced: it is
    // taken once it reads as a picture or the wait is over.
    static bool waitForPicture(const QString &path, int waitMs);

private:
    FolderMonitor &m_monitor;
    CameraApplication &m_camera;
    QHash<QString, PhotoTarget *> m_targets;
    std::function<QString()> m_activeScreen;
};

} // namespace handheld::scanning
