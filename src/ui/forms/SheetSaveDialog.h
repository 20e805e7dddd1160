#pragma once

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace core {
struct AppContext;
}

namespace ui::forms {

// The main window's save dialog for xlsx files: one dialog for the exports of
// every area, with the default extension "xlsx", so a name typed without one
// still gives a sheet the desktop opens. A caller sets its folder (empty: the
// folder it showed last) and the proposed file name, and reads the chosen file.
class SheetSaveDialog
{
public:
    // The dialog shows over the owner, made on its first use; it lives as
    // long as this object.
    explicit SheetSaveDialog(QWidget *owner);
    ~SheetSaveDialog();
    SheetSaveDialog(const SheetSaveDialog &) = delete;
    SheetSaveDialog &operator=(const SheetSaveDialog &) = delete;

    // The chosen file, empty after Cancel.
    QString choose(const QString &folder, const QString &fileName);

    // The main window's dialog when the program filed one in its services,
    // else one made for this call over the active window.
    static QString chooseFile(core::AppContext &context, const QString &folder,
                              const QString &fileName);

private:
    QWidget *m_owner;
    std::unique_ptr<QFileDialog> m_dialog;
};

} // namespace ui::forms
