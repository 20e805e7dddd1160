#pragma once

#include <QObject>

class QMenu;

namespace core {
class AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

class DowntimeRowPickers;
class MtbfTab;

// What the downtime grid of the MTBF tab offers besides editing: the pickers
// of its failure report, operator and downtime type, the rows made from
// recorded maintenance, and the administrators' re-check of "Je porucha?"
// against the downtime types.
class DowntimeGridTools : public QObject
{
    Q_OBJECT

public:
    DowntimeGridTools(core::AppContext &context, shell::Shell &shell, MtbfTab &tab,
                      ui::forms::DatasetGrid &grid);

    QMenu *PopupMenu7() const { return m_menu; }

    // "Zapsané údržby s prostojem".
    void LMDButton38Click();
    // The cells' pickers of report, operator and downtime type.
    DowntimeRowPickers &pickers() const { return *m_pickers; }
    // "Kontrola údaje "Je porucha?" oproti číselníku".
    void KontroladajeJeporuchaprotiselnku1Click();

private:
    QString machine() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    MtbfTab &m_tab;
    ui::forms::DatasetGrid &m_grid;
    core::data::TableDataset &m_rows;
    QMenu *m_menu = nullptr;
    DowntimeRowPickers *m_pickers = nullptr;
};

} // namespace machines
