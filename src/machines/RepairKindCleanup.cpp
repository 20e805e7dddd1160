/*
 * Compares the machine's repair kinds with a snapshot and deletes the user's own unplanned ones
 * that are not in it. start() fills the snapshot and must come before run(), or older rows would
 * count as new.
 */
#include "machines/RepairKindCleanup.h"

#include "core/data/Dataset.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QString repair = u"Oprava"_s;

} // namespace

RepairKindCleanup::RepairKindCleanup(core::data::Dataset &kinds, int user, bool mayPlan)
    : m_kinds(kinds)
    , m_user(user)
    , m_mayPlan(mayPlan)
{
}

QString RepairKindCleanup::key(const QString &machine, const QString &kind)
{
    // The separator keeps the pairs "a", "bc" and "ab", "c" apart, and lower case lets spellings
    // that differ only in case match.
    return machine.toLower() + u'\x1f' + kind.toLower();
}

void RepairKindCleanup::start(core::db::Connection &connection)
{
    m_existing.clear();
    QSqlQuery rows = connection.exec(
        u"SELECT EvidCislostroje, IDstupneU FROM StrojeProf WHERE TypUdr = ?"_s, {repair});
    while (rows.next())
        m_existing.insert(key(rows.value(0).toString(), rows.value(1).toString()));
}

void RepairKindCleanup::run()
{
    if (!m_kinds.isActive())
        return;
    if (m_kinds.state() == core::data::Dataset::State::Insert)
        m_kinds.cancel();
    else if (m_kinds.isEditing())
        m_kinds.post();
    if (m_mayPlan || m_kinds.isEmpty())
        return;
    m_kinds.first();
    while (!m_kinds.eof()) {
        const bool added = m_kinds.field(u"TypUdr"_s).asString() == repair
            && m_kinds.field(u"PocPlan"_s).asInt() == 0
            && m_kinds.field(u"KodUIS"_s).asInt() == m_user
            && !m_existing.contains(key(m_kinds.field(u"EvidCislostroje"_s).asString(),
                                        m_kinds.field(u"IDstupneU"_s).asString()));
        // There is no next() after remove(): the loop counts on the cursor then standing on the
        // following row.
        if (added)
            m_kinds.remove();
        else
            m_kinds.next();
    }
}

} // namespace machines
