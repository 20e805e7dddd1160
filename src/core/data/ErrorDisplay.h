#pragma once

#include <functional>

namespace core {
class Prompt;
}

namespace core::data {

// Runs an operation a user started on a dataset (a grid edit, a navigator
// button, an editor's change, OK of a list) and shows what refused it exactly
// once: a DatasetError or DbError with its text through the prompt (when
// given); an Abort was shown by whoever threw it. Answers whether it ran
// through. Any other exception is a fault of the program and passes on.
bool runShowingErrors(Prompt *prompt, const std::function<void()> &operation);

} // namespace core::data
