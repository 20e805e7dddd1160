#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class QSqlRecord;

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace failures::ewo {

// The register's three repairs of all analysis sheets: the module and cost
// centre from the maintenance records ("kontrola vyplnění modulu"), the phase
// times from the downtime ("kontrola vyplnění datumů") and the phase minutes
// from the phase times ("kontrola vyplnění minut"). Each run is one
// transaction; a run the user stops keeps the rows done so far.
class EwoDataChecks
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmEvidUdrEWO)

public:
    // Called before each row with its share done (0-100); false stops the run.
    using Progress = std::function<bool(int percent)>;

    EwoDataChecks(core::db::Connection &db, core::Prompt &prompt, Progress progress = {});

    // The number of corrected sheets, or -1 when the run was declined or
    // stopped (no summary then). Lines of module changes go to log.
    int modules(core::log::VypisLog &log);
    int dates();
    int minutes();

    // The summary box's text.
    static QString summary(int corrected);

    // Minutes from a to b, to the nearest whole minute.
    static qint64 minutesBetween(const QDateTime &a, const QDateTime &b);
    // The time without its seconds.
    static QDateTime toMinute(const QDateTime &value);

private:
    // Runs fix on every row (true: corrected), the progress asked before
    // each; -1 when the user stopped the run.
    int walk(const QList<QSqlRecord> &rows, const std::function<bool(const QSqlRecord &)> &fix);
    bool fillTimes(const QSqlRecord &sheet);
    bool fillMinutes(const QSqlRecord &sheet);
    // Asks "Chcete opravdu spustit?".
    bool confirmed();
    // The sheets without a machine: removed after a question naming their
    // count.
    void removeWithoutMachine();

    core::db::Connection &m_db;
    core::Prompt &m_prompt;
    Progress m_progress;
};

} // namespace failures::ewo
