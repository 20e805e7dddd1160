#pragma once

#include <QLatin1StringView>

class QWidget;

namespace core::data {
class TableDataset;
}

namespace shell {
class Shell;
}

namespace people::workrows {

class WorkerPeriod;

// What the prints and items other areas add to the register of worker rows
// may ask of it: its list (with the user's filter), the program's shell and
// the window that owns their dialogs and outlives their menus.
class WorkRowsRegister
{
public:
    static constexpr QLatin1StringView formName{"TfrmEvidUdrPrac"};
    // The names under which an area contributes to the register
    // (core::TabRegistry, card: this interface) a menu, made as a child of
    // the menu it joins, whose items are added below the register's own: to
    // the list's "Tisky", and to the grid's context menu.
    static constexpr QLatin1StringView contributedPrints{"PopupMenuTiskStatistiky"};
    static constexpr QLatin1StringView contributedGridItems{"PopupMenuGridStatistiky"};
    // A button of the list's bar, made as a child of the bar: the jump from
    // the row to its maintenance record.
    static constexpr QLatin1StringView contributedJump{"LMDButton1"};

    virtual core::data::TableDataset &rows() const = 0;
    virtual shell::Shell &shell() const = 0;
    virtual QWidget &window() = 0;
    // The quick period and the worker picked, while they filter the list.
    virtual const WorkerPeriod &workerPeriod() const = 0;
    // Whether the register shows the worker picker.
    virtual bool hasWorkerPicker() const = 0;

protected:
    ~WorkRowsRegister() = default;
};

} // namespace people::workrows
