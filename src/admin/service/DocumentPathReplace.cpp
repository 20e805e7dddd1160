/*
 * Goes through a fixed list of document tables, works out each row's new path in memory and
 * updates the rows whose path changes. Table names are inserted into the SQL text as they are, so
 * they must come from that list and not from input. Rows skipped for length are logged but not
 * counted.
 */
#include "admin/service/DocumentPathReplace.h"

#include "admin/service/RowWrite.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"

#include <array>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;

namespace admin::service {

namespace {

struct DocumentTable
{
    const char16_t *table;
    const char16_t *tag;
};

// In the order they are gone through, each with the tag of its log lines.
constexpr std::array<DocumentTable, 12> documentTables{{
    {u"Dokumenty", u"STROJE"},
    {u"DokumentyUdr", u"DRUHY_UDRZBY"},
    {u"DokProvUdr", u"UDRZBY"},
    {u"DokumentyHla", u"HLASENI"},
    {u"DokumentyObj", u"OBJEDNAVKY"},
    {u"DokumentyZak", u"ZAKAZKY"},
    {u"DokumentyMat", u"CISMAT"},
    {u"DokumentyPar", u"PARTNERI"},
    {u"DokProvUdrA", u"UDRZBY archiv"},
    {u"DokumentyHlaA", u"HLASENI archiv"},
    {u"DokumentyPopt", u"POPTAVKY"},
    {u"DokumentyPozad", u"POZADAVKY"},
}};

// Compared with QString::size, so it counts UTF-16 units: a path of 255 is written, one of 256 is
// not.
constexpr int maxPathLength = 255;

} // namespace

DocumentPathReplace::DocumentPathReplace(core::db::Connection &connection, core::log::VypisLog &log)
    : m_connection(connection)
    , m_log(log)
{
}

QString DocumentPathReplace::fileNamePart(const QString &path)
{
    // lastIndexOf gives -1 for an absent separator, so a path without one is returned whole. In
    // "C:\docs\a.pdf" the positions are -1, 7 and 1, and the part from 8 is "a.pdf".
    const qsizetype last =
        std::max({path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'), path.lastIndexOf(u':')});
    return path.mid(last + 1);
}

int DocumentPathReplace::replace(const QString &find, const QString &with)
{
    // QString::replace matches an empty text at every position and would insert the new text
    // throughout each path.
    if (find.isEmpty())
        return 0;
    int changed = 0;
    for (const DocumentTable &document : documentTables) {
        const QString table = QString::fromUtf16(document.table);
        struct Row
        {
            qint64 id;
            QString path, name;
        };
        // The rows are collected first, so the query object is gone before the table is updated.
        QList<Row> rows;
        {
            const auto found = m_connection.select(
                u"SELECT %1, FilePath, FileName FROM %2 ORDER BY %1"_s.arg(rowId, table));
            while (found->next())
                rows.append({found->value(0).toLongLong(), found->value(1).toString(),
                             found->value(2).toString()});
        }
        for (const Row &row : rows) {
            // Replaces every occurrence in the path. The comparison after it is case-sensitive, so
            // turning "docs" into "Docs" counts as a change.
            const QString path = QString(row.path).replace(find, with, Qt::CaseInsensitive);
            if (path == row.path)
                continue;
            // A longer path would not fit its field; the row keeps its own.
            if (path.size() > maxPathLength) {
                m_log.append(QString::fromUtf16(document.tag) + u" "_s
                             + tr("Nová cesta by byla delší než %1 znaků, ponechána: [%2]")
                                   .arg(maxPathLength)
                                   .arg(row.path));
                continue;
            }
            m_log.append(QString::fromUtf16(document.tag) + u" Old path: ["_s + row.path
                         + u"] New path: ["_s + path + u"]"_s);
            ColumnValues values{{u"FilePath"_s, path}};
            const QString name = fileNamePart(path);
            // Compared with the stored name, so a change in the folder part alone leaves FileName
            // out of the update.
            if (name != row.name)
                values.append({u"FileName"_s, name});
            setColumns(m_connection, table, row.id, values);
            ++changed;
        }
    }
    return changed;
}

} // namespace admin::service
