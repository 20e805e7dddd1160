#pragma once

#include "statistics/forms/ChartScreen.h"
#include "statistics/workload/RatioCharts.h"
#include "statistics/workload/RatioPeriod.h"

#include <array>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QTableWidget;

namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FilterButtons;
}

namespace statistics {

// "Graf - poměr oprav a preventivních údržeb (srovnání dvou období)":
// repairs against preventive maintenance per machine (or machine type 3) in
// two periods of one kind, each source with its own filter lamp; five chart
// views and the grid redraw from the computed table without a read.
class TfrmGrafPomerOprav : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafPomerOprav(core::AppContext &context, QWidget *owner);
    ~TfrmGrafPomerOprav() override;

    // "Přepočet": both periods checked first; a wrong one keeps the result.
    void btnPrepocetClick();
    // Draws the chosen view from the table.
    void NastavGraf();
    const workload::RatioResult &result() const { return m_result; }
    // How many times the sources were read.
    int reads() const { return m_reads; }

    QButtonGroup *Obdobi = nullptr; // rbRok … rbOdDo
    std::array<QComboBox *, 2> cbRok{}, cbCtvrtleti{}, cbCtvrtletiRok{}, cbMesic{}, cbMesicRok{},
        cbTyden{}, cbTydenRok{};
    std::array<QDateEdit *, 2> deOD{}, deDO{};
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QPushButton *btnPrepocet = nullptr;
    ui::forms::FilterButtons *btnFiltr1 = nullptr;
    ui::forms::FilterButtons *btnFiltr2 = nullptr;
    QButtonGroup *RadioGroup2 = nullptr; // the view
    QCheckBox *cbSumTyp3 = nullptr;
    QButtonGroup *RadioGroup1 = nullptr; // the measures of views 2 and 3
    QCheckBox *cbSumy = nullptr;
    QLabel *Sum1 = nullptr;
    QLabel *Sum2 = nullptr;
    // Shown while "Přepočet" runs: the pass ("1/8" to "8/8") and its bar.
    QFrame *Panel1 = nullptr;
    QProgressBar *P1 = nullptr;
    QLabel *Label14 = nullptr;
    QTableWidget *SMDBGrid1 = nullptr;

protected:
    void storeSettings() override;

private:
    void buildPeriods(QVBoxLayout *into);
    void buildOptions(QVBoxLayout *into);
    workload::RatioPeriodKind kind() const;
    workload::RatioPeriodEntry entry(int period) const;
    QString periodTitle() const;
    void fillGrid();
    void titleClicked(int column);
    void restoreOwnSettings();

    std::array<std::unique_ptr<core::data::TableDataset>, 2> m_sources;
    workload::RatioResult m_result;
    bool m_computed = false;
    QString m_label1;
    QString m_label2;
    int m_sortColumn = -1;
    bool m_descending = false;
    int m_reads = 0;
};

} // namespace statistics
