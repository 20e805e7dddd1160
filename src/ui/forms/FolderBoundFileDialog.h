#pragma once

#include <QFileDialog>

namespace core::db {
class Connection;
}

namespace ui::forms {

// A file dialog that keeps the user in its folder (help-desk operation,
// Param.HelpDeskVer): Qt's own dialog without the places bar, the look-in,
// file-name and file-type boxes and the folder-up, back, forward and
// new-folder buttons; a sub-folder opened by a double click leads back to the
// folder. A save dialog saves under the name it was given.
class FolderBoundFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    FolderBoundFileDialog(QWidget *parent, const QString &folder, const QString &filter = {});

    // Whether the installation keeps file dialogs in their folder.
    static bool wanted(const core::db::Connection &connection);

    // The files chosen to open, none after Cancel.
    static QStringList openFiles(QWidget *parent, const QString &folder,
                                 const QString &filter = {});
    static QString openFile(QWidget *parent, const QString &folder, const QString &filter = {});
    // The file to save as: `name` in the folder, or nothing after Cancel.
    static QString saveFile(QWidget *parent, const QString &folder, const QString &name,
                            const QString &filter = {});

    // The controls that lead elsewhere, by the names Qt's own dialog gives them.
    static const QStringList &hiddenControls();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_folder;
};

} // namespace ui::forms
