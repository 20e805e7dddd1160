#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace machines {

// How many tools are attached to the machine (Stroje.PripojenK holds its
// number): with none, openers of the attached-tools picker pick otherwise.
int attachedToolCount(core::db::Connection &connection, const QString &machine);

} // namespace machines
