#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace admin::service {

// Replaces a part of the stored document paths (FilePath, letter case of the
// found part aside) in every document table, keeping FileName the path's
// last part; each changed path is a log line. Runs in the caller's
// transaction.
class DocumentPathReplace
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    DocumentPathReplace(core::db::Connection &connection, core::log::VypisLog &log);

    // Answers the number of documents changed; nothing for an empty find text.
    int replace(const QString &find, const QString &with);

    // The file-name part of a path: after its last "/", "\" or ":".
    static QString fileNamePart(const QString &path);

private:
    core::db::Connection &m_connection;
    core::log::VypisLog &m_log;
};

} // namespace admin::service
