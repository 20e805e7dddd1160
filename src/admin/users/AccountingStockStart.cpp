/*
 * Starts the accounting stock from the current stock, with today's month as its first period.
 * run() checks for obstacles, raises the closing flag, lets the StockClosingStep do its work and
 * stores the periods in the same SaveScope. The flag is written before that scope opens, so each
 * way out after it must lower the flag again.
 */
#include "admin/users/AccountingStockStart.h"

#include "core/data/WriteFields.h"
#include "admin/users/StockClosingStep.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// A stock document being entered carries its user's code plus this number.
constexpr qint64 provisionalBase = 999'999'999;

} // namespace

AccountingStockStart::AccountingStockStart(core::db::Connection &connection,
                                           core::data::TableDataset &param, core::Prompt &prompt,
                                           const core::Clock &clock, StockClosingStep *step)
    : m_connection(connection)
    , m_param(param)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_step(step)
{
}

// Offered only with a step to run, an open parameter table and an accounting stock not yet
// started; a successful run() therefore ends the offer.
bool AccountingStockStart::available() const
{
    return m_step && m_param.isActive() && !m_param.field(u"JeUcoSkl"_s).asBool();
}

QString AccountingStockStart::period(QDate date)
{
    return date.toString(u"yyyyMM"_s);
}

// Crosses years and short months: 15 January 2025 gives 202412, and 31 March gives February
// because addMonths() falls back to the month's last day.
QString AccountingStockStart::previousPeriod(QDate date)
{
    return period(date.addMonths(-1));
}

void AccountingStockStart::setClosing(bool closing)
{
    core::data::writeFields(m_param, {{u"JeUzaverka"_s, closing}});
}

bool AccountingStockStart::run()
{
    if (!m_step)
        return false;
    // Another workstation may have started a stock-taking meanwhile.
    if (!m_param.isEditing())
        m_param.refresh();
    if (m_param.field(u"JeInventura"_s).asBool() || m_param.field(u"JeInventuraSK"_s).asBool()) {
        m_prompt.warning(tr("Probíhá inventura. Nelze!"));
        return false;
    }
    const QDate today = m_clock.now().date();
    const QString p = period(today);
    if (!m_prompt.confirm(tr("Odstartovat účetní sklad od aktuálního stavu skladu jako začátku "
                             "období %1 (dle today)?")
                              .arg(today.toString(u"MM.yyyy"_s))))
        return false;

    const qint64 last = m_connection.scalar(u"SELECT MAX(CDokl) FROM SklDokH"_s).toLongLong();
    // User code 7 enters a document under 1000000006, and subtracting the base gives 7 back for
    // the name lookup. An empty table yields 0 and passes.
    if (last >= provisionalBase + 1) {
        const QString name =
            m_connection
                .scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {last - provisionalBase})
                .toString();
        m_prompt.warning(tr("Nelze spustit, uživatel (%1) právě pořizuje skl.doklad!").arg(name));
        return false;
    }

    setClosing(true);
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt)) {
        setClosing(false);
        return false;
    }
    try {
        // The callback drops a half-made edit before refreshing, so m_param shows the stored
        // values again after a rollback.
        core::db::SaveScope write(m_connection, [this] {
            if (m_param.isEditing())
                m_param.cancel();
            m_param.refresh();
        });
        m_step->StartUcSklad(p, previousPeriod(today));
        // The periods commit with the closing's own writes.
        m_param.edit();
        m_param.field(u"AktUcoSkl"_s).setValue(p);
        m_param.field(u"MinUcoSkl"_s).setValue(previousPeriod(today));
        m_param.field(u"AktUcoSklDokl"_s).setValue(p);
        // Lowers the flag together with the new periods, so success needs no separate
        // setClosing(false).
        m_param.field(u"JeUzaverka"_s).setValue(false);
        m_param.field(u"JeUcoSkl"_s).setValue(true);
        m_param.post();
        write.commit();
    } catch (const std::exception &error) {
        // The scope rolled back and read the parameters again before this.
        m_prompt.warning(tr("Chyba uzávěrky!"));
        m_prompt.error(QString::fromUtf8(error.what()));
        // The rollback does not undo the flag, which was set before the scope, so it is lowered
        // here.
        setClosing(false);
        return false;
    }
    m_prompt.message(
        tr("Nastaveno aktuální účetní období na %1").arg(today.toString(u"MM/yyyy"_s)));
    return true;
}

} // namespace admin::users
