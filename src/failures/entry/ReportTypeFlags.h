#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace failures::entry {

// What a report type (a row of TypHlas) sets off, read from the code list
// itself rather than the report's look-ups, which follow a row only once read.
struct ReportTypeFlags
{
    bool exists = false;
    QString name;
    bool sms = false;
    bool pager = false;
    bool mail = false;
    bool stop = false;
    bool warning = false;
    bool ewo = false;
    bool needsAnalysis2 = false; // RozbTyp2

    static ReportTypeFlags read(const core::db::Connection &connection, const QString &type);
};

} // namespace failures::entry
