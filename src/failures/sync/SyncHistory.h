#pragma once

#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace failures::sync {

// The run history of the synchronisation: the memo of the settings row,
// lines parted by a line feed, and its copy in "Gridy/Synchronizace.log"
// under the base folder, rewritten with every change.
class SyncHistory
{
public:
    // Runs since the window was made after which the history starts again.
    static constexpr int runsKept = 999;

    SyncHistory(core::db::Connection &connection, QString baseFolder);

    QString text() const;
    // Each line on a line of its own at the end.
    void append(const QStringList &lines);
    void clear();
    // Counts a finished run; the history is emptied after runsKept of them.
    void countRun();

    QString logFile() const;

private:
    void store(const QString &text);

    core::db::Connection &m_connection;
    QString m_baseFolder;
    int m_runs = 1;
};

} // namespace failures::sync
