/*
 * Writes a stock-taking of the book state and closes it in the same transaction. btnAutoClick()
 * first refuses with a message, then takes the stock counter and checks again, and only then lets
 * StockSnapshot write the header and rows whose totals complete the InvHl record. Leaving before
 * the commit leaves nothing of the snapshot behind.
 */
#include "stock/taking/AutomaticSnapshot.h"

#include "stock/taking/StockSnapshot.h"
#include "stock/taking/TakingSettings.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/services/StockDocumentCounter.h"

using namespace Qt::StringLiterals;

namespace stock::taking {

AutomaticSnapshot::AutomaticSnapshot(core::db::Connection &connection, core::Prompt &prompt,
                                     const core::Clock &clock)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

bool AutomaticSnapshot::btnAutoClick(const QString &loginName)
{
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;
    if (const auto user = userEnteringDocument(m_connection)) {
        m_prompt.warning(enteringRefusal(*user));
        return false;
    }
    // Declared before the scope, so it is destroyed after the transaction has ended, on the early
    // return as well.
    const StartingFlag running(m_connection);
    core::db::SaveScope scope(m_connection);
    const core::services::StockDocumentCounter counter(scope);
    const qint64 next = counter.take();
    const TakingSettings settings = TakingSettings::read(m_connection);
    // Asked again now that the counter is taken, since a user may have begun a document or a
    // stock-taking after the first check. This refusal shows no message.
    if (settings.jeInventura || userEnteringDocument(m_connection))
        return false;
    const StockSnapshot snapshot(m_connection, m_clock);
    StockSnapshot::Options options;
    options.automatic = true;
    options.note = tr("Automatické spuštění inv.stavu");
    options.uco = settings.aktUcoSkl;
    // The last number before the one just taken: if take() answers 101, both the start and the end
    // of the stock-taking are recorded as 100.
    options.startDokl = next - 1;
    const int porInv = snapshot.write(options, loginName);
    const StockSnapshot::Totals totals = snapshot.totals(porInv);
    m_connection.exec(u"UPDATE InvHl SET DatumKonce = ?, KdoKon = ?, DoklPredKoncInv = ?, "
                      "UcStavKc = ?, InvStavKc = ? WHERE PorInv = ?"_s,
                      {m_clock.now(), loginName, next - 1, totals.ucStavKc.toSqlValue(),
                       totals.invStavKc.toSqlValue(), porInv});
    scope.commit();
    return true;
}

} // namespace stock::taking
