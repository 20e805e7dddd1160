#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace core {
class Prompt;
}

namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::entry {

class MaterialPickers;

// The code editor laid over the focused "Kód materiálu" cell of the material
// lines: a character typed in the cell starts it, Enter or leaving it writes
// the code into the line (whose rules take the price and module), "S" picks
// from a store's stock and the ellipsis from the catalogue. Leaving the
// column, Tab and scrolling hide it.
class MaterialCodeOverlay : public QWidget
{
    Q_OBJECT

public:
    MaterialCodeOverlay(ui::forms::DatasetGrid &grid, MaterialPickers &pickers,
                        core::Prompt &prompt);

    QLineEdit *editor() const { return m_editor; }
    // Lays the editor over the current cell when it is the code's, else hides it.
    void follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onCodeColumn() const;
    void write();

    ui::forms::DatasetGrid &m_grid;
    core::Prompt &m_prompt;
    QLineEdit *m_editor = nullptr;
};

} // namespace maintenance::entry
