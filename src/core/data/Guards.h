#pragma once

#include "core/app/Prompt.h"

namespace core::data {

// The guards of dataset and field handlers: show the message, then abort
// silently (Abort), so the operation does not happen and nothing else is shown.

// The message with the exclamation icon and an OK button.
[[noreturn]] void refuse(Prompt &prompt, const QString &text);
// The plain message window: no icon.
[[noreturn]] void refusePlain(Prompt &prompt, const QString &text);
// A Yes/No question; anything but Yes aborts.
void requireYes(Prompt &prompt, const QString &question);
// A Yes/No/Cancel delete question; only Yes lets the delete happen.
void requireDeleteYes(Prompt &prompt, const QString &question);

} // namespace core::data
