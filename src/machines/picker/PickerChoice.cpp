/*
 * Decides from two machine flags whether a picked machine is accepted, silently ignored or refused
 * with a warning.
 */
#include "machines/picker/PickerChoice.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace machines::picker {

PickerChoice::Verdict PickerChoice::of(bool outOfOperation, bool withoutRecords)
{
    // Tested first, so a machine with both flags set gives Silent, not Refused.
    if (outOfOperation)
        return Verdict::Silent;
    if (withoutRecords)
        return Verdict::Refused;
    return Verdict::Chosen;
}

PickerChoice::Verdict PickerChoice::of(const core::data::Dataset &machine)
{
    // With no row to read, the answer is Silent before a field is touched.
    if (!machine.isActive() || machine.isEmpty())
        return Verdict::Silent;
    return of(machine[u"JeMimoProvoz"_s].asBool(), machine[u"JeBezZapisu"_s].asBool());
}

QString PickerChoice::refusalText()
{
    return tr("Na tento stroj nelze provést zápis!");
}

QString PickerChoice::defaultCondition(bool hideOutOfOperation)
{
    return hideOutOfOperation ? u"JeMimoProvoz = false"_s : QString();
}

} // namespace machines::picker
