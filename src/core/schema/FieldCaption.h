#pragma once

#include <QString>

namespace core::schema {

// A field's description in the user's language: descriptions are written and
// stored in Czech and translated in the "schema" context; any other text
// comes back as it is.
QString fieldCaption(const QString &description);

} // namespace core::schema
