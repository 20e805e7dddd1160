/*
 * Closes the current accounting period of the stock and opens the next one. UcUzaverka checks the
 * preconditions, asks the user, takes the closing mark and calls run inside one transaction, which
 * is committed only for the outcome Closed. The results of run are reported once the mark's
 * runThenRelease has returned.
 */
#include "stock/closing/AccountingClosing.h"

#include "stock/closing/ClosingMark.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/OpeningCarry.h"
#include "stock/closing/StockClosing.h"
#include "stock/closing/StockPeriod.h"
#include "stock/closing/StoreStateRebuild.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

const QString lineBreak = u"\n\r"_s;

// The installation (its code in this workstation setting) whose one material
// opens one period with its value in hundredths.
const QString roundedCarrySetting = u"StockClosing/RoundedCarryInstallation"_s;
const OpeningCarry::Rounded roundedCarry{u"ES0075"_s, u"202109"_s};

} // namespace

AccountingClosing::AccountingClosing(core::data::DataModules &modules, core::Prompt &prompt,
                                     const core::Clock &clock, Services services)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_services(std::move(services))
{
}

// A true result does not mean the period was closed: it also covers a missing header, a declined
// question, a closing mark not obtained and an inconsistent result. False stands for a turnover
// closing still to be run, negative stock or a failure during the run. With vraceno set, both the
// question and the final message are left out.
bool AccountingClosing::UcUzaverka(bool vraceno)
{
    // Cleared at the start so that differences found by an earlier call do not linger.
    m_differences = false;
    core::db::Connection &connection = m_modules.context().connection;
    const QString period = ClosingSettings::read(connection).aktUcoSkl;
    // While the documents' period still equals the period to be closed, the turnover closing has
    // to come first.
    if (connection.scalar(u"SELECT AktUcoSklDokl FROM Param"_s).toString() == period) {
        m_prompt.warning(tr("Nejdříve musíte spustit obratovou uzávěrku!"));
        return false;
    }
    const QVariant minus =
        connection.scalar(u"SELECT JeMinusStav FROM SkladStavUcoH WHERE UcO = ?"_s, {period});
    // An invalid value means that the period has no header row, which is a different case from a
    // header whose flag is false.
    if (!minus.isValid()) {
        m_prompt.message(tr("Nenašla se hlavička uzávěrky!"));
        return true;
    }
    if (minus.toBool()) {
        m_prompt.warning(tr("Nelze spustit! Existují mínusové stavy"));
        return false;
    }
    if (!vraceno && !asked(period))
        return true;
    if (core::db::SaveScope::refusesRunning(connection, m_prompt))
        return true;
    ClosingMark mark(connection, m_prompt, m_clock,
                     m_modules.get<core::modules::TDM>().loggedUserCode(), m_services.mark);
    // The mark is taken before the search for a user entering a document. If one is found, the
    // mark has to be released by hand, since runThenRelease is not reached on that path.
    if (!mark.take())
        return true;
    if (const auto user = userEnteringDocument(connection)) {
        mark.release();
        m_prompt.warning(tr("Nelze spustit, uživatel (") + *user
                         + tr(") právě pořizuje skl.doklad!"));
        return true;
    }
    m_roundedCarry = core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                                           roundedCarrySetting);

    Outcome outcome = Outcome::Closed;
    QStringList notes;
    const std::optional<QString> failure = mark.runThenRelease([&] {
        core::db::SaveScope scope(connection);
        outcome = run(period, notes);
        // Any other outcome leaves the scope uncommitted, so what run has written up to then is
        // not kept.
        if (outcome == Outcome::Closed)
            scope.commit();
    });
    if (failure) {
        m_prompt.warning(tr("Chyba uzávěrky!"));
        m_prompt.error(*failure);
        return false;
    }
    switch (outcome) {
    case Outcome::NoHeader: m_prompt.message(tr("Nenašla se hlavička uzávěrky!")); return true;
    case Outcome::Inconsistent: m_prompt.warning(tr("Chyba uzávěrky!")); return true;
    case Outcome::Closed: break;
    }
    for (const QString &note : std::as_const(notes))
        m_prompt.message(note);
    if (!vraceno)
        m_prompt.message(tr("Hotovo. Nastaveno nové období účetní uzávěrky na ")
                             + StockPeriod::caption(StockPeriod::next(period)),
                         core::Prompt::Icon::Information);
    return true;
}

bool AccountingClosing::asked(const QString &period)
{
    QString question = tr("Měsíční uzávěrka zastaví fixaci všech skladových dokladů a "
                          "zaarchivuje počáteční a konečné stavy.")
        + lineBreak
        + tr("Všechny následující doklady už budou mít vyšší účetní období bez ohledu na ručně "
             "zapsané datum pohybu.")
        + lineBreak + tr("Pozor, dobře si rozmyslete start - lze vrátit jen servisním zásahem!");
    // The line on remaining days appears from 0 days up; a period already over, or one without a
    // day count, gets none.
    const auto days = StockPeriod::daysLeft(period, m_clock.now().date());
    if (days && *days >= 0)
        question += lineBreak + tr("Do konce aktuálního měsíce ") + StockPeriod::caption(period)
            + tr(" zbývá ještě ") + QString::number(*days) + tr(" dní.");
    question += lineBreak + tr("Skutečně spustit?");
    return m_prompt.ask(question, core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question,
                        StockPeriod::caption(period))
        == core::Prompt::Answer::Yes;
}

// The order matters: the preliminary passes and the rebuild of the store states come first, then
// the consistency check, and only then do the periods in Param move and the opening states get
// carried over.
AccountingClosing::Outcome AccountingClosing::run(const QString &period, QStringList &notes)
{
    core::db::Connection &connection = m_modules.context().connection;
    const ClosingSettings settings = ClosingSettings::read(connection);
    StockClosing worker(m_modules, m_prompt, m_services.progress);
    // The step counter starts at 0 and the same total goes to both preliminary passes, 14 with
    // FIFO and 9 without.
    worker.KrokUzaverky() = 0;
    const int steps = settings.jeFifo ? 14 : 9;
    // A valuation that gave up on an issue has told why; the consistency
    // check below decides whether the period may close.
    if (settings.jeFifo)
        worker.PredbeznaUzaverkaFIFO(steps);
    worker.PredbeznaUzaverka(steps);

    // The header is looked up again inside the transaction, after the preliminary closing, because
    // the updates below need its row.
    if (connection.scalar(u"SELECT COUNT(*) FROM SkladStavUcoH WHERE UcO = ?"_s, {period}).toInt()
        == 0)
        return Outcome::NoHeader;
    const bool locations = connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
    // The settings were read before Param changes, so minUcoSkl is still the earlier lower limit.
    // The returned count is stored in the header as PocDoklR.
    const int lines =
        StoreStateRebuild(connection, settings.jeFifo, locations).run(period, settings.minUcoSkl);
    const int kodUis = m_modules.get<core::modules::TDM>().loggedUserCode();
    connection.exec(
        u"UPDATE SkladStavUcoH SET PocDoklR = ?, DatCasUcUZ = ?, KdoUcUZ = ? WHERE UcO = ?"_s,
        {lines, m_clock.now(), kodUis, period});
    worker.Prepocet1Hlavicka(period);
    // Checked only under FIFO, and before Param is touched. The flag is a member, so it outlives
    // the uncommitted transaction.
    if (settings.jeFifo && !worker.KontrolaKonzistenceFIFO()) {
        m_differences = true;
        return Outcome::Inconsistent;
    }
    // The revaluation is optional; its notes go back to UcUzaverka, which shows them after the
    // commit.
    if (m_services.revalueStockTakings)
        notes = m_services.revalueStockTakings(period);

    const QString next = StockPeriod::next(period);
    // The period just closed becomes the lower limit and the one after it the current period:
    // closing 202109 stores 202109 as MinUcoSkl.
    connection.exec(u"UPDATE Param SET MinUcoSkl = ?, AktUcoSkl = ?"_s, {period, next});
    OpeningCarry(connection, settings.jeFifo,
                 m_roundedCarry ? std::optional(roundedCarry) : std::nullopt)
        .run(period, next);
    return Outcome::Closed;
}

} // namespace stock::closing
