#pragma once

#include "statistics/forms/ChartScreen.h"
#include "statistics/planfulfilment/PlanCharts.h"
#include "statistics/planfulfilment/PlanFulfilmentRun.h"

#include <memory>
#include <optional>

class QButtonGroup;
class QTableWidget;

namespace shell {
class Shell;
}

namespace statistics {

// "Grafy plnění plánu": how well the plan was kept over a period, as a pie of
// fulfilled against unfulfilled actions (counts or percentages), a pie of
// the three delay sums and bars of the planned and real durations, with the
// value table of the chart shown. Nothing shows before the first
// "Přepočet"; a stopped or refused one leaves the previous result.
class TfrmGrafyPlneniPlanu : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafyPlneniPlanu(core::AppContext &context, shell::Shell &shell, QWidget *owner);
    ~TfrmGrafyPlneniPlanu() override;

    enum Graf { Actions, Delays, Durations };

    QButtonGroup *rgGraf = nullptr;
    QCheckBox *cbProcenta = nullptr;
    QTableWidget *SMDBGrid1 = nullptr;

    const std::optional<planfulfilment::PlanTotals> &totals() const { return m_totals; }
    // Draws the chosen chart of the last result.
    void rgGrafClick();

protected:
    void storeSettings() override;

private:
    struct TargetMemory
    {
        charts::TargetKind kind = charts::TargetKind::None;
        double value = 0;
    };
    static TargetMemory &targetMemory();
    PieChart pieOf() const;
    // The conditions of this run after the user's answers; none when he
    // stopped it.
    std::optional<planfulfilment::PlanQuery> askQuery();
    bool compute();
    void fillTable(const std::vector<planfulfilment::PlanChartRow> &rows, const QString &title,
                   bool percent);
    QString periodLine() const;

    shell::Shell &m_shell;
    planfulfilment::PlanFulfilmentRun m_run;
    std::optional<planfulfilment::PlanTotals> m_totals;
};

} // namespace statistics
