#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace core {
struct AppContext;
}
namespace shell {
struct ShellState;
}
namespace ui::forms {
class DatasetGrid;
}
namespace purchasing::orders {
class OrderContext;
class OrderSeriesChoice;
} // namespace purchasing::orders

namespace purchasing {

// "Výběr řady objednávek": the order series the logged user may work in; OK
// takes the chosen one for the order form, "Všechny řady pro prohlížení"
// every series of his for browsing. The caller shows the order form.
class TfrmVyberRadyObj : public QDialog
{
    Q_OBJECT

public:
    TfrmVyberRadyObj(core::AppContext &context, orders::OrderContext &orders,
                     const shell::ShellState &state, QWidget *owner = nullptr);
    ~TfrmVyberRadyObj() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *allButton() const { return m_all; }
    orders::OrderSeriesChoice &choice() const { return *m_choice; }

    // btnOKClick, btnVseClick.
    void takeChosen();
    void takeAll();

private:
    core::AppContext &m_context;
    std::unique_ptr<orders::OrderSeriesChoice> m_choice;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_all = nullptr;
    // Last: the grid leaves the list before the choice goes.
    ui::forms::WidgetsFirst m_widgets{*this};
};

} // namespace purchasing
