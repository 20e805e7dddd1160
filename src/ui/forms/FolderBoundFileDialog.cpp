/*
 * Runs Qt's own file dialog with its navigation taken away, so that the choice is made in one
 * folder. openFiles, openFile and saveFile each build a dialog on the stack, set its mode, run it
 * and turn Cancel into an empty result. The constructor sends the user back on entering another
 * folder, and showEvent hides the controls that would lead there.
 */
#include "ui/forms/FolderBoundFileDialog.h"

#include "core/db/Connection.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace ui::forms {

FolderBoundFileDialog::FolderBoundFileDialog(QWidget *parent, const QString &folder,
                                             const QString &filter)
    : QFileDialog(parent, {}, folder, filter)
    , m_folder(QDir(folder).absolutePath())
{
    setObjectName(u"FolderBoundFileDialog"_s);
    // The hidden controls exist only in Qt's own dialog; no new folder is
    // made nor a file renamed there either.
    setOptions(DontUseNativeDialog | ReadOnly);
    // Both paths are compared in absolute form, so a relative folder matches too. With D:/data as
    // the folder, entering D:/data/old sets D:/data again, and entering D:/data itself does
    // nothing.
    connect(this, &QFileDialog::directoryEntered, this, [this](const QString &entered) {
        if (QDir(entered).absolutePath() != m_folder)
            setDirectory(m_folder);
    });
}

bool FolderBoundFileDialog::wanted(const core::db::Connection &connection)
{
    return connection.scalar(u"SELECT HelpDeskVer FROM Param"_s).toBool();
}

const QStringList &FolderBoundFileDialog::hiddenControls()
{
    static const QStringList names{u"sidebar"_s,       u"lookInLabel"_s,    u"lookInCombo"_s,
                                   u"fileNameLabel"_s, u"fileNameEdit"_s,   u"fileTypeLabel"_s,
                                   u"fileTypeCombo"_s, u"toParentButton"_s, u"backButton"_s,
                                   u"forwardButton"_s, u"newFolderButton"_s};
    return names;
}

void FolderBoundFileDialog::showEvent(QShowEvent *event)
{
    // Controls hidden explicitly stay hidden when the base class shows the dialog; a name that
    // finds no child is skipped.
    for (const QString &name : hiddenControls())
        if (QWidget *control = findChild<QWidget *>(name))
            control->hide();
    QFileDialog::showEvent(event);
}

QStringList FolderBoundFileDialog::openFiles(QWidget *parent, const QString &folder,
                                             const QString &filter)
{
    FolderBoundFileDialog dialog(parent, folder, filter);
    dialog.setFileMode(ExistingFiles);
    return dialog.exec() == Accepted ? dialog.selectedFiles() : QStringList();
}

QString FolderBoundFileDialog::openFile(QWidget *parent, const QString &folder,
                                        const QString &filter)
{
    FolderBoundFileDialog dialog(parent, folder, filter);
    dialog.setFileMode(ExistingFile);
    return dialog.exec() == Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString FolderBoundFileDialog::saveFile(QWidget *parent, const QString &folder, const QString &name,
                                        const QString &filter)
{
    FolderBoundFileDialog dialog(parent, folder, filter);
    dialog.setAcceptMode(AcceptSave);
    // A plain name: it cannot lead out of the folder.
    QString plain = name;
    // Both kinds of separator become underscores: a/b\c.txt is offered as a_b_c.txt.
    plain.replace(u'/', u'_').replace(u'\\', u'_');
    dialog.selectFile(plain);
    return dialog.exec() == Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace ui::forms
