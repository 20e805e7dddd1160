#pragma once

#include "handheld/scanning/FolderItem.h"

#include <QHash>
#include <QThread>

#include <atomic>
#include <memory>

namespace handheld::scanning {

class FolderMonitor;

// What a worker and its monitor share: the monitor while it holds the worker
// (Owner), cleared on the monitor's thread when it lets go.
struct FolderMonitorLink
{
    std::atomic<FolderMonitor *> owner{nullptr};
};

// The monitor's thread: waits on inotify (and on its wake-up descriptor),
// turns the records of one read into changes and reports them one by one.
class FolderMonitorWorker final : public QThread
{
    Q_OBJECT

public:
    // Opens the folder's watch at once; throws std::runtime_error when it cannot.
    FolderMonitorWorker(std::shared_ptr<FolderMonitorLink> link, const QString &folder,
                        ChangeTypes changes, bool subFolders);
    ~FolderMonitorWorker() override;

    // Ends the wait at once (called on the monitor's thread).
    void wake();

protected:
    void run() override;

private:
    void watch(const QString &path, const QString &relative);
    void report(const FolderItem &item);

    std::shared_ptr<FolderMonitorLink> m_link;
    QString m_folder;
    quint32 m_mask = 0;
    bool m_subFolders;
    bool m_withFiles;
    bool m_withDirs;
    int m_inotify = -1;
    int m_wake = -1;
    QHash<int, QString> m_watches; // watch descriptor -> path relative to the folder
};

} // namespace handheld::scanning
