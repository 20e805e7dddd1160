#include "stock/closing/AccountingClosing.h"

#include "stock/closing/BatchWrite.h"
#include "stock/closing/ClosingMark.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/StockClosing.h"
#include "stock/closing/StockPeriod.h"
#include "stock/closing/StoreStateRebuild.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/tdmsklad/ClosingFields.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

AccountingClosing::AccountingClosing(core::data::DataModules &modules, core::Prompt &prompt,
                                     const core::Clock &clock, Services services)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_services(std::move(services))
{
}

bool AccountingClosing::UcUzaverka(bool vraceno)
{
    m_differences = false;
    core::db::Connection &connection = m_modules.context().connection;
    const QString period = ClosingSettings::read(connection).aktUcoSkl;
    if (connection.scalar(u"SELECT AktUcoSklDokl FROM Param"_s).toString() == period) {
        m_prompt.warning(tr("Nejdříve musíte spustit obratovou uzávěrku!"));
        return false;
    }
    const QVariant minus =
        connection.scalar(u"SELECT JeMinusStav FROM SkladStavUcoH WHERE UcO = ?"_s, {period});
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
    if (const auto user = userEnteringDocument(connection)) {
        m_prompt.warning(tr("Nelze spustit, uživatel (") + *user
                         + tr(") právě pořizuje skl.doklad!"));
        return true;
    }
    if (core::db::SaveScope::refusesRunning(connection, m_prompt))
        return true;

    Outcome outcome = Outcome::Closed;
    QStringList notes;
    {
        ClosingMark mark(connection);
        try {
            core::db::SaveScope scope(connection);
            mark.set();
            outcome = run(period, notes);
            if (outcome == Outcome::Closed)
                scope.commit();
        } catch (const std::exception &error) {
            m_prompt.warning(tr("Chyba uzávěrky!"));
            m_prompt.error(QString::fromUtf8(error.what()));
            return false;
        }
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
    const auto days = StockPeriod::daysLeft(period, m_clock.now().date());
    if (days && *days >= 0)
        question += lineBreak + tr("Do konce aktuálního měsíce ") + StockPeriod::caption(period)
            + tr(" zbývá ještě ") + QString::number(*days) + tr(" dní.");
    question += lineBreak + tr("Skutečně spustit?");
    return m_prompt.ask(question, core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question,
                        StockPeriod::caption(period))
        == core::Prompt::Answer::Yes;
}

AccountingClosing::Outcome AccountingClosing::run(const QString &period, QStringList &notes)
{
    core::db::Connection &connection = m_modules.context().connection;
    const ClosingSettings settings = ClosingSettings::read(connection);
    StockClosing worker(m_modules, m_prompt, m_services.progress);
    worker.KrokUzaverky() = 0;
    const int steps = settings.jeFifo ? 14 : 9;
    // A valuation that gave up on an issue has told why; the consistency
    // check below decides whether the period may close.
    if (settings.jeFifo)
        worker.PredbeznaUzaverkaFIFO(steps);
    worker.PredbeznaUzaverka(steps);

    if (connection.scalar(u"SELECT COUNT(*) FROM SkladStavUcoH WHERE UcO = ?"_s, {period}).toInt()
        == 0)
        return Outcome::NoHeader;
    const bool locations = connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
    const int lines =
        StoreStateRebuild(connection, settings.jeFifo, locations).run(period, settings.minUcoSkl);
    const int kodUis = m_modules.get<core::modules::TDM>().loggedUserCode();
    connection.exec(
        u"UPDATE SkladStavUcoH SET PocDoklR = ?, DatCasUcUZ = ?, KdoUcUZ = ? WHERE UcO = ?"_s,
        {lines, m_clock.now(), kodUis, period});
    worker.Prepocet1Hlavicka(period);
    if (settings.jeFifo && !worker.KontrolaKonzistenceFIFO()) {
        m_differences = true;
        return Outcome::Inconsistent;
    }
    if (m_services.revalueStockTakings)
        notes = m_services.revalueStockTakings(period);

    const QString next = StockPeriod::next(period);
    connection.exec(u"UPDATE Param SET MinUcoSkl = ?, AktUcoSkl = ?"_s, {period, next});
    carryForward(period, next, settings.jeFifo);
    return Outcome::Closed;
}

void AccountingClosing::carryForward(const QString &closed, const QString &next, bool fifo)
{
    const core::db::Connection &connection = m_modules.context().connection;
    const auto rows = connection.select(
        u"SELECT s.KodMat, (SELECT m.SklUcet FROM MatCis m WHERE %1 = s.KodMat), s.PocStav, "
        u"s.Prijem, s.StorVydMi, s.Vydej, s.StorPriMi, s.PocStavKc, s.PrijemKc, s.StorVydMiKc, "
        u"s.PrumCena, s.VydejKcFIFO, s.StorPriMiKcFIFO, s.DatPoslVyd, s.DatPoslPri "
        u"FROM SkladSmStavUco s WHERE s.UcO = ? ORDER BY s.KodMat"_s.arg(
            core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s)),
        {closed});
    const QVariant zero = Money().toSqlValue();
    QList<QVariantList> opening;
    while (rows->next()) {
        core::modules::tdmsklad::ClosingFields::Period state;
        state.pocStav = rows->value(2).toDouble();
        state.prijem = rows->value(3).toDouble();
        state.storVydMi = rows->value(4).toDouble();
        state.vydej = rows->value(5).toDouble();
        state.storPriMi = rows->value(6).toDouble();
        state.pocStavKc = Money::fromSqlValue(rows->value(7));
        state.prijemKc = Money::fromSqlValue(rows->value(8));
        state.storVydMiKc = Money::fromSqlValue(rows->value(9));
        state.prumCena = Money::fromSqlValue(rows->value(10));
        state.vydejKcFIFO = Money::fromSqlValue(rows->value(11));
        state.storPriMiKcFIFO = Money::fromSqlValue(rows->value(12));
        const double quantity = state.closingQuantity();
        const Money value = state.closingValue(fifo);
        if (quantity == 0 && value.hundredths() == Money())
            continue;
        // A negative value is not carried: the next period opens at 0.
        const Money carried = value.hundredths() > Money() ? value : Money();
        opening.append({next, rows->value(0), rows->value(1), quantity, carried.toSqlValue(),
                        rows->value(13), rows->value(14), 0.0, zero, 0.0, zero, 0.0, 0.0, 0, zero,
                        zero});
    }
    insertRows(connection, u"SkladSmStavUco"_s,
               {u"UcO"_s, u"KodMat"_s, u"SklUcet"_s, u"PocStav"_s, u"PocStavKc"_s, u"DatPoslVyd"_s,
                u"DatPoslPri"_s, u"Prijem"_s, u"PrijemKc"_s, u"StorVydMi"_s, u"StorVydMiKc"_s,
                u"Vydej"_s, u"StorPriMi"_s, u"PocDoklR"_s, u"VydejKcFIFO"_s, u"StorPriMiKcFIFO"_s},
               opening);
}

} // namespace stock::closing
