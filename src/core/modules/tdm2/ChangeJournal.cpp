/*
 * Copies a master row's values into its journal table and gives an insert row its key once the
 * database has assigned one. Around a post, writeChange comes first, while the master still holds
 * both old and new values, and fillKey follows. m_insertWithoutKey links the two calls, and
 * fillKey edits the journal cursor's current row, so that cursor must not move in between. A row
 * is posted first, and columns the store filled by itself are then emptied in a second post.
 */
#include "core/modules/tdm2/ChangeJournal.h"

#include "core/data/DataContext.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"

#include <QSet>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// The journal's own columns; a master column of the same name is not copied.
const QSet<QString> &headerColumns()
{
    static const QSet<QString> header{u"ID"_s,     u"STATE"_s, u"STAV"_s,
                                      u"KODUIS"_s, u"KDO"_s,   u"KDY"_s};
    return header;
}

// Null equals only null, so emptying a field, or typing 0 into an empty one, counts as a change.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

} // namespace

ChangeJournal::ChangeJournal(TDM &main, const QString &journalTable, const QString &key)
    : m_main(main)
    , m_key(key)
    , m_journal(main.context().connection, main.context().table(journalTable),
                u"tbl"_s + journalTable)
{
    m_journal.setIndexName(u"byDefault"_s);
}

// A master column is copied only if the journal has a column of that name. The header names are
// kept in upper case, hence toUpper.
bool ChangeJournal::copied(const Field &field) const
{
    return !field.isCalculated() && field.name().compare(u"Foto"_s, Qt::CaseInsensitive) != 0
        && !headerColumns().contains(field.name().toUpper()) && m_journal.findField(field.name());
}

void ChangeJournal::writeChange(const Dataset &master)
{
    const QDateTime now = m_main.context().now();
    if (master.state() == Dataset::State::Insert) {
        writeRow(master, u"Insert"_s, QString(), false, false, now);
        m_insertWithoutKey = master[m_key].isNull();
        return;
    }
    // With a quantity changed from 5 to 8, the Old row holds the key and 5, the New row the key
    // and 8. Both carry the same time.
    writeRow(master, u"Edit"_s, u"Old"_s, true, true, now);
    writeRow(master, u"Edit"_s, u"New"_s, false, true, now);
    m_insertWithoutKey = false;
}

void ChangeJournal::writeDelete(const Dataset &master)
{
    writeRow(master, u"Delete"_s, QString(), false, false, m_main.context().now());
    m_insertWithoutKey = false;
}

void ChangeJournal::fillKey(const Dataset &master)
{
    if (!m_insertWithoutKey || !m_journal.isActive() || m_journal.isEmpty())
        return;
    m_insertWithoutKey = false;
    const Field &stored = m_journal[m_key];
    // A stored key of 0 counts as missing, like null; another value is kept.
    if (!stored.isNull() && stored.asInt() != 0)
        return;
    m_journal.edit();
    m_journal[m_key] = master[m_key].value();
    m_journal.post();
}

void ChangeJournal::writeRow(const Dataset &master, const QString &state, const QString &stav,
                             bool before, bool changedOnly, const QDateTime &when)
{
    if (!m_journal.isActive())
        m_journal.open();
    m_journal.append();
    for (int i = 0; i < master.fieldCount(); ++i) {
        const Field &field = master.fieldAt(i);
        if (!copied(field))
            continue;
        const bool key = field.name().compare(m_key, Qt::CaseInsensitive) == 0;
        if (changedOnly && !key && sameValue(field.value(), field.oldValue()))
            continue;
        // The key column takes the current key even in the Old row, so the two rows of an edit
        // carry the same key.
        m_journal[field.name()] = before && !key ? field.oldValue() : field.value();
    }
    m_journal[u"State"_s] = state;
    m_journal[u"Stav"_s] = stav;
    m_journal[u"KodUIS"_s] = m_main.loggedUserCode();
    m_journal[u"Kdo"_s] = m_main.loggedUserName();
    m_journal[u"Kdy"_s] = when;
    m_journal.post();
    // The store fills its defaults into the columns left empty; a journal row
    // holds only what changed.
    QStringList defaulted;
    for (int i = 0; i < m_journal.fieldCount(); ++i) {
        const Field &column = m_journal.fieldAt(i);
        if (column.isCalculated() || column.isNull()
            || headerColumns().contains(column.name().toUpper()))
            continue;
        // Repeats the choice made while filling: a column counts as filled only if the loop above
        // copied a non-null value into it. Other columns that hold something after the post got it
        // from the store.
        const Field *source = master.findField(column.name());
        const bool filled = source && copied(*source)
            && !(changedOnly && column.name().compare(m_key, Qt::CaseInsensitive) != 0
                 && sameValue(source->value(), source->oldValue()))
            && !(before ? source->oldValue() : source->value()).isNull();
        if (!filled)
            defaulted.append(column.name());
    }
    if (defaulted.isEmpty())
        return;
    m_journal.edit();
    for (const QString &name : std::as_const(defaulted))
        m_journal[name].clear();
    m_journal.post();
}

} // namespace core::modules::tdm2
