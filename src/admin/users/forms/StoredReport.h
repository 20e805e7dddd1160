#pragma once

#include <QString>

#include <functional>

namespace reporting {
class Report;
class ReportingServices;
struct ReportLayout;
} // namespace reporting

namespace admin::users {

// A report under its key in the print services, registered with its built-in
// layout at first use, with the user's own layouts, their designer and the
// way back to the built-in one.
class StoredReport
{
public:
    StoredReport(reporting::ReportingServices &services, QString key,
                 std::function<reporting::ReportLayout()> builtIn);

    reporting::Report &report();
    // "Editace vlastní šablony".
    void editTemplate();
    // "Nastavit zpět původní šablonu".
    void resetTemplate();

    reporting::ReportingServices &services() const { return m_services; }

private:
    reporting::ReportingServices &m_services;
    QString m_key;
    std::function<reporting::ReportLayout()> m_builtIn;
};

} // namespace admin::users
