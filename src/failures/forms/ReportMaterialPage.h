#pragma once

#include <QWidget>

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace failures {

// The page "Materiál" of the failure-report register: the material the
// current report needs (DMdiag.nxHlaseniMat, grid SMDBGrid10).
class ReportMaterialPage : public QWidget
{
    Q_OBJECT

public:
    ReportMaterialPage(ui::forms::RegisterWindow &owner, core::AppContext &context,
                       QWidget *parent);

    ui::forms::DatasetGrid *grid() const { return m_grid; }

private:
    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace failures
