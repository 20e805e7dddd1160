#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}
namespace core::modules {
class TDM2;
}
namespace ui::forms {
class FilterButtons;
class TDBFinderEdit;
} // namespace ui::forms

namespace maintenance {

// "Pevný plán odstávek linek": the fixed shutdown periods of production
// lines, with the choice of the shutdown point, filter, find, export and the
// archiving of periods that are over.
class TfrmPlanOdstavLin : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmPlanOdstavLin(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmPlanOdstavLin() override;

    static const Definition definition;

    QPushButton *filterButton() const;
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }

    // The shutdown point of the current row from the points' list.
    void SMDBGrid2EditButtonClick();
    void BitBtn3Click();
    void LMDButton1Click();
    void LMDButton15Click();

private:
    core::AppContext &m_context;
    core::modules::TDM2 &m_dm;
    ui::forms::FilterButtons *m_filters = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
};

} // namespace maintenance
