#pragma once

#include "reporting/reports/ReportOutput.h"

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
// way back to the built-in one. A report the print catalogue lists under a
// name of its own (only its frame there) is registered under that name, so
// the catalogue prints the same layout.
class StoredReport
{
public:
    StoredReport(ReportingServices &services, QString key, std::function<ReportLayout()> builtIn,
                 QString catalogueName = {});

    Report &report();
    // The rows printed with the report through the standard print sequence.
    void print(core::data::Dataset &rows);
    // "Editace vlastní šablony".
    void editTemplate(DesignerStart start = DesignerStart::ChosenTemplate);
    // "Nastavit zpět původní šablonu".
    void resetTemplate();

    ReportingServices &services() const { return m_services; }

private:
    ReportingServices &m_services;
    QString m_key;
    QString m_catalogueName;
    std::function<ReportLayout()> m_builtIn;
};

} // namespace reporting
