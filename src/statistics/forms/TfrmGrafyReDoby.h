#pragma once

#include "statistics/charts/ReactionTime.h"
#include "statistics/forms/ChartScreen.h"

#include <memory>

class QComboBox;
class QTableWidget;

namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FilterButtons;
}

namespace statistics {

// "Grafy reakční doby Ostel": the time from failure reports to the start of
// their repair, split along the shift calendar, and the average reaction time
// per team. Every "Přepočet" reads again.
class TfrmGrafyReDoby : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafyReDoby(core::AppContext &context, QWidget *owner);
    ~TfrmGrafyReDoby() override;

    QComboBox *cbRok = nullptr;
    QComboBox *cbMesic = nullptr;
    ui::forms::FilterButtons *btnFiltr = nullptr;
    core::data::TableDataset &reports() const { return *m_reports; }
    QTableWidget *gridReDobaSmen = nullptr;
    QTableWidget *gridSumReDobaSmen = nullptr;
    const charts::ReactionResult &result() const { return m_result; }

protected:
    void storeSettings() override;

private:
    bool fill();
    charts::ChartPicture draw() const;

    std::unique_ptr<core::data::TableDataset> m_reports;
    charts::ReactionResult m_result;
};

} // namespace statistics
