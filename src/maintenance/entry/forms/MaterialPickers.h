#pragma once

#include "maintenance/entry/material/EntryMaterial.h"
#include "maintenance/entry/material/EntryStockTakeOver.h"

#include <QObject>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::entry {

// The pickers of the material grid: the code's ("..." of "Kód mat.": the
// catalogue or the stock views), the stock of a store ("S"), the module,
// VAT rate, location and worker of the line, and its store ("..." of
// "Sklad", which cannot be typed).
class MaterialPickers : public QObject
{
    Q_OBJECT

public:
    MaterialPickers(core::AppContext &context, core::ScreenRegistry &screens,
                    ui::forms::DatasetGrid &grid);

    void SMDBGrid4EditButtonClick(const QString &field);
    void btnOsobniSkladClick();

private:
    void pickCode();
    // The module, VAT rate, location and worker of the line.
    void pickDetail(const QString &field);
    // The stock view over levels, filtered by the caller; true on OK.
    bool showStock(bool locations);

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    ui::forms::DatasetGrid &m_grid;
    EntryMaterial m_rules;
    EntryStockTakeOver m_stock;
};

} // namespace maintenance::entry
