/*
 * Declares and computes two calculated fields for each of three diagnostic slots of a machine row.
 * The fields have to be declared before calcDiagnosticDue() assigns them, and the figures
 * themselves come from tdm::diagnosticDue.
 */
#include "core/modules/plan/MachineDiagnostics.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/modules/tdm/DiagnosticDue.h"

namespace core::modules::plan {

using namespace Qt::StringLiterals;

namespace {
constexpr int diagnosticSlots = 3;
}

void addDiagnosticDueFields(data::Dataset &machines)
{
    for (int slot = 1; slot <= diagnosticSlots; ++slot) {
        machines.addCalculatedField(u"NewDg%1"_s.arg(slot), data::FieldType::Float)
            .setDisplayFormat(u",0.000"_s);
        machines.addCalculatedField(u"ZbyvaDg%1"_s.arg(slot), data::FieldType::Float)
            .setDisplayFormat(u",0.000"_s);
    }
}

void calcDiagnosticDue(data::Dataset &machine)
{
    for (int slot = 1; slot <= diagnosticSlots; ++slot) {
        // Slot 2 reads UdrDg2, PoslDg2 and PerDg2; StavDg has no number and serves all slots. Of
        // UdrDg only whether it is filled counts.
        const auto due = tdm::diagnosticDue(!machine[u"UdrDg%1"_s.arg(slot)].asString().isEmpty(),
                                            machine[u"PoslDg%1"_s.arg(slot)].asFloat(),
                                            machine[u"PerDg%1"_s.arg(slot)].asFloat(),
                                            machine[u"StavDg"_s].asFloat());
        // Without a result both fields become null, which stays distinct from a computed 0.
        machine[u"NewDg%1"_s.arg(slot)] = due ? QVariant(due->NewDg) : QVariant();
        machine[u"ZbyvaDg%1"_s.arg(slot)] = due ? QVariant(due->ZbyvaDg) : QVariant();
    }
}

} // namespace core::modules::plan
