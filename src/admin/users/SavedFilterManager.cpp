/*
 * Reads and rewrites the per-user filter copies in UISFiltr directly through SQL, keeping no rows
 * between calls. list() yields the entries that the other actions take back as arguments, so an
 * entry is a snapshot and can lag behind the table until list() runs again. Actions that touch
 * several rows first settle the question or the reading, then write inside a SaveScope that ends
 * in commit(). Copies are addressed by number and user together, and holds() keeps the inserting
 * actions from giving a user a second copy of a number.
 */
#include "admin/users/SavedFilterManager.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "shell/TextServices.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// The definition of a filter, in the order of Entry after its number, list and name.
const QString definitionColumns =
    u"Filter, Podminka, CaseInsensitive, NoPartialCompare, JePokroc, JeVstupni, JeCombi, "
    u"JeCombiPlan, JeCombiStroje, JeCombiDrUdr, CisPlan, CisStroje, CisDrUdr, CombiPodminka, "
    u"Zamek, SqlWhere"_s;

} // namespace

// Both references are stored, not owned, so the connection and the prompt must outlive the
// manager.
SavedFilterManager::SavedFilterManager(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

// User is a reserved word in several SQL dialects, so the column name goes through the dialect
// before it is spliced into a statement. New statements here should use this helper rather than
// the bare word.
QString SavedFilterManager::user() const
{
    return m_connection.dialect().identifier(u"User"_s);
}

// Serves the same purpose as user(), for the File column.
QString SavedFilterManager::file() const
{
    return m_connection.dialect().identifier(u"File"_s);
}

// Both halves must hold: a row without a valid user stays if it names a list, and a row without a
// list stays if its user number is above 0.
void SavedFilterManager::removeOrphans()
{
    m_connection.exec(u"DELETE FROM UISFiltr WHERE ("_s + user() + u" IS NULL OR "_s + user()
                      + u" <= 0) AND ("_s + file() + u" IS NULL OR "_s + file() + u" = '')"_s);
}

// Collapses neighbouring copies that share number and text into one entry, taking the remaining
// fields from the first row of the run. The ordering by number and then user decides what counts
// as neighbouring.
std::vector<SavedFilterManager::Entry> SavedFilterManager::list() const
{
    // The column order fixes the indexes read below: number 0, list 1, name 2, then
    // definitionColumns from Filter at 3 to SqlWhere at 18. Inserting a column in the middle
    // shifts every later index.
    QSqlQuery rows =
        m_connection.exec(u"SELECT Cis, "_s + file() + u", Popis, "_s + definitionColumns
                          + u" FROM UISFiltr ORDER BY Cis, "_s + user());
    std::vector<Entry> entries;
    // Needed because previousCis starts at 0 and previousText empty: a first row with number 0 and
    // no text would otherwise look like a repeat and be dropped.
    bool first = true;
    int previousCis = 0;
    QString previousText;
    while (rows.next()) {
        const int cis = rows.value(0).toInt();
        // Example: number 5 held by users 1, 2 and 3 with texts A, A, B gives two entries, A and
        // B. With texts A, B, A it gives three, since the third row is compared with B and not
        // with the first A.
        const QString text = rows.value(3).toString();
        // Each row is compared with the one read just before it.
        if (first || cis != previousCis || text != previousText) {
            Entry e;
            e.cis = cis;
            e.file = rows.value(1).toString();
            e.popis = rows.value(2).toString();
            e.filter = text;
            e.podminka = rows.value(4);
            e.caseInsensitive = rows.value(5).toBool();
            e.noPartialCompare = rows.value(6).toBool();
            e.jePokroc = rows.value(7).toBool();
            e.jeVstupni = rows.value(8).toBool();
            e.jeCombi = rows.value(9).toBool();
            e.jeCombiPlan = rows.value(10).toBool();
            e.jeCombiStroje = rows.value(11).toBool();
            e.jeCombiDrUdr = rows.value(12).toBool();
            e.cisPlan = rows.value(13);
            e.cisStroje = rows.value(14);
            e.cisDrUdr = rows.value(15);
            e.combiPodminka = rows.value(16);
            e.zamek = rows.value(17).toBool();
            e.sqlWhere = rows.value(18).toBool();
            entries.push_back(std::move(e));
        }
        // Updated for skipped rows too, so the comparison is with the preceding row and not with
        // the last entry added.
        first = false;
        previousCis = cis;
        previousText = text;
    }
    return entries;
}

// Users come in ascending order; a number without copies gives an empty list.
QList<int> SavedFilterManager::holders(int cis) const
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT "_s + user() + u" FROM UISFiltr WHERE Cis = ? ORDER BY "_s + user(), {cis});
    QList<int> users;
    while (rows.next())
        users << rows.value(0).toInt();
    return users;
}

// Counts in the database at the moment of the call, so within a running save it also sees the
// copies inserted earlier on the same connection.
bool SavedFilterManager::holds(int cis, int holder) const
{
    return m_connection
               .scalar(u"SELECT COUNT(*) FROM UISFiltr WHERE Cis = ? AND "_s + user() + u" = ?"_s,
                       {cis, holder})
               .toInt()
        > 0;
}

// Entries with the same number but different texts can both be in the selection. The first one
// wins: for entries 5/A and 5/B and a user without number 5, A is inserted, then holds() is true
// and B is skipped.
void SavedFilterManager::addUsers(const std::vector<Entry> &filters, const QList<int> &users)
{
    // An exception from any insert leaves the function before commit(), so no part of the batch is
    // kept. The same pattern guards the other batch writes.
    core::db::SaveScope scope(m_connection);
    for (const Entry &e : filters) {
        for (const int holder : users) {
            if (holds(e.cis, holder))
                continue;
            // A new copy is no entry filter and keeps the default order.
            m_connection.exec(
                u"INSERT INTO UISFiltr (Cis, "_s + user() + u", "_s + file()
                    + u", Popis, Filter, Podminka, CaseInsensitive, NoPartialCompare, JePokroc, "
                      u"Zamek, JeCombi, JeCombiPlan, JeCombiStroje, JeCombiDrUdr, CisPlan, "
                      u"CisStroje, CisDrUdr, CombiPodminka, SqlWhere) "
                      u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {e.cis, holder, e.file, e.popis, e.filter, e.podminka, e.caseInsensitive,
                 e.noPartialCompare, e.jePokroc, e.zamek, e.jeCombi, e.jeCombiPlan, e.jeCombiStroje,
                 e.jeCombiDrUdr, e.cisPlan, e.cisStroje, e.cisDrUdr, e.combiPodminka, e.sqlWhere});
        }
    }
    scope.commit();
}

// Answers false when the question is declined, with nothing written; the deletion itself and its
// transaction are left to removeUsers().
bool SavedFilterManager::removeUser(const std::vector<Entry> &filters, int holder,
                                    const QString &fullName)
{
    if (!m_prompt.confirm(tr("Opravdu odstranit vybrané filtry u uživatele ") + fullName + u" ?"_s))
        return false;
    removeUsers(filters, {holder});
    return true;
}

// Deletes by number and user without looking at the text, so a copy that has drifted from the
// selected entry goes as well. A pair that has no copy simply matches no row.
void SavedFilterManager::removeUsers(const std::vector<Entry> &filters, const QList<int> &users)
{
    core::db::SaveScope scope(m_connection);
    for (const Entry &e : filters) {
        for (const int holder : users)
            m_connection.exec(u"DELETE FROM UISFiltr WHERE Cis = ? AND "_s + user() + u" = ?"_s,
                              {e.cis, holder});
    }
    scope.commit();
}

// A single UPDATE covers all copies, so no SaveScope is needed. The number is bound last because
// its placeholder stands in the WHERE clause. Afterwards the copies share one text, and list()
// shows the number as one entry.
void SavedFilterManager::copyToSameNumber(const Entry &e)
{
    m_connection.exec(u"UPDATE UISFiltr SET Filter = ?, Podminka = ?, CaseInsensitive = ?, "
                      u"NoPartialCompare = ?, JeCombi = ?, JeCombiPlan = ?, JeCombiStroje = ?, "
                      u"JeCombiDrUdr = ?, CisPlan = ?, CisStroje = ?, CisDrUdr = ?, "
                      u"CombiPodminka = ?, SqlWhere = ? WHERE Cis = ?"_s,
                      {e.filter, e.podminka, e.caseInsensitive, e.noPartialCompare, e.jeCombi,
                       e.jeCombiPlan, e.jeCombiStroje, e.jeCombiDrUdr, e.cisPlan, e.cisStroje,
                       e.cisDrUdr, e.combiPodminka, e.sqlWhere, e.cis});
}

// An empty selection returns before the question is asked. For number 5 with texts A, A, B,
// deleting the entry with A removes the first two copies and leaves B.
bool SavedFilterManager::deleteFilters(const std::vector<Entry> &filters)
{
    if (filters.empty() || !m_prompt.confirm(tr("Chcete opravdu vymazat vybrané filtry?")))
        return false;
    core::db::SaveScope scope(m_connection);
    for (const Entry &e : filters) {
        // Compared here rather than in SQL: memo columns compare alike on
        // both backends only as the program reads them.
        QSqlQuery copies = m_connection.exec(
            u"SELECT "_s + user() + u", Filter FROM UISFiltr WHERE Cis = ?"_s, {e.cis});
        // The matching users are gathered first and deleted after the loop, so the table is not
        // changed while its rows are still being read.
        QList<QVariant> equal;
        while (copies.next()) {
            if (copies.value(1).toString() == e.filter)
                equal << copies.value(0);
        }
        for (const QVariant &holder : equal)
            m_connection.exec(u"DELETE FROM UISFiltr WHERE Cis = ? AND "_s + user() + u" = ?"_s,
                              {e.cis, holder});
    }
    scope.commit();
    m_prompt.message(u"OK"_s, core::Prompt::Icon::None);
    return true;
}

// The starting text decides which copies follow the edit: with texts A, A, B and an edit from A to
// C the result is C, C, B. A copy changed by someone else since the text was loaded no longer
// matches and keeps its own version.
void SavedFilterManager::saveEditedText(int cis, const QString &startingText,
                                        const QString &newText)
{
    QSqlQuery copies =
        m_connection.exec(u"SELECT "_s + user() + u", Filter FROM UISFiltr WHERE Cis = ?"_s, {cis});
    // Users are collected before the first UPDATE, as in deleteFilters(), because the comparison
    // is made on the text as read into the program.
    QList<QVariant> equal;
    while (copies.next()) {
        if (copies.value(1).toString() == startingText)
            equal << copies.value(0);
    }
    core::db::SaveScope scope(m_connection);
    for (const QVariant &holder : equal)
        m_connection.exec(u"UPDATE UISFiltr SET Filter = ? WHERE Cis = ? AND "_s + user()
                              + u" = ?"_s,
                          {newText, cis, holder});
    scope.commit();
    m_prompt.message(u"OK"_s, core::Prompt::Icon::None);
}

// The new state comes from the entry and not from the table, so copies with mixed locks all end up
// alike. The entry is const and keeps its old value; the caller has to take over the returned
// state, or a second call with the same entry writes the same lock again.
bool SavedFilterManager::toggleLock(const Entry &entry)
{
    const bool locked = !entry.zamek;
    m_connection.exec(u"UPDATE UISFiltr SET Zamek = ? WHERE Cis = ?"_s, {locked, entry.cis});
    return locked;
}

// Reads the whole table first and remembers only the rows whose text really changes, so untouched
// filters cause no write.
void SavedFilterManager::removeWhitespace()
{
    QSqlQuery rows = m_connection.exec(u"SELECT Cis, "_s + user() + u", Filter FROM UISFiltr"_s);
    std::vector<QVariantList> changes;
    while (rows.next()) {
        const QString stored = rows.value(2).toString();
        const QString cleaned = shell::RemoveWSzFiltru(stored);
        // The order is that of the placeholders in the UPDATE below: new text, number, user. The
        // list is passed on as it stands.
        if (cleaned != stored)
            changes.push_back({cleaned, rows.value(0), rows.value(1)});
    }
    core::db::SaveScope scope(m_connection);
    for (const QVariantList &change : changes)
        m_connection.exec(
            u"UPDATE UISFiltr SET Filter = ? WHERE Cis = ? AND "_s + user() + u" = ?"_s, change);
    scope.commit();
    m_prompt.message(u"OK"_s, core::Prompt::Icon::None);
}

// Copies whole rows inside the database, so unlike addUsers() the new copies also take the
// template's entry flag and personal order.
bool SavedFilterManager::assignFromTemplate(int templateCode, const QString &templateName,
                                            const QList<int> &users)
{
    // The same message answers a missing template and an empty user selection; both end before the
    // question.
    if (templateCode <= 0 || users.isEmpty()) {
        m_prompt.message(tr("Vyberte uživatele!"), core::Prompt::Icon::None);
        return false;
    }
    if (!m_prompt.confirm(tr("Chcete opravdu přiřadit práva podle uživatele: ") + templateName
                          + u'\n' + tr("pro vybrané uživatele (") + QString::number(users.size())
                          + tr(")  v Seznamu uživatelů?")))
        return false;
    // One string serves both the INSERT and the SELECT, which keeps the two column lists aligned.
    // The user column is left out because it gets the new holder instead of the template's value.
    const QString columns =
        u"Cis, "_s + file() + u", Popis, "_s + definitionColumns + u", OsobniPor"_s;
    QSqlQuery numbers = m_connection.exec(
        u"SELECT Cis FROM UISFiltr WHERE "_s + user() + u" = ? ORDER BY Cis"_s, {templateCode});
    // The numbers are read completely before the inserts begin, since those add rows to the very
    // table being queried.
    QList<int> cisList;
    while (numbers.next())
        cisList << numbers.value(0).toInt();
    core::db::SaveScope scope(m_connection);
    for (const int cis : cisList) {
        for (const int holder : users) {
            // The template user may be among the marked ones and is passed over. A user who
            // already has the number keeps that copy, even if its text differs from the
            // template's.
            if (holder == templateCode || holds(cis, holder))
                continue;
            // The first placeholder supplies the new user as a selected value; the other two pick
            // the template's row to copy.
            m_connection.exec(u"INSERT INTO UISFiltr ("_s + user() + u", "_s + columns
                                  + u") SELECT ?, "_s + columns
                                  + u" FROM UISFiltr WHERE Cis = ? AND "_s + user() + u" = ?"_s,
                              {holder, cis, templateCode});
        }
    }
    scope.commit();
    return true;
}

} // namespace admin::users
