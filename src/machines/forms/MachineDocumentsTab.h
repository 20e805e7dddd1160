#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

namespace card {
class MachineDocuments;
}

// The "Dokumenty" tab of the machine register: the current machine's files,
// folders and web links (TDM.fftDokumenty) through card::MachineDocuments.
// Web links show as links, folder links teal, both underlined.
class MachineDocumentsTab : public QWidget
{
    Q_OBJECT

public:
    MachineDocumentsTab(core::AppContext &context, core::ScreenRegistry &screens,
                        core::services::DesktopOpener &opener, QWidget *parent = nullptr);

    // Where files are opened.
    void setOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }
    // Where the chosen files and folder come from (file dialogs unless replaced).
    void setFileChooser(std::function<QStringList()> choose) { m_chooseFiles = std::move(choose); }
    void setFolderChooser(std::function<QString()> choose) { m_chooseFolder = std::move(choose); }
    // The text a web link is taken from (the clipboard unless replaced).
    void setLinkSource(std::function<QString()> source) { m_linkText = std::move(source); }

    void btnAddFilesClick();
    void btnAddDirClick();
    void btnWebClick();
    void btnCancelFileClick();
    void btnFileOpenClick();
    // "Najít": asks for a text again after each search until cancelled.
    void LMDButton39Click();
    void btnSpravceDokClick();
    // Files dropped on the register while this tab is active.
    void filesDropped(const QStringList &paths);

    ui::forms::DatasetGrid *grid() const { return m_grid; }

protected:
    // The list is read again each time the tab shows.
    void showEvent(QShowEvent *event) override;

private:
    void run(const std::function<void(card::MachineDocuments &)> &action);

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    core::services::DesktopOpener *m_opener;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_manager = nullptr;
    std::function<QStringList()> m_chooseFiles;
    std::function<QString()> m_chooseFolder;
    std::function<QString()> m_linkText;
    QString m_searched;
};

} // namespace machines
