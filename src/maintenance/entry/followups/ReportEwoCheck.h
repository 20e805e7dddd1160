#pragma once

#include <QCoreApplication>
#include <QDateTime>

#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry::followups {

// The save's check of a record that answers a failure report whose type asks
// for a breakdown analysis (Param.EWO, the kind's JeEWO): an analysis kept on
// another record of the report is offered for deletion; otherwise the
// record's analysis is prefilled from the report's EWO part and the record,
// the camera's sketch attached, and the save refused until the user has
// filled it. Where the extended panels show, a filled analysis has its times.
class ReportEwoCheck
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    ReportEwoCheck(core::data::DataModules &modules, core::Prompt &prompt);

    // True when the save may go on. A refusal after the prefill asks for
    // the tab "EWO" (showEwoPage()).
    bool run();
    bool showEwoPage() const { return m_showPage; }

    // TBF: whole minutes from the module's previous call; none without one.
    static std::optional<int> minutesBetweenCalls(const QDateTime &previous, const QDateTime &call);
    // The camera's file of the report: the first whose name up to its first
    // dot is the report's number.
    static QString cameraFileOf(const QString &folder, int report);

private:
    // Step 2: the report's analysis on another record; true when it stays.
    bool keptElsewhere(int report);
    void prefill(int report);
    void attachCameraSketch(int report);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    bool m_showPage = false;
};

} // namespace maintenance::entry::followups
