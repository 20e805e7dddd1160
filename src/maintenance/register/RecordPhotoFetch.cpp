/*
 * Moves a picture from table Pocketa into a file and points the current document row at it. The
 * row's description and file name are checked first, then the picture is read and written to disk,
 * and only then are the row changed and the picture deleted in one transaction. The file lies
 * outside that transaction, so each failure path after its creation removes it by hand.
 */
#include "maintenance/register/RecordPhotoFetch.h"

#include "core/data/AfterRollback.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/services/DocumentStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

// The file name a stored path ends in (Windows or Unix separators), when it
// is a plain one.
QString plainName(const QString &path)
{
    // Without a separator both searches give -1 and the whole text is the name; "C:\foto\a.jpg"
    // gives "a.jpg".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const QString name = path.mid(cut + 1).trimmed();
    // The name is joined to the target folder later, so parent steps and drive colons are turned
    // away here.
    if (name.isEmpty() || name == u"."_s || name.contains(u".."_s) || name.contains(u':'))
        return {};
    return name;
}

} // namespace

RecordPhotoFetch::RecordPhotoFetch(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<int> RecordPhotoFetch::photoOf(const QString &filePopis)
{
    // Anchored at both ends: "3_Pocketa" gives 3, while "6_Pocketa" and "Pocketacopy3" give no
    // number.
    static const QRegularExpression numbered(u"^([1-5])_Pocketa$"_s);
    if (filePopis == u"Pocketa"_s)
        return 0;
    if (const QRegularExpressionMatch match = numbered.match(filePopis); match.hasMatch())
        return match.captured(1).toInt();
    return std::nullopt;
}

bool RecordPhotoFetch::fetch(core::data::Dataset &documents, const QString &folder)
{
    if (folder.isEmpty() || !documents.isActive() || documents.isEmpty())
        return false;
    const QString popis = documents[u"FilePopis"_s].asString();
    const std::optional<int> photo = photoOf(popis);
    const QString name = plainName(documents[u"FilePath"_s].asString());
    if (!photo || name.isEmpty())
        return false;
    const QVariantList key{documents[u"IDstroje"_s].value(), documents[u"IDprof"_s].value(),
                           documents[u"ProfPC"_s].value()};
    const QString where = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
    // The older app's row takes the record's first picture.
    QSqlQuery picture = *photo > 0
        ? m_connection.exec(u"SELECT Foto, PorHlas FROM Pocketa WHERE "_s + where
                                + u" AND PorHlas = ?"_s,
                            key + QVariantList{*photo})
        : m_connection.exec(
            u"SELECT Foto, PorHlas FROM Pocketa WHERE "_s + where + u" ORDER BY PorHlas"_s, key);
    if (!picture.next())
        return false;
    const QByteArray bytes = picture.value(0).toByteArray();
    // The delete below needs the number of the row actually read, because for the older "Pocketa"
    // rows the query chose it by order.
    const QVariant number = picture.value(1);
    picture.finish();
    // An empty picture ends the fetch before a folder or file is created.
    if (bytes.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString file =
        QDir(folder).filePath(core::services::DocumentStore::freeName(folder, name));
    QFile out(file);
    // A short write, as on a full disk, counts as a failure too, and the partial file is removed.
    if (!out.open(QIODevice::NewOnly) || out.write(bytes) != bytes.size()) {
        out.remove();
        return false;
    }
    out.close();
    try {
        core::db::SaveScope scope(m_connection, core::data::rereadCursors({&documents}));
        documents.edit();
        documents[u"FilePath"_s] = QDir::toNativeSeparators(file);
        documents[u"FileName"_s] = QFileInfo(file).fileName().left(documents[u"FileName"_s].size());
        // "3_Pocketa" becomes "Pocketacopy3", which photoOf no longer matches, so later calls pass
        // this row by.
        documents[u"FilePopis"_s] = u"Pocketacopy"_s + popis.left(1);
        documents.post();
        m_connection.exec(u"DELETE FROM Pocketa WHERE "_s + where + u" AND PorHlas = ?"_s,
                          key + QVariantList{number});
        scope.commit();
    } catch (...) {
        // The scope has already been destroyed when this handler runs, without its commit, so the
        // new file is all that is left to undo.
        QFile::remove(file);
        return false;
    }
    return true;
}

} // namespace maintenance::performed
