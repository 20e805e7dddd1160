/*
 * Locks and unlocks maintenance records with direct UPDATE statements on Udrzby, past the dataset
 * that shows them. toggle handles the current record: it checks the right through authorCode and
 * mayChange, asks, then writes on condition that the lock is still as displayed. lockListed does
 * the same for the whole list in chunks, without the author or role check. Both post a pending
 * edit first and refresh the dataset last, so that the screen follows the database.
 */
#include "maintenance/register/RecordLock.h"

#include "core/app/Prompt.h"
#include "core/data/BoundWrite.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/login/LoginJournal.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

// Records locked by one statement; the list's ids go in as bound values.
constexpr qsizetype chunkSize = 500;

// The values follow as machine, kind and number, the order of toggle's key list.
const QString recordKey = u"{EvidCisloStroje} = ? AND {DruhUdrzby} = ? AND {ProfPC} = ?"_s;

} // namespace

RecordLock::RecordLock(core::modules::TDM &dm, core::Prompt &prompt, const core::Clock &clock)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

QString RecordLock::unlockNote()
{
    return tr("Odemknutá provedená údržba: ");
}

// Gives 0 both for an empty Zapsal and for a name no user has. Names are compared here and not in
// SQL, so the result does not depend on the database's collation or on blanks around the name.
int RecordLock::authorCode() const
{
    // The author is the user whose login name the record's Zapsal holds, in
    // any case of letters.
    const QString writer = m_dm.fftUdrzbyAll[u"Zapsal"_s].asString().trimmed();
    if (writer.isEmpty())
        return 0;
    QSqlQuery users = m_dm.context().connection.exec(u"SELECT KODUIS, JMENOUIS FROM Uis"_s);
    while (users.next())
        if (users.value(1).toString().trimmed().compare(writer, Qt::CaseInsensitive) == 0)
            return users.value(0).toInt();
    return 0;
}

// Locking is open to the record's author, unlocking to whoever locked it; an administrator may do
// both. Only when neither applies are the role's rights loaded from the database.
bool RecordLock::mayChange(bool locking, int author, int locker) const
{
    const int user = m_dm.loggedUserCode();
    if (m_dm.loggedUserIsAdministrator())
        return true;
    if (locking ? user == author : user == locker)
        return true;
    return core::login::RoleRights::load(m_dm.context().connection, m_dm.loggedUserRole())
        .right(locking ? u"UdrZamykat"_s : u"UdrOdemykat"_s);
}

bool RecordLock::toggle()
{
    core::data::TableDataset &record = m_dm.fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty() || m_dm.loggedUserReadOnly())
        return false;
    if (record.isEditing())
        record.post();
    // Lock and locker are kept as the user sees them; the statements below compare the stored row
    // with these two values.
    const bool locked = record[u"Zamek"_s].asBool();
    const QVariant locker = record[u"UISzamek"_s].value();
    if (!mayChange(!locked, authorCode(), locker.toInt()))
        return false;
    if (!locked && !m_prompt.confirm(tr("Opravdu uzamknout?")))
        return false;
    if (locked && !m_prompt.confirm(tr("Věta je zamčená. Odemknout?"), core::Prompt::Icon::Warning))
        return false;

    core::db::Connection &connection = m_dm.context().connection;
    const QVariantList key{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                           record[u"ProfPC"_s].value()};
    // Machine 12, kind A and number 3 give "12/A/3" for the login row.
    const QString number = key[0].toString() + u'/' + key[1].toString() + u'/' + key[2].toString();
    int changed = 0;
    {
        core::db::SaveScope scope(connection);
        // Only while nobody else changed the lock since it was shown.
        if (!locked) {
            // A NULL lock counts as unlocked. The values must follow the placeholders: the two new
            // ones, the three of the key, then the false to compare with.
            changed = core::data::boundWrite(
                connection, u"Udrzby"_s,
                u"UPDATE {Udrzby} SET {Zamek} = ?, {UISzamek} = ? WHERE "_s + recordKey
                    + u" AND ({Zamek} = ? OR {Zamek} IS NULL)"_s,
                QVariantList{true, m_dm.loggedUserCode()} + key + QVariantList{false});
        } else {
            // In SQL "= NULL" matches no row, so a missing locker needs its own condition and
            // binds no value. With locker 7 the list is false, NULL, the three key values, true,
            // 7; without a locker it ends at true.
            const QString sameLocker =
                locker.isNull() ? u"{UISzamek} IS NULL"_s : u"{UISzamek} = ?"_s;
            QVariantList values = QVariantList{false, QVariant()} + key + QVariantList{true};
            if (!locker.isNull())
                values.append(locker);
            changed =
                core::data::boundWrite(connection, u"Udrzby"_s,
                                       u"UPDATE {Udrzby} SET {Zamek} = ?, {UISzamek} = ? WHERE "_s
                                           + recordKey + u" AND {Zamek} = ? AND "_s + sameLocker,
                                       values);
            // Written only when a row really changed, and inside the same scope, so the note and
            // the unlock are committed together.
            if (changed > 0)
                core::login::LoginJournal(connection, m_clock, m_dm.loggedUserCode())
                    .append(u' ' + unlockNote(), number);
        }
        scope.commit();
    }
    // Done even when no row changed: that is when someone else was quicker and the displayed lock
    // is out of date.
    record.refresh();
    return changed > 0;
}

int RecordLock::lockListed(const std::function<void(int)> &progress)
{
    core::data::TableDataset &list = m_dm.fftUdrzbyAll;
    if (!list.isActive())
        list.open();
    if (list.isEditing())
        list.post();
    const std::optional<QList<QVariantList>> rows =
        list.shownRows(u"Zamek"_s, core::data::TableDataset::RowOrder::Any);
    if (!rows)
        throw core::data::DatasetError(tr("Seznam údržeb nelze projít."));
    // The number shown counts all listed records, including those already locked, so the result
    // may be lower. A No returns -1 to differ from 0, which means there was nothing left to lock.
    if (!m_prompt.confirm(tr("Opravdu uzamknout?") + u"\n\r"_s + tr("Počet vět ve výběru : ")
                          + QString::number(rows->size())))
        return -1;
    QVariantList unlocked;
    // Each row holds Zamek first and its row id last; the id goes into the IN list below.
    for (const QVariantList &row : *rows)
        if (!row.value(0).toBool())
            unlocked.append(row.last());

    core::db::Connection &connection = m_dm.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    // The lock is tested again in the statement: a record locked by someone since the list was
    // read keeps its locker and is not counted. The head's three placeholders come before the ids.
    const QString head = u"UPDATE "_s + dialect.identifier(u"Udrzby"_s) + u" SET "_s
        + dialect.identifier(u"Zamek"_s) + u" = ?, "_s + dialect.identifier(u"UISzamek"_s)
        + u" = ? WHERE ("_s + dialect.identifier(u"Zamek"_s) + u" = ? OR "_s
        + dialect.identifier(u"Zamek"_s) + u" IS NULL) AND "_s + core::schema::sqlnames::rowId
        + u" IN ("_s;
    const QVariant user = m_dm.loggedUserCode();
    int locked = 0;
    {
        core::db::SaveScope scope(connection);
        const qsizetype count = unlocked.size();
        // With 1200 ids the chunks start at 0, 500 and 1000 and progress gets 0, 42 and 83, never
        // 100. With no ids the loop is not entered, so there is no division by zero and no empty
        // IN list.
        for (qsizetype from = 0; from < count; from += chunkSize) {
            if (progress)
                progress(int(std::lround(100.0 * double(from + 1) / double(count))));
            const QVariantList ids = unlocked.mid(from, chunkSize);
            // The last chunk may be shorter, so the marks are built anew for each: 200 ids give
            // one mark and 199 more.
            QString marks = u"?"_s;
            for (qsizetype at = 1; at < ids.size(); ++at)
                marks += u",?"_s;
            locked += connection.exec(head + marks + u')', QVariantList{true, user, false} + ids)
                          .numRowsAffected();
        }
        scope.commit();
    }
    // Announced after the commit, so that whoever rereads the table on hearing it finds the new
    // locks.
    core::data::TableWrites::of(connection, u"Udrzby"_s).announce(this);
    list.refresh();
    return locked;
}

} // namespace maintenance::performed
