#pragma once

#include <QCoreApplication>

namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDM;
}

namespace maintenance::planprints {

// The printed work orders' mark (Plan.UisTiskPP := the user's code) on the
// rows of the plan list, or on its current row only. One transaction: a
// failure leaves every row as it was. A read-only user may write the mark
// only with the right "Změny kalendáře plánu"; without it the list's own
// read-only error stops the marking before anything is written.
class PrintedOrderMarks
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    explicit PrintedOrderMarks(core::modules::TDM &dm);

    // Param.PrintedPP: every work-order print offers the marking.
    bool offered() const;
    static QString allQuestion();     // "Chcete prac.příkazy označit jako vytisknuté?"
    static QString currentQuestion(); // "Chcete prac.příkaz označit jako vytisknutý?"

    // Marks every row the list shows; answers how many.
    int markListed(core::data::TableDataset &plan);
    // Marks the list's current row.
    int markCurrent(core::data::TableDataset &plan);

private:
    void checkMayWrite(core::data::TableDataset &plan) const;

    core::modules::TDM &m_dm;
};

} // namespace maintenance::planprints
