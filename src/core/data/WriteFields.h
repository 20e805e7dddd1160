#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace core::data {

class Dataset;

// Writes the fields into the current row and stores it: the dataset goes into
// edit unless it already edits or inserts, the values are set in the order
// given (each through its field's rules) and the row is posted.
void writeFields(Dataset &dataset, std::initializer_list<std::pair<QString, QVariant>> values);

} // namespace core::data
