#pragma once

#include <QWidget>

#include <memory>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
} // namespace ui::forms

namespace machines::toolshop::forms {

// The rows of one daily report as its entry and its corrections edit them: the
// grid with its time, date and code-list editors, the tool pickers behind the
// tool columns, the other tool code typed by hand, the row's note and the
// navigator over the rows.
class ReportRowsPanel : public QWidget
{
    Q_OBJECT

public:
    ReportRowsPanel(core::AppContext &context, const core::ScreenRegistry &screens,
                    const QString &formName, QWidget *parent = nullptr);
    ~ReportRowsPanel() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::DatasetNavigator *navigator() const { return m_navigator; }

    // The tool picker of the column's field, on the row's tool.
    void pickTool(const QString &field);
    // The other code typed by hand names the tool of that other code.
    void followOtherCode();

protected:
    // Enter in the grid moves to the next cell as Tab does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_rows;
    std::unique_ptr<core::data::TableDataset> m_workTypes;
    std::unique_ptr<core::data::TableDataset> m_faultTypes;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
};

} // namespace machines::toolshop::forms
