#pragma once

#include "maintenance/entry/material/EntryStockTakeOver.h"

#include <QObject>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::entry {

// The tools of the entry's "Materiál": the grid's pickers and "S", the bulk
// buttons "Přebrat stav skladu" ("vše", "výběr") and the reader's file (the
// rules are EntryStockTakeOver's), and the requisitions where material comes
// only through them.
class MaterialTools : public QObject
{
    Q_OBJECT

public:
    // The buttons go before the line's last item (its stretch); the
    // requisition box below it in the column.
    MaterialTools(core::AppContext &context, core::ScreenRegistry &screens,
                  ui::forms::DatasetGrid *grid, QBoxLayout &line, QBoxLayout &column,
                  QWidget *page);

    // "vše" (every stock row of the store) or "výběr" (the rows ticked).
    void takeOver(bool ticked);
    // "Načtení z čtečky".
    void LMDButton5Click();

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    EntryStockTakeOver m_takeOver;
    QWidget *m_page;
};

} // namespace maintenance::entry
