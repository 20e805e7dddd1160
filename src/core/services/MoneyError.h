#pragma once

#include <stdexcept>

namespace core::services {

// A money value that cannot be formed: text that is no amount, or a result
// outside the 64-bit range of ten-thousandths.
class MoneyError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace core::services
