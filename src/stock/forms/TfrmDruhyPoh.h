#pragma once

#include "ui/forms/CodeListDialog.h"
#include "ui/forms/WidgetsFirst.h"

namespace core {
struct AppContext;
}
namespace reporting {
class ReportingServices;
}
namespace ui::forms {
class DatasetGrid;
}

namespace stock {

// "Číselník druhů pohybů": every movement kind (DMsklad.fftDruhyPoh) with its
// description and, below, its accounts (fftDrPohUct); the dimensions pick from
// the dimensions code list, the print lists the kinds.
class TfrmDruhyPoh : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmDruhyPoh(core::AppContext &context, reporting::ReportingServices *prints, bool fromMenu,
                 QWidget *owner = nullptr);
    ~TfrmDruhyPoh() override;

    static const Definition definition;

    ui::forms::DatasetGrid *accountsGrid() const { return m_accounts; }
    void print();

private:
    void chooseDimension(const QString &field);

    core::AppContext &m_context;
    reporting::ReportingServices *m_prints;
    ui::forms::DatasetGrid *m_accounts = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace stock
