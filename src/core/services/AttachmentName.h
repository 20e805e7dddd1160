#pragma once

#include <QString>

namespace core::services {

// The name a stored attachment keeps: the base name alone ("\" and "/" both
// separate), so a stored path never leads outside its folder. Empty for an
// empty name, "." and "..".
QString attachmentName(const QString &path);

} // namespace core::services
