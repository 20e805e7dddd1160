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
    // The ellipsis of a column of the grid.
    void SMDBGrid11EditButtonClick(int position);
    void choosePorHlas();
    void chooseOsCis();
    void chooseTypProstoje();
    // "Kontrola údaje "Je porucha?" oproti číselníku".
    void KontroladajeJeporuchaprotiselnku1Click();

private:
    // Edits the current row (a new one on an empty list), lets write fill it
    // and posts; a refusal is shown and the row stays in edit.
    void writeRow(const std::function<void(core::data::TableDataset &)> &write);
    QString machine() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    MtbfTab &m_tab;
    ui::forms::DatasetGrid &m_grid;
    core::data::TableDataset &m_rows;
    QMenu *m_menu = nullptr;
};

} // namespace machines
