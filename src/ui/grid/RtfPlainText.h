#pragma once

#include <QString>

#include <optional>

namespace ui::grid {

// The plain text of a rich text ("{\rtf..."): paragraphs as line breaks,
// "\'xx" characters of code page 1250, "\uN" characters, control words and
// destinations such as font and colour tables dropped. Empty when the text
// is no rich text.
std::optional<QString> rtfToPlainText(const QString &text);

} // namespace ui::grid
