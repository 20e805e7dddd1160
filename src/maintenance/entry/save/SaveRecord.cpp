/*
 * Copies the fields of the record being saved into a plain struct, so that the values stay fixed
 * when the dataset later moves or changes, and joins its key into one reference text.
 */
#include "maintenance/entry/save/SaveRecord.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

QTime timeOf(const core::data::Dataset &record, const QString &name)
{
    const QVariant value = record[name].value();
    if (value.isNull())
        return {};
    // A time field may hold a plain time or a date with a time, of which the clock part is kept.
    // NULL gives an invalid QTime, which is not the same as midnight.
    if (value.typeId() == QMetaType::QTime)
        return value.toTime();
    return value.toDateTime().time();
}

} // namespace

SaveRecord SaveRecord::read(const core::data::Dataset &record)
{
    SaveRecord r;
    r.machine = record[u"EvidCisloStroje"_s].asString();
    r.kind = record[u"DruhUdrzby"_s].asString();
    r.pc = record[u"ProfPC"_s].asInt();
    r.type = record[u"TypUdr"_s].asString();
    r.control = record[u"RidU"_s].asString();
    r.level = record[u"Stupen"_s].asInt();
    r.series = record[u"RadaStup"_s].asInt();
    r.date = record[u"Datum"_s].asDateTime();
    r.start = timeOf(record, u"Zacatek"_s);
    r.endDay = record[u"DatKonec"_s].asDateTime();
    r.end = timeOf(record, u"Konec"_s);
    r.downtimeEndDay = record[u"DatKonecP"_s].asDateTime();
    r.downtimeEnd = timeOf(record, u"KonecP"_s);
    r.planned = record[u"DatumPlan"_s].asDateTime();
    // Kept as a variant, so NULL stays apart from 0.
    r.diagnostics = record[u"StavDg"_s].value();
    r.job = record[u"CisZak"_s].asString();
    return r;
}

QString SaveRecord::reference() const
{
    // Machine M1, kind K2 and number 3 give "M1/K2/3".
    return machine + u'/' + kind + u'/' + QString::number(pc);
}

} // namespace maintenance::entry
