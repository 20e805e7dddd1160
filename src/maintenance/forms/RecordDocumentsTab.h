#pragma once

#include "maintenance/entry/EntryDocuments.h"

#include <QStringList>
#include <QWidget>

namespace core {
struct AppContext;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
}
namespace maintenance::entry {
class DocumentTools;
}

namespace maintenance {

// The register's tab "Dokumenty" (TabSheet8): the record's files, web links
// and handheld photos. Adding, unlinking, links and finding are the entry's
// document tools; opening first fetches a handheld photo into the record's
// folder. Files dropped on the tab (each asked about on its own) and pictures
// dragged from the webcam picture store are attached while it shows.
class RecordDocumentsTab : public QWidget
{
    Q_OBJECT

public:
    RecordDocumentsTab(core::AppContext &context, core::services::DesktopOpener &opener,
                       QWidget *parent = nullptr);

    // "Otevřít" and a double click.
    void btnFileOpenClick();
    // Files dropped from the file manager, each with its own questions; the
    // number attached.
    int dropFiles(const QStringList &paths);
    entry::DocumentTools *tools() const { return m_tools; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    core::AppContext &m_context;
    entry::EntryDocuments m_documents;
    entry::DocumentTools *m_tools = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace maintenance
