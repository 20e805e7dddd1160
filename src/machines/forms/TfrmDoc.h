#pragma once

#include "machines/extras/DocumentsOverview.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
class MemDataset;
class TableDataset;
} // namespace core::data
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
class ListFilterButtons;
} // namespace ui::forms

namespace machines {

// "Dokumenty": the documents register. Links to files anywhere on the
// network or to web pages (the files are never copied): the plant's
// documents (`Doc`), the machines' documents (`Dokumenty`, administrators
// only) and a read-only overview of the documents of machines, maintenance
// records and failure reports. Read-only users neither add nor delete.
class TfrmDoc : public QDialog
{
    Q_OBJECT

public:
    // The page names of its tabs ("Dokumenty", "Dokumenty - STROJE", the overview).
    static inline const QString plantTab = QStringLiteral("TabSheet1");
    static inline const QString machinesTab = QStringLiteral("TabSheet2");
    static inline const QString overviewTab = QStringLiteral("TabSheet3");

    // What the opener asks for: the overview, standing on a machine's document.
    struct Request
    {
        bool overview = false;
        QString machine;
        QString fileName;

        QString toArgument() const;
        static Request fromArgument(const QString &argument);
        // The overview on the current machine, standing on its current
        // document.
        static Request machineOverview(const core::data::Dataset &machines,
                                       const core::data::Dataset &documents);
    };

    TfrmDoc(core::AppContext &context, core::ScreenRegistry &screens,
            core::services::DesktopOpener &opener, const Request &request,
            QWidget *owner = nullptr);
    ~TfrmDoc() override;

    QTabWidget *pages() const { return m_pages; }
    core::data::Dataset &activeDataset() const;
    core::data::TableDataset &machineDocuments() const { return *m_machineDocuments; }
    core::data::MemDataset &overview() const { return *m_overview; }
    ui::forms::DatasetGrid *grid(int tab) const { return m_grids[tab]; }
    ui::forms::ListFilterButtons *filterButtons() const { return m_filters; }

    // Where the added files and the web link come from (a dialog and the clipboard).
    void setFileChooser(std::function<QStringList()> choose) { m_chooseFiles = std::move(choose); }
    void setClipboard(std::function<QString()> text) { m_clipboard = std::move(text); }

    // The tab shown: its dataset bound to the buttons (PageControl1Change).
    void PageControl1Change();
    void addFiles();
    void addWebLink();
    void deleteLink();
    void openDocument();
    void findDocument();
    void chooseType();
    void chooseMachine();
    // "Karta stroje": the register on the row's machine and document.
    void showMachineCard();
    // The overview's context menu.
    void filterOverviewToCurrent();
    void dropOverviewFilter();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The three tabs of documents; the machines' only for an administrator.
    QTabWidget *buildPages(core::data::TableDataset &plant, bool administrator);
    QHBoxLayout *buildButtons(bool readOnly);
    // The file preview with its zoom.
    QGroupBox *buildViewer();
    void buildOverview();
    void showPreview();
    void previewOff();
    core::data::TableDataset *activeTable() const;
    // Closing, once no grid shows it: the filters come off the shared list.
    void leavePlantList();

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    core::services::DesktopOpener &m_opener;
    Request m_request;
    std::unique_ptr<core::data::TableDataset> m_machineDocuments;
    // Outlives the overview's helper, which listens to it.
    std::unique_ptr<core::data::MemDataset> m_overview;
    extras::DocumentsOverview m_gathered;
    bool m_overviewBuilt = false;
    QTabWidget *m_pages = nullptr;
    ui::forms::DatasetGrid *m_grids[3] = {};
    ui::forms::ListFilterButtons *m_filters = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_web = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_card = nullptr;
    QCheckBox *m_preview = nullptr;
    QLabel *m_viewer = nullptr;
    QSlider *m_zoom = nullptr;
    QString m_searched;
    std::function<QStringList()> m_chooseFiles;
    std::function<QString()> m_clipboard;
    // Last: the grids and the preview go first, then the shared list is left.
    ui::forms::WidgetsFirst m_widgets{*this, [this] { leavePlantList(); }};
};

} // namespace machines
