/*
 * Keeps the command code and caption of the function keys for one user, reads and writes them in
 * the user's row of UisParam, and runs a key's command through the screen registry. load must come
 * before save, because it sets the user code that save writes to. setKey changes only the copy in
 * memory until save is called.
 */
#include "shell/PersonalStart.h"

#include "core/db/Connection.h"
#include "core/app/ScreenRegistry.h"

#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

QString procField(int fKey)
{
    return u"F%1proc"_s.arg(fKey);
}
QString popisField(int fKey)
{
    return u"F%1popis"_s.arg(fKey);
}

} // namespace

PersonalStart::PersonalStart(core::db::Connection &connection, const core::ScreenRegistry &screens)
    : m_connection(connection)
    , m_screens(screens)
{
}

QString PersonalStart::commandOf(int proc)
{
    switch (proc) {
    case 1: return u"Osobnpevodka1"_s;
    case 2: return u"Osobnpjemka1"_s;
    case 3: return u"NoveHlaseni"_s;
    case 4: return u"Osobnpevodkasnma1"_s;
    case 5: return u"ImportskladovchdanekFeltrona1"_s;
    case 6: return u"N6Poizovnvkonnstroja1"_s;
    default: return {};
    }
}

// Turns a key number into an array position: F2 gives 0 and F12 gives 10. Other numbers throw, so
// key, setKey and run throw for them as well.
std::size_t PersonalStart::index(int fKey)
{
    if (fKey < firstKey || fKey > lastKey)
        throw std::out_of_range("function key outside F2-F12");
    return std::size_t(fKey - firstKey);
}

void PersonalStart::load(int kodUis)
{
    m_kodUis = kodUis;
    // Clears the previous user's keys first, so a user with no row in UisParam ends up with none
    // set.
    m_keys.fill({});
    const core::db::Dialect &dialect = m_connection.dialect();
    QStringList columns;
    for (int fKey = firstKey; fKey <= lastKey; ++fKey)
        columns << dialect.identifier(procField(fKey)) << dialect.identifier(popisField(fKey));
    QSqlQuery row =
        m_connection.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM UisParam WHERE "_s
                              + dialect.identifier(u"KodUIS"_s) + u" = ?"_s,
                          {kodUis});
    if (!row.next())
        return;
    for (int fKey = firstKey; fKey <= lastKey; ++fKey) {
        // The columns come in pairs of code and caption, in key order: F2 is read from 0 and 1,
        // F12 from 20 and 21.
        const int column = 2 * int(index(fKey));
        m_keys.at(index(fKey)) = {row.value(column).toInt(), row.value(column + 1).toString()};
    }
}

void PersonalStart::save() const
{
    const core::db::Dialect &dialect = m_connection.dialect();
    QStringList assignments;
    QVariantList values;
    for (int fKey = firstKey; fKey <= lastKey; ++fKey) {
        assignments << dialect.identifier(procField(fKey)) + u" = ?"_s;
        assignments << dialect.identifier(popisField(fKey)) + u" = ?"_s;
        values << key(fKey).proc << key(fKey).popis;
    }
    // Bound last, after the 22 key values, to match the placeholder in the WHERE clause.
    values << m_kodUis;
    m_connection.exec(u"UPDATE UisParam SET "_s + assignments.join(u", "_s) + u" WHERE "_s
                          + dialect.identifier(u"KodUIS"_s) + u" = ?"_s,
                      values);
}

const PersonalStart::Key &PersonalStart::key(int fKey) const
{
    return m_keys.at(index(fKey));
}

void PersonalStart::setKey(int fKey, Key key)
{
    m_keys.at(index(fKey)) = std::move(key);
}

bool PersonalStart::run(int fKey) const
{
    const QString command = commandOf(key(fKey).proc);
    // The registry is asked to open the item only when it has it.
    return m_screens.hasMenuItem(command) && m_screens.openMenuItem(command);
}

void PersonalStart::ZobrazOsobniStart(bool runMode) const
{
    if (showWindow)
        showWindow(runMode ? Mode::Run : Mode::Define);
}

} // namespace shell
