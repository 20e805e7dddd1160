#pragma once

#include "core/db/StoredRow.h"

#include <QVariant>
#include <QVariantList>

#include <vector>

namespace core::data {

// One record of a dataset: a value per field (stored fields first, then
// calculated ones) and the identity that finds it again in its store.
struct Row
{
    std::vector<QVariant> values;
    QVariantList identity;
    bool calculated = false; // the record's onCalcFields has filled its calculated fields
    // The values are still as the store gave them, converted on first use
    // of the record (a flag, so that a record stays as small as it was).
    bool stored = false;
    // The look-up fields filled for these values, one bit a look-up (in the
    // order declared; the last bit stands for the rest). Both this and
    // calculated start again whenever the values change.
    quint32 lookedUp = 0;
    // With stored, where the store could pack them: the stored fields' values
    // in one buffer, and no values until the record is converted (a record
    // of many fields then costs one allocation, not one per field).
    db::StoredRow packed;

    // A value of a record still as the store gave it; a calculated field's
    // is its calculated value.
    QVariant storedValue(int field) const
    {
        if (!packed.isEmpty() && field < packed.columns())
            return packed.value(field);
        return size_t(field) < values.size() ? values[size_t(field)] : QVariant();
    }
};

} // namespace core::data
