/*
 * Creates the scheme window's menus, toolbar and context menus and decides which entries are
 * visible, enabled and checked. build() has to run first, because the other methods use the
 * actions it stores. Most entries pass their work to the window, document, scene or view; just a
 * few small settings such as locks, grid and zoom are handled here. update() derives the enabled
 * states from the document, selection, clipboard and zoom, and popup() calls it before a context
 * menu appears.
 */
#include "machines/forms/SchemeActions.h"

#include "machines/forms/SchemeScene.h"
#include "machines/forms/TMainForm.h"
#include "machines/schemes/LinkGeometry.h"

#include <QActionGroup>
#include <QGraphicsItem>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace machines {

using schemes::Shape;
using Mode = SchemeScene::Mode;

// Keeps references only, so the window, scene, view and document must outlive this object. The
// filter callback may be empty; update() then treats the machine filter as off.
SchemeActions::SchemeActions(TMainForm &window, SchemeScene &scene, SchemeView &view,
                             SchemeDocument &document, std::function<bool()> machineFilterOn)
    : m_window(window)
    , m_scene(scene)
    , m_view(view)
    , m_document(document)
    , m_machineFilterOn(std::move(machineFilterOn))
{
}

// The order matters: buildPopups reuses actions of the edit and objects menus, so it comes after
// both. The list below comes last because it copies pointers that the earlier steps set.
void SchemeActions::build()
{
    buildFileMenu();
    buildEditMenu();
    buildObjectsMenu();
    buildViewMenu();
    buildRefreshMenu();
    buildPopups();
    // What a read-only window hides. The new and open actions are not kept as members, so they are
    // found by the object names that action() gave them. Using a menu's own menuAction hides that
    // whole menu at once.
    m_editItems = {m_window.findChild<QAction *>(u"FileNew"_s),
                   m_window.findChild<QAction *>(u"FileOpen"_s),
                   m_merge,
                   m_save,
                   m_saveAs,
                   m_grid,
                   m_foto,
                   m_transparent,
                   m_refreshFotoSep,
                   m_editMenu->menuAction(),
                   m_objectsMenu->menuAction()};
}

// Works on visibility only and leaves the enabled states to update(), so both must be called when
// the read-only state changes. Printing, exports and zooming are not in the list and remain in the
// menus of a view.
void SchemeActions::showReadOnly(bool readOnly)
{
    for (QAction *item : std::as_const(m_editItems))
        item->setVisible(!readOnly);
    // Merge comes back only with a scheme opened directly for editing.
    if (readOnly)
        m_merge->setVisible(false);
    m_mainBar->setVisible(!readOnly);
}

// Creates a named action owned by the window. Its shortcut works only once the action sits in a
// menu or toolbar, and an empty key sequence means none. The slots capture this object while the
// connection lasts as long as the window, so this object has to be there whenever an action can be
// triggered.
QAction *SchemeActions::action(const QString &name, const QString &caption,
                               const QKeySequence &shortcut, const std::function<void()> &slot)
{
    auto *item = new QAction(caption, &m_window);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    if (slot)
        QObject::connect(item, &QAction::triggered, &m_window, slot);
    return item;
}

// Fills the file menu and the main toolbar. Actions that update() or showReadOnly() need later are
// stored as members; the others live on as children of the window only.
void SchemeActions::buildFileMenu()
{
    QMenu *file = m_window.menuBar()->addMenu(tr("Soubor"));
    QAction *fileNew = action(u"FileNew"_s, tr("Nový"), QKeySequence(u"Ctrl+N"_s),
                              [this] { m_window.FileNewExecute(); });
    QAction *fileOpen = action(u"FileOpen"_s, tr("Otevřít..."), QKeySequence(u"Ctrl+O"_s),
                               [this] { m_window.FileOpenExecute(); });
    m_merge = action(u"FileMerge"_s, tr("Merge..."), QKeySequence(u"Ctrl+M"_s),
                     [this] { m_window.FileMergeExecute(); });
    // Offered once a scheme was opened directly for editing.
    m_merge->setVisible(false);
    m_save = action(u"FileSave"_s, tr("Uložit"), QKeySequence(u"Ctrl+S"_s),
                    [this] { m_window.FileSaveExecute(); });
    m_saveAs =
        action(u"FileSaveAs"_s, tr("Uložit jako..."), {}, [this] { m_window.FileSaveAsExecute(); });
    m_print = action(u"FilePrint"_s, tr("Tisk..."), QKeySequence(u"Ctrl+P"_s),
                     [this] { m_window.printScheme(); });
    file->addActions({fileNew, fileOpen, m_merge, m_save, m_saveAs});
    file->addSeparator();
    QMenu *exports = file->addMenu(tr("Export"));
    // No metafile writer exists here: the vector export is a PDF.
    m_exports = {action(u"ExportMetafile"_s, tr("Metafile..."), {},
                        [this] { m_window.exportAs(u"pdf"_s, tr("PDF (*.pdf)")); }),
                 action(u"ExportBitmap"_s, tr("Bitmap..."), {},
                        [this] { m_window.exportAs(u"png"_s, tr("Bitmap (*.png)")); })};
    // Kept as a list so that update() can switch both exports together.
    exports->addActions(m_exports);
    file->addAction(m_print);
    file->addSeparator();
    // Goes through the window's close(), so its close event can still refuse.
    file->addAction(action(u"FileExit"_s, tr("Konec"), QKeySequence(u"Alt+F4"_s),
                           [this] { m_window.close(); }));
    m_mainBar = m_window.addToolBar(tr("Hlavní"));
    m_mainBar->setObjectName(u"MainToolBar"_s);
    // The toolbar holds the same action objects as the menu, so one change of state in update()
    // shows in both places.
    m_mainBar->addActions({fileNew, fileOpen, m_save, m_print});
}

// Fills the edit menu. Several of these actions are shared with the context menus, so disabling
// one there disables it here too.
void SchemeActions::buildEditMenu()
{
    m_editMenu = m_window.menuBar()->addMenu(tr("Úpravy"));
    m_cut = action(u"EditCut"_s, tr("Vyjmout"), QKeySequence(u"Ctrl+X"_s),
                   [this] { m_document.cutSelection(); });
    // Copying may put the first usable objects on the clipboard, so the states are computed again
    // at once; otherwise "Vložit" would stay disabled until the next update.
    m_copy = action(u"EditCopy"_s, tr("Kopírovat"), QKeySequence(u"Ctrl+C"_s), [this] {
        m_document.copySelection();
        update();
    });
    m_paste = action(u"EditPaste"_s, tr("Vložit"), QKeySequence(u"Ctrl+V"_s),
                     [this] { m_document.paste(); });
    m_delete = action(u"EditDelete"_s, tr("Vymazat"), QKeySequence::Delete,
                      [this] { m_document.deleteSelection(); });
    // setSelected has no effect on items that are not selectable, so the selection can end up
    // smaller than the number of items.
    m_selectAll = action(u"EditSelectAll"_s, tr("Vybrat vše"), QKeySequence(u"Ctrl+A"_s), [this] {
        for (QGraphicsItem *item : m_scene.items())
            item->setSelected(true);
    });
    m_properties =
        action(u"EditProperties"_s, tr("Vlastnosti..."), {}, [this] { m_window.editProperties(); });
    // One window method serves both entries: true stands for alignment, false for size.
    m_align = action(u"EditAlign"_s, tr("Zarovnání..."), {}, [this] { m_window.arrange(true); });
    m_size = action(u"EditSize"_s, tr("Velikost..."), {}, [this] { m_window.arrange(false); });
    m_front = action(u"EditBringToFront"_s, tr("Přenést do popředí"), {},
                     [this] { m_document.restackSelection(true); });
    m_back = action(u"EditSendToBack"_s, tr("Přenést do pozadí"), {},
                    [this] { m_document.restackSelection(false); });
    // When triggered fires, isChecked() already gives the new state. The flag is stored before the
    // scene's editability is set again, and the document's read-only state is passed along, so
    // unlocking never makes a view editable.
    m_lockNodes = action(u"EditLockNodes"_s, tr("Uzamknout položky"), {}, [this] {
        m_scene.scheme().lockNodes = m_lockNodes->isChecked();
        m_scene.setEditable(!m_document.isReadOnly());
    });
    // Storing the flag is enough here: prepareObjectMenu reads it from the scheme each time a
    // link's menu opens.
    m_lockLinks = action(u"EditLockLinks"_s, tr("Uzamknout čáry"), {},
                         [this] { m_scene.scheme().lockLinks = m_lockLinks->isChecked(); });
    for (QAction *lock : {m_lockNodes, m_lockLinks})
        lock->setCheckable(true);
    m_editMenu->addActions({m_cut, m_copy, m_paste, m_delete, m_selectAll});
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_front, m_back, m_align, m_size});
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_lockNodes, m_lockLinks, m_properties});
}

// Builds the mode switches and the insert entries. The modes share an exclusive action group, so
// checking one unchecks the others and the menu shows the mode in force.
void SchemeActions::buildObjectsMenu()
{
    m_objectsMenu = m_window.menuBar()->addMenu(tr("Objekty"));
    m_modes = new QActionGroup(&m_window);
    // Escape leaves any insert mode. In a read-only document it leads to ViewOnly, so the key
    // cannot open a view for editing.
    QAction *none = action(u"ObjectsNone"_s, tr("Edit Mode"), QKeySequence(Qt::Key_Escape), [this] {
        m_window.setMode(int(m_document.isReadOnly() ? Mode::ViewOnly : Mode::Edit));
    });
    none->setCheckable(true);
    none->setChecked(true);
    m_modes->addAction(none);
    m_objectsMenu->addAction(none);
    // The position in this list decides the shortcut: the rectangle at index 0 gets Ctrl+1 and the
    // hexagon at index 6 gets Ctrl+7. Reordering the list therefore changes the keys as well.
    const QList<std::tuple<Shape, QString, QString>> shapes{
        {Shape::Rectangle, u"ObjectsRectangle"_s, tr("Vložit obdelník")},
        {Shape::RoundRect, u"ObjectsRoundRect"_s, tr("Vložit zaoblený obdelník")},
        {Shape::Ellipse, u"ObjectsEllipse"_s, tr("Vložit elipsu")},
        {Shape::Triangle, u"ObjectsTriangle"_s, tr("Vložit trojúhelník")},
        {Shape::Rhombus, u"ObjectsRhomboid"_s, tr("Vložit kosočtverec")},
        {Shape::Pentagon, u"ObjectsPentagon"_s, tr("Vložit pětiúhelník")},
        {Shape::Hexagon, u"ObjectsHexagon"_s, tr("Vložit šestiúhelník")}};
    for (int i = 0; i < shapes.size(); ++i) {
        const auto &[shape, name, caption] = shapes[i];
        // The shape is copied into the lambda, because the list it comes from is gone by the time
        // the action is triggered.
        QAction *insert =
            action(name, caption, QKeySequence(u"Ctrl+%1"_s.arg(i + 1)), [this, shape = shape] {
                // The shape is set before the mode, so insertion never starts with the shape of
                // the previous choice.
                m_scene.setInsertShape(shape);
                m_window.setMode(int(Mode::InsertNode));
            });
        insert->setCheckable(true);
        m_modes->addAction(insert);
        m_editingActions.append(insert);
    }
    QAction *link = action(u"ObjectsLink"_s, tr("Propojit objekty"), QKeySequence(u"Ctrl+0"_s),
                           [this] { m_window.setMode(int(Mode::InsertLink)); });
    link->setCheckable(true);
    m_modes->addAction(link);
    m_editingActions.append(link);
    // mid(1) leaves out the edit mode entry, which is already in the menu. This works only while
    // that entry is the first one added to the group; buildPopups relies on the same.
    m_objectsMenu->addActions(m_modes->actions().mid(1));
    QAction *insertDefaultNode = action(u"InsertDefault"_s, tr("Vložit defaultní"), {}, [this] {
        m_document.insertDefault(m_window.palette().color(QPalette::Highlight));
    });
    // Inserts at once instead of switching the mode, so it stays out of the group; it still joins
    // the editing actions to be disabled in a view.
    m_editingActions.append(insertDefaultNode);
    m_objectsMenu->addAction(insertDefaultNode);
    m_objectsMenu->addSeparator();
    m_addNodes =
        action(u"AddNodesQVX"_s, tr("Vytvořit kopie aktuální položky dle filtru na strojích"), {},
               [this] { m_window.AddNodesQVX(); });
    m_objectsMenu->addAction(m_addNodes);
}

// Fills the view menu. Zoom is a percentage changed in steps of 10, so zooming in from 100 gives
// 110; update() disables each direction at its limit.
void SchemeActions::buildViewMenu()
{
    QMenu *view = m_window.menuBar()->addMenu(tr("Zobrazit"));
    m_zoomIn = action(u"ViewZoomIn"_s, tr("Zvětšit"), QKeySequence(u"Shift+Ctrl+I"_s),
                      [this] { m_view.setZoom(m_view.zoom() + 10); });
    m_zoomOut = action(u"ViewZoomOut"_s, tr("Zmenšit"), QKeySequence(u"Shift+Ctrl+O"_s),
                       [this] { m_view.setZoom(m_view.zoom() - 10); });
    m_actualSize =
        action(u"ViewActualSize"_s, tr("Skutečná velikost"), QKeySequence(u"Ctrl+="_s), [this] {
            m_view.setZoom(100);
            // Scrolls the top left corner of the scene into view; a rectangle of one unit is
            // enough as a target.
            m_view.ensureVisible(QRectF(m_scene.sceneRect().topLeft(), QSizeF(1, 1)));
        });
    m_wholeGraph =
        action(u"ViewWholeGraph"_s, tr("Celé schéma"), QKeySequence(u"Ctrl+W"_s), [this] {
            // An empty drawing has no width or height to divide by and is left alone.
            const QRectF whole = m_scene.drawingRect();
            if (whole.isEmpty())
                return;
            const QSizeF port = m_view.viewport()->size();
            // The tighter direction decides. A viewport of 800 by 600 and a drawing of 1600 by 800
            // give 0.5 and 0.75, so the zoom becomes 50. The cast cuts off the fraction, so
            // rounding cannot make the drawing larger than the viewport.
            m_view.setZoom(
                int(100 * std::min(port.width() / whole.width(), port.height() / whole.height())));
            m_view.centerOn(whole.center());
        });
    // The grid setting belongs to the scheme, not to the view. Changing the flag draws nothing by
    // itself, so a repaint is asked for.
    m_grid = action(u"ViewGrid"_s, tr("Zobrazit mřížku"), QKeySequence(u"Ctrl+G"_s), [this] {
        m_scene.scheme().showGrid = m_grid->isChecked();
        m_scene.update();
    });
    m_grid->setCheckable(true);
    view->addActions({m_zoomIn, m_zoomOut, m_actualSize, m_wholeGraph, m_grid});
}

// Builds the photo and transparent choices and the refresh entry. The two choices exclude each
// other through their group. They and the separator are hidden in a read-only window, which leaves
// just the refresh.
void SchemeActions::buildRefreshMenu()
{
    m_refreshMenu = m_window.menuBar()->addMenu(tr("Refresh"));
    m_refreshMenu->menuAction()->setObjectName(u"Refresh1"_s);
    auto *group = new QActionGroup(&m_window);
    m_foto = m_refreshMenu->addAction(tr("Foto"));
    m_foto->setObjectName(u"mFoto"_s);
    m_transparent = m_refreshMenu->addAction(tr("Transparent"));
    m_transparent->setObjectName(u"mTransparent"_s);
    for (QAction *item : {m_foto, m_transparent}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    m_refreshFotoSep = m_refreshMenu->addSeparator();
    QAction *refresh = m_refreshMenu->addAction(tr("Refresh"));
    refresh->setObjectName(u"mRefresh"_s);
    // These write the colours and photos into the file: an edited scheme only.
    for (QAction *item : {m_foto, m_transparent, refresh})
        QObject::connect(item, &QAction::triggered, &m_window, [this] {
            // The refresh comes first so that the save takes its result into the file. In a view
            // it runs as well, but nothing is saved.
            m_window.Refresh(true);
            if (!m_document.isReadOnly())
                m_window.FileSaveExecute();
        });
}

// Builds one context menu for objects and one for the empty drawing area. Both reuse actions made
// earlier, so those keep a single state and slot wherever they appear.
void SchemeActions::buildPopups()
{
    m_objectPopup = new QMenu(&m_window);
    m_objectPopup->setObjectName(u"ObjectsPopup"_s);
    m_clearPhoto =
        action(u"mClearPhoto"_s, tr("Vymazat Foto"), {}, [this] { m_document.clearPhotos(); });
    // The order must match the values of LinkAction, because prepareObjectMenu uses the value as
    // an index into m_linkItems. An entry put in the wrong place would enable or disable its
    // neighbour.
    const QList<std::tuple<QString, QString, LinkAction>> linkItems{
        {u"LinkAddPoint"_s, tr("Add Point"), LinkAction::AddPoint},
        {u"LinkRemovePoint"_s, tr("Remove Point"), LinkAction::RemovePoint},
        {u"LinkGrow"_s, tr("Grow (25%)"), LinkAction::Grow},
        {u"LinkShrink"_s, tr("Shrink (25%)"), LinkAction::Shrink},
        {u"LinkRotateCW"_s, tr("Rotate Right"), LinkAction::RotateCW},
        {u"LinkRotateCCW"_s, tr("Rotate Left"), LinkAction::RotateCCW},
        {u"LinkReverse"_s, tr("Reverse Direction"), LinkAction::Reverse}};
    for (const auto &[name, caption, which] : linkItems)
        m_linkItems.append(action(name, caption, {}, [this, which = which] {
            // The clicked point is read when the entry is chosen, so it is the one
            // prepareObjectMenu stored for the menu now open.
            m_document.linkAction(which, m_targetPt);
        }));
    m_objectPopup->addActions({m_clearPhoto, m_copy, m_properties});
    m_objectPopup->addSeparator();
    m_objectPopup->addActions(m_linkItems);
    m_objectPopup->addSeparator();
    m_objectPopup->addAction(m_addNodes);

    m_designerPopup = new QMenu(&m_window);
    m_designerPopup->setObjectName(u"DesignerPopup"_s);
    m_designerPopup->addActions(m_modes->actions().mid(1));
    m_designerPopup->addSeparator();
    m_designerPopup->addActions({m_paste, m_selectAll, m_properties});
}

// Adjusts the object menu to the clicked point and the selection. It must follow update(), which
// enables copying for any selection and would undo the stricter rule set here.
void SchemeActions::prepareObjectMenu(const QPointF &at)
{
    m_targetPt = at;
    // A view offers nothing to change or take away.
    m_copy->setEnabled(!m_document.isReadOnly() && !m_scene.selectedItems().isEmpty());
    // The link entries need a single selected item that is a link. A link selected together with a
    // node gives one link but two items, so they are hidden.
    const QList<int> links = m_scene.selectedLinks();
    const bool oneLink = links.size() == 1 && m_scene.selectedItems().size() == 1;
    for (QAction *item : std::as_const(m_linkItems))
        item->setVisible(oneLink);
    // Also protects the access below, which takes the first element of the list.
    if (!oneLink)
        return;
    const schemes::Scheme &scheme = m_scene.scheme();
    const schemes::Link &link = scheme.links.at(links.first());
    // Combines three conditions: an editable document, unlocked links, and a link whose geometry
    // can be altered at all.
    const bool changeable =
        !m_document.isReadOnly() && !scheme.lockLinks && schemes::LinkGeometry::changeable(link);
    auto enable = [this](LinkAction which, bool on) { m_linkItems[int(which)]->setEnabled(on); };
    // The two point entries exclude each other. On an existing break point breakPointAt gives its
    // index, so only removal is offered; elsewhere it is negative, and adding is offered if
    // insertionAt finds a place.
    enable(LinkAction::RemovePoint,
           changeable && schemes::LinkGeometry::breakPointAt(scheme, link, at) >= 0);
    enable(LinkAction::AddPoint,
           changeable && schemes::LinkGeometry::breakPointAt(scheme, link, at) < 0
               && schemes::LinkGeometry::insertionAt(scheme, link, at) >= 0);
    for (LinkAction which :
         {LinkAction::Grow, LinkAction::Shrink, LinkAction::RotateCW, LinkAction::RotateCCW})
        enable(which, changeable);
    // Reversing does not ask LinkGeometry::changeable, so it stays available for a link whose
    // points cannot be altered.
    enable(LinkAction::Reverse, !m_document.isReadOnly() && !scheme.lockLinks);
}

// Opens the context menu at a screen position, while at is the point in the scene. QMenu::popup
// returns at once, before anything is chosen, which is why the scene point has to be remembered in
// m_targetPt.
void SchemeActions::popup(const QPointF &at, const QPoint &screen, bool onObject)
{
    update();
    if (!onObject) {
        m_designerPopup->popup(screen);
        return;
    }
    prepareObjectMenu(at);
    m_objectPopup->popup(screen);
}

// Computes the states afresh from the current situation, so it can be called at any time after
// build(). It has to be called after changes to the selection, document, clipboard or zoom, as it
// does not watch them itself.
void SchemeActions::update()
{
    const schemes::Scheme &scheme = m_scene.scheme();
    const bool editable = !m_document.isReadOnly();
    const bool drawn = !scheme.empty();
    const qsizetype selected = m_scene.selectedItems().size();
    m_merge->setEnabled(editable && drawn);
    m_save->setEnabled(m_document.isModified() && editable);
    m_saveAs->setEnabled(drawn);
    // Besides a drawing this needs at least one printer known to the system; exports and "Uložit
    // jako" need just the drawing.
    m_print->setEnabled(drawn && !QPrinterInfo::availablePrinterNames().isEmpty());
    for (QAction *item : std::as_const(m_exports))
        item->setEnabled(drawn);
    m_cut->setEnabled(editable && selected > 0);
    m_copy->setEnabled(selected > 0);
    m_paste->setEnabled(editable && SchemeDocument::clipboardHoldsObjects());
    m_delete->setEnabled(editable && selected > 0);
    // Disabled once everything is selected: with 5 items it is on at 4 selected and off at 5.
    m_selectAll->setEnabled(editable && selected < m_scene.items().size());
    m_front->setEnabled(editable && selected > 0);
    m_back->setEnabled(editable && selected > 0);
    // Aligning needs something to align with, hence at least two items; the size entry follows the
    // same rule.
    m_align->setEnabled(editable && selected > 1);
    m_size->setEnabled(m_align->isEnabled());
    m_lockNodes->setEnabled(editable);
    m_lockLinks->setEnabled(editable);
    // Takes the marks over from the scheme, which may have been replaced. setChecked does not emit
    // triggered, so the lock slots do not run and nothing is written back.
    m_lockNodes->setChecked(scheme.lockNodes);
    m_lockLinks->setChecked(scheme.lockLinks);
    for (QAction *item : std::as_const(m_editingActions))
        item->setEnabled(editable);
    // The limits are excluded: at the maximum only zooming out remains, at the minimum only
    // zooming in.
    m_zoomIn->setEnabled(m_view.zoom() < schemes::zoom::maximum);
    m_zoomOut->setEnabled(m_view.zoom() > schemes::zoom::minimum);
    m_actualSize->setEnabled(m_view.zoom() != 100);
    m_wholeGraph->setEnabled(drawn);
    m_clearPhoto->setEnabled(editable);
    m_properties->setEnabled(editable);
    const QList<int> nodes = m_scene.selectedNodes();
    // Copies are made from one selected node that has a hint, and only while the machine filter is
    // on. The order of the conditions matters: the counts are tested before the first node is
    // read, and the callback is tested before it is called.
    m_addNodes->setEnabled(editable && selected == 1 && nodes.size() == 1
                           && !scheme.nodes.at(nodes.first()).hint.isEmpty() && m_machineFilterOn
                           && m_machineFilterOn());
}

} // namespace machines
