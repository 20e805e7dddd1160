/*
 * Keeps the history as one text in LUDROWparam: each change builds the whole memo and passes it to
 * store, which writes the database first and then the file.
 */
#include "failures/sync/SyncHistory.h"

#include "core/db/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace failures::sync {

SyncHistory::SyncHistory(core::db::Connection &connection, QString baseFolder)
    : m_connection(connection)
    , m_baseFolder(std::move(baseFolder))
{
}

QString SyncHistory::text() const
{
    return m_connection.scalar(u"SELECT Memo FROM LUDROWparam"_s).toString();
}

void SyncHistory::append(const QStringList &lines)
{
    // With nothing to add, neither the row nor the file is rewritten.
    if (lines.isEmpty())
        return;
    QString memo = text();
    for (const QString &line : lines)
        memo += u'\n' + line;
    store(memo);
}

void SyncHistory::clear()
{
    store({});
}

void SyncHistory::countRun()
{
    // The counter starts at 1 and is raised before the test, so the 999th call reaches 1000,
    // empties the history and starts again at 1.
    if (++m_runs > runsKept) {
        clear();
        m_runs = 1;
    }
}

QString SyncHistory::logFile() const
{
    return QDir(m_baseFolder).filePath(u"Gridy/Synchronizace.log"_s);
}

void SyncHistory::store(const QString &memo)
{
    m_connection.exec(u"UPDATE LUDROWparam SET Memo = ?"_s, {memo});
    // The copy on disk is a convenience: a folder that cannot be written
    // leaves the history in the database as it is.
    QDir().mkpath(QFileInfo(logFile()).absolutePath());
    // QSaveFile replaces the old log only on commit, so a failed write leaves the previous copy
    // whole.
    QSaveFile file(logFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write((memo + u'\n').toUtf8());
        file.commit();
    }
}

} // namespace failures::sync
