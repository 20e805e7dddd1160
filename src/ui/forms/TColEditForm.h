#pragma once

#include "ui/grid/GridLayout.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace core {
class Prompt;
}
namespace ui::grid {
class TDBGridSaver;
}

namespace ui::forms {

// The grid editor: a user arranges one grid's columns (order, titles, widths,
// visibility, alignment, read-only) and its settings on a copy; OK stores the
// copy through the grid's layout saver, Default deletes the user's layout.
class TColEditForm : public QDialog
{
    Q_OBJECT

public:
    // fields: every field of the grid's dataset, for the Insert button.
    TColEditForm(grid::TDBGridSaver &saver, QStringList fields, core::Prompt *prompt,
                 QWidget *parent = nullptr);

    // The copy being edited, as the controls show it.
    grid::GridLayout edited() const;

    QTableWidget *Columns = nullptr;
    QPushButton *BitBtnInsert = nullptr;
    QComboBox *cbInsertField = nullptr;
    QPushButton *btnDefault = nullptr;
    QSpinBox *seFixedCols = nullptr;
    QCheckBox *cbMultiSelect = nullptr;
    QCheckBox *cbReadOnly = nullptr;
    QCheckBox *cbIndicator = nullptr;
    QCheckBox *cbRowLines = nullptr;
    QCheckBox *cbColLines = nullptr;
    QCheckBox *cbRowSelect = nullptr;
    QCheckBox *cbIsFixedColor = nullptr;

    // Stores the edited layout (the OK button).
    void store();
    void insertColumn();
    void moveColumn(int from, int to);
    void setDefault();

private:
    void fillRow(int row, const grid::GridColumn &column);
    void readRows();

    grid::TDBGridSaver &m_saver;
    core::Prompt *m_prompt;
    grid::GridLayout m_layout;
};

} // namespace ui::forms
