#pragma once

#include "core/db/Collation.h"

#include <QString>

namespace stock::closing {

// A code as the stock tables' key indices compare it (Czech, without regard
// to case or accents), for keys the program groups by itself.
inline QString codeKey(const QString &code)
{
    return core::db::foldText(code, core::db::TextFold::LowerWithoutAccents);
}

} // namespace stock::closing
