/*
 * Equips a dataset of available-time rows with calculated fields and handlers, and separately
 * updates professions directly in the database. attach builds on attachWindowRules, which can also
 * be used alone for rows that need no change flag. Both take the presence of one calculated field
 * as the sign that the rows are already equipped.
 */
#include "people/time/WorkerTimeRows.h"

#include "core/app/Clock.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/tdm2/AvailableHours.h"
#include "core/data/BoundWrite.h"
#include "core/services/IsoWeek.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace people::time {

using core::data::Dataset;
using core::data::Field;

void WorkerTimeRows::attach(Dataset &rows, const core::Clock &clock, bool &changed)
{
    // Must be tested before attachWindowRules, which adds this field; afterwards the handlers
    // below would never be attached.
    if (rows.findField(u"TydenCalc"_s))
        return;
    attachWindowRules(rows);
    // The day is never left empty: the row keeps its place among the days.
    rows[u"Datum"_s].onChange += [&clock](Field &day) {
        // Should setting the value run the handler again, the day is no longer null and it stops
        // there.
        if (day.value().isNull())
            day.setValue(clock.today());
    };
    // The handlers hold the flag and the clock by reference, so both must outlive the dataset's
    // use.
    rows.events.afterInsert += [&changed](Dataset &) { changed = true; };
    rows.events.afterPost += [&changed](Dataset &) { changed = true; };
    rows.events.afterDelete += [&changed](Dataset &) { changed = true; };
}

void WorkerTimeRows::attachWindowRules(Dataset &rows)
{
    if (rows.findField(u"TydenCalc"_s))
        return;
    rows.addCalculatedField(u"DenCalc"_s, core::data::FieldType::String, 2);
    rows.addCalculatedField(u"TydenCalc"_s, core::data::FieldType::Integer);
    rows.events.onCalcFields += [](Dataset &row) {
        const QDate day = row[u"Datum"_s].asDate();
        // An invalid day gives an empty weekday.
        row[u"DenCalc"_s] = day.isValid()
            ? QLocale().dayName(day.dayOfWeek(), QLocale::ShortFormat).left(2)
            : QString();
        row[u"TydenCalc"_s] = core::services::CisloTydneISO(day);
    };
    core::modules::tdm2::AvailableHours::attachTo(rows);
}

int WorkerTimeRows::backFillProfessions(core::db::Connection &connection)
{
    // Used twice in the statement, as the new value and in the comparison.
    const QString current = u"(SELECT p.{KodProfs} FROM {Pracovnici} p WHERE p.{OsobniCislo} = "
                            u"{PracDispCas}.{OsobniCislo})"_s;
    core::db::SaveScope scope(connection);
    // Null and empty count as the same profession, so such rows are neither rewritten nor counted.
    const int count = core::data::boundWrite(
        connection, u"PracDispCas"_s,
        u"UPDATE {PracDispCas} SET {KodProfs} = "_s + current
            + u" WHERE COALESCE({KodProfs}, '') <> COALESCE("_s + current + u", '')"_s,
        {});
    scope.commit();
    return count;
}

} // namespace people::time
