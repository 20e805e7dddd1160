/*
 * Watches a folder, and its subfolders if asked, through Linux inotify and turns the raw events
 * into FolderItems. The constructor places the watches; run() then sleeps in poll() on two
 * descriptors, one for changes and one for wake(). Each read is handled as a batch: events are
 * filtered, renames paired, and the items reported one by one, each report blocking until its
 * handler is done. A null owner in the shared link ends the loop.
 */
#include "handheld/scanning/FolderMonitorWorker.h"

#include "handheld/scanning/FolderMonitor.h"

#include <QCoreApplication>
#include <QDir>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace handheld::scanning {

namespace {

constexpr quint32 nameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr size_t bufferSize = 32768;

// Several kinds share one inotify event, so Size and LastWriteTime can't be told apart afterwards.
// Files and folders share the name events too; run() separates those by IN_ISDIR.
quint32 maskFor(ChangeTypes changes)
{
    quint32 mask = 0;
    if (changes & (ChangeType::FileName | ChangeType::DirName))
        mask |= nameEvents;
    if (changes & (ChangeType::Attr | ChangeType::SecurityAttr | ChangeType::CreationTime))
        mask |= IN_ATTRIB;
    if (changes & (ChangeType::Size | ChangeType::LastWriteTime))
        mask |= IN_MODIFY;
    if (changes & ChangeType::LastAccessTime)
        mask |= IN_ACCESS;
    return mask;
}

} // namespace

FolderMonitorWorker::FolderMonitorWorker(std::shared_ptr<FolderMonitorLink> link,
                                         const QString &folder, ChangeTypes changes,
                                         bool subFolders)
    : m_link(std::move(link))
    , m_folder(folder)
    , m_mask(maskFor(changes))
    , m_subFolders(subFolders)
    , m_withFiles(changes.testFlag(ChangeType::FileName))
    , m_withDirs(changes.testFlag(ChangeType::DirName))
    , m_inotify(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    , m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_inotify < 0 || m_wake < 0)
        throw std::runtime_error("The folder cannot be watched");
    // The watches are placed before the thread starts, so changes made between construction and
    // run() wait in the inotify queue.
    watch(folder, {});
    if (m_watches.isEmpty())
        throw std::runtime_error("Please supply valid/existing folder");
}

FolderMonitorWorker::~FolderMonitorWorker()
{
    if (m_inotify >= 0)
        ::close(m_inotify);
    if (m_wake >= 0)
        ::close(m_wake);
}

// The relative prefix is empty for the root and ends with a slash below it: in the subfolder "in"
// it is "in/", so a file there is reported as "in/a.jpg". A folder that can't be watched is
// skipped with its subfolders; for the root, the constructor notices the empty map.
void FolderMonitorWorker::watch(const QString &path, const QString &relative)
{
    const int wd = inotify_add_watch(m_inotify, QFile::encodeName(path).constData(),
                                     m_mask | IN_ONLYDIR);
    if (wd < 0)
        return;
    m_watches.insert(wd, relative);
    if (!m_subFolders)
        return;
    const auto children = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &child : children)
        watch(QDir(path).filePath(child), relative + child + u'/');
}

// Called from another thread. The counter is never read back, so the descriptor stays readable and
// a wake that comes before poll() isn't lost.
void FolderMonitorWorker::wake()
{
    const quint64 one = 1;
    [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
}

// Must run on the worker's thread: a blocking call queued to the caller's own thread would
// deadlock. The lambda holds its own share of the link, so the link lives until the call is done.
void FolderMonitorWorker::report(const FolderItem &item)
{
    // The handler runs on the monitor's (the user interface's) thread while
    // this thread waits; a monitor that let go in the meantime hears nothing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [link = m_link, item] {
            if (FolderMonitor *owner = link->owner.load())
                Q_EMIT owner->folderChanged(item);
        },
        Qt::BlockingQueuedConnection);
}

void FolderMonitorWorker::run()
{
    // The events are read in place through a cast pointer, so the buffer needs the alignment of
    // inotify_event.
    alignas(inotify_event) std::array<char, bufferSize> buffer{};
    while (!isInterruptionRequested() && m_link->owner.load()) {
        std::array<pollfd, 2> fds{{{m_inotify, POLLIN, 0}, {m_wake, POLLIN, 0}}};
        // There is no timeout, so a quiet folder keeps the thread here until wake() is called.
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Stopping goes before changes: events still queued are then not read.
        if (fds[1].revents != 0 || !m_link->owner.load())
            break;
        const ssize_t length = ::read(m_inotify, buffer.data(), buffer.size());
        if (length < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (length <= 0)
            break;

        // The event pointers lead into the buffer and hold only until the next read, so the whole
        // batch is turned into items before the loop goes round.
        struct Record
        {
            const inotify_event *event;
            QString name;
        };
        QList<Record> records;
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer.data() + at);
            // Records vary in length: len counts the name with its padding zeros, so a 16-byte
            // header with a len of 16 moves on by 32.
            at += ssize_t(sizeof(inotify_event) + event->len);
            // An overflow event belongs to no watch and carries no name, so it yields no item.
            if (event->mask & IN_Q_OVERFLOW || !m_watches.contains(event->wd))
                continue;
            // Without a name the event concerns the watched folder itself, and the item gets just
            // the prefix, empty for the root.
            const QString name =
                m_watches.value(event->wd) + (event->len ? QFile::decodeName(event->name) : QString());
            const bool isDir = event->mask & IN_ISDIR;
            // Comes before the filter below, so new subfolders are followed even when folder names
            // aren't to be reported.
            if (isDir && m_subFolders && event->mask & (IN_CREATE | IN_MOVED_TO))
                watch(QDir(m_folder).filePath(name), name + u'/');
            // Name changes only of the kind asked for: files, folders or both.
            if (event->mask & nameEvents && !(isDir ? m_withDirs : m_withFiles))
                continue;
            records.append({event, name});
        }

        QList<FolderItem> items;
        for (qsizetype i = 0; i < records.size(); ++i) {
            const inotify_event *event = records.at(i).event;
            FolderItem item{records.at(i).name, FolderItem::Action::Modified};
            // Both halves of a rename carry the same cookie. Renaming a to b within the watched
            // tree gives RenamedOld "a" and RenamedNew "b"; if the other half isn't in this batch,
            // as when the file goes to a folder outside, the one left counts as Removed or New.
            // Other events share cookie 0, so the kind is checked too.
            const auto pairedWith = [&](quint32 kind) {
                for (const Record &other : records)
                    if (other.event->cookie == event->cookie && other.event->mask & kind)
                        return true;
                return false;
            };
            if (event->mask & IN_CREATE)
                item.action = FolderItem::Action::New;
            else if (event->mask & IN_DELETE)
                item.action = FolderItem::Action::Removed;
            else if (event->mask & IN_MOVED_FROM)
                item.action = pairedWith(IN_MOVED_TO) ? FolderItem::Action::RenamedOld
                                                      : FolderItem::Action::Removed;
            else if (event->mask & IN_MOVED_TO)
                item.action = pairedWith(IN_MOVED_FROM) ? FolderItem::Action::RenamedNew
                                                        : FolderItem::Action::New;
            items.append(item);
        }
        for (const FolderItem &item : items) {
            // Looked at before each item because the previous handler may have deactivated the
            // monitor.
            if (!m_link->owner.load())
                break;
            report(item);
        }
    }
    ::close(m_inotify);
    ::close(m_wake);
    // Keeps the destructor from closing the numbers again, which the process may have given to
    // other files by then.
    m_inotify = m_wake = -1;
}

} // namespace handheld::scanning
