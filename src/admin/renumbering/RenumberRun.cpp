/*
 * Writes a finished plan to the database. run() opens one transaction and takes the changes in the
 * order given; a change first clears the rows under its new key if the pre-delete rule applies,
 * then goes through the registered tables step by step. The main record is updated by
 * changeMainRecord(), which also extends the note and keeps the previous key where the kind has
 * such fields; the other fields get a plain UPDATE. preDeleteCount() belongs before run(), since
 * it counts what the rule would remove.
 */
#include "admin/renumbering/RenumberRun.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

RenumberRun::RenumberRun(core::db::Connection &connection, KeyKind kind)
    : m_connection(connection)
    , m_kind(kind)
{
}

QString RenumberRun::noteLine(KeyKind kind, const QDateTime &now, const QString &oldKey,
                              const QString &typed)
{
    QString change;
    switch (kind) {
    case KeyKind::Machine: change = tr(" - změna evidenčního č. z : "); break;
    case KeyKind::Material: change = tr(" - změna kódu z : "); break;
    case KeyKind::Worker: change = tr(" - změna osobního čísla z : "); break;
    case KeyKind::MaintenanceKind: return {};
    }
    const QString to = kind == KeyKind::Material ? tr(" na : ") : u" na : "_s;
    return u"\n\r"_s + core::data::formatDateTime(now) + change + oldKey + to + typed;
}

// Numeric kinds are bound as integers. toLongLong() answers 0 for text that is no number, so the
// keys must have been checked before they come here.
QVariant RenumberRun::bound(const QString &key) const
{
    if (KeyReferences::isNumeric(m_kind))
        return key.toLongLong();
    return key;
}

qint64 RenumberRun::preDeleteCount(const std::vector<KeyChange> &order) const
{
    qint64 count = 0;
    if (!m_preDelete)
        return count;
    for (const KeyChange &change : order) {
        if (!m_preDelete->appliesTo(change))
            continue;
        for (const auto &[table, field] : m_preDelete->tables)
            count +=
                m_connection
                    .scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + field + u" = ?"_s,
                            {bound(change.newKey)})
                    .toLongLong();
    }
    return count;
}

// Must come before the updates of the change: afterwards the moved rows would stand under the new
// key as well and be deleted with the others.
void RenumberRun::preDelete(const KeyChange &change)
{
    if (!m_preDelete || !m_preDelete->appliesTo(change))
        return;
    for (const auto &[table, field] : m_preDelete->tables)
        m_connection.exec(u"DELETE FROM "_s + table + u" WHERE "_s + field + u" = ?"_s,
                          {bound(change.newKey)});
}

void RenumberRun::changeMainRecord(const KeyChange &change, const QDateTime &now)
{
    const QString table = KeyReferences::mainTable(m_kind);
    const QString key = KeyReferences::keyField(m_kind);
    const QString note = KeyReferences::noteField(m_kind);
    const QString previous = KeyReferences::previousKeyField(m_kind);
    QString sql = u"UPDATE "_s + table + u" SET "_s + key + u" = ?"_s;
    QVariantList values{bound(change.newKey)};
    if (!note.isEmpty()) {
        // The note is read under the old key and written back whole in the same UPDATE that
        // changes the key. The order of values follows the question marks, with the old key last
        // for the WHERE.
        const QString text =
            m_connection
                .scalar(u"SELECT "_s + note + u" FROM "_s + table + u" WHERE "_s + key + u" = ?"_s,
                        {bound(change.oldKey)})
                .toString();
        sql += u", "_s + note + u" = ?"_s;
        values.append(QString(text + noteLine(m_kind, now, change.oldKey, change.typed)));
    }
    if (!previous.isEmpty()) {
        sql += u", "_s + previous + u" = ?"_s;
        values.append(change.oldKey);
    }
    sql += u" WHERE "_s + key + u" = ?"_s;
    values.append(bound(change.oldKey));
    m_connection.exec(sql, values);
}

void RenumberRun::run(const std::vector<KeyChange> &order, const QDateTime &now)
{
    const std::vector<KeyReference> &references = KeyReferences::of(m_kind);
    // One transaction: a failure in any statement undoes every change.
    core::db::SaveScope scope(m_connection);
    RunProgress progress{0, int(order.size()), 0, stepCount()};
    for (const KeyChange &change : order) {
        ++progress.change;
        preDelete(change);
        progress.step = 0;
        for (const KeyReference &reference : references) {
            ++progress.step;
            if (onProgress)
                onProgress(progress);
            if (beforeStep)
                beforeStep(progress);
            for (const QString &field : reference.fields) {
                // The first field of the first registered table stands for the key of the main
                // record; changeMainRecord() takes the place of its plain UPDATE.
                if (progress.step == 1 && field == reference.fields.front()) {
                    changeMainRecord(change, now);
                    continue;
                }
                // This relies on the plan's order: were 12→7 run before 7→3, the rows of 12 would
                // be carried on to 3 along with those of 7.
                m_connection.exec(u"UPDATE "_s + reference.table + u" SET "_s + field
                                      + u" = ? WHERE "_s + field + u" = ?"_s,
                                  {bound(change.newKey), bound(change.oldKey)});
            }
        }
    }
    scope.commit();
}

} // namespace admin::renumbering
