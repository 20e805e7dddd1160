#pragma once

#include "machines/schemes/SchemeProperties.h"

#include <QDialog>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace core {
class Prompt;
}

namespace machines {

class ColorSwatch;

// A font chosen with the font dialog and its colour.
class SchemeFontField : public QWidget
{
    Q_OBJECT

public:
    SchemeFontField(const schemes::Font &font, QWidget *parent = nullptr);
    schemes::Font font() const;
    void setFont(const schemes::Font &font);

private:
    schemes::Font m_font;
    ColorSwatch *m_color = nullptr;
};

// A property dialog: OK applies and closes, "Použít" applies and stays
// open, "Zrušit" closes and keeps what was applied. It places itself near
// the screen's top right corner.
class SchemePropertyDialog : public QDialog
{
    Q_OBJECT

public:
    // Runs the dialog, calling apply on "Použít" and OK; true after OK.
    bool Execute(const std::function<void()> &apply);
    QPushButton *applyButton() const { return m_apply; }

protected:
    SchemePropertyDialog(const QString &caption, QWidget *parent);
    // Called before every apply; false keeps the dialog open.
    virtual bool acceptable() { return true; }
    QVBoxLayout &body() { return *m_body; }
    void addButtons();
    // A check list of options with their states.
    QListWidget *optionList(const QString &name, const QStringList &items,
                            const QList<bool> &states);
    static bool checked(const QListWidget &list, int row);

private:
    QVBoxLayout *m_body = nullptr;
    QPushButton *m_apply = nullptr;
};

// The drawing's properties ("Vlastnosti plochy").
class SchemeDrawingDialog : public SchemePropertyDialog
{
    Q_OBJECT

public:
    SchemeDrawingDialog(const schemes::Scheme &scheme, core::Prompt &prompt,
                        QWidget *parent = nullptr);
    void applyTo(schemes::Scheme &scheme) const;
    QSpinBox &gridSize() { return *m_grid; }

protected:
    // False with a message when the grid size is out of its range.
    bool acceptable() override;

private:
    core::Prompt &m_prompt;
    QCheckBox *m_showGrid = nullptr;
    QCheckBox *m_snap = nullptr;
    QSpinBox *m_grid = nullptr;
    ColorSwatch *m_background = nullptr;
    ColorSwatch *m_marker = nullptr;
    ColorSwatch *m_gridColor = nullptr;
};

// The properties of a selection mixing nodes and links ("Vlastnosti objektu").
class SchemeObjectDialog : public SchemePropertyDialog
{
    Q_OBJECT

public:
    SchemeObjectDialog(const schemes::ObjectChange &start, QWidget *parent = nullptr);
    schemes::ObjectChange change() const;

private:
    QPlainTextEdit *m_text = nullptr;
    ColorSwatch *m_fill = nullptr;
    ColorSwatch *m_line = nullptr;
    SchemeFontField *m_font = nullptr;
    QListWidget *m_options = nullptr;
};

// The node properties ("Vlastnosti položky").
class SchemeNodeDialog : public SchemePropertyDialog
{
    Q_OBJECT

public:
    // choosePicture asks for a picture file; empty when cancelled.
    SchemeNodeDialog(const schemes::NodeChange &start, core::Prompt &prompt,
                     std::function<QString()> choosePicture, QWidget *parent = nullptr);
    schemes::NodeChange change() const;
    // The shape list's items in the dialog's language.
    static QStringList shapeNames();
    // "Změnit" of the background: the picture read from the chosen file.
    void choosePicture();
    void clearPicture();
    void editMargins();

private:
    core::Prompt &m_prompt;
    std::function<QString()> m_choosePicture;
    schemes::NodeChange m_start;
    QPlainTextEdit *m_text = nullptr;
    QButtonGroup *m_shape = nullptr;
    QComboBox *m_horizontal = nullptr;
    QComboBox *m_vertical = nullptr;
    QSpinBox *m_margin = nullptr;
    ColorSwatch *m_bodyColor = nullptr;
    ColorSwatch *m_border = nullptr;
    QComboBox *m_fill = nullptr;
    QComboBox *m_borderStyle = nullptr;
    SchemeFontField *m_font = nullptr;
    QListWidget *m_options = nullptr;
};

// The link properties ("Vlastnosti spojovací čáry").
class SchemeLinkDialog : public SchemePropertyDialog
{
    Q_OBJECT

public:
    SchemeLinkDialog(const schemes::LinkChange &start, QWidget *parent = nullptr);
    schemes::LinkChange change() const;

private:
    QLineEdit *m_text = nullptr;
    QSpinBox *m_position = nullptr;
    QSpinBox *m_spacing = nullptr;
    QSpinBox *m_width = nullptr;
    QButtonGroup *m_style = nullptr;
    ColorSwatch *m_line = nullptr;
    ColorSwatch *m_arrow = nullptr;
    QComboBox *m_beginStyle = nullptr;
    QSpinBox *m_beginSize = nullptr;
    QComboBox *m_endStyle = nullptr;
    QSpinBox *m_endSize = nullptr;
    SchemeFontField *m_font = nullptr;
    QListWidget *m_options = nullptr;
};

// The margins of a node's background picture in percent ("Okraje pozadí").
class SchemeMarginDialog : public QDialog
{
    Q_OBJECT

public:
    SchemeMarginDialog(const schemes::Margins &margins, QWidget *parent = nullptr);
    // Edits the margins it is given; true on OK.
    bool Execute(schemes::Margins &margins);
    void setMargins(const schemes::Margins &margins);

private:
    QSpinBox *m_left = nullptr;
    QSpinBox *m_top = nullptr;
    QSpinBox *m_right = nullptr;
    QSpinBox *m_bottom = nullptr;
};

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
