/*
 * Starts and stops the worker threads that watch a folder, and holds the settings they are started
 * with. Each activation makes a new worker and a link shared with it; clearing the link's owner is
 * what cuts the worker off. Settings are passed at activation, so changing one while active
 * throws, while setting the same value again is accepted.
 */
#include "handheld/scanning/FolderMonitor.h"

#include "handheld/scanning/FolderMonitorWorker.h"

#include <QFileInfo>

#include <stdexcept>

namespace handheld::scanning {

FolderMonitor::FolderMonitor(QObject *parent)
    : QObject(parent)
{
}

FolderMonitor::~FolderMonitor()
{
    deactivate();
    // The workers report through this thread's events: serve them while they end.
    for (const QPointer<FolderMonitorWorker> &worker : std::as_const(m_workers)) {
        // A plain wait() could hang for good, as a worker inside a report waits for this thread.
        // Serving events may also delete the worker, hence the check of the pointer each time.
        while (worker && !worker->wait(10))
            QCoreApplication::processEvents();
        delete worker.data();
    }
}

void FolderMonitor::setFolder(const QString &folder)
{
    if (folder.compare(m_folder, Qt::CaseInsensitive) == 0)
        return;
    if (isActive())
        throw std::runtime_error("Currently still actively monitoring a folder. Please deactivate "
                                 "before changing monitored folder.");
    m_folder = folder;
}

void FolderMonitor::setMonitoredChanges(ChangeTypes changes)
{
    if (changes == m_changes)
        return;
    if (isActive())
        throw std::runtime_error("The monitor must be deactivated before changing the monitored event(s)");
    m_changes = changes;
}

void FolderMonitor::setMonitorSubFolders(bool on)
{
    if (on == m_subFolders)
        return;
    if (isActive())
        throw std::runtime_error("Please deactivate the monitor first");
    m_subFolders = on;
}

void FolderMonitor::activate()
{
    if (isActive())
        return;
    if (!m_changes)
        throw std::runtime_error("Please specify event(s) to be monitored");
    if (!QFileInfo(m_folder).isDir())
        throw std::runtime_error("Please supply valid/existing folder");
    // m_link is set after the worker is built, so if its constructor throws, the monitor stays
    // inactive.
    auto link = std::make_shared<FolderMonitorLink>();
    link->owner = this;
    auto *worker = new FolderMonitorWorker(link, m_folder, m_changes, m_subFolders);
    m_link = std::move(link);
    m_worker = worker;
    m_workers.removeAll(nullptr);
    m_workers.append(worker);
    // The worker object belongs to the thread that created it, so that thread's event loop deletes
    // it, and the QPointers turn null.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    Q_EMIT activated();
}

void FolderMonitor::deactivate()
{
    if (!isActive())
        return;
    // The owner is cleared before the wake, so the worker finds it null when it looks. The worker
    // isn't waited for here: it stays in m_workers until it has ended.
    m_link->owner = nullptr;
    if (m_worker)
        m_worker->wake();
    m_worker = nullptr;
    m_link.reset();
    Q_EMIT deactivated();
}

} // namespace handheld::scanning
