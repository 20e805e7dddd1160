#pragma once

#include <QString>

namespace shell::mail {

// The name a stored attachment keeps: the base name alone ("\" and "/" both
// separate), so a stored path never leads outside its folder. Empty for an
// empty name, "." and "..".
QString attachmentName(const QString &path);

} // namespace shell::mail
