#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <functional>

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

namespace jobs::forms {

// "Dokumenty": the documents of the job (TDMzak.fftDokumentyZak) with their
// buttons; showing it stands on the first document of the current
// sub-assembly's drawing.
class JobDocumentsTab : public QWidget
{
    Q_OBJECT

public:
    JobDocumentsTab(core::AppContext &context, core::services::DesktopOpener &opener,
                    QWidget *parent = nullptr);
    ~JobDocumentsTab() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // Where "Přidat" takes its files and "Odkaz na web" its text (dialogs,
    // the clipboard).
    void setFileChooser(std::function<QStringList()> choose) { m_chooseFiles = std::move(choose); }
    void setLinkSource(std::function<QString()> source) { m_linkText = std::move(source); }

    void addFiles();
    void addLink();
    void openDocument();
    void unlinkDocument();
    void findDocuments();
    void addSubAssembly();

protected:
    void showEvent(QShowEvent *event) override;

private:
    core::AppContext &m_context;
    core::services::DesktopOpener &m_opener;
    ui::forms::DatasetGrid *m_grid = nullptr;
    std::vector<QPushButton *> m_writing;
    std::function<QStringList()> m_chooseFiles;
    std::function<QString()> m_linkText;
    QString m_searched;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace jobs::forms
