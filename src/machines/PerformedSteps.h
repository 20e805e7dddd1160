#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace machines {

// The highest step number of a machine's performed maintenance of a kind,
// live (Udrzby) or archived (UdrzbyA); 0 when there is none.
int lastPerformedStep(core::db::Connection &connection, const QString &machine,
                      const QString &kind);

} // namespace machines
