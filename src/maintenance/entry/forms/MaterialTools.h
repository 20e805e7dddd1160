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

namespace maintenance::entry {

// The bulk buttons of the entry's "Materiál": "Přebrat stav skladu" ("vše",
// "výběr") and the reader's file; the rules are EntryStockTakeOver's.
class MaterialTools : public QObject
{
    Q_OBJECT

public:
    // The buttons go before the line's last item (its stretch); the
    // requisition box below it in the column.
    MaterialTools(core::AppContext &context, core::ScreenRegistry &screens, QBoxLayout &line,
                  QBoxLayout &column, QWidget *page);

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
