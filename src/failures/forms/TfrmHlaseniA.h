#pragma once

#include "ui/kit/DescriptionFind.h"

#include <QWidget>

#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDMarchiv;
}
namespace core::services {
class DesktopOpener;
}
namespace shell {
class ProgressPanel;
class Shell;
} // namespace shell
namespace ui::forms {
class DatasetGrid;
class FieldForm;
class FilterButtons;
class FindTextDialog;
class TDBFinderEdit;
} // namespace ui::forms

namespace failures {

class ArchivedReportLook;
class ArchivedReportMenus;

// "ARCHIV Hlášení": the archived failure reports, read-only, with their
// description and document links; filters, a search in the descriptions,
// and the de-archiving of the listed reports. One instance, hidden when
// closed, so its filter and search go on at the next opening.
class TfrmHlaseniA : public QWidget
{
    Q_OBJECT

public:
    static inline const QString formName = QStringLiteral("TfrmHlaseniA");
    static inline const QString menuItem = QStringLiteral("ARCHIVHlen1");

    TfrmHlaseniA(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmHlaseniA() override;

    QLabel *countLabel() const { return m_count; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::FilterButtons *filters() const { return m_filters; }
    QPushButton *restoreButton() const { return m_restore; }
    QTextEdit *description() const { return m_description; }
    QTabWidget *pages() const { return m_pages; }
    ui::forms::FindTextDialog *findDialog() const { return m_findDialog; }
    ArchivedReportMenus *menus() const { return m_menus; }
    // The "EWO" tab and the sheet's fields on it.
    QWidget *ewo() const { return m_ewo; }
    ui::forms::FieldForm *ewoSheet() const { return m_ewoSheet; }
    QAction *purgeItem() const { return m_purge; }
    ui::forms::TDBFinderEdit *locateEdit() const { return m_locate; }
    QLabel *locateLabel() const { return m_locateLabel; }
    // Where documents open (the desktop unless replaced).
    void setOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }

    // "Otevřít" and the double click: the current document link through
    // the document store's rules.
    void openDocument();
    // "Solvane vymazat č.hlášení > 150000": the archived reports above the
    // number with their archived rows, after the question with the count.
    void purgeAbove();

    // "Najít text v popisu hlášení": the find dialog with the selected text.
    void startFind();
    // The find dialog's button: the next listed report whose description holds it.
    void findInDescriptions(const QString &text, bool matchCase);
    // "Dearchivace": the listed reports back into the live data.
    void restoreListed();
    // "( n )" of the listed reports.
    void showCount();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The constructor's pieces: the bar over the pages, each page, the buttons.
    QHBoxLayout *buildBar(shell::Shell &shell, core::data::TableDataset &reports);
    QWidget *buildListPage(core::data::TableDataset &reports);
    QWidget *buildDetailPage(core::data::TableDataset &reports);
    QWidget *buildDocumentsPage(core::modules::TDMarchiv &dm);
    // The EWO sheet's page, kept as m_ewo: its rows follow the tab.
    QWidget *buildEwoPage(core::modules::TDMarchiv &dm);
    QHBoxLayout *buildButtons();
    void showDescription();

    core::AppContext &m_context;
    QTabWidget *m_pages = nullptr;
    QLabel *m_count = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    QPushButton *m_restore = nullptr;
    QTextEdit *m_description = nullptr;
    ui::forms::FindTextDialog *m_findDialog = nullptr;
    ui::kit::DescriptionFind m_find;
    std::unique_ptr<core::services::DesktopOpener> m_desktop;
    core::services::DesktopOpener *m_opener = nullptr;
    shell::ProgressPanel *m_progress = nullptr;
    ArchivedReportMenus *m_menus = nullptr;
    QWidget *m_ewo = nullptr;
    ui::forms::FieldForm *m_ewoSheet = nullptr;
    QAction *m_purge = nullptr;
    ui::forms::TDBFinderEdit *m_locate = nullptr;
    QLabel *m_locateLabel = nullptr;
    std::unique_ptr<ArchivedReportLook> m_look;
};

} // namespace failures
