#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QToolButton;
class QWidget;

namespace core::services {
class DesktopOpener;
}

namespace failures {

class TfrmHlaseni;

// The register's "Tisk" (btnTisk, menu PopupMenuTisk): the current report
// (or each ticked one), the list as it is filtered and the current report
// with its costs, each with its own layout's designer and the way back to
// the built-in one, through the program's print services; and the list's
// exports, as it shows or with every field.
class ReportPrintMenu : public QObject
{
    Q_OBJECT

public:
    ReportPrintMenu(TfrmHlaseni &form, QWidget *bar);
    ~ReportPrintMenu() override;

    QToolButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }
    // The hidden "Export - Excel": its file, its opening.
    void setExportFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    void setOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }

private:
    TfrmHlaseni &m_form;
    QToolButton *m_button = nullptr;
    QMenu *m_menu = nullptr;
    std::unique_ptr<core::services::DesktopOpener> m_desktop;
    core::services::DesktopOpener *m_opener = nullptr;
    std::function<QString()> m_chooseFile;
};

} // namespace failures
