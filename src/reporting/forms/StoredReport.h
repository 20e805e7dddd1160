#pragma once

#include <QString>

#include <functional>

namespace core::data {
class Dataset;
}

namespace reporting {

class Report;
class ReportingServices;
struct ReportLayout;

// A report under its key in the print services, registered with its built-in
// layout at first use, with the user's own layouts, their designer and the
// way back to the built-in one.
class StoredReport
{
public:
    StoredReport(ReportingServices &services, QString key, std::function<ReportLayout()> builtIn);

    Report &report();
    // The rows printed with the report through the standard print sequence.
    void print(core::data::Dataset &rows);
    // "Editace vlastní šablony".
    void editTemplate();
    // "Nastavit zpět původní šablonu".
    void resetTemplate();

    ReportingServices &services() const { return m_services; }

private:
    ReportingServices &m_services;
    QString m_key;
    std::function<ReportLayout()> m_builtIn;
};

} // namespace reporting
