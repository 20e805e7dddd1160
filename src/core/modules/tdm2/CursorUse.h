#pragma once

#include <initializer_list>

namespace core::data {
class Dataset;
}

namespace core::modules::tdm2 {

// Opens a closed cursor; an open one stays as it is.
void ensureOpen(data::Dataset &cursor);
// A screen's open cursor reads again what the rules wrote through their own
// cursors; one in edit is left alone.
void showStored(data::Dataset &cursor);

} // namespace core::modules::tdm2
