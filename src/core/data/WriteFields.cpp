/*
 * Wraps edit, assignment and post in one call; an exception from a setter leaves before the post.
 */
#include "core/data/WriteFields.h"

#include "core/data/Dataset.h"

namespace core::data {

void writeFields(Dataset &dataset, std::initializer_list<std::pair<QString, QVariant>> values)
{
    if (!dataset.isEditing())
        dataset.edit();
    for (const auto &[field, value] : values)
        dataset[field].setValue(value);
    dataset.post();
}

} // namespace core::data
