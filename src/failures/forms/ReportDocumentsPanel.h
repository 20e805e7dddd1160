#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QImage;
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
// "Odkaz na web", "Printscreen z clipboardu", "Uložit do..." and the
// machine's "Dokumenty" over failures::actions::ReportDocuments.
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
    // The picture a screenshot is taken from (the clipboard unless replaced).
    void setPictureSource(std::function<QImage()> source) { m_picture = std::move(source); }
    // The name a copy is saved as, from the folder, the name and the filter
    // it starts with (a save dialog unless replaced); empty to cancel.
    void setCopyTargetChooser(
        std::function<QString(const QString &, const QString &, const QString &)> choose)
    {
        m_chooseTarget = std::move(choose);
    }

    void btnAddFilesClick();
    void btnCancelFileClick();
    void btnFileOpenClick();
    void btnFindDokClick();
    void btnWebClick();
    void LMDButton11Click();
    void btnSaveFileClick();
    // Files dropped on the register while the tab shows.
    void dropFiles(const QStringList &files);

protected:
    // The grid takes a picture dragged from the picture store.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // "Dokumenty": the machine register on the report machine's documents.
    void machineDocumentsRequested();

private:
    core::AppContext &m_context;
    std::unique_ptr<core::services::DesktopOpener> m_desktop;
    core::services::DesktopOpener *m_opener;
    ui::forms::DatasetGrid *m_grid;
    std::function<QStringList()> m_chooseFiles;
    std::function<QString()> m_linkText;
    std::function<QImage()> m_picture;
    std::function<QString(const QString &, const QString &, const QString &)> m_chooseTarget;
    QString m_searched;
};

} // namespace failures
