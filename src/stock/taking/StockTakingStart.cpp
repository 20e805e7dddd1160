/*
 * Starts a stock-taking in two stages. Checks, the preliminary closing and the questions come
 * first, before the SaveScope opens, so a prompt left open does not hold the counter's lock.
 * Inside the scope the document number is taken, the checks whose answer may have changed are
 * repeated, and StockSnapshot writes the stock-taking before Param.JeInventura is set.
 * btnStartClick returns true only after the commit.
 */
#include "stock/taking/StockTakingStart.h"

#include "stock/taking/PeriodStates.h"
#include "stock/taking/StockSnapshot.h"
#include "stock/taking/TakingSettings.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/services/StockDocumentCounter.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace stock::taking {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

StockTakingStart::StockTakingStart(core::db::Connection &connection, core::Prompt &prompt,
                                   const core::Clock &clock, Hooks hooks)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

bool StockTakingStart::btnStartClick(const QString &loginName)
{
    // Reset first, so that startedNumber() gives 0 after a refused or failed start and not the
    // number of an earlier one.
    m_porInv = 0;
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;
    TakingSettings settings = TakingSettings::read(m_connection);
    if (settings.jeInventura) {
        m_prompt.warning(tr("Probíhá inventura. Nelze!"));
        return false;
    }
    std::optional<PeriodStates> period;
    if (settings.jeUcoSkl) {
        if (settings.aktUcoSklDokl != settings.aktUcoSkl) {
            m_prompt.warning(tr("Obratová uzávěrka (") + settings.aktUcoSklDokl + u") "_s
                             + tr("je jiná než účetní") + u" ("_s + settings.aktUcoSkl + u")."_s
                             + lineBreak + tr("Nelze odstartovat inventuru!"));
            return false;
        }
        // An unset preliminaryClosing counts as a failed closing and refuses the start, while an
        // unset recalculateStock is simply skipped.
        if (!m_hooks.preliminaryClosing || !m_hooks.preliminaryClosing()) {
            m_prompt.warning(tr("Předběžná uzávěrka neproběhla v pořádku.\n\rNelze odstartovat "
                                "inventuru!"));
            return false;
        }
        if (m_hooks.recalculateStock)
            m_hooks.recalculateStock();
    }
    if (!m_prompt.confirm(tr("Chcete opravdu odstartovat inventuru?")))
        return false;
    // An early refusal, before the last question; the answer can change until the counter is
    // locked, so it is asked again inside the scope.
    if (const auto user = userEnteringDocument(m_connection)) {
        m_prompt.warning(enteringRefusal(*user));
        return false;
    }
    // With accounting periods the || stops at the first operand: the question is not shown and the
    // counted levels are set equal to the book levels.
    const bool countedAsBook = settings.jeUcoSkl
        || m_prompt.ask(tr("Chcete nastavit automaticky inventurní stavy stejné jako účetní "
                           "stavy?"),
                        core::Prompt::Buttons::YesNo)
            == core::Prompt::Answer::Yes;

    // Declared outside the try block, so the flag is raised before the scope opens and cleared
    // only after the scope has ended, on a refusal and an exception too.
    const StartingFlag starting(m_connection);
    try {
        core::db::SaveScope scope(m_connection);
        // The counter's lock keeps a fix from running meanwhile, and no one
        // starts a document entry unseen.
        const core::services::StockDocumentCounter counter(scope);
        const qint64 next = counter.take();
        if (const auto user = userEnteringDocument(m_connection)) {
            m_prompt.warning(enteringRefusal(*user));
            return false;
        }
        // Read again because another workstation may have started a stock-taking while the
        // questions were open.
        settings = TakingSettings::read(m_connection);
        if (settings.jeInventura) {
            m_prompt.warning(tr("Probíhá inventura. Nelze!"));
            return false;
        }
        if (m_writeHook)
            m_writeHook();
        if (settings.jeUcoSkl)
            period = PeriodStates::read(m_connection, settings.aktUcoSkl, settings.jeFifo);
        StockSnapshot::Options options;
        options.locations = settings.sledSkladLokace;
        options.countedAsBook = countedAsBook;
        // Points into the local optional, which therefore has to live until write() returns; null
        // when there are no accounting periods.
        options.period = period ? &*period : nullptr;
        options.uco = settings.aktUcoSkl;
        // The number just before the one taken: when take() gives 501, startDokl is 500.
        options.startDokl = next - 1;
        const int porInv = StockSnapshot(m_connection, m_clock).write(options, loginName);
        m_connection.exec(u"UPDATE Param SET JeInventura = ?"_s, {true});
        scope.commit();
        // Set after the commit, so a commit that throws leaves startedNumber() at 0.
        m_porInv = porInv;
    } catch (const std::exception &error) {
        m_prompt.warning(tr("Error!"));
        m_prompt.error(QString::fromUtf8(error.what()));
        return false;
    }
    m_prompt.message(tr("Inventura odstartována!"));
    return true;
}

} // namespace stock::taking
