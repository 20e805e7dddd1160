/*
 * Builds the day and month cursors with the same two extra fields, a name looked up in the shared
 * types cursor and a calculated remainder. The types cursor is opened here, before the lookups are
 * attached to it. The struct owns all three, and moving it out doesn't change the address the
 * lookups were given.
 */
#include "jobs/capacity/CapacityRowViews.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "jobs/capacity/ViewCursor.h"

using namespace Qt::StringLiterals;

namespace jobs::capacity {

CapacityRowViews CapacityRowViews::make(const core::data::DataContext &context)
{
    CapacityRowViews v;
    v.days = viewCursor(context, u"OperDny"_s, u"tblOperDny"_s, u"byDefault"_s);
    v.months = viewCursor(context, u"OperMes"_s, u"tblOperMes"_s, u"byDefault"_s);
    v.types = viewCursor(context, u"TypyOperaci"_s, u"tblTypyOpNazev"_s, u"byDefault"_s);
    v.types->setReadOnly(true);
    v.types->open();
    for (core::data::TableDataset *rows : {v.days.get(), v.months.get()}) {
        rows->addLookupField(u"NazevOpCalc"_s, core::data::FieldType::String, 50, *v.types,
                             u"TypOp"_s, u"Nazev"_s);
        rows->addCalculatedField(u"ZbyloDispHodinCalc"_s, core::data::FieldType::Float)
            .setDisplayFormat(u"0.00"_s);
        // 8 available and 5.5 reported hours give 2.5; more reported than available gives a
        // negative remainder.
        rows->events.onCalcFields += [](core::data::Dataset &row) {
            row[u"ZbyloDispHodinCalc"_s] =
                row[u"StrDispHodin"_s].asFloat() - row[u"RealHodin"_s].asFloat();
        };
        rows->setReadOnly(true);
    }
    return v;
}

} // namespace jobs::capacity
