#pragma once

#include <QString>

namespace core {
struct AppContext;
}
namespace core::log {
class TfrmVypis;
}
namespace core::modules {
class TDM;
}

namespace reporting {

class ReportingServices;

// "rHlaseni", the log window's listing as a report: offered when the window
// closes to the logged user whose settings ask for it ("ZobrTiskSest"), and
// printed a line a row under the caption "Hlášení".
class LogListingPrint
{
public:
    LogListingPrint(ReportingServices &prints, core::modules::TDM &dm);

    // Gives the log window this print, with the program's printing as it is
    // when the window closes: none while the data modules are rebuilt.
    static void attach(core::log::TfrmVypis &window, core::AppContext &context);

    // The logged user's setting; off without his settings row.
    bool offered() const;
    void print(const QString &text);

private:
    ReportingServices &m_prints;
    core::modules::TDM &m_dm;
};

} // namespace reporting
