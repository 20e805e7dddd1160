#pragma once

#include "ui/kit/FormEditorHost.h"
#include "ui/overrides/DesignOverlay.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QFont;
class QLabel;
class QListWidget;
class QSlider;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace ui::forms {

class DatasetGrid;
class DatasetNavigator;
class DesignObjectTree;
class StoredColourCombo;
class TDBFinderEdit;

// The form editor: the override rows of one designable screen in four views
// (labels, edits, buttons, tab sheets) and the screen's control tree, while the
// screen itself is in design state beside it. Modeless; closing only hides it.
class TfrmFormCaption : public QWidget
{
    Q_OBJECT

public:
    using View = kit::FormEditorView;

    // The editor as the main window's form-editor opener sees it: made on the
    // first opening, owned by the main window.
    class Host : public kit::FormEditorHost
    {
    public:
        Host(core::AppContext &context, QWidget *owner);
        bool isShowing() const override;
        void show(QObject *form, const kit::FormEditorRequest &request) override;
        TfrmFormCaption *editor() const { return m_editor; }

    private:
        core::AppContext &m_context;
        QWidget *m_owner;
        QPointer<TfrmFormCaption> m_editor;
    };

    TfrmFormCaption(core::AppContext &context, QWidget *parent = nullptr);
    ~TfrmFormCaption() override;

    void open(QWidget *form, const kit::FormEditorRequest &request);

    QWidget *EditedForm() const { return m_editedForm; }
    const QString &EditedFormName() const { return m_formName; }
    core::data::TableDataset &table(View view) const;
    DatasetGrid &grid(View view) const;
    QListWidget *anchorsList(View view) const;
    StoredColourCombo *colourCombo(View view) const;
    ui::overrides::DesignOverlay *overlay() const { return m_overlay; }
    QTabWidget *pages() const { return m_pages; }
    QCheckBox *autoSelect() const { return m_autoSelect; }
    QSlider *translucency() const { return m_alpha; }
    TDBFinderEdit *finder() const { return m_finder; }
    DesignObjectTree *objectTree() const { return m_tree; }

    // The view's current row's control selected on the screen, its page shown.
    void SelectOnForm(View view);
    // Stores the ticked anchors in the view's current row and on its control.
    void anchorsTicked(View view);
    // Stores a font in the view's current row, or in every row of the view.
    void storeFont(View view, const QFont &font, bool everyRow);
    void saveAndLoad();
    void byDefault();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct ViewWidgets;

    void buildView(View view, const QString &caption);
    QWidget *control(const QString &name) const;
    void currentCellChanged(View view);
    void hideOverlays();
    void locateSelected(QWidget *control);
    void rebindFinder();
    void fillTree();
    // Selects the control of that name on the screen, or nothing.
    void pickOnScreen(const QString &name);
    void chooseFont(View view, bool everyRow);

    core::AppContext &m_context;
    QPointer<QWidget> m_editedForm;
    QString m_formName;
    int m_lang = 1;
    std::array<std::unique_ptr<ViewWidgets>, 4> m_views;
    QPointer<ui::overrides::DesignOverlay> m_overlay;
    QTabWidget *m_pages = nullptr;
    QCheckBox *m_autoSelect = nullptr;
    QSlider *m_alpha = nullptr;
    TDBFinderEdit *m_finder = nullptr;
    DesignObjectTree *m_tree = nullptr;
};

} // namespace ui::forms
