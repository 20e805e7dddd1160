#pragma once

#include <QObject>

#include <functional>

class QString;
class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::modules {
class TDMobj;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
} // namespace ui::forms
namespace ui::widgets {
class TAngleLabel;
}

namespace purchasing {

// The part of the order form below its tabs: the orders' full and reduced
// navigators with the state label, the current order's rows with their
// material, unit and account choices, and the rows' navigator with the row
// pickers.
class OrderRowsPane : public QObject
{
    Q_OBJECT

public:
    // inserted: an insert of either navigator; rowsEditable: whether the
    // rows take a chosen material or unit now.
    OrderRowsPane(QWidget &owner, core::AppContext &context, core::ScreenRegistry &screens,
                  core::modules::TDMobj &dm, std::function<void()> inserted,
                  std::function<bool()> rowsEditable);

    QWidget *pane() const { return m_pane; }
    ui::forms::DatasetNavigator *full() const { return m_full; }
    ui::forms::DatasetNavigator *reduced() const { return m_reduced; }
    ui::forms::DatasetNavigator *rowsNavigator() const { return m_rowsNavigator; }
    ui::forms::DatasetGrid *rows() const { return m_rows; }
    ui::widgets::TAngleLabel *stateLabel() const { return m_stateLabel; }

    // The row grid's "..." buttons: material and unit.
    void pickRowCell(int position);
    // A grid of the current order's rows with the columns, pickers and
    // choices of the one below the tabs.
    ui::forms::DatasetGrid *rowsGrid(QWidget *parent, const QString &name);

private:
    QWidget *buildNavigators(QWidget *lower);
    void buildRows(QWidget *lower);

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    core::modules::TDMobj &m_dm;
    std::function<bool()> m_rowsEditable;
    QWidget *m_pane = nullptr;
    ui::forms::DatasetNavigator *m_full = nullptr;
    ui::forms::DatasetNavigator *m_reduced = nullptr;
    ui::forms::DatasetNavigator *m_rowsNavigator = nullptr;
    ui::forms::DatasetGrid *m_rows = nullptr;
    ui::widgets::TAngleLabel *m_stateLabel = nullptr;
};

} // namespace purchasing
