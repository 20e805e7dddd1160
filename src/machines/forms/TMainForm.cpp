#include "machines/forms/TMainForm.h"

#include "core/app/Prompt.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/forms/SchemeDialogs.h"
#include "machines/forms/SchemeScene.h"
#include "machines/schemes/SchemeArrange.h"
#include "machines/schemes/SchemeFile.h"

#include <QActionGroup>
#include <QGraphicsItem>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

using schemes::Node;
using schemes::Shape;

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
    connect(m_scene, &SchemeScene::modified, this, [this] { setModified(true); });
    connect(m_scene, &SchemeScene::objectClicked, this, &TMainForm::objectClicked);
    connect(m_scene, &SchemeScene::doubleClicked, this, [this] {
        if (!m_readOnly)
            editProperties();
    });
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &TMainForm::selectionChanged);
    connect(m_view, &SchemeView::zoomChanged, this,
            [this](int zoom) { statusBar()->showMessage(u"%1%"_s.arg(zoom)); });
    m_registry.beginGroup(u"MainForm"_s);
    m_autoRefresh->setChecked(m_registry.value(u"AutoRefresh.Checked"_s, true).toBool());
    m_foto->setChecked(m_registry.value(u"mFoto.Checked"_s, true).toBool());
    m_transparent->setChecked(m_registry.value(u"mTransparent.Checked"_s, false).toBool());
    m_registry.endGroup();
    setFileName(untitled);
}

TMainForm::~TMainForm() = default;

void TMainForm::buildActions()
{
    auto action = [this](const QString &name, const QString &caption, const QKeySequence &shortcut,
                         auto slot) {
        auto *item = new QAction(caption, this);
        item->setObjectName(name);
        item->setShortcut(shortcut);
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    QMenu *file = menuBar()->addMenu(tr("Soubor"));
    QAction *fileNew =
        action(u"FileNew"_s, tr("Nový"), QKeySequence(u"Ctrl+N"_s), [this] { FileNewExecute(); });
    QAction *fileOpen = action(u"FileOpen"_s, tr("Otevřít..."), QKeySequence(u"Ctrl+O"_s),
                               [this] { FileOpenExecute(); });
    m_save = action(u"FileSave"_s, tr("Uložit"), QKeySequence(u"Ctrl+S"_s),
                    [this] { FileSaveExecute(); });
    m_saveAs = action(u"FileSaveAs"_s, tr("Uložit jako..."), {}, [this] { FileSaveAsExecute(); });
    QAction *print =
        action(u"FilePrint"_s, tr("Tisk..."), QKeySequence(u"Ctrl+P"_s), [this] { printScheme(); });
    file->addActions({fileNew, fileOpen, m_save, m_saveAs});
    file->addSeparator();
    QMenu *exports = file->addMenu(tr("Export"));
    exports->addAction(action(u"ExportBitmap"_s, tr("Bitmap..."), {}, [this] {
        const QString path = m_services.saveDialog(
            m_services.gridFolder, QFileInfo(m_fileName).completeBaseName() + u".png"_s);
        if (!path.isEmpty())
            exportPicture(path);
    }));
    exports->addAction(action(u"ExportPdf"_s, tr("PDF..."), {}, [this] {
        const QString path = m_services.saveDialog(
            m_services.gridFolder, QFileInfo(m_fileName).completeBaseName() + u".pdf"_s);
        if (!path.isEmpty())
            exportPicture(path);
    }));
    file->addAction(print);
    file->addSeparator();
    file->addAction(
        action(u"FileExit"_s, tr("Konec"), QKeySequence(u"Alt+F4"_s), [this] { close(); }));

    m_editMenu = menuBar()->addMenu(tr("Úpravy"));
    m_delete =
        action(u"EditDelete"_s, tr("Vymazat"), QKeySequence::Delete, [this] { deleteSelection(); });
    QAction *selectAll =
        action(u"EditSelectAll"_s, tr("Vybrat vše"), QKeySequence(u"Ctrl+A"_s), [this] {
            for (QGraphicsItem *item : m_scene->items())
                item->setSelected(true);
        });
    QAction *properties =
        action(u"EditProperties"_s, tr("Vlastnosti..."), {}, [this] { editProperties(); });
    m_align = action(u"EditAlign"_s, tr("Zarovnání..."), {}, [this] { arrange(true); });
    m_size = action(u"EditSize"_s, tr("Velikost..."), {}, [this] { arrange(false); });
    QAction *front = action(u"EditBringToFront"_s, tr("Přenést do popředí"), {},
                            [this] { restackSelection(true); });
    QAction *back = action(u"EditSendToBack"_s, tr("Přenést do pozadí"), {},
                           [this] { restackSelection(false); });
    m_editMenu->addActions({m_delete, selectAll, front, back, m_align, m_size, properties});

    m_objectsMenu = menuBar()->addMenu(tr("Objekty"));
    const QList<std::pair<Shape, QString>> shapes{
        {Shape::Rectangle, tr("Vložit obdelník")},
        {Shape::RoundRect, tr("Vložit zaoblený obdelník")},
        {Shape::Ellipse, tr("Vložit elipsu")},
        {Shape::Triangle, tr("Vložit trojúhelník")},
        {Shape::Rhombus, tr("Vložit kosočtverec")},
        {Shape::Pentagon, tr("Vložit pětiúhelník")},
        {Shape::Hexagon, tr("Vložit šestiúhelník")}};
    for (int i = 0; i < shapes.size(); ++i) {
        const Shape shape = shapes[i].first;
        m_objectsMenu->addAction(
            action(u"Objects%1"_s.arg(i + 1), shapes[i].second,
                   QKeySequence(u"Ctrl+%1"_s.arg(i + 1)), [this, shape] {
                       insertNode(shape, m_view->mapToScene(m_view->viewport()->rect().center()));
                   }));
    }
    m_objectsMenu->addAction(action(u"ObjectsLink"_s, tr("Propojit objekty"),
                                    QKeySequence(u"Ctrl+0"_s), [this] { linkSelected(); }));
    m_objectsMenu->addAction(
        action(u"InsertDefault"_s, tr("Vložit defaultní"), {}, [this] { insertDefault(); }));
    m_objectsMenu->addSeparator();
    m_addNodes =
        action(u"AddNodesQVX"_s, tr("Vytvořit kopie aktuální položky dle filtru na strojích"), {},
               [this] { AddNodesQVX(); });
    m_objectsMenu->addAction(m_addNodes);

    QMenu *view = menuBar()->addMenu(tr("Zobrazit"));
    view->addAction(action(u"ViewZoomIn"_s, tr("Zvětšit"), QKeySequence(u"Shift+Ctrl+I"_s),
                           [this] { m_view->setZoom(m_view->zoom() + 10); }));
    view->addAction(action(u"ViewZoomOut"_s, tr("Zmenšit"), QKeySequence(u"Shift+Ctrl+O"_s),
                           [this] { m_view->setZoom(m_view->zoom() - 10); }));
    view->addAction(action(u"ViewActualSize"_s, tr("Skutečná velikost"), QKeySequence(u"Ctrl+="_s),
                           [this] { m_view->setZoom(100); }));
    view->addAction(
        action(u"ViewWholeGraph"_s, tr("Celé schéma"), QKeySequence(u"Ctrl+W"_s), [this] {
            const QRectF whole = m_scene->drawingRect();
            if (whole.isEmpty())
                return;
            const QSizeF port = m_view->viewport()->size();
            m_view->setZoom(
                int(100 * std::min(port.width() / whole.width(), port.height() / whole.height())));
            m_view->centerOn(whole.center());
        }));
    m_grid = action(u"ViewGrid"_s, tr("Zobrazit mřížku"), QKeySequence(u"Ctrl+G"_s), [this] {
        m_scene->scheme().showGrid = m_grid->isChecked();
        m_scene->update();
    });
    m_grid->setCheckable(true);
    view->addAction(m_grid);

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
            if (!m_readOnly)
                FileSaveExecute();
        });

    m_mainBar = addToolBar(tr("Hlavní"));
    m_mainBar->addActions({fileNew, fileOpen, m_save, m_delete});
    QToolBar *liveBar = addToolBar(tr("Stav"));
    m_autoRefresh = new QCheckBox(tr("Auto Refresh"), liveBar);
    m_autoRefresh->setObjectName(u"AutoRefresh"_s);
    liveBar->addWidget(m_autoRefresh);
    connect(m_autoRefresh, &QCheckBox::clicked, this, [this](bool on) {
        setTimers(on);
        Refresh(false);
    });
    m_editItems = {fileNew,
                   fileOpen,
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
    m_view->setZoom(m_registry.value(zoomKey(m_fileName), 100).toInt());
    m_registry.endGroup();
}

void TMainForm::storeZoom()
{
    if (m_fileName == untitled)
        return;
    m_registry.beginGroup(u"MainForm"_s);
    m_registry.setValue(zoomKey(m_fileName), m_view->zoom());
    m_registry.setValue(u"AutoRefresh.Checked"_s, m_autoRefresh->isChecked());
    m_registry.setValue(u"mFoto.Checked"_s, m_foto->isChecked());
    m_registry.setValue(u"mTransparent.Checked"_s, m_transparent->isChecked());
    m_registry.endGroup();
}

bool TMainForm::confirmSaveChanges()
{
    if (m_readOnly || !m_modified)
        return true;
    switch (m_prompt.ask(tr("Schéma bylo změněno, chcete uložit změny?"),
                         core::Prompt::Buttons::YesNoCancel)) {
    case core::Prompt::Answer::Yes: FileSaveExecute(); return !m_modified;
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
    m_readOnly = readOnly;
    m_scene->setEditable(!readOnly);
    m_scene->setScheme(std::move(*scheme));
    if (readOnly) {
        m_scene->scheme().showGrid = false;
        setTimers(m_autoRefresh->isChecked());
        Refresh(false);
    } else {
        m_scene->scheme().showGrid = true;
    }
    m_grid->setChecked(m_scene->scheme().showGrid);
    applyReadOnlyLook();
    setFileName(fileName);
    setModified(false);
    return true;
}

void TMainForm::applyReadOnlyLook()
{
    for (QAction *item : std::as_const(m_editItems))
        item->setVisible(!m_readOnly);
    m_mainBar->setVisible(!m_readOnly);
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
    m_readOnly = false;
    m_scene->setEditable(true);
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
    const auto [file, readOnly] = m_services.openDialog(m_services.gridFolder);
    if (file.isEmpty()) {
        setFileName(untitled);
        hide();
        return false;
    }
    m_modified = false; // asked above already
    if (!FileOpenExecuteAuto(file, false))
        return false;
    m_readOnly = readOnly;
    m_scene->setEditable(!readOnly);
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
    if (m_readOnly)
        return;
    if (m_fileName != untitled) {
        save(m_fileName);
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
    if (!mayOverwrite(m_fileName))
        return;
    const QString path =
        m_services.saveDialog ? m_services.saveDialog(m_services.gridFolder, u"QVX"_s) : QString();
    if (path.isEmpty() || !save(path))
        return;
    m_readOnly = false;
    m_scene->setEditable(true);
    applyReadOnlyLook();
}

void TMainForm::setFileName(const QString &path)
{
    m_fileName = path;
    setWindowTitle(path + u" - "_s + m_services.title);
}

void TMainForm::setModified(bool modified)
{
    m_modified = modified;
    updateActions();
}

void TMainForm::updateActions()
{
    m_save->setEnabled(m_modified && !m_readOnly);
    m_saveAs->setEnabled(!m_scene->scheme().empty());
    m_delete->setEnabled(!m_readOnly);
    m_addNodes->setEnabled(!m_readOnly);
    m_align->setEnabled(!m_readOnly && m_scene->selectedNodes().size() > 1);
    m_size->setEnabled(m_align->isEnabled());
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
    options.readOnly = m_readOnly;
    options.photos = foto && m_foto->isChecked();
    options.transparent = m_transparent->isChecked();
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
    if (m_readOnly || m_scene->selectedItems().size() == 1)
        m_services.moveRegister(number);
}

void TMainForm::selectionChanged()
{
    const QList<QGraphicsItem *> items = m_scene->selectedItems();
    const QList<int> nodes = m_scene->selectedNodes();
    updateActions();
    if (items.size() == 1 && nodes.size() == 1) {
        const Node &node = m_scene->scheme().nodes.at(nodes.first());
        m_machineLabel->setText(node.hint);
        statusBar()->showMessage(u"(%1, %2)  %3 x %4  %5"_s.arg(int(node.rect.left()))
                                     .arg(int(node.rect.top()))
                                     .arg(int(node.rect.width()))
                                     .arg(int(node.rect.height()))
                                     .arg(node.text.section(u'\n', 0, 0)));
    } else if (items.size() > 1) {
        statusBar()->showMessage(tr("%1 objects selected").arg(items.size()));
    }
}

void TMainForm::AddNodesQVX()
{
    const QList<int> nodes = m_scene->selectedNodes();
    if (m_readOnly || nodes.size() != 1 || m_scene->selectedItems().size() != 1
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
    if (m_readOnly || nodes.size() < 2)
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

void TMainForm::restackSelection(bool front)
{
    const QList<int> nodes = m_scene->selectedNodes();
    if (m_readOnly || nodes.isEmpty())
        return;
    const QList<int> moved = schemes::restack(m_scene->scheme(), nodes, front);
    m_scene->rebuild();
    m_scene->selectNodes(moved);
    setModified(true);
}

void TMainForm::insertDefault()
{
    if (m_readOnly)
        return;
    Node node;
    node.rect = QRectF(QPointF(10, 10), QPointF(150, 130));
    node.text = u"Default"_s;
    node.pen = {palette().color(QPalette::Highlight), 3};
    node.brush = QColor();
    node.alignment = Qt::AlignLeft | Qt::AlignTop;
    node.margin = 1;
    node.font.size = 10;
    node.font.bold = true;
    node.font.color = Qt::black;
    node.backgroundMargins = {0, 20, 0, 0};
    m_scene->scheme().nodes.append(node);
    m_scene->rebuild();
    m_scene->selectNodes({int(m_scene->scheme().nodes.size()) - 1});
    setModified(true);
}

void TMainForm::insertNode(Shape shape, const QPointF &at)
{
    if (m_readOnly)
        return;
    Node node;
    node.shape = shape;
    node.rect = QRectF(at, QSizeF(140, 120));
    m_scene->scheme().nodes.append(node);
    m_scene->rebuild();
    m_scene->selectNodes({int(m_scene->scheme().nodes.size()) - 1});
    setModified(true);
}

void TMainForm::linkSelected()
{
    const QList<int> nodes = m_scene->selectedNodes();
    if (m_readOnly || nodes.size() != 2)
        return;
    schemes::Link link;
    link.from = nodes[0];
    link.to = nodes[1];
    m_scene->scheme().links.append(link);
    m_scene->rebuild();
    setModified(true);
}

void TMainForm::deleteSelection()
{
    if (m_readOnly)
        return;
    const QList<int> nodes = m_scene->selectedNodes();
    const QList<int> links = m_scene->selectedLinks();
    if (nodes.isEmpty() && links.isEmpty())
        return;
    schemes::Scheme &scheme = m_scene->scheme();
    // Links keep pointing at the same nodes once the deleted ones are gone;
    // a link to a deleted node goes with it.
    QList<schemes::Link> kept;
    for (int i = 0; i < scheme.links.size(); ++i) {
        schemes::Link link = scheme.links[i];
        if (links.contains(i) || nodes.contains(link.from) || nodes.contains(link.to))
            continue;
        auto shift = [&nodes](int index) {
            return index < 0
                ? index
                : index - int(std::count_if(nodes.begin(), nodes.end(), [index](int n) {
                      return n < index;
                  }));
        };
        link.from = shift(link.from);
        link.to = shift(link.to);
        kept.append(link);
    }
    for (auto it = nodes.crbegin(); it != nodes.crend(); ++it)
        scheme.nodes.removeAt(*it);
    scheme.links = kept;
    m_scene->rebuild();
    setModified(true);
}

void TMainForm::editProperties()
{
    if (m_readOnly)
        return;
    const QList<int> nodes = m_scene->selectedNodes();
    if (nodes.isEmpty()) {
        SchemeDrawingDialog dialog(m_scene->scheme(), m_prompt, this);
        dialog.Execute([this](const SchemeDrawingDialog &d) {
            d.applyTo(m_scene->scheme());
            m_grid->setChecked(m_scene->scheme().showGrid);
            m_scene->update();
            setModified(true);
        });
        return;
    }
    SchemeNodeDialog dialog(schemes::NodeChange::of(m_scene->scheme(), nodes), nodes.size() > 1,
                            this);
    m_dialogOpen = true;
    dialog.Execute([this, nodes](const schemes::NodeChange &change) {
        change.applyTo(m_scene->scheme(), nodes);
        m_scene->rebuild();
        setModified(true);
    });
    m_dialogOpen = false;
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
        m_scene->render(&painter, QRectF(), source);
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
    setTimers(false);
    clearDrawing();
    setFileName(untitled);
    setModified(false);
    event->accept();
}

} // namespace machines
