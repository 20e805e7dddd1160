#pragma once

#include "handheld/scanning/FolderItem.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace handheld::scanning {

class FolderMonitorWorker;
struct FolderMonitorLink;

// Watches one folder in a worker thread and reports each change on the
// thread that owns the monitor, the worker waiting until the handler
// returns. A handler may deactivate the monitor: the rest of the batch is
// then not reported, and the worker is woken and ends at once.
class FolderMonitor : public QObject
{
    Q_OBJECT

public:
    explicit FolderMonitor(QObject *parent = nullptr);
    ~FolderMonitor() override;

    const QString &folder() const { return m_folder; }
    // Refused (an error with the message) while active, unless the new path
    // differs only in letter case.
    void setFolder(const QString &folder);
    ChangeTypes monitoredChanges() const { return m_changes; }
    void setMonitoredChanges(ChangeTypes changes);
    bool monitorSubFolders() const { return m_subFolders; }
    void setMonitorSubFolders(bool on);

    // Active until deactivated, also when the worker ended on an error.
    bool isActive() const { return m_link != nullptr; }
    // Throws std::runtime_error without changes to watch or without the folder.
    void activate();
    void deactivate();
    void setActive(bool active) { active ? activate() : deactivate(); }

Q_SIGNALS:
    void folderChanged(const handheld::scanning::FolderItem &item);
    void activated();
    void deactivated();

private:
    QString m_folder;
    ChangeTypes m_changes;
    bool m_subFolders = false;
    std::shared_ptr<FolderMonitorLink> m_link;
    QPointer<FolderMonitorWorker> m_worker;
    QList<QPointer<FolderMonitorWorker>> m_workers; // also the detached ones still ending
};

} // namespace handheld::scanning
