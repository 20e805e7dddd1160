#pragma once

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
    bool calculated = false; // calculated fields are filled
    // The values are still as the store gave them, converted on first use
    // of the record (a flag, so that a record stays as small as it was).
    bool stored = false;
};

} // namespace core::data
