#pragma once

#include "ui/kit/GridFind.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace core {
class Prompt;
}

namespace ui::forms {

class DatasetGrid;

// "Najít" of a grid: the text, the column to search (the grid's shown
// columns), any part, the start or the whole of the value, and where the
// search starts. run() asks again after each search, going on from the row
// found, until the user goes back; a list may start it matching otherwise
// than any part (its column is always the one the user stands in).
class GridFindDialog : public QDialog
{
    Q_OBJECT

public:
    // Columns of shut fields are listed but cannot be chosen.
    GridFindDialog(DatasetGrid &grid, const kit::GridFind::Search &search, QWidget *parent,
                   const QStringList &shut = {});

    kit::GridFind::Search search() const;

    static void run(DatasetGrid &grid, core::Prompt &prompt, QWidget *parent,
                    kit::GridFind::Match match = kit::GridFind::Match::AnyPart,
                    const QStringList &shut = {});
    // A list's "Najít" button of that component name, running the dialog
    // on the grid.
    static QPushButton *button(DatasetGrid &grid, core::Prompt &prompt, const QString &name,
                               QWidget *parent, const QStringList &shut = {});

private:
    QComboBox *m_field;
    QLineEdit *m_text;
    QComboBox *m_match;
    QButtonGroup *m_scope;
    QCheckBox *m_caseSensitive;
};

} // namespace ui::forms
