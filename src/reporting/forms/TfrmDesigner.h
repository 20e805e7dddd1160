#pragma once

#include "reporting/reports/LayoutDesigner.h"
#include "reporting/reports/ReportOutput.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
class Prompt;
}

namespace reporting {

// The layout designer: a tree of bands and their elements, the properties of
// the one selected and a live preview of the pages. No SQL. Closing asks
// whether to save (under the name shown, at most 15 characters).
class TfrmDesigner : public QDialog
{
    Q_OBJECT

public:
    TfrmDesigner(std::unique_ptr<LayoutDesigner> designer, QWidget *parent = nullptr);
    ~TfrmDesigner() override;

    LayoutDesigner &designer() { return *m_designer; }
    QTreeWidget *tree() const { return m_tree; }
    QLineEdit *saveName() const { return m_saveName; }
    // The property editors, for tests driving the window.
    QLineEdit *textEdit() const { return m_text; }
    QDoubleSpinBox *bandHeight() const { return m_bandHeight; }
    QComboBox *orientation() const { return m_orientation; }
    // Selects the element (or band) by name in the tree.
    bool select(const QString &name);
    void addElement(ElementKind kind);
    void removeSelected();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTree();
    void showSelection();
    void elementEdited();
    void bandEdited();
    void pageEdited();
    void refreshPreview();
    ReportBand *selectedBand() const;
    int selectedElement() const;

    std::unique_ptr<LayoutDesigner> m_designer;
    std::unique_ptr<Report> m_previewReport;
    QTreeWidget *m_tree;
    QStackedWidget *m_pages;
    QLineEdit *m_saveName;
    // element
    QLineEdit *m_text;
    QLineEdit *m_field;
    QLineEdit *m_format;
    QDoubleSpinBox *m_x;
    QDoubleSpinBox *m_y;
    QDoubleSpinBox *m_w;
    QDoubleSpinBox *m_h;
    QFontComboBox *m_font;
    QDoubleSpinBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QComboBox *m_align;
    QCheckBox *m_visible;
    // band
    QDoubleSpinBox *m_bandHeight;
    // page
    QComboBox *m_orientation;
    QDoubleSpinBox *m_margins[4];
    QPrintPreviewWidget *m_preview;
    bool m_loading = false;
};

// Opens the designer window for a report, not modally; it frees itself when
// closed.
class DesignerWindows final : public DesignerUi
{
public:
    DesignerWindows(TemplateStore &templates, const PrintState &state, core::Prompt &prompt,
                    QWidget *parent);
    void open(Report &report, const QString &key, DesignerStart start) override;
    // The last window opened, for tests.
    TfrmDesigner *last() const { return m_last; }

private:
    TemplateStore &m_templates;
    const PrintState &m_state;
    core::Prompt &m_prompt;
    QWidget *m_parent;
    QPointer<TfrmDesigner> m_last;
};

} // namespace reporting
