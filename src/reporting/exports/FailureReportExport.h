#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
class MemDataset;
} // namespace core::data

namespace reporting {

// The failure reports not yet taken over, for readers outside the program:
// "ExportHlas.xlsx" (titles are the field names) and "ExportHlas.xml" (a title,
// then one element per report). Blank values are written too, dates as
// day.month.year. Each file is written under a temporary name and renamed
// when complete, so a reader never meets half a file. One customer's
// installation gets its own columns under the same names.
class FailureReportExport
{
    Q_DECLARE_TR_FUNCTIONS(reporting::FailureReportExport)

public:
    static inline const QString xlsxName = QStringLiteral("ExportHlas.xlsx");
    static inline const QString xmlName = QStringLiteral("ExportHlas.xml");

    enum class Variant { Standard, Customer };

    explicit FailureReportExport(const core::db::Connection &connection,
                                 Variant variant = Variant::Standard);

    // The columns of the variant's files with their display labels.
    static void declare(core::data::MemDataset &rows, Variant variant = Variant::Standard);
    // Empties rows and fills them with the reports not taken over, the
    // unsettled first and the earliest deadline first; `now` gives the time
    // left to each deadline.
    void fill(core::data::MemDataset &rows, const QDateTime &now) const;
    // Writes both files into the folder; throws std::runtime_error naming a
    // file that cannot be written. Returns the files written.
    QStringList write(const QString &folder, const QDateTime &now) const;

    // Every field of the rows, in their order, one element per row.
    static void writeXml(const QString &path, core::data::Dataset &rows, const QString &title);

private:
    const core::db::Connection &m_connection;
    Variant m_variant;
};

} // namespace reporting
