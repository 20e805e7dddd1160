#pragma once

#include "statistics/mtbf/MtbfByMachine.h"
#include "statistics/mtbf/MtbfByPeriod.h"
#include "statistics/mtbf/MtbfCharts.h"

#include <QDialog>
#include <QFont>
#include <QSet>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
class MemDataset;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class FilterButtons;
}
namespace shell {
class Shell;
}

namespace statistics {

class MtbfChartView;

// The screen "MTBF": tab "MTBF" ranks machines or lines by the chosen figure
// over a date range, tab "MTBF II" follows MTBF and MTTR week by week or
// month by month, with up to ten picked machines; both over the machines the
// machine register's filter shows when it has one. A double click on a
// machine opens its card on the "MTBF" tab.
class TfrmMTBF : public QDialog
{
    Q_OBJECT

public:
    TfrmMTBF(core::AppContext &context, shell::Shell &shell, QWidget *owner);
    ~TfrmMTBF() override;

    // Stores the settings for the next opening.
    void done(int result) override;

    // "Přepočet" of each tab, the figure choice and the jump to the card.
    void btnPrepocetClick();
    void btnPrepocet2Click();
    void RadioGroup1Click();
    void DBGrid1DblClick(int row);
    // "seznam": "Seznam", "Editace vlastní šablony", "Nastavit zpět původní šablonu".
    void Seznam1Click();
    void Editacevlastnablony1Click();
    void Nastavitzptpvodnablonu1Click();
    // "export" of each tab: the export wizard over the grid's rows.
    void exportClick();
    void export2Click();
    // The chart type, the MTBF or MTTR of the trend chart.
    void RadioGroup2Click();
    void RadioGroup3Click();
    // The charts' menus: "Volitelná linie v grafu" of each tab, the target
    // lines of the bar chart and the fonts of each tab's charts.
    void LinieGrafuClick();
    void LinieGrafu2Click();
    void UpOK1Click();
    void DownOK1Click();
    void titleFontClick(bool trend);
    void labelFontClick(bool trend);
    // "graf" and "uložit": the visible chart of each tab printed or saved.
    MtbfChartView *visibleChart() const;

    // The font dialog; replaced where no one can answer it.
    std::function<std::optional<QFont>(const QFont &)> chooseFont;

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

    QDateEdit *PrepOD2 = nullptr;
    QDateEdit *PrepDO2 = nullptr;
    QComboBox *rgObdobi = nullptr;
    QListWidget *gridStrojeAll = nullptr;
    QCheckBox *cbMTBFbezPoruch2 = nullptr;
    QCheckBox *cbPrumMTBF2 = nullptr;
    QTableWidget *gridMTBF = nullptr;
    // "Filtr" of each tab: the machines of its next recalculation.
    ui::forms::FilterButtons *btnFiltr1 = nullptr;
    ui::forms::FilterButtons *btnFiltr2 = nullptr;

    // Tab "MTBF": the bar chart, the pie chart and their choices.
    MtbfChartView *DBChart1 = nullptr;
    MtbfChartView *DBChart2 = nullptr;
    QButtonGroup *RadioGroup2 = nullptr;
    QWidget *chartKind = nullptr;
    QAction *NazevMistoEvidC = nullptr;
    QAction *Sumrnlinevgrafu = nullptr;
    QAction *LinieGrafu = nullptr;
    QAction *UpOK1 = nullptr;
    QAction *DownOK1 = nullptr;
    // Tab "MTBF II": the trend chart and its choices.
    MtbfChartView *DBChart3 = nullptr;
    QButtonGroup *RadioGroup3 = nullptr;
    QLineEdit *eYvalueMTBF = nullptr;
    QLineEdit *eYvalueMTTR = nullptr;
    QSpinBox *ePocetHodnot2 = nullptr;
    QAction *LinieGrafu2 = nullptr;

private:
    QWidget *buildMachineTab();
    QWidget *buildPeriodTab();
    bool confirmPeriod(QDate from, QDate to);
    QWidget *buildChartButtons(QWidget *page, bool trend);
    void buildBarMenu(MtbfChartView &chart);
    // The bar and pie charts of the chosen figure, with the lines ticked.
    void showCharts();
    QString filterLines(core::data::Dataset &list, bool cut) const;
    // A value typed into an input box; cancelled: the pre-filled one.
    QString askValue(const QString &label, const QString &initial);
    void loadSettings();
    void storeSettings() const;
    QStringList pickedMachines() const;
    // The machine tables of both tabs; the machine register's filter, when it
    // has one, is taken over by both.
    void openMachineTables();
    // The machines a tab's table shows.
    std::vector<mtbf::MachineRef> machines(core::data::Dataset &list) const;
    static std::optional<QSet<QString>> numbersOf(core::data::Dataset &list);
    void pickerChanged();
    void showPeriods();
    // The rows the grid of each tab shows, typed, in the grid's column order.
    void fillChartRows(core::data::MemDataset &rows) const;
    void fillPeriodRows(core::data::MemDataset &rows) const;
    void exportRows(core::data::MemDataset &rows, const QTableWidget &grid);

    core::AppContext &m_context;
    bool m_costCentreLabels = false; // the caption "NS místo Evid.č."
    shell::Shell &m_shell;
    std::vector<mtbf::MtbfRow> m_rows;
    mtbf::Pooled m_pooled;
    bool m_lines = false;
    mtbf::Chart m_chart;
    std::optional<mtbf::PeriodResult> m_periods;
    QStringList m_picked;
    bool m_picking = false;
    bool m_following = false;
    mtbf::TargetLine m_target;
    QString m_targetValue = QStringLiteral("0"); // "eYvalue"
    double m_lineY = 0;
    QString m_lineValue = QStringLiteral("0");
    double m_lineY2 = 0;
    QString m_lineValue2 = QStringLiteral("0");
    std::unique_ptr<core::data::TableDataset> m_machines1;
    std::unique_ptr<core::data::TableDataset> m_machines2;
};

} // namespace statistics
