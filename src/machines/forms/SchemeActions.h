#pragma once

#include "machines/forms/SchemeDocument.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>

#include <functional>

class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class QPoint;
class QToolBar;

namespace machines {

class SchemeScene;
class SchemeView;
class TMainForm;

// The scheme editor's menus, main toolbar and the two popups of the
// drawing: every action with what it runs, and when each may be used. The
// actions belong to the window, so they keep its names and shortcuts.
class SchemeActions
{
    Q_DECLARE_TR_FUNCTIONS(machines::TMainForm)

public:
    // machineFilterOn tells whether the machine register filters (cheap).
    SchemeActions(TMainForm &window, SchemeScene &scene, SchemeView &view, SchemeDocument &document,
                  std::function<bool()> machineFilterOn);

    // The menus "Soubor" to "Refresh", the main toolbar and the popups.
    void build();
    // Enables each action for the scheme, its selection, zoom and clipboard.
    void update();
    // A read-only view hides the file, edit and object items and the main toolbar.
    void showReadOnly(bool readOnly);
    // Enables the object menu's items for the spot where it opens.
    void prepareObjectMenu(const QPointF &at);
    // The object menu on an object, else the drawing's own.
    void popup(const QPointF &at, const QPoint &screen, bool onObject);

    QMenu *refreshMenu() const { return m_refreshMenu; }
    QAction *foto() const { return m_foto; }
    QAction *transparent() const { return m_transparent; }
    QAction *grid() const { return m_grid; }
    QAction *merge() const { return m_merge; }

private:
    using LinkAction = SchemeDocument::LinkAction;

    QAction *action(const QString &name, const QString &caption, const QKeySequence &shortcut,
                    const std::function<void()> &slot);
    void buildFileMenu();
    void buildEditMenu();
    void buildObjectsMenu();
    void buildViewMenu();
    void buildRefreshMenu();
    void buildPopups();

    TMainForm &m_window;
    SchemeScene &m_scene;
    SchemeView &m_view;
    SchemeDocument &m_document;
    std::function<bool()> m_machineFilterOn;
    QPointF m_targetPt; // where the object menu opened
    QMenu *m_refreshMenu = nullptr;
    QMenu *m_objectsMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QToolBar *m_mainBar = nullptr;
    QAction *m_foto = nullptr;
    QAction *m_transparent = nullptr;
    QAction *m_refreshFotoSep = nullptr;
    QList<QAction *> m_editItems;      // hidden in a read-only view
    QList<QAction *> m_linkItems;      // the object menu's, for one link
    QList<QAction *> m_editingActions; // enabled only in an editable scheme
    QMenu *m_objectPopup = nullptr;
    QMenu *m_designerPopup = nullptr;
    QActionGroup *m_modes = nullptr;
    QAction *m_merge = nullptr;
    QAction *m_print = nullptr;
    QList<QAction *> m_exports;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_selectAll = nullptr;
    QAction *m_properties = nullptr;
    QAction *m_front = nullptr;
    QAction *m_back = nullptr;
    QAction *m_lockNodes = nullptr;
    QAction *m_lockLinks = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_actualSize = nullptr;
    QAction *m_wholeGraph = nullptr;
    QAction *m_clearPhoto = nullptr;
    QAction *m_save = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_grid = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_align = nullptr;
    QAction *m_size = nullptr;
    QAction *m_addNodes = nullptr;
};

} // namespace machines
