/*
 * Removes diacritics from the keys of one KeyKind in three steps: check() predicts collisions on
 * the key list alone, the static text methods word the dialogue with the user, and run() rewrites
 * the database. Which tables and columns are touched comes entirely from KeyReferences. run() does
 * not repeat the check, so callers need to call check() first and go on only without a collision.
 */
#include "admin/renumbering/DiacriticsRemoval.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "shell/TextServices.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

DiacriticsRemoval::DiacriticsRemoval(core::db::Connection &connection, KeyKind kind)
    : m_connection(connection)
    , m_kind(kind)
{
}

// Works in two passes over the same list. The first records the keys that keep their form, the
// second tests each changing key against those and against the changed ones before it. In a single
// pass, "Káva" followed by "KAVA" would go unnoticed, as the unchanged second key is never tested
// itself.
DiacriticsRemoval::Check DiacriticsRemoval::check(const QStringList &keys)
{
    Check result;
    // Every key as it will stand after the pass, without regard to case.
    QHash<QString, QString> after;
    for (const QString &key : keys) {
        if (shell::BezDiakritiky(key) == key)
            after.insert(key.toCaseFolded(), key);
    }
    for (const QString &key : keys) {
        const QString stripped = shell::BezDiakritiky(key);
        if (stripped == key)
            continue;
        const QString folded = stripped.toCaseFolded();
        // The map is keyed by the folded result but holds the key as stored. For "Káva" and "KAVA"
        // the lookup of "kava" finds "KAVA", and the collision is the pair "Káva", "KAVA". The
        // count in affected then covers only the keys passed before the stop.
        if (const auto standing = after.constFind(folded); standing != after.cend()) {
            result.collision = std::pair{key, *standing};
            return result;
        }
        after.insert(folded, key);
        ++result.affected;
    }
    return result;
}

// Material and Worker leave the switch and share the text after it; nothingToDo() is built the
// same way.
QString DiacriticsRemoval::question(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Machine: return QStringLiteral("Opravdu odstranit diakritiku ze všech evid.č.?");
    case KeyKind::MaintenanceKind:
        return QStringLiteral("Opravdu odstranit diakritiku ze všech druhů údržby?");
    case KeyKind::Material:
    case KeyKind::Worker: break;
    }
    return QStringLiteral("Opravdu odstranit diakritiku ze všech kódů materiálu?");
}

QString DiacriticsRemoval::nothingToDo(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Machine: return QStringLiteral("Žádné evid.č. k odstranění diakritiky.");
    case KeyKind::MaintenanceKind:
        return QStringLiteral("Žádný druh údržby k odstranění diakritiky.");
    case KeyKind::Material:
    case KeyKind::Worker: break;
    }
    return QStringLiteral("Žádný kód materiálu k odstranění diakritiky.");
}

// Names the changing key, an arrow and the key in its way, then repeats the latter in quotes after
// the kind's label. For a machine "Káva" against "KAVA" the middle lines read: Káva -> KAVA, then
// Evid.č. "KAVA" and the closing advice.
QString DiacriticsRemoval::collisionText(KeyKind kind, const std::pair<QString, QString> &collision)
{
    QString label;
    switch (kind) {
    case KeyKind::Machine: label = QStringLiteral("Evid.č."); break;
    case KeyKind::MaintenanceKind: label = QStringLiteral("Druh údržby"); break;
    case KeyKind::Material:
    case KeyKind::Worker: label = QStringLiteral("K´d materiálu"); break;
    }
    return QStringLiteral("NELZE spustit!") + u"\n"_s
        + QStringLiteral("Po odstranění diakritiky by vznikla duplicita!") + u"\n"_s
        + collision.first + u" -> "_s + collision.second + u"\n"_s + label + u" \""_s
        + collision.second + u"\" "_s
        + QStringLiteral("již existuje! Přečíslujte a spusťte znovu.");
}

// Rewrites one column value by value: the distinct values are read, and each that changes gets one
// UPDATE covering all rows that hold it. Table and field names are joined into the SQL because
// identifiers cannot be bound as parameters; they come from the constant lists in KeyReferences.
// The key values themselves are bound.
void DiacriticsRemoval::stripField(const QString &table, const QString &field, bool mainKey,
                                   const QDateTime &now)
{
    QStringList values;
    QSqlQuery found = m_connection.exec(u"SELECT DISTINCT "_s + field + u" FROM "_s + table
                                        + u" WHERE "_s + field + u" IS NOT NULL"_s);
    // The whole result is read into a list first, so the updates below do not change the column
    // while its query is still being stepped through.
    while (found.next())
        values.append(found.value(0).toString());
    const QString note = KeyReferences::noteField(m_kind);
    for (const QString &value : std::as_const(values)) {
        const QString stripped = shell::BezDiakritiky(value);
        if (stripped == value)
            continue;
        // Only the machine's own key leaves a trace in the record's note. The old note is read
        // first because the new line is appended to it, and key and note go into one UPDATE since
        // the WHERE clause would no longer find the old key afterwards.
        if (mainKey && m_kind == KeyKind::Machine) {
            const QString text = m_connection
                                     .scalar(u"SELECT "_s + note + u" FROM "_s + table
                                                 + u" WHERE "_s + field + u" = ?"_s,
                                             {value})
                                     .toString();
            m_connection.exec(u"UPDATE "_s + table + u" SET "_s + field + u" = ?, "_s + note
                                  + u" = ? WHERE "_s + field + u" = ?"_s,
                              {stripped,
                               QString(text + RenumberRun::noteLine(m_kind, now, value, stripped)),
                               value});
            continue;
        }
        m_connection.exec(u"UPDATE "_s + table + u" SET "_s + field + u" = ? WHERE "_s + field
                              + u" = ?"_s,
                          {stripped, value});
    }
}

// Goes through the registered tables in their listed order inside one SaveScope. An exception from
// any statement leaves before commit(), so the pass takes effect as a whole or not at all.
void DiacriticsRemoval::run(const QDateTime &now)
{
    const std::vector<KeyReference> &references = KeyReferences::of(m_kind);
    core::db::SaveScope scope(m_connection);
    RunProgress progress{1, 1, 0, int(references.size())};
    for (const KeyReference &reference : references) {
        // The step is raised before the report, so the first table is step 1 and the callback
        // announces the table about to be processed.
        ++progress.step;
        if (onProgress)
            onProgress(progress);
        // The main key is the first field of the first reference. For machines that is EvidCislo
        // in Stroje; PripojenK in the same table refers to another machine and is rewritten
        // without a note.
        for (const QString &field : reference.fields)
            stripField(reference.table, field,
                       progress.step == 1 && field == reference.fields.front(), now);
    }
    scope.commit();
}

} // namespace admin::renumbering
