#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry::followups {

// A failure report the entry writes itself, on the table without the
// failure-report module's defaults, checks or notifications: the machine's
// data, the text with its first 30 characters as the short text, the new
// report's defaults of the entry (NewReportDefaults), when, unresolved and
// not postponed, then the caller's own values.
class PlainReport
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    PlainReport(core::data::DataModules &modules, core::Prompt &prompt);

    // The new report's number, or 0 when the machine is missing or the row
    // could not be written (each told).
    int create(const QString &machine, const QString &text, const QVariantMap &values);

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry::followups
