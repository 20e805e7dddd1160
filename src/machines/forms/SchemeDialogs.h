#pragma once

#include "machines/schemes/SchemeProperties.h"

#include <QDialog>

#include <functional>
#include <optional>

class QButtonGroup;

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace core {
class Prompt;
}

namespace machines {

// The node properties: "Použít" applies and stays open, "Zrušit" closes and
// keeps what was applied, OK applies and closes.
class SchemeNodeDialog : public QDialog
{
    Q_OBJECT

public:
    SchemeNodeDialog(const schemes::NodeChange &start, bool several, QWidget *parent = nullptr);
    // The dialog's present choice.
    schemes::NodeChange change() const;
    // Runs the dialog, calling apply on "Použít" and OK; true after OK.
    bool Execute(const std::function<void(const schemes::NodeChange &)> &apply);

    QLineEdit &textEdit() { return *m_text; }
    QComboBox &shapeBox() { return *m_shape; }
    QPushButton *applyButton() const { return m_apply; }

private:
    bool m_several;
    QLineEdit *m_text = nullptr;
    QComboBox *m_shape = nullptr;
    QSpinBox *m_penWidth = nullptr;
    QLineEdit *m_penColor = nullptr;
    QLineEdit *m_brush = nullptr;
    QSpinBox *m_fontSize = nullptr;
    QCheckBox *m_bold = nullptr;
    QPushButton *m_apply = nullptr;
    schemes::NodeChange m_start;
};

// The drawing's properties: background colour, grid size 4 to 128, grid shown.
class SchemeDrawingDialog : public QDialog
{
    Q_OBJECT

public:
    SchemeDrawingDialog(const schemes::Scheme &scheme, core::Prompt &prompt,
                        QWidget *parent = nullptr);
    bool Execute(const std::function<void(const SchemeDrawingDialog &)> &apply);
    // False with a message when the grid size is out of its range.
    bool acceptable();
    void applyTo(schemes::Scheme &scheme) const;
    QSpinBox &gridSize() { return *m_grid; }

private:
    core::Prompt &m_prompt;
    QLineEdit *m_background = nullptr;
    QSpinBox *m_grid = nullptr;
    QCheckBox *m_showGrid = nullptr;
};

} // namespace machines

namespace machines {

// "Alignment" and "Size": two radio groups, horizontal and vertical, both at
// "no change" first; OK answers the choice.
class SchemeArrangeDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Align, Size };
    SchemeArrangeDialog(Kind kind, QWidget *parent = nullptr);
    // The chosen items of the two groups (0: no change), on OK.
    std::optional<std::pair<int, int>> Execute();
    void choose(int horizontal, int vertical);

private:
    QButtonGroup *m_horizontal = nullptr;
    QButtonGroup *m_vertical = nullptr;
};

} // namespace machines
