#pragma once

#include "core/data/FilterExpression.h"

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::data {

// What every data module works with: the one connection of the process, the
// prompt for messages, and the compiler of filter texts.
struct DataContext
{
    db::Connection &connection;
    Prompt &prompt;
    FilterCompiler filterCompiler;
};

} // namespace core::data
