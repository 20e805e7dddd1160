#pragma once

#include "core/app/ScreenRegistry.h"
#include "machines/forms/SchemeFormatBar.h"
#include "machines/schemes/SchemeFormat.h"
#include "machines/schemes/SchemeRefresh.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QSettings;
class QToolBar;

namespace core {
class Prompt;
}

namespace machines {

class SchemeDocument;
class SchemeScene;
class SchemeView;

// The plant-scheme editor "Schémata": views a location's scheme for the
// machine register (read-only, refreshed every minute, a click moves the
// register) and edits the scheme files from the service menu. One window,
// hidden on close with its drawing cleared.
class TMainForm : public QMainWindow, public core::OpenedRegister
{
    Q_OBJECT

public:
    struct Services
    {
        QString gridFolder; // the folder of every scheme file
        QString title;      // the application's title, for the caption
        schemes::MachineLookup lookup;
        // The register's current machine; empty while the register is closed.
        std::function<QString()> currentMachine;
        // Moves the register to that machine number when it shows; false else.
        std::function<bool(const QString &number)> moveRegister;
        // The machines of the register's switched-on filter; none without one.
        std::function<std::optional<QStringList>()> filteredMachines;
        // Whether the register's filter is switched on (cheap, for the menus).
        std::function<bool()> machineFilterOn;
        // The locations tree's choice of a code; none when closed without OK.
        std::function<std::optional<QString>()> chooseLocation;
        // The file to open; empty when cancelled. The second is the read-only
        // box, offered when asked.
        std::function<std::pair<QString, bool>(const QString &folder, bool offerReadOnly)>
            openDialog;
        std::function<QString(const QString &folder, const QString &proposed)> saveDialog;
        // The picture export's file: the filter names the picture type.
        std::function<QString(const QString &proposed, const QString &filter)> exportDialog;
        // A picture file for a node's background; empty when cancelled.
        std::function<QString()> pictureDialog;
    };

    TMainForm(Services services, core::Prompt &prompt, QSettings &registry,
              QWidget *parent = nullptr);
    ~TMainForm() override;

    void opened(const core::ScreenCall &call) override;

    // The register's entry: the file for viewing, refreshed with photos.
    void viewForRegister(const QString &file);
    // The service menu's entry: the scheme files for editing.
    void openForEditing();

    bool FileOpenExecuteAuto(const QString &fileName, bool readOnly);
    void FileNewExecute();
    bool FileOpenExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    void Refresh(bool foto);
    void AddNodesQVX();
    // Selects the node of the register's machine (not while nodes are added).
    void selectMachine(const QString &number);
    void blinkTick();

    bool isReadonly() const;
    bool isModified() const;
    QString fileName() const;
    SchemeScene &scene() { return *m_scene; }
    SchemeView &view() { return *m_view; }
    QTimer &refreshTimer() { return m_refreshTimer; }
    QTimer &blinkTimer() { return m_blinkTimer; }
    const schemes::SchemeBlink &blink() const { return m_blink; }
    // A node or link dialog pauses the blink and the refresh while open.
    void setDialogOpen(bool open) { m_dialogOpen = open; }
    QCheckBox &autoRefresh() { return *m_autoRefresh; }

    // Files of the folder matching "QVX*.sgp".
    QStringList schemeFiles() const;
    static QString zoomKey(const QString &fileName);
    void exportPicture(const QString &path);
    void insertNode(schemes::Shape shape, const QPointF &at);
    void addLink(int from, int to);
    // Another scheme file's objects below the present ones.
    void FileMergeExecute();
    // Enables the object menu's items for the spot where it opens.
    void prepareObjectMenu(const QPointF &at);
    QString statusPanel(int panel) const;
    const schemes::SchemeFormat &format() const;
    void editProperties();
    // The align (true) or size dialog, then the selected nodes arranged.
    void arrange(bool alignment);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildActions();
    void buildFileMenu();
    void buildEditMenu();
    void buildObjectsMenu();
    void buildViewMenu();
    void buildRefreshMenu();
    void buildFormatBar();
    void buildStatusBar();
    void buildPopups();
    QAction *action(const QString &name, const QString &caption, const QKeySequence &shortcut,
                    const std::function<void()> &slot);
    void exportAs(const QString &extension, const QString &filter);
    void showMenu(const QPointF &at, const QPoint &screen, bool onObject);
    void updateStatus();
    void setMode(int mode);
    bool confirmSaveChanges();
    // True when the file does not exist or the user agrees to overwrite it.
    bool mayOverwrite(const QString &file);
    bool save(const QString &path);
    void setFileName(const QString &path);
    void setModified(bool modified);
    void applyReadOnlyLook();
    void clearDrawing();
    void applyZoom();
    void storeZoom();
    void setTimers(bool on);
    void objectClicked(const QString &text);
    void selectionChanged();
    void updateActions();
    void printScheme();

    Services m_services;
    core::Prompt &m_prompt;
    QSettings &m_registry;
    SchemeScene *m_scene = nullptr;
    SchemeView *m_view = nullptr;
    // The file, its state and the edits on its objects.
    std::unique_ptr<SchemeDocument> m_document;
    QLabel *m_machineLabel = nullptr;
    QCheckBox *m_autoRefresh = nullptr;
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
    SchemeFormatBar *m_formatBar = nullptr;
    QActionGroup *m_modes = nullptr;
    QList<QLabel *> m_panels;
    QAction *m_merge = nullptr;
    QAction *m_print = nullptr;
    QList<QAction *> m_exports;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_selectAll = nullptr;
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
    QTimer m_refreshTimer;
    QTimer m_blinkTimer;
    schemes::SchemeBlink m_blink;
    QPointF m_targetPt;
    QPointF m_mouse;
    bool m_refreshRunning = false;
    bool m_dialogOpen = false;
    bool m_nodesBeingAdded = false;
    bool m_fresh = true;
};

} // namespace machines
