#pragma once

#include "costs/centres/CostCentreRollUps.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QRadioButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace machines {

// "Náklady přepočtené za období" of the cost-centre tree: the period ("vše"
// or "od-do"), "Přepočet + Tisk" with "Sumární náklady", "Sumární časy" and
// the timeliness of preventive maintenance (the rules are CostCentreRollUps',
// the run and print CostCentreSummaryPrint's), and the focused centre's
// rolled-up costs as the last run stored them.
class CostCentreRollUpTab : public QWidget
{
    Q_OBJECT

public:
    CostCentreRollUpTab(core::AppContext &context, core::data::TableDataset &centres,
                        QWidget *parent = nullptr);

    QRadioButton *wholeHistoryChoice() const { return m_whole; }
    QRadioButton *rangeChoice() const { return m_range; }
    QDateEdit *fromEdit() const { return m_from; }
    QDateEdit *toEdit() const { return m_to; }

    // zMenu: the report menu prints without asking.
    void SumNaklady(bool zMenu = false);
    void SumCasy(bool zMenu = false);
    void SumVcasnost(bool zMenu = false);

private:
    void runAndPrint(costs::centres::RollUpRequest::Measure measure, bool zMenu);
    void showCentre();

    core::AppContext &m_context;
    core::data::TableDataset &m_centres;
    QLabel *m_header = nullptr;
    QRadioButton *m_whole = nullptr;
    QRadioButton *m_range = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_amounts[4] = {};
};

} // namespace machines
