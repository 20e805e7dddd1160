/*
 * Copies the pictures held in Pocketa into the report's document folder, one file for each
 * matching DokumentyHla row. save() first collects the matching rows, then handles each picture by
 * itself: pick a free name, write the file, then in one save scope point the document row at it
 * and, where due, delete the Pocketa row. folder() gives the target and baseName() reduces a
 * stored path to a plain name. The file has to exist before the database refers to it, so a failed
 * database step removes the file again.
 */
#include "failures/resolve/HandheldPhotos.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::resolve {

namespace {

// A name in the folder not taken yet: "name.jpg", then "name_1.jpg", ...
QString freeName(const QDir &folder, const QString &name)
{
    if (!folder.exists(name))
        return name;
    const QFileInfo info(name);
    // The counter goes before the last extension: "a.b.jpg" splits into "a.b" and "jpg" and gives
    // "a.b_1.jpg". A name without an extension gets the counter alone.
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int i = 1;; ++i) {
        const QString candidate = info.completeBaseName() + u'_' + QString::number(i) + suffix;
        if (!folder.exists(candidate))
            return candidate;
    }
}

} // namespace

HandheldPhotos::HandheldPhotos(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

QString HandheldPhotos::baseName(const QString &path)
{
    // Both separators count, whichever comes last: "C:\img/a.jpg" gives "a.jpg". A path ending in
    // a separator leaves an empty name, which is refused like "..", and save() then skips that
    // photo.
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const QString name = path.mid(cut + 1);
    if (name.isEmpty() || name == u"."_s || name.contains(u".."_s) || name.contains(u':'))
        return {};
    return name;
}

QString HandheldPhotos::folder(int porHlas, int user) const
{
    QString root =
        m_connection.scalar(u"SELECT DocPath FROM UisParam WHERE KodUIS = ?"_s, {user}).toString();
    if (root.isEmpty())
        root = m_connection.scalar(u"SELECT DocPath FROM Param"_s).toString();
    if (root.isEmpty())
        return {};
    root.replace(u'\\', u'/');
    if (!root.endsWith(u'/'))
        root += u'/';
    return root + u"HLAS/HLAS_"_s + QString::number(porHlas) + u'/';
}

int HandheldPhotos::save(int porHlas, int user, const QString &onlyMarker, Handheld handheld)
{
    const QString target = folder(porHlas, user);
    if (target.isEmpty())
        return 0;
    const QString rowId = core::schema::sqlnames::rowId;
    QSqlQuery rows = m_connection.exec(
        u"SELECT "_s + rowId
            + u", FilePopis, FilePath FROM DokumentyHla WHERE PorHlas = ? ORDER BY "_s + rowId,
        {porHlas});
    struct Photo
    {
        QVariant row;
        QString number;
        QString name;
        bool older = false; // its item is the report's first
    };
    std::vector<Photo> photos;
    while (rows.next()) {
        const QString popis = rows.value(1).toString();
        // "2_Pocketa" has "Pocketa" from index 2, and its first character, 2, later selects the
        // picture by ProfPC.
        const bool numbered = popis.mid(2, 7) == u"Pocketa"_s;
        // The older app's marker "Pocketa" only when that item is opened.
        const bool older = popis == u"Pocketa"_s && onlyMarker == popis;
        if ((numbered && (onlyMarker.isEmpty() || popis == onlyMarker)) || older)
            photos.push_back(
                {rows.value(0), popis.left(1), baseName(rows.value(2).toString()), older});
    }
    rows.finish();
    if (photos.empty())
        return 0;
    QDir dir(target);
    if (!dir.exists() && !QDir().mkpath(target)) {
        m_prompt.error(tr("Nelze vytvořit adresář \"", "IDS_371") + target + u'"');
        return 0;
    }
    int saved = 0;
    for (const Photo &photo : photos) {
        if (photo.name.isEmpty())
            continue;
        QSqlQuery picture = photo.older
            ? m_connection.exec(
                u"SELECT Foto, ProfPC FROM Pocketa WHERE PorHlas = ? ORDER BY ProfPC"_s, {porHlas})
            : m_connection.exec(
                u"SELECT Foto, ProfPC FROM Pocketa WHERE PorHlas = ? AND ProfPC = ?"_s,
                {porHlas, photo.number.toInt()});
        // No picture under that number: the document row keeps its marker and nothing is counted.
        if (!picture.next())
            continue;
        const QByteArray bytes = picture.value(0).toByteArray();
        const int item = picture.value(1).toInt();
        picture.finish();
        // Kept with the handheld are its numbered items (1 to 4) when opened.
        const bool remove = handheld == Handheld::Delete || item < 1 || item > 4;
        const QString file = dir.filePath(freeName(dir, photo.name));
        QFile out(file);
        // NewOnly refuses a file that appeared after freeName() looked, so it is not overwritten.
        // A short write counts as a failure too, and the loop goes on with the next photo.
        if (!out.open(QIODevice::NewOnly) || out.write(bytes) != bytes.size()) {
            m_prompt.error(out.errorString());
            out.remove();
            continue;
        }
        out.close();
        try {
            core::db::SaveScope scope(m_connection);
            // The new text, such as "Pocketacopy2", no longer has "Pocketa" at index 2, so a later
            // run does not pick this row again.
            m_connection.exec(u"UPDATE DokumentyHla SET FilePopis = ?, FilePath = ? WHERE "_s
                                  + rowId + u" = ?"_s,
                              {QString(u"Pocketacopy"_s + photo.number),
                               QDir::toNativeSeparators(file), photo.row});
            if (remove)
                m_connection.exec(u"DELETE FROM Pocketa WHERE PorHlas = ? AND ProfPC = ?"_s,
                                  {porHlas, item});
            scope.commit();
            ++saved;
        } catch (...) {
            // Without the database change nothing would refer to the file. The exception ends the
            // whole run, so the remaining photos are not tried.
            QFile::remove(file);
            throw;
        }
    }
    return saved;
}

} // namespace failures::resolve
