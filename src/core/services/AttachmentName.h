#pragma once

#include <QString>

namespace core::services {

// The name a stored attachment keeps: the base name alone ("\" and "/" both
// separate), so a stored path never leads outside its folder. Empty for an
// empty name, "." and "..".
QString attachmentName(const QString &path);

// A text made fit to be a file's name, or a part of one, on every system:
// each character a name cannot hold (the separators, <>:"|?* and control
// characters) becomes the replacement, so the name stays in its folder.
QString plainFileName(const QString &text, QChar replacement);

} // namespace core::services
