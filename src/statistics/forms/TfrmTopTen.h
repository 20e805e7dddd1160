#pragma once

#include "statistics/charts/ChartSettings.h"
#include "statistics/charts/TargetLine.h"
#include "statistics/topten/ParetoRepairTypes.h"
#include "statistics/topten/TopTenTally.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
class TableDataset;
} // namespace core::data
namespace shell {
struct Shell;
}
namespace ui::forms {
class FilterButtons;
}
namespace statistics::overview {
class SourceCondition;
}

namespace statistics {

class MtbfChartView;
class TableColumnLayout;

// "TopTen": which machines take the most maintenance. The report view of the
// performed maintenance (a period, the maintenance register's filter, a filter
// of the screen's own) is tallied per machine and ranked by a criterion into
// a grid and a bar or pie chart; the Pareto of repair types of one month; a
// bar opens the register on exactly its records, and closing gives the
// register its filter back.
class TfrmTopTen : public QWidget
{
    Q_OBJECT

public:
    TfrmTopTen(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmTopTen() override;

    // The opening: the question about the register's filter, the period,
    // the tally (Esc closes the screen) and criterion 0.
    void opening();
    // Recomputes the tally over the report view and applies the criterion.
    void PrepocetTopTen();
    void RadioGroup1Click();
    void ParetoTypOprav();
    // A bar of the bar chart: the register on its records.
    void DBChart1ClickSeries(int bar);
    // A double click on the ranked grid: the machine card.
    void DBGrid1DblClick(int row);
    void targetLine(charts::TargetKind kind, bool checked);
    void printList();
    void printChart();
    bool saveChart();
    void exportTable();

    QButtonGroup *RadioGroup1() const { return m_criterion; }
    QButtonGroup *RadioGroup2() const { return m_chartType; }
    QCheckBox *cbSumTyp3() const { return m_perType; }
    QComboBox *cbTypOpravy() const { return m_repairTypeBox; }
    QComboBox *cbRok() const { return m_year; }
    QComboBox *cbMesic() const { return m_month; }
    QPushButton *okButton() const { return m_paretoOk; }
    QTableWidget *DBGrid1() const { return m_grid; }
    QTableWidget *DBGrid2() const { return m_paretoGrid; }
    MtbfChartView *DBChart1() const { return m_bars; }
    MtbfChartView *DBChart2() const { return m_pie; }
    MtbfChartView *DBChart3() const { return m_paretoChart; }
    ui::forms::FilterButtons *btnFiltr() const { return m_filter; }
    QAction *runAtOpening() const { return m_runAtOpening; }
    const std::vector<topten::MachineFigures> &ranked() const { return m_ranked; }
    const std::vector<topten::MachineFigures> &pieRows() const { return m_pieRows; }
    const std::vector<topten::ParetoRow> &pareto() const { return m_pareto; }
    QString barTitle() const;
    bool aborted() const { return m_aborted; }

    std::function<std::optional<QFont>(const QFont &)> chooseFont;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildRight();
    void buildCharts(QWidget *left);
    topten::Ranking ranking() const;
    topten::Criterion criterion() const;
    core::data::TableDataset &view() const;
    core::filter::SqlCondition viewCondition() const;
    bool tally(bool escapeCloses);
    QString periodLine() const;
    void showRanked();
    void showPareto();
    void drawPareto(int row);
    QString criterionTitle(bool pie) const;
    MtbfChartView *outputChart() const;
    bool paretoShown() const;
    bool machineVisible(const QString &key, bool perType) const;
    void applyFonts();
    void fillRows(core::data::MemDataset &rows) const;
    void filterTaken(const QString &description);
    void storeSettings();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    charts::ChartSettings m_settings;
    std::unique_ptr<overview::SourceCondition> m_conditions;
    topten::TopTenTally m_tally;
    std::vector<topten::MachineFigures> m_machines; // the tally, machine order
    std::vector<topten::MachineFigures> m_ranked;
    std::vector<topten::MachineFigures> m_pieRows;
    std::vector<topten::ParetoRow> m_pareto;
    ui::forms::FilterButtons *m_filter = nullptr;
    QButtonGroup *m_criterion = nullptr;
    QButtonGroup *m_chartType = nullptr;
    QCheckBox *m_perType = nullptr;
    QCheckBox *m_durationMinutes = nullptr;
    QCheckBox *m_downtimeMinutes = nullptr;
    QCheckBox *m_plusDowntime = nullptr;
    QComboBox *m_repairTypeBox = nullptr;
    QComboBox *m_year = nullptr;
    QComboBox *m_month = nullptr;
    QPushButton *m_paretoOk = nullptr;
    QAction *m_runAtOpening = nullptr;
    QAction *m_nameLabels = nullptr;
    QAction *m_targetUp = nullptr;
    QAction *m_targetDown = nullptr;
    QStackedWidget *m_grids = nullptr;
    QStackedWidget *m_charts = nullptr;
    QTableWidget *m_grid = nullptr;
    QTableWidget *m_paretoGrid = nullptr;
    std::unique_ptr<TableColumnLayout> m_gridLayout;
    std::unique_ptr<TableColumnLayout> m_paretoLayout;
    MtbfChartView *m_bars = nullptr;
    MtbfChartView *m_pie = nullptr;
    MtbfChartView *m_paretoChart = nullptr;
    QFont m_titleFont;
    QFont m_labelFont;
    charts::TargetLine m_target;
    double m_targetValue = 0;
    QString m_filterDescription;
    std::optional<QString> m_rememberedRegisterFilter;
    bool m_drilledDown = false;
    bool m_aborted = false;
    bool m_restored = false;
};

} // namespace statistics
