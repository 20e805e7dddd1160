#pragma once

#include "ui/forms/RegisterWindow.h"

#include <QString>

#include <memory>

namespace core {
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace stock {

// "Evidence uzávěrkových souborů": every table of the stock closing on its
// own tab, the FIFO or the average-price grids by `Param.JeFIFO`. Opened with
// a document number it shows that document's split rows.
class ClosingRegisterTools;

class TfrmUzaverka : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmUzaverka(core::AppContext &context, core::ScreenRegistry &screens,
                 QWidget *owner = nullptr);

    // The "SklDokRPP" tab with the split rows of one document.
    void showDocument(qint64 number);

    ui::forms::DatasetGrid *grid(const QString &name) const;
    ClosingRegisterTools &tools() const { return *m_tools; }

private:
    TfrmUzaverka(core::AppContext &context, core::ScreenRegistry &screens, QWidget *owner,
                 std::unique_ptr<core::data::TableDataset> states);
    // "Číselník mat." below a list whose rows name a material.
    void addMaterialButton(const QString &tab, ui::forms::DatasetGrid &grid);
    ui::forms::DatasetGrid *addGrid(const QString &tab, core::data::Dataset &rows,
                                    const QString &name,
                                    const std::vector<ui::kit::ListColumn> &columns,
                                    const QString &heading = {});

    core::data::TableDataset *m_states = nullptr;
    ClosingRegisterTools *m_tools = nullptr;
};

} // namespace stock
