#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace purchasing {

// "Zastupování objednávek": the users the logged one may stand in for, by
// full name; "Převzít zastoupení" takes over for the selected one,
// "Odebrat zastoupení" hands back what was taken over for the logged user.
class TfrmZastupObj : public QDialog
{
    Q_OBJECT

public:
    TfrmZastupObj(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmZastupObj() override;

    core::data::TableDataset &users() const { return *m_users; }
    QPushButton *takeOverButton() const { return m_takeOver; }

    void btnPrevzitClick();
    void btnOdebratClick();

private:
    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_users;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_takeOver = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace purchasing
