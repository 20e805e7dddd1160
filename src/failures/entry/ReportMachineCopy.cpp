/*
 * Fills the edited report from a machine's row, field by field, with a different rule for an empty
 * machine value in each group: some are overwritten regardless, some cleared or kept by mode, and
 * one is kept in each mode. It leaves the report in edit state; storing it is the caller's step.
 */
#include "failures/entry/ReportMachineCopy.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace failures::entry {

namespace {

bool hasValue(const core::data::Field &field)
{
    // A text "0" counts as no value: a machine with SkMod "0" clears the report's SkMod when
    // picked and leaves it when typed.
    return !field.isNull() && !field.asString().isEmpty() && field.asString() != u"0"_s;
}

} // namespace

void ReportMachineCopy::copy(const core::data::Dataset &machine, core::data::Dataset &report,
                             Mode mode, bool withJob)
{
    const bool typed = mode == Mode::Typed;
    const auto take = [&](const QString &field) { report[field].setValue(machine[field].value()); };
    // Taken when the machine has a value; cleared otherwise unless typed.
    const auto takeFilled = [&](const QString &field) {
        if (hasValue(machine[field]))
            take(field);
        else if (!typed)
            report[field].clear();
    };

    if (!report.isEditing())
        report.edit();
    // These are overwritten in each mode, Typed included, even when the machine's value is empty.
    for (const QString &field : {u"EvidCislo"_s, u"JineEvidCislo"_s, u"BodOdstavky"_s,
                                 u"NaklStredisko"_s, u"Umisteni"_s, u"JeNastroj"_s})
        take(field);
    // Only a tool is mounted on another machine.
    if (machine[u"JeNastroj"_s].asBool() && !machine[u"PripojenK"_s].asString().isEmpty())
        take(u"PripojenK"_s);
    else if (!typed)
        report[u"PripojenK"_s].clear();
    if (mode != Mode::OtherPicked)
        take(u"Utvar"_s);
    takeFilled(u"SkMod"_s);
    takeFilled(u"ZodOsobaSafety"_s);
    for (const QString &field :
         {u"Typ1"_s, u"Typ2"_s, u"Typ3"_s, u"Typ4"_s, u"Riziko"_s, u"Nazev"_s})
        take(field);
    // A machine without a responsible person keeps the report's.
    if (hasValue(machine[u"ZodOsobaStroj"_s]))
        take(u"ZodOsobaStroj"_s);
    // Cut to 20 characters, so a 24-character Str03 loses its last four; an empty one empties the
    // job.
    if (withJob)
        report[u"Zakazka"_s].setValue(machine[u"Str03"_s].asString().left(20));
}

} // namespace failures::entry
