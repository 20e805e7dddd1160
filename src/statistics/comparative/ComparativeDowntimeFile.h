#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace statistics::comparative {

// One month of a cost centre (or any code) as the file gives it; a value the
// line leaves empty is 0.
struct ComparativeDowntimeRow
{
    QString code;
    int year = 0;
    int month = 0;
    qint64 downtimeMinutes = 0;
    qint64 productionMinutes = 0;
    double downtimeHours = 0;
    double productionHours = 0;

    bool operator==(const ComparativeDowntimeRow &) const = default;
};

// A line of the file that cannot be read; what() names the line.
class ComparativeDowntimeFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The file of comparative downtime ("SrovProstoj.csv"): a header line, then
// "code;YYYYMM;downtime min;production min;downtime h;production h", the
// last field the rest of the line, hours with the decimal comma, code page
// 1250. The whole file is read before anything is written, so one bad line
// refuses the whole import.
class ComparativeDowntimeFile
{
    Q_DECLARE_TR_FUNCTIONS(statistics::comparative::ComparativeDowntimeFile)

public:
    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;
    static constexpr int maxLineLength = 4096;

    // Throws ComparativeDowntimeFileError when the file cannot be opened, is
    // too large or holds a line that cannot be read.
    static std::vector<ComparativeDowntimeRow> read(const QString &path);
    static std::vector<ComparativeDowntimeRow> parse(const QByteArray &bytes);
    // One data line (numbered from 1 with the header); nothing for a line
    // without a code or a period, which the import leaves out.
    static std::optional<ComparativeDowntimeRow> parseLine(const QString &line, int number);
};

} // namespace statistics::comparative
