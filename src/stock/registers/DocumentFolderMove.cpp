/*
 * Moves a document's attached files from the folder of its temporary number into that of its final
 * number and points their rows at the new place. The rows are first read into a list, then each
 * file is renamed and its row updated in turn. The list of finished renames is shared with the
 * save scope, so undoing the writes can also put the files back.
 */
#include "stock/registers/DocumentFolderMove.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/services/DocumentStore.h"
#include "ui/kit/RecordDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace stock::registers {

DocumentFolderMove::DocumentFolderMove(core::db::Connection &connection)
    : m_connection(connection)
{
}

QStringList DocumentFolderMove::run(const QString &store, qint64 temporaryNumber,
                                    qint64 finalNumber)
{
    const QString from =
        ui::kit::RecordDocuments::folderOf(store, area, QString::number(temporaryNumber));
    const QString to =
        ui::kit::RecordDocuments::folderOf(store, area, QString::number(finalNumber));
    if (from.isEmpty() || to.isEmpty())
        return {};
    // The closing slash keeps a folder named 12 from also matching the files of one named 123.
    const QString fromFolder = QDir::cleanPath(from) + u'/';
    struct Row
    {
        QString path;
        // The path exactly as the row stores it; the UPDATE finds the row by this text.
        QString nativePath;
    };
    std::vector<Row> rows;
    {
        QSqlQuery found = m_connection.exec(
            u"SELECT FilePath FROM DokumentySklDok WHERE SklDok = ? AND FileName <> 'web'"_s,
            {finalNumber});
        while (found.next()) {
            const QString native = found.value(0).toString();
            const QString path = QDir::cleanPath(QDir::fromNativeSeparators(native));
            if (path.startsWith(fromFolder))
                rows.push_back({path, native});
        }
    }
    QStringList stayed;
    if (rows.empty())
        return stayed;
    // Moved files go back when the rows' writes are undone.
    auto moved = std::make_shared<std::vector<std::pair<QString, QString>>>();
    core::db::SaveScope scope(m_connection, [moved] {
        for (const auto &[source, target] : *moved)
            QFile::rename(target, source);
    });
    QDir().mkpath(to);
    for (const Row &row : rows) {
        // QFile::rename refuses an existing target, so the name has to be free in the new folder
        // and may differ from the old one.
        const QString name =
            core::services::DocumentStore::freeName(to, QFileInfo(row.path).fileName());
        const QString target = QDir(to).filePath(name);
        if (!QFile::rename(row.path, target)) {
            stayed.append(row.path);
            continue;
        }
        // Noted before the UPDATE, so the file is already on the list if the statement fails.
        moved->push_back({row.path, target});
        m_connection.exec(
            u"UPDATE DokumentySklDok SET FilePath = ?, FileName = ? "
            "WHERE SklDok = ? AND FilePath = ?"_s,
            {QDir::toNativeSeparators(target), name.left(25), finalNumber, row.nativePath});
    }
    scope.commit();
    return stayed;
}

} // namespace stock::registers
