#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace machines {

// The plan tab's prints: the machine's plan on one line per item, brief or
// detailed, through the print dialog's "btnPlan1stroj" (closing the dialog
// prints nothing), and the work order of the current plan row ("PracPrikaz",
// users' stored layouts), which may be marked as printed (Param.PrintedPP).
// The layouts are the plan's own (maintenance::planprints).
class PlanPrints
{
    Q_DECLARE_TR_FUNCTIONS(machines::PlanPrints)

public:
    enum class Plan { OneLine, Brief, Detailed };

    PlanPrints(core::AppContext &context, shell::Shell &shell);

    void Jednodkov1Click() { printPlan(Plan::OneLine); }
    void Strun1Click() { printPlan(Plan::Brief); }
    void Podrobn1Click() { printPlan(Plan::Detailed); }
    void Pracpkaz1Click();

    static QString reportKey(Plan plan);
    static const QString workOrderKey; // "PracPrikaz"

    // The plan's reports with their built-in layouts, shared with the plan view.
    static reporting::Report &planReport(reporting::ReportingServices &services, Plan plan);
    static reporting::Report &workOrderReport(reporting::ReportingServices &services);
    // The print dialog's plan lists and the plan's record filter.
    void connectDialog(reporting::ReportingServices &services);

private:
    void printPlan(Plan plan);
    reporting::ReportingServices *services() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
};

} // namespace machines
