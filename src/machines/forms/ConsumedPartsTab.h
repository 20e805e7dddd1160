#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace core::modules::tdm {
class LookupSources;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace machines {

namespace history {
class ListCondition;
}

// "Spotřebované díly" of the machine register's "Díly": the material the
// machine's performed maintenance consumed (the register's tblUdrzbyMatAll)
// with its names, the filter lamp with the stored filters, the find, the
// title sort, the jumps to the maintenance record and to the machine's stock
// movements, and "Přiřadit díl ke stroji".
class ConsumedPartsTab : public QWidget
{
    Q_OBJECT

public:
    // showSpareParts: the sub-tab "Náhradní díly".
    ConsumedPartsTab(core::AppContext &context, shell::Shell &shell,
                     core::data::TableDataset &consumed, std::function<void()> showSpareParts,
                     QWidget *parent = nullptr);
    ~ConsumedPartsTab() override;

    ui::forms::DatasetGrid *SMDBGrid17() const { return m_grid; }
    ui::forms::FilterButtons *filterButtons() const { return m_filter; }

    // "Údržby": the row's maintenance record in the register.
    void LMDButton64Click();
    // "Výdejky": the machine's stock movements.
    void LMDButton71Click();
    // "Přiřadit díl ke stroji".
    void Piaditdlkestroji1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::data::TableDataset &m_consumed;
    std::function<void()> m_showSpareParts;
    std::unique_ptr<core::modules::tdm::LookupSources> m_names;
    std::unique_ptr<history::ListCondition> m_condition;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    QWidget *m_maintenance = nullptr;
    QWidget *m_movements = nullptr;
};

} // namespace machines
