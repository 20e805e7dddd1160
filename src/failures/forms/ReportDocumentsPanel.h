#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;

namespace core {
struct AppContext;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
}

namespace failures {

// The tab "Dokumenty" of TfrmHlaseni: the current report's documents with
// "Přidat", "Vymazat", "Otevřít" (and the double-click), "Najít" and
// "Odkaz na web" over failures::actions::ReportDocuments.
class ReportDocumentsPanel : public QWidget
{
    Q_OBJECT

public:
    ReportDocumentsPanel(core::AppContext &context, QWidget *parent);
    ~ReportDocumentsPanel() override;

    // Where documents open (the desktop unless replaced).
    void setOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }
    // Where the chosen files come from (a file dialog unless replaced).
    void setFileChooser(std::function<QStringList()> choose) { m_chooseFiles = std::move(choose); }
    // The text a web link is taken from (the clipboard unless replaced).
    void setLinkSource(std::function<QString()> source) { m_linkText = std::move(source); }

    void btnAddFilesClick();
    void btnCancelFileClick();
    void btnFileOpenClick();
    void btnFindDokClick();
    void btnWebClick();

private:
    core::AppContext &m_context;
    std::unique_ptr<core::services::DesktopOpener> m_desktop;
    core::services::DesktopOpener *m_opener;
    ui::forms::DatasetGrid *m_grid;
    std::function<QStringList()> m_chooseFiles;
    std::function<QString()> m_linkText;
    QString m_searched;
};

} // namespace failures
