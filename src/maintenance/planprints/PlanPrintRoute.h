#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::modules {
class TDM;
}
namespace reporting {
class Report;
struct PrintJob;
} // namespace reporting

namespace maintenance::planprints {

// How the plan view puts its list (TDM.fftPlan) on paper. Without a filter
// of the view's own (FiltrPlanPopis empty) a print goes through the print
// dialog's period on the plan; with one, the list prints as it is filtered,
// without a period: the work orders with "(filter) AND JeVynech = false AND
// JeDoSouhrnPP = false", the summaries with "(filter) AND (JeDoSouhrnPP =
// true)", each on its own order. Work-order prints then offer to mark the
// printed rows. Whatever a print changed of the list (filter, order, row,
// the professions' order and filter) is as before afterwards, also when the
// print fails.
class PlanPrintRoute
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    enum class Print {
        OneLine,      // "Jednořádkový"
        OwnOneLine,   // "Jednořádkový - vlastní" (the view's layout "Plan1r")
        Brief,        // "Stručný"
        Detailed,     // "Podrobný"
        CurrentOrder, // "Prac.příkaz - aktuální "
        Orders,       // "Prac.příkazy"
        SummaryByPerson,
        SummaryByMachine,
        SummaryByShutdown,
        SummaryByCostCentre,
    };

    struct Services
    {
        // Runs one print through the standard print sequence; false when
        // the dialog was closed.
        std::function<bool(const reporting::PrintJob &)> print;
        // The plan's record filter: the caller's text, the user's rights
        // joined to it by the filter compiler.
        std::function<void(const QString &)> recordFilter;
        // The report of a print, with its built-in layout.
        std::function<reporting::Report &(Print)> report;
    };

    PlanPrintRoute(core::modules::TDM &dm, core::Prompt &prompt, Services services);

    // filterDescription is the view's FiltrPlanPopis.
    void print(Print print, const QString &filterDescription);

    // The key of the layouts users store for the print; empty: built-in only.
    static QString templateKey(Print print);
    // The list's order while the print runs.
    static QString listIndex(Print print);
    // The print dialog's button for the route without a filter of the view.
    static QString periodAction(Print print);
    // The list's filter with a condition joined to all of it.
    static QString bracketed(const QString &filter, const QString &condition);
    static bool isSummary(Print print);

    // "Nastavit zpět původní šablonu plánu": the question and what follows.
    static QString resetQuestion(); // "Chcete opravdu nastavit zpět původní šablonu"

private:
    void printFiltered(Print print);
    void printWithPeriod(Print print);
    // Prints the report of the print over the list: through the print
    // dialog's period, or as the list stands without one.
    void run(Print print, bool withPeriod);
    void markBriefProfessions();
    void offerMarking(Print print);

    core::modules::TDM &m_dm;
    core::Prompt &m_prompt;
    Services m_services;
};

} // namespace maintenance::planprints
