/*
 * Decides whether a fix may go on: a listed workstation leads to the wait hook, and only with an
 * empty list does a next number already taken raise the consistency question.
 */
#include "stock/FixGuard.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace stock {

FixGuard::FixGuard(core::db::Connection &connection, core::Prompt &prompt, Hooks hooks)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_hooks(std::move(hooks))
{
}

bool FixGuard::JePorizovanSklDokl()
{
    const qint64 next = m_connection.scalar(u"SELECT CisSkladDokl FROM Param"_s).toLongLong();
    const bool taken =
        m_connection.scalar(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {next}).toInt() > 0;
    const QStringList listed = m_hooks.listFixing ? m_hooks.listFixing() : QStringList();
    // Without a wait hook, a listed workstation is enough to refuse.
    if (!listed.isEmpty())
        return !m_hooks.wait || m_hooks.wait();
    if (!taken)
        return false;
    const QString lf = u"\n\r"_s;
    if (m_prompt.confirm(
            tr("Pokud jste si jisti, že nikdo skl.doklad nepořizuje,", "IDS_135") + lf
            + tr("je pravděpodobné, že došlo k narušení konzistence skl.dokladů.", "IDS_136") + lf
            + tr("Chcete spustit kontrolu konzistence?", "IDS_137"))
        && m_hooks.checkConsistency) {
        m_hooks.checkConsistency();
    }
    // True even after a consistency check has run, so the fix has to be started again.
    return true;
}

} // namespace stock
