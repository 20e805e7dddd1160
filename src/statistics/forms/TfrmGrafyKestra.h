#pragma once

#include "statistics/charts/PeriodComparison.h"
#include "statistics/forms/ChartScreen.h"

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace statistics {

// "Grafy Kestra": the costs, hours and number of maintenance records of
// machines (first tab) or Typ3 codes (second tab) compared over up to twelve
// months or years, a bar series a period. The two tabs share their dates and
// the one read flag; the measure redraws what was read.
class TfrmGrafyKestra : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafyKestra(core::AppContext &context, QWidget *owner);
    ~TfrmGrafyKestra() override;

    // Per tab: the machines tab 0, the Typ3 tab 1.
    struct Side
    {
        QButtonGroup *rgSumObdobi = nullptr; // 0 "Měsíc", 1 "Rok"
        QButtonGroup *rgYvalue = nullptr;    // the measure
        QCheckBox *cbSumGraf = nullptr;
        QLabel *counter = nullptr;
        QTableWidget *gridGraf = nullptr;
        std::vector<charts::ComparisonRow> rows;
        QStringList periods;
        QString selectionLine;
    };
    Side side[2];
    ui::forms::DatasetGrid *gridStrojeAll = nullptr;
    ui::forms::FilterButtons *btnFiltr = nullptr;
    QListWidget *gridTyp3all = nullptr;
    QPushButton *btnOznacitVse = nullptr;

    // How many reads ran: a redraw leaves it.
    int reads() const { return m_reads; }

protected:
    void storeSettings() override;

private:
    void buildTab(int index);
    QWidget *machinePicker(QWidget *page);
    QWidget *typ3Picker(QWidget *page);
    QStringList picked(int index) const;
    QString check(int index);
    bool fill(int index, const downtime::FillProgress &progress);
    charts::ChartPicture draw(int index);
    void fillGrid(int index);
    charts::ComparisonMeasure measure(int index) const;
    bool monthly(int index) const;

    std::unique_ptr<core::data::TableDataset> m_machines;
    int m_reads = 0;
};

} // namespace statistics
