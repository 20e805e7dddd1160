#pragma once

#include "statistics/downtime/DowntimeByRepairType.h"
#include "statistics/downtime/MachineScope.h"
#include "statistics/downtime/TrendTable.h"
#include "statistics/forms/ChartScreen.h"

#include <QHash>

#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace statistics {

// "Grafy prostojů": where a machine's downtime goes by repair type, drilled
// from level 1 to 3 or charted at any level; the downtime trend of up to ten
// repair types; and the downtime trend of machines or of a stop point's
// subtree. Each read is one grouped query; the trends keep their memory, so
// the value kind, sum line, chart kind and legend redraw without a read.
class TfrmGrafyOstel : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafyOstel(core::AppContext &context, QWidget *owner);
    ~TfrmGrafyOstel() override;

    // The first tab.
    QComboBox *cbTypOpr = nullptr;
    ui::forms::DatasetGrid *SMDBGrid2 = nullptr;
    QTableWidget *gridTypOpr = nullptr;
    // The second tab.
    QListWidget *gridTypOpr1all = nullptr;
    ui::forms::DatasetGrid *gridStrojeAll = nullptr;
    ui::forms::FilterButtons *btnFiltr = nullptr;
    QButtonGroup *rgSumObdobi = nullptr;
    QButtonGroup *rgYvalue = nullptr;
    QCheckBox *cbSumGraf = nullptr;
    QTableWidget *gridSumPr = nullptr;
    // The third tab.
    QTabWidget *PageControl2 = nullptr;
    ui::forms::DatasetGrid *gridStrojeAll3 = nullptr;
    ui::forms::FilterButtons *btnFiltr3 = nullptr;
    QTreeWidget *DBTreeView1 = nullptr;
    QButtonGroup *rgSumObdobi3 = nullptr;
    QButtonGroup *TypGrafu3 = nullptr;
    QCheckBox *cbSumGraf3 = nullptr;
    QTableWidget *gridSumPr3 = nullptr;
    QPushButton *btnTabulkaExport = nullptr;
    QPushButton *btnTabulkaTisk = nullptr;

    // The chart of the first tab for the machine now current.
    void fillForCurrentMachine();
    // A double click on a row of the first tab's grid: one level down.
    void drill(int row);
    // How many grouped reads ran: a redraw without a read leaves it.
    int reads() const { return m_reads; }
    // A double click on a total bar of the third tab: the grid's row of it.
    void showPeriodRow(int point);
    // The two "tabulka" of the third tab: the period table exported, or
    // printed under the chart's title.
    void exportPeriodTable();
    void printPeriodTable();

protected:
    void storeSettings() override;

private:
    void buildRepairTypes();
    void buildTypeTrend();
    void buildMachineTrend();
    QWidget *machinePicker(QWidget *page, ui::forms::DatasetGrid *&grid,
                           ui::forms::FilterButtons *&filter, const QString &name);
    // The machines a trend counts: the picked ones or, with none picked, the
    // filter; empty after telling the user why not.
    std::optional<downtime::MachineScope> scopeOf(ui::forms::DatasetGrid &grid, bool lit);
    QStringList pickedMachines(ui::forms::DatasetGrid &grid) const;
    QString filterTitle(ui::forms::DatasetGrid &grid) const;
    void showBars();
    bool fillTypeTrend();
    charts::ChartPicture drawTypeTrend();
    bool fillMachineTrend(const downtime::FillProgress &progress);
    charts::ChartPicture drawMachineTrend();
    void fillStopPoints();
    void showCurrentPoint();
    void trendGrid(QTableWidget &grid, const downtime::TrendTable &table, int slots, bool counts);

    std::unique_ptr<core::data::TableDataset> m_machines1;
    std::unique_ptr<core::data::TableDataset> m_machines2;
    std::unique_ptr<core::data::TableDataset> m_machines3;
    std::unique_ptr<core::data::TableDataset> m_points;
    QHash<qint64, QTreeWidgetItem *> m_pointItems;
    bool m_fillingPoints = false;
    downtime::RepairTypeQuery m_query;
    std::vector<downtime::TypeDowntime> m_bars;
    bool m_barsOpen = false;
    QStringList m_types;
    QList<qint32> m_typeColours;
    std::optional<downtime::TrendTable> m_trend2;
    QString m_trend2Machines;
    QStringList m_slots3;
    std::optional<downtime::TrendTable> m_trend3;
    QString m_trend3Lines;
    bool m_perMachine3 = false;
    int m_reads = 0;
};

} // namespace statistics
