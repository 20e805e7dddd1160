#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace stock::erp {

// The customer's spare-parts file "NahradniDily.txt" (TAB separated, a
// header line, numbers with a decimal comma and no-break spaces between the
// thousands, dates day.month.year) appended to or updating the catalogue by
// material code, with the categories, kinds and groups it uses added to
// their code lists; every run leaves its counters in "Ravella.log" beside
// it. Records are committed in blocks of 1000; a bad record stops the run
// there, the records before it kept, and the log says how far it came.
class RavellaFileImport
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfmImports)

public:
    static inline const QString fileName = QStringLiteral("NahradniDily.txt");
    static inline const QString logName = QStringLiteral("Ravella.log");
    static constexpr int commitEvery = 1000;

    struct Counters
    {
        int processed = 0;
        int added = 0;
        int changed = 0;
        int deleted = 0;
        int skipped = 0;
        int errors = 0;
    };
    struct Outcome
    {
        Counters counters;
        // Empty after a full run; else why and at which line it stopped.
        QString failure;
    };

    RavellaFileImport(core::db::Connection &connection, const core::Clock &clock);

    // Imports the folder's file and appends the log entry; throws when the
    // file cannot be read or the log cannot be written.
    Outcome run(const QString &folder);

    Outcome importFile(const QString &path);
    void appendLog(const QString &folder, const Outcome &outcome) const;

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace stock::erp
