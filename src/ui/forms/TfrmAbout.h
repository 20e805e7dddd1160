#pragma once

#include <QDateTime>
#include <QDialog>

class QLabel;

namespace core {
class AppContext;
class ScreenRegistry;
} // namespace core
namespace core::services {
class DesktopOpener;
} // namespace core::services

namespace ui::forms {

// The about box: who made the program, the running version and the
// database's version; its two links open the maker's web page and a new mail.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    struct Versions
    {
        QString program;  // the main window's version text
        QString database; // Param.Verze
        QDateTime date;   // Param.DatVer
    };

    TfrmAbout(const Versions &versions, core::services::DesktopOpener &opener,
              QWidget *parent = nullptr);

    static const QString webAddress;
    static const QString mailAddress;

    // Under the main-menu item "Oprogramu1" ("O aplikaci").
    static void registerScreen(core::ScreenRegistry &screens, core::AppContext &context);

    void openWeb();
    void openMail();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    core::services::DesktopOpener &m_opener;
    bool m_faded = false;
};

} // namespace ui::forms
