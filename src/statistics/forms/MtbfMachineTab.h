#pragma once

#include "statistics/mtbf/MtbfByMachine.h"
#include "statistics/mtbf/MtbfCharts.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTableWidget;

namespace core::data {
class MemDataset;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class FilterButtons;
}

namespace statistics {

class MtbfChartView;
class MtbfSettings;
class MtbfTabTools;

// The tab "MTBF" of the screen "MTBF": the machines or lines ranked by the
// chosen figure over a date range, the bar or pie chart with its lines, the
// list print and the export. A double click on a machine opens its card on
// the "MTBF" tab.
class MtbfMachineTab : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmMTBF)

public:
    // machines is the tab's table; cardShown runs once a machine's card shows.
    MtbfMachineTab(MtbfTabTools &tools, core::data::TableDataset &machines,
                   std::function<void()> cardShown, QWidget *parent = nullptr);

    void load(const MtbfSettings &settings);
    void store(MtbfSettings &settings) const;

    // "Přepočet", the figure choice and the jump to the card.
    void btnPrepocetClick();
    void RadioGroup1Click();
    void DBGrid1DblClick(int row);
    // "seznam": "Seznam", "Editace vlastní šablony", "Nastavit zpět původní šablonu".
    void Seznam1Click();
    void Editacevlastnablony1Click();
    void Nastavitzptpvodnablonu1Click();
    // "export": the export wizard over the grid's rows.
    void exportClick();
    // The chart type.
    void RadioGroup2Click();
    // The charts' menu: "Volitelná linie v grafu", the target lines, the fonts.
    void LinieGrafuClick();
    void UpOK1Click();
    void DownOK1Click();
    void titleFontClick();
    void labelFontClick();
    // "graf" and "uložit": the visible chart printed or saved.
    MtbfChartView *visibleChart() const;

    // The key of the list's layouts in Template.
    static inline const QString listKey = QStringLiteral("MTBF");

    QDateEdit *PrepOD = nullptr;
    QDateEdit *PrepDO = nullptr;
    QCheckBox *cbSumMTBF = nullptr;
    QComboBox *cxComboBox1 = nullptr;
    QButtonGroup *RadioGroup1 = nullptr;
    QCheckBox *cbPrumMTBF = nullptr;
    QCheckBox *cbMTBFmin = nullptr;
    QCheckBox *cbMTBFbezPoruch = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QLabel *summary = nullptr;
    // "Filtr": the machines of the next recalculation.
    ui::forms::FilterButtons *btnFiltr1 = nullptr;
    // The bar chart, the pie chart and their choices.
    MtbfChartView *DBChart1 = nullptr;
    MtbfChartView *DBChart2 = nullptr;
    QButtonGroup *RadioGroup2 = nullptr;
    QWidget *chartKind = nullptr;
    QAction *NazevMistoEvidC = nullptr;
    QAction *Sumrnlinevgrafu = nullptr;
    QAction *LinieGrafu = nullptr;
    QAction *UpOK1 = nullptr;
    QAction *DownOK1 = nullptr;

private:
    void buildBarMenu(MtbfChartView &chart);
    // The bar and pie charts of the chosen figure, with the lines ticked.
    void showCharts();
    // The rows the grid shows, typed, in the grid's column order.
    void fillChartRows(core::data::MemDataset &rows) const;

    MtbfTabTools &m_tools;
    core::data::TableDataset &m_machines;
    std::function<void()> m_cardShown;
    bool m_costCentreLabels = false; // the caption "NS místo Evid.č."
    std::vector<mtbf::MtbfRow> m_rows;
    mtbf::Pooled m_pooled;
    bool m_lines = false;
    mtbf::Chart m_chart;
    bool m_following = false;
    mtbf::TargetLine m_target;
    QString m_targetValue = QStringLiteral("0"); // "eYvalue"
    double m_lineY = 0;
    QString m_lineValue = QStringLiteral("0");
};

} // namespace statistics
