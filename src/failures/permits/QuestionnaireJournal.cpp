/*
 * Keeps a permit's answers in its PovolenkyHlas row and journals them by comparing two readings of
 * that row. One list of answer columns, taken from the schema, drives the SELECT, the snapshot and
 * the journal rows, so values are matched to columns purely by position. open() has to come first:
 * it sets the permit number that the later reads and writes put in their WHERE clause, and takes
 * the snapshot that close() compares against.
 */
#include "failures/permits/QuestionnaireJournal.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/data/TableWriter.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::permits {

QuestionnaireJournal::QuestionnaireJournal(core::db::Connection &connection,
                                           const core::Clock &clock, User user)
    : m_connection(connection)
    , m_clock(clock)
    , m_user(std::move(user))
{
}

// Built once, on the first call, and shared by all instances.
const QStringList &QuestionnaireJournal::answerFields()
{
    // The permit's fields from the first answer on.
    static const QStringList fields = [] {
        QStringList names;
        bool answers = false;
        for (const auto &field : core::schema::findTable(u"PovolenkyHlas"_s)->fields) {
            // The flag latches: field 0_2 and every field after it in the schema are taken. A
            // column placed after 0_2 therefore becomes an answer by itself, and
            // PovolenkyHlasIntJou needs a column of the same name.
            answers = answers || field.name == u"0_2";
            if (answers)
                names << field.name;
        }
        return names;
    }();
    return fields;
}

QVariantList QuestionnaireJournal::answers() const
{
    QStringList columns;
    for (const QString &field : answerFields())
        columns << m_connection.dialect().identifier(field);
    QSqlQuery row = m_connection.exec(u"SELECT "_s + columns.join(u", "_s)
                                          + u" FROM PovolenkyHlas WHERE CisPovolenky = ?"_s,
                                      {m_permit});
    // A permit without a row is an error here, so an empty list never stands in for a snapshot.
    if (!row.next())
        throw core::data::DatasetError(tr("Povolenka č. %1 neexistuje.").arg(m_permit));
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i)
        values << row.value(i);
    return values;
}

void QuestionnaireJournal::open(qint64 permit)
{
    // Set before answers() is called, because answers() selects by m_permit.
    m_permit = permit;
    m_opened = m_clock.now();
    m_snapshot = answers();
}

// Reads the row anew rather than the snapshot, so it sees what setAnswer() has written. A field
// outside the answer list gives an invalid QVariant and runs no statement.
QVariant QuestionnaireJournal::answer(const QString &field) const
{
    const qsizetype index = answerFields().indexOf(field);
    if (index < 0)
        return {};
    return m_connection.scalar(u"SELECT "_s + m_connection.dialect().identifier(field)
                                   + u" FROM PovolenkyHlas WHERE CisPovolenky = ?"_s,
                               {m_permit});
}

// Leaves m_snapshot alone; that difference is how close() later notices the change.
void QuestionnaireJournal::setAnswer(const QString &field, const QVariant &value) const
{
    // Only the table's own answer fields ever reach the statement.
    if (!answerFields().contains(field))
        throw core::data::DatasetError(tr("Neznámá položka povolenky %1.").arg(field));
    m_connection.exec(u"UPDATE PovolenkyHlas SET "_s + m_connection.dialect().identifier(field)
                          + u" = ? WHERE CisPovolenky = ?"_s,
                      {value, m_permit});
}

QStringList QuestionnaireJournal::choices(const QString &field) const
{
    // The field name is a bound value here, not part of the SQL text, so it needs no check against
    // answerFields(); a field with no listed values gives an empty list.
    QSqlQuery rows = m_connection.exec(
        u"SELECT Hodnota FROM CisPovolenkyHlas WHERE CisUdaj = ? ORDER BY Hodnota"_s, {field});
    QStringList values;
    while (rows.next())
        values << rows.value(0).toString();
    return values;
}

bool QuestionnaireJournal::close()
{
    const QVariantList now = answers();
    bool changed = false;
    // NULL is compared first: two NULLs count as equal, while NULL against any stored value, even
    // 0 or an empty text, is a change. The loop stops at the first difference.
    for (qsizetype i = 0; i < now.size() && !changed; ++i)
        changed = now[i].isNull() != m_snapshot.value(i).isNull()
            || (!now[i].isNull() && now[i] != m_snapshot.value(i));
    if (!changed)
        return false;
    core::db::SaveScope scope(m_connection);
    journal(u"OLD"_s, m_opened, m_snapshot);
    journal(u"NEW"_s, m_clock.now(), now);
    scope.commit();
    // Moved on only after the commit, so a failed write keeps the old snapshot for another
    // attempt, and a repeated close() without new changes writes nothing.
    m_snapshot = now;
    return true;
}

void QuestionnaireJournal::journal(const QString &state, const QDateTime &when,
                                   const QVariantList &values) const
{
    const core::data::TableWriter writer(m_connection,
                                         *core::schema::findTable(u"PovolenkyHlasIntJou"_s));
    QStringList columns = {u"State"_s, u"Stav"_s, u"KodUIS"_s,
                           u"Kdo"_s,   u"Kdy"_s,  u"CisPovolenky"_s};
    // Must stay in step with the six fixed columns above, value for column.
    QVariantList row = {u"edit"_s, state, m_user.code, m_user.login, when, m_permit};
    columns << answerFields();
    // Appends the answers one by one, not as a single nested value, so they line up with
    // answerFields().
    row << values;
    writer.insert(columns, row);
}

} // namespace failures::permits
