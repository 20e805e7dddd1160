/*
 * Makes a maintenance record's EWO sheet out of the analysis its report already has in EWOhlas.
 * offer() goes through its silent refusals first, then gathers column values in a list, asks the
 * user, and lets the record's own values replace the ones copied from the analysis. The new sheet
 * and the start and restart going back to the analysis are written in one save scope.
 */
#include "failures/actions/RecordSheetFromReport.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "failures/actions/BoundInsert.h"
#include "failures/actions/EwoInstallations.h"

#include <QDateTime>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::actions {

namespace {

// The report's analysis values the sheet takes as they stand.
const QStringList copied{u"PorHlas"_s,     u"Datum"_s,        u"BodOdstavky"_s, u"NazevStroje"_s,
                         u"ZavolaniCas"_s, u"PopisPoruchy"_s, u"TypPoruchy"_s,  u"Operace"_s,
                         u"Ana1"_s,        u"Ana2"_s,         u"Ana3"_s,        u"Ana4"_s,
                         u"Ana5"_s,        u"Ana6"_s,         u"KodModul"_s,    u"NazevModul"_s,
                         u"Zacatek"_s,     u"Rozjezd"_s};

// Only the day is compared, so a value on the limit day counts as not set whatever its time, 07:15
// included.
bool later(const QVariant &value)
{
    const QDateTime moment = value.toDateTime();
    return !value.isNull() && moment.isValid() && moment.date() > QDate(1899, 12, 30);
}

// Midnight counts as not set: 00:00 is refused, 00:01 passes.
bool laterTime(const QVariant &time)
{
    return !time.isNull() && time.toTime().isValid() && time.toTime() > QTime(0, 0);
}

} // namespace

RecordSheetFromReport::RecordSheetFromReport(core::AppContext &context)
    : m_context(context)
{
}

bool RecordSheetFromReport::offer(const core::data::TableDataset &record)
{
    // The activity and emptiness tests stand first because the code below reads fields of the
    // current row.
    if (!record.isActive() || record.isEmpty()
        || !EwoInstallations::here(m_context,
                                   EwoInstallations::read(m_context.registry).recordSheet))
        return false;
    core::db::Connection &db = m_context.connection;
    const auto &dm = m_context.modules->get<core::modules::TDM>();
    if (!core::login::RoleRights::load(db, dm.loggedUserRole()).right(u"EditEWO"_s))
        return false;
    const int report = record[u"PorHlas"_s].asInt();
    const QVariantList key{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                           record[u"ProfPC"_s].value()};
    // The select list is built from `copied`, so value(i) below belongs to copied[i]; a name added
    // to the list is selected and copied without any other change.
    const auto analysis = db.select(
        u"SELECT "_s + copied.join(u", "_s) + u" FROM EWOhlas WHERE PorHlas = ?"_s, {report});
    // A record is known by machine, kind and number together; a sheet under the same three ends
    // the offer without a question.
    if (report <= 0 || !analysis->next()
        || db.exec(u"SELECT 1 FROM EWO WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
                   "AND ProfPC = ?"_s,
                   key)
               .next())
        return false;
    ColumnValues values;
    for (int i = 0; i < copied.size(); ++i) {
        const QVariant value = analysis->value(i);
        // The start and the restart only when they are set.
        if ((copied[i] == u"Zacatek"_s || copied[i] == u"Rozjezd"_s) && !later(value))
            continue;
        values.emplace_back(copied[i], value);
    }
    // Keeps a column in the list only once, as an INSERT naming a column twice is rejected. Both
    // branches are needed: Zacatek may have been copied above or left out as not set.
    const auto set = [&values](const QString &field, const QVariant &value) {
        for (auto &[name, present] : values)
            if (name == field) {
                present = value;
                return;
            }
        values.emplace_back(field, value);
    };
    if (!m_context.prompt.confirm(tr("Chcete vytvořit EWO formulář?", "IDS_382")))
        return false;

    set(u"EvidCisloStroje"_s, key[0]);
    set(u"DruhUdrzby"_s, key[1]);
    set(u"ProfPC"_s, key[2]);
    // The record's module replaces the report's only when it has one; otherwise the pair copied
    // from the analysis stays.
    if (!record[u"KodModul"_s].asString().isEmpty()) {
        set(u"KodModul"_s, record[u"KodModul"_s].value());
        set(u"NazevModul"_s, record[u"NazevModul"_s].value());
    }
    set(u"ZodOsoba"_s, dm.loggedUserCode());
    set(u"ZacZasahu"_s, record[u"Zacatek"_s].value());
    set(u"DatKonec"_s, record[u"DatKonec"_s].value());
    set(u"Konec"_s, record[u"Konec"_s].value());
    // Stays an invalid QVariant unless an end time is set, and isValid() later decides whether the
    // analysis is updated. Day and time come from two columns: the day of DatKonecP and 14:20 in
    // KonecP make one moment.
    QVariant restart;
    if (laterTime(record[u"KonecP"_s].value())) {
        restart = QDateTime(record[u"DatKonecP"_s].asDateTime().date(),
                            record[u"KonecP"_s].value().toTime());
        set(u"Rozjezd"_s, restart);
    }
    QVariant start;
    // The downtime minutes are taken only together with a downtime start.
    if (laterTime(record[u"ZacatekP"_s].value())) {
        start = QDateTime(record[u"DatZacatekP"_s].asDateTime().date(),
                          record[u"ZacatekP"_s].value().toTime());
        set(u"Zacatek"_s, start);
        set(u"ProstojMin"_s, record[u"ProstojMin"_s].value());
    }

    // Opened after the question is answered, so the scope is not held while the user decides.
    core::db::SaveScope scope(db);
    insertValues(db, u"EWO"_s, values);
    if (restart.isValid())
        db.exec(u"UPDATE EWOhlas SET Rozjezd = ? WHERE PorHlas = ?"_s, {restart, report});
    if (start.isValid())
        db.exec(u"UPDATE EWOhlas SET Zacatek = ? WHERE PorHlas = ?"_s, {start, report});
    scope.commit();
    return true;
}

} // namespace failures::actions
