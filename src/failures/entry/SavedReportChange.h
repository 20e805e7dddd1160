#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace failures::entry {

// The type and the machine of a stored report changed on its "Detail" tab.
// A type change stores the report with its journal block and the machine's
// STOP and warning marks in one transaction, then writes the pager files of
// the old and the new type; a machine change takes the new machine's data
// into the report (left for the tab's save) and into its EWO sheet.
class SavedReportChange
{
    Q_DECLARE_TR_FUNCTIONS(failures::entry::SavedReportChange)

public:
    explicit SavedReportChange(core::AppContext &context);

    // The current report takes the type (a row of TypHlas standing on it).
    // False when the type is the report's own.
    bool changeType(const core::data::Dataset &type);
    // The current report takes the machine the list stands on.
    void changeMachine(const core::data::Dataset &machine, bool withJob);

    // "------------------- <date time>, <login>(<full name>)" + tail, the tail
    // " -------------------" unless given.
    static QString stamp(core::AppContext &context, const QString &tail = {});
    // The same with the full name the caller read already.
    static QString stamp(core::AppContext &context, const QString &tail, const QString &fullName);
    // A date and time as the journal writes them.
    static QString dateTimeText(const QDateTime &moment);
    // The logged user's full name.
    static QString fullName(core::AppContext &context);

private:
    core::data::Dataset &report() const;
    void writePagerFile(bool oldType, const QString &oldCode, const QString &text);

    core::AppContext &m_context;
};

} // namespace failures::entry
