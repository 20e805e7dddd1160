#pragma once

#include "core/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace stocktest {

// The folder "store" in folder as the administrator's document store
// (UisParam.DocPath); answers its path.
inline QString useDocumentStore(core::db::Connection &db, const QTemporaryDir &folder)
{
    QDir(folder.path()).mkpath(QStringLiteral("store"));
    const QString store = folder.filePath(QStringLiteral("store"));
    db.exec(QStringLiteral("UPDATE UisParam SET DocPath = ? WHERE KodUIS = 1"), {store});
    return store;
}

// A small file to attach, in folder; answers its path (empty when it could
// not be written).
inline QString fileToAttach(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("%PDF") != 4)
        return {};
    return path;
}

} // namespace stocktest
