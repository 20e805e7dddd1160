#pragma once

#include <QString>

namespace reporting {

// Report keys as table Template keeps them: Report holds 10 characters, so
// "ImpTerminal" and "PlanProfsAll" are stored cut; every look-up by Report cuts
// the key the same way. Name (15 characters) keeps whole keys.
struct TemplateKey
{
    static constexpr int reportSize = 10;
    static constexpr int nameSize = 15;
    static QString stored(const QString &key) { return key.left(reportSize); }
};

} // namespace reporting
