/*
 * Picks an existing documents folder, or else the home folder, and joins the file name to it; an
 * absolute name comes back unchanged.
 */
#include "ui/kit/DocumentsFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace ui::kit {

QString documentsPath(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

} // namespace ui::kit
