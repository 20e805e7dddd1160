#pragma once

#include <QWidget>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// " Materiál " of the plan tab: the material planned for the plan row, open
// only while shown; "Rozdíl" green when stock covers it, bold red when not.
class PlanMaterialTab : public QWidget
{
    Q_OBJECT

public:
    PlanMaterialTab(core::AppContext &context, const core::ScreenRegistry &screens,
                    QWidget *parent = nullptr);

    ui::forms::DatasetGrid *RxDBGrid2() const { return m_grid; }
    void RxDBGrid2EditButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QWidget *m_body = nullptr;
};

} // namespace machines
