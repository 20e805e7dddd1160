#pragma once

#include <QString>

namespace core::db {

// Codes of the database errors the program explains in its own words.
namespace ErrorCode {
constexpr int DuplicateKey = 0x2601;
constexpr int RequiredMissing = 0x2604;
constexpr int RecordLocked = 0x2801;
constexpr int TableLocked = 0x2805;
constexpr int TransactionActive = 0x2810;
constexpr int LockFailed = 0x2812;
} // namespace ErrorCode

// The readable text of a database error code in the active language; empty for
// codes without one, so the caller shows the server's message alone.
QString TextChybyDB(int code);

} // namespace core::db
