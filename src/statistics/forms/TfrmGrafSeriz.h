#pragma once

#include "statistics/forms/ChartScreen.h"
#include "statistics/workload/SetterWork.h"

#include <vector>

class QButtonGroup;
class QTableWidget;

namespace statistics {

// "Statistika práce seřizovačů": the performed maintenance the register's
// filter shows, as the setters' actions per week (A), per tool (B) or per
// tool and week (C), with six measures, a bar chart and the grid.
class TfrmGrafSeriz : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafSeriz(core::AppContext &context, QWidget *owner);
    ~TfrmGrafSeriz() override;

    // The question before the screen opens when the register is filtered
    // without a filter of the user's; false: not opened.
    static bool mayOpen(core::AppContext &context);

    const std::vector<workload::SetterRow> &rows() const { return m_rows; }

    QButtonGroup *RadioGroup2 = nullptr; // the calculation
    QButtonGroup *RadioGroup1 = nullptr; // the measure
    QTableWidget *DBGrid1 = nullptr;
    QPushButton *btnAktStroj = nullptr;

private:
    void RadioGroup2Click();
    void RadioGroup1Click();
    void btnAktStrojClick();
    void calculate();
    void fillGrid();
    QString secondTitleLine() const;
    workload::SetterCalculation calculation() const;

    workload::SqlCondition m_records;
    bool m_registerFilter = false;
    std::vector<workload::SetterRow> m_rows;
    std::vector<workload::SetterRow> m_toolRows;
    QString m_tool;
    bool m_toolChart = false;
    QString m_title;
};

} // namespace statistics
