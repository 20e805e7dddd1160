#include "machines/forms/TMainForm.h"

#include "core/app/Prompt.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/forms/SchemeDialogs.h"
#include "machines/forms/SchemeDocument.h"
#include "machines/forms/SchemeFormatBar.h"
#include "machines/forms/SchemeScene.h"
#include "machines/schemes/LinkGeometry.h"
#include "machines/schemes/SchemeArrange.h"
#include "machines/schemes/SchemeEditing.h"
#include "machines/schemes/SchemeFile.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

using schemes::Node;
using schemes::Shape;
using Mode = SchemeScene::Mode;
using LinkAction = SchemeDocument::LinkAction;

namespace {

const QString untitled = u"Untitled"_s;

} // namespace

TMainForm::TMainForm(Services services, core::Prompt &prompt, QSettings &registry, QWidget *parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_prompt(prompt)
    , m_registry(registry)
{
    setObjectName(u"MainForm"_s);
    setWindowTitle(tr("Schémata"));
    setMinimumSize(900, 600);
    m_scene = new SchemeScene(this);
    m_view = new SchemeView(m_scene, this);
    m_document = std::make_unique<SchemeDocument>(*m_scene, [this] { setModified(true); });
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    m_machineLabel = new QLabel(central);
    m_machineLabel->setObjectName(u"lStroj"_s);
    layout->addWidget(m_machineLabel);
    layout->addWidget(m_view);
    setCentralWidget(central);
    buildActions();
    m_refreshTimer.setInterval(60000);
    m_blinkTimer.setInterval(schemes::SchemeBlink::intervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] {
        if (!m_dialogOpen)
            Refresh(false);
    });
    connect(&m_blinkTimer, &QTimer::timeout, this, &TMainForm::blinkTick);
    connect(m_scene, &SchemeScene::modified, this, [this] {
        setModified(true);
        updateStatus();
    });
    connect(m_scene, &SchemeScene::objectClicked, this, &TMainForm::objectClicked);
    connect(m_scene, &SchemeScene::doubleClicked, this, [this] {
        if (!m_document->isReadOnly())
            editProperties();
    });
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &TMainForm::selectionChanged);
    connect(m_scene, &SchemeScene::insertNodeAt, this,
            [this](const QPointF &at) { insertNode(m_scene->insertShape(), at); });
    connect(m_scene, &SchemeScene::insertLink, this, &TMainForm::addLink);
    connect(m_scene, &SchemeScene::mouseMoved, this, [this](const QPointF &at) {
        m_mouse = at;
        updateStatus();
    });
    connect(m_scene, &SchemeScene::menuRequested, this, &TMainForm::showMenu);
    connect(m_view, &SchemeView::zoomChanged, this, [this] {
        updateActions();
        updateStatus();
    });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TMainForm::updateActions);
    m_registry.beginGroup(u"MainForm"_s);
    m_autoRefresh->setChecked(m_registry.value(u"AutoRefresh.Checked"_s, true).toBool());
    m_foto->setChecked(m_registry.value(u"mFoto.Checked"_s, true).toBool());
    m_transparent->setChecked(m_registry.value(u"mTransparent.Checked"_s, false).toBool());
    restoreGeometry(m_registry.value(u"Placement"_s).toByteArray());
    m_registry.endGroup();
    setFileName(untitled);
    updateStatus();
}

TMainForm::~TMainForm() = default;

bool TMainForm::isReadonly() const
{
    return m_document->isReadOnly();
}

bool TMainForm::isModified() const
{
    return m_document->isModified();
}

QString TMainForm::fileName() const
{
    return m_document->fileName();
}

const schemes::SchemeFormat &TMainForm::format() const
{
    return m_formatBar->format();
}

QAction *TMainForm::action(const QString &name, const QString &caption,
                           const QKeySequence &shortcut, const std::function<void()> &slot)
{
    auto *item = new QAction(caption, this);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    if (slot)
        connect(item, &QAction::triggered, this, slot);
    return item;
}

void TMainForm::buildActions()
{
    buildFileMenu();
    buildEditMenu();
    buildObjectsMenu();
    buildViewMenu();
    buildRefreshMenu();
    buildFormatBar();
    buildStatusBar();
    buildPopups();
    m_editItems = {findChild<QAction *>(u"FileNew"_s),
                   findChild<QAction *>(u"FileOpen"_s),
                   m_merge,
                   m_save,
                   m_saveAs,
                   m_grid,
                   m_foto,
                   m_transparent,
                   m_refreshFotoSep,
                   m_editMenu->menuAction(),
                   m_objectsMenu->menuAction()};
    updateActions();
}

void TMainForm::buildFileMenu()
{
    QMenu *file = menuBar()->addMenu(tr("Soubor"));
    QAction *fileNew =
        action(u"FileNew"_s, tr("Nový"), QKeySequence(u"Ctrl+N"_s), [this] { FileNewExecute(); });
    QAction *fileOpen = action(u"FileOpen"_s, tr("Otevřít..."), QKeySequence(u"Ctrl+O"_s),
                               [this] { FileOpenExecute(); });
    m_merge = action(u"FileMerge"_s, tr("Merge..."), QKeySequence(u"Ctrl+M"_s),
                     [this] { FileMergeExecute(); });
    // Offered once a scheme was opened directly for editing.
    m_merge->setVisible(false);
    m_save = action(u"FileSave"_s, tr("Uložit"), QKeySequence(u"Ctrl+S"_s),
                    [this] { FileSaveExecute(); });
    m_saveAs = action(u"FileSaveAs"_s, tr("Uložit jako..."), {}, [this] { FileSaveAsExecute(); });
    m_print =
        action(u"FilePrint"_s, tr("Tisk..."), QKeySequence(u"Ctrl+P"_s), [this] { printScheme(); });
    file->addActions({fileNew, fileOpen, m_merge, m_save, m_saveAs});
    file->addSeparator();
    QMenu *exports = file->addMenu(tr("Export"));
    // No metafile writer exists here: the vector export is a PDF.
    m_exports = {action(u"ExportMetafile"_s, tr("Metafile..."), {},
                        [this] { exportAs(u"pdf"_s, tr("PDF (*.pdf)")); }),
                 action(u"ExportBitmap"_s, tr("Bitmap..."), {},
                        [this] { exportAs(u"png"_s, tr("Bitmap (*.png)")); })};
    exports->addActions(m_exports);
    file->addAction(m_print);
    file->addSeparator();
    file->addAction(
        action(u"FileExit"_s, tr("Konec"), QKeySequence(u"Alt+F4"_s), [this] { close(); }));
    m_mainBar = addToolBar(tr("Hlavní"));
    m_mainBar->setObjectName(u"MainToolBar"_s);
    m_mainBar->addActions({fileNew, fileOpen, m_save, m_print});
}

void TMainForm::buildEditMenu()
{
    m_editMenu = menuBar()->addMenu(tr("Úpravy"));
    m_cut = action(u"EditCut"_s, tr("Vyjmout"), QKeySequence(u"Ctrl+X"_s),
                   [this] { m_document->cutSelection(); });
    m_copy = action(u"EditCopy"_s, tr("Kopírovat"), QKeySequence(u"Ctrl+C"_s), [this] {
        m_document->copySelection();
        updateActions();
    });
    m_paste = action(u"EditPaste"_s, tr("Vložit"), QKeySequence(u"Ctrl+V"_s),
                     [this] { m_document->paste(); });
    m_delete = action(u"EditDelete"_s, tr("Vymazat"), QKeySequence::Delete,
                      [this] { m_document->deleteSelection(); });
    m_selectAll = action(u"EditSelectAll"_s, tr("Vybrat vše"), QKeySequence(u"Ctrl+A"_s), [this] {
        for (QGraphicsItem *item : m_scene->items())
            item->setSelected(true);
    });
    QAction *properties =
        action(u"EditProperties"_s, tr("Vlastnosti..."), {}, [this] { editProperties(); });
    m_align = action(u"EditAlign"_s, tr("Zarovnání..."), {}, [this] { arrange(true); });
    m_size = action(u"EditSize"_s, tr("Velikost..."), {}, [this] { arrange(false); });
    m_front = action(u"EditBringToFront"_s, tr("Přenést do popředí"), {},
                     [this] { m_document->restackSelection(true); });
    m_back = action(u"EditSendToBack"_s, tr("Přenést do pozadí"), {},
                    [this] { m_document->restackSelection(false); });
    m_lockNodes = action(u"EditLockNodes"_s, tr("Uzamknout položky"), {}, [this] {
        m_scene->scheme().lockNodes = m_lockNodes->isChecked();
        m_scene->setEditable(!m_document->isReadOnly());
    });
    m_lockLinks = action(u"EditLockLinks"_s, tr("Uzamknout čáry"), {},
                         [this] { m_scene->scheme().lockLinks = m_lockLinks->isChecked(); });
    for (QAction *lock : {m_lockNodes, m_lockLinks})
        lock->setCheckable(true);
    m_editMenu->addActions({m_cut, m_copy, m_paste, m_delete, m_selectAll});
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_front, m_back, m_align, m_size});
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_lockNodes, m_lockLinks, properties});
}

void TMainForm::buildObjectsMenu()
{
    m_objectsMenu = menuBar()->addMenu(tr("Objekty"));
    m_modes = new QActionGroup(this);
    QAction *none = action(u"ObjectsNone"_s, tr("Edit Mode"), QKeySequence(Qt::Key_Escape), [this] {
        setMode(int(m_document->isReadOnly() ? Mode::ViewOnly : Mode::Edit));
    });
    none->setCheckable(true);
    none->setChecked(true);
    m_modes->addAction(none);
    m_objectsMenu->addAction(none);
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
        QAction *insert =
            action(name, caption, QKeySequence(u"Ctrl+%1"_s.arg(i + 1)), [this, shape = shape] {
                m_scene->setInsertShape(shape);
                setMode(int(Mode::InsertNode));
            });
        insert->setCheckable(true);
        m_modes->addAction(insert);
        m_editingActions.append(insert);
    }
    QAction *link = action(u"ObjectsLink"_s, tr("Propojit objekty"), QKeySequence(u"Ctrl+0"_s),
                           [this] { setMode(int(Mode::InsertLink)); });
    link->setCheckable(true);
    m_modes->addAction(link);
    m_editingActions.append(link);
    m_objectsMenu->addActions(m_modes->actions().mid(1));
    QAction *insertDefaultNode = action(u"InsertDefault"_s, tr("Vložit defaultní"), {}, [this] {
        m_document->insertDefault(palette().color(QPalette::Highlight));
    });
    m_editingActions.append(insertDefaultNode);
    m_objectsMenu->addAction(insertDefaultNode);
    m_objectsMenu->addSeparator();
    m_addNodes =
        action(u"AddNodesQVX"_s, tr("Vytvořit kopie aktuální položky dle filtru na strojích"), {},
               [this] { AddNodesQVX(); });
    m_objectsMenu->addAction(m_addNodes);
}

void TMainForm::buildViewMenu()
{
    QMenu *view = menuBar()->addMenu(tr("Zobrazit"));
    m_zoomIn = action(u"ViewZoomIn"_s, tr("Zvětšit"), QKeySequence(u"Shift+Ctrl+I"_s),
                      [this] { m_view->setZoom(m_view->zoom() + 10); });
    m_zoomOut = action(u"ViewZoomOut"_s, tr("Zmenšit"), QKeySequence(u"Shift+Ctrl+O"_s),
                       [this] { m_view->setZoom(m_view->zoom() - 10); });
    m_actualSize =
        action(u"ViewActualSize"_s, tr("Skutečná velikost"), QKeySequence(u"Ctrl+="_s), [this] {
            m_view->setZoom(100);
            m_view->ensureVisible(QRectF(m_scene->sceneRect().topLeft(), QSizeF(1, 1)));
        });
    m_wholeGraph =
        action(u"ViewWholeGraph"_s, tr("Celé schéma"), QKeySequence(u"Ctrl+W"_s), [this] {
            const QRectF whole = m_scene->drawingRect();
            if (whole.isEmpty())
                return;
            const QSizeF port = m_view->viewport()->size();
            m_view->setZoom(
                int(100 * std::min(port.width() / whole.width(), port.height() / whole.height())));
            m_view->centerOn(whole.center());
        });
    m_grid = action(u"ViewGrid"_s, tr("Zobrazit mřížku"), QKeySequence(u"Ctrl+G"_s), [this] {
        m_scene->scheme().showGrid = m_grid->isChecked();
        m_scene->update();
    });
    m_grid->setCheckable(true);
    view->addActions({m_zoomIn, m_zoomOut, m_actualSize, m_wholeGraph, m_grid});
}

void TMainForm::buildRefreshMenu()
{
    m_refreshMenu = menuBar()->addMenu(tr("Refresh"));
    m_refreshMenu->menuAction()->setObjectName(u"Refresh1"_s);
    auto *group = new QActionGroup(this);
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
        connect(item, &QAction::triggered, this, [this] {
            Refresh(true);
            if (!m_document->isReadOnly())
                FileSaveExecute();
        });
    QToolBar *liveBar = addToolBar(tr("Stav"));
    liveBar->setObjectName(u"LiveToolBar"_s);
    m_autoRefresh = new QCheckBox(tr("Auto Refresh"), liveBar);
    m_autoRefresh->setObjectName(u"AutoRefresh"_s);
    liveBar->addWidget(m_autoRefresh);
    connect(m_autoRefresh, &QCheckBox::clicked, this, [this](bool on) {
        setTimers(on);
        Refresh(false);
    });
}

void TMainForm::buildFormatBar()
{
    m_formatBar = new SchemeFormatBar(
        *m_scene,
        [this](const SchemeFormatBar::Change &change) { m_document->applyFormat(change); }, this);
    addToolBar(m_formatBar);
}

void TMainForm::buildStatusBar()
{
    for (int i = 0; i < 8; ++i) {
        auto *panel = new QLabel(statusBar());
        panel->setObjectName(u"StatusPanel%1"_s.arg(i));
        panel->setMinimumWidth(i == 7 ? 200 : 70);
        statusBar()->addWidget(panel, i == 7 ? 1 : 0);
        m_panels.append(panel);
    }
}

void TMainForm::buildPopups()
{
    m_objectPopup = new QMenu(this);
    m_objectPopup->setObjectName(u"ObjectsPopup"_s);
    m_clearPhoto =
        action(u"mClearPhoto"_s, tr("Vymazat Foto"), {}, [this] { m_document->clearPhotos(); });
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
            m_document->linkAction(which, m_targetPt);
        }));
    QAction *properties = findChild<QAction *>(u"EditProperties"_s);
    m_objectPopup->addActions({m_clearPhoto, m_copy, properties});
    m_objectPopup->addSeparator();
    m_objectPopup->addActions(m_linkItems);
    m_objectPopup->addSeparator();
    m_objectPopup->addAction(m_addNodes);

    m_designerPopup = new QMenu(this);
    m_designerPopup->setObjectName(u"DesignerPopup"_s);
    m_designerPopup->addActions(m_modes->actions().mid(1));
    m_designerPopup->addSeparator();
    m_designerPopup->addActions({m_paste, m_selectAll, properties});
}

void TMainForm::prepareObjectMenu(const QPointF &at)
{
    m_targetPt = at;
    // A view offers nothing to change or take away.
    m_copy->setEnabled(!m_document->isReadOnly() && !m_scene->selectedItems().isEmpty());
    const QList<int> links = m_scene->selectedLinks();
    const bool oneLink = links.size() == 1 && m_scene->selectedItems().size() == 1;
    for (QAction *item : std::as_const(m_linkItems))
        item->setVisible(oneLink);
    if (!oneLink)
        return;
    const schemes::Scheme &scheme = m_scene->scheme();
    const schemes::Link &link = scheme.links.at(links.first());
    const bool changeable =
        !m_document->isReadOnly() && !scheme.lockLinks && schemes::LinkGeometry::changeable(link);
    auto enable = [this](LinkAction which, bool on) { m_linkItems[int(which)]->setEnabled(on); };
    enable(LinkAction::RemovePoint,
           changeable && schemes::LinkGeometry::breakPointAt(scheme, link, at) >= 0);
    enable(LinkAction::AddPoint,
           changeable && schemes::LinkGeometry::breakPointAt(scheme, link, at) < 0
               && schemes::LinkGeometry::insertionAt(scheme, link, at) >= 0);
    for (LinkAction which :
         {LinkAction::Grow, LinkAction::Shrink, LinkAction::RotateCW, LinkAction::RotateCCW})
        enable(which, changeable);
    enable(LinkAction::Reverse, !m_document->isReadOnly() && !scheme.lockLinks);
}

void TMainForm::showMenu(const QPointF &at, const QPoint &screen, bool onObject)
{
    updateActions();
    if (!onObject) {
        m_designerPopup->popup(screen);
        return;
    }
    prepareObjectMenu(at);
    m_objectPopup->popup(screen);
}

void TMainForm::setMode(int mode)
{
    m_scene->setMode(Mode(mode));
    if (Mode(mode) == Mode::Edit || Mode(mode) == Mode::ViewOnly)
        findChild<QAction *>(u"ObjectsNone"_s)->setChecked(true);
    m_view->setDragMode(Mode(mode) == Mode::Edit || Mode(mode) == Mode::ViewOnly
                            ? QGraphicsView::RubberBandDrag
                            : QGraphicsView::NoDrag);
    updateStatus();
}

bool TMainForm::event(QEvent *event)
{
    // The application's hints go to the last panel.
    if (event->type() == QEvent::StatusTip) {
        m_panels.last()->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

QString TMainForm::statusPanel(int panel) const
{
    return m_panels.at(panel)->text();
}

void TMainForm::updateStatus()
{
    if (m_panels.isEmpty())
        return;
    static const char *const modes[] = {QT_TR_NOOP("Pouze prohlížení"), QT_TR_NOOP("Editování"),
                                        QT_TR_NOOP("Vložit položku"),
                                        QT_TR_NOOP("Inserting Link/Line")};
    m_panels[0]->setText(tr(modes[int(m_scene->mode())]));
    const QList<QGraphicsItem *> items = m_scene->selectedItems();
    const QList<int> nodes = m_scene->selectedNodes();
    const QList<int> links = m_scene->selectedLinks();
    if (items.size() == 1 && nodes.size() == 1) {
        const Node &node = m_scene->scheme().nodes.at(nodes.first());
        m_panels[1]->setText(
            u"(%1, %2)"_s.arg(qRound(node.rect.left())).arg(qRound(node.rect.top())));
        m_panels[2]->setText(
            u"%1 x %2"_s.arg(qRound(node.rect.width())).arg(qRound(node.rect.height())));
        m_panels[3]->setText(node.text.section(u'\n', 0, 0));
    } else if (items.size() == 1 && links.size() == 1) {
        const schemes::Link &link = m_scene->scheme().links.at(links.first());
        m_panels[1]->clear();
        m_panels[2]->setText(
            tr("%1 point(s)").arg(schemes::linePoints(m_scene->scheme(), link).size()));
        m_panels[3]->setText(link.text);
    } else {
        m_panels[1]->clear();
        m_panels[2]->clear();
        m_panels[3]->setText(tr("%1 objects selected").arg(items.size()));
    }
    m_panels[4]->setText(m_document->isModified() ? tr("Modified") : QString());
    m_panels[5]->setText(u"%1%"_s.arg(m_view->zoom()));
    m_panels[6]->setText(u"(%1, %2)"_s.arg(qRound(m_mouse.x())).arg(qRound(m_mouse.y())));
}

void TMainForm::opened(const core::ScreenCall &call)
{
    // One window for the program's life: closing only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (call.argument.isEmpty())
        openForEditing();
    else
        viewForRegister(call.argument);
}

void TMainForm::viewForRegister(const QString &file)
{
    // The photos come with a fresh window; later views refresh colours only.
    const bool photos = m_fresh || !isVisible();
    m_fresh = false;
    if (isMinimized())
        showNormal();
    m_refreshMenu->menuAction()->setVisible(true);
    m_autoRefresh->setVisible(true);
    if (!FileOpenExecuteAuto(file, true))
        return;
    show();
    raise();
    Refresh(photos);
    applyZoom();
}

void TMainForm::openForEditing()
{
    if (isMinimized())
        showNormal();
    m_refreshMenu->menuAction()->setVisible(true);
    m_autoRefresh->setVisible(false);
    setTimers(false);
    const QStringList files = schemeFiles();
    if (files.size() == 1) {
        if (!FileOpenExecuteAuto(QDir(m_services.gridFolder).filePath(files.first()), false))
            return;
    } else if (files.size() > 1) {
        if (!FileOpenExecute())
            return;
    } else {
        QDir().mkpath(m_services.gridFolder);
        FileNewExecute();
        FileSaveExecute();
        if (!FileOpenExecuteAuto(QDir(m_services.gridFolder).filePath(u"QVX.sgp"_s), false))
            return;
    }
    show();
    raise();
    applyZoom();
}

QStringList TMainForm::schemeFiles() const
{
    return QDir(m_services.gridFolder)
        .entryList({u"QVX*.sgp"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString TMainForm::zoomKey(const QString &fileName)
{
    return QFileInfo(fileName).fileName() + u"_Zoom"_s;
}

void TMainForm::applyZoom()
{
    m_registry.beginGroup(u"MainForm"_s);
    m_view->setZoom(m_registry.value(zoomKey(m_document->fileName()), 100).toInt());
    m_registry.endGroup();
}

void TMainForm::storeZoom()
{
    if (m_document->fileName() == untitled)
        return;
    m_registry.beginGroup(u"MainForm"_s);
    m_registry.setValue(zoomKey(m_document->fileName()), m_view->zoom());
    m_registry.setValue(u"AutoRefresh.Checked"_s, m_autoRefresh->isChecked());
    m_registry.setValue(u"mFoto.Checked"_s, m_foto->isChecked());
    m_registry.setValue(u"mTransparent.Checked"_s, m_transparent->isChecked());
    m_registry.endGroup();
}

bool TMainForm::confirmSaveChanges()
{
    if (m_document->isReadOnly() || !m_document->isModified())
        return true;
    switch (m_prompt.ask(tr("Schéma bylo změněno, chcete uložit změny?"),
                         core::Prompt::Buttons::YesNoCancel)) {
    case core::Prompt::Answer::Yes: FileSaveExecute(); return !m_document->isModified();
    case core::Prompt::Answer::No: return true;
    default: return false;
    }
}

bool TMainForm::FileOpenExecuteAuto(const QString &fileName, bool readOnly)
{
    if (!confirmSaveChanges())
        return false;
    QString error;
    std::optional<schemes::Scheme> scheme = schemes::SchemeFile::read(fileName, &error);
    if (!scheme) {
        m_prompt.error(error);
        return false;
    }
    storeZoom();
    m_document->setReadOnly(readOnly);
    m_scene->setScheme(std::move(*scheme));
    if (readOnly) {
        m_scene->scheme().showGrid = false;
        setTimers(m_autoRefresh->isChecked());
        Refresh(false);
    } else {
        m_scene->scheme().showGrid = true;
    }
    m_grid->setChecked(m_scene->scheme().showGrid);
    if (!readOnly)
        m_merge->setVisible(true);
    applyReadOnlyLook();
    setMode(int(readOnly ? Mode::ViewOnly : Mode::Edit));
    setFileName(fileName);
    setModified(false);
    return true;
}

void TMainForm::applyReadOnlyLook()
{
    for (QAction *item : std::as_const(m_editItems))
        item->setVisible(!m_document->isReadOnly());
    // Merge comes back only with a scheme opened directly for editing.
    if (m_document->isReadOnly())
        m_merge->setVisible(false);
    m_mainBar->setVisible(!m_document->isReadOnly());
    // The font boxes and every button of the format toolbar; the bar stays.
    for (QAction *item : m_formatBar->actions())
        item->setVisible(!m_document->isReadOnly());
    updateActions();
}

void TMainForm::clearDrawing()
{
    m_scene->setScheme({});
    m_machineLabel->clear();
}

void TMainForm::FileNewExecute()
{
    if (!confirmSaveChanges())
        return;
    storeZoom();
    clearDrawing();
    m_view->setZoom(100);
    m_document->setReadOnly(false);
    applyReadOnlyLook();
    setModified(false);
    const QDir folder(m_services.gridFolder);
    const QString plant = folder.filePath(u"QVX.sgp"_s);
    if (!QFileInfo::exists(plant)) {
        setFileName(plant);
        return;
    }
    const std::optional<QString> location =
        m_services.chooseLocation ? m_services.chooseLocation() : std::nullopt;
    if (!location) {
        setFileName(untitled);
        hide();
        return;
    }
    const QString file = folder.filePath(u"QVX_"_s + *location + u".sgp"_s);
    // A code naming another folder makes no scheme file of its own.
    if (QFileInfo(file).absolutePath() != QFileInfo(folder.path()).absoluteFilePath()) {
        m_prompt.warning(tr("Kód umístění \"%1\" nelze použít jako název souboru.").arg(*location));
        setFileName(untitled);
        return;
    }
    // Declined: the new drawing stays unnamed, so no save overwrites the file
    // without asking again.
    if (!mayOverwrite(file)) {
        setFileName(untitled);
        return;
    }
    setFileName(file);
}

bool TMainForm::FileOpenExecute()
{
    if (!confirmSaveChanges() || !m_services.openDialog) {
        setFileName(untitled);
        hide();
        return false;
    }
    const auto [file, readOnly] = m_services.openDialog(m_services.gridFolder, true);
    if (file.isEmpty()) {
        setFileName(untitled);
        hide();
        return false;
    }
    m_document->setModified(false); // asked above already
    if (!FileOpenExecuteAuto(file, false))
        return false;
    m_document->setReadOnly(readOnly);
    updateActions();
    applyZoom();
    return true;
}

bool TMainForm::save(const QString &path)
{
    QString error;
    if (!schemes::SchemeFile::write(m_scene->scheme(), path, &error)) {
        m_prompt.error(error);
        return false;
    }
    setFileName(path);
    setModified(false);
    return true;
}

void TMainForm::FileSaveExecute()
{
    // A view never writes its file: the refresh colours stay in memory.
    if (m_document->isReadOnly())
        return;
    if (m_document->fileName() != untitled) {
        save(m_document->fileName());
        return;
    }
    const QString path =
        m_services.saveDialog ? m_services.saveDialog(m_services.gridFolder, u"QVX"_s) : QString();
    if (!path.isEmpty())
        save(path);
}

bool TMainForm::mayOverwrite(const QString &file)
{
    return !QFileInfo::exists(file)
        || m_prompt.confirm(tr("Soubor \"%1\" již existuje.").arg(file) + u'\n' + tr("Přepsat?"),
                            core::Prompt::Icon::Information);
}

void TMainForm::FileSaveAsExecute()
{
    if (!mayOverwrite(m_document->fileName()))
        return;
    const QString path =
        m_services.saveDialog ? m_services.saveDialog(m_services.gridFolder, u"QVX"_s) : QString();
    if (path.isEmpty() || !save(path))
        return;
    m_document->setReadOnly(false);
    applyReadOnlyLook();
}

void TMainForm::setFileName(const QString &path)
{
    m_document->setFileName(path);
    setWindowTitle(path + u" - "_s + m_services.title);
}

void TMainForm::setModified(bool modified)
{
    m_document->setModified(modified);
    updateActions();
    updateStatus();
}

void TMainForm::updateActions()
{
    const schemes::Scheme &scheme = m_scene->scheme();
    const bool editable = !m_document->isReadOnly();
    const bool drawn = !scheme.empty();
    const qsizetype selected = m_scene->selectedItems().size();
    m_merge->setEnabled(editable && drawn);
    m_save->setEnabled(m_document->isModified() && editable);
    m_saveAs->setEnabled(drawn);
    m_print->setEnabled(drawn && !QPrinterInfo::availablePrinterNames().isEmpty());
    for (QAction *item : std::as_const(m_exports))
        item->setEnabled(drawn);
    m_cut->setEnabled(editable && selected > 0);
    m_copy->setEnabled(selected > 0);
    m_paste->setEnabled(editable && SchemeDocument::clipboardHoldsObjects());
    m_delete->setEnabled(editable && selected > 0);
    m_selectAll->setEnabled(editable && selected < m_scene->items().size());
    m_front->setEnabled(editable && selected > 0);
    m_back->setEnabled(editable && selected > 0);
    m_align->setEnabled(editable && selected > 1);
    m_size->setEnabled(m_align->isEnabled());
    m_lockNodes->setEnabled(editable);
    m_lockLinks->setEnabled(editable);
    m_lockNodes->setChecked(scheme.lockNodes);
    m_lockLinks->setChecked(scheme.lockLinks);
    for (QAction *item : std::as_const(m_editingActions))
        item->setEnabled(editable);
    m_zoomIn->setEnabled(m_view->zoom() < schemes::zoom::maximum);
    m_zoomOut->setEnabled(m_view->zoom() > schemes::zoom::minimum);
    m_actualSize->setEnabled(m_view->zoom() != 100);
    m_wholeGraph->setEnabled(drawn);
    m_clearPhoto->setEnabled(editable);
    findChild<QAction *>(u"EditProperties"_s)->setEnabled(editable);
    const QList<int> nodes = m_scene->selectedNodes();
    m_addNodes->setEnabled(editable && selected == 1 && nodes.size() == 1
                           && !scheme.nodes.at(nodes.first()).hint.isEmpty()
                           && m_services.machineFilterOn && m_services.machineFilterOn());
}

void TMainForm::setTimers(bool on)
{
    if (on) {
        m_refreshTimer.start();
        m_blinkTimer.start();
    } else {
        m_refreshTimer.stop();
        m_blinkTimer.stop();
    }
}

void TMainForm::Refresh(bool foto)
{
    m_refreshRunning = true;
    const core::services::WaitCursor wait;
    schemes::SchemeRefresh::Options options;
    options.readOnly = m_document->isReadOnly();
    options.photos = foto && m_foto->isChecked();
    options.transparent = m_transparent->isChecked();
    m_scene->scheme().markerColor = palette().color(QPalette::Highlight);
    if (m_services.currentMachine)
        options.current = m_services.currentMachine();
    const QList<int> selected =
        schemes::SchemeRefresh::apply(m_scene->scheme(), m_services.lookup, options);
    // Only photos make items again; colours are painted on the items there are.
    if (options.photos)
        m_scene->rebuild();
    else
        m_scene->restyle();
    m_scene->selectNodes(selected);
    m_refreshRunning = false;
}

void TMainForm::blinkTick()
{
    if (m_blink.tick(m_scene->scheme(), m_refreshRunning || m_dialogOpen))
        m_scene->updateVisibility();
}

void TMainForm::selectMachine(const QString &number)
{
    if (m_nodesBeingAdded || !isVisible())
        return;
    m_machineLabel->clear();
    QList<int> nodes;
    const QList<Node> &all = m_scene->scheme().nodes;
    for (int i = 0; i < all.size(); ++i)
        if (all[i].text == number) {
            nodes.append(i);
            break;
        }
    m_scene->selectNodes(nodes);
}

void TMainForm::objectClicked(const QString &text)
{
    const QString number = text.trimmed();
    if (number.isEmpty() || !m_services.moveRegister)
        return;
    if (m_document->isReadOnly() || m_scene->selectedItems().size() == 1)
        m_services.moveRegister(number);
}

void TMainForm::selectionChanged()
{
    const QList<QGraphicsItem *> items = m_scene->selectedItems();
    const QList<int> nodes = m_scene->selectedNodes();
    updateActions();
    updateStatus();
    if (items.size() != 1)
        return;
    // One object: its hint above the drawing (a link has none), its format
    // in the toolbar; several keep the label as it is.
    m_machineLabel->setText(nodes.size() == 1 ? m_scene->scheme().nodes.at(nodes.first()).hint
                                              : QString());
    m_formatBar->showFormat();
}

void TMainForm::AddNodesQVX()
{
    const QList<int> nodes = m_scene->selectedNodes();
    if (m_document->isReadOnly() || nodes.size() != 1 || m_scene->selectedItems().size() != 1
        || !m_services.filteredMachines)
        return;
    if (m_scene->scheme().nodes.at(nodes.first()).hint.isEmpty())
        return;
    const std::optional<QStringList> machines = m_services.filteredMachines();
    if (!machines)
        return;
    if (!m_prompt.confirm(tr("Vytvořit kopie aktuální položky dle filtru na strojích?") + u"\n\r"_s
                          + tr("Počet strojů: ") + QString::number(machines->size())))
        return;
    m_nodesBeingAdded = true;
    const int before = m_scene->scheme().nodes.size();
    const int added = schemes::NodesPerMachine::add(m_scene->scheme(), nodes.first(), *machines,
                                                    palette().color(QPalette::Highlight));
    m_scene->rebuild();
    QList<int> copies;
    for (int i = before; i < before + added; ++i)
        copies.append(i);
    m_scene->selectNodes(copies);
    m_nodesBeingAdded = false;
    if (added > 0)
        setModified(true);
}

void TMainForm::arrange(bool alignment)
{
    const QList<int> nodes = m_scene->selectedNodes();
    if (m_document->isReadOnly() || nodes.size() < 2)
        return;
    SchemeArrangeDialog dialog(
        alignment ? SchemeArrangeDialog::Kind::Align : SchemeArrangeDialog::Kind::Size, this);
    const std::optional<std::pair<int, int>> choice = dialog.Execute();
    if (!choice || (choice->first == 0 && choice->second == 0))
        return;
    if (alignment)
        schemes::align(m_scene->scheme(), nodes, schemes::Align(choice->first),
                       schemes::Align(choice->second));
    else
        schemes::resize(m_scene->scheme(), nodes, schemes::Resize(choice->first),
                        schemes::Resize(choice->second));
    m_scene->rebuild();
    setModified(true);
}

void TMainForm::insertNode(Shape shape, const QPointF &at)
{
    if (m_document->isReadOnly())
        return;
    m_document->insertNode(shape, at, m_formatBar->format());
    // One node per choice of the shape.
    setMode(int(Mode::Edit));
}

void TMainForm::addLink(int from, int to)
{
    if (m_document->addLink(from, to, m_formatBar->format()))
        setMode(int(Mode::Edit));
}

void TMainForm::FileMergeExecute()
{
    if (m_document->isReadOnly() || !m_services.openDialog)
        return;
    const QString file = m_services.openDialog(m_services.gridFolder, false).first;
    if (file.isEmpty())
        return;
    QString error;
    const std::optional<schemes::Scheme> other = schemes::SchemeFile::read(file, &error);
    if (!other) {
        m_prompt.error(error);
        return;
    }
    m_document->merge(*other);
}

void TMainForm::editProperties()
{
    if (m_document->isReadOnly())
        return;
    const QList<int> nodes = m_scene->selectedNodes();
    const QList<int> links = m_scene->selectedLinks();
    schemes::Scheme &scheme = m_scene->scheme();
    auto applied = [this] {
        m_scene->rebuild();
        setModified(true);
    };
    if (nodes.isEmpty() && links.isEmpty()) {
        SchemeDrawingDialog dialog(scheme, m_prompt, this);
        dialog.Execute([this, &dialog, &scheme] {
            dialog.applyTo(scheme);
            m_grid->setChecked(scheme.showGrid);
            m_scene->update();
            setModified(true);
        });
        return;
    }
    if (!nodes.isEmpty() && !links.isEmpty()) {
        SchemeObjectDialog dialog(schemes::ObjectChange::of(scheme, nodes, links), this);
        dialog.Execute([&] {
            dialog.change().applyTo(scheme, nodes, links);
            applied();
        });
        return;
    }
    // The node and link dialogs keep the refresh and the blink off their colours.
    m_dialogOpen = true;
    if (links.isEmpty()) {
        SchemeNodeDialog dialog(schemes::NodeChange::of(scheme, nodes), m_prompt,
                                m_services.pictureDialog, this);
        dialog.Execute([&] {
            dialog.change().applyTo(scheme, nodes);
            applied();
        });
    } else {
        SchemeLinkDialog dialog(schemes::LinkChange::of(scheme, links), this);
        dialog.Execute([&] {
            dialog.change().applyTo(scheme, links);
            applied();
        });
    }
    m_dialogOpen = false;
}

void TMainForm::exportAs(const QString &extension, const QString &filter)
{
    if (!m_services.exportDialog)
        return;
    const QString path = m_services.exportDialog(
        QFileInfo(m_document->fileName()).completeBaseName() + u'.' + extension, filter);
    if (!path.isEmpty())
        exportPicture(path);
}

void TMainForm::exportPicture(const QString &path)
{
    const QRectF source = m_scene->drawingRect().adjusted(-10, -10, 10, 10);
    if (source.isEmpty())
        return;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    m_scene->clearSelection();
    if (path.endsWith(u".pdf"_s, Qt::CaseInsensitive)) {
        QPdfWriter writer(path);
        writer.setTitle(m_services.title);
        QPainter painter(&writer);
        if (painter.isActive())
            m_scene->render(&painter, QRectF(), source);
        else
            m_prompt.error(tr("Soubor \"%1\" nelze uložit.").arg(path));
    } else {
        QImage image(source.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(), source);
        painter.end();
        if (!image.save(path))
            m_prompt.error(tr("Soubor \"%1\" nelze uložit.").arg(path));
    }
    for (QGraphicsItem *item : selected)
        item->setSelected(true);
}

void TMainForm::printScheme()
{
    if (m_scene->scheme().empty())
        return;
    QPrinter printer;
    printer.setDocName(m_services.title);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    const QRectF page = QRectF(painter.viewport()).adjusted(50, 50, -50, -50);
    m_scene->render(&painter, page, m_scene->drawingRect());
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (!confirmSaveChanges()) {
        event->ignore();
        return;
    }
    storeZoom();
    m_registry.beginGroup(u"MainForm"_s);
    m_registry.setValue(u"Placement"_s, saveGeometry());
    m_registry.endGroup();
    setTimers(false);
    clearDrawing();
    setFileName(untitled);
    setModified(false);
    event->accept();
}

} // namespace machines
