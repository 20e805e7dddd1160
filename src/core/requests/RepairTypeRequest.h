#pragma once

#include <QString>
#include <QVariant>

#include <array>

namespace core::requests {

// What a screen asks of the repair-type list opened as a picker: the level to
// pick and the record's codes of all six levels (the levels above narrow the
// choice). `onLevelOnly` false only makes the level's tab active and leaves
// the list as the menu opens it (the work-report defects pick so).
struct RepairTypeRequest
{
    int level = 1;
    std::array<QVariant, 6> codes{};
    bool onLevelOnly = true;
    // The level's codes narrowed further to an SQL LIKE pattern ("_" any one
    // character, "%" any run); empty: no pattern.
    QString codeLike = {};

    const QVariant &code(int ofLevel) const { return codes[size_t(ofLevel - 1)]; }

    // The request as a screen call's argument (a small JSON object) and back;
    // an empty or unreadable argument gives no request (level 0).
    QString toArgument() const;
    static RepairTypeRequest fromArgument(const QString &argument);
};

} // namespace core::requests
