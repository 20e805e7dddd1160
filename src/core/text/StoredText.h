#pragma once

#include <QString>

namespace core::text {

// The plain text of a stored description: rich text is stored as HTML, plain
// text as it was typed; both read as the description's editor shows them.
QString plainTextOf(const QString &stored);

} // namespace core::text
