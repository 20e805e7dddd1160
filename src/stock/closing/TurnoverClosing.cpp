/*
 * Closes document entry for a period in three stages: questions that change nothing, checks under
 * the closing mark, and one transaction that stamps the header and moves the entry period on. Each
 * refusal returns false before the transaction starts. The user is told the outcome only after the
 * mark's run has ended, from the failure text and the flag the transaction leaves behind.
 */
#include "stock/closing/TurnoverClosing.h"

#include "stock/closing/ClosingMark.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/StockPeriod.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

TurnoverClosing::TurnoverClosing(core::db::Connection &connection, core::Prompt &prompt,
                                 const core::Clock &clock, int kodUis, Review review,
                                 ClosingMark::Services mark)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_kodUis(kodUis)
    , m_review(std::move(review))
    , m_mark(std::move(mark))
{
}

bool TurnoverClosing::ObrUzaverka()
{
    // Two periods are in play: the header and document numbers belong to AktUcoSkl, while the
    // questions and the move to the next month concern AktUcoSklDokl.
    const QString period = ClosingSettings::read(m_connection).aktUcoSkl;
    const QString turnover = m_connection.scalar(u"SELECT AktUcoSklDokl FROM Param"_s).toString();
    if (m_review)
        m_review(period);
    if (!asked(turnover))
        return false;
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;
    ClosingMark mark(m_connection, m_prompt, m_clock, m_kodUis, m_mark);
    if (!mark.take())
        return false;
    // Asked once the mark is held. This exit comes before runThenRelease, so the mark has to be
    // released by hand here.
    if (const auto user = userEnteringDocument(m_connection)) {
        mark.release();
        m_prompt.warning(tr("Nelze spustit, uživatel (") + *user
                         + tr(") právě pořizuje skl.doklad!"));
        return false;
    }

    const QString next = StockPeriod::next(turnover);
    bool headerFound = false;
    const std::optional<QString> failure = mark.runThenRelease([&] {
        core::db::SaveScope scope(m_connection);
        headerFound =
            m_connection.scalar(u"SELECT COUNT(*) FROM SkladStavUcoH WHERE UcO = ?"_s, {period})
                .toInt()
            > 0;
        // Without a header neither update runs and nothing is committed, so the entry period
        // cannot move on without a stamped header.
        if (headerFound) {
            // The numbers as the period holds them when it closes, not as
            // the review showed them.
            qint64 first = 0;
            // A period without documents gives NULL for both MIN and MAX, which is read as 0, so
            // the header gets 0 and 0.
            qint64 last = 0;
            if (const auto numbers = m_connection.select(
                    u"SELECT MIN(CDokl), MAX(CDokl) FROM SklDokH WHERE Uco = ?"_s, {period});
                numbers->next()) {
                first = numbers->value(0).toLongLong();
                last = numbers->value(1).toLongLong();
            }
            m_connection.exec(u"UPDATE SkladStavUcoH SET DatCasObrUZ = ?, KdoObrUZ = ?, "
                              u"PocDoklUco = ?, KonDoklUco = ? WHERE UcO = ?"_s,
                              {m_clock.now(), m_kodUis, first, last, period});
            m_connection.exec(u"UPDATE Param SET AktUcoSklDokl = ?"_s, {next});
            scope.commit();
        }
    });
    // Tested before the header flag, because a failure may leave that flag in either state.
    if (failure) {
        m_prompt.warning(tr("Chyba uzávěrky!"));
        m_prompt.error(*failure);
        return false;
    }
    if (!headerFound) {
        m_prompt.message(tr("Nenašla se hlavička uzávěrky!"));
        return false;
    }
    m_prompt.message(tr("Nastaveno nové období pro pořizování dokladů na ")
                         + StockPeriod::caption(next),
                     core::Prompt::Icon::Information);
    return true;
}

bool TurnoverClosing::asked(const QString &turnover)
{
    if (m_prompt.ask(tr("Chcete opravdu spustit obratovou uzávěrku?") + lineBreak
                     + tr("Tímto režimem ukončíte pořizování dokladů do období ")
                     + StockPeriod::caption(turnover) + lineBreak + tr("Skutečně uzavřít?"))
        != core::Prompt::Answer::Yes)
        return false;
    const auto days = StockPeriod::daysLeft(turnover, m_clock.now().date());
    // The second question is skipped when the days are unknown or the period is already over. At 0
    // days left it is still asked, at -1 it is not.
    if (!days || *days < 0)
        return true;
    return m_prompt.ask(tr("Do konce účetního období zbývá ještě ") + QString::number(*days)
                        + tr(" dní.") + lineBreak + tr("Opravdu chcete uzavřít?"))
        == core::Prompt::Answer::Yes;
}

} // namespace stock::closing
