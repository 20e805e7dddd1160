#pragma once

#include <stdexcept>

namespace core::services {

// A cursor name that neither the standard nor the program's own cursors know.
class CursorNotFound : public std::runtime_error
{
public:
    CursorNotFound()
        : std::runtime_error("The specified cursor identifier couldn't be found")
    {
    }
};

} // namespace core::services
