#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace failures {

// The prints of the analysis register: the sheet form ("EWO", or the phase
// installation's "EWOSolvane") of the current sheet or of every listed one,
// and "EWO seznam", the list with an optional period, each with the user's
// own layout and its reset. The period of a list print holds for that print
// only: the list keeps its own filter.
class EwoPrints
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmEvidUdrEWO)

public:
    enum class Print { Sheet, SolvaneSheet, List };

    // The sketches: the documents of the sheet's report that are its sketch,
    // following the sheets; the customer sheet prints the current one.
    EwoPrints(core::AppContext &context, reporting::ReportingServices &prints,
              core::data::TableDataset &sheets, core::data::TableDataset *sketches = nullptr);

    static QString key(Print print);

    // "aktuální" (all false) and "vše".
    void printSheets(Print print, bool all);
    // "EWO seznam".
    void printList();
    void editTemplate(Print print);
    void resetTemplate(Print print);

private:
    reporting::Report &report(Print print);

    core::AppContext &m_context;
    reporting::ReportingServices &m_prints;
    core::data::TableDataset &m_sheets;
    core::data::TableDataset *m_sketches;
};

} // namespace failures
