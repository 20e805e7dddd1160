/*
 * Recomputes the person-hours, worker counts and internal costs of the current maintenance record
 * from its stored worker rows. recalculate posts pending edits and opens a transaction;
 * recalculateInScope then sums the rows in one query, writes the totals that differ into the
 * profession rows and the record, and returns the cursors to their rows. An exception on the way
 * skips the commit, so the totals are written together or not at all.
 */
#include "maintenance/register/RecordPersonHours.h"

#include "core/app/AppContext.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/CursorUse.h"

#include <QHash>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

using core::data::TableDataset;
using core::services::Money;

namespace {

bool sameHours(const QVariant &stored, double hours)
{
    // NULL never counts as the same, so an empty total is written even when the sum is 0. The
    // tolerance absorbs binary rounding: 0.1 + 0.2 and 0.3 differ in the last digits and must not
    // cause a write.
    return !stored.isNull() && std::abs(stored.toDouble() - hours) < 1e-9;
}

using core::modules::tdm2::ensureOpen;

} // namespace

RecordPersonHours::RecordPersonHours(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

Money RecordPersonHours::rowCost(double hours, Money ownRate, const QString &surcharge,
                                 Money standardRate)
{
    // The own rate is tested first, so a surcharge matters only without one. For 2 hours, an own
    // rate of 150 gives 300 with or without a surcharge; with no own rate, a standard rate of 120
    // gives 240, or nothing once a surcharge is set.
    if (ownRate > Money())
        return Money::product(hours, ownRate);
    if (surcharge.trimmed().isEmpty())
        return Money::product(hours, standardRate);
    return {};
}

bool RecordPersonHours::recalculate()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return false;
    return core::data::runShowingErrors(&m_prompt, [&] {
        // The sums come from an SQL query, which does not see values still pending in a cursor.
        // These posts stand before the scope below, so they are not part of its transaction.
        for (TableDataset *rows : {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyPrac2, &dm2.fftUdrzbyProfs})
            if (rows->isActive() && rows->isEditing())
                rows->post();
        // The listed cursors are reread after a rollback, so that they do not go on showing totals
        // that were never stored.
        core::db::SaveScope scope(
            m_modules.context().connection,
            core::data::rereadCursors({&dm2.fftUdrzbyProfs, &dm2.fftUdrzbyPrac, &record}));
        recalculateInScope();
        scope.commit();
    });
}

void RecordPersonHours::recalculateInScope()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    ensureOpen(professions);
    ensureOpen(workers);
    struct Sum
    {
        double hours = 0;
        int count = 0;
    };
    QHash<QString, Sum> sums;
    double total = 0;
    Money costs;
    // The LEFT JOIN keeps rows whose worker is not in Pracovnici; their hours and count still
    // belong in the sums.
    QSqlQuery rows = m_modules.context().connection.exec(
        u"SELECT p.KodProfs, p.Hodiny, p.HodSazba, p.Pripl, w.HodSazba FROM UdrzbyPrac p "
        u"LEFT JOIN Pracovnici w ON w.OsobniCislo = p.OsobniCislo "
        u"WHERE p.IDstroje = ? AND p.IDprof = ? AND p.ProfPC = ?"_s,
        {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
         record[u"ProfPC"_s].value()});
    while (rows.next()) {
        const double hours = rows.value(1).toDouble();
        // Codes are trimmed and upper-cased here and in the lookup below, so "el " and "EL" share
        // one sum.
        Sum &sum = sums[rows.value(0).toString().trimmed().toUpper()];
        sum.hours += hours;
        ++sum.count;
        total += hours;
        costs += rowCost(hours, Money::fromSqlValue(rows.value(2)), rows.value(3).toString(),
                         Money::fromSqlValue(rows.value(4)));
    }
    // Taken before the loop below moves the professions cursor away from the user's row.
    const core::data::Bookmark profession = professions.bookmark();
    const core::data::Bookmark worker = workers.bookmark();
    for (professions.first(); !professions.eof(); professions.next()) {
        // A profession without worker rows gets a default Sum, so its old totals are overwritten
        // with 0 hours and 0 rows.
        const Sum sum = sums.value(professions[u"KodProfs"_s].asString().trimmed().toUpper());
        if (sameHours(professions[u"Hodiny"_s].value(), sum.hours)
            && !professions[u"PocPrac"_s].isNull()
            && professions[u"PocPrac"_s].asInt() == sum.count)
            continue;
        professions.edit();
        professions[u"Hodiny"_s] = sum.hours;
        professions[u"PocPrac"_s] = sum.count;
        professions.post();
    }
    const bool hoursSame = sameHours(record[u"SumaClovHod"_s].value(), total);
    const bool costsSame =
        !record[u"IntNaklady"_s].isNull() && record[u"IntNaklady"_s].asMoney() == costs;
    // A record already in edit is posted even if its totals match, so no edit stays pending. One
    // that matches and is not in edit is left untouched.
    if (!hoursSame || !costsSame || record.isEditing()) {
        if (!record.isEditing())
            record.edit();
        record[u"SumaClovHod"_s] = total;
        record[u"IntNaklady"_s].setValue(costs);
        record.post();
    }
    // The rows the user stood on; one gone meanwhile leaves the cursor where it is.
    if (professions.gotoBookmark(profession))
        workers.gotoBookmark(worker);
}

} // namespace maintenance::performed
