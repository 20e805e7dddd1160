/*
 * Adds a row to a documents list for each chosen file, asking once when the first file lies
 * outside the configured folders. roots gives the folders that isLocal and addFiles compare
 * against.
 */
#include "machines/extras/DocumentLinks.h"

#include "ui/kit/RecordDocuments.h"
#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace machines::extras {

DocumentLinks::DocumentLinks(core::data::Dataset &documents, core::Prompt &prompt)
    : m_documents(documents)
    , m_prompt(prompt)
{
}

QStringList DocumentLinks::roots(const core::db::Connection &connection, int userCode)
{
    QStringList folders;
    const QString own =
        connection.scalar(u"SELECT DocPath FROM UisParam WHERE KodUIS = ?"_s, {userCode})
            .toString()
            .trimmed();
    const QString installation = connection.scalar(u"SELECT DocPath FROM Param"_s).toString().trimmed();
    // The user's own folder comes first and empty ones are dropped; with no folder left, isLocal
    // answers true for every file.
    for (const QString &folder : {own, installation})
        if (!folder.isEmpty())
            folders << folder;
    return folders;
}

bool DocumentLinks::isLocal(const QString &path, const QStringList &roots)
{
    const QString file = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
    for (const QString &root : roots) {
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(root));
        // The added slash keeps a neighbour out: with the folder C:/Docs, the file C:/Docs2/a.pdf
        // is not inside it.
        if (file.startsWith(folder + u'/') || file == folder)
            return false;
    }
    return true;
}

int DocumentLinks::addFiles(const QStringList &files, const QStringList &roots)
{
    if (files.isEmpty())
        return 0;
    // Only the first file decides whether to ask; the answer covers the whole choice.
    if (isLocal(files.first(), roots) && !ui::kit::RecordDocuments::confirmLocalLink(m_prompt))
        return 0;
    int added = 0;
    for (const QString &file : files) {
        const QFileInfo info(QDir::fromNativeSeparators(file));
        m_documents.append();
        // Only the shown name is cut; the path keeps the full name.
        m_documents[u"FileName"_s] = info.fileName().left(nameLength);
        m_documents[u"FilePath"_s] = QDir::toNativeSeparators(info.absoluteFilePath());
        m_documents.post();
        ++added;
    }
    return added;
}

} // namespace machines::extras
