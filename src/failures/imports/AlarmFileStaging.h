#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace failures::imports {

// The alarm system's file "QvxHlas.dbf" in a user's folder, staged into that
// user's lines of HlasImpRuc and deleted; each staged line then becomes a
// failure report when the user asks. An alarm staged or reported before is
// never staged or reported again.
class AlarmFileStaging
{
public:
    struct Outcome
    {
        bool missing = false;
        int staged = 0;
        int skipped = 0;
        QStringList problems; // records left out, one log line each
        bool deleteFailed = false;
    };

    static inline const QString fileName = QStringLiteral("QvxHlas.dbf");

    explicit AlarmFileStaging(core::db::Connection &connection);

    // Throws std::runtime_error when the file is not a readable alarm file;
    // nothing is staged then and the file stays.
    Outcome stage(const QString &folder, int kodUis);
    // Told the share of the file's records staged, 0-100, before each one.
    std::function<void(int percent)> progress;

    // The staged line as a new report; answers its PorHlas. Throws
    // core::data::DatasetError with "Stroj neexistuje!" when the line's
    // machine is unknown, and when the alarm has a report already; nothing
    // is written then. The report and the line's removal are one transaction.
    qint64 importLine(int kodUis, quint32 alarm, const QDateTime &now);

private:
    core::db::Connection &m_connection;
};

} // namespace failures::imports
