/*
 * Shows a plant scheme in one reusable window, either as a live view beside the machine register
 * or as an editable drawing. The document object holds the file name, the read-only state and the
 * modified flag, the scene holds the scheme itself, and the form joins them to the actions, the
 * toolbars and the status panels. Both entries lead to FileOpenExecuteAuto, which swaps the scheme
 * in after unsaved changes are settled; the entry then shows the window and applies the zoom
 * stored for that file. A view is recoloured by Refresh and blinks on timers, while edits change
 * the scheme first and then rebuild the scene's items. The zoom is kept under the file's name, so
 * it has to be stored before the name changes.
 */
#include "machines/forms/TMainForm.h"

#include "core/app/Prompt.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/forms/SchemeActions.h"
#include "machines/forms/SchemeDialogs.h"
#include "machines/forms/SchemeDocument.h"
#include "machines/forms/SchemeFormatBar.h"
#include "machines/forms/SchemeScene.h"
#include "machines/schemes/SchemeArrange.h"
#include "machines/schemes/SchemeEditing.h"
#include "machines/schemes/SchemeFile.h"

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
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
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

namespace {

// Marks a drawing that has no file yet. It is compared by value: FileSaveExecute then asks for a
// path, and storeZoom writes nothing.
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
    // The callback ends in setModified, which uses m_actions, so the document must not report a
    // change before the next statement has created them.
    m_document = std::make_unique<SchemeDocument>(*m_scene, [this] { setModified(true); });
    m_actions = std::make_unique<SchemeActions>(*this, *m_scene, *m_view, *m_document,
                                                m_services.machineFilterOn);
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    m_machineLabel = new QLabel(central);
    m_machineLabel->setObjectName(u"lStroj"_s);
    layout->addWidget(m_machineLabel);
    layout->addWidget(m_view);
    setCentralWidget(central);
    // Creates the check box, the format bar and the panels; the settings restored below write into
    // them, so this has to come first.
    buildActions();
    m_refreshTimer.setInterval(60000);
    m_blinkTimer.setInterval(schemes::SchemeBlink::intervalMs);
    // Once a minute while running, colours only. Nothing starts the timers here; setTimers does
    // that when a view opens or the user ticks the box.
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
    connect(m_scene, &SchemeScene::menuRequested, this,
            [this](const QPointF &at, const QPoint &screen, bool onObject) {
                m_actions->popup(at, screen, onObject);
            });
    connect(m_view, &SchemeView::zoomChanged, this, [this] {
        m_actions->update();
        updateStatus();
    });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { m_actions->update(); });
    // The second argument of value() is the state for a first start: refresh and photos on,
    // transparency off. An empty Placement leaves the geometry as it is.
    m_registry.beginGroup(u"MainForm"_s);
    m_autoRefresh->setChecked(m_registry.value(u"AutoRefresh.Checked"_s, true).toBool());
    m_actions->foto()->setChecked(m_registry.value(u"mFoto.Checked"_s, true).toBool());
    m_actions->transparent()->setChecked(
        m_registry.value(u"mTransparent.Checked"_s, false).toBool());
    restoreGeometry(m_registry.value(u"Placement"_s).toByteArray());
    m_registry.endGroup();
    // With this name the storeZoom of the first open returns at once and leaves the settings just
    // read untouched.
    setFileName(untitled);
    updateStatus();
}

TMainForm::~TMainForm()
{
    // The scene goes with the window's children, after the members here: its
    // last selection change, as it clears its items, must not reach them.
    m_scene->disconnect(this);
}

void TMainForm::prepareObjectMenu(const QPointF &at)
{
    m_actions->prepareObjectMenu(at);
}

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

void TMainForm::buildActions()
{
    m_actions->build();
    buildLiveBar();
    buildFormatBar();
    buildStatusBar();
    m_actions->update();
}

void TMainForm::buildLiveBar()
{
    QToolBar *liveBar = addToolBar(tr("Stav"));
    liveBar->setObjectName(u"LiveToolBar"_s);
    m_autoRefresh = new QCheckBox(tr("Auto Refresh"), liveBar);
    m_autoRefresh->setObjectName(u"AutoRefresh"_s);
    liveBar->addWidget(m_autoRefresh);
    // Clicked comes from the user's click and not from setChecked, so restoring the stored state
    // in the constructor starts no timer. One refresh follows at once, also when the box is
    // switched off.
    connect(m_autoRefresh, &QCheckBox::clicked, this, [this](bool on) {
        setTimers(on);
        Refresh(false);
    });
}

void TMainForm::buildFormatBar()
{
    // The bar does not write to the scheme through this callback; it hands each change to the
    // document, which applies it.
    m_formatBar = new SchemeFormatBar(
        *m_scene,
        [this](const SchemeFormatBar::Change &change) { m_document->applyFormat(change); }, this);
    addToolBar(m_formatBar);
}

void TMainForm::buildStatusBar()
{
    // updateStatus addresses the panels by index: 0 mode, 1 position, 2 size or point count, 3
    // text, 4 modified, 5 zoom, 6 mouse. Panel 7 takes the hints and, having the only stretch, the
    // remaining width.
    for (int i = 0; i < 8; ++i) {
        auto *panel = new QLabel(statusBar());
        panel->setObjectName(u"StatusPanel%1"_s.arg(i));
        panel->setMinimumWidth(i == 7 ? 200 : 70);
        statusBar()->addWidget(panel, i == 7 ? 1 : 0);
        m_panels.append(panel);
    }
}

// The number must be a value of SchemeScene::Mode, since it is cast without a check.
void TMainForm::setMode(int mode)
{
    m_scene->setMode(Mode(mode));
    // Neither mode inserts anything, so the shape choice falls back to none. The action is found
    // by its object name, which has to stay the same where the action is built.
    if (Mode(mode) == Mode::Edit || Mode(mode) == Mode::ViewOnly)
        findChild<QAction *>(u"ObjectsNone"_s)->setChecked(true);
    // The rubber band belongs to selecting. In the two inserting modes the view must leave mouse
    // drags to the scene.
    m_view->setDragMode(Mode(mode) == Mode::Edit || Mode(mode) == Mode::ViewOnly
                            ? QGraphicsView::RubberBandDrag
                            : QGraphicsView::NoDrag);
    updateStatus();
}

bool TMainForm::event(QEvent *event)
{
    // The application's hints go to the last panel.
    if (event->type() == QEvent::StatusTip) {
        // Taking the event here keeps QMainWindow from showing the hint as a temporary status bar
        // message, which would hide the panels while it lasts. An empty hint clears the panel.
        m_panels.last()->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Valid for 0 to 7 once the status bar is built; at() does not accept an index outside the list.
QString TMainForm::statusPanel(int panel) const
{
    return m_panels.at(panel)->text();
}

void TMainForm::updateStatus()
{
    // Signals can ask for a status before buildStatusBar has filled the list.
    if (m_panels.isEmpty())
        return;
    // The order must follow the values of Mode, which index this table directly. QT_TR_NOOP only
    // marks the words for translation; tr() translates them at use.
    static const char *const modes[] = {QT_TR_NOOP("Pouze prohlížení"), QT_TR_NOOP("Editování"),
                                        QT_TR_NOOP("Vložit položku"),
                                        QT_TR_NOOP("Inserting Link/Line")};
    m_panels[0]->setText(tr(modes[int(m_scene->mode())]));
    const QList<QGraphicsItem *> items = m_scene->selectedItems();
    const QList<int> nodes = m_scene->selectedNodes();
    const QList<int> links = m_scene->selectedLinks();
    // Both counts are needed: a node selected together with a link gives one node but two items,
    // and belongs to the summary branch.
    if (items.size() == 1 && nodes.size() == 1) {
        const Node &node = m_scene->scheme().nodes.at(nodes.first());
        m_panels[1]->setText(
            u"(%1, %2)"_s.arg(qRound(node.rect.left())).arg(qRound(node.rect.top())));
        m_panels[2]->setText(
            u"%1 x %2"_s.arg(qRound(node.rect.width())).arg(qRound(node.rect.height())));
        // Only the first line fits the panel: a text "Pump\nHall 2" shows as "Pump".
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
    // The argument is the scheme file the register wants to see; without one the call came for
    // editing.
    if (call.argument.isEmpty())
        openForEditing();
    else
        viewForRegister(call.argument);
}

void TMainForm::viewForRegister(const QString &file)
{
    // The photos come with a fresh window; later views refresh colours only.
    const bool photos = m_fresh || !isVisible();
    // Visibility has to be read before show() below. If the open fails, a window still hidden gets
    // its photos next time through isVisible, although this flag is spent.
    m_fresh = false;
    if (isMinimized())
        showNormal();
    m_actions->refreshMenu()->menuAction()->setVisible(true);
    m_autoRefresh->setVisible(true);
    if (!FileOpenExecuteAuto(file, true))
        return;
    show();
    raise();
    // The open has already refreshed the colours; this second pass is the one that can bring the
    // photos. The zoom follows because its key needs the file name set by the open.
    Refresh(photos);
    applyZoom();
}

void TMainForm::openForEditing()
{
    if (isMinimized())
        showNormal();
    m_actions->refreshMenu()->menuAction()->setVisible(true);
    m_autoRefresh->setVisible(false);
    // Opening for editing leaves the timers as they are, so those of an earlier view are stopped
    // here.
    setTimers(false);
    const QStringList files = schemeFiles();
    // A single file opens without a question, several are offered in the dialog, and an empty
    // folder gets its first file.
    if (files.size() == 1) {
        if (!FileOpenExecuteAuto(QDir(m_services.gridFolder).filePath(files.first()), false))
            return;
    } else if (files.size() > 1) {
        if (!FileOpenExecute())
            return;
    } else {
        // The folder must exist before the save. As no QVX.sgp is there, FileNewExecute gives the
        // new drawing that name and FileSaveExecute can write it without asking for a path.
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
    // Returns bare names sorted without regard to case; the caller joins them with the folder.
    return QDir(m_services.gridFolder)
        .entryList({u"QVX*.sgp"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString TMainForm::zoomKey(const QString &fileName)
{
    // The folder is left out: "grids/QVX_A1.sgp" gives "QVX_A1.sgp_Zoom", so files of the same
    // name in two folders share one zoom.
    return QFileInfo(fileName).fileName() + u"_Zoom"_s;
}

void TMainForm::applyZoom()
{
    m_registry.beginGroup(u"MainForm"_s);
    // A file seen for the first time has no entry and opens at 100 percent.
    m_view->setZoom(m_registry.value(zoomKey(m_document->fileName()), 100).toInt());
    m_registry.endGroup();
}

// Call it while the document still has its old name and the view its old zoom, that is, before a
// new file name is set. An unnamed drawing stores neither its zoom nor the three switches.
void TMainForm::storeZoom()
{
    if (m_document->fileName() == untitled)
        return;
    m_registry.beginGroup(u"MainForm"_s);
    m_registry.setValue(zoomKey(m_document->fileName()), m_view->zoom());
    m_registry.setValue(u"AutoRefresh.Checked"_s, m_autoRefresh->isChecked());
    m_registry.setValue(u"mFoto.Checked"_s, m_actions->foto()->isChecked());
    m_registry.setValue(u"mTransparent.Checked"_s, m_actions->transparent()->isChecked());
    m_registry.endGroup();
}

// True means the caller may replace or drop the drawing. A view is never asked about.
bool TMainForm::confirmSaveChanges()
{
    if (m_document->isReadOnly() || !m_document->isModified())
        return true;
    switch (m_prompt.ask(tr("Schéma bylo změněno, chcete uložit změny?"),
                         core::Prompt::Buttons::YesNoCancel)) {
    // A save clears the modified flag only when the file was written, so a cancelled dialog or a
    // failed write gives false here and the drawing is kept.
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
    // Read into a local value first: a file that cannot be read leaves the present drawing, its
    // name and its state unchanged.
    std::optional<schemes::Scheme> scheme = schemes::SchemeFile::read(fileName, &error);
    if (!scheme) {
        m_prompt.error(error);
        return false;
    }
    storeZoom();
    // Has to precede Refresh, which passes the document's read-only state on to the refresh
    // options.
    m_document->setReadOnly(readOnly);
    m_scene->setScheme(std::move(*scheme));
    if (readOnly) {
        m_scene->scheme().showGrid = false;
        // A view follows the Auto Refresh box but is coloured once in either case, so it does not
        // wait a minute for its first colours.
        setTimers(m_autoRefresh->isChecked());
        Refresh(false);
    } else {
        m_scene->scheme().showGrid = true;
    }
    m_actions->grid()->setChecked(m_scene->scheme().showGrid);
    if (!readOnly)
        m_actions->merge()->setVisible(true);
    applyReadOnlyLook();
    setMode(int(readOnly ? Mode::ViewOnly : Mode::Edit));
    setFileName(fileName);
    // Comes last, so that a change reported by the steps above does not leave a freshly loaded
    // file marked as modified.
    setModified(false);
    return true;
}

void TMainForm::applyReadOnlyLook()
{
    m_actions->showReadOnly(m_document->isReadOnly());
    // The font boxes and every button of the format toolbar; the bar stays.
    for (QAction *item : m_formatBar->actions())
        item->setVisible(!m_document->isReadOnly());
    m_actions->update();
}

// Empties the scene and the label only; the file name and the modified flag remain for the caller
// to set.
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
    // The plant's own scheme comes first. Only when QVX.sgp exists does a new drawing need a
    // location. The name is merely assigned here; the file appears with the first save.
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
    // Location "A1" gives QVX_A1.sgp. A code "A/1" would give QVX_A/1.sgp, whose parent is the
    // folder QVX_A and not the scheme folder, so the check below refuses it.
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
    m_actions->update();
    // FileOpenExecuteAuto does not touch the zoom; its callers apply it after a successful open.
    applyZoom();
    return true;
}

bool TMainForm::save(const QString &path)
{
    QString error;
    // Name and flag change only after a successful write. After a failure the drawing stays
    // modified, which makes confirmSaveChanges hold back a close or an open.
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
    // A missing dialog service counts as a cancelled dialog: the path is empty and nothing is
    // saved.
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
    // save() is called directly and so also works for a view, unlike FileSaveExecute. Once written
    // under the chosen name, the view becomes an editable document.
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
    // The flag is set before the two updates because the Modified panel reads it back from the
    // document.
    m_document->setModified(modified);
    m_actions->update();
    updateStatus();
}

void TMainForm::setTimers(bool on)
{
    // Starting a timer that already runs restarts its interval, so opening another view begins a
    // new full minute.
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
    // Passed to the blink as a pause until the end of this method, so that a tick arriving
    // meanwhile does not work on nodes being changed.
    m_refreshRunning = true;
    const core::services::WaitCursor wait;
    schemes::SchemeRefresh::Options options;
    options.readOnly = m_document->isReadOnly();
    // Photos need both the caller's wish and the user's switch; the minute timer never asks for
    // them.
    options.photos = foto && m_actions->foto()->isChecked();
    options.transparent = m_actions->transparent()->isChecked();
    // Taken from the palette at each refresh, so the marker follows a changed colour scheme.
    m_scene->scheme().markerColor = palette().color(QPalette::Highlight);
    if (m_services.currentMachine)
        options.current = m_services.currentMachine();
    QStringList texts;
    // One text per node, in node order. as_const keeps the loop from detaching the shared list.
    for (const schemes::Node &node : std::as_const(m_scene->scheme().nodes))
        texts.append(node.text);
    const QList<int> selected =
        schemes::SchemeRefresh::apply(m_scene->scheme(), m_services.lookup(texts), options);
    // Only photos make items again; colours are painted on the items there are.
    if (options.photos)
        m_scene->rebuild();
    else
        m_scene->restyle();
    // Selected after the items are in place, since a rebuild makes them anew and would lose an
    // earlier selection.
    m_scene->selectNodes(selected);
    m_refreshRunning = false;
}

void TMainForm::blinkTick()
{
    // The tick is called even while paused and is told so; items are touched only when it reports
    // a change.
    if (m_blink.tick(m_scene->scheme(), m_refreshRunning || m_dialogOpen))
        m_scene->updateVisibility();
}

void TMainForm::selectMachine(const QString &number)
{
    // AddNodesQVX changes the selection itself, and a register moving meanwhile must not replace
    // it.
    if (m_nodesBeingAdded || !isVisible())
        return;
    m_machineLabel->clear();
    QList<int> nodes;
    const QList<Node> &all = m_scene->scheme().nodes;
    // The whole text must equal the number, and the first match wins. Without a match the empty
    // list goes to selectNodes.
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
    // In a view each click on a text counts. While editing, the register moves only if one object
    // is selected, so gathering several objects by clicks leaves it in place.
    if (m_document->isReadOnly() || m_scene->selectedItems().size() == 1)
        m_services.moveRegister(number);
}

void TMainForm::selectionChanged()
{
    const QList<QGraphicsItem *> items = m_scene->selectedItems();
    const QList<int> nodes = m_scene->selectedNodes();
    m_actions->update();
    updateStatus();
    // An empty selection also ends here, so the last hint remains until another object is selected
    // or the label is cleared.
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
    // No value means that no filter is switched on. An empty list is different: it goes on to the
    // question with a count of 0.
    if (!machines)
        return;
    if (!m_prompt.confirm(tr("Vytvořit kopie aktuální položky dle filtru na strojích?") + u"\n\r"_s
                          + tr("Počet strojů: ") + QString::number(machines->size())))
        return;
    m_nodesBeingAdded = true;
    // The copies are expected at the end of the list: with 5 nodes before and 3 added, the indexes
    // 5, 6 and 7 are selected.
    const int before = m_scene->scheme().nodes.size();
    const int added = schemes::NodesPerMachine::add(m_scene->scheme(), nodes.first(), *machines,
                                                    palette().color(QPalette::Highlight));
    // The copies exist only in the scheme so far; they need items before they can be selected.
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
    // Aligning or matching sizes needs at least two nodes; selected links are ignored.
    if (m_document->isReadOnly() || nodes.size() < 2)
        return;
    SchemeArrangeDialog dialog(
        alignment ? SchemeArrangeDialog::Kind::Align : SchemeArrangeDialog::Kind::Size, this);
    const std::optional<std::pair<int, int>> choice = dialog.Execute();
    // A choice of 0 in both directions changes nothing, so the drawing is not marked as modified.
    // The numbers are cast straight to Align or Resize, so the dialog's order must match those
    // enums.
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
    // Only a link that was made returns to editing; after a refused one the inserting mode stays
    // for another try.
    if (m_document->addLink(from, to, m_formatBar->format()))
        setMode(int(Mode::Edit));
}

void TMainForm::FileMergeExecute()
{
    if (m_document->isReadOnly() || !m_services.openDialog)
        return;
    // The read-only box is not offered, as the other file is only read; just the path of the pair
    // is used.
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
    // Shared by the object, node and link dialogs: their callbacks change the scheme, and the
    // items have to be made again from it.
    auto applied = [this] {
        m_scene->rebuild();
        setModified(true);
    };
    if (nodes.isEmpty() && links.isEmpty()) {
        SchemeDrawingDialog dialog(scheme, m_prompt, this);
        dialog.Execute([this, &dialog, &scheme] {
            dialog.applyTo(scheme);
            m_actions->grid()->setChecked(scheme.showGrid);
            // Drawing settings alter no object, so a repaint is enough and the items are kept.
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
    // Exactly one of the two lists has entries here; the empty and the mixed selection have
    // returned above.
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
    // Lowered as soon as Execute returns, so the pause depends on Execute lasting as long as its
    // dialog is open.
    m_dialogOpen = false;
}

void TMainForm::exportAs(const QString &extension, const QString &filter)
{
    if (!m_services.exportDialog)
        return;
    // Only the last suffix is replaced: "QVX_A.1.sgp" exported as png is proposed as
    // "QVX_A.1.png".
    const QString path = m_services.exportDialog(
        QFileInfo(m_document->fileName()).completeBaseName() + u'.' + extension, filter);
    if (!path.isEmpty())
        exportPicture(path);
}

void TMainForm::exportPicture(const QString &path)
{
    // Leaves a margin of 10 units on each side: a drawing of 200 x 100 becomes a picture of 220 x
    // 120.
    const QRectF source = m_scene->drawingRect().adjusted(-10, -10, 10, 10);
    if (source.isEmpty())
        return;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    // Keeps the selection marks out of the picture. Nothing rebuilds the scene before the end, so
    // the remembered items can be selected again there.
    m_scene->clearSelection();
    if (path.endsWith(u".pdf"_s, Qt::CaseInsensitive)) {
        QPdfWriter writer(path);
        writer.setTitle(m_services.title);
        QPainter painter(&writer);
        // The painter stays inactive when the PDF file cannot be opened for writing, which is the
        // failure reported below.
        if (painter.isActive())
            m_scene->render(&painter, QRectF(), source);
        else
            m_prompt.error(tr("Soubor \"%1\" nelze uložit.").arg(path));
    } else {
        QImage image(source.size().toSize(), QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so the background must be filled before drawing.
        image.fill(Qt::white);
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(), source);
        // The painter has to let go of the image before it is saved. The format follows from the
        // path's extension.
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
    // The margin is 50 device pixels. render() keeps the proportions by default, so the drawing is
    // scaled to fit the page without distortion.
    const QRectF page = QRectF(painter.viewport()).adjusted(50, 50, -50, -50);
    m_scene->render(&painter, page, m_scene->drawingRect());
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (!confirmSaveChanges()) {
        event->ignore();
        return;
    }
    // Must come before setFileName below, or the zoom would be looked up under the unnamed drawing
    // and not be stored.
    storeZoom();
    m_registry.beginGroup(u"MainForm"_s);
    m_registry.setValue(u"Placement"_s, saveGeometry());
    m_registry.endGroup();
    // The window lives on hidden, so its timers would otherwise keep refreshing an empty scheme.
    setTimers(false);
    clearDrawing();
    setFileName(untitled);
    // With the flag cleared, the next opening of this same window does not ask about the drawing
    // dropped here.
    setModified(false);
    event->accept();
}

} // namespace machines
