#pragma once

#include "core/app/ScreenRegistry.h"
#include "machines/schemes/SchemeRefresh.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QSettings;
class QToolBar;

namespace core {
class Prompt;
}

namespace machines {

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
        // The locations tree's choice of a code; none when closed without OK.
        std::function<std::optional<QString>()> chooseLocation;
        // The file to open; empty when cancelled. The second is the read-only box.
        std::function<std::pair<QString, bool>(const QString &folder)> openDialog;
        std::function<QString(const QString &folder, const QString &proposed)> saveDialog;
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

    bool isReadonly() const { return m_readOnly; }
    bool isModified() const { return m_modified; }
    QString fileName() const { return m_fileName; }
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
    void linkSelected();
    void deleteSelection();
    void editProperties();
    // The align (true) or size dialog, then the selected nodes arranged.
    void arrange(bool alignment);
    void restackSelection(bool front);
    void insertDefault();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildActions();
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
    QLabel *m_machineLabel = nullptr;
    QCheckBox *m_autoRefresh = nullptr;
    QMenu *m_refreshMenu = nullptr;
    QMenu *m_objectsMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QToolBar *m_mainBar = nullptr;
    QAction *m_foto = nullptr;
    QAction *m_transparent = nullptr;
    QAction *m_refreshFotoSep = nullptr;
    QList<QAction *> m_editItems; // hidden in a read-only view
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
    QString m_fileName;
    bool m_readOnly = false;
    bool m_modified = false;
    bool m_refreshRunning = false;
    bool m_dialogOpen = false;
    bool m_nodesBeingAdded = false;
    bool m_fresh = true;
};

} // namespace machines
