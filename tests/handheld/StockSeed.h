#pragma once

#include "core/db/Connection.h"

namespace handheldtest {

// The stock tables on a database seeded for the handheld: stores S1 and S2 of
// Novak, the movement kinds PR, VY and PV, materials M1 "Ložisko" and M2
// "Těsnění", the next document number 500 and no issue below zero.
void seedStockDatabase(core::db::Connection &connection);

} // namespace handheldtest
