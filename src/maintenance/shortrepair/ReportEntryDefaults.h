#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace maintenance::shortrepair {

// What a failure report puts into a short entry opened from it.
struct ReportEntry
{
    QString machine;
    QString description; // the report's text, shown beside the repair's own
    // The start the installation takes from the report: its first reaction
    // (Param.WendrikZacUdr), else the time it was written (Param.ZkrZapisZacUdr);
    // nothing where neither is asked or the report has no such time.
    std::optional<QDateTime> start;
    // The end the installation takes as the time of the entry (Param.WendrikKonUdr).
    std::optional<QDateTime> end;
};

// Reads a failure report for the short entry opened from it.
class ReportEntryDefaults
{
public:
    // Nothing when there is no such report.
    static std::optional<ReportEntry> of(core::db::Connection &connection, quint32 report,
                                         const QDateTime &now);
};

} // namespace maintenance::shortrepair
