#pragma once

#include <QString>

namespace stock::catalogue {

// A marker in a material's description: the text between the first "[["
// and the first "]]", when that "]]" comes after the "[[" and the text is
// not empty; empty otherwise.
QString descriptionMarker(const QString &description);

// The description without any "[[" + marker + "]]".
QString withoutMarker(const QString &description, const QString &marker);

} // namespace stock::catalogue
