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
namespace shell {
class ProgressPanel;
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
    // requisition box below it in the column. A take-over from a store's
    // stock shows its progress in the main window's panel.
    MaterialTools(core::AppContext &context, core::ScreenRegistry &screens,
                  shell::ProgressPanel &progress, ui::forms::DatasetGrid *grid, QBoxLayout &line,
                  QBoxLayout &column, QWidget *page);

    // The grid takes the keys when the tab shows: the code's overlay editor
    // or material only through requisitions.
    bool gridTakesKeys() const { return m_gridTakesKeys; }

    // "vše" (every stock row of the store) or "výběr" (the rows ticked).
    void takeOver(bool ticked);
    // "Načtení z čtečky".
    void LMDButton5Click();

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    shell::ProgressPanel &m_progress;
    EntryStockTakeOver m_takeOver;
    QWidget *m_page;
    bool m_gridTakesKeys = false;
};

} // namespace maintenance::entry
