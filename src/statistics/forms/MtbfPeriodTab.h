#pragma once

#include "statistics/mtbf/MtbfByPeriod.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QSpinBox;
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

// The tab "MTBF II" of the screen "MTBF": MTBF and MTTR week by week or month
// by month, with up to ten picked machines, the trend chart with its target
// and line, the export.
class MtbfPeriodTab : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmMTBF)

public:
    // machines is the tab's table.
    MtbfPeriodTab(MtbfTabTools &tools, core::data::TableDataset &machines,
                  QWidget *parent = nullptr);

    void load(const MtbfSettings &settings);
    void store(MtbfSettings &settings) const;

    // "Přepočet", "export", the MTBF or MTTR of the chart.
    void btnPrepocet2Click();
    void export2Click();
    void RadioGroup3Click();
    // The chart's menu: "Volitelná linie v grafu" and the fonts.
    void LinieGrafu2Click();
    void titleFontClick();
    void labelFontClick();

    QDateEdit *PrepOD2 = nullptr;
    QDateEdit *PrepDO2 = nullptr;
    QComboBox *rgObdobi = nullptr;
    QListWidget *gridStrojeAll = nullptr;
    QCheckBox *cbMTBFbezPoruch2 = nullptr;
    QCheckBox *cbPrumMTBF2 = nullptr;
    QTableWidget *gridMTBF = nullptr;
    // "Filtr": the machines of the next recalculation and of the picker.
    ui::forms::FilterButtons *btnFiltr2 = nullptr;
    // The trend chart and its choices.
    MtbfChartView *DBChart3 = nullptr;
    QButtonGroup *RadioGroup3 = nullptr;
    QLineEdit *eYvalueMTBF = nullptr;
    QLineEdit *eYvalueMTTR = nullptr;
    QSpinBox *ePocetHodnot2 = nullptr;
    QAction *LinieGrafu2 = nullptr;

private:
    QStringList pickedMachines() const;
    void pickerChanged();
    void showPeriods();
    // The rows the grid shows, typed, in the grid's column order.
    void fillPeriodRows(core::data::MemDataset &rows) const;

    MtbfTabTools &m_tools;
    core::data::TableDataset &m_machines;
    std::optional<mtbf::PeriodResult> m_periods;
    QStringList m_picked;
    bool m_picking = false;
    double m_lineY2 = 0;
    QString m_lineValue2 = QStringLiteral("0");
};

} // namespace statistics
