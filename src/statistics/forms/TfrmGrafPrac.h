#pragma once

#include "statistics/forms/ChartScreen.h"
#include "statistics/workload/WorkerHours.h"

#include <vector>

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;

namespace reporting {
class Report;
}
namespace shell {
class Shell;
}

namespace statistics {

// "Statistiky pracovníka údržby ": a maintenance worker's recorded hours
// and actions per day, ISO week or month of a period, as a chart and a
// grid, the time rows behind the chosen row, the jump to the maintenance
// record and the printed list. The period is the user's (UisParam), kept at
// closing for the next opening.
class TfrmGrafPrac : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafPrac(core::AppContext &context, shell::Shell &shell, QWidget *owner);
    ~TfrmGrafPrac() override;

    const std::vector<workload::WorkerHoursRow> &rows() const { return m_rows; }
    // The shown worker's personal number; 0 without one.
    qint64 worker() const;

    QTableWidget *grdUIS = nullptr;
    QLineEdit *DBFinderEdit = nullptr;
    QButtonGroup *RadioGroup1 = nullptr; // "perioda"
    QButtonGroup *RadioGroup2 = nullptr; // the measure
    QCheckBox *cbFiltr = nullptr;
    QComboBox *cbZnamenko = nullptr;
    QDoubleSpinBox *eHodnota = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QTableWidget *grdDen = nullptr;
    QTableWidget *grdTydenMesic = nullptr;
    QPushButton *seznam = nullptr;

    void done(int result) override;

private:
    // The constructor's pieces: the chart's check, fill and drawing; the
    // worker, period, measure and filter inputs; the grids under the chart;
    // the list's print button; the inputs' connections; the user's period,
    // or today when he has none.
    void setUpChart(ChartTab &t);
    void buildInputs(ChartTab &t);
    void buildGrids(ChartTab &t);
    void buildListButton(ChartTab &t);
    void wireInputs();
    void restorePeriod(ChartTab &t);
    void fillWorkers();
    void periodKindChosen();
    void recompute();
    // The shown measure's column yellow, the other one button-faced.
    void highlightMeasure();
    void showDetail();
    void openRecord(const QTableWidget &grid, bool closeFirst);
    void printList();
    // The list's report, registered under its key at first use.
    reporting::Report *listReport() const;
    workload::WorkGrouping grouping() const;
    QString measureTitle() const;

    shell::Shell &m_shell;
    std::vector<workload::WorkerHoursRow> m_rows;
    std::vector<workload::WorkerTimeRow> m_detail;
    workload::WorkGrouping m_computedGrouping = workload::WorkGrouping::Day;
    QDate m_from;
    QDate m_to;
};

} // namespace statistics
