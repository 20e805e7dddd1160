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

class SchemeActions;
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
        schemes::MachinesLookup lookup;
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
    // The drawing's mode, with its drag and the status bar's word.
    void setMode(int mode);
    // The picture export's dialog, then the picture (extension and filter of its type).
    void exportAs(const QString &extension, const QString &filter);
    void printScheme();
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
    void buildLiveBar();
    void buildFormatBar();
    void buildStatusBar();
    void updateStatus();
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

    Services m_services;
    core::Prompt &m_prompt;
    QSettings &m_registry;
    SchemeScene *m_scene = nullptr;
    SchemeView *m_view = nullptr;
    // The file, its state and the edits on its objects.
    std::unique_ptr<SchemeDocument> m_document;
    std::unique_ptr<SchemeActions> m_actions;
    QLabel *m_machineLabel = nullptr;
    QCheckBox *m_autoRefresh = nullptr;
    SchemeFormatBar *m_formatBar = nullptr;
    QList<QLabel *> m_panels;
    QTimer m_refreshTimer;
    QTimer m_blinkTimer;
    schemes::SchemeBlink m_blink;
    QPointF m_mouse;
    bool m_refreshRunning = false;
    bool m_dialogOpen = false;
    bool m_nodesBeingAdded = false;
    bool m_fresh = true;
};

} // namespace machines
