/*
 * Copies one PlanItem into a newly appended record of the plan cursor. Assigning a field can set
 * off the cursor's row rules, so the sequence of assignments is part of the result. Fields that
 * the rules derive are written again afterwards with the item's own values.
 */
#include "maintenance/planning/PlanItemWriter.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/planitems/DayValue.h"

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

// A plan cursor need not declare every copied field; those it lacks are passed over.
void setIfDeclared(core::data::Dataset &row, const QString &name, const QVariant &value)
{
    if (core::data::Field *field = row.findField(name))
        field->setValue(value);
}

QVariant emptyWhenZero(quint32 value)
{
    return value == 0 ? QVariant() : QVariant(qint64(value));
}

} // namespace

void PlanItemWriter::fill(core::data::Dataset &plan, const PlanItem &item)
{
    plan.append();
    plan[u"EvidCisloStroje"_s] = item.machine;
    plan[u"Nazev"_s] = item.name;
    plan[u"DruhUdrzby"_s] = item.kind;
    plan[u"DatumZmena"_s] = core::planitems::DayValue::toVariant(item.changed);
    plan[u"DatumPuv"_s] = core::planitems::DayValue::toVariant(item.before);
    plan[u"Datum"_s] = core::planitems::DayValue::toVariant(item.date);
    // The copies go in before the planned date, since the notice rule reads DniPred from the
    // record.
    for (auto it = item.copies.cbegin(); it != item.copies.cend(); ++it)
        setIfDeclared(plan, it.key(), it.value());
    plan[u"DatumP"_s] = core::planitems::DayValue::toVariant(item.planned);
    plan[u"DatE"_s] = core::planitems::DayValue::toVariant(item.earliest);
    plan[u"DatO"_s] = core::planitems::DayValue::toVariant(item.latest);
    plan[u"JeVynech"_s] = item.skipped;
    // Written after DatumP, so that the item's notice date replaces the one derived from it.
    plan[u"DatumHlasit"_s] = core::planitems::DayValue::toVariant(item.notice);
    plan[u"PC"_s] = qint64(item.number);
    plan[u"Stupen"_s] = item.level;
    plan[u"TypUdr"_s] = item.kindType;
    // From here on, an empty or zero value is not written, which leaves the record's field as the
    // append and the rules made it.
    if (!item.control.isEmpty())
        plan[u"RidU"_s] = item.control;
    if (item.series != 0)
        plan[u"RadaStup"_s] = item.series;
    if (!item.afterKind.isEmpty()) {
        // The number means something only together with its kind, so both are written or neither.
        plan[u"DleUdrzby"_s] = item.afterKind;
        plan[u"DlePC"_s] = qint64(item.afterNumber);
    }
    if (item.report != 0)
        plan[u"PorHlas"_s] = emptyWhenZero(item.report);
    if (item.toolMovement != 0)
        plan[u"PorPoh"_s] = emptyWhenZero(item.toolMovement);
    plan[u"Caption"_s] = item.caption;
    plan[u"DatumStart"_s] = core::planitems::DayValue::toVariant(item.start);
    plan[u"DatumFinish"_s] = core::planitems::DayValue::toVariant(item.finish);
    // A null here means the item has nothing to say, and the record keeps its value.
    for (const auto &[name, value] : {std::pair{u"EventType"_s, item.eventType},
                                      {u"Options"_s, item.options},
                                      {u"LabelColor"_s, item.labelColour},
                                      {u"Message"_s, item.message}})
        if (!value.isNull())
            plan[name] = value;
}

} // namespace maintenance::planning
