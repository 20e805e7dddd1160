#pragma once

#include <exception>

namespace core::data {

// Cancels the running dataset operation without a further message: the insert
// or edit does not begin, the delete or post does not happen, the record keeps
// its state. Whoever showed a message did so before throwing.
class Abort : public std::exception
{
public:
    const char *what() const noexcept override { return "operation aborted"; }
};

} // namespace core::data
